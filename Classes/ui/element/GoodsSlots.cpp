// The goods slots: binding the "%d" families, the buttons' tags and the goods picture.
#include "GoodsSlots.h"

#include <cstdio>

#include "DBRecord.h"
#include "DataBase.h"
#include "DataBaseSystem.h"
#include "GameHelper.h"
#include "campaign/CampaignLookups.h"
#include "stage/Node.h"
#include "system/Console.h"

namespace {

constexpr int kCommonItemTable = 4;
constexpr int kEquipTable = 5;
constexpr int kLastFrame = 4;

// The slot number (1 .. 8) when `name` is `pattern` with a number in place of its "%d"; 0 otherwise.
int SlotNumber(const std::string& name, const char* pattern) {
    if (!pattern) return 0;
    // Each candidate is formatted and compared as a whole string, so nothing matches in part: with
    // the pattern "m_x%d", "m_x8" gives 8, while "m_x9" and "m_x08" give 0.
    for (int n = 1; n <= GoodsSlots::kSlots; ++n) {
        char expected[96];
        std::snprintf(expected, sizeof expected, pattern, n);
        if (name == expected) return n;
    }
    return 0;
}

// True even when the cast fails, because the name did belong to the family and Bind must report it
// as taken. A null node clears the member without a console line.
template <class T>
bool Take(stage::Ptr<T>& member, stage::Node* node, const std::string& name, const char* file) {
    T* typed = dynamic_cast<T*>(node);
    if (node && !typed) sys::ConsoleLog("%s: layout member \"%s\" has the wrong kind", file, name.c_str());
    member = typed;
    return true;
}

constexpr int kHeroTable = 1;

// The scan walks the lines in order and returns the first whose column 0 equals the id. A missing
// table or id gives an empty record, which tests false.
DBRecord Row(int table, int id, bool scan) {
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* db = tables ? tables->GetDataBase(table) : nullptr;
    if (!db) return DBRecord();
    if (!scan) return db->GetRecordByIndexKey(id);
    for (int line = 0; line < db->GetRecordsNum(); ++line) {
        const DBRecord row = db->GetRecordByLineNum(line);
        if (row && row.GetInt(0, 0) == id) return row;
    }
    return DBRecord();
}

}  // namespace

GoodsSlots::GoodsSlots(Names names, int tagBase, const char* file) : m_names(names), m_tagBase(tagBase), m_file(file) {}

bool GoodsSlots::Bind(const std::string& name, stage::Node* node) {
    // The numbers here choose the case in the switch below, so the two must change together.
    // Patterns are tried in this order and the first match wins; a null pattern matches nothing.
    const struct {
        const char* pattern;
        int which;
    } families[] = {{m_names.picture, 0}, {m_names.priceIcon, 1}, {m_names.name, 2}, {m_names.price, 3},
                    {m_names.button, 4},  {m_names.caption, 5},   {m_names.background, 6}};
    for (const auto& family : families) {
        const int n = SlotNumber(name, family.pattern);
        if (n == 0) continue;
        // Layout names count from 1 and slots from 0: a name ending in 3 fills slot 2.
        Slot& slot = at(n - 1);
        switch (family.which) {
            case 0: return Take(slot.picture, node, name, m_file);
            case 1: return Take(slot.priceIcon, node, name, m_file);
            case 2: return Take(slot.name, node, name, m_file);
            case 3: return Take(slot.price, node, name, m_file);
            case 4: return Take(slot.button, node, name, m_file);
            case 5: return Take(slot.caption, node, name, m_file);
            default: return Take(slot.background, node, name, m_file);
        }
    }
    return false;
}

// Unbound buttons are skipped, so this has to run after the layout's members went through Bind. A
// gap does not shift the later tags.
void GoodsSlots::TagButtons() {
    for (int i = 0; i < kSlots; ++i)
        if (at(i).button) at(i).button->SetTag(m_tagBase + i);
}

// With a tag base of 100, tag 107 gives slot 7, while 99 and 108 give -1.
int GoodsSlots::SlotOfTag(int tag) const {
    const int slot = tag - m_tagBase;
    return slot >= 0 && slot < kSlots ? slot : -1;
}

// Quality 3 gives frame 2; quality 0 gives frame 4, the same as quality 5.
std::string GoodsSlots::FrameOf(int quality) {
    return "ZV_Public_HeroIcon_" + std::to_string(quality > 0 ? quality - 1 : kLastFrame) + ".png";
}

// The row is looked up before anything is drawn, so a false result leaves both nodes untouched.
// Either node may be null, and then only the other is filled.
bool GoodsSlots::DrawGoods(stage::Sprite* holder, stage::TextLabel* name, int id, int kind, bool scan) {
    std::string picture, title;
    int quality = 0;
    switch (kind) {
        case kGoodsItem: {
            const DBRecord row = Row(kCommonItemTable, id, scan);
            if (!row) return false;
            title = row.GetText(1, "");
            picture = row.GetText(3, "");
            quality = row.GetInt(21, 0);
            break;
        }
        case kGoodsEquipment: {
            const DBRecord row = Row(kEquipTable, id, scan);
            if (!row) return false;
            title = row.GetText(1, "");
            picture = row.GetText(3, "");
            quality = row.GetInt(37, 0);
            break;
        }
        case kGoodsHero: {
            const DBRecord row = Row(kHeroTable, id, scan);
            if (!row) return false;
            title = row.GetText(2, "");
            picture = std::string("zhfx_") + row.GetText(50, "");
            quality = row.GetInt(5, 0);
            break;
        }
        default:
            return false;
    }
    if (holder) {
        const stage::Size size = holder->ContentSize();
        const stage::Point centre{0.5f * size.width, 0.5f * size.height};
        // A picture that cannot be made is left out; the frame and the name still follow, and the
        // result stays true.
        if (stage::Sprite* icon = campaignui::SpriteFrom(picture)) {
            icon->SetPosition(centre);
            holder->AddChild(icon);
        }
        if (stage::Sprite* frame = campaignui::SpriteFrom(FrameOf(quality))) {
            frame->SetPosition(centre);
            holder->AddChild(frame, 1);
        }
    }
    if (name) {
        name->SetText(title);
        GameHelper::setFontColor(name, quality);
    }
    return true;
}
