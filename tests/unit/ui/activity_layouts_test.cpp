// The layouts of the activities screen and the daily login award: each binds every member of its
// view, and every button in it reaches a handler.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LayoutBindingTest.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "shop/CollectionToActivitiesUIView.h"
#include "shop/NewActivityUIView.h"
#include "system/FileUtils.h"

namespace {

// Reads the shipped layout files through the layout reader with the two screens' own view loaders
// registered, so a member renamed on one side only shows up as a null pointer. Both tests follow
// the same path: read the file into its view class, check the bound members by name, then list the
// selectors that no handler answers.
class ActivityLayoutsTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        // Lets the tests name the layout files without their directory.
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/shop/");
        // The loader is registered under the class name that the layout gives for its root. This
        // has to come before Read, which builds the view through it.
        m_reader.Register(NewActivityUi::kViewClass, NewActivityUIViewLoader::loader());
        m_reader.Register(CollectionToActivitiesUI::kViewClass, CollectionToActivitiesUIViewLoader::loader());
    }
    // Pairs each pointer with its member name, so a failure says which one is unbound. EXPECT
    // rather than ASSERT keeps the loop going, and one run reports every missing member.
    static void ExpectBound(const std::vector<std::pair<std::string, const void*>>& members) {
        for (const auto& [name, node] : members) EXPECT_NE(node, nullptr) << name;
    }
};

TEST_F(ActivityLayoutsTest, ActivitiesScreenBindsItsWholeView) {
    auto* view = Read<NewActivityUIView>("NewActivity.ccbi");
    ASSERT_NE(view, nullptr);
    const NewActivityUIView& v = *view;
    ExpectBound({{"mMainVavg", v.mMainVavg.Get()},         {"zhaocaiNode", v.zhaocaiNode.Get()},
                 {"effNode", v.effNode.Get()},             {"zhaocaiBtnTxt", v.zhaocaiBtnTxt.Get()},
                 {"shengyuNum", v.shengyuNum.Get()},       {"shengyuTxt", v.shengyuTxt.Get()},
                 {"costGemTxt", v.costGemTxt.Get()},       {"getGoldTxt", v.getGoldTxt.Get()},
                 {"buytimeTxt", v.buytimeTxt.Get()},       {"ccsprite9", v.ccsprite9.Get()},
                 {"getPointNode", v.getPointNode.Get()},   {"pointEffNode", v.pointEffNode.Get()},
                 {"btnPointTime", v.btnPointTime.Get()},   {"btnPointTime1", v.btnPointTime1.Get()},
                 {"btnTimeTxt", v.btnTimeTxt.Get()},       {"btnTimeTxt1", v.btnTimeTxt1.Get()},
                 {"pointDecTxt", v.pointDecTxt.Get()},     {"pointDecTxt1", v.pointDecTxt1.Get()},
                 {"pointNumTxt", v.pointNumTxt.Get()},     {"pointTimeTxt", v.pointTimeTxt.Get()},
                 {"pointTime1Txt", v.pointTime1Txt.Get()}, {"pointBg", v.pointBg.Get()},
                 {"otherNode", v.otherNode.Get()},         {"otherActTit", v.otherActTit.Get()},
                 {"topNode", v.topNode.Get()}});
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // selectors left without a handler.
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
}

TEST_F(ActivityLayoutsTest, DailyLoginBindsItsWholeView) {
    auto* view = Read<CollectionToActivitiesUIView>("CollectionToActivities.ccbi");
    ASSERT_NE(view, nullptr);
    // A member added to the view has to be added to this list too, since nothing else here would
    // notice it being unbound.
    ExpectBound({{"mMainNavg", view->mMainNavg.Get()},
                 {"mMainStatus", view->mMainStatus.Get()},
                 {"titTxt", view->titTxt.Get()},
                 {"todayAward", view->todayAward.Get()}});
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
}

}  // namespace
