// Loading a full-size synthetic table set, against only reading and de-scrambling the same files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "TableCodec.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

// The files of the table list, in load order (four of them stand under two indices).
const char* const kLoadOrder[] = {
    "SelectServer.tab",
    "HeroBattle.tab",
    "Lang.tab",
    "LangUI.tab",
    "ChargeNew.tab",
    "ChargePrize.tab",
    "HeroAttr.tab",
    "AttributeData.tab",
    "CommonItem.tab",
    "Equip.tab",
    "AttributeData.tab",
    "EquipRefine.tab",
    "Impact.tab",
    "Monster.tab",
    "Skill.tab",
    "HeroExp.tab",
    "HumanLevel.tab",
    "UIMutexTable.tab",
    "Shopnew.tab",
    "FightMonster.tab",
    "DropBox.tab",
    "CopyScene.tab",
    "CopyScenePos.tab",
    "CopySceneGroup.tab",
    "SacrificeAward.tab",
    "GiftPack.tab",
    "Filter.tab",
    "HuoDong.tab",
    "Achieve.tab",
    "Guide.tab",
    "Dialog.tab",
    "Mission.tab",
    "Rune.tab",
    "RuneExp.tab",
    "config.tab",
    "AchieveGroup.tab",
    "Accelerate.tab",
    "Placard.tab",
    "HeroColorToCost.tab",
    "VIP.tab",
    "Announcement.tab",
    "HeroReborn.tab",
    "HeroDower.tab",
    "HeroTalent.tab",
    "NewSystem.tab",
    "Equipbuquan.tab",
    "TowerMonsterGroup.tab",
    "TowerMonsterBossGroup.tab",
    "TowerRankRew.tab",
    "TowerDifLevelThree.tab",
    "TowerDifLevelTwo.tab",
    "TowerDifLevelOne.tab",
    "HeroStarUp.tab",
    "HeroStarUpCost.tab",
    "Equipsuit.tab",
    "AdventureItemDec.tab",
    "Compound.tab",
    "Shopnew.tab",
    "landOpenTable.tab",
    "ArenaPrize.tab",
    "CopyGroup.tab",
    "Meiridenglu.tab",
    "Qiandao.tab",
    "WorldBoss.tab",
    "WorldBossPrize.tab",
    "TowerMonsterGroup.tab",
    "TowerMonsterBossGroup.tab",
    "Faction.tab",
    "FactionLevel.tab",
    "FactionShopItemA.tab",
    "FactionShopItemB.tab",
    "FactionTasks.tab",
    "FactionTitle.tab",
    "MasterDesire.tab",
    "Rule.tab",
    "MagicBook.tab",
    "MagicHero.tab",
    "HeroAwake.tab",
    "RegionPowerMall.tab",
    "SpecialPowerMall.tab",
    "PowerRank.tab",
    "RegionPowerBonuses.tab",
    "RandName.tab",
};

// Rows and shape of the big tables; every other table is small. Columns: mostly integers, a name
// and a description per row, "|" lists, a few floats, now and then a 64-bit value.
struct Shape {
    // Borrowed pointer: the string behind it must outlive the Shape. For the default shape it
    // points into an element of the constructor's set of file names, which stays put while that
    // file is made.
    const char* file;
    int rows;
    int intColumns;
    // Even-numbered ones hold descriptions, odd-numbered ones "|" lists.
    int textColumns;  // beyond the name
    int floatColumns;
    int longColumns;
};
// Matched by file name in TableSet's constructor, so a name that is not also in kLoadOrder has no
// effect.
const Shape kBigTables[] = {
    {"Lang.tab", 4500, 1, 1, 0, 0},     {"LangUI.tab", 2000, 1, 1, 0, 0},
    {"HeroAttr.tab", 300, 40, 8, 6, 0}, {"CommonItem.tab", 1250, 18, 5, 0, 0},
    {"Equip.tab", 750, 36, 4, 4, 0},    {"Skill.tab", 1000, 20, 6, 4, 0},
    {"Impact.tab", 1250, 24, 3, 6, 0},  {"Monster.tab", 1500, 30, 3, 6, 1},
    {"Dialog.tab", 1500, 6, 3, 0, 0},   {"Guide.tab", 400, 14, 4, 2, 0},
    {"Mission.tab", 600, 12, 4, 0, 1},  {"FightMonster.tab", 1500, 10, 2, 0, 0},
    {"DropBox.tab", 1000, 12, 3, 0, 0}, {"CopyScene.tab", 750, 16, 4, 2, 0},
    {"Achieve.tab", 450, 20, 6, 0, 0},  {"RandName.tab", 1500, 1, 3, 0, 0},
    {"Shopnew.tab", 400, 8, 1, 1, 1},
};

// No word may contain a tab, a line break or "|", since those separate cells, rows and list items
// in the generated text.
const char* const kWords[] = {"iron",  "ember", "frost", "gale",  "stone",  "moon",  "ash",
                              "crown", "thorn", "river", "blade", "shield", "tower", "wolf",
                              "raven", "dawn",  "dusk",  "storm", "oak",    "flame"};

