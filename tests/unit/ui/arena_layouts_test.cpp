// The layouts of the arena area: each binds every member of its view, and every button in it
// reaches a handler.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ItemScreenReaders.h"
#include "LayoutBindingTest.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "arena/ActivityQiYuUIView.h"
#include "arena/ActivityQiYuZeiUIView.h"
#include "arena/AdventureUIView.h"
#include "arena/BattleReportUIView.h"
#include "arena/ConvoyUIView.h"
#include "arena/LostTowerUIView.h"
#include "arena/MagnificentMatchUIView.h"
#include "arena/RankListUIView.h"
#include "arena/ThreeVSThreeUIView.h"
#include "system/FileUtils.h"

namespace {

// Loads the arena layouts through a reader and checks that the resulting views are fully wired.
// The fixture adds the layout directory to the search path and registers one loader per view,
// after which a test reads a single .ccbi file into its view type. Most tests then pair a
// printable name with a member's raw pointer, filter out the null ones and compare the names left
// over with an empty list, so a failure says which members were not bound. UnhandledSelectors is
// expected to come back empty for the same view. A few tests go on to check tags, selectors or a
// position.
class ArenaLayoutsTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so the path and the loaders below are added on top of what
        // it prepares; m_reader is inherited from it.
        LayoutBindingTest::SetUp();
        // The tests pass bare names such as "LostTower.ccbi", so they depend on this directory
        // being searched. SetUp runs before each test while the FileUtils object is shared, so the
        // call is repeated for every test in the fixture.
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/arena/");
        // The string is the key a loader is registered under, and it is independent of the C++
        // type name. ActivityQiYuUIView, for instance, goes in as "ActicityQiYu" and
        // ActivityQiYuZeiUIView as "ActivityDaoZei", so renaming a type does not call for a new
        // key.
        m_reader.Register("LostTowerUIView", LostTowerUIViewLoader::loader());
        m_reader.Register("BattleReportUIView", BattleReportUIViewLoader::loader());
        m_reader.Register("ConvoyUIView", ConvoyUIViewLoader::loader());
        m_reader.Register("ActicityQiYu", ActivityQiYuUIViewLoader::loader());
        m_reader.Register("ActivityDaoZei", ActivityQiYuZeiUIViewLoader::loader());
        m_reader.Register("AdventureUIView", AdventureUIViewLoader::loader());
        m_reader.Register("RankListUIView", RankListUIViewLoader::loader());
        m_reader.Register("ThreeVSThreeUIView", ThreeVSThreeUIViewLoader::loader());
        m_reader.Register("MagnificentMatchUIView", MagnificentMatchUIViewLoader::loader());
    }
};

// Appends one entry per element of a member array. Taking the array by reference keeps it from
// decaying to a pointer, so N is deduced and the loop follows the array's declared size without a
// count at the call site. Storing the pointer as const void* lets arrays of different node types
// share one list.
template <class T, std::size_t N>
void Collect(std::vector<std::pair<std::string, const void*>>& out, const char* prefix, const stage::Ptr<T> (&members)[N]) {
    // Names count from 1 while the array counts from 0: with the prefix "sprite", members[0] is
    // listed as "sprite1" and members[2] as "sprite3".
    for (std::size_t i = 0; i < N; ++i) out.emplace_back(prefix + std::to_string(i + 1), members[i].Get());
}

