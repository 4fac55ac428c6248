// The hero advance screen: the rebuild, the mode choice and switches, the material search, the advance
// display, checks, request and animation; the revert and rebirth displays with their requests; the
// controller.
#include "hero/HeroToEvolveUIView.h"

#include <algorithm>
#include <cmath>

#include "CommonItemIcon.h"
#include "CommonPopView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "HeroIcon.h"
#include "Item.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ModalDialogView.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "hero/HeroLookups.h"
#include "system/Console.h"

namespace {

using heroui::Pool;
using heroui::Push;
using heroui::SpriteFrom;
using heroui::Tip;
using heroui::UiText;
using heroui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/HeroToEvolveUIView";
constexpr stage::Color3 kBlue{0, 0, 255}, kOrange{255, 127, 0}, kGreen{0, 255, 0}, kYellow{255, 255, 0},
    kWhite{255, 255, 255}, kRed{255, 0, 0};

std::string LangText(int id) { return UtilTools::GET_TEXT_FROM_LANG(id, 0); }

// The helpers below accept null because layout members stay null until BindMember has filled them,
// and the screen code calls them without testing first.
void Show(stage::Node* node, bool shown) {
    if (node) node->SetVisible(shown);
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetText(stage::TextLabel* label, const std::string& text, stage::Color3 colour) {
    if (!label) return;
    label->SetText(text);
    label->SetColor(colour);
}

void QualityColour(stage::TextLabel* label, int quality) {
    if (label) GameHelper::setFontColor(label, quality);
}

// Callers pass -1 when a row has no next or previous form, and then test the returned record
// before using it.
DBRecord HeroRow(int id) { return TableRowByKey(HeroToEvolveUIView::kHeroAttrTable, id); }

// Without a row the base is 0, so the value shown is 0 as well.
std::int64_t Base(const DBRecord& row, int cell) { return row ? row.GetInt64(cell, 0) : 0; }

stage::Point PositionOf(const stage::Node* node) { return node ? node->Position() : stage::Point{}; }

void PlayEnter(int view) {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEnterViewEffect(view, false);
}

}  // namespace

// Works out a displayed stat as base * (level + 9) / 10 * 1.071 ^ growRate, cut to a whole number.
// At level 1 and growth 0 that is the base itself; base 1000 at level 11 and growth 0 gives 20000
// * 0.1 = 2000.
std::int64_t HeroToEvolveUIView::ShownValue(std::int64_t base, int level, int growRate) {
    // The product is taken in 64 bits before any rounding. The float and double steps after it are
    // part of the result, since other precision could change the last digit once the fraction is
    // cut.
    const std::int64_t product = base * static_cast<std::int64_t>(level + 9);
    const float tenth = static_cast<float>(product) * 0.1f;
    const double grown = static_cast<double>(tenth) * static_cast<double>(powf(1.071f, static_cast<float>(growRate)));
    return static_cast<std::int64_t>(grown);
}

HeroToEvolveUIView::HeroToEvolveUIView() {
    TrackAs("HeroToEvolveUIView");
    // The sheet is loaded with the view so that SendAdvance can create the advance animation by
    // name later.
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->LoadArmature(kArmatureFile);
}

HeroToEvolveUIView::~HeroToEvolveUIView() = default;

// Maps the selector names of the layout to methods. The names must match the layout letter by
// letter, and an unknown one returns an empty handler.
stage::MenuButton::Handler HeroToEvolveUIView::ResolveSelector(const std::string& selector) {
    using Method = void (HeroToEvolveUIView::*)(stage::Node*);
    static const std::pair<const char*, Method> kSelectors[] = {
        {"onButtonEvolve", &HeroToEvolveUIView::onEvolveButton},
        {"onbuttonClose", &HeroToEvolveUIView::onBackButton},
        {"onButtonTuihua", &HeroToEvolveUIView::onTuihuaButton},
        {"onButtonSureTuihua", &HeroToEvolveUIView::onSureTuihuaButton},
        {"onButtonGood", &HeroToEvolveUIView::itemInfoCallBack},
        {"onButtonZhuan", &HeroToEvolveUIView::onZhuanButton},
    };
    // The method is copied into the lambda by an init capture, because a structured binding cannot
    // be captured directly before C++20. The handler also holds this view's raw pointer, so it
    // must not be called after the view is gone.
    for (const auto& [name, method] : kSelectors)
        if (selector == name) return [this, method = method](stage::Node* sender) { (this->*method)(sender); };
    return {};
}

// Stores a layout node in the member of the same name and passes on the result of assignMember. A
// name found in none of the lists returns false, so a new layout member has to be added to one of
// them.
bool HeroToEvolveUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "tuihuaBtn") return assignMember(tuihuaBtn, node, "tuihuaBtn", f);
    if (name == "mEvolveBtn") return assignMember(mEvolveBtn, node, "mEvolveBtn", f);
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"titleTxt", &titleTxt},         {"btntxt", &btntxt},           {"heroNameOld", &heroNameOld},
        {"heroLvOld", &heroLvOld},       {"heroHpOld", &heroHpOld},     {"heroAttOld", &heroAttOld},
        {"heroNameNew", &heroNameNew},   {"heroLvNew", &heroLvNew},     {"heroHpNew", &heroHpNew},
        {"HeroAttNew", &HeroAttNew},     {"GoldTxt", &GoldTxt},         {"ClickTxt", &ClickTxt},
        {"NeedTxt", &NeedTxt},           {"evolveDec", &evolveDec},     {"evolveDec1", &evolveDec1},
        {"evolveBtntxt", &evolveBtntxt}, {"MaxDec", &MaxDec},           {"btntxt1", &btntxt1},
        {"GemNum", &GemNum},             {"AwardTxt", &AwardTxt},       {"_tuiDec", &_tuiDec},
        {"nameOld", &nameOld},           {"nameNew", &nameNew},         {"lv_zhuan", &lv_zhuan},
        {"att_zhuan", &att_zhuan},       {"hp_zhuan", &hp_zhuan},       {"btntxt_zhuan", &btntxt_zhuan}};
    for (const auto& [bound, member] : labels)
        if (name == bound) return assignMember(*member, node, bound, f);
    const std::pair<const char*, stage::Ptr<stage::Node>*> nodes[] = {
        {"infoNode", &infoNode},         {"heroEvolveNode", &heroEvolveNode}, {"_maxNode", &_maxNode},
        {"herostar", &herostar},         {"needIconbg", &needIconbg},         {"heroBadyBg", &heroBadyBg},
        {"heroTuihuaNode", &heroTuihuaNode}, {"tui_Downnode", &tui_Downnode}, {"herostar_tui", &herostar_tui},
        {"heroHeadIcon", &heroHeadIcon}, {"heroBadyBg1", &heroBadyBg1},       {"zhuanNode", &zhuanNode},
        {"sp_before", &sp_before},       {"sp_later", &sp_later},             {"goldIconbg", &goldIconbg},
        {"herobady", &herobady},         {"herobady_tui", &herobady_tui},     {"gemIcon", &gemIcon}};
    for (const auto& [bound, member] : nodes)
        if (name == bound) return assignMember(*member, node, bound, f);
    // The cost places are bound as item0, item1 and so on, below kCostPlaces; addBornGoodsItem
    // puts the icon of cost i at item[i].
    for (int i = 0; i < kCostPlaces; ++i)
        if (name == TextFormat::Format("item%d", i)) return assignMember(item[i], node, name.c_str(), f);
    return false;
}

