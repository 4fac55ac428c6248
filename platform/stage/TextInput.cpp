// Text inputs: typed text within its character limit, the listener sequence and the recorded
// keyboard.
#include "TextInput.h"

#include "NineSlice.h"
#include "Stage.h"
#include "TextLabel.h"
#include "TouchRouter.h"

namespace stage {
namespace {

// Edits a UTF-8 string and shows it, or the placeholder, through one label child that ShowText
// brings up to date. A tap or a call to Type leads to BeginEditing, which ends the editing of the
// input in g_editing before this one takes its place. Type and EraseLast change m_text and finish
// in Changed, which updates the label before the listener hears of it; SetText updates the label
// only.
TextInput* g_editing = nullptr;  // not owned: cleared when that input stops editing or goes

// Continuation bytes have 10 as their top two bits. In the two-byte character C3 A9, A9 & C0 is 80
// and continues, while C3 & C0 is C0 and starts the character.
bool ContinuesCharacter(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void TextInputListener::InputBegan(TextInput&) {}
void TextInputListener::InputChanged(TextInput&, const std::string&) {}
void TextInputListener::InputEnded(TextInput&) {}
void TextInputListener::InputReturned(TextInput&) {}

std::size_t TextInput::CountCharacters(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        if (!ContinuesCharacter(byte)) ++count;
    }
    return count;
}

std::string TextInput::FirstCharacters(const std::string& text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ContinuesCharacter(static_cast<unsigned char>(text[i]))) continue;
        // The cut falls on the first byte of the next character, so the last one kept is whole.
        // For the bytes 61 C3 A9 62 and two characters, it happens at i = 3 and keeps three bytes.
        if (seen == characters) return text.substr(0, i);
        ++seen;
    }
    return text;
}

TextInput* TextInput::Create(Size size, NineSlice* background) {
    return stage::Create<TextInput>(size, background);
}

TextInput::TextInput(Size size, NineSlice* background) {
    TrackAs("TextInput");
    SetAnchor(Point{0.5f, 0.5f});
    SetContentSize(size);
    if (background) {
        background->SetAnchor(Point{});
        background->SetPosition(0.0f, 0.0f);
        background->SetPreferredSize(size);
        AddChild(background, -1);
    }
    m_label = TextLabel::Create("", m_font, m_fontSize);
    m_label->SetAnchor(Point{0.0f, 0.5f});
    m_label->SetPosition(0.0f, size.height / 2.0f);
    AddChild(m_label);
    ShowText();
}

TextInput::~TextInput() {
    // An input can be editing without ever having entered the stage, so LeavingStage alone would
    // not keep g_editing from dangling.
    if (g_editing == this) g_editing = nullptr;
}

TextInput* TextInput::Editing() { return g_editing; }

void TextInput::SetText(const std::string& text) {
    m_text = text;
    ShowText();
}

void TextInput::SetPlaceholder(const std::string& text) {
    m_placeholder = text;
    ShowText();
}

const std::string& TextInput::ShownText() const { return m_label->Text(); }

void TextInput::SetFont(const std::string& font, float size) {
    m_font = font;
    m_fontSize = size;
    ShowText();
}

void TextInput::SetFontColor(Color3 color) {
    m_fontColor = color;
    ShowText();
}

void TextInput::SetPlaceholderFont(const std::string& font, float size) {
    m_placeholderFont = font;
    m_placeholderFontSize = size;
    ShowText();
}

void TextInput::SetPlaceholderColor(Color3 color) {
    m_placeholderColor = color;
    ShowText();
}

void TextInput::ShowText() {
    const bool placeholder = m_text.empty();
    m_label->SetText(placeholder ? m_placeholder : m_text);
    // Without a font of its own the placeholder borrows the text's font name, but never its size:
    // SetFont with size 30 leaves the placeholder at 20 until SetPlaceholderFont is called.
    const std::string& font = placeholder && !m_placeholderFont.empty() ? m_placeholderFont : m_font;
    m_label->SetFontName(font);
    m_label->SetFontSize(placeholder ? m_placeholderFontSize : m_fontSize);
    m_label->SetColor(placeholder ? m_placeholderColor : m_fontColor);
}

