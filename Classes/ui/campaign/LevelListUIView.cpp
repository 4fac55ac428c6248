// The level list: binding, the refresh, the stage rows, the fight with its story, the sweep
// question, the close and the tutorial; the controller that shows and refreshes it.
#include "campaign/LevelListUIView.h"

#include <algorithm>
#include <iterator>

#include "CopySceneManager.h"
#include "DataPool.h"
#include "DialogData.h"
#include "DialogLayer.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "ModalDialogView.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "battle/AnimationeEffects.h"
#include "campaign/CampaignLookups.h"
#include "guidelinesLayer.h"
#include "stage/Actions.h"
#include "stage/NineSlice.h"
#include "stage/Skeleton.h"
#include "stage/Stage.h"

namespace {

using campaignui::ButtonFrom;
using campaignui::Campaign;
using campaignui::Click;
using campaignui::Objects;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::ShownType;
using campaignui::SpriteFrom;
using campaignui::Template;
using campaignui::Tip;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/LevelListUIView";
// Key under which onDataUpdate schedules wipingOut, so code that stops the tick has to name the
// same key.
constexpr const char* kWipeTimer = "wipingOut";

// The steps whose overlay points at the newest stage's fight button.
constexpr int kFightGuideSteps[] = {18, 21, 35, 38, 55, 58, 69, 73, 85, 89};

// Ids for UiText. The used-up-challenges text is not among them, because it is read with
// GET_TEXT_FROM_LANG from the general texts.
constexpr int kFightText = 13000;
constexpr int kChapterInfoText = 13001;
constexpr int kChestUnfinishedText = 13004;
constexpr int kRewardsText = 13005;
constexpr int kSweepText = 13006;
constexpr int kWipeTitleText = 13017;
constexpr int kNoPointsText = 13018;
constexpr int kWipeSureText = 13102;

// Drawing orders inside one row's cell, except kStoryZ, which is used among this view's own
// children. Within a row the reward line (12) lies over the name (10), then comes the armature
// (50), then the fight caption and the turning ring (100).
constexpr int kNameZ = 10;
constexpr int kCaptionZ = 100;
constexpr int kRoundZ = 100;
constexpr int kArmatureZ = 50;
constexpr int kRewardLineZ = 12;
constexpr int kStoryZ = 999999;

constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kChallengeColor{30, 144, 255};
constexpr float kChallengeGap = 6.0f;  // between the last star and the challenge count
constexpr stage::Color3 kRewardsColor{255, 127, 0};
constexpr stage::Color3 kValueColor{255, 255, 0};

// Type 0 gives green, 1 magenta and every other value yellow, so an unknown type still gets a
// colour. The title and the stage names share it.
stage::Color3 TypeColor(int type) {
    return type == 0   ? stage::Color3{0, 255, 0}
           : type == 1 ? stage::Color3{255, 0, 255}
                       : stage::Color3{255, 255, 0};
}

// Builds a label that is centred on its point by default. The row texts pass {0, 0.5} instead, so
// their x is the left edge and the next element can be placed by adding the text's width.
stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Color3 color,
                        stage::Point anchor = {0.5f, 0.5f}) {
    stage::TextLabel* label = stage::TextLabel::Create(text, LevelListUIView::kFont, size);
    label->SetPosition(at);
    label->SetAnchor(anchor);
    label->SetColor(color);
    return label;
}

// A stage's challenges are used up only at exactly the daily limit; the server refuses the rest.
bool NoChallengesLeft(const CopyScene& stage) {
    return stage.getChallengeNum() == stage.getMaxChallengeNum();
}

}  // namespace

// --- LevelListUIView ------------------------------------------------------------------------------

LevelListUIView::LevelListUIView() {
    TrackAs("LevelListUIView");
    // Registered at construction, well before buildStageRow asks for the armature by name. Without
    // the loader singleton the step is skipped, and the row copes with an armature that cannot be
    // created.
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr())
        sheets->LoadArmature(kFightArmatureFile);
}

bool LevelListUIView::init() {
    // The sheet has to be loaded before the first row is built, since the row of the newest stage
    // takes both Round_0.png and its animation from it. OnExit is the matching unload.
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->loadPvrCcz(kRoundSheet, false);
    return BaseView::init();
}

void LevelListUIView::OnExit() {
    if (LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr()) sheets->removePvrCcz(kRoundSheet);
    BaseView::OnExit();
}

