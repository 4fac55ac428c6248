// The hero growth screens' fixture over the hero kit: a hero family of three forms with its experience
// and grow-rate rows, experience items and rebirth goods, the awakening stages, the screens' texts, and
// readers of what a press sent.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EventSystem.h"
#include "HeroKit.h"
#include "ItemKit.h"
#include "PushedEvents.h"
#include "RequestKit.h"
#include "SelfBagData.h"
#include "stage/AssetCatalog.h"
#include "stage/SkeletonCatalog.h"
#include "stage/Stage.h"

namespace growthtest {

// HeroAttr rows of the family 7 (quality 2): 70 the base form, 71 its first later form (grow rate up
// to 29), 72 the form keyed for names above 19, 73 the next form of 71; 74 a quality-3 hero; 77 a hero
// whose base HP needs more than 32 bits.
enum GrowthId : int {
    kBase = 70,
    kHawk = 71,
    kStorm = 72,
    kGale = 73,
    kOtherQuality = 74,
    kWide = 77,
    kTome = 12010005,    // experience item, 50 a unit, quality 3
    kScroll = 12010007,  // experience item, 30 a unit
    kStone = 12020001,   // goods of type 2
    kRebornFirst = 12030001,  // rebirth goods 12030001..12030005
};
constexpr long long kWideHp = 5000000000LL;

class GrowthScreenTest : public herotest::HeroScreenTest {
protected:
    static constexpr int kCommonItemTable = 4;
    static constexpr int kRebornTable = 38;
    static constexpr int kAwakeTable = 80;

    // The shown values are 64-bit numbers.
    GrowthScreenTest() { m_uiTexts[10702] = "HP %lld"; }

    void AddTables() override {
        HeroRow7(kBase, "Hawk", 9, kHawk, -1);
        HeroRow7(kHawk, "Sky Hawk", 29, kGale, kBase);
        HeroRow7(kStorm, "Storm Hawk", 29, -1, kHawk);
        HeroRow7(kGale, "Gale Hawk", 29, -1, kHawk);
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kOtherQuality)}, {1, "7"}, {2, "Owl"}, {5, "3"},
                                               {6, "1"}, {12, "1000"}, {15, "200"}, {50, "owl"}});
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kWide)}, {1, "7"}, {2, "Giant"}, {5, "2"},
                                               {6, "1"}, {10, "9"}, {12, std::to_string(kWideHp)}, {15, "200"},
                                               {50, "giant"}});
        // Experience by level at quality 2: 100 x level for levels 1..5; no rows above.
        m_tables.Clear(testenv::kHeroExpTable);
        for (int level = 1; level <= 5; ++level)
            m_tables.Row(testenv::kHeroExpTable, {{0, std::to_string(level)}, {2, std::to_string(100 * level)}});
        // A grow rate g shows as "+g" in names; form statuses are set on the heroes themselves.
        m_tables.Clear(testenv::kHeroStarUpTable);
        for (int g = 0; g <= 30; ++g) m_tables.Row(testenv::kHeroStarUpTable, {{0, std::to_string(g)}, {6, std::to_string(g)}});
        const struct {
            int id, exp, quality;
            const char* name;
        } goods[] = {{kTome, 50, 3, "Tome"}, {kScroll, 30, 2, "Scroll"}, {kStone, 0, 1, "Stone"}};
        for (const auto& g : goods)
            m_tables.Row(kCommonItemTable, {{0, std::to_string(g.id)}, {1, g.name}, {3, "goods.png"},
                                            {11, std::to_string(g.exp)}, {21, std::to_string(g.quality)}});
        for (int i = 0; i < 5; ++i)
            m_tables.Row(kCommonItemTable, {{0, std::to_string(kRebornFirst + i)}, {1, "Relic " + std::to_string(i)},
                                            {3, "relic.png"}, {21, "3"}});
        m_tables.Define(kRebornTable, {"HeroReborn.tab", 3, {}, {1, 2}, {}});
        m_tables.Define(kAwakeTable, {"HeroAwake.tab", 16, {}, {14, 15}, {}});
        for (const auto& [id, text] : Texts()) m_tables.Row(kLangUITable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        for (const auto& [id, text] : LangTexts())
            m_tables.Row(testenv::kLangTable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
        AddGrowthRows();
    }
    virtual void AddGrowthRows() {}
    virtual std::vector<std::pair<int, std::string>> Texts() const { return {}; }
    virtual std::vector<std::pair<int, std::string>> LangTexts() const { return {}; }

    void SetUp() override {
        herotest::HeroScreenTest::SetUp();
        if (HasFatalFailure()) return;
        itemtest::ResetBag(EM_ITEM_CONTAINER_GOODS, 10);
        Self().GetPlayerData()->SetGold(1000000);
        std::vector<stage::SheetFrame> frames;
        for (int i = 0; i < 3; ++i) frames.push_back({"levelup" + std::to_string(i) + ".png", {{0, 0}, {10, 10}}});
        stage::Stage::Shared().Assets().AddSheet("levelup.plist", frames);
        // The burst over an advancing or awakening hero: 0.75 s.
        stage::Stage::Shared().Skeletons().Define("yingxiongjinhua", {{"burst", 45, false}});
    }

    // A hero of the family row at container slot `slot` with the given progress.
    ObjectHero* Grown(std::uint64_t guid, int tableId, int slot, int level = 1, int growRate = 0, int form = 0) {
        ObjectHero* hero = OwnHero(guid, tableId, slot);
        hero->SetLevel(level);
        hero->SetGrowRate(growRate);
        hero->SetFormStatus(form);
        return hero;
    }
    // A goods stack of `count` units in bag slot `slot`.
    Item* Goods(int tableId, unsigned slot, int count) {
        Item* goods = itemtest::PutInBag(tableId, 0x6000 + slot, EM_ITEM_CONTAINER_GOODS, slot);
        if (goods) goods->SetCount(count);
        return goods;
    }
    // The events queued and not yet run, without the loading overlay's.
    static std::vector<int> Pushed() {
        std::vector<int> ids;
        for (int id : testenv::PushedEvents().Ids())
            if (id != GAME_EVENT_DYNAMIC_LOAD_SHOW && id != GAME_EVENT_DYNAMIC_LOAD_CLOSE) ids.push_back(id);
        return ids;
    }
    // The tip texts queued and not yet run.
    static std::vector<std::string> QueuedTips() {
        std::vector<std::string> tips;
        for (const testenv::PushedEvent& event : testenv::PushedEvents().All())
            if (event.id == GAME_EVENT_TIP_UPDATA && !event.args.empty()) tips.push_back(event.args.front());
        return tips;
    }
    static void Run() { EventSystem::GetSingleton()->Tick(0); }
    // Takes down the waiting overlay a request raised, so the next tap reaches the screen.
    void EndWaiting() {
        Run();
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    }

private:
    void HeroRow7(int id, const char* name, int growMax, int next, int previous) {
        m_tables.Row(testenv::kHeroAttrTable,
                     {{0, std::to_string(id)}, {1, "7"}, {2, name}, {5, "2"}, {6, "1"}, {8, "0"},
                      {10, std::to_string(growMax)}, {12, "1000"}, {15, "200"}, {46, std::to_string(next)},
                      {47, std::to_string(previous)}, {50, "hawk" + std::to_string(id)}});
    }
};

}  // namespace growthtest
