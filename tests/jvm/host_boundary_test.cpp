// The host boundary under a real Java VM: the desktop host loads the library, starts it through the
// renderer entry and drives it through its exports; the host's record and the console show the result.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Jvm.h"
#include "LoopbackHttpServer.h"

namespace {

using namespace jvmtest;
using Rows = std::vector<std::vector<std::u16string>>;

// Checks both directions of the boundary between the game library and its Java host. Java natives
// are called on the two classes named here, and the library's wrappers are called through the
// probe and must arrive at static host methods. A test sets the host's replies, acts, and then
// compares the host's record of calls with the probe's state, steps and console lines. The fixture
// resets this shared state around each test, so a test relies only on what it did itself. Reading
// steps or console lines also removes them, so the place of such a call decides which lines a
// check sees.
constexpr const char* kHost = "com/sarvane/game/game";
constexpr const char* kRenderer = "com/sarvane/game/DesktopRenderer";
constexpr const char* kMethodInfoError = "error to get methodInfo";

// Turns each byte into one UTF-16 unit, which is right for ASCII only; a text with other
// characters needs a u"" literal.
std::u16string Wide(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// Compares whole lines, so "Frame 50" is not found in "Frame 500".
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines) {
        if (l == line) return true;
    }
    return false;
}

// The fixture does not start the game: a test calls StartUp when start-up itself is examined, or
// Started when it only needs a running game.
class HostBoundaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Env(), nullptr);
        // Complaints left from earlier work are dropped here, so that TearDown blames this test
        // only for its own.
        TakeJniComplaints();
        probe::Reset(m_dir.Path() + "settings.kv");
        hostclass::ClearCalls();
        hostclass::ResetReplies();
        // This has to follow ResetReplies, which would otherwise undo it. The folder differs from
        // test to test, so the path is set each time.
        hostclass::SetReply("getSDPath", Wide(m_dir.Path()));
    }

    // The reset comes before the check, so complaints raised while the game is taken down count as
    // well.
    void TearDown() override {
        probe::Reset("");
        EXPECT_EQ(TakeJniComplaints(), "") << "the VM's JNI checks complained";
    }

    // The signature string must agree with the argument list, as JNI finds a method by name and
    // signature together.
    static void StartUp(int width = 640, int height = 960) {
        CallVoid(kRenderer, "surfaceCreated", "(II)V", {Int(width), Int(height)});
    }
    static void Frame(float dt) { CallVoid(kRenderer, "drawFrame", "(F)V", {Float(dt)}); }
    static void HostNative(const char* method) { CallVoid(kHost, method, "()V"); }
    static void RendererNative(const char* method) { CallVoid(kRenderer, method, "()V"); }

    // Starts the game and forgets what start-up printed and recorded.
    void Started() {
        StartUp();
        probe::TakeSteps();
        probe::TakeConsole();
        // Start-up asks the host for its path; without this, tests that expect an empty record
        // would fail on that call.
        hostclass::ClearCalls();
    }

    TempDir m_dir;
};

