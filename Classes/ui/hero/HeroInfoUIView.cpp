// The own hero detail: binding, labels and art, the four-section table, bond taps and the close.
#include "hero/HeroInfoUIView.h"

#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "HeroIcon.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "ObjectSkill.h"
#include "PlayerData.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "hero/HeroLookups.h"
#include "hero/HeroRules.h"
#include "stage/Skeleton.h"
#include "system/Console.h"

namespace {

using heroui::Pool;
using heroui::SetFont;
using heroui::SpriteFrom;
using heroui::UiText;
using heroui::Window;

// The source path that BindMember hands to assignMember along with the member name.
constexpr const char* kSourceFile = "jni/../../Classes/ui/HeroInfoUIView";
constexpr const char* kTitleBar = "ZV_Public_Common_Green.png";
constexpr const char* kSectionBackground = "ZV_Heroinfo_WordBg.png";
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kGrey{128, 128, 128};
constexpr stage::Color3 kYellow{255, 255, 0};
constexpr stage::Color3 kGreen{0, 255, 0};
constexpr stage::Color3 kOrange{255, 127, 0};

// Column numbers in the hero's attribute row. The talents and bonds cells each hold a list of ids,
// which heroui::IdList turns into a vector. The form name and form picture cells are read from the
// row of each form in fillArt, not from the hero's own row.
constexpr int kHeroKindCell = 1;  // HeroAttr
constexpr int kFormNameCell = 2;
constexpr int kTalentsCell = 48;
constexpr int kBondsCell = 49;
constexpr int kFormPictureCell = 50;
constexpr int kTalentNumberCell = 51;
// Columns IconItem::create reads as plain text. The partner's id is not among them:
// IconItem::initt gets it from heroui::BondPartner.
constexpr int kBondTitleCell = 1;  // HeroDower
constexpr int kBondEffectCell = 2;
constexpr int kBondKindCell = 9;

stage::TextLabel* MakeLabel(const std::string& text, float size) {
    return stage::TextLabel::Create(text, heroui::kFont, size);
}

}  // namespace

// --- LabelItem ------------------------------------------------------------------------------------

LabelItem* LabelItem::create(const char* name, const char* condition, const char* effect, stage::Size size,
                             bool unlocked) {
    // The fields are filled before initt, which reads them to build the labels and choose the
    // layout. A null text becomes an empty string here, because assigning a null pointer to a
    // string is undefined.
    LabelItem* item = stage::Create<LabelItem>();
    item->m_name = name ? name : "";
    item->m_condition = condition ? condition : "";
    item->m_effect = effect ? effect : "";
    item->m_size = size;
    item->m_unlocked = unlocked;
    item->initt();
    return item;
}

// Name and condition share one point: the name is anchored on its right edge and the condition on
// its left, so they grow away from each other. The content size set at the end matters to
// fillTalents, which stacks the next line by this height.
bool LabelItem::initt() {
    m_nameLabel = MakeLabel(TextFormat::Format("%s:", m_name), kFontSize);
    m_nameLabel->SetHAlign(stage::HAlign::Right);
    m_nameLabel->SetAnchor({1.0f, 0.5f});
    AddChild(m_nameLabel);
    m_conditionLabel = MakeLabel(m_condition, kFontSize);
    m_conditionLabel->SetHAlign(stage::HAlign::Left);
    m_conditionLabel->SetAnchor({0.0f, 0.5f});
    m_conditionLabel->SetColor(kYellow);
    m_conditionLabel->SetPosition(m_nameLabel->Position());
    AddChild(m_conditionLabel);
    m_effectLabel = MakeLabel(m_effect, kFontSize);
    m_effectLabel->SetAnchor({0.0f, 0.5f});
    m_effectLabel->SetHAlign(stage::HAlign::Left);
    m_effectLabel->SetVAlign(stage::VAlign::Top);
    AddChild(m_effectLabel);
    const float effectHeight = m_effectLabel->ContentSize().height;
    // An unlocked talent hides its condition and puts the effect in that place. Lengths here are
    // string sizes in bytes, not characters, so a text in a multi-byte encoding reaches the limit
    // with fewer visible letters.
    if (m_unlocked) {
        m_nameLabel->SetColor(kOrange);
        m_effectLabel->SetColor(kGreen);
        m_effectLabel->SetPosition(m_conditionLabel->Position());
        m_conditionLabel->SetVisible(false);
        const bool twoLines = m_effect.size() > kLongEffect;
        SetContentSize({m_size.width, twoLines ? 2 * effectHeight : effectHeight});
        return true;
    }
    m_nameLabel->SetColor(kWhite);
    m_effectLabel->SetColor(kWhite);
    m_conditionLabel->SetVisible(true);
    const stage::Point condition = m_conditionLabel->Position();
    // A locked talent shows its condition as well. A short effect follows it on the same line; a
    // longer one starts one condition height lower, at the same left edge, and the item reports
    // double height. With labels 24 high the item is then 48 high.
    if (m_effect.size() <= kOneLineEffect) {
        m_effectLabel->SetPosition(condition.x + m_conditionLabel->ContentSize().width, condition.y);
        SetContentSize({m_size.width, effectHeight});
    } else {
        m_effectLabel->SetPosition(condition.x, condition.y - m_conditionLabel->ContentSize().height);
        SetContentSize({m_size.width, 2 * effectHeight});
    }
    return true;
}

