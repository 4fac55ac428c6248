// Cost of the chat filter over a full-size forbidden-word table, and of filling a language pattern.
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "system/Console.h"

namespace {

// A filter table of `words` rows: ASCII words and three-byte UTF-8 words, none of them flagged.
void RegisterFilter(int words) {
    std::mt19937 random(7);
    std::string text = "id\tword\twhole\nINT\tSTRING\tINT\n";
    for (int i = 0; i < words; ++i) {
        std::string word;
        const int length = 2 + static_cast<int>(random() % 5);
        for (int c = 0; c < length; ++c) {
            if (i % 3 == 0) {
                word += "\xE6\x97";
                word += static_cast<char>(0x80 + random() % 64);
            } else {
                word += static_cast<char>('a' + random() % 26);
            }
        }
        text += std::to_string(i + 1) + "\t" + word + "\t0\n";
    }
    auto table = std::make_unique<DataBase>(24);
    table->CreateDBFromMemory(text.data(), text.size());
    DataBaseSystem::ReleaseSingleton();
    DataBaseSystem::GetSingleton()->AddDataBase(24, std::move(table));
}

void BM_FilterChatMessage(benchmark::State& state) {
    sys::SetConsoleEcho(false);
    RegisterFilter(static_cast<int>(state.range(0)));
    const std::string message =
        "meet at the tower after the boss fight \xE6\x97\xA5\xE6\x9C\xAC and bring twenty potions, we go at nine";
    for (auto _ : state) benchmark::DoNotOptimize(filterContent(message));
    state.SetLabel(std::to_string(message.size()) + "-byte message");
    DataBaseSystem::ReleaseSingleton();
}
BENCHMARK(BM_FilterChatMessage)->Arg(500)->Arg(3000);

void BM_FormatLanguagePattern(benchmark::State& state) {
    const std::string name = "Orla";
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextFormat::Format("%s reached level %d: %02d:%02d left, %+d%%", name, 42, 5, 7, 15));
    }
}
BENCHMARK(BM_FormatLanguagePattern);

// The same text through snprintf with a trusted literal pattern, for comparison.
void BM_SnprintfSamePattern(benchmark::State& state) {
    const std::string name = "Orla";
    for (auto _ : state) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%s reached level %d: %02d:%02d left, %+d%%", name.c_str(), 42, 5, 7, 15);
        benchmark::DoNotOptimize(std::string(buffer));
    }
}
BENCHMARK(BM_SnprintfSamePattern);

}  // namespace
