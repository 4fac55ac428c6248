// The player's profile: its controller, binding, pages, countdowns, renaming panel and buttons.
#include "PlayerInformationUI.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "AdventureData.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Item.h"
#include "LoadPvrCczImage.h"
#include "LoginData.h"
#include "PlayerData.h"
#include "PlayerScreenKit.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "SettingData.h"
#include "SportsData.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "entry/placardUIView.h"
#include "entry/selectRoleView.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

using namespace playerscreen;

namespace {

// Shows the player's own figures on an information page, swaps in an invite page on request, and
// carries a rename from panel to server. The controller creates the view once, and its UpData asks
// for a full update, which closes the rename panel and fills the information page. m_pageMode ties
// the parts together: at 0 the timer refreshes the countdowns and the close button closes the
// screen, at 1 the countdowns rest and the close button leads back. A rename runs in order:
// opening the panel counts the cards and builds the input, leaving the input stores an accepted
// name, and confirming sends it with a card from the bag. The rename gate then waits for the user
// info update event.
constexpr int kInfoTitleText = 11102, kInviteTitleText = 11103, kEmptyNameText = 22003, kNoCardText = 22007,
              kNamePlaceholderText = 22008, kCountdownText = 11147;
constexpr int kRechargeTab = 3;
constexpr const char* kNameBackground = "n_op_0.png";
constexpr float kNameFontSize = 24.0f;
constexpr stage::Color3 kGold{255, 215, 0}, kHaveCards{50, 220, 50}, kNoCards{225, 0, 0};

// The text from UiText lives until the end of the whole return expression, so the pointer from
// c_str() holds for the duration of the FormatList call.
std::string Formatted(int uiText, const FormatArg& a) {
    return TextFormat::FormatList(UiText(uiText).c_str(), &a, 1);
}

// The count given to FormatList has to equal the size of args; a third value needs both changed.
std::string Formatted(int uiText, const FormatArg& a, const FormatArg& b) {
    const FormatArg args[] = {a, b};
    return TextFormat::FormatList(UiText(uiText).c_str(), args, 2);
}

// Negative times are clamped before the cast to unsigned. Without that, -1 would become 4294967295
// ms and show as a wait of more than 49 days.
std::string Countdown(int ms) {
    return Formatted(kCountdownText,
                     UtilTools::ConvertMillisecondToTimeString(static_cast<unsigned>(ms < 0 ? 0 : ms)));
}

}  // namespace

// The list decides which layout names count as labels, and each name is also the key in m_labels.
// BindMember walks it until the closing nullptr, so that entry must stay last. A label that Fill
// or Label asks for but that is absent here is never bound, and Label returns null for it.
const char* const PlayerInformationUIView::kLabelNames[] = {"playerTitle",
                                                            "chargeIconBtn",
                                                            "rechargeBtn",
                                                            "musicOpenBtn",
                                                            "effectOpenBtn",
                                                            "invPolBtn",
                                                            "setBtn",
                                                            "placerdBtn",
                                                            "playerNameTxt",
                                                            "playerMilitaryTxt",
                                                            "playerLvlTxt",
                                                            "playerExpTxt",
                                                            "playerVipLvTxt",
                                                            "playerGemTxt",
                                                            "playerGoldTxt",
                                                            "playerMilitaryNumTxt",
                                                            "playerPowerTxt",
                                                            "advanceTimesTxt",
                                                            "spriteRankTimesTxt",
                                                            "powerRenewTimeTxt",
                                                            "advanceRenewTimeTxt",
                                                            "spriteRankTimeTxt",
                                                            "musicSetTxt",
                                                            "effectSetTxt",
                                                            "friendToMeTxt",
                                                            "explainFriTMeTxt",
                                                            "inviterTxt",
                                                            "inviterNameTxt",
                                                            "meToFriendTxt",
                                                            "inviteCodeTipsTxt",
                                                            "inviteCodeTxt",
                                                            "explainMeTFriTxt",
                                                            "invitePeopleNumTxt",
                                                            "checkInviteFriendBtn",
                                                            "changeNameLabel",
                                                            "titleLabel",
                                                            "numLabel",
                                                            "Label1",
                                                            "Label2",
                                                            "Label3",
                                                            "Label4",
                                                            "Label5",
                                                            "Label6",
                                                            nullptr};