// --- IconItem -------------------------------------------------------------------------------------

IconItem* IconItem::create(const DBRecord& bondRow, bool active) {
    // The row's texts and the caller's active flag go in first, since initt builds from them. The
    // flag passed in is only a request, and initt may still lower it.
    IconItem* item = stage::Create<IconItem>();
    item->m_row = bondRow;
    item->m_title = bondRow.GetText(kBondTitleCell, "");
    item->m_effect = bondRow.GetText(kBondEffectCell, "");
    item->m_kind = bondRow.GetText(kBondKindCell, "");
    item->m_active = active;
    item->initt();
    return item;
}

// A bond is shown as active only if the caller said so and the player's own data finds a hero for
// the partner id. Without player data it is inactive.
bool IconItem::initt() {
    m_partnerId = heroui::BondPartner(m_row);
    const ObjectSelf* self = heroui::Self();
    if (!self || !self->getHeroForDowerID(m_partnerId, 0)) m_active = false;
    // Hero table ids are the kind times ten plus the form, as fillArt also assumes, so this asks
    // for form 0: partner 123 gives table id 1230.
    m_icon = HeroIcon::CreateHeroIcon(m_partnerId * 10, this, 1, 0);
    stage::Size iconSize;
    if (m_icon) {
        m_icon->setTouchAnswer(&IconItem::itemback);
        m_icon->SetScale(0.9f);
        m_icon->SetAnchor({0.0f, 0.0f});
        m_icon->SetPosition(0, 0);
        AddChild(m_icon);
        // This is the size before the 0.9 scale. The labels start at the full width, so an icon
        // 100 wide is drawn 90 wide and leaves a gap of 10 before the text.
        iconSize = m_icon->ContentSize();
        if (m_active) {
            m_icon->SetColor(kWhite);
            // The ring is a child of the icon and is placed in the icon's own coordinates, so half
            // the unscaled size centres it and it shrinks along with the icon. The z order of 50
            // puts it over children with a lower one.
            if (stage::Skeleton* ring = stage::Skeleton::Create(HeroInfoUIView::kSetArmature)) {
                ring->PlayIndex(0);
                ring->SetPosition(0.5f * iconSize.width, 0.5f * iconSize.height);
                m_icon->AddChild(ring, 50);
            }
        } else {
            m_icon->SetColor(kGrey);
        }
    } else {
        GAME_LOG(0, "hero detail: no icon for bond partner %d", m_partnerId);
    }
    const std::string texts[] = {TextFormat::Format("%s:", m_title), m_kind, m_effect};
    const stage::Color3 colours[] = {kGreen, kOrange, kYellow};
    // The title, kind and effect run downwards from three quarters of the icon's height, each
    // lowered by the height of the label before it. With an icon 100 high and labels 24 high they
    // sit at 75, 51 and 27.
    float y = 0.75f * iconSize.height;
    for (int i = 0; i < 3; ++i) {
        stage::TextLabel* label = MakeLabel(texts[i], kFontSize);
        label->SetHAlign(stage::HAlign::Left);
        label->SetVAlign(stage::VAlign::Center);
        label->SetAnchor({0.0f, 0.5f});
        label->SetPosition(iconSize.width, y);
        label->SetColor(m_active ? colours[i] : kGrey);
        AddChild(label);
        y -= label->ContentSize().height;
    }
    SetContentSize(iconSize);
    return true;
}

