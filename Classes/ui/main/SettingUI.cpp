// The settings panel: its controller, binding, switches, code inputs and reward pop-up.
#include "SettingUI.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "CommonPopView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "LoadPvrCczImage.h"
#include "NewGoodsData.h"
#include "PlayerScreenKit.h"
#include "SendPacket.h"
#include "SettingData.h"
#include "UISystem.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

using namespace playerscreen;

namespace {

// Runs the settings panel: switches that store a setting and update their caption, two code
// inputs, and a pop-up for received rewards. The full refresh fills the texts and creates the
// inputs over the layout's background sprites. Both inputs report to the view, which keeps one
// entered code and the number of the input last begun; the gift and invite buttons read that pair
// in sendCode. The controller gives the show, update and close events to the shared screen
// handling and passes the item-box event on to the view's pop-up.
constexpr int kTitleText = 11200, kEmptyCodeText = 11215, kInvitePlaceholderText = 11213,
              kGiftPlaceholderText = 11214;
constexpr const char* kInputBackground = "ZV_Heroinfo_WordBg.png";
constexpr float kInputFontSize = 22.0f;
constexpr stage::Color3 kInviteColour{255, 215, 0};

// The user data is the input's number, stored by initEditBox, and not an address.
int InputOf(const stage::TextInput& input) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(input.UserData()));
}

}  // namespace

SettingUIView::SettingUIView() {
    TrackAs("SettingUIView");
}

SettingUIView::~SettingUIView() {
    // The inputs may outlive the view in the release pool; they must not call back into it.
    if (m_inviteInput) m_inviteInput->SetListener(nullptr);
    if (m_giftInput) m_giftInput->SetListener(nullptr);
}

