// Test fixture for the entry screens.
#include "EntryKit.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeinfo>

#include "Game.h"
#include "MainGame.h"
#include "StepUntil.h"
#include "TestTables.h"
#include "UI.h"
#include "UISystem.h"
#include "stage/Stage.h"

namespace testenv {

namespace {

// General texts (table 21) and UI texts (table 22) the entry screens show.
const char* const kLang =
    "id\ttext\tok\nINT\tSTRING\tINT\n"
    "589\tConnecting\t1\n"
    "590\tNetwork failed\t1\n"
    "599\t-S\t1\n"
    "601\tHot\t1\n"
    "602\tNew\t1\n"
    "603\tClosed\t1\n"
    "614\tBusy\t1\n"
    "615\tEnter timed out\t1\n"
    "706\tUnpack failed\t1\n"
    "710\tServer closed\t1\n"
    "711\tchange\t1\n"
    "728\tAll servers\t1\n"
    "729\tRecent\t1\n"
    "1021\tNew version %s\t1\n"
    "1022\tVersion \t1\n";
// Laid out like the table above: a row of column names, a row of column types, then the data.
const char* const kLangUI =
    "id\ttext\tok\nINT\tSTRING\tINT\n"
    "10023\t%d-%d\t1\n"
    "13727\tNotice\t1\n"
    "24027\tNo server list\t1\n";

// The mutual-exclusion rows of the screen tests' table.
const char* const kMutexTable =
    "group\tg0\tg1\tg2\tg3\tg4\tg5\tg6\tg7\tg8\tg9\n"
    "INT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\n"
    "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "1\t0\t-1\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "3\t0\t2\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "8\t0\t0\t0\t0\t0\t0\t0\t0\t-1\t0\n"
    "9\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Names the object's dynamic type, so a UI pointer to a loginUi gives "loginUi"; a class inside a
// namespace would carry its qualifier. `ui` must not be null, as typeid would throw.
std::string ClassName(const UI* ui) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*ui).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(*ui).name();
    // The demangled name is a malloc buffer that the caller owns; freeing null after a failure is
    // harmless.
    std::free(name);
    return out;
}

}  // namespace

// For id 3 this is /farnock/android/res/server3/placardData.xml.
std::string EntryTest::PlacardPath(int id) {
    return "/farnock/android/res/server" + std::to_string(id) + "/placardData.xml";
}

std::string EntryTest::ResourceVersionPath(int id, const std::string& current) {
    return "/farnock/android/res/server" + std::to_string(id) + "/version-" + current + ".txt";
}

// Tables, descriptions and the list host are all in place before Initial runs at the end; a test
// that needs other files at startup has to write them before that call.
void EntryTest::SetUp() {
    CleanTest::SetUp();
    m_host = &RecordingHost::Install();
    stage::Stage::Shared().SetFrameSize(640, 960);
    stage::Stage::Shared().Assets().SetPermissive(true);
    Game::sm_sdardPath = m_dir.Path();
    m_dir.Write("phone/config/UIMutexTable.tab", TestTables::Pack(kMutexTable));
    m_dir.Write("phone/config/Lang.tab", TestTables::Pack(kLang));
    m_dir.Write("phone/config/LangUI.tab", TestTables::Pack(kLangUI));
    // The armature descriptions the package ships.
    const std::string resources = std::string(GAME_SOURCE_DIR) + "/Resources/phone/";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".skel") continue;
        // The path below phone/ is kept, so each description lies in the test folder under the
        // same relative name as in the package.
        const std::string relative = std::filesystem::relative(entry.path(), resources).string();
        m_dir.Write("phone/" + relative, ReadFile(entry.path().string()));
    }
    ASSERT_TRUE(Game::setServerListHost("127.0.0.1:" + std::to_string(m_http.Port())));
    Game::GetSingleton()->Initial();
}

void EntryTest::TearDown() {
    // Asks for the pointer so that a test that ends without a root object can still be torn down.
    if (Game* game = Game::GetSingletonPtr()) game->Release();
    CleanTest::TearDown();
}

std::string EntryTest::ListText(const std::vector<ServerRow>& rows) const {
    std::string text =
        "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
        "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n";
    for (const ServerRow& row : rows) {
        const std::string name = row.name.empty() ? "S" + std::to_string(row.id) : row.name;
        text += std::to_string(row.id) + "\t" + name + "\t127.0.0.1\t1\tx\t" + m_http.Origin() + "\t" +
                std::to_string(row.state) + "\t-1\n";
    }
    return text;
}

// Puts up both the status page and the list; call it before the game asks for them.
void EntryTest::ServeList(const std::vector<ServerRow>& rows) {
    m_http.Serve(kStatusPath, "0", "text/plain");
    m_http.Serve(kListPath, ListText(rows), "text/plain");
}

void EntryTest::StartGame() {
    Game::GetSingleton()->StartGame();
    m_driver.Step();
}

void EntryTest::EnterLogin() {
    StartGame();
    // Sets the login state directly instead of playing through what comes before it, then steps
    // until the login screen is up.
    MainGame::GetSingleton()->SetGameMainProState(MainGame::LOGIN);
    StepUntil([this] { return Shown("loginUi"); });
}

// A condition that never holds marks the test as failed but does not stop it; callers that cannot
// go on should check the result.
bool EntryTest::StepUntil(const std::function<bool()>& done) {
    const bool held = StepStageUntil(done);
    EXPECT_TRUE(held) << "the condition never held";
    return held;
}

// Compares the full class name of each registered controller and returns the first match. The
// pointer stays owned by UISystem.
UI* EntryTest::ControllerOf(const std::string& className) const {
    for (const std::unique_ptr<UI>& ui : UISystem::GetSingleton()->getAllUI()) {
        if (ClassName(ui.get()) == className) return ui.get();
    }
    ADD_FAILURE() << "no controller " << className;
    return nullptr;
}

// Needs both the show flag and a view. A name without a controller records a test failure on each
// call, so a misspelt name used in StepUntil fails at every check.
bool EntryTest::Shown(const std::string& className) const {
    const UI* ui = ControllerOf(className);
    return ui && ui->isShow() && ui->getView();
}

}  // namespace testenv
