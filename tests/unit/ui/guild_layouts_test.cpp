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
#include "guild/FactionAugurUIView.h"
#include "guild/FactionJoinUIView.h"
#include "guild/FactionMainUIView.h"
#include "guild/FactionMemberUIView.h"
#include "guild/FactionModifyMsgUIView.h"
#include "guild/FactionOptionMemberUIView.h"
#include "guild/FactionOptionUIView.h"
#include "guild/FactionStoreUIView.h"
#include "system/FileUtils.h"

namespace {

using Members = std::vector<std::pair<std::string, const void*>>;

// Reads the game's own layout files with the views' real loaders, so a renamed member or handler
// on either side shows up here and not as an empty pointer in a running screen.
class GuildLayoutsTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        // Adds the folder of the guild layouts under the source tree, which lets the tests name a
        // layout by its bare file name. It has to be in place before the first Read.
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/guild/");
    }
    // Takes addresses as const void* so that labels, sprites and buttons fit one list. The names
    // only label a failure; the pointer alone decides. EXPECT goes on after a miss, so one run
    // reports every unbound member.
    static void ExpectBound(const Members& members) {
        for (const auto& [name, node] : members) EXPECT_NE(node, nullptr) << name;
    }
};

TEST_F(GuildLayoutsTest, TheListBindsItsViewAndBothBars) {
    // The loader has to be registered before the layout is read, because the reader uses it to
    // build the view class that the layout names.
    m_reader.Register("FactionJoinUIView", FactionJoinUIViewLoader::loader());
    auto* view = Read<FactionJoinUIView>("FactionJoin.ccbi");
    // Stops the test here if no view of this type came back, as the lines below read its members.
    ASSERT_NE(view, nullptr);
    ExpectBound({{"factionListTitle", view->factionListTitle.Get()},
                 {"mNameSearchSP", view->mNameSearchSP.Get()},
                 {"mMainVavg", view->mMainVavg.Get()},
                 {"mMainStatus", view->mMainStatus.Get()}});
    // Compared with an empty list, not just tested for emptiness, so that a failure prints the
    // buttons that reach no handler.
    EXPECT_EQ(testenv::UnhandledButtons(*view), std::vector<std::string>{});
}

TEST_F(GuildLayoutsTest, TheNamePopUpIsReadUnderTheListsLoaderName) {
    // The key comes from the constant that the pop-up's own class holds, so the test looks the
    // loader up under the same name as that class gives.
    m_reader.Register(FactionCreateUI::kViewClass, FactionCreateUIViewLoader::loader());
    auto* view = Read<FactionCreateUIView>("FactionCreate.ccbi");
    ASSERT_NE(view, nullptr);
    // The list covers both the price members shown for creating and the card members shown for
    // renaming. One view holds the two sets, so all of them must be bound whichever kind is
    // opened.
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
    // The content label matters as much as the edit box's sprite: the editor shows its text in the
    // label and appends each entry to it.
    ExpectBound({{"mDescLB", view->mDescLB.Get()},
                 {"mCreateLB", view->mCreateLB.Get()},
                 {"mNameEditSP", view->mNameEditSP.Get()},
                 {"mContentLB", view->mContentLB.Get()}});
    EXPECT_EQ(testenv::UnhandledButtons(*view), std::vector<std::string>{});
}

TEST_F(GuildLayoutsTest, TheHallAndTheOptionsBindTheirViews) {
    // Both loaders go into the same reader, and each Read below gets the view its layout asks for,
    // so the order of the two registrations does not matter.
    m_reader.Register("FactionMainUIView", FactionMainUIViewLoader::loader());
    m_reader.Register("FactionOptionUIView", FactionOptionUIViewLoader::loader());
    auto* hall = Read<FactionMainUIView>("FactionMain.ccbi");
    ASSERT_NE(hall, nullptr);
    // The badge is fetched through its accessor while the other members are read directly, but it
    // has to be present just the same.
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
    // The three captions are set by the role's rules, and the two buttons are enabled or disabled
    // by them, so the options view cannot work with one of these missing.
    ExpectBound({{"mOptiontTitle", options->mOptiontTitle.Get()},
                 {"mOptionLB1", options->mOptionLB1.Get()},
                 {"mOptionLB2", options->mOptionLB2.Get()},
                 {"mOptionLB3", options->mOptionLB3.Get()},
                 {"m_btnName", options->m_btnName.Get()},
                 {"m_btnKouHao", options->m_btnKouHao.Get()}});
    // Checked separately from the hall: each call looks at the buttons of one view, so the hall's
    // result says nothing about the options.
    EXPECT_EQ(testenv::UnhandledButtons(*options), std::vector<std::string>{});
}