stage::MenuButton::Handler SettingUIView::ResolveSelector(const std::string& selector) {
    using Member = void (SettingUIView::*)(stage::Node*);
    // The table is static because it holds only member pointers and no object; the returned
    // handler adds this view, so it may run only while the view lives.
    static const std::vector<std::pair<const char*, Member>> handlers = {
        {"onButtonClose", &SettingUIView::backButton},
        {"onButtonSettingMusic", &SettingUIView::onButtonSettingMusic},
        {"onButtonSettingAudio", &SettingUIView::onButtonSettingAudio},
        {"onButtonBlankScreen", &SettingUIView::onButtonBlankScreen},
        {"onButtonNight", &SettingUIView::onButtonNight},
        {"onButtonSettingAppReConn", &SettingUIView::onButtonSettingAppReConn},
        {"onButtonGiftCode", &SettingUIView::onButtonGiftCode},
        {"onButtonInvite", &SettingUIView::onButtonInvite},
    };
    // The lambda copies the member pointer through an initialiser because C++17 doesn't let a
    // lambda capture a structured binding directly.
    for (const auto& [name, member] : handlers)
        if (selector == name)
            return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

bool SettingUIView::BindMember(const std::string& name, stage::Node* node) {
    // Unlike the selector table, these lists hold addresses inside this very view, so they're
    // built at each call and can't be static.
    const std::vector<std::pair<const char*, stage::Ptr<stage::MenuButton>*>> buttons = {
        {"musicBtn", &m_musicBtn}, {"audioBtn", &m_audioBtn},   {"blankScreenBtn", &m_blankScreenBtn},
        {"nightBtn", &m_nightBtn}, {"btnInvite", &m_btnInvite}, {"btnGift", &m_btnGift},
    };
    for (const auto& [key, member] : buttons)
        if (name == key) return assignMember(*member, node, key);
    if (name == "inviteBg") return assignMember(m_inviteBg, node, "inviteBg");
    if (name == "giftCodeBg") return assignMember(m_giftCodeBg, node, "giftCodeBg");
    if (name == "setTitle") return assignMember(m_setTitle, node, "setTitle");
    // The names are lookup keys and must match the layout letter for letter, including the
    // spelling nitghtTxt.
    const std::vector<std::pair<const char*, stage::Ptr<stage::TextLabel>*>> labels = {
        {"inviteTipsTxt", &m_inviteTipsTxt},
        {"giftCodeTipsTxt", &m_giftCodeTipsTxt},
        {"musicTipsTxt", &m_musicTipsTxt},
        {"otherTipsTxt", &m_otherTipsTxt},
        {"behindTipsTxt", &m_behindTipsTxt},
        {"inviteInputBtnTxt", &m_inviteInputBtnTxt},
        {"giftCodeInputBtnTxt", &m_giftCodeInputBtnTxt},
        {"musicSetTxt", &m_musicSetTxt},
        {"musicOpenBtnTxt", &m_musicOpenBtnTxt},
        {"effectSetTxt", &m_effectSetTxt},
        {"effectOpenBtnTxt", &m_effectOpenBtnTxt},
        {"blankScreenTxt", &m_blankScreenTxt},
        {"blankScreenBtnTxt", &m_blankScreenBtnTxt},
        {"nitghtTxt", &m_nitghtTxt},
        {"nitghtBtnTxt", &m_nitghtBtnTxt},
        {"behindTxt", &m_behindTxt},
        {"behindBtnTxt", &m_behindBtnTxt},
    };
    for (const auto& [key, member] : labels)
        if (name == key) return assignMember(*member, node, key);
    return false;
}

void SettingUIView::LayoutLoaded() {
    if (m_btnInvite) m_btnInvite->SetEnabled(false);
    // A false refresh returns at once, so the texts and inputs wait for the full refresh from
    // UpData.
    onDataUpdate(false);
}

void SettingUIView::onDataUpdate(bool full) {
    if (!full) return;
    SetCaption(m_setTitle.Get(), UiText(kTitleText));
    SetCaption(m_musicOpenBtnTxt.Get(), SwitchText(SettingData::SOUND));
    SetCaption(m_effectOpenBtnTxt.Get(), SwitchText(SettingData::AUDIO));
    SetCaption(m_blankScreenBtnTxt.Get(), SwitchText(SettingData::BLANKSCREEN));
    SetCaption(m_nitghtBtnTxt.Get(), SwitchText(SettingData::NIGHT));
    SetCaption(m_behindBtnTxt.Get(), SwitchText(SettingData::BACKGROUND));
    // A label the layout didn't bind is null here, and SetCaption skips it. One text id may serve
    // several labels: 14013 goes to both input buttons, 11138 to two music labels.
    const std::vector<std::pair<stage::TextLabel*, int>> fixed = {
        {m_inviteTipsTxt.Get(), 11205},       {m_giftCodeTipsTxt.Get(), 11206},
        {m_musicTipsTxt.Get(), 11138},        {m_otherTipsTxt.Get(), 11207},
        {m_behindTipsTxt.Get(), 11208},       {m_inviteInputBtnTxt.Get(), 14013},
        {m_giftCodeInputBtnTxt.Get(), 14013}, {m_musicSetTxt.Get(), 11138},
        {m_effectSetTxt.Get(), 11137},        {m_blankScreenTxt.Get(), 11201},
        {m_nitghtTxt.Get(), 11203},           {m_behindTxt.Get(), 11210},
    };
    for (const auto& [label, id] : fixed) SetCaption(label, UiText(id));
    // Each full refresh replaces the input fields, so text standing in them isn't carried over.
    initEditBox();
}

void SettingUIView::initEditBox() {
    // One row per input ties the background to the member that keeps the input, the number that
    // identifies it and its limits, so both fields go through the same loop.
    struct Input {
        stage::Sprite* background;
        stage::Ptr<stage::TextInput>* member;
        int userData;
        int placeholder;
        int maxLength;
        bool coloured;
    };
    const Input inputs[] = {
        {m_inviteBg.Get(), &m_inviteInput, kInviteInput, kInvitePlaceholderText, kInviteLength, true},
        {m_giftCodeBg.Get(), &m_giftInput, kGiftInput, kGiftPlaceholderText, kGiftLength, false},
    };
    for (const Input& in : inputs) {
        // Without its background an input has neither place nor size, so it's left out and the
        // other one is still made.
        if (!in.background) continue;
        // The refresh runs once an opening; a second one must not stack inputs.
        if (*in.member) {
            (*in.member)->SetListener(nullptr);
            (*in.member)->RemoveFromParent(true);
        }
        // The content size ignores scaling, hence the multiplication below: a background 200 wide
        // at scale 1.5 needs an input 300 wide.
        const stage::Size size = in.background->ContentSize();
        stage::NineSlice* back = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(kInputBackground);
        stage::TextInput* input = stage::TextInput::Create(
            stage::Size{size.width * in.background->ScaleX(), size.height * in.background->ScaleY()}, back);
        // The anchor is the middle of the left edge, so the field extends to the right from the
        // background's position.
        input->SetAnchor(stage::Point{0.0f, 0.5f});
        input->SetPosition(in.background->Position());
        input->SetListener(this);
        input->SetReturnKey(stage::ReturnKey::Done);
        input->SetInputFlag(stage::InputFlag::Sensitive);
        // Both inputs share this view as listener; the number is how InputBegan and InputReturned
        // tell them apart.
        input->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(in.userData)));
        input->SetPlaceholder(UiText(in.placeholder));
        input->SetMaxLength(in.maxLength);
        // Only the invite field sets its own text font and colours. The gift field sets just the
        // placeholder font and keeps the input's defaults for the rest.
        if (in.coloured) {
            input->SetPlaceholderColor(kInviteColour);
            input->SetPlaceholderFont(kFont, kInputFontSize);
            input->SetFont(kFont, kInputFontSize);
            input->SetFontColor(kInviteColour);
        } else {
            input->SetPlaceholderFont(kFont, kInputFontSize);
        }
        // The view's child list and the member both refer to the input; the member lets the
        // destructor and the next refresh detach the listener.
        AddChild(input);
        *in.member = input;
    }
}

