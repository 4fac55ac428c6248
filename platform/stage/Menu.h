// Buttons and the menu that presses them: the menu claims a touch that lands on one of its
// buttons, the selection follows the finger, and lifting the finger fires the selected button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Layer.h"

namespace stage {

// A button shows one of up to three pictures: the disabled one while disabled, the selected one
// while pressed, the normal one otherwise (a missing picture falls back to the normal one). The
// pictures are children at the button's lower left corner; the content size is the normal
// picture's. Anchored at its centre.
class MenuButton : public Node {
public:
    // The sender is the button.
    using Handler = std::function<void(Node* sender)>;

    static MenuButton* Create(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr);
    // Pictures from cached sprite frames, or from image files. Null when the normal picture cannot
    // be made; a selected or disabled name that cannot be made is left out (console line). Empty
    // names mean no picture.
    static MenuButton* CreateFromFrames(const std::string& normal,
                                        const std::string& selected = std::string(),
                                        const std::string& disabled = std::string());
    static MenuButton* CreateFromFiles(const std::string& normal, const std::string& selected = std::string(),
                                       const std::string& disabled = std::string());
    MenuButton();

    // Replaces the pictures (the old ones leave the button).
    void SetImages(Node* normal, Node* selected, Node* disabled);
    Node* NormalImage() const { return m_normal.Get(); }
    Node* SelectedImage() const { return m_selected.Get(); }
    Node* DisabledImage() const { return m_disabled.Get(); }
    // The picture on show now (null when the button has none).
    Node* ShownImage() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsSelected() const { return m_isSelected; }
    // Pressed look on and off; the menu calls them as the finger moves.
    void Select();
    void Unselect();

    void SetHandler(Handler handler) { m_handler = std::move(handler); }
    bool HasHandler() const { return static_cast<bool>(m_handler); }
    // The selector name the handler came from (set by the layout reader; tests find buttons by it).
    const std::string& SelectorName() const { return m_selectorName; }
    void SetSelectorName(const std::string& name) { m_selectorName = name; }

    // Runs the handler when the button is enabled; true when a handler ran.
    bool Activate();
    // How often a handler ran.
    unsigned Activations() const { return m_activations; }

protected:
    std::string Describe() const override;

private:
    void ShowState();

    Ptr<Node> m_normal;
    Ptr<Node> m_selected;
    Ptr<Node> m_disabled;
    bool m_enabled = true;
    bool m_isSelected = false;
    Handler m_handler;
    std::string m_selectorName;
    unsigned m_activations = 0;
};

// Holds buttons only. Registered as a swallowing targeted handler at kDefaultPriority (the
// priority can be changed like any layer's). A touch is claimed when the menu is enabled, it and
// all its ancestors are visible, no other touch is being tracked, and an enabled, visible button
// lies under the finger (the topmost one wins). That button is selected; as the finger moves the
// selection goes to the button under it, or to none. Lifting the finger unselects the button and
// then fires it; a cancelled touch only unselects.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    static Menu* Create();
    static Menu* Create(const std::vector<MenuButton*>& buttons);
    Menu();

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsTracking() const { return m_tracking; }
    MenuButton* SelectedButton() const { return m_selectedButton.Get(); }

    // The topmost enabled, visible button whose box holds the world point; null when none.
    MenuButton* ButtonAt(Point world) const;
    std::vector<MenuButton*> Buttons() const;

    bool OnTouch(const TouchEvent& touch) override;

protected:
    bool Accepts(const Node& child) const override;
    void LeavingStage() override;
    std::string Describe() const override;

private:
    void Choose(MenuButton* button);

    bool m_enabled = true;
    bool m_tracking = false;
    int m_trackedId = 0;
    Ptr<MenuButton> m_selectedButton;
};

}  // namespace stage