void TextInput::BeginEditing() {
    if (m_editing) return;
    // The other input's listener hears InputEnded before this one's hears InputBegan.
    if (g_editing) g_editing->EndEditing();
    // A listener may drop the last outside reference to the input during its call; this one keeps
    // the object alive until the method returns.
    Ptr<Node> keep(this);
    m_editing = true;
    g_editing = this;
    ++m_openings;
    if (m_listener) m_listener->InputBegan(*this);
}

void TextInput::Changed() {
    ShowText();
    if (m_listener) m_listener->InputChanged(*this, m_text);
}

bool TextInput::Type(const std::string& typed) {
    BeginEditing();
    // Checked again because the listener may have ended the editing from within InputBegan. Empty
    // text still opens the keyboard.
    if (!m_editing || typed.empty()) return false;
    std::string added = typed;
    if (m_maxLength > 0) {
        const std::size_t limit = static_cast<std::size_t>(m_maxLength);
        const std::size_t have = CountCharacters(m_text);
        // With a limit of 5 and 3 characters present, typing 4 adds the first 2. SetText can leave
        // more than the limit, and the comparison then keeps the unsigned subtraction from
        // wrapping.
        added = have >= limit ? std::string() : FirstCharacters(typed, limit - have);
    }
    if (added.empty()) return false;
    Ptr<Node> keep(this);
    m_text += added;
    Changed();
    return true;
}

bool TextInput::EraseLast() {
    if (m_text.empty()) return false;
    // Steps back from the last byte to the one that starts its character: for 61 C3 A9, cut goes
    // from 2 to 1 and 61 remains.
    std::size_t cut = m_text.size() - 1;
    while (cut > 0 && ContinuesCharacter(static_cast<unsigned char>(m_text[cut]))) --cut;
    Ptr<Node> keep(this);
    m_text.erase(cut);
    Changed();
    return true;
}

bool TextInput::PressReturn() {
    if (!m_editing) return false;
    Ptr<Node> keep(this);
    EndEditing();
    // The pointer is tested after EndEditing because the listener may have cleared itself in
    // InputEnded.
    if (m_listener) m_listener->InputReturned(*this);
    return true;
}

void TextInput::EndEditing() {
    if (!m_editing) return;
    Ptr<Node> keep(this);
    // State is cleared before the call, so a listener that asks sees editing as over, and a nested
    // EndEditing returns at once.
    m_editing = false;
    if (g_editing == this) g_editing = nullptr;
    if (m_listener) m_listener->InputEnded(*this);
}

bool TextInput::OnTouch(const TouchEvent& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            // While one finger is down a second is refused, so m_pressedId stays that of the
            // first.
            if (m_pressed || !m_enabled || !isVisibleTransfer(false) || !ContainsWorldPoint(touch.location))
                return false;
            m_pressed = true;
            m_pressedId = touch.id;
            return true;
        // Movement does not cancel the press; only where the finger lifts decides.
        case TouchPhase::Moved: return true;
        case TouchPhase::Ended:
            if (!m_pressed || touch.id != m_pressedId) return false;
            m_pressed = false;
            if (ContainsWorldPoint(touch.location)) BeginEditing();
            return true;
        case TouchPhase::Cancelled: m_pressed = false; return true;
    }
    return false;
}

void TextInput::EnteringStage() { Stage::Shared().Touches().AddTargeted(*this, kTouchPriority, true); }

void TextInput::LeavingStage() {
    // A press left standing would make OnTouch refuse each new one after the input returns to the
    // stage.
    m_pressed = false;
    if (m_editing) {
        m_editing = false;
        if (g_editing == this) g_editing = nullptr;
    }
    if (Stage* stage = Stage::Existing()) stage->Touches().Remove(*this);
}

std::string TextInput::Describe() const {
    std::string out = "text=\"" + m_text + "\"";
    if (!m_placeholder.empty()) out += " placeholder=\"" + m_placeholder + "\"";
    if (m_maxLength > 0) out += " max=" + std::to_string(m_maxLength);
    if (m_editing) out += " editing";
    if (!m_enabled) out += " disabled";
    return out;
}

}  // namespace stage
