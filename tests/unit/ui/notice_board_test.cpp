// The notice board: when a show event opens or closes it, the column it builds from the notice
// store (record 0 at the top) and how each notice reads its sizes, colours, fonts and rows.
#include <gtest/gtest.h>
#include <curl/curl.h>
#include <tinyxml2.h>

#include <memory>
#include <string>
#include <vector>

#include "DataPool.h"
#include "DevServerProcess.h"
#include "EventSystem.h"
#include "Game.h"
#include "PlacardData.h"
#include "PlacardRecord.h"
#include "ScreenKit.h"
#include "ScrollViewEx.h"
#include "ServerListData.h"
#include "entry/placardUIView.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

// The close caption and the title of the board, registered as table 22.
const char* const kUiLang =
    "id\ttext\tok\n"
    "INT\tSTRING\tINT\n"
    "10000\tClose\t1\n"
    "10001\tNotices\t1\n";
// A server list with the single server 3, the id that Store() selects and the downloaded notice is
// read for. It is a std::string because the loader takes a pointer and a length.
const std::string kServers =
    "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
    "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
    "3\tThree\t10.0.0.3\t7003\tx\thttp://u3\t1\t-1\n";

// The raw style texts of one notice. Each is a list split at '|', with one entry per line of the
// content, and \"-1\" asks for the default.
struct Style {
    const char* content;
    const char* color;
    const char* font;
    const char* size;
};

std::unique_ptr<PlacardRecord> Record(int id, const Style& style) {
    auto record = std::make_unique<PlacardRecord>(id);
    record->setContent(style.content);
    record->setColor(style.color);
    record->setFont(style.font);
    record->setSize(style.size);
    return record;
}

// Fixture for the board in the main scene, with every picture available. Tests open and close the
// board through events and then look into its view.
class NoticeBoardTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);
        m_tables.Register(22, kUiLang);
        StartRegistry();
        Enter(SceneManger::SCENE_STATUS_MAIN);
        // The flag is static and is used up by the first plain show, so each test has to start
        // with it set.
        placardUI::fristShow = true;
    }
    placardUI& Ui() { return *Controller<placardUI>(); }
    // The cast is unchecked and the result can only be used while the board is open, so tests
    // assert that it is not null after the show event.
    placardUIView* View() { return static_cast<placardUIView*>(Ui().getView()); }
    // Loads the server list, selects server 3 and hands the records over in order, so the first
    // one becomes record 0. An empty vector only does the selecting. It returns void because the
    // ASSERT macros work only in functions that do.
    void Store(std::vector<std::unique_ptr<PlacardRecord>> records) {
        ServerListData* list = DataPool::GetSingleton()->getServerListData();
        ASSERT_EQ(list->loadFromDownload(kServers.data(), kServers.size()), 1);
        PlacardData* board = DataPool::GetSingleton()->GetPlacardData();
        ASSERT_EQ(board->setCurrentPlacardID(3), 3);
        for (auto& record : records) board->addPRec(std::move(record));
    }
};

TEST_F(NoticeBoardTest, ThePlainShowOpensOnceAndEveryOtherShowCloses) {
    // The steps build on each other: board and flag stay as the step before left them. Setting
    // rearm puts the flag back before the event is pushed.
    struct Step {
        const char* name;
        std::vector<std::string> args;
        bool rearm;
        int shown;
    };
    // The first show opens the board and clears the flag, the second closes it, and the third
    // finds the flag still cleared. Once set again the flag allows one more opening. The last step
    // sets it on a closed board and sends an argument, which must neither open the board nor use
    // the flag up.
    const Step steps[] = {
        {"first plain show opens", {}, false, 1},
        {"second plain show closes", {}, false, 0},
        {"a plain show after that stays closed", {}, false, 0},
        {"the profile re-arms", {}, true, 1},
        {"any argument closes", {"x"}, false, 0},
        {"an argument never opens", {"x"}, true, 0},
    };
    for (const Step& step : steps) {
        if (step.rearm) placardUI::fristShow = true;
        Push(GAME_EVENT_PLACARD_SHOW, step.args);
        EXPECT_EQ(Ui().isShow(), step.shown) << step.name;
    }
    EXPECT_TRUE(placardUI::fristShow) << "an argument leaves the flag alone";
    EXPECT_EQ(Ui().getMutexGroup(), 9);
}

