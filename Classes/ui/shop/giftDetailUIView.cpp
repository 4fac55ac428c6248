// The gift-pack detail pop-up: the pack's panel, the failure panel and the close.
#include "giftDetailUIView.h"

#include <string>

#include "EventSystem.h"
#include "GlobalData.h"
#include "ShopLookups.h"
#include "TableRow.h"
#include "UtilTools.h"
#include "main/PlayerScreenKit.h"
#include "stage/Layer.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "stage/TouchRouter.h"

namespace {

// Shows one gift pack as a panel of three amounts or, when no id is set, a failure panel with an
// OK button. GAME_EVENT_GIFTDETAIL_SHOW works both ways: it carries either the id to show or a
// close request. The controller keeps the id, and the view reads it back through its user data on
// each refresh, then rebuilds everything under m_panel. Taps and the OK button close by pushing
// that same event, so hiding stays with the controller.
constexpr stage::Color3 kBrown{97, 49, 38};
constexpr int kFrameText = 731;  // general texts
constexpr int kFailedText = 732;
constexpr const char* kClose = "close";

// The three amounts: icon and label positions (fractions of the window), the text and the cell.
struct AmountLine {
    const char* icon;
    float iconX, labelX, y;
    int text;
    int cell;
};
// On a window 960 wide the first line puts its icon at x 163.2 and starts its label at 201.6; the
// label shows text 520 and the number from cell 8.
constexpr AmountLine kAmounts[] = {
    {"HR_GOLD_ICON.png", 0.17f, 0.21f, 0.55f, 520, 8},
    {"cheese.png", 0.57f, 0.61f, 0.55f, 591, 5},
    {"HR_GOLD_ICON.png", 0.17f, 0.21f, 0.49f, 644, 3},
};

stage::TextLabel* Label(const std::string& text, stage::Color3 colour) {
    stage::TextLabel* label = stage::TextLabel::Create(text, giftDetailUIView::kFont, 24);
    label->SetColor(colour);
    return label;
}

void PushClose() {
    if (EventSystem* events = EventSystem::GetSingletonPtr())
        events->PushEvent(GAME_EVENT_GIFTDETAIL_SHOW, {kClose});
}

// The pack's panel has no control of its own: a tap anywhere on it closes it. A child of the view,
// so the front-screen rule lets it take touches.
class PanelTapCatcher final : public stage::Layer {
public:
    PanelTapCatcher() {
        SetTouchMode(stage::TouchMode::Targeted);
        SetTouchPriority(giftDetailUIView::kTouchPriority);
        SetSwallowTouches(true);
    }
    bool OnTouch(const stage::TouchEvent& touch) override {
        // The close waits for the end of the touch, so pressing down alone leaves the panel open.
        if (touch.phase == stage::TouchPhase::Ended) PushClose();
        return true;
    }
};

}  // namespace

giftDetailUIView::giftDetailUIView() {
    TrackAs("giftDetailUIView");
    ++count;
}

giftDetailUIView::~giftDetailUIView() {
    --count;
}

// Swaps the old panel for an empty one. Both builders call this first, which is why they can add
// to m_panel without a null test.
void giftDetailUIView::clear() {
    if (m_panel) m_panel->RemoveFromParent(true);
    m_panel = stage::Node::Create();
    AddChild(m_panel.Get());
}

void giftDetailUIView::onDataUpdate(bool) {
    // A missing controller, or one of another type, leaves the dynamic_cast null and counts as id
    // -1, which leads to the failure panel.
    const auto* controller = dynamic_cast<const giftDetailUI*>(static_cast<const UI*>(UserData()));
    const int id = controller ? controller->giftId() : -1;
    if (id == -1) {
        updataFailed();
        return;
    }
    clear();
    m_failed = false;
    m_panel->AddChild(stage::Create<PanelTapCatcher>());
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const stage::Point centre{window.width / 2, window.height / 2};
    float dialogHeight = 0;
    if (stage::Sprite* dialog = shopui::SpriteNamed("HR_Txt_dialog_bg.png")) {
        dialog->SetScale(0.9f);
        dialog->SetPosition(centre);
        m_panel->AddChild(dialog);
        // This is the height before the 0.9 scale: a picture 500 high is drawn 450 high and its
        // title sits 200 above the centre. Without the picture it stays 0 and the title falls on
        // the centre.
        dialogHeight = dialog->ContentSize().height;
    }
    if (stage::Sprite* title = shopui::SpriteNamed("HR_Txt_LiBao.png")) {
        title->SetPosition(centre.x, centre.y + 0.4f * dialogHeight);
        m_panel->AddChild(title);
    }
    stage::TextLabel* frameText = Label(playerscreen::LangText(kFrameText), kBrown);
    frameText->SetPosition(centre);
    m_panel->AddChild(frameText);

    const DBRecord row = TableRowByKey(kTable, id);
    // The tap catcher is already in place here, so a pack without a table row can still be closed.
    if (!row) return;  // the frame only
    for (const AmountLine& line : kAmounts) {
        if (stage::Sprite* icon = shopui::SpriteNamed(line.icon)) {
            icon->SetPosition(line.iconX * window.width, line.y * window.height);
            m_panel->AddChild(icon);
        }
        stage::TextLabel* label = Label(
            playerscreen::LangText(line.text) + " : " + std::to_string(row.GetInt(line.cell, 0)), kBrown);
        // Anchored at the left edge, so amounts of different lengths start in the same column.
        label->SetAnchor({0.0f, 0.5f});
        label->SetPosition(line.labelX * window.width, line.y * window.height);
        m_panel->AddChild(label);
    }
}