// The members are gathered in two steps, single nodes in the initializer and arrays through
// Collect, and only then filtered, so one run reports all the unbound ones together.
TEST_F(ArenaLayoutsTest, TowerBindsItsWholeView) {
    auto* view = Read<LostTowerUIView>("LostTower.ccbi");
    // ASSERT leaves the test here on null, which has to happen before the next line dereferences
    // view.
    ASSERT_NE(view, nullptr);
    const LostTowerUIView& v = *view;
    // The names serve only as text for the failure message; no lookup is done with them here. A
    // new single member of the view is not checked until it is added to this list, whereas a
    // longer array is picked up by Collect.
    std::vector<std::pair<std::string, const void*>> members = {
        {"firstNode", v.m_firstNode.Get()},     {"secondNode", v.m_secondNode.Get()},
        {"thirdNode", v.m_thirdNode.Get()},     {"fourthNode", v.m_fourthNode.Get()},
        {"fifthNode", v.m_fifthNode.Get()},     {"sixthNode", v.m_sixthNode.Get()},
        {"topNode", v.m_topNode.Get()},         {"topNodeTitle", v.m_topNodeTitle.Get()},
        {"checkPoint", v.m_checkPoint.Get()},   {"surplusLife", v.m_surplusLife.Get()},
        {"startText", v.m_startText.Get()},     {"star", v.m_star.Get()},
        {"startGame", v.m_startGame.Get()},     {"onbuttonRankings", v.m_onbuttonRankings.Get()},
        {"passNum", v.m_passNum.Get()},         {"attackVal", v.m_attackVal.Get()},
        {"lifeVal", v.m_lifeVal.Get()},         {"courageVal", v.m_courageVal.Get()},
        {"onbuttonRank", v.m_onbuttonRank.Get()}, {"rankText", v.m_rankText.Get()},
        {"todayRank", v.m_todayRank.Get()},     {"yesterdayRank", v.m_yesterdayRank.Get()},
        {"onbuttonToday", v.m_onbuttonToday.Get()}, {"onbuttonYesterday", v.m_onbuttonYesterday.Get()},
        {"fourthTitle", v.m_fourthTitle.Get()}, {"onbuttonRewardOK", v.m_onbuttonRewardOK.Get()},
        {"rewardLabel", v.m_rewardLabel.Get()}, {"rewardLabelNext", v.m_rewardLabelNext.Get()},
        {"sixTopTitle", v.m_sixTopTitle.Get()}, {"difficultyText", v.m_difficultyText.Get()},
        {"mMainNavg", v.mMainNavg.Get()},
    };
    Collect(members, "sprite", v.m_sprite);
    Collect(members, "onbuttonChallege", v.m_challenge);
    Collect(members, "onbuttonDif", v.m_difButton);
    // The printed prefix can differ from the field: an unbound m_rankRow[0] shows up as
    // "scale9Sprite1", and m_challenge, m_difButton, m_attackButton and m_lifeButton are likewise
    // listed under onbutton names.
    Collect(members, "scale9Sprite", v.m_rankRow);
    Collect(members, "onbuttonGJ", v.m_attackButton);
    Collect(members, "onbuttonSM", v.m_lifeButton);
    Collect(members, "rewardSp", v.m_rewardSp);
    Collect(members, "spriteNode", v.m_spriteNode);
    Collect(members, "onbuttonReward", v.m_rewardButton);
    // These come out as rewardLabel1, rewardLabel2 and so on, which keeps them distinct from the
    // single rewardLabel and rewardLabelNext entries above.
    Collect(members, "rewardLabel", v.m_rewardLabels);
    Collect(members, "oneIntroduction", v.m_one);
    Collect(members, "twoIntroduction", v.m_two);
    Collect(members, "threeIntroduction", v.m_three);
    Collect(members, "fourIntroduction", v.m_four);
    Collect(members, "fiveIntroduction", v.m_five);
    std::vector<std::string> missing;
    for (const auto& [name, node] : members)
        if (!node) missing.push_back(name);
    // Comparing with an empty vector, rather than testing for emptiness, makes gtest print the
    // missing names. EXPECT does not stop the test, so the handler check below still runs when a
    // member is unbound.
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
}

TEST_F(ArenaLayoutsTest, BossReportBindsItsWholeView) {
    auto* view = Read<BattleReportUIView>("BattleReport.ccbi");
    ASSERT_NE(view, nullptr);
    // With so few members each has its own EXPECT, and the failing expression itself names the
    // field. The pointers are only compared, not dereferenced, so a null one does not disturb the
    // checks after it.
    EXPECT_NE(view->mMainNavg.Get(), nullptr);
    EXPECT_NE(view->m_titleLabel.Get(), nullptr);
    EXPECT_NE(view->m_monsterLevel.Get(), nullptr);
    EXPECT_NE(view->m_time.Get(), nullptr);
    EXPECT_NE(view->m_contentBg.Get(), nullptr);
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
}

