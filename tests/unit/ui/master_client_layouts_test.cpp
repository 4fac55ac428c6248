// The championship layouts: each binds every member of its view, every button reaches a handler,
// and the items the views find by tag carry their tags.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ItemScreenReaders.h"
#include "LayoutBindingTest.h"
#include "arena/MasterClientFinalUIView.h"
#include "arena/MasterClientGroupUIView.h"
#include "arena/MasterClientGuessUIView.h"
#include "arena/MasterClientListUIView.h"
#include "arena/MasterClientMainUIView.h"
#include "arena/MasterClientRuleUIView.h"
#include "arena/MasterClientSignUIView.h"
#include "system/FileUtils.h"

namespace {

using Members = std::vector<std::pair<std::string, const void*>>;

// Registers the seven championship view loaders and the arena layout directory for each test, so a
// test only has to read a .ccbi file and pass the members of the returned view to ExpectAll. The
// member lists hold raw pointers taken with Get(), so they own nothing and are used while the view
// is alive.
class MasterClientLayoutsTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/arena/");
        // Each loader goes in under the name of its view class. All seven are registered for every
        // test, although a single test reads only some of the layouts.
        m_reader.Register("MasterClientRuleUIView", MasterClientRuleUIViewLoader::loader());
        m_reader.Register("MasterClientSignUIView", MasterClientSignUIViewLoader::loader());
        m_reader.Register("MasterClientMainUIView", MasterClientMainUIViewLoader::loader());
        m_reader.Register("MasterClientListUIView", MasterClientListUIViewLoader::loader());
        m_reader.Register("MasterClientGroupUIView", MasterClientGroupUIViewLoader::loader());
        m_reader.Register("MasterClientGuessUIView", MasterClientGuessUIViewLoader::loader());
        m_reader.Register("MasterClientFinalUIView", MasterClientFinalUIViewLoader::loader());
    }
    // Gathers the names of all null members before comparing, so one failure prints the whole list
    // of unbound members rather than the first one. The buttons that UnhandledButtons reports are
    // compared with an empty list in the same way. Both checks are EXPECT, so the calling test
    // carries on.
    static void ExpectAll(const Members& members, const stage::Node& view) {
        std::vector<std::string> missing;
        for (const auto& [name, node] : members)
            if (!node) missing.push_back(name);
        EXPECT_EQ(missing, std::vector<std::string>{});
        EXPECT_EQ(testenv::UnhandledButtons(view), std::vector<std::string>{});
    }
};

// N is deduced from the array reference, so the loop follows the size the view declares. Names
// count from 1: prefix "frame" with index 0 gives "frame1".
template <class T, std::size_t N>
void Collect(Members& out, const char* prefix, const stage::Ptr<T> (&members)[N]) {
    for (std::size_t i = 0; i < N; ++i) out.emplace_back(prefix + std::to_string(i + 1), members[i].Get());
}

// The three list screens bind the same four members.
template <class View>
Members ListMembers(const View& v) {
    // The template relies on the member names alone, so a view that lacks one of these four, or
    // names it differently, does not compile here.
    return {{"mainNavg", v.mMainNavg.Get()}, {"mTitleLB", v.mTitleLB.Get()},
            {"groupTip", v.groupTip.Get()},  {"mTopLB", v.mTopLB.Get()}};
}

// Every view is asserted before its members are dereferenced. A layout that cannot be read
// therefore ends the test, and the layouts after it go unchecked in that run.
TEST_F(MasterClientLayoutsTest, RulesSignUpAndTheListsBindTheirViews) {
    auto* rules = Read<MasterClientRuleUIView>("MasterClientRule.ccbi");
    ASSERT_NE(rules, nullptr);
    ExpectAll({{"mainNavg", rules->mMainNavg.Get()}, {"mTitleLB", rules->mTitleLB.Get()},
               {"mContentLB", rules->mContentLB.Get()}},
              *rules);

    auto* sign = Read<MasterClientSignUIView>("MasterClientSign.ccbi");
    ASSERT_NE(sign, nullptr);
    const MasterClientSignUIView& s = *sign;
    Members members = {{"mainNavg", s.mMainNavg.Get()}, {"mTitleLB", s.mTitleLB.Get()}, {"mSignBTN", s.mSignBTN.Get()},
                       {"mSignLB", s.mSignLB.Get()},    {"mSyncBTN", s.mSyncBTN.Get()}, {"mRuleLB", s.mRuleLB.Get()},
                       {"mSyncLB", s.mSyncLB.Get()},    {"mLastLB", s.mLastLB.Get()},   {"mNameLB", s.mNameLB.Get()},
                       {"mCountLB", s.mCountLB.Get()},  {"mTimeLB", s.mTimeLB.Get()}};
    // The limit labels are an array, so they are appended here as mLimitLB1, mLimitLB2 and so on,
    // before the one ExpectAll call.
    Collect(members, "mLimitLB", s.mLimitLB);
    ExpectAll(members, s);

    auto* list = Read<MasterClientListUIView>("MasterClientList.ccbi");
    ASSERT_NE(list, nullptr);
    ExpectAll(ListMembers(*list), *list);
    auto* group = Read<MasterClientGroupUIView>("MasterClientGroup.ccbi");
    ASSERT_NE(group, nullptr);
    ExpectAll(ListMembers(*group), *group);
    auto* final = Read<MasterClientFinalUIView>("MasterClientFinal.ccbi");
    ASSERT_NE(final, nullptr);
    ExpectAll(ListMembers(*final), *final);
}