// Turns a selector name from the layout into a click handler by exact comparison; an unknown name
// gives an empty handler. The closure holds a plain `this`, so it must not be called after the
// view is gone. The fight and sweep buttons of the rows do not pass through here, as buildStageRow
// sets their handlers itself.
stage::MenuButton::Handler LevelListUIView::ResolveSelector(const std::string& selector) {
    using Member = void (LevelListUIView::*)(stage::Node*);
    // The table is static and shared by all views, which works because it holds member pointers
    // and no object. Two selectors lead to closeWipeOutNode, so the panel's close and sure buttons
    // do the same thing.
    static const struct {
        const char* name;
        Member handler;
    } kSelectors[] = {
        {"onButtonGetAward", &LevelListUIView::GetAward},
        {"onButtonStay", &LevelListUIView::StayHere},
        {"onButtonNext", &LevelListUIView::GotoNext},
        {"onbuttonClose", &LevelListUIView::closetButton},
        {"onButtonCloseWipe", &LevelListUIView::closeWipeOutNode},
        {"onButtonSure", &LevelListUIView::closeWipeOutNode},
    };
    for (const auto& entry : kSelectors)
        if (selector == entry.name) {
            const Member handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    return {};
}

// Stores the layout's node in the member of that name and returns what assignMember reports, or
// false for a name not listed. A name that is absent from the layout leaves its member null, which
// is why the rest of the view tests members before use.
bool LevelListUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "titleTxt") return assignMember(m_titleTxt, node, "titleTxt", f);
    if (name == "decTxt") return assignMember(m_decTxt, node, "decTxt", f);
    if (name == "CenterNode") return assignMember(m_centerNode, node, "CenterNode", f);
    if (name == "btnGetAward") return assignMember(m_btnGetAward, node, "btnGetAward", f);
    if (name == "btnTxt") return assignMember(m_btnTxt, node, "btnTxt", f);
    // Covers the numbered names: i = 1 compares against "award1" and "item1". The arrays hold
    // three entries each, so the bound must match their size.
    for (int i = 0; i < 3; ++i) {
        const std::string award = "award" + std::to_string(i);
        const std::string item = "item" + std::to_string(i);
        if (name == award) return assignMember(m_award[i], node, award.c_str(), f);
        if (name == item) return assignMember(m_item[i], node, item.c_str(), f);
    }
    if (name == "_wipeOutNode") return assignMember(m_wipeOutNode, node, "_wipeOutNode", f);
    if (name == "wipeTitTxt") return assignMember(m_wipeTitTxt, node, "wipeTitTxt", f);
    if (name == "sureTitTxt") return assignMember(m_sureTitTxt, node, "sureTitTxt", f);
    if (name == "pointTxt") return assignMember(m_pointTxt, node, "pointTxt", f);
    if (name == "wipeSure") return assignMember(m_wipeSure, node, "wipeSure", f);
    if (name == "wipeMenu") return assignMember(m_wipeMenu, node, "wipeMenu", f);
    if (name == "_awardNode") return assignMember(m_awardNode, node, "_awardNode", f);
    if (name == "sceneName") return assignMember(m_sceneName, node, "sceneName", f);
    if (name == "sceneDec") return assignMember(m_sceneDec, node, "sceneDec", f);
    if (name == "Gemnum") return assignMember(m_gemnum, node, "Gemnum", f);
    if (name == "Gemnum1") return assignMember(m_gemnum1, node, "Gemnum1", f);
    if (name == "Boxnum") return assignMember(m_boxnum, node, "Boxnum", f);
    if (name == "mlable") return assignMember(m_mlable, node, "mlable", f);
    if (name == "Boxbg") return assignMember(m_boxbg, node, "Boxbg", f);
    if (name == "Gembg") return assignMember(m_gembg, node, "Gembg", f);
    if (name == "Gembg1") return assignMember(m_gembg1, node, "Gembg1", f);
    if (name == "_menu") return assignMember(m_menu, node, "_menu", f);
    if (name == "_mlayer") return assignMember(m_mlayer, node, "_mlayer", f);
    if (name == "mAction") return assignMember(m_action, node, "mAction", f);
    if (name == "groupname") return assignMember(m_groupname, node, "groupname", f);
    return false;
}

// Runs once the members are bound. The refresh is asked for with false, so just the two bars are
// updated and no table is built yet. That matters because OnCreate attaches the controller after
// the layout has loaded, and the rows read their tutorial step from it.
void LevelListUIView::LayoutLoaded() {
    for (const auto& item : m_item)
        if (item) item->SetVisible(false);
    initUI();
    onDataUpdate(false);
}

// Sets the fixed texts, fonts and drawing orders that do not depend on the shown chapter. Each
// block is guarded on its own, so a layout lacking one label still gets the others.
void LevelListUIView::initUI() {
    if (m_titleTxt) {
        m_titleTxt->SetFontName(kFont);
        m_titleTxt->SetColor(TypeColor(ShownType()));
    }
    if (m_decTxt) {
        m_decTxt->SetFontName(kFont);
        m_decTxt->SetText(UiText(kChapterInfoText));
    }
    if (m_btnTxt) {
        m_btnTxt->SetFontName(kFont);
        m_btnTxt->SetText(UiText(kChestUnfinishedText));
    }
    if (m_pointTxt) {
        m_pointTxt->SetVisible(false);
        m_pointTxt->SetFontName(kFont);
        m_pointTxt->SetText(UiText(kNoPointsText));
    }
    if (m_sureTitTxt) {
        m_sureTitTxt->SetFontName(kFont);
        m_sureTitTxt->SetText(UiText(kWipeSureText));
    }
    if (m_wipeTitTxt) {
        m_wipeTitTxt->SetFontName(kFont);
        m_wipeTitTxt->SetText(UiText(kWipeTitleText));
    }
    if (m_centerNode) {
        // The sweep panel goes to order 50 and starts hidden, the centre node goes just below it
        // at 49, and the status bar is lifted to 1000. Drawing orders compare among siblings, so
        // each node is reordered through its own parent.
        if (m_wipeOutNode) {
            if (stage::Node* parent = m_wipeOutNode->Parent())
                parent->ReorderChild(m_wipeOutNode.Get(), kWipeOutZ);
            m_wipeOutNode->SetVisible(false);
        }
        if (stage::Node* parent = m_centerNode->Parent())
            parent->ReorderChild(m_centerNode.Get(), kWipeOutZ - 1);
        if (mMainStatus)
            if (stage::Node* parent = mMainStatus->Parent())
                parent->ReorderChild(mMainStatus.Get(), kStatusBarZ);
    }
    // Both are scaled together, so the caption keeps its proportion to the button.
    if (m_btnGetAward && m_btnTxt) {
        m_btnGetAward->SetScale(0.85f);
        m_btnTxt->SetScale(m_btnGetAward->ScaleX(), m_btnGetAward->ScaleY());
    }
}

