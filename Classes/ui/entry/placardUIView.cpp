// The notice board: the notice blocks with their styles, the column, the pop-in and the close.
#include "placardUIView.h"

#include <cctype>
#include <cstdlib>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "PlacardData.h"
#include "PlacardRecord.h"
#include "ScrollViewEx.h"
#include "SoundSystem.h"
#include "UISystem.h"
#include "UtilTools.h"
#include "stage/Actions.h"
#include "stage/Layer.h"
#include "stage/Stage.h"

namespace {

// Draws the notice records of the data pool as one scrolling column and opens or closes the board
// on a single event. A refresh runs from placardUI into onDataUpdate, which drops the old
// container, turns the records into blocks with createPBV, stacks them from the bottom up and
// plays the pop-in. The close button pushes the same event with an argument, which placardUI takes
// as the order to hide. Whether a plain event may open the board rests on fristShow, which belongs
// to the class and not to one object.
constexpr const char* kSourceFile = "jni/../../Classes/ui/placardUIView";

// "|"-separated entries; a text of "-1" (or none) gives none.
std::vector<std::string> Entries(const char* text) {
    std::vector<std::string> out;
    // Only a text that is "-1" as a whole counts as none. A list such as "20|-1" keeps its second
    // entry, which SizeOf then turns into 0.
    if (!text || std::string(text) == "-1") return out;
    UtilTools::ConvertStringToVector(text, out, "|");
    return out;
}

// An entry as an integer; anything that is not a whole number gives 0.
int SizeOf(const std::string& entry) {
    if (entry.empty()) return 0;
    char* end = nullptr;
    const long value = std::strtol(entry.c_str(), &end, 10);
    // Trailing characters refuse the entry, so "24px" gives 0, and the cap of 1000 also stops the
    // huge value strtol returns on overflow before the cast to int. A result of 0 lies below
    // kMinSize, so mInit puts the default size in its place.
    if (!end || *end != '\0' || value < 0 || value > 1000) return 0;
    return static_cast<int>(value);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

}  // namespace

// --- PlacardBaseView ------------------------------------------------------------------------------

PlacardBaseView::PlacardBaseView() {
    TrackAs("PlacardBaseView");
}

PlacardBaseView* PlacardBaseView::createPBV(const PlacardRecord* record, stage::Size size) {
    PlacardBaseView* view = stage::Create<PlacardBaseView>();
    return view->mInit(record, size) ? view : nullptr;
}

std::string PlacardBaseView::analysisString(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '#') c = '\n';
    return out;
}

stage::Color3 PlacardBaseView::ParseColor(const std::string& entry) {
    const stage::Color3 white{255, 255, 255};
    if (entry.size() != 6) return white;
    std::uint8_t parts[3];
    // Two digits make one channel: "FF8000" gives 255, then 8 * 16 + 0 = 128, then 0. One bad
    // digit turns the whole colour white, not just its channel.
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(entry[2 * i]);
        const int low = HexDigit(entry[2 * i + 1]);
        if (high < 0 || low < 0) return white;
        parts[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return stage::Color3{parts[0], parts[1], parts[2]};
}

bool PlacardBaseView::mInit(const PlacardRecord* record, stage::Size size) {
    if (!record) return false;
    m_recordId = record->getId();
    const std::vector<std::string> contents = Entries(record->getContent());
    const std::vector<std::string> colors = Entries(record->getColor());
    const std::vector<std::string> fonts = Entries(record->getFont());
    const std::vector<std::string> sizes = Entries(record->getSize());

    float y = 0.0f;
    float height = 0.0f;
    // The contents set the number of labels; fonts, sizes and colours are matched by index. A
    // shorter list leaves the later labels on the defaults, and surplus style entries are ignored.
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const std::string font =
            i < fonts.size() && fonts[i] != "-1" && !fonts[i].empty() ? fonts[i] : kDefaultFont;
        int fontSize = i < sizes.size() ? SizeOf(sizes[i]) : 0;
        // A size out of range is replaced, not clamped: 17 becomes 24, not 18, while 18 and 30
        // themselves are kept.
        if (fontSize < kMinSize || fontSize > kMaxSize) fontSize = kDefaultSize;
        const stage::Color3 color = i < colors.size() ? ParseColor(colors[i]) : stage::Color3{255, 255, 255};
        stage::TextLabel* label =
            stage::TextLabel::Create(analysisString(contents[i]), font, static_cast<float>(fontSize),
                                     stage::Size{kWrapShare * size.width, 0.0f}, stage::HAlign::Left);
        // Anchored at its top-left corner, a label hangs down from y. Labels 30 and 50 high stand
        // at 0 and -30 and give a total height of 80.
        label->SetAnchor(stage::Point{0.0f, 1.0f});
        label->SetColor(color);
        label->SetPosition(0.0f, y);
        AddChild(label);
        m_labels.push_back(label);
        const float labelHeight = label->ContentSize().height;
        y -= labelHeight;
        height += labelHeight;
    }
    // The height is positive although the labels lie below the origin, so whoever places the block
    // must put its origin at the top of the band meant for it.
    m_size = stage::Size{size.width, height};
    SetContentSize(m_size);
    return true;
}

// --- placardUIView --------------------------------------------------------------------------------

placardUIView::placardUIView() {
    TrackAs("placardUIView");
}