PlayerInformationUIView::PlayerInformationUIView() {
    TrackAs("PlayerInformationUIView");
}

PlayerInformationUIView::~PlayerInformationUIView() {
    // The input was given this view as its listener. Clearing it here keeps an input that is still
    // referenced elsewhere from calling into a destroyed view.
    if (m_nameInput) m_nameInput->SetListener(nullptr);
}

// Turns a selector name into a callable bound to this view, or into an empty handler when the name
// is unknown. The callable holds a plain this pointer, so it must not be called after the view is
// gone.
stage::MenuButton::Handler PlayerInformationUIView::ResolveSelector(const std::string& selector) {
    using Member = void (PlayerInformationUIView::*)(stage::Node*);
    // The table is static because member pointers do not depend on an instance. Names are compared
    // exactly, so their spelling counts: "onButtonPlacerd" leads to onButtonplacerd, which differs
    // in case.
    static const std::vector<std::pair<const char*, Member>> handlers = {
        {"onButtonClose", &PlayerInformationUIView::onButtonClose},
        {"onButtonChageIcon", &PlayerInformationUIView::onButtonChageIcon},
        {"onButtonRecharge", &PlayerInformationUIView::onButtonRecharge},
        {"onButtonMusic", &PlayerInformationUIView::onButtonMusic},
        {"onButtonEffect", &PlayerInformationUIView::onButtonEffect},
        {"onButtonInvPol", &PlayerInformationUIView::onButtonInvPol},
        {"onButtonSet", &PlayerInformationUIView::onButtonSet},
        {"onButtonPlacerd", &PlayerInformationUIView::onButtonplacerd},
        {"onButtonCheckFriend", &PlayerInformationUIView::onButtonCheckFriend},
        {"onButtonChangeName", &PlayerInformationUIView::onButtonChangeName},
        {"onButtonChangeOK", &PlayerInformationUIView::onButtonChangeOK},
        {"onButtonBack", &PlayerInformationUIView::onButtonBack},
    };
    // The capture member = member makes a copy under a new name, because a structured binding
    // cannot be captured directly before C++20.
    for (const auto& [name, member] : handlers)
        if (selector == name)
            return [this, member = member](stage::Node* sender) { (this->*member)(sender); };
    return {};
}

// Tries the labels first, then the plain nodes, the buttons and the single members, and passes on
// the result of assignMember for the first name that fits. False means that the name belongs to
// none of them. Using m_labels[name] creates the map entry even if the assignment fails, so a
// present key does not prove a usable label.
bool PlayerInformationUIView::BindMember(const std::string& name, stage::Node* node) {
    for (const char* const* label = kLabelNames; *label; ++label)
        if (name == *label) return assignMember(m_labels[name], node, *label);
    // Unlike the selector table, this one is rebuilt on each call: it holds addresses of this
    // instance's members, and a static table would keep pointing into the first view.
    const std::vector<std::pair<const char*, stage::Ptr<stage::Node>*>> nodes = {
        {"infoNode", &m_infoNode}, {"inviteNode", &m_inviteNode}, {"changeNameNode", &m_changeNameNode}};
    for (const auto& [key, member] : nodes)
        if (name == key) return assignMember(*member, node, key);
    const std::vector<std::pair<const char*, stage::Ptr<stage::MenuButton>*>> buttons = {
        {"btnInvite", &m_btnInvite}, {"musicMenuBtn", &m_musicMenuBtn}, {"effectMenuBtn", &m_effectMenuBtn}};
    for (const auto& [key, member] : buttons)
        if (name == key) return assignMember(*member, node, key);
    if (name == "playerIcon") return assignMember(m_playerIcon, node, "playerIcon");
    if (name == "changeSp") return assignMember(m_changeSp, node, "changeSp");
    if (name == "topMenu") return assignMember(m_topMenu, node, "topMenu");
    if (name == "infoMenu") return assignMember(m_infoMenu, node, "infoMenu");
    return false;
}