// Draws one random number per word and joins the words with single spaces; a count of zero gives
// an empty string.
std::string Words(std::mt19937& rng, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += ' ';
        out += kWords[rng() % (sizeof kWords / sizeof kWords[0])];
    }
    return out;
}

// Builds the plain text of one table: a line of titles, a line of types, then the rows. The column
// groups must come in the same order in the headings and in the row loop (id, name, integers,
// texts, floats, 64-bit values), or cells would land under the wrong type.
std::string MakeTable(const Shape& s, std::mt19937& rng) {
    std::string titles = "id\tname", types = "INT\tSTRING";
    // The comma operator keeps both appends in the loop body, so the two heading lines gain their
    // columns in step.
    for (int c = 0; c < s.intColumns; ++c) titles += "\tn" + std::to_string(c), types += "\tINT";
    for (int c = 0; c < s.textColumns; ++c) titles += "\tt" + std::to_string(c), types += "\tSTRING";
    for (int c = 0; c < s.floatColumns; ++c) titles += "\tf" + std::to_string(c), types += "\tFLOAT";
    for (int c = 0; c < s.longColumns; ++c) titles += "\tl" + std::to_string(c), types += "\tLLONG";
    std::string text = titles + "\n" + types + "\n";
    for (int r = 0; r < s.rows; ++r) {
        // Ids run upwards from 10000 without gaps or repeats: 4500 rows give 10000 to 14499.
        text += std::to_string(10000 + r) + "\t" + Words(rng, 2);
        // Columns 0, 3, 6 and so on stay below 100, the others below 100000, which mixes short and
        // long numbers.
        for (int c = 0; c < s.intColumns; ++c)
            text += "\t" + std::to_string(rng() % (c % 3 == 0 ? 100 : 100000));
        for (int c = 0; c < s.textColumns; ++c) {
            if (c % 2 == 0) {
                // The remainder is 0 to 13, so a description has 3 to 16 words.
                text += "\t" + Words(rng, 3 + static_cast<int>(rng() % 14));  // a description
            } else {
                text += "\t" + std::to_string(rng() % 50) + "|" + std::to_string(rng() % 50) + "|" +
                        std::to_string(rng() % 50);  // a list, often repeated
            }
        }
        // Gives 0 to 99.99, written with six decimals: a draw of 1234 becomes "12.340000".
        for (int c = 0; c < s.floatColumns; ++c) text += "\t" + std::to_string((rng() % 10000) / 100.0);
        // Nine billion and up does not fit in 32 bits, so these cells need the LLONG type.
        for (int c = 0; c < s.longColumns; ++c) text += "\t" + std::to_string(9000000000LL + rng() % 1000);
        text += "\r\n";
    }
    return text;
}

