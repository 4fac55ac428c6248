// Role creation: binding, the name checks, the sex and name buttons, the two creation requests and
// the monster pop-up.
#include "selectRoleView.h"

#include <cmath>
#include <vector>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "LoadPvrCczImage.h"
#include "LoginData.h"
#include "SendPacket.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "main.h"
#include "stage/NineSlice.h"
#include "stage/Stage.h"

namespace {

// Lets the player pick a name and a sex, or a monster, and sends the request that creates the
// role. The plain path goes from onNextPressed through nameLegal to the login store, the same-name
// query and createRole. The monster path opens a MonsterLayer, whose confirm button calls back
// into onEnterGame and from there into createRole with the monster's own template. Both paths
// share m_male and the pool's creatingRole flag, but only the plain one sets m_submitted, which
// onDataUpdate needs before it hides the form. selectRoleUi shows, refreshes and hides the screen
// on three game events.
constexpr const char* kSourceFile = "jni/../../Classes/ui/selectRoleView";
constexpr const char* kMalePicture = "ZV_male_player.png";
constexpr const char* kFemalePicture = "ZV_female_player.png";
constexpr const char* kEditPicture = "ZV_name_edit.png";
constexpr const char* kEditBackground = "n_op_0.png";
constexpr const char* kDetailBackground = "ZV_detail_bg.png";
constexpr const char* kButton = "ZV_Public_Btn_Common.png";
constexpr const char* kButtonSelected = "ZV_Public_Btn_Common_Sel.png";
// The full-width blank in UTF-8 (U+3000).
constexpr const char* kWideBlank = "\xE3\x80\x80";

// The first column must match the tag of the monster's button in the layout, because
// onMonsterPressed passes that tag on as the type. The second is the template id sent in the
// creation request. FindMonster hands out pointers into this table, which stay valid for the whole
// run.
const MonsterLayer::Monster kMonsters[] = {
    {2, 50070, "ZV_yagu_show.png", "ZV_yagu_skill.png"},
    {3, 50080, "ZV_bada_show.png", "ZV_bada_skill.png"},
    {4, 50050, "ZV_wolf_show.png", "ZV_wolf_skill.png"},
};

void Tip(const std::string& text) {
    if (EventSystem* events = EventSystem::GetSingletonPtr())
        events->PushEvent(GAME_EVENT_TIP_UPDATA, {text});
}

void Click() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(0, false);
}

// Null when there is no data pool, so callers check the result before using it.
LoginData* Login() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getLoginData() : nullptr;
}

stage::Size Window() {
    return stage::Stage::Shared().WindowSize();
}

}  // namespace

// --- MonsterLayer ---------------------------------------------------------------------------------

MonsterLayer::MonsterLayer() : stage::ColorLayer(stage::Color4{0, 0, 0, kOpacity}) {
    TrackAs("MonsterLayer");
}

const MonsterLayer::Monster* MonsterLayer::FindMonster(int monsterType) {
    for (const Monster& monster : kMonsters)
        if (monster.type == monsterType) return &monster;
    return nullptr;
}

MonsterLayer* MonsterLayer::create(int monsterType, Answer answer) {
    MonsterLayer* layer = stage::Create<MonsterLayer>();
    // Null for an unknown type, so the caller must check before adding the layer to the tree.
    return layer->init(monsterType, std::move(answer)) ? layer : nullptr;
}

