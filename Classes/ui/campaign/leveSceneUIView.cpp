// The chapter map: binding, the page of chapter buttons, paging, the type toggle and the chapter tap.
#include "campaign/leveSceneUIView.h"

#include <algorithm>
#include <vector>

#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "GuideData.h"
#include "LoadPvrCczImage.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "guidelinesLayer.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

using campaignui::ButtonFrom;
using campaignui::Campaign;
using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::Window;

// Turns a chapter type and a page number into a screen of chapter buttons. Loading a type through
// loadSceneBtn sets the count, the current chapter and the page; onDataUpdate(true) then draws
// from those values, so a change of type must run them in that order. The arrows change only the
// page and draw again. A tap on a chapter goes from SceneItem up to the view, which requests the
// scene list and, if the chapter was not loaded, queues the switch to the level list. The window
// class at the end builds the view and redraws it on events.
constexpr const char* kSourceFile = "jni/../../Classes/ui/leveSceneUIView";
constexpr int kGuideSteps[] = {17, 34, 54, 68, 84};
// Key under which the delayed opening of the level list is scheduled on the tapped item.
constexpr const char* kListTimer = "enterIntoSceneList";

// Gives 0 when there is no player, which fails any positive level requirement in
// onButtonSceneType.
int PlayerLevel() {
    const PlayerData* player = OwnPlayer();
    return player ? player->GetLevel() : 0;
}

// Gives an empty list when there is no campaign manager, so callers can loop or count without
// testing for it.
std::vector<CopySceneGroup*> Chapters(int type) {
    const CopySceneManager* campaign = Campaign();
    return campaign ? campaign->getSceneGroupBytype(type) : std::vector<CopySceneGroup*>{};
}

}  // namespace

// Shared by all views and outlives each of them; loadSceneBtn sets it afresh from the current
// chapter.
int leveSceneUIView::seletPage = 0;

// --- SceneItem ------------------------------------------------------------------------------------

SceneItem* SceneItem::creatItem(int stars, const char* name, bool enabled, const CopySceneGroup* chapter,
                                const char* normalFrame, const char* selectedFrame, int type) {
    // The fields must be filled before initt, which builds the pictures, label and colours from
    // them. Stars are held to 0 through 3, so 5 becomes 3, and null strings become empty ones.
    SceneItem* item = stage::Create<SceneItem>();
    item->m_stars = std::clamp(stars, 0, 3);
    item->m_name = name ? name : "";
    item->m_enabled = enabled;
    item->m_chapter = chapter;
    item->m_normalFrame = normalFrame ? normalFrame : "";
    item->m_selectedFrame = selectedFrame ? selectedFrame : "";
    item->m_type = type;
    item->initt();
    return item;
}

