// The own hero detail: a missing hero, the experience bar, the labels with their checked formats,
// the section heights and skill lines, the bond taps (owned partner, preview, no row) and the close
// that brings back the opening hero.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AudioCalls.h"
#include "GameLog.h"
#include "HeroKit.h"
#include "ObjectSkill.h"
#include "PushedEvents.h"
#include "system/Audio.h"

namespace {

using herotest::kHeroA;
using herotest::kHeroB;

// Runs the own hero detail screen on small talent, bond and experience rows and checks what it
// shows and where its taps lead. A test creates owned heroes, puts one into the pool's selectHero
// and only then opens the screen, because the screen takes its hero from there. Later steps either
// call onDataUpdate after changing selectHero or hand a bond entry to onUpdataFriend, which may
// move selectHero itself. The log, the layout labels, the table cells and the pushed events serve
// as evidence.
class OwnHeroDetailTest : public herotest::HeroScreenTest {
protected:
    void AddTables() override {
        // Family 7: talents and bonds of every count the tests need.
        HeroRow(71, 7, "1|2|3|4", "601|603|602");
        HeroRow(72, 7, "1|2|3|4|5");
        HeroRow(73, 7, "1|2|3");
        for (int id = 1; id <= 5; ++id)
            m_tables.Row(kTalentTable, {{0, std::to_string(id)}, {1, "Talent"}, {3, "0"}, {4, "at once"}, {5, "more"}});
        // Level 77 needs 200 experience, the divisor behind the bar test.
        m_tables.Row(testenv::kHeroExpTable, {{0, "77"}, {2, "200"}});
    }
    std::string Log() {
        // The file is opened afresh at each call, so lines written since the last read are
        // included; a file that cannot be opened reads as an empty text.
        std::ifstream file(GameLog::shareGameLog()->FilePath(0));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        // The search resumes one character after each hit, so overlapping matches count too: "aa"
        // occurs twice in "aaa".
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    // The bond entries of the table's second section.
    std::vector<IconItem*> Bonds() {
        std::vector<IconItem*> items;
        stage::TableCell* cell = Info()->table()->CellAtIndex(1);
        // A missing cell gives an empty list, so the tests check the size before they index it.
        if (!cell) return items;
        for (const auto& child : cell->Children())
            if (auto* item = dynamic_cast<IconItem*>(child.Get())) items.push_back(item);
        return items;
    }
};

TEST_F(OwnHeroDetailTest, WithoutAHeroNothingIsShownAndTheLineIsLogged) {
    GameLog::shareGameLog()->InitLog(nullptr, nullptr, 0, 1);
    Pool().selectHero = nullptr;
    // The log may already hold this line from earlier work, so the test compares against a count
    // taken first: the opening and the direct refresh together add two.
    const std::size_t before = Count(Log(), "mCurHero==NULL");
    OpenInfo();
    EXPECT_EQ(Info()->art(), nullptr);
    EXPECT_EQ(Info()->table(), nullptr);
    EXPECT_EQ(m_driver.LabelText("heroName"), "");
    Info()->onDataUpdate(true);
    EXPECT_EQ(Info()->table(), nullptr);
    EXPECT_EQ(Count(Log(), "mCurHero==NULL"), before + 2);
}

TEST_F(OwnHeroDetailTest, TheExperienceBarFollowsTheHerosExperience) {
    ObjectHero* hero = OwnHero(1, kHeroA, 0);
    hero->SetLevel(77);
    hero->SetExp(0);
    Pool().selectHero = hero;
    OpenInfo();
    EXPECT_FALSE(Info()->expBg->IsVisible());
    // 100 of 200 is half, and half of the 280 wide bar is 140.
    hero->SetExp(100);  // of 200
    OpenInfo();
    EXPECT_TRUE(Info()->expBg->IsVisible());
    EXPECT_NEAR(Info()->expBg->ContentSize().width, 140.0f, 1.0f) << "half the laid-out 280";
}

TEST_F(OwnHeroDetailTest, LabelsSectionsAndTheirHeights) {
    ObjectHero* hero = OwnHero(1, kHeroA, 0);
    // Six billion does not fit into 32 bits, so the label is right only if the value stays 64 bits
    // wide through storage and formatting.
    hero->SetPhysicAttack(6000000000LL);
    hero->SetVampire(7);
    // The detail value counts tenths of a percent: 125 shows as 12.5%.
    Self().GetPlayerData()->SetDetailInt(50, 125);
    Pool().selectHero = hero;
    OpenInfo();
    EXPECT_EQ(m_driver.LabelText("attTxt"), "ATK 6000000000");
    EXPECT_EQ(m_driver.LabelText("att_add"), "ATK +12.5%");
    EXPECT_EQ(m_driver.LabelText("att1_add"), "ATK +0.0%");
    EXPECT_EQ(m_driver.LabelText("xixueTxt"), "Vampire 7");
    EXPECT_EQ(m_driver.LabelText("heroName"), hero->GetName(-1));
    EXPECT_EQ(m_driver.LabelText("type0"), "First");

    const stage::Size bar = stage::Sprite::CreateFromFile("ZV_Public_Common_Green.png")->ContentSize();
    const stage::Size back = stage::Sprite::CreateFromFile("ZV_Heroinfo_WordBg.png")->ContentSize();
    struct Case {
        int tableId;
        float factor;
    };
    // The third section grows with the number of talents: three give the factor 1.32, four 1.65
    // and five 1.76, on top of the bar. The first section keeps one background height for each of
    // them.
    for (const Case& c : {Case{71, 1.65f}, Case{72, 1.76f}, Case{73, 1.32f}}) {
        Pool().selectHero = OwnHero(static_cast<std::uint64_t>(c.tableId), c.tableId, 2);
        Info()->onDataUpdate(true);
        EXPECT_NEAR(Info()->table()->CellRect(2).size.height, bar.height + c.factor * back.height, 0.01f) << c.tableId;
        EXPECT_NEAR(Info()->table()->CellRect(0).size.height, bar.height + back.height, 0.01f);
    }
}

TEST_F(OwnHeroDetailTest, AUiTextWithTheWrongConversionShowsAsPlainText) {
    Pool().selectHero = OwnHero(1, kHeroA, 0);
    OpenInfo();
    // The value is a number while the text asks for a string; formatting it anyway would take the
    // number for an address, so the template has to appear unchanged.
    EXPECT_EQ(m_driver.LabelText("hpTxt"), "HP %s") << "a number is never read as text";
}

TEST_F(OwnHeroDetailTest, BondTapsRetargetTheScreenAndTheCloseBringsBackTheOpeningHero) {
    ObjectHero* opening = OwnHero(1, 71, 0);
    ObjectHero* partner = OwnHero(2, kHeroB, 1);
    ObjectHero* better = OwnHero(3, kHeroB, 2);
    // Both copies come from the same table row, so only the form status can decide which of them
    // the bond tap picks.
    better->SetFormStatus(2);
    Lineup({opening});
    Pool().selectHero = opening;
    OpenInfo();
    ASSERT_EQ(Bonds().size(), 3u) << "three rows of the four-id list";
    EXPECT_EQ(Bonds()[0]->partnerId(), 3);
    EXPECT_FALSE(Bonds()[0]->active()) << "partner 3 stands in no line-up";
    (void)partner;

    // Ignored while the attribute panel is up.
    ASSERT_TRUE(m_driver.Activate("onButtonInfo"));
    Info()->onUpdataFriend(Bonds()[0]);
    EXPECT_EQ(Pool().selectHero, opening);
    ASSERT_TRUE(m_driver.Activate("onButtonColse"));
    testenv::PushedEvents events;
    EXPECT_TRUE(events.Ids().empty()) << "the close waits for the panel";
    ASSERT_TRUE(m_driver.Activate("onButtonColse1"));

    // An owned partner: the copy of the highest form.
    Info()->onUpdataFriend(Bonds()[0]);
    // Owning the partner twice must not make the choice depend on which copy was added first.
    EXPECT_EQ(Pool().selectHero, better);
    EXPECT_EQ(Info()->currentHero(), better);

    // Partner 9 nobody owns: a preview of its first form.
    Pool().selectHero = opening;
    Info()->onDataUpdate(true);
    Info()->onUpdataFriend(Bonds()[1]);
    ASSERT_NE(Pool().selectHero, nullptr);
    EXPECT_EQ(Pool().selectHero->GetTableID(), 90);
    EXPECT_NE(Pool().selectHero, opening);

    // No partner number: ignored.
    Pool().selectHero = opening;
    Info()->onDataUpdate(true);
    Info()->onUpdataFriend(Bonds()[2]);
    EXPECT_EQ(Pool().selectHero, opening);

    ASSERT_TRUE(m_driver.Activate("onButtonColse"));
    // The vector comparison fixes the order as well as the content, and it also shows that neither
    // the refused close nor the bond taps pushed an event of their own.
    EXPECT_EQ(events.Ids(), (std::vector<int>{GAME_EVENT_HEROINFO_CLOSE, GAME_EVENT_HEROTEAMLIST_UPDATA}));
    EXPECT_EQ(Pool().selectHero, opening);
}

TEST_F(OwnHeroDetailTest, APartnerWithoutARowLeavesNoHero) {
    m_tables.Row(kDowerTable, {{0, "604"}, {1, "Lost"}, {5, "1|8"}});
    HeroRow(74, 7, "", "604");
    // The two rows above were added after the fixture had built its tables, so they count only
    // once the campaign is loaded again.
    campaigntest::ReloadCampaign(m_tables);
    sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/hero/");
    ObjectHero* hero = OwnHero(1, 74, 0);
    Pool().selectHero = hero;
    OpenInfo();
    ASSERT_EQ(Bonds().size(), 1u);
    stage::Node* art = Info()->art();
    Info()->onUpdataFriend(Bonds()[0]);
    EXPECT_EQ(Pool().selectHero, nullptr);
    // The pointer is only compared, never followed: the same art node means the screen was left as
    // it stood although the selection is now null.
    EXPECT_EQ(Info()->art(), art) << "no refresh";
}

}  // namespace
