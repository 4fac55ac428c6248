// A host class that lacks methods, has some with the wrong signature or kind, and throws from others:
// every wrapper gives its neutral result, no Java exception stays pending and the next call works.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Jvm.h"

namespace {

using namespace jvmtest;
using Rows = std::vector<std::vector<std::u16string>>;

// Lines of the form "jni/hellocpp/main <line>: error to get methodInfo".
int MethodInfoErrors(const std::vector<std::string>& lines) {
    const std::string prefix = "jni/hellocpp/main ";
    const std::string suffix = ": error to get methodInfo";
    int n = 0;
    for (const auto& line : lines) {
        if (line.size() <= prefix.size() + suffix.size()) continue;
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        if (line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const std::string number = line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
        bool digits = !number.empty();
        for (char ch : number) digits = digits && std::isdigit(static_cast<unsigned char>(ch));
        if (digits) ++n;
    }
    return n;
}

class SparseHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Env(), nullptr);
        TakeJniComplaints();
        probe::Reset(m_dir.Path() + "settings.kv");
        hostclass::ClearCalls();
    }

    void TearDown() override {
        probe::Reset("");
        EXPECT_EQ(TakeJniComplaints(), "") << "the VM's JNI checks complained";
    }

    TempDir m_dir;
};

TEST_F(SparseHostTest, EveryWrapperGivesItsNeutralResultAndTheNextCallStillWorks) {
    struct Case {
        const char* wrapper;
        std::vector<int> ints;
        std::vector<std::string> texts;
        bool isVoid;
        std::string result;
        bool unresolved;
        bool threw;
        std::vector<std::u16string> recorded;  // what the host ran, if anything
    };
    // clang-format off
    const Case cases[] = {
        {"getSdcardPath", {}, {}, false, "/sparse/", false, false, {u"getSDPath"}},
        {"SDKLogin", {}, {}, true, "", true, false, {}},
        {"isFirstRun", {}, {}, false, "false", true, false, {}},
        {"copyFileToSDCard", {}, {}, true, "", true, false, {}},
        {"callSetupAPK", {}, {"/sd/update.apk"}, true, "", true, false, {}},
        {"getUID", {}, {}, false, "", true, false, {}},                             // not static
        {"getUserName", {}, {}, false, "", false, true, {u"getUserName"}},          // throws
        {"GetPhoneMIEI", {}, {}, false, "", true, false, {}},                       // answers an int
        {"GetPlayerLevel", {3}, {}, true, "", true, false, {}},                     // takes a long
        {"buyGold", {6, 3, 12, 97}, {"Gems", "1001", "Rowan", "77"}, true, "", true, false, {}},  // short
        {"SubmitExtendData", {30, 7}, {"uid", "Rowan", "Ashfield"}, true, "", true, false, {}},
        {"CreatePlayer", {7}, {"Ashfield", "rowan"}, true, "", true, false, {}},    // other spelling only
        {"updateErrorDialog", {}, {}, true, "", false, true, {u"updateErrorDialog"}},  // throws
        {"playVideo", {}, {"intro.mp4"}, true, "", true, false, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrapper);
        hostclass::ClearCalls();
        bool isVoid = false;
        EXPECT_EQ(probe::Call(c.wrapper, c.ints, c.texts, &isVoid), c.result);
        EXPECT_FALSE(Env()->ExceptionCheck()) << "nothing left pending";
        EXPECT_EQ(isVoid, c.isVoid);
        const Rows expected = c.recorded.empty() ? Rows{} : Rows{c.recorded};
        EXPECT_EQ(hostclass::Calls(), expected);
        const auto console = probe::TakeConsole();
        EXPECT_EQ(MethodInfoErrors(console), c.unresolved ? 1 : 0);
        EXPECT_EQ(Count(console, "threw; using its neutral result"), c.threw ? 1 : 0);

        EXPECT_EQ(probe::Call("getSdcardPath"), "/sparse/") << "the next call still works";
        EXPECT_EQ(MethodInfoErrors(probe::TakeConsole()), 0);
    }
}

TEST_F(SparseHostTest, StartUpAndFramesRunAgainstASparseHost) {
    CallVoid("com/sarvane/game/DesktopRenderer", "surfaceCreated", "(II)V", {Int(640), Int(960)});
    CallVoid("com/sarvane/game/DesktopRenderer", "drawFrame", "(F)V", {Float(0.05f)});
    CallVoid("com/sarvane/game/game", "pauseGame", "()V");
    CallVoid("com/sarvane/game/DesktopRenderer", "release", "()V");
    EXPECT_FALSE(Env()->ExceptionCheck());
    EXPECT_EQ(hostclass::Calls(), (Rows{{u"getSDPath"}}));
    EXPECT_EQ(probe::TakeConsole().front(), "main set sdpath is: /sparse/");
}

}  // namespace