bool SceneItem::initt() {
    stage::Menu* menu = stage::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu);
    // With no picture an empty button takes its place, because the name plate below is positioned
    // from it and the handler and colours are set on it.
    stage::MenuButton* button = ButtonFrom(m_normalFrame, m_selectedFrame);
    if (!button) {
        GAME_LOG(0, "chapter map: no button picture %s", m_normalFrame.c_str());
        button = stage::MenuButton::Create();
    }
    button->SetAnchor({0.5f, 0.0f});
    // The cast only removes const to fit the user data; the item itself does not change the
    // chapter.
    button->SetUserData(const_cast<CopySceneGroup*>(m_chapter));
    button->SetSelectorName("titleCallBack");
    // The view is looked up at tap time as the item's grandparent, with m_node1 in between. If the
    // item hangs anywhere else, the cast gives null and the tap does nothing. The item passes
    // itself, not the button, since titleCallBack reads the chapter from a SceneItem.
    button->SetHandler([this](stage::Node*) {
        if (auto* view = dynamic_cast<leveSceneUIView*>(Parent() ? Parent()->Parent() : nullptr))
            view->titleCallBack(this);
    });
    menu->AddChild(button);
    m_button = button;

    const char* bgName = m_type == 0   ? "ZV_SceneName_Nor_Bg.png"
                         : m_type == 1 ? "ZV_SceneName_Bg.png"
                                       : "ZV_SceneName_Dream_Bg.png";
    stage::Sprite* background = SpriteFrom(bgName);
    if (!background) background = stage::Sprite::Create();
    const stage::Size bgSize = background->ContentSize();
    // The button is anchored at its bottom centre, so a negative offset puts the name plate under
    // it: a plate 40 high sits at y -20.
    background->SetPosition(button->Position().x, -0.5f * bgSize.height);
    AddChild(background, 0);

    stage::TextLabel* label =
        stage::TextLabel::Create(m_name, kFont, kFontSize, {0.8f * bgSize.width, bgSize.height},
                                 stage::HAlign::Center, stage::VAlign::Center);
    label->SetPosition(background->Position().x + 15, background->Position().y + 1);
    AddChild(label, 1);

    // The first m_stars pictures are lit and the rest grey. The offsets are -1.2, 0 and 1.2 star
    // widths, so stars 20 wide at scale 1 stand at x -24, 0 and 24. A missing picture leaves a gap
    // without moving the others.
    for (int i = 0; i < 3; ++i) {
        stage::Sprite* star = SpriteFrom(i < m_stars ? "ZV_star.png" : "ZV_star_Gray.png");
        if (!star) {
            GAME_LOG(0, "starIcon");
            continue;
        }
        star->SetPosition((i - 1) * 1.2f * star->ContentSize().width * star->ScaleX(),
                          background->Position().y - 0.6f * bgSize.height);
        AddChild(star, 10);
    }

    // Colours are set last because they need the button, plate and label. A closed chapter is
    // greyed and its button disabled; the label colour of an open one depends on the type.
    if (m_enabled) {
        button->SetEnabled(true);
        button->SetColor({255, 255, 255});
        background->SetColor({255, 255, 255});
        label->SetColor(m_type == 0   ? stage::Color3{0, 255, 0}
                        : m_type == 1 ? stage::Color3{255, 0, 255}
                                      : stage::Color3{255, 255, 0});
    } else {
        button->SetEnabled(false);
        button->SetColor({166, 166, 166});
        background->SetColor({166, 166, 166});
        label->SetColor({166, 166, 166});
    }
    return true;
}

// --- leveSceneUIView ------------------------------------------------------------------------------

leveSceneUIView::leveSceneUIView() {
    TrackAs("leveSceneUIView");
    // Starts with the type kept in the data pool, where onButtonSceneType stores it, so a new view
    // opens on the type last chosen. Without a pool it stays 0.
    if (const DataPool* pool = Pool()) m_type = pool->getsceneType();
}

// Connects the selector names used by the layout to the paging methods; an unknown name gives an
// empty handler.
stage::MenuButton::Handler leveSceneUIView::ResolveSelector(const std::string& selector) {
    if (selector == "lastButton") return [this](stage::Node* sender) { lastScene(sender); };
    if (selector == "nextButton") return [this](stage::Node* sender) { nextScene(sender); };
    return {};
}

// Stores the layout's named nodes in the members. A name not listed gives false, and a node absent
// from the layout leaves its member null, which is why later code tests these members before use.
bool leveSceneUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "lastBtn") return assignMember(m_lastBtn, node, "lastBtn", f);
    if (name == "nextBtn") return assignMember(m_nextBtn, node, "nextBtn", f);
    if (name == "comitemBg") return assignMember(m_comitemBg, node, "comitemBg", f);
    if (name == "node") return assignMember(m_node, node, "node", f);
    if (name == "node1") return assignMember(m_node1, node, "node1", f);
    return false;
}

// Needs the bound members, and prepares the type and page without drawing chapter buttons; those
// come with onDataUpdate(true).
void leveSceneUIView::LayoutLoaded() {
    if (m_node) m_node->SetAnchor({0.5f, 0.5f});
    if (m_lastBtn) m_lastBtn->SetPosition(m_lastBtn->Position().x - 55, m_lastBtn->Position().y);
    loadSceneBtn(m_type);
}