// Starts the screen in advance mode. The visibility of the mode nodes is itself the mode state
// that updataHeroinfo reads, so changing it here changes which display is built first.
void HeroToEvolveUIView::LayoutLoaded() {
    Show(heroEvolveNode.Get(), true);
    Show(heroTuihuaNode.Get(), false);
    Show(zhuanNode.Get(), false);
    Show(infoNode.Get(), true);
    PlayEnter(9);
}

// --- rebuild and modes ----------------------------------------------------------------------------

void HeroToEvolveUIView::onDataUpdate(bool flag) {
    if (mMainStatus) mMainStatus->onDataUpdate(flag);
    if (mMainNavg) {
        mMainNavg->m_enabled = flag;
        mMainNavg->onDataUpdate(flag);
    }
    // A false flag reaches just the two bars above; the rebuild below needs true.
    if (!flag) return;
    DataPool* pool = Pool();
    // The hero is read again from the pool on each full refresh, so the screen follows a changed
    // selection. With no hero the method returns before the old root is removed, and the last
    // display stays.
    m_hero = pool ? pool->selectHero : nullptr;
    if (!m_hero) return;
    // The root holds the nodes a rebuild creates, such as bodies, stars and cost icons, and
    // dropping it clears them together. Nodes added under layout nodes instead, the material icon
    // and the card frame, must be removed by tag where they are built.
    if (m_root) m_root->RemoveFromParent(true);
    m_root = stage::Node::Create();
    m_root->SetPosition(0.0f, 0.0f);
    AddChild(m_root.Get());
    setFontType();
    for (stage::Node* node : {heroEvolveNode.Get(), heroTuihuaNode.Get(), zhuanNode.Get(), infoNode.Get()})
        if (node) node->SetPosition(0.0f, 0.0f);
    updataHeroinfo();
}

// Sets the font and the texts that do not depend on the mode. It runs after m_hero is assigned,
// because the two rebirth names take their colour from the hero's quality, and before the mode
// display, which overwrites some labels.
void HeroToEvolveUIView::setFontType() {
    for (stage::TextLabel* label :
         {titleTxt.Get(), btntxt.Get(), heroNameOld.Get(), heroLvOld.Get(), heroHpOld.Get(), heroAttOld.Get(),
          heroNameNew.Get(), heroLvNew.Get(), heroHpNew.Get(), HeroAttNew.Get(), GoldTxt.Get(), ClickTxt.Get(),
          NeedTxt.Get(), evolveDec.Get(), evolveDec1.Get(), evolveBtntxt.Get(), MaxDec.Get(), btntxt1.Get(),
          GemNum.Get(), AwardTxt.Get(), _tuiDec.Get(), nameOld.Get(), nameNew.Get(), lv_zhuan.Get(), att_zhuan.Get(),
          hp_zhuan.Get(), btntxt_zhuan.Get()})
        if (label) label->SetFontName(heroui::kFont);
    SetText(btntxt.Get(), UiText(kRevertButtonText));
    SetText(evolveDec.Get(), UiText(kEvolveDecText));
    SetText(evolveDec1.Get(), UiText(kEvolveDec1Text));
    SetText(btntxt1.Get(), UiText(kRevertTitle));
    SetText(GemNum.Get(), UiText(kGemText), kYellow);
    SetText(AwardTxt.Get(), UiText(kAwardText));
    SetText(_tuiDec.Get(), "");
    if (m_hero) {
        QualityColour(nameOld.Get(), m_hero->GetQuality());
        QualityColour(nameNew.Get(), m_hero->GetQuality());
    }
}

void HeroToEvolveUIView::ShowMode(bool evolve, bool revert, bool rebirth, bool info) {
    Show(heroEvolveNode.Get(), evolve);
    Show(heroTuihuaNode.Get(), revert);
    Show(zhuanNode.Get(), rebirth);
    Show(infoNode.Get(), info);
}

// Chooses the display from which node is visible, then applies the full set of visibilities and
// fills in that mode. A caller changes mode by showing or hiding the nodes first and refreshing
// afterwards.
void HeroToEvolveUIView::updataHeroinfo() {
    if (!m_hero) return;
    DataPool* pool = Pool();
    const bool revertShown = heroTuihuaNode && heroTuihuaNode->IsVisible();
    // The flag forces advance mode once, for example out of rebirth, and is then cleared. While
    // the revert display is shown the flag is left set, and takes effect at the first refresh
    // after leaving it.
    if (pool && pool->evolveHeroFlag && !revertShown) {
        ShowMode(true, false, false, true);
        pool->evolveHeroFlag = 0;
    }
    if (heroEvolveNode && heroEvolveNode->IsVisible()) {
        ShowMode(true, false, false, true);
        updataInfoEvolve();
    } else if (heroTuihuaNode && heroTuihuaNode->IsVisible()) {
        ShowMode(false, true, false, true);
        updataInfoback();
    } else {
        // Rebirth is the remaining case: it is reached when both the advance and the revert node
        // are hidden, whatever the state of its own node.
        ShowMode(false, false, true, false);
        updataInfoZhuan();
    }
}

