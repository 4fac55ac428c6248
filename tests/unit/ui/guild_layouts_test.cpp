// The guild screens' layouts: each binds every member of its view, and every button in it reaches a
// handler.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LayoutBindingTest.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "guild/FactionCreateUIView.h"
#include "guild/FactionJoinUIView.h"
#include "guild/FactionMainUIView.h"
#include "guild/FactionModifyMsgUIView.h"
#include "guild/FactionOptionUIView.h"
#include "system/FileUtils.h"

namespace {

using Members = std::vector<std::pair<std::string, const void*>>;

class GuildLayoutsTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/guild/");
    }
    static void ExpectBound(const Members& members) {
        for (const auto& [name, node] : members) EXPECT_NE(node, nullptr) << name;
    }
};

TEST_F(GuildLayoutsTest, TheListBindsItsViewAndBothBars) {
    m_reader.Register("FactionJoinUIView", FactionJoinUIViewLoader::loader());
    auto* view = Read<FactionJoinUIView>("FactionJoin.ccbi");
    ASSERT_NE(view, nullptr);
    ExpectBound({{"factionListTitle", view->factionListTitle.Get()},
                 {"mNameSearchSP", view->mNameSearchSP.Get()},
                 {"mMainVavg", view->mMainVavg.Get()},
                 {"mMainStatus", view->mMainStatus.Get()}});
    EXPECT_EQ(testenv::UnhandledButtons(*view), std::vector<std::string>{});
}

TEST_F(GuildLayoutsTest, TheNamePopUpIsReadUnderTheListsLoaderName) {
    m_reader.Register(FactionCreateUI::kViewClass, FactionCreateUIViewLoader::loader());
    auto* view = Read<FactionCreateUIView>("FactionCreate.ccbi");
    ASSERT_NE(view, nullptr);
    ExpectBound({{"mTitleLB", view->mTitleLB.Get()},
                 {"mDescLB", view->mDescLB.Get()},
                 {"mGemSP", view->mGemSP.Get()},
                 {"mPriceLB", view->mPriceLB.Get()},
                 {"mCreateLB", view->mCreateLB.Get()},
                 {"mNameEditSP", view->mNameEditSP.Get()},
                 {"mCardLB", view->mCardLB.Get()},
                 {"mCardTextLB", view->mCardTextLB.Get()},
                 {"mNeedLB", view->mNeedLB.Get()},
                 {"mNeedTextLB", view->mNeedTextLB.Get()}});
    EXPECT_EQ(testenv::UnhandledButtons(*view), std::vector<std::string>{});
}

TEST_F(GuildLayoutsTest, TheTextPopUpBindsItsView) {
    m_reader.Register("FactionModifyMsgUIView", FactionModifyMsgUIViewLoader::loader());
    auto* view = Read<FactionModifyMsgUIView>("FactionModifyMsg.ccbi");
    ASSERT_NE(view, nullptr);
    ExpectBound({{"mDescLB", view->mDescLB.Get()},
                 {"mCreateLB", view->mCreateLB.Get()},
                 {"mNameEditSP", view->mNameEditSP.Get()},
                 {"mContentLB", view->mContentLB.Get()}});
    EXPECT_EQ(testenv::UnhandledButtons(*view), std::vector<std::string>{});
}

TEST_F(GuildLayoutsTest, TheHallAndTheOptionsBindTheirViews) {
    m_reader.Register("FactionMainUIView", FactionMainUIViewLoader::loader());
    m_reader.Register("FactionOptionUIView", FactionOptionUIViewLoader::loader());
    auto* hall = Read<FactionMainUIView>("FactionMain.ccbi");
    ASSERT_NE(hall, nullptr);
    ExpectBound({{"m_factionName", hall->m_factionName.Get()},
                 {"m_memberCount", hall->m_memberCount.Get()},
                 {"m_factionLevel", hall->m_factionLevel.Get()},
                 {"m_factionDevote", hall->m_factionDevote.Get()},
                 {"m_gemTemple", hall->m_gemTemple.Get()},
                 {"m_factionStore", hall->m_factionStore.Get()},
                 {"m_complete", hall->m_complete.Get()},
                 {"m_tech", hall->m_tech.Get()},
                 {"m_editBtnLB", hall->m_editBtnLB.Get()},
                 {"m_editBtn", hall->m_editBtn.Get()},
                 {"m_msgStrLB", hall->m_msgStrLB.Get()},
                 {"m_optMember", hall->m_optMember.Get()},
                 {"badge", hall->badge()}});
    EXPECT_EQ(testenv::UnhandledButtons(*hall), std::vector<std::string>{});

    auto* options = Read<FactionOptionUIView>("FactionOption.ccbi");
    ASSERT_NE(options, nullptr);
    ExpectBound({{"mOptiontTitle", options->mOptiontTitle.Get()},
                 {"mOptionLB1", options->mOptionLB1.Get()},
                 {"mOptionLB2", options->mOptionLB2.Get()},
                 {"mOptionLB3", options->mOptionLB3.Get()},
                 {"m_btnName", options->m_btnName.Get()},
                 {"m_btnKouHao", options->m_btnKouHao.Get()}});
    EXPECT_EQ(testenv::UnhandledButtons(*options), std::vector<std::string>{});
}

}  // namespace