// Compares ids rather than pointers, within the chapters of m_type. A null or unlisted chapter
// gives 0, which leads to the first page.
int leveSceneUIView::getIndexByGroup(const CopySceneGroup* chapter) const {
    if (!chapter) return 0;
    const std::vector<CopySceneGroup*> chapters = Chapters(m_type);
    int found = 0;
    for (std::size_t i = 0; i < chapters.size(); ++i)
        if (chapters[i] && chapters[i]->getId() == chapter->getId()) found = static_cast<int>(i);
    return found;
}

int leveSceneUIView::lastPage() const {
    // Rounds the page count up, then takes one off for a page number from 0: 11 chapters give 15 /
    // 5 - 1 = 2, and 10 give 14 / 5 - 1 = 1. No chapters would give -1, so the result is held at
    // 0.
    return std::max((m_count + kPageSize - 1) / kPageSize - 1, 0);
}

// Expects m_type to equal type already, because getIndexByGroup searches the chapters of m_type
// while the count here comes from type.
void leveSceneUIView::loadSceneBtn(int type) {
    // The old menu goes first, found by its tag; otherwise each change of type would leave another
    // toggle on the view.
    if (stage::Node* old = ChildByTag(kMenuTag)) RemoveChild(old, true);
    stage::Menu* menu = stage::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu, 0, kMenuTag);

    static const char* const kToggles[3][2] = {{"ZV_SceneDifficult_Nor.png", "ZV_SceneDifficult_Sel.png"},
                                               {"ZV_SceneEM_Nor.png", "ZV_SceneEM_Sel.png"},
                                               {"ZV_SceneEasy_Nor.png", "ZV_SceneEasy_Sel.png"}};
    // The slot picks both the toggle's pictures and the current chapter, so it must stay within
    // the three rows above.
    const int slot = CopySceneManager::TypeSlot(type);
    m_toggle = ButtonFrom(kToggles[slot][0], kToggles[slot][1]);
    if (!m_toggle) m_toggle = stage::MenuButton::Create();
    m_toggle->SetSelectorName("onButtonSceneType");
    m_toggle->SetHandler([this](stage::Node* sender) { onButtonSceneType(sender); });
    const stage::Size window = Window();
    m_toggle->SetPosition(0.85f * window.width, 0.95f * window.height);
    m_toggle->SetAnchor({0.5f, 0.5f});
    menu->AddChild(m_toggle, 2);

    m_count = static_cast<int>(Chapters(type).size());
    const CopySceneManager* campaign = Campaign();
    m_current = campaign ? campaign->current[slot].group : nullptr;
    // Opens on the page that holds the current chapter: index 7 gives page 7 / 5 = 1.
    seletPage = getIndexByGroup(m_current) / kPageSize;
}

void leveSceneUIView::UpdateStates(bool rebuild) {
    if (!mMainNavg) return;
    mMainNavg->onDataUpdate(rebuild);
    mMainNavg->m_enabled = true;
}