// The central refresh. The two bars are always updated; with `rebuild` false it ends there.
// Otherwise the table and the reward node are thrown away, chapter and stage are read again from
// the campaign model, and a new table is filled with stage rows or sweep rounds depending on
// m_sweepMode. The scroll position or the sweep tick follows, and the chest comes last.
void LevelListUIView::onDataUpdate(bool rebuild) {
    if (mMainStatus) {
        mMainStatus->onDataUpdate(rebuild);
        mMainStatus->m_enabled = true;
    }
    if (mMainNavg) {
        mMainNavg->onDataUpdate(rebuild);
        mMainNavg->m_enabled = true;
    }
    if (!rebuild) return;

    // The old nodes go before the model is read. If the method then returns early for want of a
    // chapter, m_table is null rather than a table with outdated rows.
    if (m_rewardNode) m_rewardNode->RemoveFromParent(true);
    if (m_table) m_table->RemoveFromParent(true);
    m_table = nullptr;
    m_rewardNode = stage::Node::Create();
    m_rewardNode->SetPosition(0, 0);
    if (m_centerNode) m_centerNode->AddChild(m_rewardNode.Get());

    if (DataPool* pool = Pool()) pool->battleSource = 0;

    CopySceneManager* campaign = Campaign();
    // The campaign keeps one current chapter and stage per type; the slot picks the pair for the
    // type being shown. Both pointers stay the model's and are fetched afresh on each rebuild.
    const int slot = CopySceneManager::TypeSlot(ShownType());
    m_chapter = campaign ? campaign->current[slot].group : nullptr;
    m_currentStage = campaign ? campaign->current[slot].scene : nullptr;

    if (!m_sweepMode) {
        // Stage rows need a chapter, so nothing more is built without one. The sweep branch has no
        // such stop, which is why later steps test m_chapter again.
        if (!m_chapter) return;
        const auto& stages = m_chapter->getScenes();
        const int count = static_cast<int>(stages.size());
        // Walks the chapter from its last stage backwards, so i counts stages from the end. With
        // 10 stages and status 1 on stages[6], i = 3 reads stages[10 - 1 - 3] and m_newestIndex
        // becomes 3.
        for (int i = 0; i < count; ++i) {
            const CopyScene* stage = stages[count - 1 - i].get();
            if (stage && stage->getStatus() == 1) {
                m_newestIndex = i;
                break;
            }
        }
        // Four rows fill the list: the newest stage is scrolled no further than the fourth from the
        // end, and a chapter of fewer stages does not scroll at all.
        if (m_newestIndex >= count - 3) m_newestIndex = std::max(count - 4, 0);
    } else {
        // Cleared first, because the rounds are copied in again on every rebuild and would
        // otherwise pile up. m_shownRounds is left alone here, so a refresh in the middle of a
        // sweep carries on from the rounds already shown.
        m_sweepRounds.clear();
        DataPool* pool = Pool();
        if (const FightWipeOutData* sweep = pool ? pool->getFightWipeOutData() : nullptr)
            for (int i = 0; i < sweep->getCount(); ++i) {
                m_sweepRounds.push_back(sweep->getGoosItem(i));
                const int items = m_sweepRounds.back().itemCount;
                // An item count outside 0 to kItemCapacity is logged, with rounds numbered from 1,
                // and the round still stays in the list.
                if (items < 0 || items > FightAward::kItemCapacity)
                    GAME_LOG(0, "level list: sweep round %d lists %d items, at most %d are shown", i + 1,
                             items, FightAward::kItemCapacity);
            }
    }

    const stage::Size window = Window();
    m_table = stage::TablePane::Create(this, {kTableWidth * window.width, kTableHeight * window.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetPosition(kTableX * window.width, kTableY * window.height);
    m_table->SetTableListener(this);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    AddChild(m_table.Get(), kTableZ);
    // Chapter, mode and round list must be settled before this point, since the row count and the
    // row builders of this view read them when the table asks.
    m_table->Reload();

    if (m_titleTxt && m_chapter) m_titleTxt->SetText(m_chapter->getName());

    if (m_sweepMode) {
        // The rounds appear by timer, so the list takes no touches during a sweep.
        m_table->SetTouchMode(stage::TouchMode::None);
        // The rounds already shown stay; only those still to come are ticked in.
        const int remaining = static_cast<int>(m_sweepRounds.size()) - m_shownRounds;
        // The test also protects the cast: a negative remainder would turn into a huge unsigned
        // count. With 10 rounds and 4 shown, 6 are scheduled at 0.8 seconds each; with none left,
        // or no sweep data at all, the end of the panel is shown at once.
        if (remaining > 0)
            Schedule(
                kWipeTimer, [this](float dt) { wipingOut(dt); }, kWipeTickSeconds,
                static_cast<unsigned>(remaining));
        else
            showWipeOutEnd();
    } else if (m_chapter && campaign) {
        // Chapters are compared by id, which relies on ids rising with progress. In the furthest
        // chapter the list scrolls to the newest stage: index 3 in a window 1000 high gives an
        // offset of -405. An earlier chapter gets offset 0, and for any other case the table keeps
        // the position it had after loading.
        const CopySceneGroup* furthest = campaign->playerMaxGroup[slot];
        if (furthest && furthest->getId() == m_chapter->getId())
            m_table->SetOffset({0.0f, -window.height * kRowScroll * static_cast<float>(m_newestIndex)});
        else if (furthest && m_chapter->getId() < furthest->getId())
            m_table->SetOffset({0.0f, 0.0f});
    }

    // Comes last because the reward node made above has to exist before the chest is drawn. It
    // also runs in sweep mode when there is a chapter.
    if (m_chapter) successfulScene();
}

// Chapters are matched by id rather than by pointer. A result of 0 can mean the first chapter as
// well as no match, so a caller cannot tell the two apart. rushCallBack uses the result as the
// conversation number of the chapter's story.
int LevelListUIView::getIndexByGroup(const CopySceneGroup* chapter) const {
    const CopySceneManager* campaign = Campaign();
    if (!chapter || !campaign) return 0;
    const auto& chapters = campaign->getGroups();
    int found = 0;
    for (std::size_t i = 0; i < chapters.size(); ++i)
        if (chapters[i] && chapters[i]->getId() == chapter->getId()) found = static_cast<int>(i);
    return found;
}

// Every row has the same size and neither argument is read, which lets buildStageRow call this
// with a null table and index 0.
stage::Size LevelListUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kTableWidth * window.width, kRowHeight * window.height};
}