bool MonsterLayer::init(int monsterType, Answer answer) {
    // Looked up before anything is built, so a refused type leaves no half-made pop-up behind.
    const Monster* monster = FindMonster(monsterType);
    if (!monster) {
        GAME_LOG(0, "role creation: no monster of type %d", monsterType);
        return false;
    }
    m_type = monsterType;
    m_answer = std::move(answer);
    SetTouchMode(stage::TouchMode::Targeted);
    SetTouchPriority(kTouchPriority);
    // Together with OnTouch, which claims each touch it is given, this keeps the form under the
    // pop-up from reacting while it is open.
    SetSwallowTouches(true);

    const stage::Size w = Window();
    LoadPvrCczImage* images = LoadPvrCczImage::GetSingleton();
    // A missing picture is skipped and the buttons are still built, so the pop-up can be answered
    // without its artwork.
    stage::Sprite* show = images->CreateSprite(monster->show);
    const stage::Point showAt{0.5f * w.width, 0.625f * w.height};
    if (show) {
        show->SetPosition(showAt.x, showAt.y);
        AddChild(show);
    }
    if (stage::Sprite* detail = images->CreateSprite(kDetailBackground)) {
        detail->SetPosition(showAt.x, 0.3925f * w.height);
        AddChild(detail);
        // The skill picture is a child of the detail background, so it is centred in that sprite's
        // own coordinates and left out when the background is missing.
        if (stage::Sprite* skill = images->CreateSprite(monster->skill)) {
            const stage::Size size = detail->ContentSize();
            skill->SetPosition(size.width / 2.0f, size.height / 2.0f);
            detail->AddChild(skill);
        }
    }

    m_menu = stage::Menu::Create();
    m_menu->SetPosition(0.0f, 0.0f);
    // onButton tells the two buttons apart by these tags: 0 confirms, 1 cancels. The x values are
    // shares of the window width, 320 and 680 on a width of 1000, and so lie evenly around the
    // middle.
    const struct {
        int tag;
        float x;
        int text;
    } buttons[] = {{0, 0.32f, kConfirmText}, {1, 0.68f, kCancelText}};
    for (const auto& choice : buttons) {
        stage::MenuButton* button =
            stage::MenuButton::Create(images->CreateSprite(kButton), images->CreateSprite(kButtonSelected));
        button->SetTag(choice.tag);
        button->SetPosition(choice.x * w.width, 0.27f * w.height);
        button->SetHandler([this](stage::Node* sender) { onButton(sender); });
        const stage::Size size = button->ContentSize();
        stage::TextLabel* label = stage::TextLabel::Create(UtilTools::GET_TEXT_FROM_LANG(choice.text, 1),
                                                           SelectRoleView::kFont, 24);
        label->SetPosition(size.width / 2.0f, size.height / 2.0f);
        button->AddChild(label);
        m_menu->AddChild(button);
    }
    AddChild(m_menu.Get());
    return true;
}

void MonsterLayer::onButton(stage::Node* sender) {
    // A missing sender becomes -1, which matches neither button.
    const int tag = sender ? sender->Tag() : -1;
    if (tag == 1) {
        // Leaving the tree may destroy this layer, so no member may be touched after this call;
        // hence the immediate return.
        RemoveFromParent();
        return;
    }
    // The confirm leaves the pop-up up: the screen waits for the server's role list.
    if (tag == 0 && m_answer) m_answer();
}

bool MonsterLayer::OnTouch(const stage::TouchEvent&) {
    return true;
}

// --- SelectRoleView -------------------------------------------------------------------------------

SelectRoleView::SelectRoleView() {
    TrackAs("SelectRoleView");
}

bool SelectRoleView::init() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->pauseBackgroundMusic(false);
    return BaseView::init();
}

stage::MenuButton::Handler SelectRoleView::ResolveSelector(const std::string& selector) {
    using Member = void (SelectRoleView::*)(stage::Node*);
    static const std::pair<const char*, Member> kSelectors[] = {
        {"onMalePressed", &SelectRoleView::onMalePressed},
        {"onFemalePressed", &SelectRoleView::onFemalePressed},
        {"onRandomPressed", &SelectRoleView::onRandomPressed},
        {"onNextPressed", &SelectRoleView::onNextPressed},
        {"onMonsterPressed", &SelectRoleView::onMonsterPressed},
        {"onReturnPressed", &SelectRoleView::onReturnPressed},
    };
    for (const auto& [name, member] : kSelectors) {
        if (selector == name) {
            // Structured bindings cannot be captured by a lambda before C++20, so the member
            // pointer is copied into a plain variable.
            const Member handler = member;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    }
    // An unknown selector gives an empty handler.
    return {};
}

bool SelectRoleView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "star") return assignMember(m_star, node, "star", f);
    if (name == "player") return assignMember(m_player, node, "player", f);
    if (name == "maleBtn") return assignMember(m_maleBtn, node, "maleBtn", f);
    if (name == "femaleBtn") return assignMember(m_femaleBtn, node, "femaleBtn", f);
    if (name == "roleNode") return assignMember(m_roleNode, node, "roleNode", f);
    if (name == "spriteNode") return assignMember(m_spriteNode, node, "spriteNode", f);
    if (name == "returnLabel") return assignMember(m_returnLabel, node, "returnLabel", f);
    return false;
}

