// A one-box text field: what was typed, a placeholder, a length limit in characters, and the
// keyboard settings, which are recorded (there is no keyboard to show).
#pragma once

#include <cstddef>
#include <string>

#include "Node.h"

namespace stage {

class NineSlice;
class TextInput;
class TextLabel;

// The key in the keyboard's corner.
enum class ReturnKey { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

// How the keyboard treats what is typed.
enum class InputFlag {
    Password = 0,
    Sensitive = 1,
    CapitalWords = 2,
    CapitalSentences = 3,
    AllCapitals = 4,
};

// Told as editing goes on: began, then changed for each change of the text, then ended and, when
// the player pressed the return key, returned.
class TextInputListener {
public:
    virtual void InputBegan(TextInput& input);
    virtual void InputChanged(TextInput& input, const std::string& text);
    virtual void InputEnded(TextInput& input);
    virtual void InputReturned(TextInput& input);

protected:
    ~TextInputListener() = default;
};

// Anchored at its centre, of the size given at creation, over an optional stretched background.
// A label child shows the text, or the placeholder while the text is empty. Registered as a
// swallowing targeted handler at kTouchPriority: a tap (down and up inside the box while it and
// its ancestors are visible and it is enabled) opens the keyboard. One input edits at a time:
// opening the keyboard for another ends this one's editing. Leaving the stage closes the keyboard
// without telling the listener.
class TextInput : public Node {
public:
    static constexpr int kTouchPriority = -128;

    // Null background: no background.
    static TextInput* Create(Size size, NineSlice* background = nullptr);
    TextInput(Size size, NineSlice* background);

    const std::string& Text() const { return m_text; }
    // Sets the text as given (no limit, no listener call).
    void SetText(const std::string& text);
    const std::string& Placeholder() const { return m_placeholder; }
    void SetPlaceholder(const std::string& text);
    // What the label shows now.
    const std::string& ShownText() const;

    void SetFont(const std::string& font, float size);
    const std::string& FontName() const { return m_font; }
    float FontSize() const { return m_fontSize; }
    void SetFontColor(Color3 color);
    Color3 FontColor() const { return m_fontColor; }
    void SetPlaceholderFont(const std::string& font, float size);
    const std::string& PlaceholderFontName() const { return m_placeholderFont; }
    float PlaceholderFontSize() const { return m_placeholderFontSize; }
    void SetPlaceholderColor(Color3 color);
    Color3 PlaceholderColor() const { return m_placeholderColor; }

    // The most characters (UTF-8 characters, not bytes) typing may leave; 0 or less: no limit.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int characters) { m_maxLength = characters; }
    ReturnKey GetReturnKey() const { return m_returnKey; }
    void SetReturnKey(ReturnKey key) { m_returnKey = key; }
    InputFlag GetInputFlag() const { return m_inputFlag; }
    void SetInputFlag(InputFlag flag) { m_inputFlag = flag; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    // Not owned: the listener (usually the view holding the input) clears itself before it goes.
    void SetListener(TextInputListener* listener) { m_listener = listener; }

    // --- The keyboard ------------------------------------------------------------------------
    bool IsEditing() const { return m_editing; }
    // The input the keyboard serves, or null.
    static TextInput* Editing();
    // How often the keyboard opened for this input.
    int KeyboardOpenings() const { return m_openings; }
    // Opens the keyboard (nothing when it is open for this input already).
    void BeginEditing();
    // Appends typed text, opening the keyboard first when needed; the text is cut at the last
    // whole character that fits the limit. True when the text changed.
    bool Type(const std::string& typed);
    // Removes the last character; true when there was one.
    bool EraseLast();
    // The return key: editing ends, then the listener hears the return. False when not editing.
    bool PressReturn();
    // Closes the keyboard without a return (the player tapped elsewhere).
    void EndEditing();

    bool OnTouch(const TouchEvent& touch) override;

    // UTF-8 characters of a text: bytes that do not continue a character (malformed bytes count one
    // each).
    static std::size_t CountCharacters(const std::string& text);
    // The first `characters` characters of a text.
    static std::string FirstCharacters(const std::string& text, std::size_t characters);

protected:
    ~TextInput() override;
    void EnteringStage() override;
    void LeavingStage() override;
    std::string Describe() const override;

private:
    void ShowText();
    void Changed();

    std::string m_text;
    std::string m_placeholder;
    std::string m_font;
    float m_fontSize = 20.0f;
    Color3 m_fontColor;
    std::string m_placeholderFont;
    float m_placeholderFontSize = 20.0f;
    Color3 m_placeholderColor{128, 128, 128};
    int m_maxLength = 0;
    ReturnKey m_returnKey = ReturnKey::Default;
    InputFlag m_inputFlag = InputFlag::Sensitive;
    bool m_enabled = true;
    bool m_editing = false;
    bool m_pressed = false;
    int m_pressedId = 0;
    int m_openings = 0;
    TextInputListener* m_listener = nullptr;  // not owned
    TextLabel* m_label = nullptr;             // a child: the input owns it
};

}  // namespace stage