// In sweep mode the table is as long as the rounds shown so far, held between 0 and the rounds
// received: 10 rounds with 4 shown give 4 rows, 3 rounds with 5 shown give 3. Otherwise there is
// one row per stage, and none without a chapter.
std::size_t LevelListUIView::numberOfCellsInTableView(stage::TablePane*) {
    if (m_sweepMode)
        return static_cast<std::size_t>(
            std::max(std::min(static_cast<int>(m_sweepRounds.size()), m_shownRounds), 0));
    return m_chapter ? m_chapter->getScenes().size() : 0;
}

stage::TableCell* LevelListUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    // A reused cell still carries the nodes of its former row. The builders only add children, so
    // it has to be emptied first or two rows would overlap.
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    if (m_sweepMode)
        buildRoundRow(cell, static_cast<int>(index));
    else
        buildStageRow(cell, static_cast<int>(index));
    return cell;
}

// Fills one cell from top left to bottom right, with most elements placed relative to one drawn
// earlier: the stars and the count hang on the name, the sweep button on the fight button, the
// money and drops on the experience frame. Moving one of these anchors moves everything that
// follows it.
void LevelListUIView::buildStageRow(stage::TableCell* cell, int index) {
    if (!cell || !m_chapter) return;
    const auto& stages = m_chapter->getScenes();
    // An index outside the chapter or an empty entry leaves the cell blank instead of failing.
    if (index < 0 || index >= static_cast<int>(stages.size()) || !stages[index]) return;
    CopyScene* s = stages[index].get();
    const stage::Size window = Window();
    const stage::Size cellSize = tableCellSizeForIndex(nullptr, 0);
    const stage::Point c{0.5f * cellSize.width, 0.5f * cellSize.height};
    const int type = ShownType();

    // The rectangle repeats the position and size fractions given to m_table in onDataUpdate, so
    // the two have to change together.
    MenuPEx* menu = MenuPEx::create({{kTableX * window.width, kTableY * window.height},
                                     {kTableWidth * window.width, kTableHeight * window.height}});
    // With the menu at the cell's origin, button positions are also cell positions. The captions,
    // the ring and the armature depend on this: they are children of the cell but are placed at
    // fight->Position().
    menu->SetPosition(0, 0);

    addRowBackdrop(cell, c);

    // The stage icon under its frame.
    const stage::Point iconAt{c.x - 0.4f * window.width, c.y + 0.22f * cellSize.height};
    const float iconScale = 0.45f;
    if (stage::Sprite* frame = SpriteFrom("ZV_Public_HeroIcon_5.png")) {
        frame->SetScale(iconScale);
        frame->SetPosition(iconAt);
        cell->AddChild(frame, 2);
    }
    if (stage::Sprite* icon = SpriteFrom(s->getIcon())) {
        icon->SetScale(iconScale);
        icon->SetPosition(iconAt);
        cell->AddChild(icon, 1);
    } else {
        GAME_LOG(0, "sceneIcon");
    }

    stage::TextLabel* name =
        Label(s->getName(), 20, {c.x - 0.32f * window.width, c.y + 0.035f * window.height}, TypeColor(type),
              {0.0f, 0.5f});
    cell->AddChild(name, kNameZ);
    // The name's position and height are the reference for the stars and the challenge count below
    // it.
    const stage::Point nameAt = name->Position();
    const float nameHeight = name->ContentSize().height;

    float starsEnd = 0.0f;
    // Three stars are always attempted, with the earned ones first: getStar() of 2 gives two
    // ZV_star.png and one grey. The place depends on i, so a picture that is not found leaves a
    // gap and does not shift the others.
    for (int i = 0; i < 3; ++i) {
        stage::Sprite* star = SpriteFrom(i < s->getStar() ? "ZV_star.png" : "ZV_star_Gray.png");
        if (!star) continue;
        star->SetAnchor({0.0f, 0.5f});
        star->SetScale(0.85f);
        const float width = star->ContentSize().width * star->ScaleX();
        star->SetPosition(nameAt.x + width * static_cast<float>(i) * 1.1f, nameAt.y - 0.9f * nameHeight);
        cell->AddChild(star);
        starsEnd = std::max(starsEnd, star->Position().x + width);
    }

    // The count stands at its place unless stars wider than the art's would run into it.
    const int limit = s->getMaxChallengeNum();
    // In a window 1000 wide the name starts at 170. Stars 20 wide then stand at 170, 192 and 214
    // and end at 234, so the count keeps its place at 350. Stars ending at 360 would push it to
    // 366.
    const float countX = std::max(0.35f * window.width, starsEnd + kChallengeGap);
    // Shows what is left, not what is used: 2 of 5 challenges taken reads "3/5".
    cell->AddChild(Label(std::to_string(limit - s->getChallengeNum()) + "/" + std::to_string(limit), 18,
                         {countX, nameAt.y - nameHeight}, kChallengeColor, {0.0f, 0.5f}));

    stage::MenuButton* fight = ButtonFrom("ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png");
    // An empty button stands in when the pictures are missing, because the caption, the sweep
    // button and the tutorial all read this button's position or size.
    if (!fight) fight = stage::MenuButton::Create();
    fight->SetSelectorName("rushCallBack");
    fight->SetHandler([this](stage::Node* sender) { rushCallBack(sender); });
    fight->SetPosition(c.x + 0.35f * window.width, c.y + 0.1f * cellSize.height);
    // The row hands its stage to rushCallBack through this plain pointer. The chapter owns the
    // stage, so the button is valid only as long as that chapter's stage list is.
    fight->SetUserData(s);
    fight->SetScale(0.75f);
    // Status 0 is the one state in which the stage cannot be fought.
    fight->SetEnabled(s->getStatus() != 0);
    menu->AddChild(fight);
    cell->AddChild(Label(UiText(kFightText), 22, fight->Position(), kWhite), kCaptionZ);

    // Status 1 is the same mark onDataUpdate searches for. Just such a row gets the ring, the
    // armature and the tutorial overlay; a missing picture or animation is logged and the row is
    // built without it.
    if (s->getStatus() == 1) {
        if (stage::Sprite* round = SpriteFrom("Round_0.png")) {
            round->SetScale(0.6f);
            round->SetPosition(fight->Position());
            cell->AddChild(round, kRoundZ);
            if (stage::Animation* frames =
                    AnimationeEffects::GainAnimationPvrCcz(kRoundSheet, 0.1f, 0, -1, -1))
                round->RunAction(stage::act::Forever(stage::act::Animate(frames)));
            else
                GAME_LOG(0, "level list: no animation %s", kRoundSheet);
        } else {
            GAME_LOG(0, "level list: no picture Round_0.png");
        }
        if (stage::Skeleton* armature = stage::Skeleton::Create(kFightArmature)) {
            armature->SetScale(0.75f);
            armature->PlayIndex(0, stage::Skeleton::Loop::Repeat);
            armature->SetPosition(fight->Position());
            cell->AddChild(armature, kArmatureZ, kFightArmatureTag);
        }
        // The user data is the LevelListUI that OnCreate attached. Without it the step is -1,
        // which is not in the list of fight steps.
        const UI* controller = static_cast<const UI*>(UserData());
        const int step = controller ? controller->getGuideStep() : -1;
        // On a fight step the overlay is given this row's button. On all other steps guidFUNC is
        // still called, without a button, so that steps not aimed at the fight get their turn.
        if (std::find(std::begin(kFightGuideSteps), std::end(kFightGuideSteps), step) !=
            std::end(kFightGuideSteps))
            guidFUNC(0, fight);
        else
            guidFUNC(0);
    }

    stage::MenuButton* sweep = ButtonFrom("ZV_Public_Btn_Com_Yellow.png", "ZV_Public_Btn_Com_Yellow_Sel.png");
    if (!sweep) sweep = stage::MenuButton::Create();
    sweep->SetSelectorName("onButtonWipeOut");
    sweep->SetHandler([this](stage::Node* sender) { onButtonWipeOut(sender); });
    // Placed to the left by 1.05 of the fight button's scaled width: a button 160 wide at scale
    // 0.75 measures 120, so the sweep button stands 126 to the left.
    sweep->SetPosition(fight->Position().x - fight->ContentSize().width * fight->ScaleX() * 1.05f,
                       fight->Position().y);
    sweep->SetUserData(s);
    sweep->SetScale(fight->ScaleX());
    menu->AddChild(sweep);
    stage::TextLabel* sweepCaption = Label(UiText(kSweepText), 22, sweep->Position(), kWhite);
    cell->AddChild(sweepCaption, kNameZ);
    // Sweeping needs the full three stars. The caption is a child of the cell, not of the button,
    // so it has to be hidden separately.
    const bool swept = s->getStar() == 3;
    sweep->SetVisible(swept);
    sweepCaption->SetVisible(swept);

    cell->AddChild(menu);

    // The rewards line: experience, money and the drops.
    stage::TextLabel* rewards =
        Label(UiText(kRewardsText), 18, {iconAt.x, 0.5f * c.y}, kRewardsColor, {0.0f, 0.5f});
    cell->AddChild(rewards, kRewardLineZ);
    const stage::Point lineAt = rewards->Position();
    const float frameScale = 0.35f;
    // Gives the place of the text beside a frame: 0.6 of the frame's scaled width to the right, at
    // the height of the rewards line. A frame 100 wide at scale 0.35 puts its text 21 to the
    // right. The frame must not be null.
    auto valueAt = [&](const stage::Node* frame) {
        return stage::Point{frame->Position().x + frame->ContentSize().width * frame->ScaleX() * 0.6f,
                            lineAt.y};
    };

    stage::Sprite* expFrame = SpriteFrom("ZV_Public_HeroIcon_3.png");
    // An empty sprite replaces a missing frame because valueAt and the positions of the money and
    // the drops are computed from it.
    if (!expFrame) expFrame = stage::Sprite::Create();
    expFrame->SetScale(frameScale);
    expFrame->SetPosition(lineAt.x + expFrame->ContentSize().width * frameScale * 1.5f, lineAt.y);
    cell->AddChild(expFrame, kRewardLineZ);
    if (stage::Sprite* exp = SpriteFrom("ZV_SceneExp.png")) {
        exp->SetScale(0.9f * frameScale);
        exp->SetPosition(expFrame->Position());
        cell->AddChild(exp, kRewardLineZ);
    }
    cell->AddChild(Label(std::to_string(s->getEXP()), 18, valueAt(expFrame), kValueColor, {0.0f, 0.5f}),
                   kRewardLineZ);

    stage::Sprite* moneyFrame = SpriteFrom("ZV_Public_HeroIcon_2.png");
    if (!moneyFrame) moneyFrame = stage::Sprite::Create();
    moneyFrame->SetScale(frameScale);
    // The columns are multiples of the experience frame's x, measured from the cell's left edge:
    // with that frame at 100, the money stands at 185 and the first drop at 285.
    moneyFrame->SetPosition(1.85f * expFrame->Position().x, expFrame->Position().y);
    cell->AddChild(moneyFrame, kRewardLineZ);
    if (stage::Sprite* gold = SpriteFrom("ZV_SceneGold.png")) {
        gold->SetScale(0.9f * frameScale);
        gold->SetPosition(moneyFrame->Position());
        cell->AddChild(gold, kRewardLineZ);
    }
    cell->AddChild(
        Label(std::to_string(s->getRewardMoney()), 18, valueAt(moneyFrame), kValueColor, {0.0f, 0.5f}),
        kRewardLineZ);

    // Further drops follow the first one, each after the previous one's name.
    float dropX = 2.85f * expFrame->Position().x;
    ObjectManager* objects = Objects();
    for (int id : s->GetDropItems()) {
        std::string itemName, icon, desc;
        int extra = 0;
        // A drop is shown only when both the object manager and the template know its id. A
        // skipped one leaves dropX unchanged, so the line has no hole.
        if (!objects || !objects->getItemInfoById(id, itemName, icon, desc, extra)) continue;
        int quality = 0;
        Item* item = Template(id, false, quality);
        if (!item) continue;
        std::string frameName;
        GameHelper::getItemFrameColor(quality, frameName);
        stage::Sprite* frame = SpriteFrom(frameName);
        if (!frame) frame = stage::Sprite::Create();
        frame->SetScale(frameScale);
        frame->SetPosition(dropX, lineAt.y);
        cell->AddChild(frame, kRewardLineZ);
        if (stage::Sprite* picture = SpriteFrom(item->GetIcon())) {
            picture->SetScale(0.33f);
            picture->SetPosition(frame->Position());
            cell->AddChild(picture, kRewardLineZ);
        }
        stage::TextLabel* label = Label(item->GetName(), 18, valueAt(frame), kWhite, {0.0f, 0.5f});
        GameHelper::setFontColor(label, quality);
        cell->AddChild(label, kRewardLineZ);
        // The next drop starts one scaled frame width after the end of this name. With a frame 100
        // wide at 285, the name starts at 306; if it is 60 wide, the next frame stands at 306 + 60
        // + 35 = 401.
        dropX = label->Position().x + label->ContentSize().width + frame->ContentSize().width * frameScale;
    }
}

