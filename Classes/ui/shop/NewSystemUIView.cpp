// The new-feature pop-up: its dialog box, the feature's picture, the title bar and the go-to button.
#include "NewSystemUIView.h"

#include "DataBase.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "GoldFactoryData.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "ShopLookups.h"
#include "TableRow.h"
#include "main/PlayerScreenKit.h"
#include "stage/Layer.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

NewSystemUIView::NewSystemUIView() {
    TrackAs("NewSystemUIView");
}

// Takes the first line whose level cell plus 3 reaches the given level, so the table's line order
// decides between several matches. At level 10 a line with cell 6 is passed over (9 < 10) and one
// with cell 7 is taken (10 >= 10). Above every line's reach the last line is returned; a missing
// or empty table gives -1, which callers must test before reading a record.
int NewSystemUIView::PickLine(int level) {
    const DataBase* table = TableByIndex(kTable);
    const int lines = table ? table->GetRecordsNum() : 0;
    for (int i = 0; i < lines; ++i)
        if (table->GetRecordByLineNum(i).GetInt(kLevelCell, 0) + 3 >= level) return i;
    return lines - 1;
}

// build() only adds children and removes none, so it has to run once per view; a second run would
// stack another set on top.
void NewSystemUIView::OnEnterFinished() {
    BaseView::OnEnterFinished();
    build();
}

void NewSystemUIView::build() {
    const PlayerData* player = playerscreen::OwnPlayer();
    // Without an own player there is no level to pick a line by, so nothing is drawn, not even the
    // dark layer.
    if (!player) return;
    const stage::Size window = stage::Stage::Shared().WindowSize();
    // Added before the box and bar so that it lies beneath them and dims the screen behind.
    AddChild(stage::ColorLayer::Create(stage::Color4{0, 0, 0, 200}, window.width, window.height));

    stage::NineSlice* box = shopui::NineNamed("ZV_Dialog_Bg.png");
    if (!box) {
        GAME_LOG(0, "new feature: no ZV_Dialog_Bg.png");
        return;
    }
    // 72% of the window's width and 30% of its height: 720 x 180 in a 1000 x 600 window. The size
    // is read back only after this, because the picture, button and bar are laid out from it.
    box->SetPreferredSize({window.width * 3.0f / 5 * 1.2f, window.height * 0.25f * 1.2f});
    box->SetPosition(window.width / 2, window.height / 2);
    AddChild(box);
    const stage::Size boxSize = box->ContentSize();

    // One line, picked once: the picture and the go-to act on the same feature.
    m_line = PickLine(player->GetLevel());
    if (m_line < 0) GAME_LOG(0, "new feature: table %d has no lines", kTable);
    const DataBase* table = TableByIndex(kTable);
    if (m_line >= 0 && table) {
        const std::string art = table->GetRecordByLineNum(m_line).GetText(kPictureCell, "");
        if (stage::Sprite* picture = shopui::SpriteNamed(art.c_str())) {
            picture->SetPosition(boxSize.width / 2, boxSize.height * 1.8f / 3);
            box->AddChild(picture);
        }
    }

    if (stage::NineSlice* bar = shopui::NineNamed("ZV_Public_titbg.png")) {
        const float barHeight = bar->ContentSize().height;  // the plain picture's height
        bar->SetPreferredSize({boxSize.width, barHeight});
        // The bar is a child of the view, not of the box, so the box's top edge is worked out in
        // view coordinates. With the box centred at y 300 and 180 high at scale 1, the edge is
        // 390, and half the bar's height is added so that the bar sits on it.
        const float top = box->Position().y + boxSize.height * box->ScaleY() / 2;
        bar->SetPosition(box->Position().x, top + barHeight / 2);
        AddChild(bar);
        const stage::Size barSize = bar->ContentSize();
        stage::TextLabel* title = stage::TextLabel::Create(playerscreen::UiText(kTitleText), kFont, 24);
        title->SetPosition(barSize.width / 2, barSize.height / 2 + 0.015f * window.height);
        bar->AddChild(title);
        for (const bool left : {true, false}) {
            stage::Sprite* round = shopui::SpriteNamed("ZV_Public_tit_Round.png");
            if (!round) continue;
            // Mirrors the two ornaments, each 5 units in from its end: a 40 wide picture on a 720
            // wide bar is centred at 25 and 695.
            const float in = 5 + round->ContentSize().width / 2;
            round->SetPosition(left ? in : barSize.width - in, barSize.height / 2 + 0.005f * window.height);
            bar->AddChild(round);
        }
    }
    if (m_line < 0) return;  // no feature to go to: the frame and title only

    stage::MenuButton* goTo =
        shopui::ButtonNamed("ZV_Public_Btn_Com_Yellow.png", "ZV_Public_Btn_Com_Yellow_Sel.png");
    if (!goTo) {
        GAME_LOG(0, "new feature: no go-to button picture");
        return;
    }
    goTo->SetSelectorName("onButtonGoTo");
    // The handler holds a plain pointer to this view, so the button must not outlive it.
    goTo->SetHandler([this](stage::Node* sender) { onButtonGoTo(sender); });
    stage::Menu* menu = stage::Menu::Create({goTo});
    menu->SetPosition(boxSize.width / 2, goTo->ContentSize().height);
    box->AddChild(menu);
    stage::TextLabel* caption = stage::TextLabel::Create(playerscreen::UiText(kGoToText), kFont, 24);
    // Menu and caption share the box as parent, so the same position centres the text on the
    // button; being added later, it is drawn over it.
    caption->SetPosition(menu->Position());
    box->AddChild(caption);
}