void leveSceneUIView::onDataUpdate(bool rebuild) {
    UpdateStates(rebuild);
    // Without a rebuild only the navigation bar is refreshed; the page stays as drawn.
    if (!rebuild) return;
    // Clears the previous page's items, which would otherwise remain under the new ones.
    if (m_node1) m_node1->RemoveAllChildren(true);
    if (m_lastBtn) m_lastBtn->SetVisible(true);
    if (m_nextBtn) m_nextBtn->SetVisible(true);
    if (seletPage == 0) {
        if (m_lastBtn) m_lastBtn->SetVisible(false);
    } else if (seletPage == lastPage()) {
        if (m_nextBtn) m_nextBtn->SetVisible(false);
    }
    // A last page that is also the first shows no forward arrow either.
    if (seletPage == lastPage() && m_nextBtn) m_nextBtn->SetVisible(false);

    const stage::Size window = Window();
    if (m_comitemBg) {
        const std::string picture = "ZV_Scene_" + std::to_string(seletPage) + ".png";
        LoadPvrCczImage* sheets = LoadPvrCczImage::GetSingletonPtr();
        // The background changes only when the page's picture can be found; otherwise the earlier
        // one stays. Page 2 looks for ZV_Scene_2.png.
        if (sheets && sheets->getTexture2D(picture.c_str())) m_comitemBg->SetFile(picture);
        // Scales are relative to 640 by 960, so a window of 1280 by 1920 gives 2 both ways.
        m_comitemBg->SetScaleX(window.width / 640.0f);
        m_comitemBg->SetScaleY(window.height / 960.0f);
    }
    if (m_node && m_node->Parent()) m_node->Parent()->ReorderChild(m_node.Get(), kMarkerZ);
    // With no current chapter the update ends here: no buttons are built, the marker is left as it
    // was and the guide is not hosted.
    if (!m_current) return;

    const CopySceneManager* campaign = Campaign();
    const std::vector<CopySceneGroup*> chapters = Chapters(m_type);
    const std::vector<DBRecord>* positions = campaign ? &campaign->getScenePositions() : nullptr;
    int marked = -1;
    // b is an index into the whole chapter list, not into the page. Page 1 of 8 chapters covers 5,
    // 6 and 7.
    for (int b = seletPage * kPageSize; b < seletPage * kPageSize + kPageSize && b < m_count; ++b) {
        if (b >= static_cast<int>(chapters.size())) break;
        const CopySceneGroup* c = chapters[b];
        if (!c) continue;
        const int id = c->getId();
        if (id == kHiddenChapter) continue;
        // Stars are stored by id - 1, so chapter 3 reads entry 2, and id 0 is held to entry 0. Ids
        // above 199 show no stars.
        const int stars = id <= 199 ? campaign->chapterStars[std::max(id - 1, 0)] : 0;
        if (c->getType() == m_type) {
            // Position rows are matched by list index, not chapter id, so the table must keep the
            // order of the chapter list. A chapter without a row gets neither a button nor the
            // marker.
            if (!positions || b >= static_cast<int>(positions->size())) {
                GAME_LOG(0, "chapter map: no position row %d for chapter %d", b, id);
                continue;
            }
            const DBRecord& row = (*positions)[b];
            const std::string name = c->getName();
            SceneItem* item = SceneItem::creatItem(stars, name.c_str(), c->enabled, c, row.GetText(4, ""),
                                                   row.GetText(5, ""), m_type);
            // Columns 2 and 3 are fractions of the window, which keeps places right at any size:
            // 0.5 across a width of 640 is x 320.
            item->SetPosition(window.width * row.GetFloat(2, 0), window.height * row.GetFloat(3, 0));
            item->SetUserData(const_cast<CopySceneGroup*>(c));
            if (m_node1) m_node1->AddChild(item, kItemZ);
        }
        const CopySceneGroup* furthest = campaign->playerMaxGroup[CopySceneManager::TypeSlot(c->getType())];
        if (furthest && furthest->getId() == id) marked = b;
    }
    if (m_node) {
        // The marker uses the row of the furthest chapter, 5 percent higher: 0.4 of a height of
        // 960 is 384, raised to 403.2. If that chapter is not on this page, the marker is hidden.
        if (marked >= 0 && positions && marked < static_cast<int>(positions->size())) {
            const DBRecord& row = (*positions)[marked];
            m_node->SetPosition(window.width * row.GetFloat(2, 0),
                                window.height * row.GetFloat(3, 0) * 1.05f);
            m_node->SetVisible(true);
        } else {
            m_node->SetVisible(false);
        }
    }
    guidFUNC();
}

void leveSceneUIView::nextScene(stage::Node*) {
    // Stops at the last page: with 11 chapters, page 2 stays 2.
    seletPage = std::max(std::min(seletPage + 1, lastPage()), 0);
    onDataUpdate(true);
}

void leveSceneUIView::lastScene(stage::Node*) {
    seletPage = std::max(seletPage - 1, 0);
    onDataUpdate(true);
}

