// The guild text pop-up: editing the own guild's notice or its slogan, checked when typed and again
// on the button before the one request goes out.
#pragma once

#include <cstddef>
#include <string>

#include "BaseView.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/TextInput.h"

namespace stage {
class NineSlice;
class TextLabel;
}  // namespace stage

class FactionModifyMsgUIView final : public BaseView, public stage::TextInputListener {
public:
    static constexpr int kNotice = 1;
    static constexpr int kSlogan = 2;
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kDescText = 24079;  // a format: 4, then the limit
    static constexpr int kDescNumber = 4;
    static constexpr int kButtonText = 14013;
    static constexpr int kEmptyNoticeText = 24049, kFilteredNoticeText = 24050;
    static constexpr int kEmptySloganText = 24056, kFilteredSloganText = 24057;
    static constexpr int kWidthText = 22006;  // a format: the limit
    // Widths and characters each text may take; its field holds as many bytes and a zero.
    static constexpr int kNoticeLimit = 150;
    static constexpr int kSloganLimit = 31;
    static constexpr float kBoxWidening = 10.0f;

    // 1 edits the notice; any other value the slogan. Callers set it before the show.
    static int CREATE_LAYER_TYPE;

    static FactionModifyMsgUIView* create() { return BaseView::Make<FactionModifyMsgUIView>(); }
    FactionModifyMsgUIView();

    bool init() { return true; }
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // The texts, the current notice or slogan, and the edit box.
    void LayoutLoaded() override;
    // The screen shows nothing that changes.
    void onDataUpdate(bool) {}

    // The notice check and the slogan check: true when the text may be sent, else its one tip.
    static bool nameLegal(const std::string& text);
    static bool nameLegal2(const std::string& text);

    void InputBegan(stage::TextInput& input) override;
    void InputReturned(stage::TextInput& input) override;

    void onButtonClose(stage::Node* sender);
    void onButtonCreate(stage::Node* sender);

    bool editsNotice() const { return CREATE_LAYER_TYPE == kNotice; }
    const std::string& textToSend() const { return m_text; }
    stage::TextInput* textBox() const { return m_textBox.Get(); }

    stage::Ptr<stage::TextLabel> mDescLB, mCreateLB, mContentLB;
    stage::Ptr<stage::NineSlice> mNameEditSP;

private:
    ~FactionModifyMsgUIView() override;

    // The check of the type being edited.
    bool textLegal(const std::string& text) const;

    std::string m_text;  // empty until a typed text passes
    stage::Ptr<stage::TextInput> m_textBox;
};

class FactionModifyMsgUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class FactionModifyMsgUI final : public UI {
public:
    static constexpr const char* kGuideName = "FactionModifyMsg";
    static constexpr const char* kLayoutFile = "FactionModifyMsg";
    static constexpr const char* kViewClass = "FactionModifyMsgUIView";
    static constexpr int kGroup = 3;

    FactionModifyMsgUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpdateData();
};