// The item passes itself as the sender, not the icon that was touched, because onUpdataFriend
// casts the sender back to IconItem to learn the partner. Without a target and a callback from
// setSelector the tap does nothing.
void IconItem::itemback(stage::Node*) {
    if (m_target && m_call) m_call(this);
}

// --- HeroInfoUIView -------------------------------------------------------------------------------

const char* const HeroInfoUIView::kLabelNames[kLabelCount] = {
    "titleTxt",  "friend_add", "att_add",  "hp_add",      "jinglian_add", "att1_add",     "hp1_add",   "attTxt",
    "del_defTxt", "fachuanTxt", "baojiTxt", "mingzhongTxt", "xixueTxt",   "jiyunTxt",     "powerTxt",  "hpTxt",
    "defTxt",    "fakangTxt",  "renxingTxt", "shanbiTxt",  "fantanTxt",    "kangyunTxt",   "maxpower",  "heroName",
    "lvNumTxt",  "btnTxt",     "tfNum",    "hpNum",       "attNum",       "tflabel",      "hplabel",   "attlabel",
};

HeroInfoUIView::HeroInfoUIView() {
    TrackAs("HeroInfoUIView");
}

// The selected hero is remembered here because onUpdataFriend overwrites pool->selectHero whenever
// a bond is tapped. onButtonClose puts this one back, so the pool again holds the hero the screen
// was opened with.
bool HeroInfoUIView::init() {
    if (!BaseView::init()) return false;
    const DataPool* pool = Pool();
    m_openingHero = pool ? pool->selectHero : nullptr;
    return true;
}

float HeroInfoUIView::equipAddHpAndAttByStar(int grade, int multiplier) {
    return heroui::EquipFactor(grade, multiplier);
}

// The strings are compared exactly, odd spelling included, so they must stay equal to the selector
// names the layout asks for. An unknown selector gives an empty handler.
stage::MenuButton::Handler HeroInfoUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonColse") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonInfo") return [this](stage::Node* sender) { onButtonOpenHeroProperty(sender); };
    if (selector == "onButtonColse1") return [this](stage::Node* sender) { onButtonCloseHeroProperty(sender); };
    return {};
}

// Single nodes are tried first, then the label names, then the numbered nodes of each form, such
// as "hero_0", "name0" and "type0". False means the name belongs to none of them.
bool HeroInfoUIView::BindMember(const std::string& member, stage::Node* node) {
    const char* f = kSourceFile;
    if (member == "infoNode") return assignMember(infoNode, node, "infoNode", f);
    if (member == "downNode") return assignMember(downNode, node, "downNode", f);
    if (member == "expBg") return assignMember(expBg, node, "expBg", f);
    if (member == "herobady") return assignMember(herobady, node, "herobady", f);
    if (member == "herostar") return assignMember(herostar, node, "herostar", f);
    // Labels land in a map under their layout name, and updataHeroinfo fills them by the same key.
    // A new label needs an entry in kLabelNames as well as in that method's contents list,
    // otherwise it is not bound or stays unfilled.
    for (const char* key : kLabelNames)
        if (member == key) return assignMember(m_labels[key], node, key, f);
    for (int k = 0; k < kForms; ++k) {
        const std::string n = std::to_string(k);
        if (member == "hero_" + n) return assignMember(hero_[k], node, member.c_str(), f);
        if (member == "name" + n) return assignMember(name[k], node, member.c_str(), f);
        if (member == "type" + n) return assignMember(type[k], node, member.c_str(), f);
    }
    return false;
}

// Returns null for a label the layout did not bind; callers must check. Using find keeps the
// lookup from adding an empty entry.
stage::TextLabel* HeroInfoUIView::label(const std::string& key) const {
    const auto found = m_labels.find(key);
    return found == m_labels.end() ? nullptr : found->second.Get();
}

// The two sprites are created only to be measured. Their heights feed tableCellSizeForIndex, so
// they have to be known before the table is first loaded.
void HeroInfoUIView::LayoutLoaded() {
    if (stage::Sprite* bar = SpriteFrom(kTitleBar)) m_barSize = bar->ContentSize();
    if (stage::Sprite* background = SpriteFrom(kSectionBackground)) m_backgroundSize = background->ContentSize();
    setUpExperienceBar();
    onDataUpdate(false);
}