// Looks up with find, so asking for an unbound name adds no entry to the map. Callers have to
// expect null.
stage::TextLabel* PlayerInformationUIView::Label(const std::string& name) const {
    const auto found = m_labels.find(name);
    return found == m_labels.end() ? nullptr : found->second.Get();
}

void PlayerInformationUIView::Fill(const char* label, const std::string& text) {
    SetCaption(Label(label), text);
}

// With false, onDataUpdate returns at once, so no text is filled at this point; the captions come
// with the full update from UpData.
void PlayerInformationUIView::LayoutLoaded() {
    if (m_btnInvite) m_btnInvite->SetEnabled(false);
    onDataUpdate(false);
}

// The timer runs only while the view is on stage. It captures this, and OnExit removes it under
// the same key, so both places must keep using kCountdownKey.
void PlayerInformationUIView::OnEnter() {
    BaseView::OnEnter();
    Schedule(
        kCountdownKey, [this](float elapsed) { update(elapsed); }, kCountdownInterval);
}

void PlayerInformationUIView::OnExit() {
    BaseView::OnExit();
    Unschedule(kCountdownKey);
}

// The elapsed time is ignored, because the countdowns are read afresh from the data objects
// instead of being counted down here.
void PlayerInformationUIView::update(float) {
    if (m_pageMode == 0) refreshCountdowns();
}

// Switched off while the rename panel is open, so that the page's own buttons do not react beneath
// it. Each path that hides the panel, onDataUpdate and onButtonBack, has to switch them on again.
void PlayerInformationUIView::setMenusEnabled(bool enabled) {
    if (m_topMenu) m_topMenu->SetEnabled(enabled);
    if (m_infoMenu) m_infoMenu->SetEnabled(enabled);
}

// A full update also ends a rename in progress: the panel is hidden and the menus work again. The
// text input stays in the hidden panel until dropNameInput runs, at the latest when the panel is
// next opened.
void PlayerInformationUIView::onDataUpdate(bool full) {
    if (!full) return;
    if (m_changeNameNode) m_changeNameNode->SetVisible(false);
    setMenusEnabled(true);
    loadUserInfoNode();
}