// Looks for the picture among the loaded frames first and then as a file; if neither exists the
// row simply has no backdrop. Its height uses kRowScroll, slightly less than kRowHeight, so
// neighbouring rows keep a thin gap: 135 against 136 in a window 1000 high.
void LevelListUIView::addRowBackdrop(stage::TableCell* cell, stage::Point centre) {
    stage::NineSlice* background = stage::NineSlice::CreateFromFrameName("ZV_CommonOneBg.png");
    if (!background) background = stage::NineSlice::CreateFromFile("ZV_CommonOneBg.png");
    if (!background) return;
    const stage::Size window = Window();
    background->SetPreferredSize({kTableWidth * window.width, kRowScroll * window.height});
    background->SetPosition(centre);
    cell->AddChild(background);
}

// Starts a fight from a row's button. The last stage of the chapter, while it has status 1, first
// tells the chapter's story and the fight follows from itemCallBack. Every other stage goes
// straight to fight().
void LevelListUIView::rushCallBack(stage::Node* sender) {
    Click();
    CopyScene* stage = sender ? static_cast<CopyScene*>(sender->UserData()) : nullptr;
    if (!stage) {
        GAME_LOG(0, "curScene");
        return;
    }
    const CopyScene* last =
        m_chapter && !m_chapter->getScenes().empty() ? m_chapter->getScenes().back().get() : nullptr;
    const bool newestChapterStage = last && last->getId() == stage->getId() && stage->getStatus() == 1;
    // Remembered before any check, because itemCallBack has no stage of its own to go by when the
    // story ends.
    m_fightStage = stage;
    // Checked before the story, so the player does not read through it just to be refused.
    if (NoChallengesLeft(*stage)) {
        Tip(UtilTools::GET_TEXT_FROM_LANG(kNoChallengesText, 0));
        return;
    }
    if (newestChapterStage) {
        m_storyLayer = nullptr;
        // A chapter without lines in the dialogue table has no story to tell.
        const int conversation = getIndexByGroup(m_chapter);
        DataPool* pool = Pool();
        const DialogData* dialogs = pool ? pool->getDialogData() : nullptr;
        DialogLayer* story = dialogs && !dialogs->getTableData(conversation).empty()
                                 ? DialogLayer::createLayer(0, this, &LevelListUIView::itemCallBack, sender,
                                                            true, conversation)
                                 : nullptr;
        // Returning here leaves the fight to the story's callback; going on would send the request
        // while the dialogue is still running. The very high order keeps the story above the table
        // and the dialogs.
        if (story) {
            story->SetPosition(Position());
            AddChild(story);
            ReorderChild(story, kStoryZ);
            m_storyLayer = story;
            return;
        }
        // Without its story the chapter's last stage still has to be playable.
        GAME_LOG(0, "level list: no story for chapter %d, fighting at once",
                 m_chapter ? m_chapter->getId() : 0);
    }
    fight(stage);
}

