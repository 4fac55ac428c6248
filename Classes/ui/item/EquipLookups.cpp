// The equipment screens' shared look-ups and the attribute texts of a piece of equipment.
#include "item/EquipLookups.h"

#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "ItemData.h"
#include "ItemEquip.h"
#include "LoadPvrCczImage.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "SelfBagData.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace equipui {

namespace {

// Gives the equipment screens null-tolerant access to the shared singletons and turns a piece's
// table row into attribute texts. The texts come in two forms: NatureEntries lists totals for
// display, and NatureLines pairs the values at two levels. Both read the extra attributes through
// ExtraPairs, each with its own rule for which ids count. Nothing is cached here, so each call
// reads the current model.
constexpr int kAttackText = 10701;
constexpr int kHpText = 10702;
constexpr int kExtraPairs = 4;
// The extras are id and value side by side: columns 12 and 13, 14 and 15, 16 and 17, 18 and 19.
constexpr int kFirstExtraCell = 12;

// The printf pattern of one number in `width` places, left-aligned ("%-7lld").
std::string Padded(const char* length, int width) {
    // The length must fit the argument handed to the pattern: "ll" for a long long, empty for an
    // int. NatureEntries casts its numbers to match.
    return "%-" + std::to_string(width) + length + "d";
}

struct ExtraPair {
    DBRecord attribute;  // its row of the attribute table
    int value = 0;
};

// The extra (id, value) pairs of the piece's row whose id passes `keep` and has an attribute row.
template <class Keep>
std::vector<ExtraPair> ExtraPairs(const ItemEquip& piece, Keep keep) {
    // An empty list is the answer for a missing table or row as well as for a piece without
    // extras. The order of the columns is kept, and NatureLines relies on it when it takes the
    // first ones.
    std::vector<ExtraPair> pairs;
    const DataBase* attributes = TableByIndex(kAttributeTable);
    const DBRecord row = piece.GetTableData();
    if (!attributes || !row) return pairs;
    for (int pair = 0; pair < kExtraPairs; ++pair) {
        const int id = row.GetInt(kFirstExtraCell + 2 * pair, -1);
        // An empty cell reads as -1, which both callers' tests reject. They differ on id 0:
        // NatureEntries accepts it, NatureLines does not.
        if (!keep(id)) continue;
        const DBRecord attribute = attributes->GetRecordByIndexKey(id);
        if (!attribute) continue;
        pairs.push_back({attribute, row.GetInt(kFirstExtraCell + 2 * pair + 1, 0)});
    }
    return pairs;
}

// An extra pair's line: its value does not change with the level.
NatureLine ExtraLine(const ExtraPair& pair, bool fullAfter) {
    // With the flag set, a value of 5 is written as "Name:5%", and the bare form as "5%"; without
    // it the sign is left off.
    const bool percent = pair.attribute.GetInt(2, 0) == 1;
    const std::string full =
        TextFormat::Format(percent ? "%s:%d%%" : "%s:%d", pair.attribute.GetText(1, ""), pair.value);
    return {full, fullAfter ? full : TextFormat::Format(percent ? "%d%%" : "%d", pair.value)};
}

}  // namespace

DataPool* Pool() {
    return DataPool::GetSingletonPtr();
}

PlayerData* OwnPlayer() {
    // The leading :: is needed: without it the name would find this very function and call itself
    // without end.
    return ::OwnPlayer();
}

void Push(int eventId) {
    // Without an event system the event is dropped silently; Tip does the same.
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(eventId);
}

void Tip(const std::string& text) {
    if (EventSystem* events = EventSystem::GetSingletonPtr())
        events->PushEvent(GAME_EVENT_TIP_UPDATA, {text});
}

std::string UiText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 1);
}

void Click(int effect) {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(effect, false);
}

stage::Size Window() {
    return stage::Stage::Shared().WindowSize();
}

stage::MenuButton* ButtonFrom(const std::string& normal, const std::string& selected) {
    stage::MenuButton* button = stage::MenuButton::CreateFromFrames(normal, selected);
    // The files are tried only after the frames gave nothing, and the result can still be null.
    return button ? button : stage::MenuButton::CreateFromFiles(normal, selected);
}

stage::Sprite* GoldPicture() {
    LoadPvrCczImage* pictures = LoadPvrCczImage::GetSingletonPtr();
    return pictures ? pictures->CreateSprite("ZV_MStatusSp_Gold.png") : nullptr;
}