// The title and the visible page are set before the player is checked, so without a player the
// page still appears, with its other texts left as they were.
void PlayerInformationUIView::loadUserInfoNode() {
    Fill("playerTitle", UiText(kInfoTitleText));
    if (m_infoNode) m_infoNode->SetVisible(true);
    if (m_inviteNode) m_inviteNode->SetVisible(false);
    PlayerData* player = OwnPlayer();
    if (!player) return;

    if (m_infoNode) {
        // This method runs on every full update. Removing the tagged children first keeps a new
        // portrait from being stacked on the previous one.
        m_infoNode->RemoveChildByTag(kPortraitTag);
        m_infoNode->RemoveChildByTag(kFrameTag);
        if (m_playerIcon) {
            m_playerIcon->SetVisible(false);
            DrawHeadIcon(*player, *m_playerIcon, *m_infoNode, kPortraitTag);
        }
    }

    // The rename panel's fixed captions are filled here, with the page. onButtonChangeName relies
    // on that and sets only their font, a colour and the card count.
    const std::vector<std::pair<const char*, int>> renameCaptions = {
        {"changeNameLabel", 24117}, {"titleLabel", 24126}, {"Label1", 24127}, {"Label2", 24103},
        {"Label3", 24128},          {"Label4", 14018},     {"Label5", 14013}, {"Label6", 11402}};
    for (const auto& [label, id] : renameCaptions) Fill(label, UiText(id));
    Fill("chargeIconBtn", UiText(11104));
    Fill("rechargeBtn", UiText(11105));
    // SOUND belongs to the music button and AUDIO to the effect button. onButtonMusic and
    // onButtonEffect use the same pairing, so a change here has to be made there too.
    Fill("musicOpenBtn", SwitchText(SettingData::SOUND));
    Fill("effectOpenBtn", SwitchText(SettingData::AUDIO));
    Fill("invPolBtn", UiText(11106));
    Fill("setBtn", UiText(11107));
    Fill("placerdBtn", UiText(11108));

    const int level = player->GetLevel();
    // A player without VIP data is shown with level 0.
    const VIPData* vip = player->getVIPData();
    Fill("playerNameTxt", player->getName());
    // The rank is an offset into consecutive texts: rank 3 picks text 11115, which is then set
    // into text 11109. Text 11130 is already the VIP line below, so this numbering has room for
    // ranks 0 to 17 only.
    Fill("playerMilitaryTxt", Formatted(11109, UiText(11112 + static_cast<int>(player->getBadgeRank()))));
    Fill("playerLvlTxt", Formatted(11110, level));
    Fill("playerExpTxt", Formatted(11111, player->GetExp(), player->GetMaxExpWithLevel(level)));
    Fill("playerVipLvTxt", Formatted(11130, vip ? static_cast<int>(vip->getVipLvl()) : 0));
    Fill("playerGemTxt", TextFormat::Format("%s%d", UiText(11152), static_cast<int>(player->GetGem())));
    // Gold is printed as unsigned, so 3000000000 appears in full, whereas a signed 32-bit value
    // would turn negative. The cast and the %u must stay matched.
    Fill("playerGoldTxt",
         TextFormat::Format("%s%u", UiText(11153), static_cast<unsigned>(player->GetGold())));
    Fill("playerMilitaryNumTxt",
         TextFormat::Format("%s%d", UiText(11154), static_cast<int>(player->getBadge())));
    Fill("playerPowerTxt", Formatted(11134, player->GetActionPoint(), player->GetActionPointMax()));
    DataPool* pool = DataPool::GetSingleton();
    // Missing adventure or arena data skips just its own line, and that label keeps its earlier
    // text.
    if (const AdventureData* adventure = pool->getAdventureData())
        Fill("advanceTimesTxt",
             Formatted(11135, adventure->getResidueTimes(), player->GetAdventureMaxTimes()));
    // The first value is what remains, not what was used: with 10 challenges in total and 3 used,
    // the text receives 7 and 10.
    if (const SportsData* arena = pool->getSportsData())
        Fill("spriteRankTimesTxt",
             Formatted(11136, arena->m_challengesTotal - arena->m_challengesUsed, arena->m_challengesTotal));
    // Fills the three times at once, so they do not stay blank or stale until the next timer tick.
    refreshCountdowns();
    Fill("musicSetTxt", UiText(11138));
    Fill("effectSetTxt", UiText(11137));
}

// Called by the timer as well as by the page fill, so it checks for the pool itself as well as its
// data. All three sources must exist before anything is written; if one is missing, all three
// labels keep their last text.
void PlayerInformationUIView::refreshCountdowns() {
    PlayerData* player = OwnPlayer();
    DataPool* pool = DataPool::GetSingletonPtr();
    const SportsData* arena = pool ? pool->getSportsData() : nullptr;
    const AdventureData* adventure = pool ? pool->getAdventureData() : nullptr;
    if (!player || !arena || !adventure) return;
    // Despite its name, GetActionPointBuyTimes is used here as a remaining time in milliseconds,
    // like the other two values.
    Fill("powerRenewTimeTxt", Countdown(player->GetActionPointBuyTimes()));
    Fill("advanceRenewTimeTxt", Countdown(adventure->getRestTime()));
    Fill("spriteRankTimeTxt", Countdown(arena->m_challengeCountdownMs));
}

