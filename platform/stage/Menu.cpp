// Menu buttons and the menu's touch handling.
#include "Menu.h"

#include "Sprite.h"
#include "TouchRouter.h"
#include "system/Console.h"

namespace stage {
namespace {

// A picture for a button; null and a console line when it cannot be made.
Node* Picture(const std::string& name, bool fromFrame) {
    // An empty name means the button has no such picture, so it gives null without a console line.
    if (name.empty()) return nullptr;
    Sprite* sprite = fromFrame ? Sprite::CreateFromFrameName(name) : Sprite::CreateFromFile(name);
    if (!sprite) sys::ConsoleLog("stage: button picture \"%s\" is missing", name.c_str());
    return sprite;
}

MenuButton* FromPictures(const std::string& normal, const std::string& selected, const std::string& disabled,
                         bool fromFrame) {
    Node* normalImage = Picture(normal, fromFrame);
    // The normal picture is required; giving up here also keeps the other two from being made or
    // reported. A missing selected or disabled picture is just passed on as null.
    if (!normalImage) return nullptr;
    return MenuButton::Create(normalImage, Picture(selected, fromFrame), Picture(disabled, fromFrame));
}

}  // namespace

// --- MenuButton -------------------------------------------------------------------------------

MenuButton* MenuButton::Create(Node* normal, Node* selected, Node* disabled) {
    // The qualifier is needed: inside the class, a bare Create would find the class's own
    // functions and hide the template.
    MenuButton* button = stage::Create<MenuButton>();
    button->SetImages(normal, selected, disabled);
    return button;
}

MenuButton* MenuButton::CreateFromFrames(const std::string& normal, const std::string& selected,
                                         const std::string& disabled) {
    return FromPictures(normal, selected, disabled, true);
}

MenuButton* MenuButton::CreateFromFiles(const std::string& normal, const std::string& selected,
                                        const std::string& disabled) {
    return FromPictures(normal, selected, disabled, false);
}

MenuButton::MenuButton() {
    TrackAs("MenuButton");
    SetAnchor(Point{0.5f, 0.5f});
}

// Replaces all three pictures at once; a null argument leaves its slot empty. The old pictures
// leave the tree before the new ones enter, so none stays behind as a stray child.
void MenuButton::SetImages(Node* normal, Node* selected, Node* disabled) {
    for (Ptr<Node>* slot : {&m_normal, &m_selected, &m_disabled}) {
        if (*slot && (*slot)->Parent() == this) RemoveChild(slot->Get());
        slot->Reset();
    }
    m_normal = normal;
    m_selected = selected;
    m_disabled = disabled;
    for (Node* image : {normal, selected, disabled}) {
        if (!image) continue;
        // Anchor and position are both zero, so the pictures share one corner and switching state
        // does not shift them.
        image->SetAnchor(Point{0.0f, 0.0f});
        image->SetPosition(0.0f, 0.0f);
        AddChild(image);
    }
    // The button takes its size from the normal picture alone; with none, the earlier size stays.
    if (normal) SetContentSize(normal->ContentSize());
    ShowState();
}

// Disabled wins over selected. A disabled button without a disabled picture shows the normal one
// even while selected, and the result is null when there is no normal picture to fall back on.
Node* MenuButton::ShownImage() const {
    if (!m_enabled && m_disabled) return m_disabled.Get();
    if (m_enabled && m_isSelected && m_selected) return m_selected.Get();
    return m_normal.Get();
}

// Must run after each change to the pictures or to the enabled or selected flags, as visibility is
// not worked out anywhere else.
void MenuButton::ShowState() {
    Node* shown = ShownImage();
    for (Node* image : {m_normal.Get(), m_selected.Get(), m_disabled.Get()}) {
        if (image) image->SetVisible(image == shown);
    }
}

// The selected flag is left alone, so a button disabled and enabled again while pressed returns to
// its selected picture.
void MenuButton::SetEnabled(bool enabled) {
    m_enabled = enabled;
    ShowState();
}

void MenuButton::Select() {
    m_isSelected = true;
    ShowState();
}

void MenuButton::Unselect() {
    m_isSelected = false;
    ShowState();
}

// Returns false, without counting, when the button is disabled or has no handler.
bool MenuButton::Activate() {
    if (!m_enabled || !m_handler) return false;
    Ptr<Node> keep(this);  // the handler may take the button out of the tree
    // Runs a copy, so a handler that replaces the button's handler does not destroy the function
    // being executed.
    Handler handler = m_handler;
    // Counted before the call, so the handler already sees the new number.
    ++m_activations;
    handler(this);
    return true;
}

std::string MenuButton::Describe() const {
    std::string out;
    if (!m_selectorName.empty()) out += "selector=" + m_selectorName;
    if (!m_enabled) out += std::string(out.empty() ? "" : " ") + "disabled";
    if (m_isSelected) out += std::string(out.empty() ? "" : " ") + "selected";
    return out;
}

// --- Menu -------------------------------------------------------------------------------------

Menu* Menu::Create() { return stage::Create<Menu>(); }

Menu* Menu::Create(const std::vector<MenuButton*>& buttons) {
    Menu* menu = Create();
    for (MenuButton* button : buttons) menu->AddChild(button);
    return menu;
}

Menu::Menu() {
    TrackAs("Menu");
    SetTouchMode(TouchMode::Targeted);
    SetTouchPriority(kDefaultPriority);
    SetSwallowTouches(true);
}

bool Menu::Accepts(const Node& child) const { return dynamic_cast<const MenuButton*>(&child) != nullptr; }

std::vector<MenuButton*> Menu::Buttons() const {
    std::vector<MenuButton*> buttons;
    for (const Ptr<Node>& child : Children()) {
        if (auto* button = dynamic_cast<MenuButton*>(child.Get())) buttons.push_back(button);
    }
    return buttons;
}

// Walks the children from last to first, so where two buttons overlap the later one wins. Hidden
// and disabled buttons are passed over and do not block one beneath them.
MenuButton* Menu::ButtonAt(Point world) const {
    const auto& children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* button = dynamic_cast<MenuButton*>(it->Get());
        if (button && button->IsVisible() && button->IsEnabled() && button->ContainsWorldPoint(world))
            return button;
    }
    return nullptr;
}

