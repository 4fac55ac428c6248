// The announcement banner: layout of the clipped strip, the scroll of one announcement, the chat
// record it leaves and the ten-minute tip.
#include "Announcement.h"

#include <ctime>
#include <memory>
#include <random>

#include "Announcement/GCGameAnnouncementPacket.h"
#include "ChatData.h"
#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "NoticeData.h"
#include "UtilTools.h"
#include "stage/Actions.h"
#include "stage/ClipNode.h"
#include "stage/Layer.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"

namespace {

// Runs the scrolling banner. Notices wait in the shared NoticeData queue; playMessage takes them
// one at a time, lays out each as coloured labels on a strip that moves behind a clip, and
// moveDone starts the next when the strip has left. The m_busy flag links these steps: it is true
// while a strip moves and also while the banner is switched off, so playMessage has a single test
// for both. A timer adds random tips to the same queue. init must come first, because it creates
// the strip and the random source.
constexpr int kAnnouncementTable = 41;  // "Announcement.tab"
constexpr int kIdCell = 0;
constexpr int kKindCell = 1;
// The timer is scheduled and cancelled under this one key, so both calls in run must use it.
constexpr const char* kTipKey = "Announcement::clientMsg";

// clang-format off
constexpr stage::Color3 kSegmentColors[] = {
    {255, 255, 255}, {50, 220, 50}, {30, 144, 255}, {225, 0, 225},
    {255, 215, 0}, {0, 255, 255}, {225, 0, 0}, {255, 255, 0},
};
// clang-format on
static_assert(sizeof(kSegmentColors) / sizeof(kSegmentColors[0]) == 8, "colour codes 1 to 8");

// Looked up on each use rather than stored; null as long as there is no data pool, which callers
// must test.
NoticeData* Notices() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getNoticeData() : nullptr;
}

}  // namespace

Announcement::Announcement() {
    TrackAs("Announcement");
}

bool Announcement::init() {
    if (!BaseView::init()) return false;
    const stage::Size window = stage::Stage::Shared().WindowSize();
    // The stencil limits where the strip is visible. In a window of 1000 by 600 it is 845 by 18.6,
    // placed against the top right corner, so text vanishes at x = 155 on its way left.
    stage::ColorLayer* stencil = stage::ColorLayer::Create(
        stage::Color4{0, 0, 0, 255}, kStripWidth * window.width, kStripHeight * window.height);
    stencil->SetAnchor(stage::Point{1.0f, 1.0f});
    stencil->SetPosition(window.width, window.height);
    m_clip = stage::ClipNode::Create(stencil);
    m_clip->SetInverted(false);
    m_clip->SetPosition(0.0f, 0.0f);
    AddChild(m_clip.Get());
    m_strip = stage::Layer::Create();
    m_strip->SetName("announcementStrip");
    m_strip->SetPosition(0.0f, 0.0f);
    m_clip->AddChild(m_strip.Get());
    auto engine = std::make_shared<std::mt19937>(static_cast<std::uint32_t>(std::time(nullptr)));
    // The lambda shares ownership of the engine, so the generator's state lives on between draws
    // and in copies of the function. init overwrites m_random, so a source of one's own must be
    // set after it.
    m_random = [engine] { return static_cast<std::uint32_t>((*engine)()); };
    return true;
}

void Announcement::setRandomSource(RandomSource source) {
    if (source) m_random = std::move(source);
}

bool Announcement::SegmentColor(int code, stage::Color3& out) {
    if (code < 1 || code > 8) return false;
    // Codes count from 1 and the table from 0: code 5 reads entry 4, {255, 215, 0}.
    out = kSegmentColors[code - 1];
    return true;
}

void Announcement::clearStrip() {
    if (!m_strip) return;
    // Stopping the actions also cancels the pending moveDone call, so whoever clears the strip has
    // to set m_busy.
    m_strip->StopAllActions();
    m_strip->RemoveAllChildren(true);
}

void Announcement::run(bool on) {
    // Cancelling first makes a repeated run(true) restart the interval with a single timer.
    Unschedule(kTipKey);
    // Whatever scrolls goes: a message left running would share the strip with the next one.
    clearStrip();
    if (!on) {
        m_busy = true;
        return;
    }
    Schedule(
        kTipKey, [this](float elapsed) { clientMsg(elapsed); }, kTipInterval);
    // Must precede playMessage, whose loop does not start while the flag is set. A scroll cut off
    // by clearStrip never reaches moveDone, so nothing else would reset it.
    m_busy = false;
    playMessage();
}

void Announcement::playMessage() {
    NoticeData* notices = Notices();
    if (!notices) return;
    // An announcement that cannot be shown is still filed and dropped, and the next one starts at once.
    while (!m_busy) {
        // The Ptr holds the notice while it is shown, filed and taken off the queue. The loop goes
        // on until runMessage sets m_busy or the queue is empty.
        const stage::Ptr<Notice> notice(notices->getMessage());
        if (!notice) return;
        runMessage(notice.Get());
        fileInChat(*notice);
        notices->delYuanSuArr(notice.Get());
    }
}