TEST_F(NoticeBoardTest, TheCloseButtonsPushTheClosingShow) {
    Push(GAME_EVENT_PLACARD_SHOW);
    ASSERT_NE(View(), nullptr);
    for (const char* selector : {"onButtonClose", "onButtonClose1"}) {
        // The first button has closed the board by the time the second is tried. The flag must be
        // set again before the show, because a plain show without it leaves the board closed.
        if (!Ui().isShow()) {
            placardUI::fristShow = true;
            Push(GAME_EVENT_PLACARD_SHOW);
        }
        ASSERT_TRUE(m_driver.Activate(selector)) << selector;
        // The button only queues the closing event; the tick delivers it, so the board may not be
        // checked earlier.
        EventSystem::GetSingleton()->Tick(0);
        EXPECT_EQ(Ui().isShow(), 0) << selector;
    }
}

TEST_F(NoticeBoardTest, WithoutAStoreOnlyTheTitleShows) {
    Push(GAME_EVENT_PLACARD_SHOW);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->m_title->Text(), "Notices");
    EXPECT_EQ(View()->m_closeTxt->Text(), "Close");
    EXPECT_EQ(View()->m_title->FontName(), "Microsoft YaHei");
    // Store() was not called, so there are no records, and the board must still open with an empty
    // column.
    EXPECT_TRUE(View()->notices().empty());
}

TEST_F(NoticeBoardTest, TheColumnPutsRecordZeroOnTopAndPopsIn) {
    std::vector<std::unique_ptr<PlacardRecord>> records;
    records.push_back(Record(1, {"first", "-1", "-1", "-1"}));
    // Two lines against one make the notices differ in height, so a column with the two heights
    // mixed up would fail the position checks.
    records.push_back(Record(2, {"second|more", "-1", "-1", "-1"}));
    Store(std::move(records));
    Push(GAME_EVENT_PLACARD_SHOW);
    ASSERT_NE(View(), nullptr);
    ASSERT_EQ(View()->notices().size(), 2u);
    const PlacardBaseView* top = View()->notices()[0];
    const PlacardBaseView* bottom = View()->notices()[1];
    EXPECT_EQ(top->recordId(), 1);
    EXPECT_GT(top->Position().y, bottom->Position().y);
    // Each notice is placed by its upper edge, counted up from the foot of the column. With
    // heights of 30 and 60, record 0 would stand at 90, the full height, and record 1 at 60.
    const float column = top->getPBVSize().height + bottom->getPBVSize().height;
    EXPECT_FLOAT_EQ(top->Position().y, column);
    EXPECT_FLOAT_EQ(bottom->Position().y, bottom->getPBVSize().height);
    // The view shows the top of the column.
    ScrollViewEx* scroll = View()->scroll();
    ASSERT_NE(scroll, nullptr);
    // The lowest offset pulls the content down as far as it goes, which brings the upper end of
    // the column, and so record 0, into the window.
    EXPECT_EQ(scroll->Offset().y, scroll->MinOffset().y);

    // The board starts at a tenth of its size and grows to full size. The first check has to come
    // before any time is run, the second after the animation has ended.
    EXPECT_FLOAT_EQ(View()->container()->ScaleX(), 0.1f);
    m_driver.RunFor(1.0f);
    EXPECT_FLOAT_EQ(View()->container()->ScaleX(), 1.0f);
}

// The body of a GET from a loopback server; empty when it did not answer 200. (cpp-httplib's header
// brings OpenSSL's `UI` type, which meets the screen base of the same name here.)
std::string Fetch(const std::string& url) {
    std::string body;
    CURL* curl = curl_easy_init();
    if (!curl) return body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps a server that accepts but never answers from hanging the test. The L is needed, since
    // curl reads this option as a long from a variable argument list.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 5000L);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // The plus turns the lambda into a plain function pointer, the only form that can pass through
    // curl's variable arguments. Returning the full byte count tells curl that the block was
    // taken; any other number would abort the transfer.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
        static_cast<std::string*>(out)->append(data, size * count);
        return size * count;
    });
    // Must be a long, because curl writes the response code through a long pointer.
    long status = 0;
    // The status is asked for only after a completed transfer and before the handle is cleaned up,
    // which would make it unavailable.
    const bool ok = curl_easy_perform(curl) == CURLE_OK &&
                    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200;
    curl_easy_cleanup(curl);
    // The page of an error answer is also collected in the body, so it is dropped here unless the
    // status was 200.
    return ok ? body : std::string();
}

