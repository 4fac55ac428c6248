// The equipment detail pop-up: its panel sized by the suit, the equipment's texts, and the suit pieces
// lit by what the wearer has on.
#include "EquipInfoView.h"

#include <cstdint>

#include "CellHandler.h"
#include "DataBaseSystem.h"
#include "DetailBackdrop.h"
#include "GameHelper.h"
#include "ItemEquip.h"
#include "LoadPvrCczImage.h"
#include "MenuEx.h"
#include "ObjectHero.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "item/EquipLookups.h"
#include "stage/NineSlice.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"

namespace {

// Builds the pop-up once, top to bottom, for one piece of equipment. createWithItemEquip calls
// init, which reads the equipment's row, looks up its suit, sizes the panel from the suit's piece
// count and then hangs each block below or beside the one before, passing positions along in
// iconAt, below and top. When there is a suit, init ends in addSuit, which needs m_equip and
// m_panel already set and fills m_wornCount before it draws the bonus lines. The view takes no
// later refresh: closing removes it, and a change of equipment needs a new view.
constexpr int kEquipTable = 5;
constexpr int kSuitTable = 55;
constexpr int kNatureWidth = 5;  // the attribute text's number width here
constexpr const char* kFont = "Microsoft YaHei";
constexpr stage::Color3 kBlue{30, 144, 255};
constexpr stage::Color3 kGold{255, 215, 0};
constexpr stage::Color3 kGreen{50, 220, 50};
constexpr stage::Color3 kBonusLit{247, 206, 0};

const char* UiText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, EquipInfoView::kLangUi);
}

// A refine text: the pattern takes the percentage as a whole number, or else as a decimal.
std::string RefineText(int textId, float value) {
    // The value is a fraction, so 0.125 becomes 12.5. A whole-number pattern then shows 12,
    // because the cast drops the decimals instead of rounding; a pattern that rejects an int falls
    // through to the double and keeps them.
    const float percent = 100.0f * value;
    std::string out;
    if (TextFormat::TryFormat(out, UiText(textId), static_cast<int>(percent))) return out;
    return TextFormat::Format(UiText(textId), static_cast<double>(percent));
}

// The panel's height for a suit of n pieces, as a share of the window; 0 keeps the image's own size.
float PanelShare(int pieces) {
    // The share is of the window's height: in a window 800 high, four pieces give a panel of 600
    // and two give 400. Five pieces, or a count outside the listed ones, return 0, which init
    // reads as "leave the picture at its own size".
    switch (pieces) {
        case 2:
            return 0.5f;
        case 3:
            return 0.55f;
        case 4:
            return 0.75f;
        case 6:
            return 5.0f / 6.0f;
        default:
            return 0.0f;
    }
}

// The stars shown for a quality: q for an odd one, q (and two for 0) for an even one, none below 0.
int StarCount(int quality) {
    // Quality 0 still shows two stars, the same number as quality 2; a negative quality shows
    // none.
    if (quality < 0) return 0;
    return quality == 0 ? 2 : quality;
}

stage::TextLabel* Label(const std::string& text, float size, stage::Color3 colour) {
    stage::TextLabel* label = stage::TextLabel::Create(text, kFont, size);
    label->SetColor(colour);
    return label;
}

}  // namespace

EquipInfoView::EquipInfoView() {
    TrackAs("EquipInfoView");
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kTouchPriority);
    SetSwallowTouches(true);
}

// A view whose init fails is not handed out, so callers must check for null. Besides null
// equipment this also happens when the panel picture cannot be made.
EquipInfoView* EquipInfoView::createWithItemEquip(ItemEquip* equip) {
    EquipInfoView* view = stage::Create<EquipInfoView>();
    return view->init(equip) ? view : nullptr;
}

DBRecord EquipInfoView::getDataFromEquipSuitTable(int suitId) {
    // A missing table and an id that is not in it both end in the same null record, so callers
    // need one test. The rows are walked from the top and the first match wins; a row with no
    // number in column 0 reads as -1, which is why init does not search for -1.
    const DataBase* suits = TableByIndex(kSuitTable);
    if (!suits) return DBRecord();
    for (int line = 0; line < suits->GetRecordsNum(); ++line) {
        const DBRecord row = suits->GetRecordByLineNum(line);
        if (row.GetInt(0, -1) != suitId) continue;
        sys::ConsoleLog("ID:%d, name:%s, :suitID:%s", suitId, row.GetText(1, ""), row.GetText(2, ""));
        return row;
    }
    return DBRecord();
}

