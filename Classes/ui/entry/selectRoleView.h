// Role creation: the sex, the proposed or drawn role name with its local checks, and the two ways to
// ask the server for the role (the plain confirm and the monster pop-up).
#pragma once

#include <functional>
#include <string>

#include "BaseView.h"
#include "UI.h"
#include "stage/Layer.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"

// The monster confirmation pop-up: the monster's pictures over a dark layer that swallows every touch
// beneath, a confirm that calls the answer (and stays up) and a cancel that removes it.
class MonsterLayer final : public stage::ColorLayer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr std::uint8_t kOpacity = 135;
    static constexpr int kConfirmText = 14013;  // UI texts of the two buttons
    static constexpr int kCancelText = 21001;

    using Answer = std::function<void()>;

    // Null for a type without a row (the layout's monster buttons carry 2, 3 and 4).
    static MonsterLayer* create(int monsterType, Answer answer);
    MonsterLayer();

    bool init(int monsterType, Answer answer);
    void onButton(stage::Node* sender);
    bool OnTouch(const stage::TouchEvent& touch) override;

    int monsterType() const { return m_type; }
    stage::Menu* menu() const { return m_menu.Get(); }

    // The role template and the pictures of a monster type; null for any other type.
    struct Monster {
        int type;
        int templateId;
        const char* show;
        const char* skill;
    };
    static const Monster* FindMonster(int monsterType);

private:
    ~MonsterLayer() override = default;

    int m_type = 0;
    Answer m_answer;
    stage::Ptr<stage::Menu> m_menu;
};

class SelectRoleView final : public BaseView, public stage::TextInputListener {
public:
    static constexpr int kPlainTemplate = 50070;  // the plain confirm always asks for this one
    static constexpr int kMaxInput = 6;           // characters the box takes
    static constexpr int kNameWidthLimit = 10;
    // The longest name the request fields carry, in bytes (their arrays end with a zero byte).
    static constexpr std::size_t kNameFieldBytes = 31;
    // Texts of the name checks: general texts 3015 and 569, UI texts 22005 and 22006.
    static constexpr int kEmptyText = 3015;
    static constexpr int kBlankText = 22005;
    static constexpr int kFilterText = 569;
    static constexpr int kWidthText = 22006;
    static constexpr float kStarDrift = 0.2f;  // points per frame
    static constexpr const char* kFont = "Microsoft YaHei";

    static SelectRoleView* create() { return BaseView::Make<SelectRoleView>(); }
    SelectRoleView();

    // The set-up: the music comes back when the "Sound" setting is on.
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void InputReturned(stage::TextInput& input) override;
    void onDataUpdate(bool refresh);

    // True when the name may be used; otherwise the one tip of the first failed check is pushed.
    // `limit` is the width at which a name is refused and `shown` the number the tip names.
    static bool nameLegal(const std::string& name, int limit = kNameWidthLimit, int shown = kNameWidthLimit);
    // The box shows the text; what the box then holds becomes the accepted name.
    void setName(const std::string& text);

    void onMalePressed(stage::Node* sender);
    void onFemalePressed(stage::Node* sender);
    void onRandomPressed(stage::Node* sender);
    void onNextPressed(stage::Node* sender);
    void onMonsterPressed(stage::Node* sender);
    void onReturnPressed(stage::Node* sender);
    // The monster pop-up's confirm.
    void onEnterGame();
    void update(float dt);

    const std::string& acceptedName() const { return m_name; }
    bool isMale() const { return m_male; }
    int monsterType() const { return m_monsterType; }
    bool nameSubmitted() const { return m_submitted; }
    stage::TextInput* nameBox() const { return m_nameBox.Get(); }

    // Layout members.
    stage::Ptr<stage::Sprite> m_star;
    stage::Ptr<stage::Sprite> m_player;
    stage::Ptr<stage::MenuButton> m_maleBtn;
    stage::Ptr<stage::MenuButton> m_femaleBtn;
    stage::Ptr<stage::Node> m_roleNode;
    stage::Ptr<stage::Node> m_spriteNode;
    stage::Ptr<stage::TextLabel> m_returnLabel;

private:
    ~SelectRoleView() override = default;

    // Creation with a template: the flag and "head_ID" follow a request that went out.
    void createRole(int templateId);

    stage::Ptr<stage::TextInput> m_nameBox;
    std::string m_name;  // the accepted name
    bool m_male = true;
    int m_monsterType = 0;
    bool m_submitted = false;
};

class SelectRoleViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class selectRoleUi final : public UI {
public:
    static constexpr const char* kLayoutFile = "SelectRole";
    static constexpr const char* kViewClass = "SelectRoleView";

    selectRoleUi() = default;

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