// An input with another number leaves the active one unchanged.
void SettingUIView::InputBegan(stage::TextInput& input) {
    const int which = InputOf(input);
    if (which == kInviteInput || which == kGiftInput) m_activeInput = which;
}

// One string serves both fields. Only the input last begun may fill it: if invite begins, then
// gift begins and invite returns, the code becomes empty.
void SettingUIView::InputReturned(stage::TextInput& input) {
    m_enteredCode = InputOf(input) == m_activeInput ? input.Text() : std::string();
}

// There are three outcomes: a code from this button's own field is sent, an empty code shows a
// tip, and a code entered in the other field does nothing. Both fields send the same kGiftKind, so
// the request doesn't say which one was used.
void SettingUIView::sendCode(int input) {
    if (m_activeInput == input && !m_enteredCode.empty()) {
        SendLogicPacket::GetGiftPackCard(kGiftKind, m_enteredCode);
    } else if (m_enteredCode.empty()) {
        if (EventSystem* events = EventSystem::GetSingletonPtr())
            events->PushEvent(GAME_EVENT_TIP_UPDATA, {UiText(kEmptyCodeText)});
    }
}

void SettingUIView::onButtonGiftCode(stage::Node*) {
    // m_enteredCode is filled when an input returns, so the button sends the text as it stood
    // then.
    sendCode(kGiftInput);
    Click(0);
}

void SettingUIView::onButtonInvite(stage::Node*) {
    sendCode(kInviteInput);
    Click(0);
}

void SettingUIView::backButton(stage::Node*) {
    Push(GAME_EVENT_SETTING_CLOSE);
    Click(0);
}

void SettingUIView::onButtonSettingMusic(stage::Node*) {
    ToggleSetting(SettingData::SOUND, m_musicOpenBtnTxt.Get());
    Click(0);
}

void SettingUIView::onButtonSettingAudio(stage::Node*) {
    ToggleSetting(SettingData::AUDIO, m_effectOpenBtnTxt.Get());
    Click(0);
}

