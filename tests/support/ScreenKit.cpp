// Test fixture for the screen framework.
#include "ScreenKit.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "BaseView.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "UI.h"
#include "stage/Menu.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace testenv {

// clang-format off
const char* const ScreenTest::kMutexTable =
    "group\tg0\tg1\tg2\tg3\tg4\tg5\tg6\tg7\tg8\tg9\n"
    "INT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\tINT\n"
    "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "1\t0\t-1\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "2\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\n"
    "3\t0\t2\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "6\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "7\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
    "8\t0\t0\t0\t0\t0\t0\t0\t0\t-1\t0\n"
    "9\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n";
// clang-format on

void ScreenTest::SetUp() {
    // The base fixture goes first, then the window, events, scenes, layout paths and data pool.
    // The size given to the stage and to the scene manager must stay the same. The registry is
    // left to StartRegistry, which gives a test the chance to register its own mutex table before
    // it.
    CleanTest::SetUp();
    stage::Stage::Shared().SetFrameSize(640, 960);
    EventSystem::GetSingleton()->Initial();
    SceneManger::GetSingleton()->Initial(640, 960);
    AddLayoutPaths();
    DataPool::GetSingleton()->Initial();
}

void AddLayoutPaths() {
    // The screens' own layouts, and the bars' that they embed.
    sys::FileUtils& files = sys::FileUtils::Shared();
    // Layouts kept in any other folder need that folder added to this list.
    for (const char* folder :
         {"/Resources/layouts/main/", "/Resources/layouts/entry/", "/Resources/layouts/item/",
          "/Resources/layouts/arena/"})
        files.AddSearchPath(std::string(GAME_SOURCE_DIR) + folder);
    files.AddSearchPath(std::string(GAME_FIXTURE_DIR) + "/layouts/");
}

void ScreenTest::TearDown() {
    CleanTest::TearDown();
}

void ScreenTest::StartRegistry() {
    // Uses the pointer form because the table system may not exist yet. A mutex table that a test
    // registered earlier is kept; otherwise the fixture's own goes in before Initial.
    // UISystem::kMutexTable is the table's index, while the unqualified kMutexTable is the text of
    // its rows.
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    if (!tables || !tables->GetDataBase(UISystem::kMutexTable))
        m_tables.Register(UISystem::kMutexTable, kMutexTable);
    UISystem::GetSingleton()->Initial();
}

void ScreenTest::Enter(SceneManger::SCENE_STATUS status) {
    SceneManger::GetSingleton()->EnterScene(status);
    m_driver.Step();
}

stage::MenuButton* ScreenTest::ShowWithButton(BaseView* host, stage::Size size, stage::Point at) {
    stage::Menu* menu = stage::Menu::Create();
    stage::Node* picture = stage::Node::Create();
    // A bare node with only a size serves as the picture, so the button needs no image file.
    picture->SetContentSize(size);
    stage::MenuButton* button = stage::MenuButton::Create(picture);
    button->SetPosition(at.x, at.y);
    // The handler does nothing, but it gives a tap something to run, so a test can tell from
    // Activations() whether the touch arrived.
    button->SetHandler([](stage::Node*) {});
    menu->AddChild(button);
    host->AddChild(menu);
    SceneManger::GetSingleton()->AddChildToScene(host, true, false);
    return button;
}

void ScreenTest::Push(GAME_EVENT_ID id, const std::vector<std::string>& args) {
    // No frame is stepped here. Work that a handler leaves to the stage clock needs
    // m_driver.Step() afterwards.
    EventSystem::GetSingleton()->PushEventAndProcessNow(id, args);
}

PlaceholderUI* ScreenTest::Screen(const std::string& className) const {
    for (const std::unique_ptr<UI>& ui : UISystem::GetSingleton()->getAllUI()) {
        // Only placeholders are considered, so a screen with a real controller ends in the failure
        // below; use AnyScreen or Controller for those.
        auto* placeholder = dynamic_cast<PlaceholderUI*>(ui.get());
        if (placeholder && className == placeholder->className()) return placeholder;
    }
    // ADD_FAILURE marks the test failed but does not stop it, so the caller still receives the
    // null.
    ADD_FAILURE() << "no screen " << className;
    return nullptr;
}

UI* ScreenTest::AnyScreen(const std::string& className) const {
    for (const std::unique_ptr<UI>& ui : UISystem::GetSingleton()->getAllUI()) {
        if (ClassOf(ui.get()) == className) return ui.get();
    }
    ADD_FAILURE() << "no screen " << className;
    return nullptr;
}

std::string ScreenTest::ClassOf(const UI* ui) {
    if (!ui) return "";
    // Placeholders share one C++ class, so they must be asked for their name before the type is
    // consulted.
    if (const auto* placeholder = dynamic_cast<const PlaceholderUI*>(ui)) return placeholder->className();
    int status = 0;
    // Turns a type name such as "10MainPageUI" into "MainPageUI"; a class inside a namespace keeps
    // its prefix. The buffer is allocated by the call, so it is copied into `out` and then freed;
    // on failure it is null, the raw name is used, and free accepts the null.
    char* name = abi::__cxa_demangle(typeid(*ui).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(*ui).name();
    std::free(name);
    return out;
}

std::vector<std::string> ScreenTest::ShowList() const {
    std::vector<std::string> names;
    for (const UI* ui : UISystem::GetSingleton()->getShowList()) names.push_back(ClassOf(ui));
    return names;
}

std::string ScreenTest::Handler() const {
    // With no handler the null goes to ClassOf, which answers "" without failing the test.
    return ClassOf(UISystem::GetSingleton()->getCurrentHanlerUi());
}

}  // namespace testenv