TEST_F(HostBoundaryTest, LoadHookPutsTheHostBehindTheWrappersAndAnswersVersion14) {
    // The library was loaded with System.load by the host class when the VM was made.
    EXPECT_EQ(probe::Call("getUID"), "desktop");
    // One row is one call: the method name, then its arguments as text. The extra parentheses keep
    // commas inside such braces from splitting the macro's arguments.
    EXPECT_EQ(hostclass::Calls(), (Rows{{u"getUID"}}));
    EXPECT_EQ(Count(probe::TakeConsole(), kMethodInfoError), 0);

    // RTLD_NOLOAD gives a handle only if the library is already loaded, so this reaches the copy
    // the VM uses and never brings in a second one. The handle still counts as a reference, which
    // dlclose gives back.
    void* library = dlopen(LibraryPath(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << "the VM holds the library";
    using OnLoad = jint (*)(JavaVM*, void*);
    auto onLoad = reinterpret_cast<OnLoad>(dlsym(library, "JNI_OnLoad"));
    ASSERT_NE(onLoad, nullptr);
    // JNI versions hold the major number in the upper 16 bits and the minor in the lower, so
    // 0x10004 is 1.4.
    EXPECT_EQ(onLoad(Vm(), nullptr), 0x10004);
    dlclose(library);

    hostclass::ClearCalls();
    EXPECT_EQ(probe::Call("getUID"), "desktop") << "a second load hook keeps the host reachable";
    EXPECT_EQ(hostclass::Calls(), (Rows{{u"getUID"}}));
}

TEST_F(HostBoundaryTest, RendererEntryStartsTheGameWithTheHostsPath) {
    // Set to 2 beforehand so that the 1.000000 expected below can only come from start-up.
    probe::SetContentScale(2.0f);
    StartUp(720, 1280);

    EXPECT_EQ(hostclass::Calls(), (Rows{{u"getSDPath"}}));
    const auto console = probe::TakeConsole();
    ASSERT_GE(console.size(), 2u);
    EXPECT_EQ(console[0], "main set sdpath is: " + m_dir.Path());
    // The ratio is width divided by height: 720 / 1280 = 0.5625. Width and height passed in the
    // wrong order would give 1.777778.
    EXPECT_EQ(console[1],
              "winsize width is 720.000000,winsize height is 1280.000000,resolutionratio is 0.562500");

    auto state = probe::State();
    EXPECT_EQ(state["frameWidth"], "720.000000");
    EXPECT_EQ(state["frameHeight"], "1280.000000");
    EXPECT_EQ(state["contentScale"], "1.000000");
    EXPECT_EQ(state["application"], "1");
    EXPECT_EQ(state["sdPath"], m_dir.Path());
    EXPECT_EQ(state["logName"], "farnock_baby");
    EXPECT_EQ(state["logFolder"], m_dir.Path() + "log/");
    struct stat logFolder {};
    EXPECT_TRUE(::stat((m_dir.Path() + "log").c_str(), &logFolder) == 0 && S_ISDIR(logFolder.st_mode))
        << "the desktop host hands over its storage folder with the log folder in it";
    EXPECT_EQ(state["tickScheduled"], "1");
    EXPECT_EQ(state["mainState"], "0") << "StartGame puts the run states at the logo";
    const auto steps = probe::TakeSteps();
    // The ASSERT guards front() and back(), which are undefined on an empty list. Only the first
    // and last steps are fixed here, not the ones between.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "Initial ResourceCheck");
    EXPECT_EQ(steps.back(), "Initial GameLog");

    // 0.0349 s is 34.9 ms and the step reads 34, so the fraction is cut off; rounding would give
    // 35.
    Frame(0.0349f);
    EXPECT_TRUE(Has(probe::TakeSteps(), "Frame 34")) << "a frame runs the game tick";

    // The surface is recreated: nothing happens, nothing is asked, nothing changes.
    state = probe::State();
    // A different path makes a repeated start-up visible: it would change sdPath and with it the
    // state compared below.
    hostclass::SetReply("getSDPath", u"/elsewhere/");
    StartUp(100, 200);
    // The record was not cleared since the first start, so the one call in it is the first
    // request.
    EXPECT_TRUE(hostclass::Calls().size() == 1) << "no second path request";
    EXPECT_TRUE(probe::TakeConsole().empty());
    EXPECT_TRUE(probe::TakeSteps().empty());
    EXPECT_EQ(probe::State(), state);
}

TEST_F(HostBoundaryTest, EmptyPathFromTheHostLeavesTheLogFolderRelative) {
    // An empty Java string and a null reference take different ways through JNI but must end in
    // the same state.
    for (bool null : {false, true}) {
        // Start-up does nothing when the game already runs, so without this reset the second round
        // would only look at the first round's state.
        probe::Reset(m_dir.Path() + "settings.kv");
        hostclass::SetReply("getSDPath", u"", null);
        StartUp();
        auto state = probe::State();
        EXPECT_EQ(state["sdPath"], "") << "null reply: " << null;
        EXPECT_EQ(state["logFolder"], "log/") << "null reply: " << null;
        EXPECT_EQ(state["mainState"], "0") << "null reply: " << null;
        EXPECT_TRUE(Has(probe::TakeConsole(), "main set sdpath is: "));
    }
}

// Pause and Resume go through the host class, Background and Foreground through the renderer
// class; the two pairs follow different rules.
enum class Act { Pause, Resume, Background, Foreground };

// One run of acts and what must hold after the last of them and one more frame. Each console pair
// is a line and its exact number of occurrences, where 0 means it must not appear; lines not
// listed are not checked.
struct LifecycleCase {
    const char* name;
    bool keepConnection;  // the setting "BackGround"
    std::vector<Act> acts;
    bool paused;
    bool musicPaused;
    bool dropped;    // the connection and the model were released
    bool restarted;  // the login flow started again
    std::vector<std::pair<const char*, int>> console;
};

// The connection is dropped only by a background that finds the game running with BackGround off.
// A foreground with the setting off restarts the login flow, even if the background was skipped,
// and leaves the stage paused until the host resumes it. With the setting on, foreground resumes a
// paused stage by itself.
TEST_F(HostBoundaryTest, PauseResumeBackgroundAndForegroundFollowTheirRules) {
    using A = Act;
    // This line comes with each call, while the start and end lines come only when the pause takes
    // effect: pausing twice gives 2, 1 and 1.
    const char* pauseCall = "Java_com_sarvane_game_game_pauseGame";
    const char* pauseStart = "----------------------------pauseGame-------------start--------";
    const char* pauseEnd = "----------------------------pauseGame--------------end-------";
    const char* resumeCall = "Java_com_sarvane_game_game_resumeGame";
    // Foreground resumes without printing this line, so its count tells the host's resume from the
    // renderer's.
    const char* resumeStart = "---------------------resumeGame-----------start----------------";
    const char* resumeEnd = "---------------------resumeGame-----------end----------------";
    const char* stop = "stop yes start";
    // clang-format off
    const LifecycleCase cases[] = {
        {"pause while running", true, {A::Pause}, true, true, false, false,
         {{pauseCall, 1}, {pauseStart, 1}, {pauseEnd, 1}}},
        {"pause while paused does nothing more", true, {A::Pause, A::Pause}, true, true, false, false,
         {{pauseCall, 2}, {pauseStart, 1}, {pauseEnd, 1}}},
        {"resume while paused", true, {A::Pause, A::Resume}, false, false, false, false,
         {{resumeCall, 1}, {resumeStart, 1}, {resumeEnd, 1}}},
        {"resume while running does nothing", true, {A::Resume}, false, false, false, false,
         {{resumeCall, 1}, {resumeStart, 0}}},
        {"pause never drops the connection", false, {A::Pause}, true, true, false, false, {{pauseStart, 1}}},
        {"background with BackGround on keeps the connection", true, {A::Background}, true, true, false, false,
         {{stop, 1}}},
        {"background with BackGround off drops the connection", false, {A::Background}, true, true, true, false,
         {{stop, 1}}},
        {"background with BackGround off while paused keeps the connection", false, {A::Pause, A::Background}, true,
         true, false, false, {{stop, 0}}},
        {"background twice pauses once", false, {A::Background, A::Background}, true, true, true, false,
         {{stop, 1}}},
        {"foreground with BackGround off restarts the login flow and waits for the host's resume", false,
         {A::Background, A::Foreground}, true, true, true, true, {{resumeStart, 0}}},
        {"the host's resume then resumes the stage", false, {A::Background, A::Foreground, A::Resume}, false, false,
         true, true, {{resumeStart, 1}}},
        {"foreground with BackGround off after a skipped background restarts too", false,
         {A::Pause, A::Background, A::Foreground}, true, true, false, true, {}},
        {"foreground with BackGround on resumes the stage and the music", true, {A::Background, A::Foreground},
         false, false, false, false, {{stop, 1}, {resumeStart, 0}}},
        {"foreground with BackGround on while running does nothing", true, {A::Foreground}, false, false, false,
         false, {}},
    };
    // clang-format on
    for (const LifecycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh game, as a pause left over from the case before would turn the
        // next background into a skipped one.
        probe::Reset(m_dir.Path() + "settings.kv");
        Started();
        probe::SetSetting("Sound", true);
        probe::SetSetting("BackGround", c.keepConnection);
        // Music is started before the acts, so that musicPaused shows what they did to it.
        probe::PlayMusic("logo.mp3");

        for (Act act : c.acts) {
            switch (act) {
                case Act::Pause:
                    HostNative("pauseGame");
                    break;
                case Act::Resume:
                    HostNative("resumeGame");
                    break;
                case Act::Background:
                    RendererNative("enterBackground");
                    break;
                case Act::Foreground:
                    RendererNative("enterForeground");
                    break;
            }
        }
        // One frame after the acts shows whether the game still ticks: 0.05 s must give the step
        // "Frame 50" on a running stage and none on a paused one.
        Frame(0.05f);

        auto state = probe::State();
        EXPECT_EQ(state["paused"], c.paused ? "1" : "0");
        EXPECT_EQ(state["animating"], c.paused ? "0" : "1") << "animation stops and starts with the pause";
        EXPECT_EQ(state["musicPaused"], c.musicPaused ? "1" : "0");
        EXPECT_EQ(state["mainState"], "0");
        // Taken once into a local, because three checks need the same list and a second take would
        // find it empty.
        const auto steps = probe::TakeSteps();
        EXPECT_EQ(Has(steps, "EnterBackground"), c.dropped);
        EXPECT_EQ(Has(steps, "EnterForeground"), c.restarted);
        EXPECT_EQ(Has(steps, "Frame 50"), !c.paused) << "a paused stage does not tick the game";
        const auto console = probe::TakeConsole();
        for (const auto& [line, count] : c.console) {
            EXPECT_EQ(Count(console, line), count) << line;
        }
        EXPECT_TRUE(hostclass::Calls().empty()) << "none of this asks the host anything";
    }
}

// The match is exact: capitals, a space on either side, a longer word, an empty text and null must
// each give false.
TEST_F(HostBoundaryTest, IsFirstRunOnlyForExactlyOk) {
    struct Case {
        std::u16string reply;
        bool null;
        const char* result;
    };
    // clang-format off
    const Case cases[] = {
        {u"ok", false, "true"}, {u"OK", false, "false"}, {u"ok ", false, "false"}, {u" ok", false, "false"},
        {u"", false, "false"},  {u"okay", false, "false"}, {u"", true, "false"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The narrowed copy is only a label for failure messages; it works because these replies
        // are plain ASCII.
        SCOPED_TRACE(c.null ? std::string("null") : std::string(c.reply.begin(), c.reply.end()));
        hostclass::ClearCalls();
        // Null is a flag of its own, since a u16string cannot tell a null reply from an empty one.
        hostclass::SetReply("isFirstRun", c.reply, c.null);
        EXPECT_EQ(probe::Call("isFirstRun"), c.result);
        EXPECT_EQ(hostclass::Calls(), (Rows{{u"isFirstRun"}}));
        const auto console = probe::TakeConsole();
        // The space at the end belongs to the expected line.
        EXPECT_EQ(Count(console, "------------------------------------------------------------isFirstRun "),
                  1);
        EXPECT_EQ(Count(console, kMethodInfoError), 0);
    }
}

// Each host method with the signature the library calls it by.
// clang-format off
const std::pair<const char*, const char*> kHostMethods[] = {
    {"getSDPath", "()Ljava/lang/String;"},
    {"SDKLogin", "()V"},
    {"isFirstRun", "()Ljava/lang/String;"},
    {"copyFileToSDCard", "()V"},
    {"setupAPK", "(Ljava/lang/String;)V"},
    {"getUID", "()Ljava/lang/String;"},
    {"getUserName", "()Ljava/lang/String;"},
    {"GetPhoneMIEI", "()Ljava/lang/String;"},
    {"GetPlayerLevel", "(I)V"},
    {"buyGold", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;II)V"},
    {"SubmitExtendData", "(Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;)V"},
    {"CreatePlyaer", "(ILjava/lang/String;Ljava/lang/String;)V"},
    {"updateErrorDialog", "()V"},
    {"playVideo", "(Ljava/lang/String;)V"},
};
// clang-format on

TEST_F(HostBoundaryTest, DesktopHostHasEveryMethodTheLibraryCalls) {
    JNIEnv* env = Env();
    jclass host = Class(kHost);
    ASSERT_NE(host, nullptr);
    for (const auto& [name, signature] : kHostMethods) {
        // The lookup succeeds only if parameters and return type both match, so a host method that
        // returns another type fails here, before any wrapper is called.
        EXPECT_NE(env->GetStaticMethodID(host, name, signature), nullptr) << name << signature;
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared. Taking it here keeps one missing method from spoiling the lookups
        // after it.
        EXPECT_EQ(TakeException(), "");
    }
    // The host keeps the library's spelling only, so a wrapper that "corrects" it fails below.
    EXPECT_EQ(env->GetStaticMethodID(host, "CreatePlayer", "(ILjava/lang/String;Ljava/lang/String;)V"),
              nullptr);
    // The failed lookup must have raised an exception; taking it also clears it before TearDown
    // uses the VM.
    EXPECT_NE(TakeException(), "");
}

TEST_F(HostBoundaryTest, EveryWrapperReachesItsHostMethodWithItsArguments) {
    // A character outside ASCII in the path checks the conversion as well: U+5361 must come back
    // as the three bytes E5 8D A1.
    hostclass::SetReply("getSDPath", u"/sd/\u5361/");
    hostclass::SetReply("getUID", u"uid-42");
    hostclass::SetReply("getUserName", u"\u52C7\u8005\U0001F409");
    hostclass::SetReply("GetPhoneMIEI", u"02:00:5e:10:00:01");
    // Numbers and texts are passed in two separate lists, and the recorded row shows where each
    // must land. For buyGold the numbers 6, 3, 12 and 97 arrive at places 1, 5, 7 and 8, with the
    // texts between them. The wrapper's name can differ from the host's: CreatePlayer must reach
    // CreatePlyaer. The value 4294967295 exceeds a Java int and survives because it travels as
    // text.
    struct Case {
        const char* wrapper;
        std::vector<int> ints;
        std::vector<std::string> texts;
        std::vector<std::u16string> recorded;
        bool isVoid;
        std::string result;
    };
    // clang-format off
    const Case cases[] = {
        {"getSdcardPath", {}, {}, {u"getSDPath"}, false, "/sd/\xE5\x8D\xA1/"},
        {"SDKLogin", {}, {}, {u"SDKLogin"}, true, ""},
        {"isFirstRun", {}, {}, {u"isFirstRun"}, false, "false"},
        {"copyFileToSDCard", {}, {}, {u"copyFileToSDCard"}, true, ""},
        {"callSetupAPK", {}, {"/sd/update.apk"}, {u"setupAPK", u"/sd/update.apk"}, true, ""},
        {"getUID", {}, {}, {u"getUID"}, false, "uid-42"},
        {"getUserName", {}, {}, {u"getUserName"}, false, "\xE5\x8B\x87\xE8\x80\x85\xF0\x9F\x90\x89"},
        {"GetPhoneMIEI", {}, {}, {u"GetPhoneMIEI"}, false, "02:00:5e:10:00:01"},
        {"GetPlayerLevel", {37}, {}, {u"GetPlayerLevel", u"37"}, true, ""},
        {"buyGold",
         {6, 3, 12, 97},
         {"60 Gems", "1001", "Rowan", "4294967295"},
         {u"buyGold", u"6", u"60 Gems", u"1001", u"Rowan", u"3", u"4294967295", u"12", u"97"},
         true,
         ""},
        {"SubmitExtendData",
         {30, 7},
         {"uid-42", "Rowan", "Ashfield"},
         {u"SubmitExtendData", u"uid-42", u"Rowan", u"30", u"7", u"Ashfield"},
         true,
         ""},
        {"CreatePlayer", {7}, {"Ashfield", "rowan"}, {u"CreatePlyaer", u"7", u"Ashfield", u"rowan"}, true, ""},
        {"updateErrorDialog", {}, {}, {u"updateErrorDialog"}, true, ""},
        {"playVideo", {}, {"intro.mp4"}, {u"playVideo", u"intro.mp4"}, true, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrapper);
        hostclass::ClearCalls();
        bool isVoid = false;
        EXPECT_EQ(probe::Call(c.wrapper, c.ints, c.texts, &isVoid), c.result);
        // A void method and one that returns an empty text both give "", so the flag is needed to
        // tell them apart.
        EXPECT_EQ(isVoid, c.isVoid);
        // Comparing the whole record also catches a wrapper that calls its host method twice or
        // calls another one besides.
        EXPECT_EQ(hostclass::Calls(), (Rows{c.recorded}));
        EXPECT_EQ(Count(probe::TakeConsole(), kMethodInfoError), 0);
    }
}

// Java strings hold UTF-16, so U+1F409 goes from four UTF-8 bytes to the two units D83D DC09. Bad
// input is replaced, not dropped: a cut-off character becomes one U+FFFD, while the encoded
// surrogate ED A0 80 becomes three, one for each byte.
TEST_F(HostBoundaryTest, RoleNamesReachTheHostAsTheSameCharacters) {
    struct Case {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    };
    // clang-format off
    const Case cases[] = {
        {"3-byte characters", "\xE5\x8B\x87\xE8\x80\x85", u"\u52C7\u8005"},
        {"a 4-byte character", "\xF0\x9F\x90\x89", u"\U0001F409"},
        {"mixed", "Ash\xE5\x8B\x87\xF0\x9F\x90\x89x", u"Ash\u52C7\U0001F409x"},
        {"two 4-byte characters", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", u"\U0001F600\U0001F600"},
        {"an invalid byte is replaced", "Ro\xFFwan", u"Ro\uFFFDwan"},
        {"a cut-off character is replaced", "ab\xE5\x8B", u"ab\uFFFD"},
        {"an encoded surrogate is replaced", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hostclass::ClearCalls();
        // The same name goes through two wrappers that place it differently: it is recorded at
        // place 4 here and at place 2 for SubmitExtendData.
        probe::Call("buyGold", {6, 3, 12, 97}, {"60 Gems", "1001", c.utf8, "77"});
        probe::Call("SubmitExtendData", {30, 7}, {"uid-42", c.utf8, "Ashfield"});
        const Rows calls = hostclass::Calls();
        ASSERT_EQ(calls.size(), 2u);
        // Nine entries are the method name and eight arguments. The size is asserted first because
        // the checks below index into the row.
        ASSERT_EQ(calls[0].size(), 9u);
        EXPECT_TRUE(calls[0][4] == c.utf16) << "buyGold's role name";
        EXPECT_TRUE(calls[0][2] == u"60 Gems" && calls[0][6] == u"77") << "the texts around it are intact";
        ASSERT_EQ(calls[1].size(), 6u);
        EXPECT_TRUE(calls[1][2] == c.utf16) << "SubmitExtendData's role name";
        EXPECT_TRUE(calls[1][5] == u"Ashfield");
    }
}

// The result must be standard UTF-8, not the modified form JNI's own UTF functions use. That form
// writes U+1F409 as two three-byte surrogates and a zero unit as C0 80; here they must be F0 9F 90
// 89 and a plain zero byte.
TEST_F(HostBoundaryTest, HostTextsComeBackAsUtf8) {
    // The zero-unit case gives its length of 3 explicitly on both sides, because a string built
    // from the bare literal would end at the zero.
    struct Case {
        const char* name;
        std::u16string reply;
        bool null;
        std::string utf8;
    };
    // clang-format off
    const Case cases[] = {
        {"3- and 4-byte characters", u"\u52C7\u8005\U0001F409", false, "\xE5\x8B\x87\xE8\x80\x85\xF0\x9F\x90\x89"},
        {"an unpaired surrogate is replaced", u"a\xD83D", false, "a\xEF\xBF\xBD"},
        {"a zero unit is kept", std::u16string(u"a\0b", 3), false, std::string("a\0b", 3)},
        {"empty", u"", false, ""},
        {"null", u"", true, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hostclass::SetReply("getUserName", c.reply, c.null);
        EXPECT_EQ(probe::Call("getUserName"), c.utf8);
        EXPECT_EQ(Count(probe::TakeConsole(), kMethodInfoError), 0);
    }
}

TEST_F(HostBoundaryTest, HostNativesReachTheLibrary) {
    Started();
    // An empty console list, as for setPercent, checks only that the native can be called and that
    // the VM raises no complaint.
    struct Case {
        const char* method;
        bool takesInt;
        int value;
        std::vector<const char*> console;  // lines of the library's own, in order
    };
    // clang-format off
    const Case cases[] = {
        {"exit", false, 0, {"Java_com_sarvane_game_game_nativeexit"}},
        {"firstFinish", false, 0, {"----------------------------------------ResourceCheck::onSuccess"}},
        {"setPercent", true, 40, {}},
        {"setSdkLoginStatus", true, 5, {"Java_com_sarvane_game_game_setSdkLoginStatus"}},
        {"LoginGame", false, 0, {"Java_com_sarvane_game_game_LoginGame"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // The int flag selects the signature as well as the argument, and the two must agree with
        // the native's Java declaration.
        if (c.takesInt) {
            CallVoid(kHost, c.method, "(I)V", {Int(c.value)});
        } else {
            CallVoid(kHost, c.method, "()V");
        }
        const auto console = probe::TakeConsole();
        // The expected lines must come first and in order; further lines after them are allowed.
        for (std::size_t i = 0; i < c.console.size(); ++i) {
            // ASSERT leaves the test when a line is missing, so the index below stays in range.
            ASSERT_LT(i, console.size());
            EXPECT_EQ(console[i], c.console[i]);
        }
    }
}

TEST_F(HostBoundaryTest, ApplicationUpdateEndsInTheHostsInstaller) {
    Started();
    // The server is reached through the update column of the list below, so it must be running
    // before Origin is asked for its address.
    testhttp::LoopbackHttpServer http;
    // The file named after version 1.11.0 answers with the newer version, 1.12.0, and that answer
    // names the package served next.
    http.Serve("/farnock/android/pkg/platform97/version_1.11.0.txt", "1.12.0\n");
    http.Serve("/farnock/android/pkg/platform97/1.12.0--p.apk", "application package");
    // The table has a row of column names, a row of column types and then the data; the row with
    // id 3 is the one selected below.
    const std::string list =
        "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
        "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
        "3\tThree\t127.0.0.1\t7003\tx\t" +
        http.Origin() + "\t1\t-1\n";
    // The order matters: the list must be loaded before a server can be selected, and the check
    // uses the selected server's address to find the update.
    ASSERT_EQ(probe::Update("serverList", list), "1");
    probe::Update("select", "3");
    ASSERT_EQ(probe::Update("checkBin"), "1");
    probe::Update("updateBin");

    // Only setupAPK rows are kept, as start-up and the update may ask the host for other things
    // that do not matter here.
    const auto installs = [] {
        Rows found;
        for (const auto& call : hostclass::Calls()) {
            if (call.front() == u"setupAPK") found.push_back(call);
        }
        return found;
    };
    // The limit turns an update that never finishes into a failed check instead of a test that
    // hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (installs().empty() && std::chrono::steady_clock::now() < deadline) {
        // Finished downloads are handed over in the stage's frame step, so the loop must keep
        // drawing; waiting alone would never end the update. The short sleep leaves the worker
        // time to run.
        Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::string apk = m_dir.Path() + "download0/gravelux-update-temp-apk-package.zip";
    // Exactly one install request is expected, with the full path of the file as its only
    // argument.
    EXPECT_EQ(installs(), (Rows{{u"setupAPK", Wide(apk)}}));
    std::ifstream file(apk, std::ios::binary);
    // Reading the file back shows that the package was complete on disk under the very path the
    // installer was given.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "application package");
}

// Each buyGold call passes four texts, so 200 calls could leave 800 string references in one
// native frame, while JNI promises room for only 16. getUserName covers the other direction, where
// the reference is the returned text.
TEST_F(HostBoundaryTest, HostCallsLeaveNoLocalReferencesBehind) {
    // Within one native call every host call must drop what it made, or the VM's checks count the
    // pile-up of local references (and a real phone runs out of them).
    probe::CallMany("buyGold", {6, 3, 12, 97}, {"60 Gems", "1001", "Rowan", "77"}, 200);
    probe::CallMany("getUserName", {}, {}, 200);
    // 200 calls of each kind must all have arrived; otherwise an absence of complaints would prove
    // little.
    EXPECT_EQ(hostclass::Calls().size(), 400u);
    EXPECT_EQ(TakeJniComplaints(), "");
}

// A JNIEnv belongs to one thread, and a thread started by native code has none until it is
// attached to the VM. The reply "desktop" shows that the wrapper obtained one for the calling
// thread.
TEST_F(HostBoundaryTest, HostCallFromAThreadTheVmDoesNotKnow) {
    EXPECT_EQ(probe::CallOnNewThread("getUID"), "desktop");
    EXPECT_EQ(hostclass::Calls(), (Rows{{u"getUID"}}));
    // A second new thread would fail if the wrapper had kept the first thread's JNIEnv for later
    // calls.
    EXPECT_EQ(probe::CallOnNewThread("getUID"), "desktop") << "and again from another new thread";
    EXPECT_EQ(Count(probe::TakeConsole(), kMethodInfoError), 0);
}

// Release must end the game for good: later frames, background changes and surface creation still
// arrive from the view, and none of them may bring the game back.
TEST_F(HostBoundaryTest, ReleaseEndsTheGameInOrder) {
    Started();
    RendererNative("release");
    auto state = probe::State();
    EXPECT_EQ(state["application"], "0");
    EXPECT_EQ(state["game"], "0");
    EXPECT_EQ(state["tickScheduled"], "0");
    const auto steps = probe::TakeSteps();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "Release MainGame");
    EXPECT_EQ(steps.back(), "Release MainTick");

    // The steps of the release were taken above, so any step found after this frame would come
    // from a tick that is still scheduled.
    Frame(0.05f);
    EXPECT_TRUE(probe::TakeSteps().empty()) << "no tick after the release";
    RendererNative("enterBackground");
    RendererNative("enterForeground");
    StartUp();
    // Started cleared the record, so an empty one shows that this StartUp did not ask for the path
    // again.
    EXPECT_TRUE(hostclass::Calls().empty()) << "the view lives on, so start-up does nothing";
    EXPECT_EQ(probe::State()["game"], "0");
}

}  // namespace
