// The VIP privileges browser: its controller, binding, page strip, pages and title.
#include "VIPPrivilegeUI.h"

#include <algorithm>
#include <vector>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "EventSystem.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "PlayerData.h"
#include "PlayerScreenKit.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

using namespace playerscreen;

namespace {

// Shows what each VIP level grants, one page per line of the VIP table. LayoutLoaded builds the
// page strip with the view as its listener; the strip asks scrollViewInitPage for the content of a
// page and reports the end of a scroll to scrollViewScrollEnd. Pages and title both read their
// line through PageLists, where entry 0 is the explanation and the rest are the privileges. The
// arrows and the scroll end both lead to setTitle, which keeps the heading in step with the page.
constexpr int kVipTable = 40;
constexpr int kDefaultExplainText = 13732, kTitleText = 11300;
constexpr int kRechargeTab = 3;
constexpr int kTextBytes = 1023;  // what a 1024-byte buffer holds before its terminating zero
constexpr stage::Color3 kPageColour{50, 255, 150};

const DataBase* VipTable() {
    return TableByIndex(kVipTable);
}

// The two lists of a line; false when the line is missing or its lists differ in length.
bool PageLists(int line, std::vector<int>& texts, std::vector<int>& values) {
    const DataBase* table = VipTable();
    const DBRecord row = table ? table->GetRecordByLineNum(line) : DBRecord();
    if (!row) return false;
    UtilTools::ConvertStringToIntVector(row.GetText(VIPPrivilegeUIView::kTextCell, ""), texts, "|");
    UtilTools::ConvertStringToIntVector(row.GetText(VIPPrivilegeUIView::kValueCell, ""), values, "|");
    // Equal lengths let callers use one index for both lists. Two empty lists also pass, so
    // callers must still check before reading entry 0.
    return texts.size() == values.size();
}

// A general text formatted with its value, cut at a character boundary to what the buffer holds.
std::string Formatted(int textId, int value) {
    std::string text = TextFormat::Format(LangText(textId).c_str(), value);
    if (text.size() > static_cast<std::size_t>(kTextBytes)) {
        // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to that
        // character's first byte. If a three-byte character starts at 1022, byte 1023 is a
        // continuation, the cut becomes 1022 and the whole character is dropped instead of being
        // split.
        std::size_t cut = kTextBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

}  // namespace

VIPPrivilegeUIView::VIPPrivilegeUIView() {
    TrackAs("VIPPrivilegeUIView");
}

VIPPrivilegeUIView::~VIPPrivilegeUIView() {
    // The strip was given this view as its listener; clearing it keeps a strip that outlives the
    // view from calling a destroyed object.
    if (m_pages) m_pages->SetListener(nullptr);
}

stage::MenuButton::Handler VIPPrivilegeUIView::ResolveSelector(const std::string& selector) {
    if (selector == "VIPPBack") return [this](stage::Node* sender) { onBackButon(sender); };
    if (selector == "onButtonLeft") return [this](stage::Node* sender) { onButtonLeft(sender); };
    if (selector == "onButtonRight") return [this](stage::Node* sender) { onButtonRight(sender); };
    return {};
}

bool VIPPrivilegeUIView::BindMember(const std::string& name, stage::Node* node) {
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus");
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg");
    if (name == "vipPrivilegeTitle") return assignMember(m_title, node, "vipPrivilegeTitle");
    if (name == "explainTxt") return assignMember(m_explain, node, "explainTxt");
    if (name == "leftBtn") return assignMember(m_leftBtn, node, "leftBtn");
    if (name == "rightBtn") return assignMember(m_rightBtn, node, "rightBtn");
    return false;
}

void VIPPrivilegeUIView::LayoutLoaded() {
    // Set before the table check, so the explanation has its default text even when the table is
    // missing. In that case no strip is built and m_pages stays null, which is why the arrow
    // handlers test it.
    SetCaption(m_explain.Get(), UiText(kDefaultExplainText));
    const DataBase* table = VipTable();
    if (!table) return;
    SetCaption(m_title.Get(), UiText(kTitleText));

    const stage::Size window = stage::Stage::Shared().WindowSize();
    // Stored before createContainer because scrollViewInitPage lays its text out by m_pageSize. A
    // 1000 by 600 window gives pages of 720 by 300.
    m_pageSize = stage::Size{0.72f * window.width, 0.5f * window.height};
    m_pages = ScrollViewPage::create(m_pageSize);
    m_pages->SetAnchor(stage::Point{0.5f, 0.0f});
    m_pages->createContainer(this, table->GetRecordsNum(), m_pageSize);
    m_pages->SetViewSize(m_pageSize);
    m_pages->SetOffset(stage::Point{0.0f, 0.0f});
    m_pages->SetAxis(stage::ScrollAxis::Horizontal);
    m_pages->SetPosition(0.5f * window.width, 0.18f * window.height);
    AddChild(m_pages.Get());

    // Level n is line n - 1; level 0 (or a level past the table) opens on the nearest page.
    PlayerData* player = OwnPlayer();
    if (player && player->getVIPData()) {
        // An empty table would give -1 here; raising it to 0 keeps the upper bound of the clamp
        // from falling below the lower one, which std::clamp does not allow.
        const int last = std::max(m_pages->getPageCount() - 1, 0);
        m_pages->directToPage(std::clamp(player->getVIPData()->getVipLvl() - 1, 0, last));
    }
    // Sets the heading of the opening page directly, also when there is no player data and the
    // strip stays where it began.
    setTitle(m_pages->getCurPage());
}

void VIPPrivilegeUIView::scrollViewInitPage(stage::Node* page, int index) {
    std::vector<int> texts, values;
    if (!page || !PageLists(index + m_lineOffset, texts, values)) return;
    std::string text;
    for (std::size_t i = 1; i < texts.size(); ++i) {
        text += std::to_string(i);
        text += ".";
        text += Formatted(texts[i], values[i]);
        text += "\n";
    }
    if (text.empty()) return;
    stage::TextLabel* label =
        stage::TextLabel::Create(text, kFont, kPageFontSize, stage::Size{m_pageSize.width, 0.0f},
                                 stage::HAlign::Left, stage::VAlign::Center);
    // Anchored at its top left corner, so the text runs down from a fixed point however many lines
    // it has. On a 720 by 300 page that point is (28.8, 285).
    label->SetAnchor(stage::Point{0.0f, 1.0f});
    label->SetPosition(0.04f * m_pageSize.width, 0.95f * m_pageSize.height);
    label->SetColor(kPageColour);
    page->AddChild(label);
}

void VIPPrivilegeUIView::scrollViewScrollEnd(stage::Node*, int index) {
    setTitle(index);
}

void VIPPrivilegeUIView::setTitle(int page) {
    std::vector<int> texts, values;
    if (!PageLists(page, texts, values) || texts.empty()) return;
    // A first value of -1 means the level has no explanation of its own, so the default text is
    // used; any other value is formatted into the level's own text.
    if (m_explain)
        m_explain->SetText(values[0] == -1 ? UiText(kDefaultExplainText) : Formatted(texts[0], values[0]));
    // Pages count from 0 and levels from 1, so page 0 reads VIP 1.
    if (m_title) m_title->SetText(TextFormat::Format("VIP %d", page + 1));
}

void VIPPrivilegeUIView::onDataUpdate(bool full) {
    // Only the status bar is refreshed; the pages keep the text they were built with.
    if (full && mMainStatus) mMainStatus->onDataUpdate(true);
}

void VIPPrivilegeUIView::onBackButon(stage::Node*) {
    // A static of the store view, so the chosen tab outlives this screen; it is set before the
    // close event is pushed.
    SecretStoreUIView::s_beginType = kRechargeTab;
    Push(GAME_EVENT_VIP_PRIVILEGE_CLOSE);
    Click(0);
}

void VIPPrivilegeUIView::onButtonLeft(stage::Node*) {
    if (m_pages) {
        m_pages->scrollToPrePage();
        // Updates the heading at the tap; scrollViewScrollEnd sets it again from the page it is
        // given.
        setTitle(m_pages->getCurPage());
    }
    Click(0);
}

void VIPPrivilegeUIView::onButtonRight(stage::Node*) {
    if (m_pages) {
        m_pages->scrollToNextPage();
        setTitle(m_pages->getCurPage());
    }
    Click(0);
}

stage::LayoutReader::Factory VIPPrivilegeUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(VIPPrivilegeUIView::create()); };
}

VIPPrivilegeUI::VIPPrivilegeUI() {
    m_layoutName = "vipPrivilege";
    m_mutexGroup = 2;
}

void VIPPrivilegeUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_VIP_PRIVILEGE_SHOW);
    m_careEvents.push_back(GAME_EVENT_VIP_PRIVILEGE_CLOSE);
}

void VIPPrivilegeUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // The middle slot is the refresh event, which this screen does not have.
    TakeScreenEvent(event, {GAME_EVENT_VIP_PRIVILEGE_SHOW, kNoEvent, GAME_EVENT_VIP_PRIVILEGE_CLOSE});
}

void VIPPrivilegeUI::OnCreate() {
    // Keeps an existing view, so a repeated call does not build a second one and lose the pointer
    // to the first.
    if (m_view) return;
    // The bars' loaders come with every layout read.
    m_view = BaseView::CreateFromLayout<VIPPrivilegeUIView>("VipTeQuanView", "VIPPrivilegeUIView");
}

void VIPPrivilegeUI::UpData() {
    if (!CanRefresh()) return;
    if (auto* view = dynamic_cast<VIPPrivilegeUIView*>(m_view)) view->onDataUpdate(true);
}