// Switches to revert. The advance node must be hidden before the refresh, because updataHeroinfo
// tests it first and would stay in advance mode.
void HeroToEvolveUIView::onTuihuaButton(stage::Node*) {
    sys::ConsoleLog("onTuihuaButton~!~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
    Show(heroEvolveNode.Get(), false);
    if (heroTuihuaNode) {
        heroTuihuaNode->SetVisible(true);
        heroTuihuaNode->SetPosition(0.0f, 0.0f);
    }
    Show(zhuanNode.Get(), false);
    onDataUpdate(true);
}

// Leaves the screen from advance mode, but from revert or rebirth goes back to advance mode.
void HeroToEvolveUIView::onBackButton(stage::Node*) {
    sys::ConsoleLog("onBackButton~!~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
    if (heroEvolveNode && heroEvolveNode->IsVisible()) {
        heroui::MuteNextEnter();
        Push(GAME_EVENT_HERO_EVOLVE_CLOSE);
        heroui::Click(heroui::kClickCommon);
        if (DataPool* pool = Pool()) {
            // Forgetting the pick makes the next visit start from the default material, and the
            // selection returns to the hero being looked at.
            pool->pickHero = nullptr;
            pool->selectHero = pool->getlookHero();
        }
        return;
    }
    // The rebirth node is not touched here; the refresh finds the advance node visible, and its
    // ShowMode call hides the others.
    Show(heroEvolveNode.Get(), true);
    Show(heroTuihuaNode.Get(), false);
    onDataUpdate(true);
}

// --- advance --------------------------------------------------------------------------------------

bool HeroToEvolveUIView::CheckIsHaveHero() {
    // Cleared first, so that every failing return leaves an empty list. onEvolveButton and
    // MaterialFits read the empty list as having no material.
    m_materials.clear();
    DataPool* pool = Pool();
    const ObjectSelf* self = heroui::Self();
    if (!m_hero || !pool || !self) {
        m_material = nullptr;
        return false;
    }
    std::vector<ObjectHero*> candidates;
    bool pickOwned = false;
    const int size = self->GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL);
    for (int i = 0; i < size; ++i) {
        ObjectHero* other = self->getHero(static_cast<unsigned>(i), EM_HERO_CONTAINER_NORMAL);
        if (!other) continue;
        // Noted before the filters, so a pick that is still owned but no longer suitable is not
        // mistaken for a consumed one. Its quality and GUID are judged at the end instead.
        if (other == pool->pickHero) pickOwned = true;
        if (!other->IsDataReady() || other->GetQuality() != m_hero->GetQuality()) continue;
        // Heroes in the battle line-up and the advancing hero itself are never offered as
        // material; the next test also drops heroes reported as in use.
        if (self->HeroIsBattle(other, EN_HUMAN_MATRIX_BATTLE) || other->GetGUID() == m_hero->GetGUID()) continue;
        if (other->IsUseHero(0)) continue;
        candidates.push_back(other);
    }
    // Puts the cheapest hero first, as the default material. Growth 0 at level 30 comes before
    // growth 1 at level 1; with growth and level equal, the higher table id goes first.
    std::stable_sort(candidates.begin(), candidates.end(), [](const ObjectHero* a, const ObjectHero* b) {
        if (a->GetGrowRate() != b->GetGrowRate()) return a->GetGrowRate() < b->GetGrowRate();
        if (a->GetLevel() != b->GetLevel()) return a->GetLevel() < b->GetLevel();
        return a->GetTableID() > b->GetTableID();
    });
    if (candidates.empty()) {
        m_material = nullptr;
        return false;
    }
    // A pick that left the hero container (consumed by an advance whose answer has not cleared it yet)
    // counts as none: its GUID names a hero the server no longer has.
    if (pool->pickHero && !pickOwned) {
        GAME_LOG(0, "hero advance: the picked material is no longer among the heroes; the default is taken");
        pool->pickHero = nullptr;
    }
    // The default is stored in the pool as the pick, so later refreshes keep the same material
    // rather than choosing again.
    if (!pool->pickHero) pool->pickHero = candidates.front();
    m_material = pool->pickHero;
    // The pick may come from elsewhere than the filtered list, so it is tested again. When it
    // fails, m_material still points to it while m_materials stays empty, so callers must go by
    // the return value.
    if (m_material->GetQuality() == m_hero->GetQuality() && m_material->GetGUID() != m_hero->GetGUID()) {
        m_materials.push_back(m_material);
        return true;
    }
    return false;
}

// Names the form reached at growth n. Above 19 it is the family's row ending in 2, so table id
// 1230 leads to 1232. Otherwise it is the next form's name, with n - 10 appended above 10: 10
// gives the bare name and 13 adds "+3". A missing row gives an empty name.
std::string HeroToEvolveUIView::getNewName(int n) const {
    if (!m_hero) return {};
    if (n > 19) {
        const DBRecord row = HeroRow(m_hero->GetTableID() / 10 * 10 + 2);
        return row ? row.GetText(kNameCell, "") : std::string();
    }
    const DBRecord own = HeroRow(m_hero->GetTableID());
    const DBRecord next = own ? HeroRow(own.GetInt(kNextFormCell, -1)) : DBRecord();
    if (!next) return {};
    std::string name = next.GetText(kNameCell, "");
    if (n > 10) name += TextFormat::Format("%s%d", "+", n - 10);
    return name;
}

// Both formats receive a 64-bit integer, so the UI texts need a placeholder the formatter accepts
// for that type.
void HeroToEvolveUIView::ShowValues(stage::TextLabel* hp, stage::TextLabel* attack, std::int64_t hpBase,
                                    std::int64_t attackBase, int level, int growRate) {
    SetText(hp, TextFormat::Format(UiText(kHpText).c_str(), ShownValue(hpBase, level, growRate)));
    SetText(attack, TextFormat::Format(UiText(kAttackText).c_str(), ShownValue(attackBase, level, growRate)));
}

// Draws the hero's body and the base under it on the root. False means no picture was added, and
// both callers then show the layout's placeholder background.
bool HeroToEvolveUIView::AddBody(const ObjectHero& hero) {
    stage::Sprite* body = SpriteFrom(hero.GetBody());
    if (!body || !m_root) return false;
    const stage::Size window = Window();
    const stage::Point at{0.5f * window.width, 0.48f * window.height};
    body->SetScale(0.7f);
    body->SetPosition(at);
    // Anchored at the bottom centre, so the feet stay at the same point for bodies of different
    // heights.
    body->SetAnchor({0.5f, 0.0f});
    m_root->AddChild(body, kBodyZ);
    GameHelper::addHeroSubbase(m_root.Get(), at, hero.GetQuality(), hero.GetFormStatus(), -1, {0.5f, 0.0f}, 1.0f);
    return true;
}

// Fills advance mode with current values, material, preview and price, in that order. The material
// search has to come first, because the growth reached depends on the material, and the preview
// and the price depend on that growth.
void HeroToEvolveUIView::updataInfoEvolve() {
    if (!m_hero) return;
    ObjectHero& hero = *m_hero;
    const int quality = hero.GetQuality();
    const int g = hero.GetGrowRate();
    const int max = hero.getGrowRateMax();
    const int level = hero.GetLevel();
    const DBRecord row = HeroRow(hero.GetTableID());
    const std::int64_t hpBase = Base(row, kHpCell), attackBase = Base(row, kAttackCell);

    // Shown again on each pass, because the revert display hides the first two and the last form
    // hides the advance button and its caption.
    for (stage::Node* node : {static_cast<stage::Node*>(tuihuaBtn.Get()), static_cast<stage::Node*>(btntxt.Get()),
                              static_cast<stage::Node*>(mEvolveBtn.Get()), static_cast<stage::Node*>(evolveBtntxt.Get())})
        Show(node, true);
    SetText(titleTxt.Get(), UiText(kAdvanceTitle));
    SetText(heroNameOld.Get(), hero.GetName(-1));
    QualityColour(heroNameOld.Get(), quality);
    SetText(heroLvOld.Get(), TextFormat::Format(UiText(kLevelText).c_str(), level));
    ShowValues(heroHpOld.Get(), heroAttOld.Get(), hpBase, attackBase, level, g);

    // The icon hangs under a layout node that outlives the root, so without this removal icons
    // would pile up with each refresh.
    if (_maxNode) _maxNode->RemoveChildByTag(kMaterialTag, true);
    bool accepted = false;
    if (g < max) {
        accepted = CheckIsHaveHero();
        if (accepted) {
            if (HeroIcon* icon = HeroIcon::CreateHeroIcon(this, m_material, 1, m_material->GetQuality())) {
                // Touching the material icon opens the hero picker to change the material.
                icon->setTouchAnswer(&HeroToEvolveUIView::itemInfoCallBack);
                icon->SetPosition(PositionOf(needIconbg.Get()));
                if (_maxNode) _maxNode->AddChild(icon, 0, kMaterialTag);
            }
            SetText(NeedTxt.Get(), m_material->GetName(-1));
            QualityColour(NeedTxt.Get(), m_material->GetQuality());
        } else {
            SetText(NeedTxt.Get(), TextFormat::Format(UiText(kNoMaterialText).c_str(), quality));
            QualityColour(NeedTxt.Get(), quality);
        }
    } else {
        m_material = nullptr;
    }
    // Uses the search result rather than m_material alone, which can be set to a pick that was
    // refused.
    const ObjectHero* material = accepted ? m_material : nullptr;
    // The growth reached is the hero's plus the material's plus one, capped at the maximum: 3 with
    // a material at 2 gives 6. Without a material the preview shows a plain step of one.
    const int n = material ? std::min(g + material->GetGrowRate() + 1, max) : g + 1;

    int label = kAdvanceTitle;
    if (g < max) {
        Show(_maxNode.Get(), true);
        Show(MaxDec.Get(), false);
        std::string name;
        // Up to 9 the hero's own name is used. From 10 on, form 0 takes the next form's name
        // through getNewName, while later forms keep their own name up to 19.
        if (n <= 9)
            name = hero.GetName(n);
        else if (hero.GetFormStatus() == 0)
            name = getNewName(n);
        else
            name = n <= 19 ? hero.GetName(n) : getNewName(n);
        SetText(heroNameNew.Get(), name);
        QualityColour(heroNameNew.Get(), quality);
        // The preview keeps the higher of the two levels: a level 20 hero with a level 35 material
        // is shown at 35.
        const int newLevel = material ? std::max(level, material->GetLevel()) : level;
        SetText(heroLvNew.Get(), TextFormat::Format(UiText(kLevelText).c_str(), newLevel));
        ShowValues(heroHpNew.Get(), HeroAttNew.Get(), hpBase, attackBase, newLevel, n);
    } else {
        Show(_maxNode.Get(), false);
        // At maximum growth, forms 0 and 1 keep the button but caption it for rebirth, which is
        // where onEvolveButton then leads. For other forms the button and its caption are hidden.
        switch (hero.GetFormStatus()) {
            case 0:
                SetText(MaxDec.Get(), UiText(kMaxForm0Text));
                label = kRebirthLabel;
                break;
            case 1:
                SetText(MaxDec.Get(), UiText(kMaxForm1Text));
                label = kRebirthLabel2;
                break;
            default:
                Show(mEvolveBtn.Get(), false);
                Show(evolveBtntxt.Get(), false);
                SetText(MaxDec.Get(), UiText(kMaxOtherText));
                break;
        }
        Show(MaxDec.Get(), true);
        const DBRecord next = row ? HeroRow(row.GetInt(kNextFormCell, -1)) : DBRecord();
        SetText(heroLvNew.Get(), TextFormat::Format(UiText(kLevelText).c_str(), level));
        // With a next form the right column shows its name and the values one growth step up.
        // Without one, the right column repeats the current name and values.
        if (next) {
            SetText(heroNameNew.Get(), next.GetText(kNameCell, ""));
            QualityColour(heroNameNew.Get(), quality);
            ShowValues(heroHpNew.Get(), HeroAttNew.Get(), hpBase, attackBase, level, n);
        } else {
            SetText(heroNameNew.Get(), heroNameOld ? heroNameOld->Text() : std::string());
            ShowValues(heroHpNew.Get(), HeroAttNew.Get(), hpBase, attackBase, level, g);
        }
    }
    SetText(evolveBtntxt.Get(), UiText(label));

    Show(heroBadyBg.Get(), !AddBody(hero));
    GameHelper::addStarToHeroOrItem(m_root.Get(), PositionOf(herostar.Get()), quality, 1);
    SetText(ClickTxt.Get(), TextFormat::Format("[%s]", UiText(kClickText)), kGreen);
    Show(needIconbg.Get(), true);

    // Priced by the growth reached, so a material with more growth can change the cost.
    const int cost = hero.GetEvolveNeedGold(n);
    const PlayerData* player = heroui::OwnPlayer();
    const unsigned gold = player ? static_cast<unsigned>(player->GetGold()) : 0u;
    // A cost of zero or less is settled first, since a negative cost turned unsigned would look
    // like a huge price. onEvolveButton relies on this stored result and does not compare the gold
    // again.
    m_goldEnough = cost <= 0 || gold >= static_cast<unsigned>(cost) ? 1 : 0;
    SetText(GoldTxt.Get(), TextFormat::Format(UiText(kGoldText).c_str(), std::to_string(cost)),
            m_goldEnough ? kWhite : kRed);
}

void HeroToEvolveUIView::itemInfoCallBack(stage::Node*) {
    // Use 2 is the picker's material use. It must be set before the event is pushed, because the
    // picker chooses its candidates by this value.
    if (DataPool* pool = Pool()) pool->replaceType = 2;
    Push(GAME_EVENT_HEROREPLACE_SHOW);
    heroui::Click(heroui::kClickSelect);
}

// Tests the stored material against the hero once more, just before a request is sent: same
// quality and a different GUID.
bool HeroToEvolveUIView::MaterialFits() const {
    if (!m_hero || m_materials.empty() || !m_materials.front()) return false;
    const ObjectHero* first = m_materials.front();
    return first->GetQuality() == m_hero->GetQuality() && first->GetGUID() != m_hero->GetGUID();
}

// Handles a press in a fixed order: a hero at its growth cap goes to rebirth, then missing
// material and missing gold end with a tip, then a trained material asks for confirmation. What
// remains is sent at once.
void HeroToEvolveUIView::onEvolveButton(stage::Node*) {
    sys::ConsoleLog("onEvolveButton~!~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
    heroui::Click(heroui::kClickCommon);
    if (!m_hero) return;
    if (m_hero->GetGrowRate() >= m_hero->getGrowRateMax()) {
        // Hiding the advance and revert nodes before the refresh is what makes updataHeroinfo
        // build the rebirth display.
        ShowMode(false, false, true, false);
        onDataUpdate(true);
        return;
    }
    if (m_materials.empty()) {
        Tip(UiText(kNoMaterialTip));
        return;
    }
    if (!m_goldEnough) {
        Tip(LangText(kNoGold));
        return;
    }
    if (!m_material) return;
    // Material above level 1 or with any growth would be a real loss, so the request waits for
    // dialogDidClick. A level 1 hero with growth 0 is used without asking.
    if (m_material->GetLevel() > 1 || m_material->GetGrowRate() > 0) {
        if (ModalDialogView* dialog = ModalDialogView::createDialog(UiText(kConfirmMaterial), UiText(kDialogTitle),
                                                                    this, DIALOG_MODEL_CONFIRM_CANCEL, false)) {
            // dialogDidClick recognises the confirmation by this tag.
            dialog->SetTag(kConfirmTag);
            AddChild(dialog, kDialogZ);
        }
        return;
    }
    // Keeps a second press from sending the same material again while the animation plays;
    // StopArmature enables the button when it completes.
    if (mEvolveBtn) mEvolveBtn->SetEnabled(false);
    if (MaterialFits())
        SendAdvance();
    else
        Tip(LangText(kWrongMaterial));
}

// Sends the advance and starts its animation right away, without waiting for the answer. Callers
// test MaterialFits first, so m_materials holds one fitting hero at this point.
void HeroToEvolveUIView::SendAdvance() {
    if (!m_hero) return;
    SendLogicPacket::ASKHeroJinJie(m_hero->GetPos(), m_hero->GetGUID(), 0, m_materials, m_items);
    if (DataPool* pool = Pool()) pool->evolveMode = 0;
    // Removes an animation still running from an earlier advance, so at most one hangs under the
    // tag.
    RemoveChildByTag(kArmatureTag, true);
    m_armature = stage::Skeleton::Create(kArmature);
    if (!m_armature) {
        GAME_LOG(0, "hero advance: no armature %s", kArmature);
        return;
    }
    // The handler is set before playback starts so that the completion event finds it.
    m_armature->SetEventHandler([this](stage::Skeleton& armature, stage::MovementEvent type, const std::string& name) {
        StopArmature(armature, type, name);
    });
    m_armature->PlayIndex(0);
    const stage::Size window = Window();
    m_armature->SetPosition(0.49f * window.width, 0.5f * window.height);
    AddChild(m_armature.Get(), kArmatureZ, kArmatureTag);
}

void HeroToEvolveUIView::StopArmature(stage::Skeleton&, stage::MovementEvent type, const std::string&) {
    // Other movement events are ignored; acting on them would cut the animation short and enable
    // the button early.
    if (type != stage::MovementEvent::Complete) return;
    RemoveChildByTag(kArmatureTag, true);
    m_armature = nullptr;
    // The sound goes by the growth held when the animation ends: 8 above growth 9, otherwise 7.
    PlayEnter(m_hero && m_hero->GetGrowRate() > 9 ? 8 : 7);
    if (mEvolveBtn) mEvolveBtn->SetEnabled(true);
}

// Button 0 confirms the material and sends the advance; any other button just closes the dialog.
void HeroToEvolveUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    if (dialog->Tag() == kConfirmTag && button == 0) {
        // A refresh may have changed the material while the dialog was open, so it is tested
        // again. On failure the dialog stays open for the player to dismiss.
        if (!MaterialFits()) {
            Tip(LangText(kWrongMaterial));
            return;
        }
        SendAdvance();
        if (mEvolveBtn) mEvolveBtn->SetEnabled(false);
    }
    dialog->closeDialogView();
}

// --- revert ---------------------------------------------------------------------------------------

void HeroToEvolveUIView::updataInfoback() {
    // Fills revert mode: the current state on the left, the state one step back on the right, and
    // below them the hero card a revert gives back.
    if (!m_hero) return;
    const ObjectHero& hero = *m_hero;
    const int quality = hero.GetQuality(), g = hero.GetGrowRate(), f = hero.GetFormStatus(), level = hero.GetLevel();
    const DBRecord row = HeroRow(hero.GetTableID());
    const std::int64_t hpBase = Base(row, kHpCell), attackBase = Base(row, kAttackCell);
    const std::string levelText = TextFormat::Format(UiText(kLevelText).c_str(), level);

    SetText(titleTxt.Get(), UiText(kRevertTitle));
    Show(tuihuaBtn.Get(), false);
    Show(btntxt.Get(), false);
    Show(heroBadyBg1.Get(), !AddBody(hero));
    GameHelper::addStarToHeroOrItem(m_root.Get(), PositionOf(herostar_tui.Get()), quality, 1);

    const bool nothing = g == 0 && f == 0;
    // A later form at growth 0, 10 or 20 has no lower step within the form, so the step back leads
    // to the form before. onSureTuihuaButton applies the same test to choose its request; the two
    // must stay in step.
    const bool previousForm = f >= 1 && g % 10 == 0;
    // A hero without growth in its first form has nothing to take back: both columns show the same
    // name and values, and the lower part with the card is hidden.
    if (nothing) {
        SetText(heroNameOld.Get(), hero.GetName(0));
        QualityColour(heroNameOld.Get(), quality);
        SetText(heroNameNew.Get(), hero.GetName(0));
        if (heroNameOld && heroNameNew) heroNameNew->SetColor(heroNameOld->Color());
        SetText(heroLvOld.Get(), levelText, kBlue);
        SetText(heroLvNew.Get(), levelText, kBlue);
        const std::string hp = TextFormat::Format(UiText(kHpText).c_str(), hpBase);
        const std::string attack = TextFormat::Format(UiText(kAttackText).c_str(), attackBase);
        SetText(heroHpOld.Get(), hp, kOrange);
        SetText(heroHpNew.Get(), hp, kOrange);
        SetText(heroAttOld.Get(), attack, kGreen);
        SetText(HeroAttNew.Get(), attack, kGreen);
        Show(tui_Downnode.Get(), false);
    } else {
        Show(tui_Downnode.Get(), true);
        // Growth as the value formula takes it, with the preview one lower: form 0 at growth 5
        // shows the values for 5 and 4.
        const int across = g + 10 * f;
        SetText(heroNameOld.Get(), hero.GetName(g));
        QualityColour(heroNameOld.Get(), quality);
        SetText(heroLvOld.Get(), levelText);
        ShowValues(heroHpOld.Get(), heroAttOld.Get(), hpBase, attackBase, level, across);
        if (!previousForm) {
            SetText(heroNameNew.Get(), hero.GetName(g - 1));
            QualityColour(heroNameNew.Get(), quality);
            SetText(heroLvNew.Get(), levelText);
            ShowValues(heroHpNew.Get(), HeroAttNew.Get(), hpBase, attackBase, level, across - 1);
        } else if (row) {
            DBRecord previous = HeroRow(row.GetInt(kPreviousFormCell, -1));
            // Without a row for the previous form, the hero's own name is used for the preview.
            if (!previous) previous = row;
            SetText(heroNameNew.Get(), TextFormat::Format("%s+9", previous.GetText(kNameCell, "")));
            QualityColour(heroNameNew.Get(), quality);
            SetText(heroLvNew.Get(), levelText);
            ShowValues(heroHpNew.Get(), HeroAttNew.Get(), hpBase, attackBase, level, across - 1);
        }
    }

    if (g != 0 && tui_Downnode) {
        // The frame is added under a layout node, so the one from the last refresh has to be
        // removed here. The portrait goes on the root and disappears with it.
        tui_Downnode->RemoveChildByTag(kCardTag, true);
        const stage::Point at = PositionOf(heroHeadIcon.Get());
        // The picture number is one below the quality: quality 5 uses ZV_Public_HeroIcon_4.png.
        if (stage::Sprite* frame = SpriteFrom(TextFormat::Format("ZV_Public_HeroIcon_%d.png", quality - 1))) {
            frame->SetScale(0.6f);
            frame->SetPosition(at);
            tui_Downnode->AddChild(frame, 0, kCardTag);
        }
        // The card shows the family's first form, found by setting the last digit of the table id
        // to 0: 1232 gives 1230.
        const DBRecord base = HeroRow(hero.GetTableID() / 10 * 10);
        if (base) {
            if (stage::Sprite* portrait = SpriteFrom(TextFormat::Format("zhfx_%s", base.GetText(kArtCell, "")))) {
                portrait->SetScale(0.55f);
                portrait->SetPosition(at);
                portrait->SetName("revertCard");
                m_root->AddChild(portrait, 1);
            }
            SetText(_tuiDec.Get(), TextFormat::Format(UiText(kCardText).c_str(), base.GetText(kNameCell, "")));
        }
    }

    DataPool* pool = Pool();
    // The flag shows the popup with the returned card once. It is cleared even when no popup could
    // be created, so later refreshes do not repeat it.
    if (pool && pool->evolveBackFlag) {
        if (CommonPopView* pop = CommonPopView::createDialog(hero.GetTableID() / 10 * 10, 1, 1, 1)) AddChild(pop, kPopZ);
        pool->evolveBackFlag = 0;
    }
}

// Sends a revert by one of two requests: a train request with 1 as its last argument when the step
// leads to the previous form, otherwise the revert operation with the hero's GUID and position. A
// first-form hero with growth 0 sends nothing.
void HeroToEvolveUIView::onSureTuihuaButton(stage::Node*) {
    sys::ConsoleLog("onSureTuihuaButton~!~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
    DataPool* pool = Pool();
    if (m_hero && pool) {
        const int g = m_hero->GetGrowRate(), f = m_hero->GetFormStatus();
        const bool toPreviousForm = f > 0 && g % 10 == 0;
        // The gate is tested last, so a press with nothing to revert does not use it up. Once
        // passed, it is opened again by the update event in HeroToEvolveUI::OnGameEvent.
        if ((toPreviousForm || g > 0) && m_paidGate.Pass()) {
            if (toPreviousForm)
                SendLogicPacket::ASKHeroTrain(m_hero, nullptr, 1);
            else
                SendLogicPacket::ASKHeroEvolve(CGUpGrowRateHeroPacket::OPERATION_REVERT, m_hero->GetGUID(),
                                               m_hero->GetPos());
            // Marks the request as a revert; advance and rebirth set 0 here.
            pool->evolveMode = 1;
        }
    }
    heroui::Click(heroui::kClickCommon);
}

// --- rebirth --------------------------------------------------------------------------------------

std::vector<std::pair<int, int>> HeroToEvolveUIView::RebirthCost() const {
    // Reads the item ids and counts of the coming rebirth as pairs. The display and the
    // affordability check both use this list, so they agree on the price.
    std::vector<std::pair<int, int>> cost;
    if (!m_hero) return cost;
    // Quality 5 in form 0 looks up row 501, and in form 1 row 502.
    const int key = m_hero->GetQuality() * 100 + m_hero->GetFormStatus() + 1;
    const DBRecord row = TableRowByKey(kHeroRebornTable, key);
    if (!row) return cost;
    std::vector<int> ids, counts;
    UtilTools::ConvertStringToIntVector(row.GetText(1, ""), ids, "|");
    UtilTools::ConvertStringToIntVector(row.GetText(2, ""), counts, "|");
    if (ids.size() != counts.size())
        GAME_LOG(0, "hero rebirth: row %d lists %d items and %d counts; only the pairs are read", key,
                 static_cast<int>(ids.size()), static_cast<int>(counts.size()));
    // Stops at the shorter list, so a row with three ids and two counts yields two pairs.
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) cost.emplace_back(ids[i], counts[i]);
    return cost;
}

// Fills rebirth mode with the present form on the left, the next form on the right, the value
// changes and the cost. Positions build on one another: the body sets the name's place, and the
// name sets the stars' place.
void HeroToEvolveUIView::updataInfoZhuan() {
    if (!m_hero || !m_root) return;
    const ObjectHero& hero = *m_hero;
    const int quality = hero.GetQuality(), g = hero.GetGrowRate(), f = hero.GetFormStatus(), level = hero.GetLevel();
    const DBRecord row = HeroRow(hero.GetTableID());
    const std::int64_t hpBase = Base(row, kHpCell), attackBase = Base(row, kAttackCell);

    SetText(titleTxt.Get(), UiText(kRebirthTitle));
    SetText(btntxt_zhuan.Get(), UiText(f == 0 ? kRebirthLabel : kRebirthLabel2));
    const float s = quality <= 5 ? 0.7f : 0.55f;
    stage::Point bodyAt = PositionOf(sp_before.Get());
    float bodyHeight = 0.0f;
    if (stage::Sprite* body = SpriteFrom(hero.GetBody())) {
        body->SetScale(s);
        body->SetAnchor({0.5f, 0.0f});
        bodyHeight = body->ContentSize().height * body->ScaleY();
        // The body is anchored at its feet, so it is lowered by 35 percent of its drawn height
        // around the layout point. A body 400 high at scale 0.7 is drawn 280 high and moves down
        // by 98.
        bodyAt.y -= bodyHeight * 0.35f;
        body->SetPosition(bodyAt);
        m_root->AddChild(body, kBodyZ);
        GameHelper::addHeroSubbase(m_root.Get(), bodyAt, quality, f, 0, {0.5f, 0.0f}, 1.0f);
    }
    if (nameOld) {
        nameOld->SetText(hero.GetName(-1));
        // The name sits 8 percent of the body height below the feet. Without a picture the height
        // is 0 and the name falls on the layout point.
        nameOld->SetPosition(bodyAt.x, bodyAt.y - bodyHeight * 0.08f);
        // The stars go one label height under the name, so the text and position must already be
        // set.
        GameHelper::addStarToHeroOrItem(
            m_root.Get(), {nameOld->Position().x, nameOld->Position().y - nameOld->ContentSize().height}, quality, 1);
    }
    DBRecord next = row ? HeroRow(row.GetInt(kNextFormCell, -1)) : DBRecord();
    // Without a next form the right side repeats the present one.
    if (!next) next = row;
    if (next) {
        stage::Point laterAt = PositionOf(sp_later.Get());
        if (stage::Sprite* later = SpriteFrom(TextFormat::Format("zhp_%s", next.GetText(kArtCell, "")))) {
            later->SetScale(s);
            // Mirrored, so the right figure faces the opposite way to its picture.
            later->SetFlipX(true);
            later->SetAnchor({0.5f, 0.0f});
            laterAt.y -= later->ContentSize().height * later->ScaleY() * 0.35f;
            later->SetPosition(laterAt);
            m_root->AddChild(later, kBodyZ);
            GameHelper::addHeroSubbase(m_root.Get(), laterAt, quality, f + 1, 0, {0.5f, 0.0f}, 1.0f);
        }
        if (nameNew) {
            nameNew->SetText(next.GetText(kNameCell, ""));
            // Takes the height of the left name, placed above, so both names stand on one line
            // even when the bodies differ in height.
            nameNew->SetPosition(laterAt.x, nameOld ? nameOld->Position().y : laterAt.y);
            GameHelper::addStarToHeroOrItem(
                m_root.Get(), {nameNew->Position().x, nameNew->Position().y - nameNew->ContentSize().height}, quality, 1);
        }
    }
    SetText(lv_zhuan.Get(), TextFormat::Format(UiText(kRebirthLevels).c_str(), level, level));
    // Each text takes two values, before and after the rebirth; form 0 at growth 9 is computed for
    // 9 and 10.
    SetText(att_zhuan.Get(), TextFormat::Format(UiText(kRebirthAttack).c_str(), ShownValue(attackBase, level, g),
                                                ShownValue(attackBase, level, g + 1 + 10 * f)));
    SetText(hp_zhuan.Get(), TextFormat::Format(UiText(kRebirthHp).c_str(), ShownValue(hpBase, level, g),
                                               ShownValue(hpBase, level, g + 1 + 10 * f)));
    addBornGoodsItem();
}

// Adds an icon for each cost item with the held and needed counts. They hang on the root, so the
// next refresh clears them.
void HeroToEvolveUIView::addBornGoodsItem() {
    if (!m_root) return;
    const std::vector<std::pair<int, int>> cost = RebirthCost();
    const DataPool* pool = Pool();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    // Bounded by the number of bound places as well as by the list, since item[] has no entry
    // beyond them.
    for (std::size_t i = 0; i < cost.size() && i < static_cast<std::size_t>(kCostPlaces); ++i) {
        const auto [id, needed] = cost[i];
        const DBRecord goods = TableRowByKey(kCommonItemTable, id);
        // An id without an item row leaves its place empty, and the later icons keep their own
        // places.
        if (!goods) continue;
        const int held = bag ? bag->getItemNumByTableId(id) : 0;
        CommonItemIcon* icon =
            CommonItemIcon::creatItem(goods.GetInt(kItemQualityCell, 0), goods.GetText(kItemIconCell, ""),
                                      goods.GetText(kItemNameCell, ""), held, id, held >= needed, false, needed);
        if (!icon) continue;
        icon->SetPosition(PositionOf(item[i].Get()));
        icon->SetName(TextFormat::Format("rebirthCost%d", static_cast<int>(i)));
        m_root->AddChild(icon);
    }
}

bool HeroToEvolveUIView::CheckBagItemIsEnough(int id, int count) {
    const DataPool* pool = Pool();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    // Without a bag the answer is no, even for a count of 0.
    return bag && bag->getItemNumByTableId(id) >= count;
}

bool HeroToEvolveUIView::IsCanButtonZhuan() const {
    // Goes through the whole cost list, including entries beyond the places that addBornGoodsItem
    // can draw.
    for (const auto& [id, count] : RebirthCost())
        if (!CheckBagItemIsEnough(id, count)) return false;
    return true;
}

// Checks the cost before the gate, so a press that fails for lack of items leaves the gate open
// for the next one.
void HeroToEvolveUIView::onZhuanButton(stage::Node*) {
    sys::ConsoleLog("HeroToEvolveUIView::onZhuanButto~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
    heroui::Click(heroui::kClickCommon);
    if (!m_hero) return;
    if (!IsCanButtonZhuan()) {
        Tip(UiText(kRebirthShort));
        return;
    }
    // Blocks a second rebirth or revert request until the update event opens the gate;
    // onSureTuihuaButton shares it.
    if (!m_paidGate.Pass()) return;
    // The same request as the revert to a previous form, told apart by the last argument: 0 here,
    // 1 there.
    SendLogicPacket::ASKHeroTrain(m_hero, nullptr, 0);
    if (DataPool* pool = Pool()) pool->evolveMode = 0;
    // Played at once on sending, with the same split at growth 9 as StopArmature, but by the
    // growth before the answer.
    PlayEnter(m_hero->GetGrowRate() <= 9 ? 7 : 8);
}

stage::LayoutReader::Factory HeroToEvolveUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(HeroToEvolveUIView::create()); };
}