void SelectRoleView::LayoutLoaded() {
    // This changes only how the button looks; m_male is set elsewhere.
    if (m_maleBtn) m_maleBtn->Select();
    if (m_returnLabel) m_returnLabel->SetFontName(kFont);

    const stage::Size w = Window();
    LoadPvrCczImage* images = LoadPvrCczImage::GetSingleton();
    stage::Sprite* edit = images->CreateSprite(kEditPicture);
    const stage::Point editAt{0.42f * w.width, 0.12f * w.height};
    // Fallback size, so that the name box can still be used when the edit picture is missing.
    stage::Size editSize{200.0f, 40.0f};
    if (edit) {
        edit->SetPosition(editAt.x, editAt.y);
        editSize = edit->ContentSize();
        if (m_roleNode) m_roleNode->AddChild(edit);
    } else {
        GAME_LOG(0, "role creation: %s is missing", kEditPicture);
    }

    m_nameBox = stage::TextInput::Create(editSize, images->CreatScale9Sprite(kEditBackground));
    m_nameBox->SetReturnKey(stage::ReturnKey::Send);
    m_nameBox->SetFont(kFont, 24);
    m_nameBox->SetPosition(editAt.x + 20.0f, editAt.y);
    // From here on finished input arrives in InputReturned.
    m_nameBox->SetListener(this);
    m_nameBox->SetMaxLength(kMaxInput);
    if (m_roleNode) m_roleNode->AddChild(m_nameBox.Get());

    const std::string hostName = getUserName();
    // The host's user name comes first, and the login store is asked only when that is empty.
    // Neither is checked here; onNextPressed does that before anything is sent.
    if (!hostName.empty()) {
        setName(hostName);
    } else if (LoginData* login = Login()) {
        setName(login->getLoginName());
    }

    ScheduleUpdate([this](float dt) { update(dt); });
}

void SelectRoleView::update(float) {
    if (!m_star) return;
    const float width = Window().width;
    stage::Point at = m_star->Position();
    // Past the right edge the star restarts one scaled width left of zero: 100 wide at scale 1.5
    // gives -150. The drift is a fixed step per call and does not depend on the elapsed time.
    if (at.x >= width) at.x = -(m_star->ContentSize().width * m_star->ScaleX());
    m_star->SetPosition(at.x + kStarDrift, at.y);
}

void SelectRoleView::setName(const std::string& text) {
    if (!m_nameBox) return;
    m_nameBox->SetText(text);
    // Read back from the box, so m_name holds what the box actually kept, for instance after its
    // length limit.
    m_name = m_nameBox->Text();
}

void SelectRoleView::InputReturned(stage::TextInput& input) {
    if (&input != m_nameBox.Get()) return;
    // A refused text is replaced by the last name held in m_name; nameLegal has already told the
    // player why.
    if (nameLegal(input.Text())) {
        m_name = input.Text();
    } else {
        input.SetText(m_name);
    }
}

// The checks stop at the first failure, so a refused name raises a single tip. limit is exclusive
// for the computed width, while a byte length of exactly kNameFieldBytes still passes. shown does
// not affect the result; it is only the number printed in the width tip.
bool SelectRoleView::nameLegal(const std::string& name, int limit, int shown) {
    if (name.empty()) {
        Tip(UtilTools::GET_TEXT_FROM_LANG(kEmptyText, 0));
        return false;
    }
    // Texts are UTF-8 here, so the full-width blank is looked for as its character, not as the byte
    // pair of the old code page (which occurs inside ordinary characters).
    if (name.find(' ') != std::string::npos || name.find(kWideBlank) != std::string::npos) {
        Tip(UtilTools::GET_TEXT_FROM_LANG(kBlankText, 1));
        return false;
    }
    // A false result means the word filter refuses the name.
    if (!UtilTools::Fiter(name.c_str())) {
        Tip(UtilTools::GET_TEXT_FROM_LANG(kFilterText, 0));
        return false;
    }
    // A name longer than the request fields would reach the server cut: refused like a wide one.
    if (compute_value(name) >= limit || name.size() > kNameFieldBytes) {
        Tip(TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kWidthText, 1), shown));
        return false;
    }
    return true;
}

void SelectRoleView::onMalePressed(stage::Node*) {
    // Pressing the sex already chosen does nothing, not even the click sound. This method and
    // onFemalePressed change the flag, both buttons and the picture together, so they must be kept
    // in step.
    if (m_male) return;
    m_male = true;
    if (m_maleBtn) m_maleBtn->Select();
    if (m_femaleBtn) m_femaleBtn->Unselect();
    if (m_player) m_player->SetFrameByName(kMalePicture);
    Click();
}

void SelectRoleView::onFemalePressed(stage::Node*) {
    if (!m_male) return;
    m_male = false;
    if (m_femaleBtn) m_femaleBtn->Select();
    if (m_maleBtn) m_maleBtn->Unselect();
    if (m_player) m_player->SetFrameByName(kFemalePicture);
    Click();
}

