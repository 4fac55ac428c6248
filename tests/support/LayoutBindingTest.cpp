// Test helper: the layout-binding fixture and the walk for buttons without a handler.
#include "LayoutBindingTest.h"

#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "stage/Menu.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace testenv {

void LayoutBindingTest::SetUp() {
    CleanTest::SetUp();
    stage::Stage::Shared().SetFrameSize(640, 960);
    stage::Stage::Shared().Assets().SetPermissive(true);
    sys::FileUtils::Shared().SetSearchPaths({std::string(GAME_SOURCE_DIR) + "/Resources/layouts/main/",
                                             std::string(GAME_FIXTURE_DIR) + "/layouts/"});
    // Created here and released in TearDown, before the base class tears down; an override of
    // either method has to call this class's version to keep the pair matched.
    LoadPvrCczImage::GetSingleton();
    m_reader.Register("MainStatusView", MainStatusViewLoader::loader());
    m_reader.Register("MainNavgView", MainNavgViewLoader::loader());
}

void LayoutBindingTest::TearDown() {
    LoadPvrCczImage::ReleaseSingleton();
    CleanTest::TearDown();
}

namespace {

std::vector<std::string> Unhandled(const stage::Node& root, bool namedOnly) {
    std::vector<std::string> missing;
    // An explicit stack instead of recursion. The last child is taken first, so names come out in
    // reverse sibling order, which matters when a test compares against a list of several names.
    std::vector<const stage::Node*> open = {&root};
    while (!open.empty()) {
        const stage::Node* node = open.back();
        open.pop_back();
        if (const auto* button = dynamic_cast<const stage::MenuButton*>(node)) {
            // A button with neither handler nor selector name adds an empty string to the result,
            // unless `namedOnly` is set, in which case it is passed over.
            if (!button->HasHandler() && !(namedOnly && button->SelectorName().empty()))
                missing.push_back(button->SelectorName());
        }
        for (const auto& child : node->Children()) open.push_back(child.Get());
    }
    return missing;
}

}  // namespace

std::vector<std::string> UnhandledButtons(const stage::Node& root) {
    return Unhandled(root, false);
}

std::vector<std::string> UnhandledSelectors(const stage::Node& root) {
    return Unhandled(root, true);
}

}  // namespace testenv