void LevelListUIView::itemCallBack(stage::Node*) {
    m_storyLayer = nullptr;  // it removes itself after its last line
    // Action points are checked now, inside fight(), and not before the story began.
    if (m_fightStage) fight(m_fightStage);
}

// True means the caller must stop: the purchase flow has been started if there is a status bar.
// Having exactly the cost is enough, so a cost of 6 passes with 6 points and fails with 5. Without
// a player or a stage the answer is false.
bool LevelListUIView::lacksActionPoints(const CopyScene* stage) {
    const PlayerData* player = OwnPlayer();
    if (!player || !stage || stage->getActionCost() <= player->GetActionPoint()) return false;
    if (mMainStatus) mMainStatus->onButtonBuyPonit(nullptr);
    return true;
}

// The point check comes before any change, so a refused fight leaves the campaign model as it was.
// The chosen stage is then stored as the current one of its type, which the next rebuild reads
// back into m_currentStage, and the request goes out last.
void LevelListUIView::fight(CopyScene* stage) {
    if (!stage || lacksActionPoints(stage)) return;
    if (CopySceneManager* campaign = Campaign()) {
        // Set on every fight, so replaying an older stage clears the flag a newest-stage fight has
        // left.
        campaign->trackFrontier = stage->getStatus() == 1;
        campaign->current[CopySceneManager::TypeSlot(ShownType())].scene = stage;
    }
    SendLogicPacket::Battle(static_cast<unsigned long long>(stage->getMonster()),
                            static_cast<EM_LOGIC_FIGHT_TYPE>(3), stage->getId());
}