void leveSceneUIView::onButtonSceneType(stage::Node*) {
    // Cycles through 0, 1, 2 and back to 0.
    const int candidate = (m_type + 1) % 3;
    int required = kDefaultRequiredLevel;
    const std::vector<CopySceneGroup*> chapters = Chapters(candidate);
    // The level needed comes from the scene that the first chapter of the next type returns from
    // getMaxEnable; with no chapter or no such scene it stays at the default 40. A player exactly
    // at that level may switch.
    if (!chapters.empty() && chapters.front())
        if (const CopyScene* stage = chapters.front()->getMaxEnable()) required = stage->getEnterLv();
    if (PlayerLevel() < required) {
        if (EventSystem* events = EventSystem::GetSingletonPtr())
            events->PushEvent(GAME_EVENT_TIP_UPDATA,
                              {TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kLockedText, 1), required)});
        return;
    }
    // Set before loadSceneBtn, whose page lookup reads m_type, and only after the level test, so a
    // refused switch leaves the map unchanged.
    m_type = candidate;
    if (DataPool* pool = Pool()) pool->setsceneType(candidate);
    loadSceneBtn(candidate);
    onDataUpdate(true);
}

void leveSceneUIView::titleCallBack(stage::Node* sender) {
    auto* item = dynamic_cast<SceneItem*>(sender);
    const CopySceneGroup* chapter = item ? item->chapter() : nullptr;
    if (!chapter || !chapter->enabled) return;
    // Read before the request is sent, so the choice below rests on the state at the moment of the
    // tap.
    const bool held = chapter->loaded;
    SendLogicPacket::askSceneList(chapter->getId(), true);
    if (!held)
        item->ScheduleOnce(
            kListTimer, [](float dt) { enterIntoSceneList(dt); }, kListDelay);
    Click();
}

void leveSceneUIView::enterIntoSceneList(float) {
    // The close event is pushed ahead of the show event, so the map is told to leave before the
    // list is told to appear.
    Push(GAME_EVENT_LEVESCENE_CLOSE);
    Push(GAME_EVENT_LEVELLIST_SHOW);
}

// Callback handed to the guide; it requests the scene list of chapter 1 whatever page is shown.
void leveSceneUIView::onButtonJumpToLevelListUI(stage::Node*) {
    SendLogicPacket::askSceneList(1, true);
    Click();
}

void leveSceneUIView::guidFUNC() {
    guidelinesLayer::hostGuide(this, kGuideSteps, &leveSceneUIView::onButtonJumpToLevelListUI, m_overlay);
}

stage::LayoutReader::Factory leveSceneUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(leveSceneUIView::create()); };
}

// --- leveSceneUI ----------------------------------------------------------------------------------

leveSceneUI::leveSceneUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

// Events tested in OnGameEvent need to be listed here too, so the two lists must be kept in step.
void leveSceneUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_LEVESCENE_SHOW);
    m_careEvents.push_back(GAME_EVENT_LEVESCENE_UPDATA);
    m_careEvents.push_back(GAME_EVENT_LEVESCENE_CLOSE);
    m_careEvents.push_back(GAME_EVNET_GUIDE_SHOW);
}

void leveSceneUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event,
                        {GAME_EVENT_LEVESCENE_SHOW, GAME_EVENT_LEVESCENE_UPDATA, GAME_EVENT_LEVESCENE_CLOSE}))
        return;
    // Reached only when the event was not one of the three screen events; the window is shown or
    // refreshed only if TakeGuideStep accepts the step.
    if (event->define->id == GAME_EVNET_GUIDE_SHOW && TakeGuideStep(event)) ShowOrRefresh();
}

void leveSceneUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<leveSceneUIView>(kLayoutFile, kViewClass); });
}

void leveSceneUI::UpData() {
    if (!CanRefresh()) return;
    // The cast relies on OnCreate building a leveSceneUIView. The refresh is a full rebuild, so
    // the chapter buttons are made anew each time.
    static_cast<leveSceneUIView*>(m_view)->onDataUpdate(true);
}