void HeroInfoUIView::setUpExperienceBar() {
    const DataPool* pool = Pool();
    const ObjectHero* hero = pool ? pool->selectHero : nullptr;
    // Opened without a hero there is no bar to measure.
    if (!expBg || !hero) return;
    // Both values are turned into floats before dividing, as an integer division would give 0
    // until the level is full. A need of zero or less counts as an empty bar, which also avoids
    // dividing by zero.
    const int need = hero->GetMaxExpWithLevel(-1);
    const float ratio = need > 0 ? static_cast<float>(hero->GetExp()) / static_cast<float>(need) : 0.0f;
    if (ratio <= 0.0f) {
        expBg->SetVisible(false);
        return;
    }
    expBg->SetVisible(true);
    expBg->SetInsets({2.0f, 2.0f, 2.0f, 2.0f});
    // The laid out width stands for a full bar. With 30 of 120 experience the ratio is 0.25, and a
    // bar 200 wide becomes 50. The small insets keep the end caps from being stretched.
    const stage::Size laidOut = expBg->ContentSize();
    expBg->SetPreferredSize({ratio * laidOut.width, laidOut.height});
}

// Rebuilds the screen for whichever hero the pool has selected. mCurHero must be set first, since
// updataHeroinfo dereferences it and the table callbacks read it. With no hero selected, what is
// already on screen stays.
void HeroInfoUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    const DataPool* pool = Pool();
    mCurHero = pool ? pool->selectHero : nullptr;
    if (!mCurHero) {
        GAME_LOG(1, "mCurHero==NULL");
        return;
    }
    updataHeroinfo();
    const stage::Size window = Window();
    // Each refresh closes the property panel. It is raised one step above the art, which fillArt
    // has just created anew; this is why updataHeroinfo has to run earlier.
    if (infoNode) {
        infoNode->SetPosition(0, 0.25f * window.height);
        infoNode->SetVisible(false);
        if (infoNode->Parent()) infoNode->Parent()->ReorderChild(infoNode.Get(), m_art ? m_art->LocalZ() + 1 : 1);
    }
    m_talents = heroui::IdList(mCurHero->GetTableData(), kTalentsCell);
    // Vertical stretch of the talent section: 1.5 for four talents, 1.6 for five and 1.2 for any
    // other number. It must be set before Reload, because both the cell height and the background
    // scale depend on it.
    m_talentFactor = m_talents.size() == 4 ? 1.5f : m_talents.size() == 5 ? 1.6f : 1.2f;

    // The old table is detached before a new one is made, so repeated refreshes do not stack
    // tables under downNode.
    if (m_table && m_table->Parent()) m_table->Parent()->RemoveChild(m_table.Get(), true);
    m_table = nullptr;
    if (!downNode) return;
    // The width of 0.96 matches the cell width in tableCellSizeForIndex, and the x position of
    // 0.02 leaves equal margins on both sides. Change these together.
    m_table = stage::TablePane::Create(this, {0.96f * window.width, 0.465f * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_table->SetPosition(0.02f * window.width, 0.01f * window.height);
    m_table->SetTableListener(this);
    downNode->AddChild(m_table.Get());
    m_table->Reload();
    const stage::Size size = downNode->ContentSize();
    sys::ConsoleLog("downNode size (%f,%f)", static_cast<double>(size.width), static_cast<double>(size.height));
}

// Pairs each label name with its finished text, then writes those whose labels are bound. Needs a
// non-null mCurHero. The attribute texts serve as format strings, so each must hold a placeholder
// that fits the value passed to it.
void HeroInfoUIView::updataHeroinfo() {
    ObjectHero& hero = *mCurHero;
    const DBRecord row = hero.GetTableData();
    // The companion bonus is kept in tenths: 125 is shown as 12.5. Dividing by 10.0 rather than 10
    // keeps the fraction.
    const double companion = heroui::CompanionBonus() / 10.0;
    const double equipment = heroui::EquipBonusSum(hero);
    auto text = [](int id) { return UiText(id); };
    auto with = [](int id, auto value) { return TextFormat::Format(UiText(id).c_str(), value); };
    const std::pair<const char*, std::string> contents[] = {
        {"titleTxt", text(10801)},
        {"btnTxt", text(10801)},
        {"friend_add", text(10802)},
        {"att_add", with(10903, companion)},
        {"hp_add", with(10904, companion)},
        {"jinglian_add", text(10803)},
        {"att1_add", with(10903, equipment)},
        {"hp1_add", with(10904, equipment)},
        {"attTxt", with(10701, static_cast<long long>(hero.GetPhysicAttack()))},
        {"hpTxt", with(10702, static_cast<long long>(hero.GetHP()))},
        {"del_defTxt", with(10804, hero.GetArmor())},
        {"fachuanTxt", with(10805, hero.GetPenetra())},
        {"baojiTxt", with(10806, hero.GetCrit())},
        {"mingzhongTxt", with(10807, hero.GetHit())},
        {"xixueTxt", with(10808, std::to_string(hero.GetVampire()))},
        {"jiyunTxt", with(10809, hero.GetStun())},
        {"powerTxt", with(10810, hero.GetEnergy())},
        {"defTxt", with(10811, hero.GetPhysicDefense())},
        {"fakangTxt", with(10812, hero.GetMagicDefense())},
        {"renxingTxt", with(10813, hero.GetToughness())},
        {"shanbiTxt", with(10814, hero.GetDodge())},
        {"fantanTxt", with(10815, hero.GetRebound())},
        {"kangyunTxt", with(10816, hero.GetResStun())},
        {"maxpower", with(10817, hero.GetEnergyMax())},
        {"heroName", hero.GetName(-1)},
        {"lvNumTxt", std::to_string(hero.GetLevel())},
        {"tfNum", std::to_string(row.GetInt(kTalentNumberCell, 0))},
        {"hpNum", std::to_string(hero.GetHP())},
        {"attNum", std::to_string(hero.GetPhysicAttack())},
        {"tflabel", text(10800)},
        {"hplabel", text(10601)},
        {"attlabel", text(10600)},
    };
    for (const auto& [key, content] : contents)
        if (stage::TextLabel* shown = label(key)) {
            SetFont(shown);
            shown->SetText(content);
        }
    fillArt(hero);
}

// Everything drawn here hangs under m_art, so dropping that one node clears the previous hero's
// pictures before the new ones are added. Layout nodes such as herobady and herostar only supply
// positions.
void HeroInfoUIView::fillArt(ObjectHero& hero) {
    if (m_art && m_art->Parent()) m_art->Parent()->RemoveChild(m_art.Get(), true);
    m_art = stage::Node::Create();
    AddChild(m_art.Get());
    const int quality = hero.GetQuality();
    // From quality 6 up the pictures are drawn at a smaller scale, and the body is set 5 percent
    // higher.
    const bool tall = quality >= 6;
    const std::string body = hero.GetBody();
    if (herobady) {
        if (stage::Sprite* picture = SpriteFrom(body)) {
            stage::Point at = herobady->Position();
            if (tall) at.y *= 1.05f;
            picture->SetAnchor({0.5f, 0.0f});
            picture->SetPosition(at);
            picture->SetScale(tall ? 0.6f : 0.75f);
            stage::Node* pedestal = stage::Node::Create();
            pedestal->SetPosition(at);
            GameHelper::addHeroSubbase(pedestal, {0, 0}, quality, hero.GetFormStatus(), hero.GetLevel(),
                                       {0.5f, 0.0f}, 1.0f);
            // Added before the picture so that the pedestal is drawn behind the body; the two
            // share one position.
            m_art->AddChild(pedestal);
            m_art->AddChild(picture);
        }
    }
    if (herostar) GameHelper::addStarToHeroOrItem(m_art.Get(), herostar->Position(), quality, 1);

    std::string picture = body;
    // The last digit of a table id is the form, so the integer division drops it: id 1232 gives
    // family 123, and the loop looks up 1230, 1231 and so on.
    const int family = hero.GetTableID() / 10;
    for (int k = 0; k < kForms; ++k) {
        const DBRecord form = GameHelper::getHeroAttrTable(family * 10 + k);
        if (form) {
            // The picture name is replaced only when the form has a row. Otherwise it keeps its
            // earlier value, which at first is the body picture.
            picture = std::string("zhp_") + form.GetText(kFormPictureCell, "");
            if (name[k]) name[k]->SetText(form.GetText(kFormNameCell, ""));
        }
        if (type[k]) type[k]->SetText(UiText(10822 + k));
        // Only the hero's present form is shown in colour; the name, type text and picture of the
        // others are greyed.
        const bool shownForm = k == hero.GetFormStatus();
        for (stage::TextLabel* text : {name[k].Get(), type[k].Get()}) {
            if (!text) continue;
            if (shownForm)
                GameHelper::setFontColor(text, quality);
            else
                text->SetColor(kGrey);
        }
        stage::Sprite* sprite = SpriteFrom(picture);
        if (!sprite) continue;
        sprite->SetColor(shownForm ? kWhite : kGrey);
        sprite->SetScale(tall ? 0.25f : 0.4f);
        if (type[k] && hero_[k]) sprite->SetPosition(hero_[k]->Position());
        m_art->AddChild(sprite);
    }
}

void HeroInfoUIView::dialogDidClick(int, ModalDialogView*) {}

void HeroInfoUIView::tableCellTouched(stage::TablePane*, stage::TableCell* cell) {
    sys::ConsoleLog("cell touched at index: %i", cell ? static_cast<int>(cell->Index()) : -1);
}

// The number of sections is fixed and does not depend on the hero. The indexes must agree with the
// cases in tableCellSizeForIndex and tableCellAtIndex.
std::size_t HeroInfoUIView::numberOfCellsInTableView(stage::TablePane*) {
    return kSections;
}

// A section is as high as its title bar plus its stretched background. The factors 1.6 and
// m_talentFactor repeat the vertical scales that fillBonds and fillTalents give the background,
// with 5 and 10 percent to spare. With a bar of 40 and a background of 100, the skills take 140,
// the bonds 208, and four talents 205.
stage::Size HeroInfoUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t index) {
    const float width = 0.96f * Window().width;
    const float g = m_barSize.height;
    const float w = m_backgroundSize.height;
    switch (index) {
        case 0:
        case 3:
            return {width, g + w};
        case 1:
            return {width, g + w * 1.6f * 1.05f};
        case 2:
            return {width, g + w * m_talentFactor * 1.1f};
        default:
            return {0, 0};
    }
}