TEST_F(ArenaLayoutsTest, BossFightBindsItsWholeView) {
    auto* view = Read<ConvoyUIView>("Convoy.ccbi");
    ASSERT_NE(view, nullptr);
    const ConvoyUIView& v = *view;
    std::vector<std::pair<std::string, const void*>> members = {
        {"mMainNavg", v.mMainNavg.Get()},       {"effectNode", v.m_effectNode.Get()},
        {"fightNode", v.m_fightNode.Get()},     {"encourageNode", v.m_encourageNode.Get()},
        {"noticeNode", v.m_noticeNode.Get()},   {"paoMadeng", v.m_paoMadeng.Get()},
        {"restartBg", v.m_restartBg.Get()},     {"hurtBg", v.m_hurtBg.Get()},
        {"spriteBG", v.m_spriteBG.Get()},       {"titleLabel", v.m_titleLabel.Get()},
        {"timeTip", v.m_timeTip.Get()},         {"time", v.m_time.Get()},
        {"level", v.m_level.Get()},             {"blood", v.m_blood.Get()},
        {"hurtLabel", v.m_hurtLabel.Get()},     {"restartLabel", v.m_restartLabel.Get()},
        {"attack", v.m_attack.Get()},           {"rank", v.m_rank.Get()},
        {"encourage", v.m_encourage.Get()},     {"fightLabel", v.m_fightLabel.Get()},
        {"mAttackLB", v.m_mAttackLB.Get()},     {"mDescLB", v.m_mDescLB.Get()},
        {"mRecordLB", v.m_mRecordLB.Get()},     {"mFightReportLB", v.m_mFightReportLB.Get()},
        {"mFightAutoLB", v.m_mFightAutoLB.Get()}, {"fuHuoLabel", v.m_fuHuoLabel.Get()},
        {"mGWTitleLB", v.m_mGWTitleLB.Get()},   {"mGWTopLB", v.m_mGWTopLB.Get()},
        {"mGWDescLB", v.m_mGWDescLB.Get()},     {"encourageBtn", v.m_encourageBtn.Get()},
        {"autoFightBtn", v.m_autoFightBtn.Get()}, {"fightBtn", v.m_fightBtn.Get()},
    };
    Collect(members, "mGWAttLB", v.m_mGWAttLB);
    Collect(members, "mGWCoinLB", v.m_mGWCoinLB);
    Collect(members, "mGWBottomLB", v.m_mGWBottomLB);
    std::vector<std::string> missing;
    for (const auto& [name, node] : members)
        if (!node) missing.push_back(name);
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
    // The three tier buttons carry the tier as their tag.
    std::vector<int> tiers;
    // The search covers the buttons found under the whole view, so the selector name is what
    // singles out the tier buttons; a button with another selector is passed over whatever its
    // tag.
    for (stage::MenuButton* button : itemtest::NodesUnder<stage::MenuButton>(view))
        if (button->SelectorName() == "onEncourage") tiers.push_back(button->Tag());
    // Both count and order matter: a fourth onEncourage button, or the tags found as 2, 1, 3,
    // would fail. The parentheses around the vector are needed because the macro would otherwise
    // split its arguments at the commas inside the braces.
    EXPECT_EQ(tiers, (std::vector<int>{1, 2, 3}));
}

using Members = std::vector<std::pair<std::string, const void*>>;

// Returns the names whose pointer is null, in the order they were listed; an empty list gives an
// empty result. It does the same filtering as the loops written out in the longer tests.
std::vector<std::string> Missing(const Members& members) {
    std::vector<std::string> missing;
    for (const auto& [name, node] : members)
        if (!node) missing.push_back(name);
    return missing;
}

TEST_F(ArenaLayoutsTest, TimedModesHubBindsItsWholeView) {
    auto* view = Read<ActivityQiYuUIView>("ActivityQiYu.ccbi");
    ASSERT_NE(view, nullptr);
    // The braced pairs build a temporary Members list for the call, and the call's own parentheses
    // shield their commas from the macro.
    EXPECT_EQ(Missing({{"mMainStatused", view->mMainStatused.Get()},
                       {"mMainNavg", view->mMainNavg.Get()},
                       {"mTitleLB", view->m_titleLB.Get()}}),
              std::vector<std::string>{});
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
}

TEST_F(ArenaLayoutsTest, SignInPageBindsItsWholeView) {
    auto* view = Read<ActivityQiYuZeiUIView>("ActivityQiYuZi.ccbi");
    ASSERT_NE(view, nullptr);
    const ActivityQiYuZeiUIView& v = *view;
    std::vector<std::pair<std::string, const void*>> members = {
        {"mMainNavg", v.mMainNavg.Get()},       {"titTxt", v.m_titTxt.Get()},
        {"btnQianTxt", v.m_btnQianTxt.Get()},   {"decTxt", v.m_decTxt.Get()},
        {"btnQiandao", v.m_btnQiandao.Get()},   {"btnGetAward", v.m_btnGetAward.Get()},
        {"effNode", v.m_effNode.Get()},         {"btnRuleTxt", v.m_btnRuleTxt.Get()},
        {"btnjoinTxt", v.m_btnjoinTxt.Get()},   {"ruleTitTxt", v.m_ruleTitTxt.Get()},
    };
    // These names count from 0, so the loop is written out instead of using Collect, which would
    // label the first day "dayEvery1". The bounds come from the view's own constants, so the check
    // follows a change to kDays or kRuleLines.
    for (int i = 0; i < ActivityQiYuZeiUIView::kDays; ++i) {
        members.emplace_back("dayEvery" + std::to_string(i), v.m_dayEvery[i].Get());
        members.emplace_back("Point" + std::to_string(i), v.m_point[i].Get());
    }
    for (int i = 0; i < ActivityQiYuZeiUIView::kRuleLines; ++i)
        members.emplace_back("ruleDec" + std::to_string(i), v.m_ruleDec[i].Get());
    EXPECT_EQ(Missing(members), std::vector<std::string>{});
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
}