std::vector<ItemEquip*> BagPieces() {
    std::vector<ItemEquip*> pieces;
    const DataPool* pool = Pool();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    if (!bag) return pieces;
    const unsigned size = bag->GetBagSize(EM_ITEM_CONTAINER_EQUIP);
    // The position in the result is not the slot number, since empty slots and other classes are
    // skipped.
    for (unsigned slot = 0; slot < size; ++slot) {
        Item* item = bag->getItem(slot, EM_ITEM_CONTAINER_EQUIP);
        // The equipment container may still hold another class after a bad notice: skip it.
        if (auto* piece =
                item && item->GetClass() == ITEM_CLASS_EQUIP ? static_cast<ItemEquip*>(item) : nullptr)
            pieces.push_back(piece);
    }
    return pieces;
}

ItemEquip* FirstBagPiece() {
    const std::vector<ItemEquip*> pieces = BagPieces();
    // Goes through BagPieces so that the first piece is chosen by the same class check as the
    // list.
    return pieces.empty() ? nullptr : pieces.front();
}

unsigned Gold() {
    const PlayerData* player = OwnPlayer();
    return player ? static_cast<unsigned>(player->GetGold()) : 0u;
}

std::vector<std::string> NatureEntries(const ItemEquip* piece, int kind, int width) {
    std::vector<std::string> entries;
    if (!piece) return entries;
    if (kind == 1) {
        // HP and attack are written as 64-bit numbers, defence and MP as plain ints, so each pair
        // needs its own pattern.
        const std::string wide = "%s" + Padded("ll", width);
        const std::string narrow = "%s" + Padded("", width);
        // A total of zero or less adds no entry, so the number of entries varies and a caller
        // can't tell an attribute by its index.
        if (const std::int64_t hp = piece->getTHpP(); hp > 0)
            entries.push_back(TextFormat::Format(wide.c_str(), UiText(10601), static_cast<long long>(hp)));
        if (const std::int64_t attack = piece->getTAttackP(); attack > 0)
            entries.push_back(
                TextFormat::Format(wide.c_str(), UiText(10600), static_cast<long long>(attack)));
        if (const std::int64_t defence = piece->getTDefenseP(); defence > 0)
            entries.push_back(TextFormat::Format(narrow.c_str(), UiText(11011), static_cast<int>(defence)));
        if (const std::int64_t mp = piece->getTMpP(); mp > 0)
            entries.push_back(TextFormat::Format(narrow.c_str(), UiText(11012), static_cast<int>(mp)));
        return entries;
    }
    const std::string pattern = "%s:" + Padded("", width);
    for (const ExtraPair& pair : ExtraPairs(*piece, [](int id) { return id >= 0; }))
        entries.push_back(TextFormat::Format(pattern.c_str(), pair.attribute.GetText(1, ""), pair.value));
    return entries;
}

int judgeHaveNature(const ItemEquip& piece) {
    const DBRecord row = piece.GetTableData();
    // A null row gives the same -1 as a row with neither attribute.
    if (!row) return -1;
    // Column 6 holds the attack and column 9 the HP; a value must be above zero to count.
    const bool attack = row.GetInt64(6, 0) > 0;
    const bool hp = row.GetInt64(9, 0) > 0;
    if (attack && hp) return 21;
    if (attack) return 1;
    if (hp) return 2;
    return -1;
}

std::array<NatureLine, 2> NatureLines(const ItemEquip& piece, int level, int other,
                                      const std::function<std::int64_t(int textId, int level)>& value,
                                      bool fullAfter) {
    // Writes one main attribute at both levels. If value gives 120 at level and 135 at other,
    // before is the attribute's text with 120 in it, and after is either the same text with 135 or
    // just "135".
    auto mainLine = [&](int textId) {
        const std::string text = UiText(textId);
        const long long now = value(textId, level);
        const long long then = value(textId, other);
        return NatureLine{TextFormat::Format(text.c_str(), now), fullAfter
                                                                     ? TextFormat::Format(text.c_str(), then)
                                                                     : TextFormat::Format("%lld", then)};
    };
    std::array<NatureLine, 2> lines;
    std::vector<NatureLine> extras;
    for (const ExtraPair& pair : ExtraPairs(piece, [](int id) { return id > 0; }))
        extras.push_back(ExtraLine(pair, fullAfter));
    switch (judgeHaveNature(piece)) {
        case 21:
            // Both lines are taken by main attributes, so extras are not shown for such a piece.
            lines = {mainLine(kAttackText), mainLine(kHpText)};
            break;
        case 1:
        case 2:
            lines[0] = mainLine(judgeHaveNature(piece) == 1 ? kAttackText : kHpText);
            // One main attribute leaves the second line to the first extra; without extras that
            // line stays empty.
            if (!extras.empty()) lines[1] = extras[0];
            break;
        default:
            // Stops at whichever is shorter, the extras or the two lines, so one extra leaves the
            // second line empty.
            for (std::size_t i = 0; i < extras.size() && i < lines.size(); ++i) lines[i] = extras[i];
            break;
    }
    return lines;
}

}  // namespace equipui