// This switch and the night switch play no click sound; the other three do.
void SettingUIView::onButtonBlankScreen(stage::Node*) {
    ToggleSetting(SettingData::BLANKSCREEN, m_blankScreenBtnTxt.Get());
}

void SettingUIView::onButtonNight(stage::Node*) {
    ToggleSetting(SettingData::NIGHT, m_nitghtBtnTxt.Get());
}

// Despite its name, this handler toggles the BACKGROUND setting, shown in the "behind" caption.
void SettingUIView::onButtonSettingAppReConn(stage::Node*) {
    ToggleSetting(SettingData::BACKGROUND, m_behindBtnTxt.Get());
    Click(0);
}

void SettingUIView::onTip() {
    DataPool* pool = DataPool::GetSingletonPtr();
    NewGoodsData* goods = pool ? pool->getNewGoodsData() : nullptr;
    // Without the data pool or its goods data there's nothing to list, so no pop-up appears.
    if (!goods) return;
    const int kind = goods->getType();
    const int count = goods->getCount();
    // The three vectors run in parallel: index i in each describes the same award. The separate
    // kind read above applies to the pop-up as a whole.
    std::vector<int> ids, counts, kinds;
    for (int i = 0; i < count; ++i) {
        const Use_Item_Award award = goods->getUseItem(i);
        ids.push_back(award.m_tableId);
        counts.push_back(award.m_count);
        kinds.push_back(award.m_kind);
    }
    // The dialog takes this view as its delegate, so its button presses arrive in dialogDidClick.
    // A null dialog is simply not added.
    if (CommonPopView* pop = CommonPopView::createDialog(ids, counts, kinds, this, kind))
        AddChild(pop, kPopUpZ);
}

// The button's index is ignored: whichever is pressed, the pop-up closes.
void SettingUIView::dialogDidClick(int, ModalDialogView* dialog) {
    if (dialog) dialog->closeDialogView();
}

stage::LayoutReader::Factory SettingUIViewLoader::loader() {
    // The cast makes the lambda return stage::Node*, the base type, instead of the concrete view.
    return [] { return static_cast<stage::Node*>(SettingUIView::create()); };
}

SettingUI::SettingUI() {
    m_mutexGroup = 2;
}

void SettingUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_SETTING_SHOW);
    m_careEvents.push_back(GAME_EVENT_SETTING_UPDATA);
    m_careEvents.push_back(GAME_EVENT_SETTING_CLOSE);
    // This fourth event doesn't open, refresh or close the panel; OnGameEvent handles it
    // separately.
    m_careEvents.push_back(GAME_EVENT_ITEM_BOX_TIP);
}

void SettingUI::OnGameEvent(const tGameEventData* event) {
    // The define is checked first because the event's id is read through it below.
    if (!event || !event->define) return;
    if (TakeScreenEvent(event,
                        {GAME_EVENT_SETTING_SHOW, GAME_EVENT_SETTING_UPDATA, GAME_EVENT_SETTING_CLOSE}))
        return;
    // Reached only when TakeScreenEvent didn't take the event.
    if (event->define->id == GAME_EVENT_ITEM_BOX_TIP) onTip();
}

void SettingUI::OnCreate() {
    // Keeps an existing view, so a repeated call can't replace it along with its inputs.
    if (m_view) return;
    // The bars' loaders come with every layout read.
    m_view = BaseView::CreateFromLayout<SettingUIView>("Setting", "SettingUIView");
}

void SettingUI::UpData() {
    if (!CanRefresh()) return;
    // m_view has the base type, so the cast is needed to reach onDataUpdate; it gives null for a
    // missing or different view, and the refresh is skipped.
    if (auto* view = dynamic_cast<SettingUIView*>(m_view)) view->onDataUpdate(true);
}

// A reward that arrives while CanRefresh is false shows no pop-up, and nothing here keeps it for
// later.
void SettingUI::onTip() {
    if (!CanRefresh()) return;
    if (auto* view = dynamic_cast<SettingUIView*>(m_view)) view->onTip();
}