stage::TableCell* HeroInfoUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    // A reused cell may still hold another section, so its children are removed; otherwise the old
    // content would show through the new.
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    if (!mCurHero) return cell;
    const stage::Size size = tableCellSizeForIndex(table, index);
    switch (index) {
        case 0:
            fillSkills(cell, size);
            break;
        case 1:
            fillBonds(cell, size);
            break;
        case 2:
            fillTalents(cell, size);
            break;
        case 3:
            fillDescription(cell, size);
            break;
        default:
            break;
    }
    return cell;
}

// Draws the title bar and the background below it, and returns the background, or null if its
// picture could not be made. The caption is a child of the bar, so barScaleX stretches it as well.
stage::Sprite* HeroInfoUIView::addSectionHead(stage::TableCell* cell, stage::Size size, int title, float barScaleX,
                                              stage::Point backgroundScale) {
    stage::Point barAt{0.15f * size.width, 0.88f * size.height};
    float barHeight = 0.0f;
    if (stage::Sprite* bar = SpriteFrom(kTitleBar)) {
        bar->SetPosition(barAt);
        bar->SetScaleX(barScaleX);
        cell->AddChild(bar);
        barHeight = bar->ContentSize().height;
        stage::TextLabel* caption = MakeLabel(UiText(title), 24);
        const stage::Size barSize = bar->ContentSize();
        caption->SetPosition(0.5f * barSize.width, 0.5f * barSize.height);
        bar->AddChild(caption);
    }
    stage::Sprite* background = SpriteFrom(kSectionBackground);
    if (background) {
        // Anchored at its top edge, the background hangs from the lower edge of the bar. In a cell
        // 200 high with a bar 40 high, the bar is centred at 176 and the background starts at 156.
        // The z order of -1 keeps it behind the section's text.
        background->SetAnchor({0.5f, 1.0f});
        background->SetPosition(0.5f * size.width, barAt.y - 0.5f * barHeight);
        background->SetScale(backgroundScale.x, backgroundScale.y);
        cell->AddChild(background, -1);
    }
    return background;
}

