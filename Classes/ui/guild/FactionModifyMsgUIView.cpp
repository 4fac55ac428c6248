// The guild text pop-up: binding, the wide edit box, the notice and slogan checks and the request.
#include "guild/FactionModifyMsgUIView.h"

#include "EventSystem.h"
#include "Guild/FactionBaseData.h"
#include "LoadPvrCczImage.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "guild/GuildRules.h"
#include "stage/NineSlice.h"
#include "stage/TextLabel.h"

using campaignui::Click;
using campaignui::Push;
using campaignui::Tip;
using campaignui::UiText;

namespace {

// Shows the guild's current notice or slogan, takes a new text and sends it. LayoutLoaded fills
// the labels and lays an edit box over its placeholder. InputReturned checks what was typed and
// keeps an accepted text in m_text, and onButtonCreate checks m_text again and sends the request
// that fits. The static CREATE_LAYER_TYPE picks the text, limit, tips and request; it is read anew
// at each use, so it must be set before the view is built and stay unchanged while the view is
// open. The UI class at the end turns show and close events into opening and closing the view.
constexpr const char* kSourceFile = "jni/../../Classes/ui/FactionModifyMsgUIView";
constexpr const char* kInputBackground = "n_op_0.png";
constexpr float kInputFontSize = 22.0f;
constexpr stage::Color3 kWhite{255, 255, 255};

// The first two fields are language ids for the tips, the third is a number: the one limit serves
// both the width test and the byte test, and is also printed in the tip.
struct TextRule {
    int emptyText;
    int filteredText;
    int limit;
};

// Empty, filtered, then too wide or longer than the request's field: the field would cut the text
// unseen, so it is refused like a wide one.
bool CheckText(const std::string& text, const TextRule& rule) {
    if (text.empty()) {
        Tip(UiText(rule.emptyText));
        return false;
    }
    if (!UtilTools::Fiter(text.c_str())) {
        Tip(UiText(rule.filteredText));
        return false;
    }
    // Two measures, one limit: compute_value gives the width, size() the bytes. With the slogan's
    // limit of 31, a text of 31 bytes passes the second test and one of 32 is refused however
    // narrow it is.
    if (compute_value(text) > rule.limit || text.size() > static_cast<std::size_t>(rule.limit)) {
        Tip(TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(FactionModifyMsgUIView::kWidthText, 1),
                               rule.limit));
        return false;
    }
    return true;
}

}  // namespace

// The loader and the screen's builder call create() with no argument, so this static is how the
// choice reaches a new view. All instances share it.
int FactionModifyMsgUIView::CREATE_LAYER_TYPE = FactionModifyMsgUIView::kNotice;

FactionModifyMsgUIView::FactionModifyMsgUIView() {
    TrackAs("FactionModifyMsgUIView");
}

// The box holds this view as its listener. Cutting the link first keeps a box that outlives the
// view from calling into a destroyed object. The pointer is null when the layout had no
// mNameEditSP.
FactionModifyMsgUIView::~FactionModifyMsgUIView() {
    if (m_textBox) m_textBox->SetListener(nullptr);
}

stage::MenuButton::Handler FactionModifyMsgUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonCreate") return [this](stage::Node* sender) { onButtonCreate(sender); };
    return {};
}

bool FactionModifyMsgUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mDescLB") return assignMember(mDescLB, node, "mDescLB", f);
    if (name == "mCreateLB") return assignMember(mCreateLB, node, "mCreateLB", f);
    if (name == "mContentLB") return assignMember(mContentLB, node, "mContentLB", f);
    if (name == "mNameEditSP") return assignMember(mNameEditSP, node, "mNameEditSP", f);
    return false;
}