void EquipInfoView::getVectorFromEquipSuitTable(const DBRecord& row, int pieces,
                                                std::vector<std::string>& out) {
    out.clear();
    // The count picks the column: two pieces read column 8, three read column 9, up to six in
    // column 12. The range check keeps other counts from reaching columns that hold something
    // else. The cell's texts are split at "|".
    if (pieces < 2 || pieces > 6) return;
    UtilTools::ConvertStringToVector(row.GetText(pieces + 6, ""), out, "|");
}

void EquipInfoView::getStrengthenQuality(const ItemEquip* equip, std::string& out) {
    out.clear();
    if (!equip) return;
    // Main totals come first, then a line break, then the extra attributes. The entries are joined
    // with no separator, so the gap after a number comes from its padding: at width 5, 120 is
    // written with two trailing spaces. Without the attribute table the break is left out along
    // with the extras.
    for (const std::string& entry : equipui::NatureEntries(equip, 1, kNatureWidth)) out += entry;
    if (!TableByIndex(equipui::kAttributeTable)) return;
    out += "\n";
    for (const std::string& entry : equipui::NatureEntries(equip, 0, kNatureWidth)) out += entry;
}

bool EquipInfoView::init(ItemEquip* equip) {
    if (!equip) return false;
    // Stored before anything is drawn because addSuit reads the wearer and the quality through
    // this pointer.
    m_equip = equip;
    const DBRecord row = equip->GetTableData();
    const int quality = row.GetInt(37, 0);
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const stage::Point centre{window.width / 2, window.height / 2};
    LoadPvrCczImage* pictures = LoadPvrCczImage::GetSingleton();

    AddDetailBackdrop(this, window);

    // The suit: none for -1 or an id without a row.
    const int suitId = row.GetInt(43, -1);
    // The -1 test spares a walk through the whole table for equipment outside a suit. From here on
    // the record itself is the test for "has a suit", so an id without a row is treated like no
    // suit at all.
    const DBRecord suit = suitId == -1 ? DBRecord() : getDataFromEquipSuitTable(suitId);
    std::vector<int> pieces;
    if (suit) UtilTools::ConvertStringToIntVector(suit.GetText(2, ""), pieces, "|");

    stage::NineSlice* panel = pictures->CreatScale9Sprite("ZV_equip_introduction_bg.png");
    // Everything below is a child of the panel or measured from it, so init gives up here. Missing
    // icons, frames or buttons further down just leave their place empty.
    if (!panel) {
        sys::ConsoleLog("EquipInfoView: no panel picture");
        return false;
    }
    const stage::Size own = panel->OriginalSize();
    // A fifth of the picture on each side is kept as the unstretched border, so the corners hold
    // their shape when the panel is widened to the window.
    panel->SetInsets({0.2f * own.width, 0.2f * own.width, 0.2f * own.height, 0.2f * own.height});
    // Equipment without a suit gets a fixed 0.3 of the window's height. With a suit the share
    // follows the number of listed pieces, whether or not each of them has a row.
    const float share = suit ? PanelShare(static_cast<int>(pieces.size())) : 0.3f;
    panel->SetPreferredSize(share > 0 ? stage::Size{window.width, share * window.height} : own);
    panel->SetPosition(centre);
    AddChild(panel);
    m_panel = panel;
    // Read after SetPreferredSize, since the positions below are in the panel's final size. They
    // count from its lower left corner, so y shrinks on the way down.
    const stage::Size box = panel->ContentSize();

    // Close button, above the view's own swallowing.
    stage::MenuButton* close =
        CellFrameCached("ZV_Public_tit_Close.png")
            ? stage::MenuButton::CreateFromFrames("ZV_Public_tit_Close.png", "ZV_Public_tit_Close_1.png")
            : stage::MenuButton::CreateFromFiles("ZV_Public_tit_Close.png", "ZV_Public_tit_Close_1.png");
    if (close) {
        close->SetName("close");
        close->SetHandler([this](stage::Node*) { RemoveFromParent(true); });
        const stage::Size size = close->ContentSize();
        close->SetPosition(box.width - size.width / 2, box.height - size.height / 2);
        MenuEx* menu = MenuEx::create(kCloseMenuPriority);
        menu->SetPosition(0, 0);
        menu->AddChild(close);
        panel->AddChild(menu, 10);
    }

    stage::TextLabel* level = Label(TextFormat::Format("Lv.%d", equip->GetStart()), 24, kBlue);
    level->SetPosition(level->ContentSize().width, box.height - level->ContentSize().height);
    panel->AddChild(level);

    stage::TextLabel* name = Label(equip->GetName(), 24, stage::Color3{});
    GameHelper::setFontColor(name, equip->GetstrengPinNum());
    const float nameHeight = name->ContentSize().height;
    name->SetPosition(0.5f * box.width, box.height - nameHeight - 5);
    panel->AddChild(name);

    // Starts 10 points under the name's lower edge and is moved down by half the icon's height
    // once that is known. An icon 100 high is drawn 70 high, so its centre ends 35 points lower.
    // The frame, refine texts, attributes and stars all take their place from this point.
    stage::Point iconAt{0.5f * box.width, name->Position().y - nameHeight / 2 - 10};
    stage::Size iconSize;
    if (stage::Sprite* icon = pictures->CreateSprite(equip->GetIcon().c_str())) {
        icon->SetScale(0.7f);
        iconSize = stage::Size{icon->ContentSize().width * 0.7f, icon->ContentSize().height * 0.7f};
        iconAt.y -= iconSize.height / 2;
        icon->SetPosition(iconAt);
        panel->AddChild(icon);
    }
    std::string frameName;
    GameHelper::getItemFrameColor(quality, frameName);
    // The frame shares the icon's centre and scale and is added at order 1, so it lies over the
    // icon.
    if (stage::Sprite* frame = pictures->CreateSprite(frameName.c_str())) {
        frame->SetScale(0.7f);
        frame->SetPosition(iconAt);
        panel->AddChild(frame, 1);
        // Without an icon, the frame's scaled size stands in, so that the attributes and stars
        // still keep clear of the picture.
        if (iconSize.width == 0)
            iconSize = stage::Size{frame->ContentSize().width * 0.7f, frame->ContentSize().height * 0.7f};
    }

    // Left of the icon: the refine bonuses from quality 4, else the note that there are none.
    if (quality < 4) {
        stage::TextLabel* none =
            stage::TextLabel::Create(UiText(10902), kFont, 24, stage::Size{220, 60}, stage::HAlign::Center);
        none->SetColor(kGold);
        none->SetName("refineNone");
        none->SetPosition((iconAt.x - 0.5f * iconSize.height) * 0.5f, iconAt.y);
        panel->AddChild(none);
    } else {
        const float x = (iconAt.x - 0.5f * iconSize.width) * 0.5f;
        // The two bonuses are one label with a line break, so the title above and the note below
        // can be placed from a single height.
        const std::string text = RefineText(10903, equip->getRefineValue(2, -1)) + "\n" +
                                 RefineText(10904, equip->getRefineValue(0, -1));
        stage::TextLabel* refine = Label(text, 24, kGreen);
        refine->SetName("refine");
        refine->SetPosition(x, iconAt.y);
        panel->AddChild(refine);
        stage::TextLabel* title = Label(UiText(10900), 24, kGold);
        title->SetPosition(x, iconAt.y + refine->ContentSize().height / 2 + title->ContentSize().height / 2);
        panel->AddChild(title);
        stage::TextLabel* note = Label(UiText(10901), 24, stage::Color3{});
        note->SetScale(0.8f);
        // The note is scaled to 0.8, while ContentSize is used here as the unscaled height, so 0.4
        // of it is half of what is drawn.
        note->SetPosition(x, iconAt.y - refine->ContentSize().height / 2 - note->ContentSize().height * 0.4f);
        panel->AddChild(note);
    }

    std::string attributes;
    getStrengthenQuality(equip, attributes);
    stage::TextLabel* values = Label(attributes, 24, kBlue);
    values->SetName("attributes");
    // Anchored at the middle of its left edge, so longer texts grow to the right, away from the
    // icon.
    values->SetAnchor(stage::Point{0.0f, 0.5f});
    values->SetPosition(iconAt.x + iconSize.width / 2 + 10, iconAt.y);
    panel->AddChild(values);

    // Stars in a row centred 2 points under the icon.
    float below = iconAt.y - iconSize.height / 2 - 2;
    stage::Node* stars = stage::Node::Create();
    stars->SetName("stars");
    panel->AddChild(stars);
    // Loaded to measure the height of a star and not added to the panel. When the file is missing,
    // no stars are drawn and the description moves up into their place.
    if (stage::Sprite* probe = stage::Sprite::CreateFromFile("ZV_star.png")) {
        const float starHeight = probe->ContentSize().height;
        GameHelper::addStarToHeroOrItem(stars, stage::Point{iconAt.x, below - starHeight / 2},
                                        StarCount(quality), 1);
        below -= starHeight;
    }

    float top = below;
    if (stage::NineSlice* frame = pictures->CreatScale9Sprite("ZV_equip_introduction.png")) {
        // The frame keeps its picture's height whatever the text, and the description is laid out
        // inside that size.
        const float height = frame->OriginalSize().height;
        frame->SetPreferredSize(stage::Size{box.width - 0.15f * own.height, height});
        frame->SetPosition(0.5f * box.width, below - height / 2);
        panel->AddChild(frame);
        stage::TextLabel* description = stage::TextLabel::Create(
            equip->GetInfo(), kFont, 18, frame->ContentSize(), stage::HAlign::Center, stage::VAlign::Center);
        description->SetPosition(frame->Position());
        panel->AddChild(description);
        // The suit block starts at the frame's lower edge, or right under the stars when there is
        // no frame.
        top = below - height;
    }

    if (suit) addSuit(suit, suitId, top, equip->GetstrengPinNum());
    return true;
}