// Checks challenges, then VIP level, then action points, and stops at the first that fails with
// its own message or purchase flow. Nothing is sent from here; the request waits for the answer in
// dialogDidClick.
void LevelListUIView::onButtonWipeOut(stage::Node* sender) {
    Click();
    const CopyScene* stage = sender ? static_cast<const CopyScene*>(sender->UserData()) : nullptr;
    if (!stage) {
        GAME_LOG(0, "curScene");
        return;
    }
    if (NoChallengesLeft(*stage)) {
        Tip(UtilTools::GET_TEXT_FROM_LANG(kNoChallengesText, 0));
        return;
    }
    const PlayerData* player = OwnPlayer();
    const VIPData* vip = player ? player->getVIPData() : nullptr;
    // A missing player or VIP record counts as too low a level. Level 3 is enough, level 2 is not.
    if (!vip || vip->getVipLvl() < kSweepMinVip) {
        Tip(UiText(kVipTooLowText));
        return;
    }
    // Compares the points with the cost of a single run, while the request sent after the question
    // names kSweepTimes runs.
    if (lacksActionPoints(stage)) return;
    ModalDialogView* dialog = ModalDialogView::createDialog(
        UiText(kSweepQuestionText), UiText(kDialogTitleText), this, DIALOG_MODEL_CONFIRM_CANCEL, false);
    if (!dialog) return;
    // The tag tells dialogDidClick which question was answered, since all dialogs of this view
    // report to that one method.
    dialog->SetTag(kSweepDialog);
    // The id, not the stage: the list may be rebuilt while the question is up.
    dialog->setUserValue(stage->getId());
    AddChild(dialog, kDialogZ);
}

// Receives the answer of every dialog of this view and passes it on by tag. An unknown tag just
// closes the dialog.
void LevelListUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    // Tag and value are read before the dialog is closed, because it may no longer exist
    // afterwards.
    const int tag = dialog->Tag();
    const int stageId = dialog->getUserValue();
    dialog->closeDialogView();
    switch (tag) {
        case kSweepDialog: {
            if (button != 0) break;
            CopySceneGroup* group = nullptr;
            const CopySceneManager* campaign = Campaign();
            // The stage is looked up again by id, as the campaign data may have changed while the
            // question was open. If it is not found, the case is logged and no request is sent.
            if (!campaign || !campaign->findCopySceneByID(stageId, group)) {
                GAME_LOG(0, "level list: no stage %d to sweep", stageId);
                break;
            }
            SendLogicPacket::ASKWipeOut(stageId, kSweepTimes);
            break;
        }
        case kRewardListDialog:
            onRewardListAnswer(button);
            break;
        case kChestDialog:
            onChestAnswer(button);
            break;
        case kNextChapterDialog:
            onNextChapterAnswer(button);
            break;
        default:
            break;
    }
}

// The close event is pushed before the one that shows the scene view; keep that order so the list
// is told to go before its successor is called up.
void LevelListUIView::closetButton(stage::Node*) {
    Push(GAME_EVENT_LEVELLIST_CLOSE);
    Click();
    Push(GAME_EVENT_LEVESCENE_SHOW);
}