// The counterpart of loadUserInfoNode. Its texts are written once when the page opens; the timer
// does not touch them. The page switch again comes before the player check, so it happens even
// when there is no player.
void PlayerInformationUIView::loadInviteNode() {
    Fill("playerTitle", UiText(kInviteTitleText));
    if (m_inviteNode) {
        // Brings the page to its parent's origin, wherever the layout had placed it.
        m_inviteNode->SetPosition(0.0f, 0.0f);
        m_inviteNode->SetVisible(true);
    }
    if (m_infoNode) m_infoNode->SetVisible(false);
    PlayerData* player = OwnPlayer();
    if (!player) return;
    Fill("friendToMeTxt", UiText(11139));
    Fill("explainFriTMeTxt", UiText(11140));
    Fill("inviterTxt", UiText(11141));
    Fill("inviterNameTxt", player->getFriendName());
    Fill("meToFriendTxt", UiText(11142));
    Fill("inviteCodeTipsTxt", UiText(11143));
    Fill("inviteCodeTxt", player->getInviteCode());
    Fill("explainMeTFriTxt", UiText(11144));
    Fill("invitePeopleNumTxt", Formatted(11145, player->getInviteFriendNum()));
    Fill("checkInviteFriendBtn", UiText(11146));
}

// Serves both pages. On the information page it asks for the screen to be closed; on the invite
// page it only swaps the nodes back. Nothing is refilled then, because the information labels kept
// their texts while hidden, and with m_pageMode at 0 the next timer tick renews the countdowns.
void PlayerInformationUIView::onButtonClose(stage::Node*) {
    if (m_pageMode == 0) {
        Push(GAME_EVENT_USER_INFO_CLOSE);
        Click(0);
        return;
    }
    Fill("playerTitle", UiText(kInfoTitleText));
    if (m_inviteNode) m_inviteNode->SetVisible(false);
    if (m_infoNode) m_infoNode->SetVisible(true);
    m_pageMode = 0;
}

void PlayerInformationUIView::onButtonChageIcon(stage::Node*) {
    Push(GAME_EVENT_PHOTO_SETTING_SHOW);
    Click(0);
}

void PlayerInformationUIView::onButtonRecharge(stage::Node*) {
    // The tab is handed over through a static member, so it must be set before the event is
    // pushed; otherwise the store could open on whatever tab was set earlier.
    SecretStoreUIView::s_beginType = kRechargeTab;
    Push(GAME_EVENT_SECRETSTORE_SHOW);
    Click(0);
}

void PlayerInformationUIView::onButtonMusic(stage::Node*) {
    ToggleSetting(SettingData::SOUND, Label("musicOpenBtn"));
    Click(0);
}

void PlayerInformationUIView::onButtonEffect(stage::Node*) {
    ToggleSetting(SettingData::AUDIO, Label("effectOpenBtn"));
    Click(0);
}

// Mode 1 pauses the countdowns and turns the close button into a way back to the information page.
void PlayerInformationUIView::onButtonInvPol(stage::Node*) {
    m_pageMode = 1;
    loadInviteNode();
}

void PlayerInformationUIView::onButtonSet(stage::Node*) {
    Push(GAME_EVENT_SETTING_SHOW);
    Click(0);
}

void PlayerInformationUIView::onButtonplacerd(stage::Node*) {
    // Re-armed, so the board opens again though it was seen once this run.
    placardUI::fristShow = true;
    Push(GAME_EVENT_PLACARD_SHOW);
    Click(0);
}

void PlayerInformationUIView::onButtonCheckFriend(stage::Node*) {}