void EquipInfoView::addSuit(const DBRecord& suit, int suitId, float top, int nameQuality) {
    // init sets m_panel before it calls this; there is no null check here.
    stage::Node* panel = m_panel.Get();
    const stage::Size box = panel->ContentSize();
    const DataBase* equips = TableByIndex(kEquipTable);
    LoadPvrCczImage* pictures = LoadPvrCczImage::GetSingleton();
    std::vector<int> pieces;
    UtilTools::ConvertStringToIntVector(suit.GetText(2, ""), pieces, "|");
    const int n = static_cast<int>(pieces.size());

    // What the wearer has on of this suit.
    ObjectHero* wearer = m_equip->getOwnerHero();
    // Counts the worn equipment that names this suit in column 43. It decides whether pieces may
    // glow at all, while the bonus lines go by m_wornCount, which counts listed pieces found at
    // their own point.
    int suitPiecesOn = 0;
    if (wearer) {
        // Sorted before the slots are read by index, the order the strengthening screen's arrows
        // keep too.
        wearer->sortEquipList();
        for (int point = 0; point < ObjectHero::kEquipSlots; ++point) {
            const ItemEquip* worn = wearer->GetEquip(point, true);
            if (worn && worn->GetTableData().GetInt(43, -1) == suitId) ++suitPiecesOn;
        }
    }

    stage::TextLabel* suitName = stage::TextLabel::Create(suit.GetText(1, ""), kFont, 22);
    GameHelper::setFontColor(suitName, nameQuality);
    suitName->SetName("suitName");
    suitName->SetPosition(0.5f * box.width, top - 10 - suitName->ContentSize().height / 2);
    panel->AddChild(suitName);
    float lineTop = suitName->Position().y - suitName->ContentSize().height / 2;

    std::string frameName;
    GameHelper::getItemFrameColor(m_equip->GetTableData().GetInt(37, 0), frameName);
    int column = 0;
    float lineHeight = 0;
    m_wornCount = 0;
    for (const int pieceId : pieces) {
        // A piece without a row is left out rather than shown as some other piece.
        const DBRecord piece = equips ? equips->GetRecordByIndexKey(pieceId) : DBRecord();
        // Skipping happens before the column is advanced, so a piece without a row leaves no gap
        // in the grid.
        if (!piece) {
            sys::ConsoleLog("EquipInfoView: suit %d piece %d has no row", suitId, pieceId);
            continue;
        }
        // Three columns, centred at one, three and five sixths of the panel: 100, 300 and 500 in a
        // panel 600 wide.
        const float x = box.width * (1 + 2 * column) / 6.0f;
        stage::Sprite* frame = pictures->CreateSprite(frameName.c_str());
        stage::Sprite* icon = pictures->CreateSprite(piece.GetText(3, ""));
        const float frameHeight = frame ? frame->ContentSize().height * 0.7f : 0;
        const float y = lineTop - frameHeight / 2;
        if (frame) {
            frame->SetScale(0.7f);
            frame->SetPosition(x, y);
            panel->AddChild(frame, 1);
        }
        stage::Node* holder = icon;
        if (icon) {
            icon->SetScale(0.7f);
            icon->SetPosition(x, y);
            icon->SetName("suitPiece");
            panel->AddChild(icon);
        }
        // The wearer's piece at this piece's point; a point outside 1..6 matches nothing.
        const int point = piece.GetInt(5, 0);
        // With a single piece of the suit on, nothing glows, as the smallest bonus needs two.
        // Points count from 1 and slots from 0, hence the minus one.
        const ItemEquip* atPoint =
            wearer && suitPiecesOn >= 2 && point >= 1 && point <= ObjectHero::kEquipSlots
                ? wearer->GetEquip(point - 1, true)
                : nullptr;
        // The table id must match as well: other equipment worn at the same point does not light
        // this piece.
        if (atPoint && atPoint->GetTableId() == pieceId) {
            if (stage::Skeleton* glow = stage::Skeleton::Create("zhuangbeiguangquan")) {
                glow->PlayIndex(0);
                glow->SetScale(0.7f);
                glow->SetName("wornGlow");
                // The glow normally sits in the middle of the icon as its child; with no icon
                // picture it goes on the panel at the same spot.
                if (holder) {
                    const stage::Size size = holder->ContentSize();
                    glow->SetPosition(size.width / 2, size.height / 2);
                    holder->AddChild(glow, 100);
                } else {
                    glow->SetPosition(x, y);
                    panel->AddChild(glow, 100);
                }
            }
            ++m_wornCount;
        }
        stage::TextLabel* pieceName = stage::TextLabel::Create(piece.GetText(1, ""), kFont, 20);
        GameHelper::setFontColor(pieceName, nameQuality);
        pieceName->SetPosition(x, y - frameHeight / 2 - pieceName->ContentSize().height / 2);
        panel->AddChild(pieceName);
        lineHeight = frameHeight + pieceName->ContentSize().height + 8;
        // After the third piece the next row starts lower by the height of the piece just placed:
        // frame, name and a gap of 8.
        if (++column == 3) {
            column = 0;
            lineTop -= lineHeight;
        }
    }

    // Bonus lines, n pieces at the bottom up to 2 pieces.
    int line = 0;
    // Runs after the piece loop because it needs the finished m_wornCount. A suit of four draws
    // the lines for 4, 3 and 2 pieces; with pictures 40 high their centres lie at 60, 120 and 180
    // from the panel's bottom. A suit with fewer than two pieces draws none.
    for (int j = n; j >= 2; --j, ++line) {
        // With three of four pieces lit, the lines for 3 and 2 use the "_a" picture and the lit
        // colour, and the line for 4 stays on "_b".
        const bool lit = m_wornCount >= j;
        const std::string pictureName = "ZV_taoZhuang_" + std::to_string(j) + (lit ? "_a.png" : "_b.png");
        stage::Sprite* picture = pictures->CreateSprite(pictureName.c_str());
        const stage::Size size = picture ? picture->ContentSize() : stage::Size{};
        const stage::Point at{box.width / 6.0f, 1.5f * static_cast<float>(line + 1) * size.height};
        if (picture) {
            picture->SetPosition(at);
            panel->AddChild(picture);
        }
        std::vector<std::string> texts;
        getVectorFromEquipSuitTable(suit, j, texts);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            stage::TextLabel* text = stage::TextLabel::Create(texts[k], kFont, 18);
            text->SetAnchor(stage::Point{0.0f, 0.5f});
            text->SetName("bonus" + std::to_string(j));
            // The first four texts form a block of two by two: the first pair at 1.5 picture
            // widths, the next at 3, with even ones 11 points above the line's centre and odd ones
            // 11 below.
            const float right = (k < 2 ? 1.5f : 3.0f) * size.width;
            text->SetPosition(at.x + right, at.y + (k % 2 == 0 ? 11.0f : -11.0f));
            if (lit) text->SetColor(kBonusLit);
            panel->AddChild(text);
        }
    }
}

bool EquipInfoView::OnTouch(const stage::TouchEvent& touch) {
    (void)touch;
    // The touch is claimed wherever it lands, which together with the swallowing set in the
    // constructor keeps it from what lies under the pop-up.
    return true;
}