void SelectRoleView::onRandomPressed(stage::Node*) {
    if (LoginData* login = Login()) {
        // Emptied, the store draws a new name and keeps it in the "Name" setting.
        login->setLoginName("");
        // The drawn name goes into the box and m_name unchecked, like the one set at start.
        setName(login->getLoginName());
    }
    Click();
}

void SelectRoleView::createRole(int templateId) {
    // The flag is raised only when the call reports success, since onDataUpdate hides the form on
    // the strength of it. The head setting below is written either way: "2" for male, "1" for
    // female.
    if (SendLogicPacket::CreateRole(templateId, m_male)) {
        if (DataPool* pool = DataPool::GetSingletonPtr()) pool->creatingRole = true;
    }
    SettingData::SetStr(SettingData::HEAD_ID, m_male ? "2" : "1");
}

void SelectRoleView::onNextPressed(stage::Node*) {
    // Works from m_name, not from the text in the box. An empty name ends here with just a click,
    // before nameLegal could raise its tip.
    if (m_name.empty()) {
        Click();
        return;
    }
    if (!nameLegal(m_name)) return;
    if (LoginData* login = Login()) {
        // CreateRole is given only a template and a sex, so the name is put into the login store
        // before the requests go out. Without login data nothing is sent.
        login->setLoginName(m_name);
        SendLogicPacket::ASKSameName(login->getUserId(), m_name);
        // Set before createRole; together with creatingRole it lets the next refresh hide the
        // form.
        m_submitted = true;
        createRole(kPlainTemplate);
    }
    Click();
}

void SelectRoleView::onMonsterPressed(stage::Node* sender) {
    // Kept in a member because the pop-up's answer carries no argument and onEnterGame has to look
    // the monster up again. A missing sender gives 0, which is not in the table, so no pop-up
    // opens.
    m_monsterType = sender ? sender->Tag() : 0;
    if (MonsterLayer* layer = MonsterLayer::create(m_monsterType, [this] { onEnterGame(); })) AddChild(layer);
    Click();
}

void SelectRoleView::onEnterGame() {
    const MonsterLayer::Monster* monster = MonsterLayer::FindMonster(m_monsterType);
    // This path neither checks the name nor asks whether it is taken; the sex last chosen on the
    // form still goes into the request.
    if (monster) createRole(monster->templateId);
    Click();
}

void SelectRoleView::onReturnPressed(stage::Node*) {
    if (m_roleNode) m_roleNode->SetVisible(true);
    if (m_spriteNode) m_spriteNode->SetVisible(false);
    Click();
}

void SelectRoleView::onDataUpdate(bool) {
    const DataPool* pool = DataPool::GetSingletonPtr();
    // A refresh changes nothing until a plain request was submitted from this view and the pool
    // still marks a role as being created.
    if (!m_submitted || !pool || !pool->creatingRole) return;
    if (m_spriteNode) m_spriteNode->SetVisible(false);
    // The form takes over the state of m_spriteNode, which the line above has just hidden, so both
    // end up hidden. The order matters: the other way round the form would copy the old state.
    if (m_roleNode) m_roleNode->SetVisible(m_spriteNode ? m_spriteNode->IsVisible() : false);
}

stage::LayoutReader::Factory SelectRoleViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(SelectRoleView::create()); };
}

// --- selectRoleUi ---------------------------------------------------------------------------------

void selectRoleUi::CareEvent() {
    // The ids listed here are the ones OnGameEvent has cases for; a new event needs an entry in
    // both places.
    m_careEvents.push_back(GAME_EVENT_SELECTROLE_SHOW);
    m_careEvents.push_back(GAME_EVENT_SELECTROLE_UPDATE);
    m_careEvents.push_back(GAME_EVENT_MAINPAGE_SHOW);
}

void selectRoleUi::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    switch (event->define->id) {
        case GAME_EVENT_SELECTROLE_SHOW:
            Show(1);
            break;
        case GAME_EVENT_SELECTROLE_UPDATE:
            UpData();
            break;
        case GAME_EVENT_MAINPAGE_SHOW:
            // Once the main page opens, this screen is hidden.
            Show(0);
            break;
        default:
            break;
    }
}

void selectRoleUi::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<SelectRoleView>(kLayoutFile, kViewClass); });
}

void selectRoleUi::UpData() {
    if (!CanRefresh()) return;
    // The cast holds because OnCreate builds a SelectRoleView; CanRefresh has to be asked first.
    static_cast<SelectRoleView*>(m_view)->onDataUpdate(true);
}