void FactionModifyMsgUIView::LayoutLoaded() {
    const int limit = editsNotice() ? kNoticeLimit : kSloganLimit;
    if (mDescLB) {
        mDescLB->SetFontName(kFont);
        mDescLB->SetText(TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(kDescText, 1), kDescNumber, limit));
    }
    if (mCreateLB) {
        mCreateLB->SetFontName(kFont);
        mCreateLB->SetText(UiText(kButtonText));
    }
    // Without a guild the label is empty. Only the label gets the current text; m_text stays
    // empty, so pressing the button before a typed text was accepted ends in the empty-text tip.
    if (mContentLB) {
        mContentLB->SetFontName(kFont);
        const FactionBaseData* guild = guildrules::OwnGuild();
        mContentLB->SetText(!guild          ? std::string()
                            : editsNotice() ? std::string(guild->m_message.View())
                                            : std::string(guild->m_slogan.View()));
    }
    // The placeholder supplies the size and place of the edit box; without it the view keeps its
    // labels but takes no input.
    if (!mNameEditSP) return;
    const stage::Size size = mNameEditSP->ContentSize();
    const stage::Size box{size.width * mNameEditSP->ScaleX() * kBoxWidening,
                          size.height * mNameEditSP->ScaleY()};
    m_textBox =
        stage::TextInput::Create(box, LoadPvrCczImage::GetSingleton()->CreatScale9Sprite(kInputBackground));
    m_textBox->SetName("textBox");
    const stage::Point at = mNameEditSP->Position();
    // Dividing by kBoxWidening takes the widening out again, so the shift is half the
    // placeholder's own scaled width. A placeholder 200 wide at scale 1 gives a box 2000 wide,
    // moved right by 100 and not by 1000.
    m_textBox->SetPosition(at.x + box.width * 0.5f / kBoxWidening, at.y + box.height * 0.5f);
    m_textBox->SetFont(kFont, kInputFontSize);
    m_textBox->SetFontColor(kWhite);
    m_textBox->SetMaxLength(limit);
    m_textBox->SetReturnKey(stage::ReturnKey::Done);
    m_textBox->SetInputFlag(stage::InputFlag::AllCapitals);
    m_textBox->SetListener(this);
    AddChild(m_textBox.Get());
}

bool FactionModifyMsgUIView::nameLegal(const std::string& text) {
    return CheckText(text, {kEmptyNoticeText, kFilteredNoticeText, kNoticeLimit});
}

bool FactionModifyMsgUIView::nameLegal2(const std::string& text) {
    return CheckText(text, {kEmptySloganText, kFilteredSloganText, kSloganLimit});
}

bool FactionModifyMsgUIView::textLegal(const std::string& text) const {
    return editsNotice() ? nameLegal(text) : nameLegal2(text);
}

void FactionModifyMsgUIView::InputBegan(stage::TextInput& input) {
    if (&input != m_textBox.Get()) return;
    // Editing goes on from what the screen shows.
    input.SetText(mContentLB ? mContentLB->Text() : std::string());
}

// The label, not the box, displays the result, so the box is emptied whether or not the text
// passed. A refused text is dropped: m_text and the label keep their earlier values, and the next
// edit starts from that label.
void FactionModifyMsgUIView::InputReturned(stage::TextInput& input) {
    if (&input != m_textBox.Get()) return;
    if (textLegal(input.Text())) {
        m_text = input.Text();
        if (mContentLB) mContentLB->SetText(m_text);
    }
    input.SetText(std::string());
}

void FactionModifyMsgUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_FACTION_MODIFY_MSG_CLOSE);
    Click();
}

void FactionModifyMsgUIView::onButtonCreate(stage::Node*) {
    // This covers the case where no text was accepted yet, and ties the text to the current type:
    // 100 bytes taken as a notice would be refused here if the type had become the slogan.
    if (textLegal(m_text)) {
        if (editsNotice()) {
            SendLogicPacket::ASKModifyFactionMsg(m_text);
        } else {
            SendLogicPacket::ASKModifyFactionKouHao(m_text);
        }
    }
    Click();
}

stage::LayoutReader::Factory FactionModifyMsgUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(FactionModifyMsgUIView::create()); };
}

// --- FactionModifyMsgUI ----------------------------------------------------------------------------

FactionModifyMsgUI::FactionModifyMsgUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void FactionModifyMsgUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_FACTION_MODIFY_MSG_SHOW);
    m_careEvents.push_back(GAME_EVENT_FACTION_MODIFY_MSG_UPDATA);
    m_careEvents.push_back(GAME_EVENT_FACTION_MODIFY_MSG_CLOSE);
}

// The update event is handled and returned from first, which is why TakeScreenEvent gets kNoEvent
// between the show and close events.
void FactionModifyMsgUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (event->define->id == GAME_EVENT_FACTION_MODIFY_MSG_UPDATA) {
        UpdateData();
        return;
    }
    TakeScreenEvent(event,
                    {GAME_EVENT_FACTION_MODIFY_MSG_SHOW, kNoEvent, GAME_EVENT_FACTION_MODIFY_MSG_CLOSE});
}

void FactionModifyMsgUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<FactionModifyMsgUIView>(kLayoutFile, kViewClass); });
}

void FactionModifyMsgUI::UpdateData() {
    if (!CanRefresh()) return;
    // The cast is unchecked and relies on OnCreate building this view type and no other.
    static_cast<FactionModifyMsgUIView*>(m_view)->onDataUpdate(true);
}
