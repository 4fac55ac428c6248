// Loads the fixed list of table files and keeps each table under its table index.
#include "DataBaseSystem.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "system/Console.h"

namespace {

struct TableEntry {
    int index;
    const char* file;
};

// Load order is list order. Callers throughout the client name tables by these indices; 39 and 52
// have no table, and four files stand under two indices each (each index its own copy).
constexpr TableEntry kTables[] = {
    {32, "SelectServer.tab"},
    {2, "HeroBattle.tab"},
    {21, "Lang.tab"},
    {22, "LangUI.tab"},
    {26, "ChargeNew.tab"},
    {27, "ChargePrize.tab"},
    {1, "HeroAttr.tab"},
    {3, "AttributeData.tab"},
    {4, "CommonItem.tab"},
    {5, "Equip.tab"},
    {6, "AttributeData.tab"},
    {7, "EquipRefine.tab"},
    {8, "Impact.tab"},
    {9, "Monster.tab"},
    {10, "Skill.tab"},
    {11, "HeroExp.tab"},
    {12, "HumanLevel.tab"},
    {13, "UIMutexTable.tab"},
    {14, "Shopnew.tab"},
    {15, "FightMonster.tab"},
    {16, "DropBox.tab"},
    {17, "CopyScene.tab"},
    {18, "CopyScenePos.tab"},
    {19, "CopySceneGroup.tab"},
    {20, "SacrificeAward.tab"},
    {23, "GiftPack.tab"},
    {24, "Filter.tab"},
    {25, "HuoDong.tab"},
    {28, "Achieve.tab"},
    {29, "Guide.tab"},
    {30, "Dialog.tab"},
    {31, "Mission.tab"},
    {68, "Rune.tab"},
    {69, "RuneExp.tab"},
    {33, "config.tab"},
    {34, "AchieveGroup.tab"},
    {35, "Accelerate.tab"},
    {36, "Placard.tab"},
    {37, "HeroColorToCost.tab"},
    {40, "VIP.tab"},
    {41, "Announcement.tab"},
    {38, "HeroReborn.tab"},
    {42, "HeroDower.tab"},
    {43, "HeroTalent.tab"},
    {44, "NewSystem.tab"},
    {45, "Equipbuquan.tab"},
    {46, "TowerMonsterGroup.tab"},
    {47, "TowerMonsterBossGroup.tab"},
    {48, "TowerRankRew.tab"},
    {49, "TowerDifLevelThree.tab"},
    {50, "TowerDifLevelTwo.tab"},
    {51, "TowerDifLevelOne.tab"},
    {53, "HeroStarUp.tab"},
    {54, "HeroStarUpCost.tab"},
    {55, "Equipsuit.tab"},
    {56, "AdventureItemDec.tab"},
    {57, "Compound.tab"},
    {58, "Shopnew.tab"},
    {59, "landOpenTable.tab"},
    {60, "ArenaPrize.tab"},
    {61, "CopyGroup.tab"},
    {62, "Meiridenglu.tab"},
    {63, "Qiandao.tab"},
    {64, "WorldBoss.tab"},
    {65, "WorldBossPrize.tab"},
    {66, "TowerMonsterGroup.tab"},
    {67, "TowerMonsterBossGroup.tab"},
    {70, "Faction.tab"},
    {71, "FactionLevel.tab"},
    {72, "FactionShopItemA.tab"},
    {73, "FactionShopItemB.tab"},
    {74, "FactionTasks.tab"},
    {75, "FactionTitle.tab"},
    {76, "MasterDesire.tab"},
    {77, "Rule.tab"},
    {78, "MagicBook.tab"},
    {79, "MagicHero.tab"},
    {80, "HeroAwake.tab"},
    {81, "RegionPowerMall.tab"},
    {82, "SpecialPowerMall.tab"},
    {83, "PowerRank.tab"},
    {84, "RegionPowerBonuses.tab"},
    {85, "RandName.tab"},
};
static_assert(sizeof(kTables) / sizeof(kTables[0]) == 83, "83 registered tables");

// One load worker on a stack of its own size: the parse needs little stack, and a small one is
// started and ended in less time than the default and stays in the C library's cache of stacks
// from load to load.
class LoadWorker {
public:
    static constexpr std::size_t kStackBytes = std::size_t{1} << 20;