TEST_F(ArenaLayoutsTest, AdventureBindsItsWholeView) {
    auto* view = Read<AdventureUIView>("Adventure.ccbi");
    ASSERT_NE(view, nullptr);
    const AdventureUIView& v = *view;
    EXPECT_EQ(Missing({{"mMainNavg", v.mMainNavg.Get()},
                       {"mMainStatus", v.mMainStatus.Get()},
                       {"time", v.m_time.Get()},
                       {"advNum", v.m_advNum.Get()},
                       {"advOne", v.m_advOne.Get()},
                       {"vipOpen", v.m_vipOpen.Get()},
                       {"buyTime", v.m_buyTime.Get()},
                       {"btnAdventure", v.m_btnAdventure.Get()},
                       {"btnAdv", v.m_btnAdv.Get()},
                       {"effNode", v.m_effNode.Get()}}),
              std::vector<std::string>{});
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
}

TEST_F(ArenaLayoutsTest, ArenaLadderBindsItsWholeView) {
    auto* view = Read<RankListUIView>("RankList.ccbi");
    ASSERT_NE(view, nullptr);
    const RankListUIView& v = *view;
    EXPECT_EQ(Missing({{"mMainNavg", v.mMainNavg.Get()},
                       {"jinglingbang", v.m_jinglingbang.Get()},
                       {"zhanbao", v.m_zhanbao.Get()},
                       {"zuiqiangduijue", v.m_zuiqiangduijue.Get()},
                       {"canGetBadge", v.m_canGetBadge.Get()},
                       {"canGetBadgeLabel", v.m_canGetBadgeLabel.Get()},
                       {"getBadge", v.m_getBadge.Get()},
                       {"numberOfTimes", v.m_numberOfTimes.Get()},
                       {"nextRecoveryTime", v.m_nextRecoveryTime.Get()},
                       {"stageTrainer", v.m_stageTrainer.Get()},
                       {"shuMaBangLabel", v.m_shuMaBangLabel.Get()},
                       {"zhanBaoLabel", v.m_zhanBaoLabel.Get()},
                       {"duiJueLabel", v.m_duiJueLabel.Get()}}),
              std::vector<std::string>{});
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
    // The prize countdown is placed from the collect button's own menu.
    ASSERT_NE(v.m_canGetBadge->Parent(), nullptr);
    // Only x is checked: a menu left at x = 0 fails, whatever its y.
    EXPECT_NE(v.m_canGetBadge->Parent()->Position().x, 0.0f);
}

TEST_F(ArenaLayoutsTest, ThreeVersusThreeBindsItsWholeView) {
    auto* view = Read<ThreeVSThreeUIView>("ThreeVSThree.ccbi");
    ASSERT_NE(view, nullptr);
    const ThreeVSThreeUIView& v = *view;
    EXPECT_EQ(Missing({{"mMainStatus", v.mMainStatus.Get()},         {"mMainNavg", v.mMainNavg.Get()},
                       {"topNode", v.m_topNode.Get()},               {"sportsNode", v.m_sportsNode.Get()},
                       {"rankingNode", v.m_rankingNode.Get()},       {"ownReportNode", v.m_ownReportNode.Get()},
                       {"threeReportNode", v.m_threeReportNode.Get()}, {"endNode", v.m_endNode.Get()},
                       {"ruleNode", v.m_ruleNode.Get()},             {"sportsBtn", v.m_sportsBtn.Get()},
                       {"rankingBtn", v.m_rankingBtn.Get()},         {"ownReportBtn", v.m_ownReportBtn.Get()},
                       {"threeReportBtn", v.m_threeReportBtn.Get()}, {"rankingNum", v.m_rankingNum.Get()},
                       {"integralNum", v.m_integralNum.Get()},       {"countNum", v.m_countNum.Get()},
                       {"updateTeamLabel", v.m_updateTeamLabel.Get()}, {"updateMatchLabel", v.m_updateMatchLabel.Get()},
                       {"ownForce", v.m_ownForce.Get()},             {"otherForce", v.m_otherForce.Get()},
                       {"updateTeamSp1", v.m_updateTeamSp1.Get()},   {"updateTeamSp2", v.m_updateTeamSp2.Get()}}),
              std::vector<std::string>{});
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
}