// Each skill's name ends and its description begins at the point "at", one fifth of the way
// across. After each skill the point moves down by the height of the description box, so a
// two-line text with a title 24 high lowers the next skill by 48.
void HeroInfoUIView::fillSkills(stage::TableCell* cell, stage::Size size) {
    addSectionHead(cell, size, 10818, 1.0f, {1.1f, 1.0f});
    // With slot 0 empty the second skill takes the first slot's place.
    stage::Point at{0.2f * size.width, 0.65f * size.height};
    int lines = 1;
    for (int slot = 0; slot < ObjectHero::kSkillSlots; ++slot) {
        const ObjectSkill* skill = mCurHero->GetSkill(slot);
        if (!skill) continue;
        stage::TextLabel* title = MakeLabel(TextFormat::Format("%s:", skill->GetName()), 20);
        title->SetAnchor({1.0f, 1.0f});
        title->SetHAlign(stage::HAlign::Right);
        title->SetColor(kYellow);
        title->SetPosition(at);
        cell->AddChild(title);
        const std::string description = skill->GetDesc();
        if (!description.empty()) lines = description.size() < kOneLineDescription ? 1 : 2;
        const float boxHeight = static_cast<float>(lines) * title->ContentSize().height;
        stage::TextLabel* text = stage::TextLabel::Create(description, heroui::kFont, 20,
                                                          {0.8f * size.width, boxHeight}, stage::HAlign::Left,
                                                          stage::VAlign::Top);
        text->SetAnchor({0.0f, 1.0f});
        text->SetColor(kGreen);
        text->SetPosition(at);
        cell->AddChild(text);
        at = {0.2f * size.width, at.y - boxHeight};
    }
}