// The texts of the labels under `node` that show through the scroll view's window, whole.
void ShownTexts(const stage::Node& node, const stage::Rect& window, std::vector<std::string>& out) {
    // Walks the tree depth first, parents before children, and appends to the list. A hidden child
    // is skipped with everything below it; the starting node itself is not checked.
    for (const stage::Ptr<stage::Node>& child : node.Children()) {
        if (!child->IsVisible()) continue;
        if (const auto* label = dynamic_cast<const stage::TextLabel*>(child.Get())) {
            // Both corners are taken to world space, so the scale and scroll offset of the parents
            // are included. A label counts only if both lie inside the window, which leaves out
            // text that is partly scrolled away; half a unit of slack absorbs rounding.
            const stage::Point low = label->ToWorldSpace(stage::Point{0, 0});
            const stage::Point high =
                label->ToWorldSpace(stage::Point{label->ContentSize().width, label->ContentSize().height});
            if (low.x >= window.MinX() - 0.5f && low.y >= window.MinY() - 0.5f &&
                high.x <= window.MaxX() + 0.5f && high.y <= window.MaxY() + 0.5f)
                out.push_back(label->Text());
        }
        ShownTexts(*child, window, out);
    }
}

// The board as a player reads it: the notice the development server sends, downloaded as the login
// screen does, shows inside the board's window once the board has popped in.
TEST_F(NoticeBoardTest, TheShownTextIsTheNoticeTheServerSent) {
    // The server process belongs to this object and is needed until the download is done.
    nettest::DevServerProcess server;
    ASSERT_TRUE(server.Running()) << nettest::DevServerProcess::ProgramPath();
    const std::string body = Fetch(server.Origin() + "/farnock/android/res/server3/placardData.xml");
    ASSERT_FALSE(body.empty());
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(body.data(), body.size()), tinyxml2::XML_SUCCESS);
    // The handle passes a missing element on as null through the whole chain, so the single check
    // afterwards covers every level.
    const tinyxml2::XMLElement* content = tinyxml2::XMLHandle(document)
                                              .FirstChildElement("placards")
                                              .FirstChildElement("server")
                                              .FirstChildElement("notice")
                                              .FirstChildElement("content")
                                              .ToElement();
    ASSERT_NE(content, nullptr);
    const std::string sent = content->GetText();

    // Selects server 3 without adding a record, so whatever the board shows can only come from the
    // download.
    Store({});
    // Set before the data is read and matched to the server3 folder of the address above. It is
    // static, so the end of the test puts -1 back.
    Game::sm_SelectServer = 3;
    const std::vector<char> bytes(body.begin(), body.end());
    ASSERT_EQ(DataPool::GetSingleton()->readPlacardData(&bytes), 1);
    Push(GAME_EVENT_PLACARD_SHOW);
    ASSERT_NE(View(), nullptr);
    m_driver.RunFor(1.0f);  // popped in
    ScrollViewEx* scroll = View()->scroll();
    ASSERT_NE(scroll, nullptr);
    // The window is measured only now that the board is at full scale; during the animation the
    // corners would still be moving.
    const stage::Point low = scroll->ToWorldSpace(stage::Point{0, 0});
    const stage::Point high =
        scroll->ToWorldSpace(stage::Point{scroll->ViewSize().width, scroll->ViewSize().height});
    std::vector<std::string> shown;
    ShownTexts(*scroll, stage::Rect{low, stage::Size{high.x - low.x, high.y - low.y}}, shown);
    // Exactly one text is expected, so a clipped, repeated or extra label fails as well as a wrong
    // one.
    EXPECT_EQ(shown, std::vector<std::string>{sent});
    EXPECT_EQ(View()->m_title->Text(), "Notices");
    Game::sm_SelectServer = -1;
}