stage::MenuButton::Handler placardUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose" || selector == "onButtonClose1")
        return [this](stage::Node* sender) { closeInfoCallBack(sender); };
    return {};
}

bool placardUIView::BindMember(const std::string& name, stage::Node* node) {
    if (name == "PlacardTitle") return assignMember(m_title, node, "PlacardTitle", kSourceFile);
    if (name == "closeBtnTxt") return assignMember(m_closeTxt, node, "closeBtnTxt", kSourceFile);
    return false;
}

// Nothing is filled in at load time; the texts and the column come with onDataUpdate.
void placardUIView::LayoutLoaded() {}

void placardUIView::onDataUpdate(bool) {
    if (m_title) {
        m_title->SetFontName(kFont);
        m_title->SetText(UtilTools::GET_TEXT_FROM_LANG(kTitleText, 1));
    }
    if (m_closeTxt) {
        m_closeTxt->SetFontName(kFont);
        m_closeTxt->SetText(UtilTools::GET_TEXT_FROM_LANG(kCloseText, 1));
    }

    const stage::Size w = stage::Stage::Shared().WindowSize();
    // The old container leaves the tree before the pointer is replaced; otherwise it would stay on
    // screen beneath the new one.
    if (m_container) m_container->RemoveFromParent(true);
    m_container = stage::Node::Create();
    m_scroll = nullptr;
    // The list holds plain pointers into the old column, so it must be emptied together with the
    // container and the scroll view that kept those blocks alive.
    m_notices.clear();
    m_container->SetContentSize(w);
    // The centre anchor makes the pop-in grow from the middle of the window.
    m_container->SetAnchor(stage::Point{0.5f, 0.5f});
    m_container->SetPosition(w.width / 2.0f, w.height / 2.0f);
    AddChild(m_container.Get());

    const DataPool* pool = DataPool::GetSingletonPtr();
    const PlacardData* store = pool ? pool->GetPlacardData() : nullptr;
    if (store) {
        stage::Layer* column = stage::Layer::Create();
        // Read before the column gets its final size, so the left margin below is a share of the
        // layer's initial width.
        const stage::Size columnSize = column->ContentSize();
        float height = 0.0f;
        std::vector<PlacardBaseView*> bottomUp;
        // The running height grows upwards, so the last record is placed first and ends at the
        // bottom. With heights 100 and 60, the second notice gets origin 60 and the first 160,
        // filling the bands 0 to 60 and 60 to 160.
        for (int i = store->getRecordNums() - 1; i >= 0; --i) {
            const PlacardRecord* record = store->getPlacardRecord(static_cast<unsigned>(i));
            if (!record) continue;
            PlacardBaseView* notice =
                PlacardBaseView::createPBV(record, stage::Size{0.95f * w.width, w.height});
            if (!notice) continue;
            height += notice->getPBVSize().height * notice->ScaleY();
            // A notice's lines hang down from its origin, so the origin is its top-left corner: the
            // origin stands at the running height, and the notice fills the band just below it.
            notice->SetAnchor(stage::Point{0.0f, 0.0f});
            notice->SetPosition(0.14f * columnSize.width, height);
            column->AddChild(notice);
            bottomUp.push_back(notice);
        }
        m_notices.assign(bottomUp.rbegin(), bottomUp.rend());
        column->SetContentSize(stage::Size{0.95f * w.width, height});
        m_scroll = ScrollViewEx::create(stage::Size{0.95f * w.width, 0.62f * w.height}, column);
        m_scroll->SetAxis(stage::ScrollAxis::Vertical);
        m_scroll->SetPosition(-0.05f * w.width, 0.21f * w.height);
        m_scroll->SetOffset(m_scroll->MinOffset());
        m_container->AddChild(m_scroll.Get());
    }

    namespace act = stage::act;
    m_container->SetScale(0.1f);
    // The first step takes no time and jumps to half size; the others overshoot to 1.1, dip to 0.9
    // and settle at 1.0 after 0.44 seconds in all.
    m_container->RunAction(act::Sequence({act::ScaleTo(0.0f, 0.5f), act::ScaleTo(0.12f, 1.1f),
                                          act::ScaleTo(0.16f, 0.9f), act::ScaleTo(0.16f, 1.0f)}));
}

void placardUIView::closeInfoCallBack(stage::Node*) {
    if (EventSystem* events = EventSystem::GetSingletonPtr())
        events->PushEvent(GAME_EVENT_PLACARD_SHOW, {kCloseArgument});
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(0, false);
}

stage::LayoutReader::Factory placardUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(placardUIView::create()); };
}

// --- placardUI ------------------------------------------------------------------------------------

placardUI::placardUI() {
    m_mutexGroup = kGroup;
}

void placardUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_PLACARD_SHOW);
}

void placardUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define || event->define->id != GAME_EVENT_PLACARD_SHOW) return;
    // The argument's text is not compared: any argument hides the board. A plain event opens it
    // only while fristShow is set; after that, plain events hide it until the flag is set again.
    if (!event->args.empty()) {
        Show(0);
    } else if (fristShow) {
        fristShow = false;
        Show(1);
    } else {
        Show(0);
    }
}

void placardUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<placardUIView>(kLayoutFile, kViewClass); });
}

void placardUI::UpData() {
    if (!CanRefresh()) return;
    // The cast relies on OnCreate building a placardUIView and on CanRefresh having passed first.
    static_cast<placardUIView*>(m_view)->onDataUpdate(true);
}