// Keeps at most one button selected by the menu; null clears the choice. The early return spares
// the same button a needless unselect and select on every move.
void Menu::Choose(MenuButton* button) {
    if (button == m_selectedButton.Get()) return;
    if (m_selectedButton) m_selectedButton->Unselect();
    m_selectedButton = button;
    if (button) button->Select();
}

// Follows one touch from Began to its end. The result says whether the menu took the event; a
// touch it did not start tracking gets false.
bool Menu::OnTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began) {
        // While one finger is tracked, a second one is refused.
        if (m_tracking || !m_enabled || !isVisibleTransfer(false)) return false;
        MenuButton* button = ButtonAt(touch.location);
        if (!button) return false;
        m_tracking = true;
        m_trackedId = touch.id;
        Choose(button);
        return true;
    }
    if (!m_tracking || touch.id != m_trackedId) return false;
    switch (touch.phase) {
        // Sliding off clears the choice but tracking goes on, so the finger may return or move to
        // another button, and the one chosen last is the one that fires.
        case TouchPhase::Moved: Choose(ButtonAt(touch.location)); break;
        case TouchPhase::Ended: {
            // Holds the button itself, because Choose(nullptr) empties `m_selectedButton`. The
            // menu's state is reset before Activate, so a handler finds the menu idle, whatever it
            // does to it.
            Ptr<MenuButton> button = m_selectedButton;
            Choose(nullptr);
            m_tracking = false;
            // A button taken out of the menu or hidden while pressed does not fire.
            if (button && button->Parent() == this && button->IsVisible()) button->Activate();
            break;
        }
        case TouchPhase::Cancelled:
            Choose(nullptr);
            m_tracking = false;
            break;
        // Began has already returned above; the case just completes the switch.
        case TouchPhase::Began: break;
    }
    return true;
}

void Menu::LeavingStage() {
    // A menu that leaves mid-touch hears no end of it; it must not come back still pressed.
    Choose(nullptr);
    // Left set, this would make OnTouch refuse every new touch after the menu returns.
    m_tracking = false;
    Layer::LeavingStage();
}

// Adds to the layer's own text, with a space only when there is some.
std::string Menu::Describe() const {
    std::string out = Layer::Describe();
    if (!m_enabled) out += std::string(out.empty() ? "" : " ") + "disabled";
    return out;
}

}  // namespace stage