TEST_F(MasterClientLayoutsTest, TheBracketBindsItsSlotsLinesAndTaggedMatchButtons) {
    auto* view = Read<MasterClientMainUIView>("MasterClientMain.ccbi");
    ASSERT_NE(view, nullptr);
    const MasterClientMainUIView& v = *view;
    Members members = {
        {"mainNavg", v.mMainNavg.Get()},       {"mTitleLB", v.mTitleLB.Get()},     {"guessBtn", v.guessBtn.Get()},
        {"guessLB", v.guessLB.Get()},          {"mRuleLB", v.mRuleLB.Get()},       {"mSelfLB", v.mSelfLB.Get()},
        {"mSelfBTN", v.mSelfBTN.Get()},        {"mRecordLB", v.mRecordLB.Get()},   {"mMyGroupLB", v.mMyGroupLB.Get()},
        {"mSyncLB", v.mSyncLB.Get()},          {"mSyncBTN", v.mSyncBTN.Get()},     {"mChamLB", v.mChamLB.Get()},
        {"championFrame", v.championFrame.Get()}, {"championCompose", v.championCompose.Get()},
        {"matchNode", v.matchNode.Get()},      {"nameBg", v.nameBg.Get()},         {"mTimeLB", v.mTimeLB.Get()},
    };
    Collect(members, "frame", v.frame);
    Collect(members, "compose", v.compose);
    Collect(members, "name", v.name);
    Collect(members, "nameser", v.nameser);
    Collect(members, "text", v.text);
    Collect(members, "group", v.group);
    Collect(members, "record", v.record);
    Collect(members, "level", v.level);
    // The underscore keeps the names apart: without it the first entry here would be "level41",
    // which reads like an entry of the level array above.
    Collect(members, "level4_", v.level4);
    Collect(members, "level2_", v.level2);
    ExpectAll(members, v);
    // Tags count from 1 and the array from 0, so record[0] must carry tag 1. A null entry was
    // already reported by ExpectAll and is skipped so that it is not dereferenced.
    for (int t = 1; t <= MasterClientMainUIView::kRecordButtons; ++t) {
        if (v.record[t - 1]) {
            EXPECT_EQ(v.record[t - 1]->Tag(), t);
        }
    }
    // A frame must be a direct child of the group node with the same index. A pair with a null
    // member is skipped, since ExpectAll has already named it.
    for (int i = 0; i < MasterClientMainUIView::kGroups; ++i) {
        if (v.frame[i] && v.group[i]) {
            EXPECT_EQ(v.frame[i]->Parent(), v.group[i].Get()) << "slot " << i + 1;
        }
    }
}

TEST_F(MasterClientLayoutsTest, TheGuessTagsItsPlayerAndStakeItems) {
    auto* view = Read<MasterClientGuessUIView>("MasterClientGuess.ccbi");
    ASSERT_NE(view, nullptr);
    const MasterClientGuessUIView& v = *view;
    Members members = {{"mainNavg", v.mMainNavg.Get()}, {"mTitleLB", v.mTitleLB.Get()}, {"mSelLB", v.mSelLB.Get()},
                       {"mGoldLB", v.mGoldLB.Get()},    {"mDescLB", v.mDescLB.Get()},   {"mGuessLB", v.mGuessLB.Get()}};
    Collect(members, "mPriceLB", v.mPriceLB);
    Collect(members, "guessLabel", v.guessLabel);
    ExpectAll(members, v);
    // Tag and selector are compared as one ordered list, so a wrong tag, a swapped handler, a
    // duplicate, a missing item or a changed order all fail here.
    std::vector<std::pair<int, std::string>> items;
    for (stage::MenuButton* b : itemtest::NodesUnder<stage::MenuButton>(view))
        if (b->SelectorName() == "onSelectPlayerPressed" || b->SelectorName() == "onSelectGoldPressed")
            items.emplace_back(b->Tag(), b->SelectorName());
    std::vector<std::pair<int, std::string>> expected;
    // Players and stakes share one run of tags: 1 to 8 are players, 9 to 11 are stakes. The ranges
    // must not overlap, or a tag alone would no longer tell which item is meant.
    for (int t = 1; t <= 8; ++t) expected.emplace_back(t, "onSelectPlayerPressed");
    for (int t = 9; t <= 11; ++t) expected.emplace_back(t, "onSelectGoldPressed");
    EXPECT_EQ(items, expected);
}

}  // namespace