bool Announcement::runMessage(Notice* notice) {
    if (!notice || !m_strip) return false;
    std::vector<std::string> pieces;
    std::vector<int> codes;
    UtilTools::ConvertStringToVector(notice->getMessageName().c_str(), pieces, "|");
    UtilTools::ConvertStringToIntVector(notice->getSecondText().c_str(), codes, "|");
    // Text and colours are parallel lists: "Hello|Bob" with "1|5" gives a white and a gold
    // segment. Each piece needs a code because codes[i] is read below; surplus codes are ignored.
    if (pieces.empty() || codes.size() < pieces.size()) {
        GAME_LOG(1, "announcement %s: %d pieces and %d colour codes, not shown", notice->getID().c_str(),
                 static_cast<int>(pieces.size()), static_cast<int>(codes.size()));
        return false;
    }

    const stage::Size window = stage::Stage::Shared().WindowSize();
    const float top = m_strip->ContentSize().height + 1.0f;
    float x = 0.0f;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        stage::TextLabel* label = stage::TextLabel::Create(pieces[i], kFont, kFontSize);
        stage::Color3 color;
        if (SegmentColor(codes[i], color)) label->SetColor(color);
        label->SetAnchor(stage::Point{0.0f, 1.0f});
        label->SetPosition(x, top);
        m_strip->AddChild(label);
        // Each segment starts where the one before it ended, so the final x is the width of the
        // whole text.
        x += label->ContentSize().width * label->ScaleX();
    }
    m_width = static_cast<int>(x);
    sys::ConsoleLog("text width : %d", m_width);
    // Short text counts as one window wide, which keeps it from crossing more slowly than a text
    // that just fills the window.
    if (m_width < static_cast<int>(window.width)) m_width = static_cast<int>(window.width);

    m_busy = true;
    m_strip->StopAllActions();
    // Starts 20 beyond the right edge and ends 10 beyond the left. In a window 960 wide, a text of
    // 400 counts as 960 and moves from 980 to -970. The duration is fixed, so longer texts move
    // faster: 1950 units in 12 seconds here, 2990 for a text of 2000.
    m_strip->SetPosition(window.width + 20.0f, m_strip->Position().y);
    m_strip->RunAction(stage::act::Sequence({
        stage::act::Delay(kStartDelay),
        stage::act::MoveTo(kScrollSeconds, stage::Point{-static_cast<float>(m_width) - 10.0f, 0.0f}),
        stage::act::Call([this](stage::Node*) { moveDone(); }),
    }));
    return true;
}

void Announcement::moveDone() {
    // Cleared before playMessage is called, which would otherwise return without playing.
    m_busy = false;
    if (m_strip) m_strip->RemoveAllChildren(true);
    NoticeData* notices = Notices();
    if (notices && notices->getMessage()) playMessage();
}

void Announcement::fileInChat(const Notice& notice) {
    DataPool* pool = DataPool::GetSingletonPtr();
    ChatData* chat = pool ? pool->getChatData() : nullptr;
    if (!chat) return;
    Record record;
    record.type = CHAT_TYPE_ANNOUNCEMENT;
    record.senderGuid = X_GUID(kSenderGuid);
    record.senderName = UtilTools::GET_TEXT_FROM_LANG(kSenderNameText, 0);
    std::vector<std::string> pieces;
    UtilTools::ConvertStringToVector(notice.getMessageName().c_str(), pieces, "|");
    for (const std::string& piece : pieces) record.text += piece;
    chat->AddChatMsg(record);
    // Sent after the record is added, so that a listener reading the chat finds it.
    if (EventSystem* events = EventSystem::GetSingletonPtr())
        events->PushEvent(GAME_EVENT_CHATMESSAGE_UPDATA);
}

void Announcement::clientMsg(float) {
    DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* table = tables ? tables->GetDataBase(kAnnouncementTable) : nullptr;
    if (!table) return;
    std::vector<DBRecord> tips;
    for (int line = 0; line < table->GetRecordsNum(); ++line) {
        const DBRecord row = table->GetRecordByLineNum(line);
        // A row without a readable kind yields -1 and so is not taken for a tip.
        if (row && row.GetInt(kKindCell, -1) == kTipKind) tips.push_back(row);
    }
    // Without tip rows there is nothing to pick from.
    if (tips.empty()) return;
    // The remainder keeps the index within the list: a draw of 7 with 3 tips picks index 1.
    const DBRecord& row = tips[m_random() % tips.size()];
    GCGameAnnouncementPacket packet;
    packet.m_templateId = row.GetInt(kIdCell, -1);
    packet.m_type = row.GetInt(kKindCell, -1);
    const stage::Ptr<Notice> notice = Notice::create();
    notice->setDate(&packet);
    if (NoticeData* notices = Notices()) notices->pushTonoticeArr(notice.Get());
    // Does nothing while another message scrolls; the tip then stays queued until moveDone asks
    // for the next one.
    playMessage();
}
