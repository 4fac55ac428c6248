// The guild rules: the display width, the guild-name check both name screens use, the roles'
// permissions and the level table's member text.
#include <gtest/gtest.h>

#include <string>

#include "GuildScreenFixture.h"
#include "UtilTools.h"
#include "guild/FactionCreateUIView.h"
#include "guild/FactionJoinUIView.h"
#include "guild/GuildRules.h"

namespace {

// Repeats the piece n times; n of 0 or less gives an empty string.
std::string Times(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

const std::string kWide3 = "\xE4\xB8\xAD";      // U+4E2D
const std::string kWide4 = "\xF0\x9F\x98\x80";  // U+1F600

// The halves are added up and a remaining half rounds up: 13 letters make 6.5 and so 7, while 12
// make exactly 6. A multi-byte character counts once, through its lead byte.
TEST(GuildWidth, HalvesForAsciiOnesForLeadBytesNothingForContinuations) {
    struct Case {
        const char* name;
        std::string text;
        int width;
    };
    // The zero-byte case passes its length of 7 explicitly, since a string built from the bare
    // literal would end at the zero. Only "ab" counts, giving 1.
    const Case cases[] = {
        {"empty", "", 0},
        {"one letter", "a", 1},
        {"two letters round down", "ab", 1},
        {"three letters", "abc", 2},
        {"12 letters", Times("a", 12), 6},
        {"13 letters", Times("a", 13), 7},
        {"6 Chinese", Times(kWide3, 6), 6},
        {"7 Chinese", Times(kWide3, 7), 7},
        {"continuation bytes only", Times("\x80\xBF", 4), 0},
        {"stops at a zero byte", std::string("ab\0cdef", 7), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(compute_value(c.text), c.width) << c.name;
}

class GuildRulesTest : public guildtest::GuildScreenTest {};

TEST_F(GuildRulesTest, BothNameScreensRefuseWidthSevenNamingSix) {
    using Check = bool (*)(const std::string&);
    // Both checks are static members, so they run through plain function pointers with neither
    // screen open.
    const std::pair<const char*, Check> views[] = {{"list", &FactionJoinUIView::nameLegal},
                                                   {"creation", &FactionCreateUIView::nameLegal}};
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> tips;  // none when legal
    };
    // The blank's literal is split before "b" because a hex escape takes in every hex digit that
    // follows, and \x80b would be read as one escape.
    const Case cases[] = {
        {"13 letters", Times("a", 13), {"At most 6"}},
        {"12 letters", Times("a", 12), {}},
        {"six 4-byte characters", Times(kWide4, 6), {}},
        {"seven Chinese", Times(kWide3, 7), {"At most 6"}},
        {"U+9861 is no blank", "\xE9\xA1\xA1", {}},
        {"full-width blank",
         "a\xE3\x80\x80"
         "b",
         {"No blanks"}},
    };
    for (const auto& [view, check] : views) {
        for (const Case& c : cases) {
            bool legal = false;
            FramesOf([&] { legal = check(c.text); });
            EXPECT_EQ(legal, c.tips.empty()) << view << ": " << c.name;
            EXPECT_EQ(Tips(), c.tips) << view << ": " << c.name;
        }
    }
}

TEST_F(GuildRulesTest, EachRoleHoldsItsListAndOtherRolesReadTheHeads) {
    using P = FactionPoolData;
    // The codes must be listed in ascending order: the loop below collects them from 0 upwards and
    // the vectors are compared element by element.
    const std::vector<int> none, secretary = {P::kEditNotice,       P::kEditSlogan,         P::kRename,
                                              P::kAppointSecretary, P::kAnswerApplications, P::kUntested};
    const std::vector<int> head = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        int role;
        const std::vector<int>& codes;
    };
    // Only 0 and 1 have lists of their own; 3, 9 and -1 fall back to the head's.
    const Case cases[] = {{0, none}, {1, secretary}, {2, head}, {3, head}, {9, head}, {-1, head}};
    for (const Case& c : cases) {
        std::vector<int> held;
        // Scans one code beyond each end of 1 to 8, so 0 and 9 must be refused even to the head.
        for (int code = 0; code <= 9; ++code)
            if (Guilds().hasPermission(c.role, code)) held.push_back(code);
        EXPECT_EQ(held, c.codes) << "role " << c.role;
    }
    // Has to run before JoinGuild, which gives the player a role.
    EXPECT_FALSE(guildrules::OwnHasPermission(P::kEditNotice)) << "no guild yet: role 0";
    JoinGuild(guildtest::Guild(5, "Oak"), 1);
    EXPECT_TRUE(guildrules::OwnHasPermission(P::kEditNotice));
    EXPECT_FALSE(guildrules::OwnHasPermission(P::kTransferHead));
}

TEST_F(GuildRulesTest, TheMembersTextNeedsTheLevelsRow) {
    FactionBaseData guild = guildtest::Guild(5, "Oak");
    EXPECT_EQ(guildrules::MembersText(24041, guild), "Members 3/20");
    // Only the level changes, so the empty text comes from the missing row and not from the member
    // count.
    guild.m_level = guildtest::kLevelWithoutRow;
    EXPECT_EQ(guildrules::MembersText(24041, guild), "") << "no limit to show";
    EXPECT_EQ(guildrules::CreationPrice(), guildtest::kCreationPrice);
}

}  // namespace