TEST_F(GuildLayoutsTest, TheMembersAndTheirOptionsBindTheirViews) {
    // The member list and its options are separate views with separate keys. Registering only one
    // of them would leave the other layout without its loader.
    m_reader.Register(FactionMemberUI::kViewClass, FactionMemberUIViewLoader::loader());
    m_reader.Register(FactionOptionMemberUI::kViewClass, FactionOptionMemberUIViewLoader::loader());
    auto* list = Read<FactionMemberUIView>("FactionMember.ccbi");
    ASSERT_NE(list, nullptr);
    // Each of the two page buttons and three sort buttons has a label of its own, and each pair
    // has to be complete for its caption to be set.
    ExpectBound({{"m_memberBtn", list->m_memberBtn.Get()}, {"m_applyBtn", list->m_applyBtn.Get()},
                 {"m_memberLB", list->m_memberLB.Get()},   {"m_applyLB", list->m_applyLB.Get()},
                 {"m_sortBtn1", list->m_sortBtn1.Get()},   {"m_sortBtn2", list->m_sortBtn2.Get()},
                 {"m_sortBtn3", list->m_sortBtn3.Get()},   {"m_sortLB1", list->m_sortLB1.Get()},
                 {"m_sortLB2", list->m_sortLB2.Get()},     {"m_sortLB3", list->m_sortLB3.Get()},
                 {"badge", list->badge()}});
    EXPECT_EQ(testenv::UnhandledButtons(*list), std::vector<std::string>{});

    auto* options = Read<FactionOptionMemberUIView>("FactionOptionMember.ccbi");
    ASSERT_NE(options, nullptr);
    // Three option captions stand beside three separate kick buttons, each bound under its own
    // name, so a bound m_btnKick says nothing about the other two.
    ExpectBound({{"mOptiontTitle", options->mOptiontTitle.Get()},
                 {"mOptionLB1", options->mOptionLB1.Get()},
                 {"mOptionLB2", options->mOptionLB2.Get()},
                 {"mOptionLB3", options->mOptionLB3.Get()},
                 {"m_btnKick", options->m_btnKick.Get()},
                 {"m_btnKick1", options->m_btnKick1.Get()},
                 {"m_btnKick2", options->m_btnKick2.Get()}});
    EXPECT_EQ(testenv::UnhandledButtons(*options), std::vector<std::string>{});
}

// Covers two screens of different shape: the shop repeats one group of nodes per slot, while the
// board binds a single large panel.
TEST_F(GuildLayoutsTest, TheShopBindsEverySlotAndTheBoardItsPanel) {
    m_reader.Register(FactionStoreUI::kViewClass, FactionStoreUIViewLoader::loader());
    m_reader.Register(FactionAugurUI::kViewClass, FactionAugurUIViewLoader::loader());
    auto* shop = Read<FactionStoreUIView>("FactionStore.ccbi");
    ASSERT_NE(shop, nullptr);
    ExpectBound({{"mStoreLB", shop->mStoreLB.Get()},
                 {"mRefreshLB", shop->mRefreshLB.Get()},
                 {"mUpdateTimeLB", shop->mUpdateTimeLB.Get()},
                 {"mDevoteLB", shop->mDevoteLB.Get()},
                 {"mGemLB", shop->mGemLB.Get()}});
    // The bound is the view's own slot count, so the check grows with the shop if slots are added
    // there.
    for (int i = 0; i < GoodsSlots::kSlots; ++i) {
        // The six names below are the same for every slot, so the trace is what tells a failure
        // apart. It counts from one: index 0 is reported as 1.
        SCOPED_TRACE(i + 1);
        // The slots hold nodes collected into a structure, not one member per node, so they are
        // reached through slots() and checked as a group.
        const GoodsSlots::Slot& slot = shop->slots().at(i);
        ExpectBound({{"badyIcon", slot.picture.Get()},
                     {"huaFeiIcon", slot.priceIcon.Get()},
                     {"bodyName", slot.name.Get()},
                     {"huaFeiLabel", slot.price.Get()},
                     {"gouMaiLabel", slot.caption.Get()},
                     {"onButtonGM", slot.button.Get()}});
        // The tag carries the slot's index: the first button has the base value and the third has
        // the base plus 2. Slots bound in the wrong order would fail here even with every pointer
        // set.
        EXPECT_EQ(slot.button->Tag(), FactionStoreUIView::kSlotTagBase + i);
    }
    // Run once after the loop, since it covers the whole shop with the buttons of all its slots.
    EXPECT_EQ(testenv::UnhandledButtons(*shop), std::vector<std::string>{});

    auto* board = Read<FactionAugurUIView>("FactionAugur.ccbi");
    ASSERT_NE(board, nullptr);
    // Besides the labels the list includes the containers for the task and the stars, which must
    // be there before the board can show or fill them.
    ExpectBound({{"m_titleLB", board->m_titleLB.Get()},         {"m_countAllLB", board->m_countAllLB.Get()},
                 {"m_rewardDayLB", board->m_rewardDayLB.Get()}, {"m_augurLB", board->m_augurLB.Get()},
                 {"m_refreshLB", board->m_refreshLB.Get()},     {"m_nameLB", board->m_nameLB.Get()},
                 {"m_targLB", board->m_targLB.Get()},           {"m_descLB", board->m_descLB.Get()},
                 {"m_rewaLB", board->m_rewaLB.Get()},           {"m_submitLB", board->m_submitLB.Get()},
                 {"m_refPriceLB", board->m_refPriceLB.Get()},   {"m_takeRewardLB", board->m_takeRewardLB.Get()},
                 {"m_rewardDayBtn", board->m_rewardDayBtn.Get()}, {"m_augurBtn", board->m_augurBtn.Get()},
                 {"m_taskNode", board->m_taskNode.Get()},       {"m_submitBtn", board->m_submitBtn.Get()},
                 {"m_iconSP", board->m_iconSP.Get()},           {"m_frameSP", board->m_frameSP.Get()},
                 {"m_rewaCountLB", board->m_rewaCountLB.Get()}, {"m_starNode", board->m_starNode.Get()},
                 {"m_progLB", board->m_progLB.Get()},           {"m_countLB", board->m_countLB.Get()}});
    EXPECT_EQ(testenv::UnhandledButtons(*board), std::vector<std::string>{});
}

}  // namespace
