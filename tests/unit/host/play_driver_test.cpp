// The play driver: the one tap on the login screen's enter item once it shows, through the stage's
// touches as a finger's would arrive, and the deadline when the main state never comes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "EntryKit.h"
#include "Game.h"
#include "MainGame.h"
#include "PlayDriver.h"
#include "stage/Menu.h"

namespace {

class PlayDriverTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        Game::GetSingleton()->Initial();
    }
    void TearDown() override {
        Game::GetSingleton()->Release();
        CleanTest::TearDown();
    }
};

TEST_F(PlayDriverTest, DeadlineWithoutTheMainStateEndsNonZeroNamingTheLastState) {
    double now = 0;
    int code = -1;
    std::string why;
    int ends = 0;
    PlayDriver driver(
        5, 1,
        [&](int c, const std::string& w) {
            code = c;
            why = w;
            ++ends;
        },
        [&] { return now; });
    // No stage steps: the logo screen never gets further than the logo state.
    MainGame::GetSingleton()->SetGameMainProState(MainGame::LOGO);
    driver.Poll();
    now = 4999;
    driver.Poll();
    EXPECT_FALSE(driver.Ended());
    now = 5000;
    driver.Poll();
    now = 9000;
    driver.Poll();
    EXPECT_TRUE(driver.Ended());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(code, 1);
    EXPECT_NE(why.find("the last run state was 0"), std::string::npos) << why;
}

// The real login screen on stage, the driver polling once per stage frame on the frames' own clock.
class PlayDriverTapTest : public testenv::EntryTest {
protected:
    void StartDriver() {
        ServeList({{3, 1}});
        EnterLogin();
        m_play = std::make_unique<PlayDriver>(
            600, 1, [](int, const std::string&) {}, [this] { return m_driver.Elapsed() * 1000.0; });
        m_play->Start();
    }
    // Frames (with a little real time for the loopback answers) until `done` holds.
    bool FramesUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            m_driver.Step();
            usleep(300);
        }
        return done();
    }
    stage::MenuButton* EnterItem() const {
        return m_driver.FindAs<stage::MenuButton>(PlayDriver::kEnterItemName);
    }
    bool EnterShown() const {
        return EnterItem() && m_driver.VisibleInTree(EnterItem()) && EnterItem()->IsEnabled();
    }

    std::unique_ptr<PlayDriver> m_play;
};

TEST_F(PlayDriverTapTest, TapsTheEnterItemOnceItShowsAndOnlyOnce) {
    StartDriver();
    ASSERT_NE(EnterItem(), nullptr);
    EXPECT_FALSE(EnterShown()) << "hidden while the animations preload";
    ASSERT_TRUE(FramesUntil([&] { return m_play->EnterTaps() > 0 || EnterShown(); }));
    EXPECT_EQ(m_host->Count("SDKLogin"), 0) << "no tap before the item showed";

    ASSERT_TRUE(FramesUntil([&] { return m_play->EnterTaps() == 1; }));
    EXPECT_EQ(EnterItem()->Activations(), 1u);
    EXPECT_EQ(m_host->Count("SDKLogin"), 1);
    EXPECT_FALSE(EnterShown()) << "the pressed item is locked";

    // The item comes back after its lock; the driver does not press it again.
    m_driver.RunFor(9.0f);
    EXPECT_TRUE(EnterShown());
    EXPECT_EQ(m_play->EnterTaps(), 1);
    EXPECT_EQ(m_host->Count("SDKLogin"), 1);
}

}  // namespace