// Removes the input, if there is one. The listener goes first, so that nothing the removal sets
// off can call back into this view; our own reference goes last, so the input stays alive through
// the steps before it.
void PlayerInformationUIView::dropNameInput() {
    if (!m_nameInput) return;
    m_nameInput->SetListener(nullptr);
    m_nameInput->RemoveFromParent(true);
    m_nameInput = nullptr;
}

// Opens the panel and prepares it from the current bag. The panel and the card count appear even
// if the input cannot be built.
void PlayerInformationUIView::onButtonChangeName(stage::Node*) {
    if (m_changeNameNode) m_changeNameNode->SetVisible(true);
    setMenusEnabled(false);
    for (const char* label :
         {"titleLabel", "numLabel", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6"})
        if (stage::TextLabel* found = Label(label)) found->SetFontName(kFont);
    if (stage::TextLabel* label3 = Label("Label3")) label3->SetColor(kGold);

    SelfBagData* bag = DataPool::GetSingleton()->getSelfBagData();
    // The count is a snapshot taken on opening, and onButtonChangeOK tests this stored number.
    // Cards gained while the panel is open count only once it is opened again. Without a bag the
    // count is 0, which also gives the red colour.
    m_cardCount = bag ? bag->getItemNumByTableId(kRenameCard) : 0;
    if (stage::TextLabel* num = Label("numLabel")) {
        num->SetText(TextFormat::Format("%d", m_cardCount));
        num->SetColor(m_cardCount > 0 ? kHaveCards : kNoCards);
    }

    // An input can be left over from an earlier opening that a data update closed. Dropping it
    // first keeps two inputs from lying in the panel.
    dropNameInput();
    // m_changeSp supplies the size and position and m_changeNameNode becomes the parent, so
    // neither can be missing.
    if (!m_changeSp || !m_changeNameNode) return;
    stage::NineSlice* back = LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(kNameBackground);
    stage::TextInput* input = stage::TextInput::Create(m_changeSp->ContentSize(), back);
    input->SetReturnKey(stage::ReturnKey::Send);
    input->SetFont(kFont, kNameFontSize);
    const stage::Point at = m_changeSp->Position();
    // The input is shifted 20 units right of m_changeSp: with the sprite at x = 100 it sits at
    // 120.
    input->SetPosition(at.x + 20.0f, at.y);
    input->SetListener(this);
    input->SetMaxLength(kNameCharacters);
    // The hint is set as real text, which is why InputBegan has to empty the field before the
    // player types.
    input->SetText(UiText(kNamePlaceholderText));
    m_changeNameNode->AddChild(input);
    m_nameInput = input;
}

// Clears whatever the field holds, so touching it again also removes a name typed before, not just
// the hint.
void PlayerInformationUIView::InputBegan(stage::TextInput& input) {
    input.SetText("");
}

// Only the current input is listened to; a late call from a replaced one is ignored. A legal name
// is copied to m_newName, which is what the confirm button sends. A rejected one is replaced in
// the field by the hint.
void PlayerInformationUIView::InputReturned(stage::TextInput& input) {
    if (&input != m_nameInput.Get()) return;
    if (SelectRoleView::nameLegal(input.Text(), kNameWidthLimit, kNameWidthShown)) {
        m_newName = input.Text();
    } else {
        input.SetText(UiText(kNamePlaceholderText));
    }
}

// Checks the name, then the stored card count, then looks for an actual card, and sends only when
// all of them hold. An empty name and a lack of cards each raise a tip; the other refusals return
// without one.
void PlayerInformationUIView::onButtonChangeOK(stage::Node*) {
    if (m_newName.empty()) {
        if (EventSystem* events = EventSystem::GetSingletonPtr())
            events->PushEvent(GAME_EVENT_TIP_UPDATA, {UiText(kEmptyNameText)});
        return;
    }
    if (!SelectRoleView::nameLegal(m_newName, kNameWidthLimit, kNameWidthShown)) return;
    if (m_cardCount <= 0) {
        if (EventSystem* events = EventSystem::GetSingletonPtr())
            events->PushEvent(GAME_EVENT_TIP_UPDATA, {UiText(kNoCardText)});
        return;
    }
    DataPool* pool = DataPool::GetSingleton();
    SelfBagData* bag = pool->getSelfBagData();
    if (!bag) return;
    // Takes the first rename card and stops: with cards in slots 2 and 5, slot 2 is used. Empty
    // slots are skipped. The search can come up empty even with a positive m_cardCount, since the
    // bag may have changed since the panel opened.
    Item* card = nullptr;
    const unsigned slots = bag->GetBagSize(EM_ITEM_CONTAINER_GOODS);
    for (unsigned i = 0; i < slots && !card; ++i) {
        Item* item = bag->getItem(i, EM_ITEM_CONTAINER_GOODS);
        if (item && item->GetTableId() == kRenameCard) card = item;
    }
    if (!card) return;
    if (LoginData* login = pool->getLoginData()) {
        // The gate stands after the checks, so a press that fails one of them does not use it up.
        // OnGameEvent opens it again on the user info update.
        if (!m_renameGate.Pass()) return;
        login->setLoginName(m_newName);
        // The request names the card by both its position and its GUID, so the item itself has to
        // be found; knowing the count is not enough.
        SendLogicPacket::ASKChangeName(m_newName.c_str(), card->GetItemVectorPos(), card->GetGUID());
    }
    // The panel stays open until the player's data update closes it.
}

// Leaves the panel without sending anything and undoes what opening it did: the menus work again
// and the input is removed.
void PlayerInformationUIView::onButtonBack(stage::Node*) {
    if (m_changeNameNode) m_changeNameNode->SetVisible(false);
    setMenusEnabled(true);
    dropNameInput();
}

// The lambda captures nothing, so the factory does not depend on the lifetime of any loader
// object. The cast makes its return type the plain node pointer.
stage::LayoutReader::Factory PlayerInformationUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(PlayerInformationUIView::create()); };
}