// Reached from the tutorial as the handler of step 61 in guidFUNC.
void LevelListUIView::onButtonJumpToHeroTeamList(stage::Node*) {
    Push(GAME_EVENT_HEROTEAMLIST_SHOW);
    Click();
}

void LevelListUIView::guidFUNC(int, stage::Node* button) {
    using Hook = guidelinesLayer::Hook<LevelListUIView>;
    // Pairs each tutorial step with the method for its tap; a null entry is a step without a
    // method here. The ten rushCallBack steps are the same as in kFightGuideSteps, so a new fight
    // step has to be added to both. rushCallBack needs a sender that carries a stage, which is why
    // the fight button is passed along.
    static const Hook kHooks[] = {
        {18, &LevelListUIView::rushCallBack},
        {21, &LevelListUIView::rushCallBack},
        {35, &LevelListUIView::rushCallBack},
        {38, &LevelListUIView::rushCallBack},
        {55, &LevelListUIView::rushCallBack},
        {58, &LevelListUIView::rushCallBack},
        {69, &LevelListUIView::rushCallBack},
        {73, &LevelListUIView::rushCallBack},
        {85, &LevelListUIView::rushCallBack},
        {89, &LevelListUIView::rushCallBack},
        {20, nullptr},
        {37, nullptr},
        {57, nullptr},
        {60, nullptr},
        {72, nullptr},
        {87, nullptr},
        {88, nullptr},
        {61, &LevelListUIView::onButtonJumpToHeroTeamList},
    };
    guidelinesLayer::hostGuide(this, kHooks, m_guideLayer, button);
}

// Supplies the layout reader with a function that makes the view. The cast gives the lambda the
// Node* result the reader works with.
stage::LayoutReader::Factory LevelListUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(LevelListUIView::create()); };
}

// --- LevelListUI ----------------------------------------------------------------------------------

LevelListUI::LevelListUI() {
    // This name identifies the screen; the layout that OnCreate loads is kLayoutFile, a different
    // string.
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

// Lists the events this screen asks for. An event handled in OnGameEvent has to be listed here
// too. The ids are appended, so a second call would register them twice.
void LevelListUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_LEVELLIST_SHOW, GAME_EVENT_LEVELLIST_UPDATA,
                             GAME_EVENT_LEVELLIST_TIPS, GAME_EVENT_LEVELLIST_CLOSE, GAME_EVENT_ITEM_BOX_TIP,
                             GAME_EVENT_ITEM_BABY_TIPS, GAME_EVENT_SAODANG_TIP, GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

// Show, update and close are offered to TakeScreenEvent first, and what it takes goes no further.
// The results of chest, sweep and chapter progress, and the tutorial, are then handled one by one.
// An event without a definition is dropped.
void LevelListUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event,
                        {GAME_EVENT_LEVELLIST_SHOW, GAME_EVENT_LEVELLIST_UPDATA, GAME_EVENT_LEVELLIST_CLOSE}))
        return;
    switch (event->define->id) {
        case GAME_EVENT_LEVELLIST_TIPS:
            getTip();
            break;
        case GAME_EVENT_ITEM_BOX_TIP:
            onTip();
            break;
        case GAME_EVENT_SAODANG_TIP:
            onTipWipe();
            break;
        case GAME_EVNET_GUIDE_SHOW:
            // A step that is accepted needs a refresh to become visible, because the overlay is
            // hosted while buildStageRow builds the newest stage's row.
            if (TakeGuideStep(event)) ShowOrRefresh();
            break;
        default:  // GAME_EVENT_ITEM_BABY_TIPS is registered and ignored
            break;
    }
}

// Creates the view once; a second call keeps the existing one. If the layout cannot be loaded
// m_view stays null, and the update and tip methods then do nothing.
void LevelListUI::OnCreate() {
    if (m_view) return;
    LevelListUIView* view = BaseView::CreateFromLayout<LevelListUIView>(kLayoutFile, kViewClass);
    // buildStageRow reads the tutorial step through this pointer, so it must be set before the
    // first full rebuild.
    if (view) view->SetUserData(this);
    m_view = view;
}

// The cast holds because OnCreate stores nothing but a LevelListUIView in m_view. A null stays
// null, so callers check m_view first.
LevelListUIView* LevelListUI::view() const {
    return static_cast<LevelListUIView*>(m_view);
}

// True only when the screen is shown, has a view and the UI registry agrees. The m_view test is
// what lets the callers use view() without a check of their own.
bool LevelListUI::canUpdate() const {
    const UISystem* registry = UISystem::GetSingletonPtr();
    return m_isShow && m_view && registry && registry->isCanUpdate(this);
}

// Passes true, so each update rebuilds the table and the reward node from the current campaign
// data.
void LevelListUI::UpData() {
    if (canUpdate()) view()->onDataUpdate(true);
}

// Has its own conditions: it needs a shown view and a newly reached chapter in the campaign, but
// does not ask the UI registry as canUpdate does.
void LevelListUI::getTip() {
    const CopySceneManager* campaign = Campaign();
    if (m_isShow && m_view && campaign && campaign->newGroupReached) view()->onAwardTipResult();
}

void LevelListUI::onTip() {
    // The same method serves as a button handler, so null stands in for the sender.
    if (canUpdate()) view()->onTip(nullptr);
}

void LevelListUI::onTipWipe() {
    if (canUpdate()) view()->onTipResult();
}