void NewSystemUIView::onButtonGoTo(stage::Node*) {
    const PlayerData* player = playerscreen::OwnPlayer();
    DataPool* pool = DataPool::GetSingletonPtr();
    if (!player || !pool) return;
    EventSystem* events = EventSystem::GetSingletonPtr();
    // The level is read afresh at the press, while m_line stays as build() picked it. Up to
    // kLastTutorialLevel the picked feature is ignored: the pop-up closes and the guide is shown
    // for "MainPage" instead.
    if (player->GetLevel() <= kLastTutorialLevel) {
        if (!events) return;
        events->PushEvent(GAME_EVENT_NEW_SYSTEM_CLOSE);
        events->PushEvent(GAME_EVNET_GUIDE_SHOW, {"MainPage"});
        return;
    }
    const DataBase* table = TableByIndex(kTable);
    if (m_line < 0 || !table) return;
    switch (table->GetRecordByLineNum(m_line).GetInt(kKindCell, 0)) {
        case 1:
            playerscreen::Push(GAME_EVENT_ADVENTURE_SHOW);
            break;
        case 2:
            // The pool's kind and the one sent in the request must agree: 1 here, 2 in case 6.
            pool->bossKind = 1;
            SendLogicPacket::ASKBossData(CGWorldBossAskPacket::ASK_ENTER, 1, -1);
            break;
        case 3:
            SendLogicPacket::ASKEnterArena();
            break;
        case 4:
            SendLogicPacket::ASKStairEnter(0, 0);
            break;
        case 5: {
            // Cleared before the show event is pushed, so that the screen does not find a factory
            // left from an earlier visit.
            pool->visitFactory = nullptr;  // the own factory
            playerscreen::Push(GAME_EVENT_GOLDFACTORY_SHOW);
            const GoldFactoryData* factory = player->getGoldFactoryData();
            // Data is requested only when the player holds none or it is not yet initialised;
            // otherwise the factory screen opens on what is already there.
            if (!factory || !factory->isInit()) SendLogicPacket::ASKGoldFactory(0, X_GUID(0));
            break;
        }
        case 6:
            pool->bossKind = 2;
            SendLogicPacket::ASKBossData(CGWorldBossAskPacket::ASK_ENTER, 2, -1);
            break;
        default:
            break;
    }
}

// --- NewSystemUI ----------------------------------------------------------------------------------

NewSystemUI::NewSystemUI() {
    m_mutexGroup = kGroup;
}

void NewSystemUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_NEW_SYSTEM_SHOW);
    m_careEvents.push_back(GAME_EVENT_NEW_SYSTEM_CLOSE);
}

void NewSystemUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The middle slot is kNoEvent because this pop-up reacts to just its show and close events,
    // the same two that CareEvent lists.
    TakeScreenEvent(event, {GAME_EVENT_NEW_SYSTEM_SHOW, kNoEvent, GAME_EVENT_NEW_SYSTEM_CLOSE});
}

void NewSystemUI::OnCreate() {
    BuildView([] { return NewSystemUIView::create(); });
}