// --- HeroToEvolveUI -------------------------------------------------------------------------------

HeroToEvolveUI::HeroToEvolveUI() {
    m_mutexGroup = kGroup;
    m_layoutName = kGuideName;
}

void HeroToEvolveUI::CareEvent() {
    // The events subscribed here are the ones OnGameEvent hands to TakeScreenEvent, so a new event
    // has to be added in both places.
    for (GAME_EVENT_ID id : {GAME_EVENT_HERO_EVOLVE_SHOW, GAME_EVENT_HERO_EVOLVE_UPDATA, GAME_EVENT_HERO_EVOLVE_CLOSE})
        m_careEvents.push_back(id);
}

void HeroToEvolveUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The answer of a revert or rebirth (results 1561 and 1560) frees the next paid press.
    if (event->define->id == GAME_EVENT_HERO_EVOLVE_UPDATA && m_view)
        static_cast<HeroToEvolveUIView*>(m_view)->paidGate().Open();
    // Runs after the gate is opened, so a refresh caused by the update event already finds the
    // buttons able to send.
    TakeScreenEvent(event, {GAME_EVENT_HERO_EVOLVE_SHOW, GAME_EVENT_HERO_EVOLVE_UPDATA, GAME_EVENT_HERO_EVOLVE_CLOSE});
}

void HeroToEvolveUI::OnCreate() {
    // Building the view as HeroToEvolveUIView is what makes the static casts of m_view in this
    // class valid.
    BuildView([] { return BaseView::CreateFromLayout<HeroToEvolveUIView>(kLayoutFile, kViewClass); });
}

void HeroToEvolveUI::UpData() {
    // CanRefresh is tested before m_view is used, and passing true asks for the full rebuild
    // rather than just the bars.
    if (CanRefresh()) static_cast<HeroToEvolveUIView*>(m_view)->onDataUpdate(true);
}