TEST_F(ArenaLayoutsTest, TournamentBindsItsWholeViewAndTagsItsItems) {
    auto* view = Read<MagnificentMatchUIView>("MagniMatch.ccbi");
    ASSERT_NE(view, nullptr);
    const MagnificentMatchUIView& v = *view;
    std::vector<std::pair<std::string, const void*>> members = {
        {"mainNavg", v.mMainNavg.Get()},         {"matchNode", v.m_matchNode.Get()},
        {"guessNode", v.m_guessNode.Get()},      {"tableNode", v.m_tableNode.Get()},
        {"reportNode", v.m_reportNode.Get()},    {"ruleNode", v.m_ruleNode.Get()},
        {"mRuleLB", v.mRuleLB.Get()},            {"mMyBattleLB", v.mMyBattleLB.Get()},
        {"tipNode", v.m_tipNode.Get()},          {"championFrame", v.m_championFrame.Get()},
        {"championCompose", v.m_championCompose.Get()}, {"guessBtn", v.m_guessBtn.Get()},
        {"selfGroup", v.m_selfGroup.Get()},      {"nameBg", v.m_nameBg.Get()},
        {"groupTip", v.m_groupTip.Get()},        {"nameLabel", v.m_nameLabel.Get()},
        {"reportLabel", v.m_reportLabel.Get()},  {"tipLeft", v.m_tipLeft.Get()},
        {"tipRight", v.m_tipRight.Get()},        {"titleLabel", v.m_titleLabel.Get()},
        {"reportBtn", v.m_reportBtn.Get()},      {"reportBtnLabel", v.m_reportBtnLabel.Get()},
        {"mSignRuleLB", v.mSignRuleLB.Get()},    {"mSignPrevLB", v.mSignPrevLB.Get()},
        {"guessMenu", v.m_guessMenu.Get()},      {"smallGuessNode", v.m_smallGuessNode.Get()},
        {"guessMoneyBtn", v.m_guessMoneyBtn.Get()}, {"mGuessTitleLB", v.mGuessTitleLB.Get()},
        {"mGuessTopLB", v.mGuessTopLB.Get()},    {"mGuessMidLB", v.mGuessMidLB.Get()},
        {"mGuessBotLB", v.mGuessBotLB.Get()},    {"mGuessBTNLB", v.mGuessBTNLB.Get()},
    };
    Collect(members, "mDescLB", v.mDescLB);
    Collect(members, "group", v.m_group);
    Collect(members, "frame", v.m_frame);
    Collect(members, "name", v.m_name);
    Collect(members, "text", v.m_text);
    Collect(members, "compose", v.m_compose);
    Collect(members, "guessLabel", v.m_guessLabel);
    Collect(members, "level", v.m_level);
    // The trailing underscore separates the prefix from the index, giving "level4_1" instead of
    // "level41", which would read as an entry of the plain "level" array.
    Collect(members, "level4_", v.m_level4);
    Collect(members, "level2_", v.m_level2);
    Collect(members, "record", v.m_record);
    std::vector<std::string> missing;
    for (const auto& [name, node] : members)
        if (!node) missing.push_back(name);
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});

    // Player items 1..8 and stake items 9..11 in the guess menu; match buttons tagged 1..7.
    ASSERT_NE(v.m_guessMenu.Get(), nullptr);
    std::vector<std::pair<int, std::string>> items;
    // Children of other types are skipped by the cast. The rest are recorded in child order, so
    // the comparison below fixes their sequence as well as their tags and selectors.
    for (const auto& child : v.m_guessMenu->Children())
        if (auto* item = dynamic_cast<stage::MenuButton*>(child.Get())) items.emplace_back(item->Tag(), item->SelectorName());
    std::vector<std::pair<int, std::string>> expected;
    // Tag 8 is the last one paired with onSelectPlayerPressed and tag 9 the first paired with
    // onSelectGoldPressed, which makes eleven entries in all.
    for (int tag = 1; tag <= 11; ++tag)
        expected.emplace_back(tag, tag <= 8 ? "onSelectPlayerPressed" : "onSelectGoldPressed");
    EXPECT_EQ(items, expected);
    for (int t = 1; t <= 7; ++t) {
        // An unbound record has already been reported in the missing list, and that EXPECT let the
        // test continue, so the null check avoids dereferencing it here. Tags run one ahead of the
        // index: m_record[0] must carry 1 and m_record[6] must carry 7.
        if (v.m_record[t - 1]) {
            EXPECT_EQ(v.m_record[t - 1]->Tag(), t);
        }
    }
}

}  // namespace