TEST_F(NoticeBoardTest, EachLineReadsItsOwnStyle) {
    const stage::Color3 white{255, 255, 255}, red{255, 0, 0};
    // The vectors run in parallel, one entry per expected label.
    struct Case {
        const char* name;
        Style style;
        std::vector<float> sizes;
        std::vector<stage::Color3> colors;
        std::vector<std::string> fonts;
        std::vector<std::string> texts;
    };
    // Sizes from 18 to 30 are kept, while 17 and 31 fall back to 24, as does the x that is no
    // number. F00 is too short and GG0000 is not hexadecimal, so both turn white. A line beyond
    // the end of a style list gets the default: the third font and size in the fonts case. '#'
    // breaks the row inside one label, while '|' starts a new label.
    const Case cases[] = {
        {"sizes at and past the bounds",
         {"a|b|c|d", "-1", "-1", "17|18|30|31"},
         {24, 18, 30, 24},
         {white, white, white, white},
         {"Microsoft YaHei", "Microsoft YaHei", "Microsoft YaHei", "Microsoft YaHei"},
         {"a", "b", "c", "d"}},
        {"colours",
         {"a|b|c", "FF0000|F00|GG0000", "-1", "-1"},
         {24, 24, 24},
         {red, white, white},
         {"Microsoft YaHei", "Microsoft YaHei", "Microsoft YaHei"},
         {"a", "b", "c"}},
        {"fonts",
         {"a|b|c", "-1", "-1|Arial-BoldMT", "x|20"},
         {24, 20, 24},
         {white, white, white},
         {"Microsoft YaHei", "Arial-BoldMT", "Microsoft YaHei"},
         {"a", "b", "c"}},
        {"one # gives two rows",
         {"top#row|next", "-1", "-1", "-1"},
         {24, 24},
         {white, white},
         {"Microsoft YaHei", "Microsoft YaHei"},
         {"top\nrow", "next"}},
    };
    for (const Case& c : cases) {
        auto record = Record(9, c.style);
        PlacardBaseView* view = PlacardBaseView::createPBV(record.get(), stage::Size{608, 960});
        ASSERT_NE(view, nullptr) << c.name;
        // Fatal, because the loop below indexes the labels by the expected count.
        ASSERT_EQ(view->labels().size(), c.texts.size()) << c.name;
        // Labels hang down from 0, each starting where the one above ends. Heights of 30 and 40
        // would give positions 0 and -30 and a notice height of 70.
        float height = 0.0f, y = 0.0f;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            const stage::TextLabel& label = *view->labels()[i];
            EXPECT_EQ(label.Text(), c.texts[i]) << c.name << " " << i;
            EXPECT_FLOAT_EQ(label.FontSize(), c.sizes[i]) << c.name << " " << i;
            EXPECT_EQ(label.Color(), c.colors[i]) << c.name << " " << i;
            EXPECT_EQ(label.FontName(), c.fonts[i]) << c.name << " " << i;
            EXPECT_FLOAT_EQ(label.Position().y, y) << c.name << " " << i;
            // Text wraps at 0.85 of the width passed in, here 516.8 of 608, though the notice
            // itself reports the full 608.
            EXPECT_FLOAT_EQ(label.Dimensions().width, 0.85f * 608) << c.name;
            y -= label.ContentSize().height;
            height += label.ContentSize().height;
        }
        EXPECT_FLOAT_EQ(view->getPBVSize().height, height) << c.name;
        EXPECT_FLOAT_EQ(view->getPBVSize().width, 608) << c.name;
    }
    // Two rows make a taller label than one.
    auto one = Record(1, {"row", "-1", "-1", "-1"});
    // Both records have a single '|' entry and so one label each; the extra height can only come
    // from the second row inside it.
    auto two = Record(2, {"row#row", "-1", "-1", "-1"});
    EXPECT_GT(PlacardBaseView::createPBV(two.get(), {608, 960})->getPBVSize().height,
              PlacardBaseView::createPBV(one.get(), {608, 960})->getPBVSize().height);
    // A null record gives a null view, so callers have to check the result.
    EXPECT_EQ(PlacardBaseView::createPBV(nullptr, {608, 960}), nullptr);
}

}  // namespace