PlayerInformationUI::PlayerInformationUI() {
    m_mutexGroup = 1;
}

void PlayerInformationUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_USER_INFO_CLOSE);
    m_careEvents.push_back(GAME_EVENT_USER_INFO_UPDATA);
    m_careEvents.push_back(GAME_EVENT_USER_INFO_SHOW);
    m_careEvents.push_back(GAME_EVENT_USER_INFO_BUY_ACTION);
    m_careEvents.push_back(GAME_EVENT_USER_INFO_TIPS);
}

// An event without a definition is dropped, because its id is read below.
void PlayerInformationUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The update answers a rename: its button is freed even while another screen is in front.
    if (event->define->id == GAME_EVENT_USER_INFO_UPDATA) {
        // The cast gives null when no view has been created yet, and then there is no gate to
        // open.
        if (auto* view = dynamic_cast<PlayerInformationUIView*>(m_view)) view->m_renameGate.Open();
    }
    // The action purchase and the tips have nothing to show here.
    TakeScreenEvent(event,
                    {GAME_EVENT_USER_INFO_SHOW, GAME_EVENT_USER_INFO_UPDATA, GAME_EVENT_USER_INFO_CLOSE});
}

// Creates the view once; a repeated call keeps the existing one with its page mode and rename
// state.
void PlayerInformationUI::OnCreate() {
    if (m_view) return;
    m_view = BaseView::CreateFromLayout<PlayerInformationUIView>("UserInfo", "userInfoUIView");
}

// Passes true, without which onDataUpdate would return before filling anything. Nothing happens
// while CanRefresh refuses or before the view exists.
void PlayerInformationUI::UpData() {
    if (!CanRefresh()) return;
    if (auto* view = dynamic_cast<PlayerInformationUIView*>(m_view)) view->onDataUpdate(true);
}