void giftDetailUIView::updataFailed() {
    clear();
    m_failed = true;
    const stage::Size window = stage::Stage::Shared().WindowSize();
    m_panel->AddChild(stage::ColorLayer::Create(stage::Color4{0, 0, 0, 175}, window.width, window.height));
    stage::Sprite* dialog = shopui::SpriteNamed("HR_Txt_dialog_bg.png");
    // The title and the OK button are placed from the dialog, so an empty sprite takes its place
    // when the picture is missing.
    if (!dialog) dialog = stage::Sprite::Create();
    dialog->SetScale(GlobalData::Scale());
    dialog->SetPosition(window.width / 2, window.height / 2);
    m_panel->AddChild(dialog);
    const float dialogHeight = dialog->ContentSize().height * dialog->ScaleY();
    if (stage::Sprite* title = shopui::SpriteNamed("HR_Txt_LiBao.png")) {
        const float own = title->ContentSize().height * title->ScaleY();
        // With a dialog 400 high and a title 50 high this is 180 - 30 = 150 above the centre. The
        // OK button uses the same sum downwards.
        title->SetPosition(dialog->Position().x, dialog->Position().y + 0.45f * dialogHeight - 0.6f * own);
        m_panel->AddChild(title);
    }
    stage::TextLabel* text = Label(playerscreen::LangText(kFailedText), stage::Color3{255, 255, 255});
    text->SetPosition(window.width / 2, window.height / 2);
    m_panel->AddChild(text);

    stage::MenuButton* ok =
        stage::MenuButton::CreateFromFrames("HR_ComTwoBtn_Sel.png", "HR_ComTwoBtn_Gray.png");
    if (!ok) ok = stage::MenuButton::CreateFromFiles("HR_ComTwoBtn_Sel.png", "HR_ComTwoBtn_Gray.png");
    if (!ok) return;
    ok->SetSelectorName("onButtonOK");
    ok->SetHandler([this](stage::Node* sender) { onButtonOK(sender); });
    const float own = ok->ContentSize().height * ok->ScaleY();
    ok->SetPosition(dialog->Position().x, dialog->Position().y - (0.45f * dialogHeight - 0.6f * own));
    stage::Menu* menu = stage::Menu::Create({ok});
    // At the origin the menu adds no offset, so the button's position can be reused for its
    // caption sprite below.
    menu->SetPosition(0, 0);
    m_panel->AddChild(menu);
    if (stage::Sprite* sure = shopui::SpriteNamed("HR_TXT_Sure.png")) {
        sure->SetPosition(ok->Position());
        m_panel->AddChild(sure);
    }
}

void giftDetailUIView::onButtonOK(stage::Node*) {
    PushClose();
    playerscreen::Click(0);
}

// --- giftDetailUI ---------------------------------------------------------------------------------

giftDetailUI::giftDetailUI() {
    m_mutexGroup = kGroup;
}

void giftDetailUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_GIFTDETAIL_SHOW);
}

void giftDetailUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define || event->define->id != GAME_EVENT_GIFTDETAIL_SHOW) return;
    // Tested before the id is read, so the close word never reaches StringToInt.
    if (AsksClose(event)) {
        Show(0);
        return;
    }
    // An event without arguments keeps the earlier id and shows that pack again.
    if (!event->args.empty()) m_giftId = UtilTools::StringToInt(event->args[0].c_str());
    Show(1);
}

void giftDetailUI::OnCreate() {
    BuildView([] { return giftDetailUIView::create(); });
}

void giftDetailUI::UpData() {
    if (!CanRefresh()) return;
    // The pointer is used without a null test and relies on the CanRefresh check before it; the
    // cast matches the type OnCreate builds.
    static_cast<giftDetailUIView*>(m_view)->onDataUpdate(true);
}