// Owns a temporary folder of scrambled tables for as long as it lives, so it must outlast every
// read of them. The constructor also changes process-wide settings, the console echo and the
// search paths, which the destructor does not put back.
class TableSet {
public:
    TableSet() {
        sys::SetConsoleEcho(false);
        // The process id keeps benchmark runs going on at the same time out of each other's
        // folders. Sets made one after another in one process reuse the name, each after the
        // previous one has removed it.
        m_folder =
            std::filesystem::temp_directory_path() / ("libgame-bench-tables-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        // With a fixed seed, repeated runs of a build load the same text. One generator serves all
        // files in sorted order, so a new file name or a changed shape also alters the files after
        // it.
        std::mt19937 rng(20240611);
        // The set drops repeated names: 83 entries give 79 files to write.
        std::set<std::string> files(std::begin(kLoadOrder), std::end(kLoadOrder));
        for (const std::string& file : files) {
            // The default is 40 rows of 10 columns: id, name, six integers, one text and one
            // float.
            Shape shape{file.c_str(), 40, 6, 1, 1, 0};
            for (const Shape& big : kBigTables) {
                if (file == big.file) shape = big;
            }
            const std::string plain = MakeTable(shape, rng);
            m_textBytes += plain.size();
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete before its size is taken below.
            std::ofstream(m_folder / file, std::ios::binary)
                << tablecodec::Scramble(plain, tablecodec::PassText());
        }
        for (const char* file : kLoadOrder) m_loadedBytes += std::filesystem::file_size(m_folder / file);
        sys::FileUtils::Shared().SetSearchPaths({m_folder.string() + "/"});
    }
    ~TableSet() {
        std::error_code ec;
        // The error_code overload reports a failure instead of throwing, which in a destructor
        // would end the process.
        std::filesystem::remove_all(m_folder, ec);
    }
    std::size_t TextBytes() const { return m_textBytes; }
    std::size_t LoadedBytes() const { return m_loadedBytes; }

private:
    std::filesystem::path m_folder;
    // Size before scrambling, each distinct file counted once.
    std::size_t m_textBytes = 0;
    // Stored size summed over the load order, so the four repeated files count twice.
    std::size_t m_loadedBytes = 0;
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// What loading costs at least: the same 83 whole-file reads and de-scrambles, on one thread, into
// one buffer reused from file to file.
double ReadAndDescramble() {
    const auto start = std::chrono::steady_clock::now();
    const std::string pass = tablecodec::PassText();
    std::string bytes;
    for (const char* file : kLoadOrder) {
        sys::FileUtils::Shared().ReadWhole(file, bytes);
        // UncryData may change the length; the new value is not needed here because the next read
        // refills the buffer.
        unsigned long length = bytes.size();
        if (!DataBase::UncryData(bytes.data(), length, pass)) std::abort();
        benchmark::DoNotOptimize(bytes.data());
    }
    return Seconds(std::chrono::steady_clock::now() - start);
}

// Only Initial is timed. Counting the records, Release and the comparison read also run in each
// iteration, but outside the reported time.
void BM_LoadAllTables(benchmark::State& state) {
    // The process's first load also finds each file through the search paths and grows the calling
    // thread's parse buffers; later loads find both in place. One sample, so only a rough figure.
    static double firstLoad = -1;
    TableSet set;
    double loadTotal = 0, readTotal = 0;
    int records = 0;
    for (auto _ : state) {
        DataBaseSystem* registry = DataBaseSystem::GetSingleton();
        const auto start = std::chrono::steady_clock::now();
        registry->Initial();
        const double load = Seconds(std::chrono::steady_clock::now() - start);
        state.SetIterationTime(load);
        // The static outlives this call, and the library may call the function several times while
        // it settles the iteration count; the negative start value lets only the very first load
        // be stored.
        if (firstLoad < 0) firstLoad = load;
        loadTotal += load;
        // Reset on each pass, so the counter shows the records of one load and not a sum over
        // iterations.
        records = 0;
        for (int index = 0; index < 90; ++index) {
            if (DataBase* table = registry->GetDataBase(index)) records += table->GetRecordsNum();
        }
        registry->Release();
        readTotal += ReadAndDescramble();
    }
    DataBaseSystem::ReleaseSingleton();
    const double n = static_cast<double>(state.iterations());
    // Totals are in seconds: 4 iterations with 0.2 s of loading and 0.05 s of reading give 50 ms,
    // 12.5 ms and a ratio of 4.
    state.counters["load_ms"] = loadTotal / n * 1e3;
    state.counters["read_descramble_ms"] = readTotal / n * 1e3;
    state.counters["load_over_read"] = loadTotal / readTotal;
    state.counters["first_load_ms"] = firstLoad * 1e3;
    state.counters["text_MB"] = static_cast<double>(set.TextBytes()) / (1 << 20);
    state.counters["loaded_MB"] = static_cast<double>(set.LoadedBytes()) / (1 << 20);
    state.counters["records"] = records;
    state.counters["threads"] = DataBaseSystem::LoadThreads();
}
// Without UseManualTime the value given to SetIterationTime would be ignored and the untimed steps
// would count too.
BENCHMARK(BM_LoadAllTables)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The parser alone on one thread, over the stored files held in memory: each iteration copies and
// de-scrambles every file, then parses it. A steadier figure of the parse cost than the whole load,
// which shares the machine's cores and its file cache with everything else.
void BM_ParseAllTablesOneThread(benchmark::State& state) {
    TableSet set;
    std::vector<std::string> stored;
    std::size_t bytesTotal = 0;
    for (const char* file : kLoadOrder) {
        std::string bytes;
        if (!sys::FileUtils::Shared().ReadWhole(file, bytes)) std::abort();
        // Counts stored, still scrambled bytes, repeated files included; parse_ns_per_byte divides
        // by this.
        bytesTotal += bytes.size();
        stored.push_back(std::move(bytes));
    }
    const std::string pass = tablecodec::PassText();
    std::vector<std::string> texts(stored.size());
    double parseTotal = 0, descrambleTotal = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // All files are de-scrambled before any is parsed, so one clock reading between the two
        // loops separates the two costs.
        for (std::size_t i = 0; i < stored.size(); ++i) {
            // De-scrambling works in place, so each iteration starts from a new copy and leaves
            // the stored bytes untouched.
            texts[i] = stored[i];
            unsigned long length = texts[i].size();
            if (!DataBase::UncryData(texts[i].data(), length, pass)) std::abort();
            // Cuts the buffer to the length UncryData left, so the parser is given only the plain
            // text.
            texts[i].resize(length);
        }
        const auto parsing = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The table lives for one pass of the loop, so building and destroying it count as
            // parse time.
            DataBase table(static_cast<int>(i));
            table.CreateDBFromMemory(texts[i].data(), texts[i].size());
            benchmark::DoNotOptimize(table.GetRecordsNum());
        }
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(stop - parsing));
        descrambleTotal += Seconds(parsing - start);
        parseTotal += Seconds(stop - parsing);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["parse_ms"] = parseTotal / n * 1e3;
    // For example, 0.03 s per iteration over 6,000,000 bytes is 5 ns per byte.
    state.counters["parse_ns_per_byte"] = parseTotal / n * 1e9 / static_cast<double>(bytesTotal);
    state.counters["copy_descramble_ms"] = descrambleTotal / n * 1e3;
    state.counters["parse_over_copy"] = parseTotal / descrambleTotal;
}
// The two seconds are of parse time alone; copying and de-scrambling make the real run longer.
BENCHMARK(BM_ParseAllTablesOneThread)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