void HeroInfoUIView::fillBonds(stage::TableCell* cell, stage::Size size) {
    addSectionHead(cell, size, 10819, 1.3f, {1.1f, 1.6f});
    const ObjectSelf* self = heroui::Self();
    if (!self) return;
    const std::vector<int> bonds = heroui::IdList(mCurHero->GetTableData(), kBondsCell);
    int placed = 0;
    for (std::size_t i = 0; i < bonds.size() && i < kBonds; ++i) {
        // Ids without a table row are skipped. Positions come from "placed" rather than "i", so a
        // skipped bond leaves no hole.
        const DBRecord row = TableRowByKey(heroui::kHeroDowerTable, bonds[i]);
        if (!row) continue;
        IconItem* item = IconItem::create(row, self->HeroIsBattle(mCurHero, EN_HUMAN_MATRIX_BATTLE));
        item->SetAnchor({0.0f, 0.5f});
        item->SetScale(0.7f);
        // Two columns, filled row by row; placed / 2 is an integer division giving the row.
        // Entries 0 and 1 sit at 0.05 and 0.55 of the width and 0.35 of the height, while entries
        // 2 and 3 have the same columns at height 0.
        item->SetPosition((0.05f + 0.5f * static_cast<float>(placed % 2)) * size.width,
                          (0.35f - 0.35f * static_cast<float>(placed / 2)) * size.height);
        // onUpdataFriend accepts an entry only if its user data is the entry itself, so without
        // this line the tap is ignored.
        item->SetUserData(item);
        item->setSelector(this, &HeroInfoUIView::onUpdataFriend);
        cell->AddChild(item);
        ++placed;
    }
}

void HeroInfoUIView::fillTalents(stage::TableCell* cell, stage::Size size) {
    addSectionHead(cell, size, 10820, 1.0f, {1.1f, m_talentFactor});
    float placedHeight = 0.0f;
    for (int id : m_talents) {
        const DBRecord row = TableRowByKey(heroui::kHeroTalentTable, id);
        if (!row) continue;
        // A talent counts as unlocked once the hero's grow rate reaches the value in cell 3; a
        // missing value reads as 0.
        LabelItem* line = LabelItem::create(row.GetText(1, ""), row.GetText(4, ""), row.GetText(5, ""), size,
                                            mCurHero->GetGrowRate() >= row.GetInt(3, 0));
        line->SetAnchor({0.5f, 0.5f});
        // Lines go down from 0.7 of the height by the summed heights of those above. In a section
        // 200 high, lines of 24 and 48 put the first three at 140, 116 and 68.
        line->SetPosition(0.18f * size.width, 0.7f * size.height - placedHeight);
        cell->AddChild(line);
        placedHeight += line->ContentSize().height;
    }
}

void HeroInfoUIView::fillDescription(stage::TableCell* cell, stage::Size size) {
    addSectionHead(cell, size, 10821, 1.0f, {1.1f, 1.0f});
    // The box is anchored at its middle height but its text starts at the top. In a section 200
    // high the box is 170 high and centred at 50, so the first line begins at 135.
    stage::TextLabel* text = stage::TextLabel::Create(mCurHero->GetDesc(), heroui::kFont, 22,
                                                      {0.9f * size.width, 0.85f * size.height}, stage::HAlign::Left,
                                                      stage::VAlign::Top);
    text->SetAnchor({0.0f, 0.5f});
    text->SetPosition(0.05f * size.width, 0.25f * size.height);
    text->SetColor(kWhite);
    cell->AddChild(text);
}

