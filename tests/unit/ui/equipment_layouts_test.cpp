// The hand-written layouts of the equipment list, strengthening and refine screens read cleanly,
// bind every member their views know and give every button a handler.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LayoutBindingTest.h"
#include "item/EquipStrengUIView.h"
#include "item/EquipmentListUIView.h"
#include "item/EquipmentRefineUIView.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

using Members = std::vector<std::pair<const char*, const void*>>;

// Collects the names of the null entries in the order given. Returning names rather than a yes or
// no lets a failed comparison print exactly which members a layout left unbound.
std::vector<std::string> Missing(const Members& members) {
    std::vector<std::string> missing;
    for (const auto& [name, node] : members)
        if (!node) missing.push_back(name);
    return missing;
}

// Adds the item layouts and the three loaders to the shared binding fixture. Each class must be
// registered before Read, since the reader creates a layout's root by its class name.
class EquipmentLayoutsTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        // GAME_SOURCE_DIR is set by the build, so the layouts are found from the source tree
        // whatever directory the test is started in.
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/item/");
        m_reader.Register("EquipmentListUIView", EquipmentListUIViewLoader::loader());
        m_reader.Register("EquipStrengUIView", EquipStrengUIViewLoader::loader());
        m_reader.Register("EquipmentRefineUIView", EquipmentRefineUIViewLoader::loader());
    }
};

// Every case goes through the same steps: read the file, expect no reader problems, list the
// unbound members and list the buttons without a handler. A new member of a view needs an entry in
// its case here, or nothing will notice when the layout drops it.
TEST_F(EquipmentLayoutsTest, EachLayoutBindsItsWholeView) {
    struct Case {
        const char* file;
        // Takes the root as a plain node, because each layout has a view class of its own and the
        // cast belongs to the case.
        std::function<std::vector<std::string>(stage::Node*)> unbound;
    };
    const std::vector<Case> cases = {
        {"EquipmentBag.ccbi",
         [](stage::Node* root) {
             // A root of the wrong class gives null here. Returning "<root>" reports that as an
             // unbound name and keeps the member list below from reading through a null pointer.
             auto* v = dynamic_cast<EquipmentListUIView*>(root);
             if (!v) return std::vector<std::string>{"<root>"};
             // The members have different node types, so they are passed as void pointers and
             // tested only for null. The strings are labels for the failure message; nothing is
             // looked up by them.
             return Missing({{"mMainVavg", v->mMainVavg.Get()},
                             {"mMainStatus", v->mMainStatus.Get()},
                             {"equipBookBtn", v->m_equipBookBtn.Get()},
                             {"haveEquipNum", v->m_haveEquipNum.Get()},
                             {"equipBookBtnName", v->m_equipBookBtnName.Get()},
                             {"equipListTitle", v->m_equipListTitle.Get()}});
         }},
        {"equipmentStrengView.ccbi",
         [](stage::Node* root) {
             // The same root check as in the list case: without it, a layout whose root has
             // another class would crash the test instead of failing it.
             auto* v = dynamic_cast<EquipStrengUIView*>(root);
             if (!v) return std::vector<std::string>{"<root>"};
             // Labels, buttons and plain nodes are checked alike, and a null in any one of them is
             // enough to fail the case. The string need not equal the member's name, as GoldTxtNum
             // for m_goldTxtNum shows.
             return Missing({{"mMainStatus", v->mMainStatus.Get()},
                             {"mMainNavg", v->mMainNavg.Get()},
                             {"GoldTxtNum", v->m_goldTxtNum.Get()},
                             {"EquipName", v->m_equipName.Get()},
                             {"EquipLvNum", v->m_equipLvNum.Get()},
                             {"EquipOne", v->m_equipOne.Get()},
                             {"EquipTwo", v->m_equipTwo.Get()},
                             {"titleTxt", v->m_titleTxt.Get()},
                             {"GoldTxt", v->m_goldTxt.Get()},
                             {"NeedTxt", v->m_needTxt.Get()},
                             {"autoEvolve", v->m_autoEvolve.Get()},
                             {"oneEvolve", v->m_oneEvolve.Get()},
                             {"herobady", v->m_herobady.Get()},
                             {"herostar", v->m_herostar.Get()},
                             {"goldSp", v->m_goldSp.Get()},
                             {"strengSp", v->m_strengSp.Get()},
                             {"heroEvolveNode", v->m_heroEvolveNode.Get()},
                             {"directionMenu", v->m_directionMenu.Get()}});
         }},
        {"EquipmentJinlian.ccbi",
         [](stage::Node* root) {
             auto* v = dynamic_cast<EquipmentRefineUIView*>(root);
             if (!v) return std::vector<std::string>{"<root>"};
             // Kept in a variable, unlike the other two cases, because this view also has labels
             // that are reached by name and are added to the same list below.
             std::vector<std::string> missing = Missing({{"mMainNavg", v->mMainNavg.Get()},
                                                         {"mMainStatus", v->mMainStatus.Get()},
                                                         {"infoNode", v->m_infoNode.Get()},
                                                         {"levelOpenAttr", v->m_levelOpenAttr.Get()},
                                                         {"topNode", v->m_topNode.Get()},
                                                         {"equipRefineNode", v->m_equipRefineNode.Get()},
                                                         {"wanmeiNode", v->m_wanmeiNode.Get()},
                                                         {"mainArrow2", v->m_mainArrow2.Get()},
                                                         {"appendArrow2", v->m_appendArrow2.Get()},
                                                         {"equipBady", v->m_equipBady.Get()},
                                                         {"equipStar", v->m_equipStar.Get()},
                                                         {"comsumeGoldIcon", v->m_comsumeGoldIcon.Get()},
                                                         {"equipIcon", v->m_equipIcon.Get()},
                                                         {"ensureBtn", v->m_ensureBtn.Get()}});
             // The name array ends with a null pointer, which stops the loop. A name added to the
             // array is checked here without a change to the test, but the closing null has to
             // stay last.
             for (const char* const* name = EquipmentRefineUIView::kLabelNames; *name; ++name)
                 if (!v->Label(*name)) missing.push_back(*name);
             return missing;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh capture for each layout, so the lines printed when Read returns null belong to
        // this file and not to the one before.
        sys::ConsoleCapture console;
        // The Ptr keeps the tree alive through the checks below and releases it at the end of the
        // round.
        stage::Ptr<stage::Node> root(m_reader.Read(c.file));
        // A null root ends the whole test, so later layouts are not tried. The checks after it are
        // EXPECTs, so one run reports reader problems, unbound members and unhandled buttons
        // together.
        ASSERT_NE(root, nullptr) << ::testing::PrintToString(console.Lines());
        EXPECT_TRUE(m_reader.Problems().empty()) << ::testing::PrintToString(m_reader.Problems());
        // Comparing with an empty list, rather than asking whether it is empty, makes the failure
        // print the names.
        EXPECT_EQ(c.unbound(root.Get()), std::vector<std::string>{});
        EXPECT_EQ(testenv::UnhandledSelectors(*root), std::vector<std::string>{});
    }
}

}  // namespace