    LoadWorker() = default;
    LoadWorker(const LoadWorker&) = delete;
    LoadWorker& operator=(const LoadWorker&) = delete;

    // Starts `body` on a new thread; false, and nothing started, when the system refuses one.
    template <typename Body>
    bool Start(Body& body) {
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) != 0) return false;
        pthread_attr_setstacksize(&attributes, kStackBytes);  // the default stays if refused
        m_started = pthread_create(&m_thread, &attributes, &Run<Body>, &body) == 0;
        pthread_attr_destroy(&attributes);
        return m_started;
    }
    void Join() {
        if (m_started) pthread_join(m_thread, nullptr);
        m_started = false;
    }
    ~LoadWorker() { Join(); }

private:
    template <typename Body>
    static void* Run(void* body) {
        (*static_cast<Body*>(body))();  // the body catches what its tables throw
        return nullptr;
    }

    pthread_t m_thread{};
    bool m_started = false;
};

}  // namespace

DataBaseSystem::~DataBaseSystem() {
    CloseAllDataBase();
}

void DataBaseSystem::Initial() {
    OpenAllDataBase();
}

void DataBaseSystem::Release() {
    CloseAllDataBase();
}

DataBase* DataBaseSystem::GetDataBase(int index) const {
    auto found = m_tables.find(index);
    return found == m_tables.end() ? nullptr : found->second.get();
}

bool DataBaseSystem::AddDataBase(int index, std::unique_ptr<DataBase> table) {
    if (!table) return false;
    // try_emplace leaves `table` untouched when the index is taken; it is deleted on return.
    return m_tables.try_emplace(index, std::move(table)).second;
}

void DataBaseSystem::OpenAllDataBase() {
    // Tables are read and parsed on a few workers; each keeps its console lines, and the tables and
    // their lines are committed here in list order, so the result and the console read exactly as
    // a one-thread load. The workers end before this returns.
    constexpr std::size_t kCount = sizeof(kTables) / sizeof(kTables[0]);
    struct Slot {
        std::unique_ptr<DataBase> table;
        std::vector<std::string> lines;
        bool done = false;
    };
    std::vector<Slot> slots(kCount);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        std::string buffer;  // each file is read into the storage of the one before
        for (std::size_t i; (i = next.fetch_add(1)) < kCount;) {
            Slot& slot = slots[i];
            try {
                sys::ConsoleHold hold(slot.lines);
                slot.table = std::make_unique<DataBase>(kTables[i].index);
                slot.table->CreateDBFromFile(kTables[i].file, buffer);
                slot.done = true;
            } catch (...) {
                // Done again below, on this thread, where a failure goes its usual way.
                slot.table.reset();
                slot.lines.clear();
            }
        }
    };
    std::vector<LoadWorker> workers(LoadThreads() - 1);
    for (LoadWorker& worker : workers) {
        if (!worker.Start(work)) break;  // fewer workers; the calling thread takes the rest
    }
    work();
    for (LoadWorker& worker : workers) worker.Join();

    for (std::size_t i = 0; i < kCount; ++i) {
        Slot& slot = slots[i];
        if (!slot.done) {
            // The table's own log line is the only trace of a failed load; it is registered anyway.
            slot.table = std::make_unique<DataBase>(kTables[i].index);
            slot.table->CreateDBFromFile(kTables[i].file);
        } else {
            for (const std::string& line : slot.lines) sys::ConsoleWrite(line);
        }
        AddDataBase(kTables[i].index, std::move(slot.table));
    }
}

unsigned DataBaseSystem::LoadThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::max(1u, std::min(cores, kMaxLoadThreads));
}

void DataBaseSystem::CloseAllDataBase() {
    m_tables.clear();
}