// Switches the screen to the partner of the tapped bond: the player's own hero of that kind if
// there is one, otherwise a preview object made from the table. Taps are ignored while the
// property panel is open.
void HeroInfoUIView::onUpdataFriend(stage::Node* sender) {
    if (!sender || (infoNode && infoNode->IsVisible())) return;
    // The entry carries itself as its user data; only a bond entry names a partner.
    const auto* entry = dynamic_cast<const IconItem*>(sender);
    if (!entry || entry->UserData() != entry) return;
    const int id = entry->partnerId();
    if (id < 0) return;
    ObjectHero* found = nullptr;
    const ObjectSelf* self = heroui::Self();
    if (self) {
        const int size = self->GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL);
        for (int i = 0; i < size; ++i) {
            ObjectHero* hero = self->getHero(static_cast<unsigned>(i), EM_HERO_CONTAINER_NORMAL);
            // The ready check comes before the table read and guards it. The default of -1 cannot
            // match, because negative ids have already been turned away.
            if (!hero || !hero->IsDataReady() || hero->GetTableData().GetInt(kHeroKindCell, -1) != id) continue;
            // With several heroes of the same kind the highest form wins; on a tie the first one
            // found stays.
            if (!found || hero->GetFormStatus() > found->GetFormStatus()) found = hero;
        }
    }
    if (!found) {
        ObjectManager* objects = campaignui::Objects();
        auto* preview = objects ? dynamic_cast<ObjectHero*>(
                                      objects->CreateObject(OBJECT_TYPE_HERO, X_GUID(X_GUID::kNone)))
                                : nullptr;
        // The preview is the partner in form 0, as in the bond icon. If the table id is refused,
        // the object is destroyed at once and not left behind in the object manager.
        if (preview && preview->SetTableID(id * 10)) found = preview;
        if (preview && !found) objects->DestroyObject(preview);
    }
    // The pool must hold the new hero before onDataUpdate runs, as that method takes its hero from
    // there and not from an argument.
    if (DataPool* pool = Pool()) pool->selectHero = found;
    heroui::Click(heroui::kClickCommon);
    if (found) onDataUpdate(true);
}

// The table stops taking touches while the panel is open, so it cannot be scrolled underneath.
// onButtonCloseHeroProperty must restore the touch mode, or the table would stay dead.
void HeroInfoUIView::onButtonOpenHeroProperty(stage::Node*) {
    if (infoNode) infoNode->SetVisible(true);
    if (m_table) m_table->SetTouchMode(stage::TouchMode::None);
}

void HeroInfoUIView::onButtonCloseHeroProperty(stage::Node*) {
    if (infoNode) infoNode->SetVisible(false);
    if (m_table) m_table->SetTouchMode(stage::TouchMode::Targeted);
}

// The screen cannot be closed while the property panel is open; the panel has to be closed first.
void HeroInfoUIView::onButtonClose(stage::Node*) {
    if (infoNode && infoNode->IsVisible()) return;
    heroui::Push(GAME_EVENT_HEROINFO_CLOSE);
    heroui::Push(GAME_EVENT_HEROTEAMLIST_UPDATA);
    if (DataPool* pool = Pool()) pool->selectHero = m_openingHero;
    heroui::Click(heroui::kClickCommon);
}

stage::LayoutReader::Factory HeroInfoUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(HeroInfoUIView::create()); };
}

// --- HeroInfoUI -----------------------------------------------------------------------------------

HeroInfoUI::HeroInfoUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

// These are the same three events that OnGameEvent passes to TakeScreenEvent. An event added to
// one list needs adding to the other.
void HeroInfoUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_HEROINFO_SHOW, GAME_EVENT_HEROINFO_UPDATA, GAME_EVENT_HEROINFO_CLOSE})
        m_careEvents.push_back(id);
}

void HeroInfoUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    TakeScreenEvent(event, {GAME_EVENT_HEROINFO_SHOW, GAME_EVENT_HEROINFO_UPDATA, GAME_EVENT_HEROINFO_CLOSE});
}

void HeroInfoUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<HeroInfoUIView>(kLayoutFile, kViewClass); });
}

// The cast relies on OnCreate building the view as a HeroInfoUIView, and CanRefresh has to pass
// before the view is touched. The argument must be true, since onDataUpdate returns at once on
// false.
void HeroInfoUI::UpData() {
    if (!CanRefresh()) return;
    static_cast<HeroInfoUIView*>(m_view)->onDataUpdate(true);
}
