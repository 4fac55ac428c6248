// Unpacking a resource package of many small files, against a plain minizip extraction of the same zip.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "PackageUnpacker.h"
#include "system/Console.h"

namespace {

namespace fs = std::filesystem;

// Together these make 20 * 100 = 2000 files of 2048 bytes, so 4,096,000 bytes unpacked. The
// "files" counter uses the first two as well, so it follows any change here.
constexpr int kFolders = 20;
constexpr int kFilesPerFolder = 100;
constexpr std::size_t kFileSize = 2048;

// The folder ends in a slash and holds the zip as well as both extraction targets, so paths are
// made by plain concatenation and one removal clears everything.
struct Package {
    std::string folder;
    std::string zip;
    std::size_t bytes = 0;  // unpacked size
};

// 2000 files of 2 KiB (table-like text with some noise) in 20 folders: about 4 MB unpacked.
const Package& TestPackage() {
    // Built on the first call and then shared by both benchmarks and main, so both extractions
    // read the very same zip.
    static const Package package = [] {
        Package p;
        p.folder =
            (fs::temp_directory_path() / ("bench_unpack_" + std::to_string(::getpid()))).string() + "/";
        fs::create_directories(p.folder);
        p.zip = p.folder + "package.zip";
        zipFile zip = zipOpen(p.zip.c_str(), APPEND_STATUS_CREATE);
        // A fixed seed gives the same numbers on every run, which keeps the package contents
        // comparable between runs.
        std::mt19937 random(7);
        for (int f = 0; f < kFolders; ++f) {
            const std::string dir = "config" + std::to_string(f) + "/";
            zip_fileinfo info{};
            // The folder gets its own entry, ahead of its files and with a trailing slash.
            // PlainExtract depends on this order: it makes folders only when it meets such an
            // entry, and fopen does not create missing ones.
            zipOpenNewFileInZip(zip, dir.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
            zipCloseFileInZip(zip);
            for (int i = 0; i < kFilesPerFolder; ++i) {
                std::string body;
                while (body.size() < kFileSize)
                    body += std::to_string(random() % 100000) + "\tname\t" + "1\n";
                // Rows are 9 to 13 bytes long, so the loop usually overshoots; the cut brings
                // every body to exactly 2048 bytes, often in the middle of a row.
                body.resize(kFileSize);
                const std::string name = dir + "table" + std::to_string(i) + ".tab";
                zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
                zipWriteInFileInZip(zip, body.data(), static_cast<unsigned>(body.size()));
                zipCloseFileInZip(zip);
                p.bytes += body.size();
            }
        }
        // Closing writes the zip's central directory, which a reader needs to find the entries.
        zipClose(zip, nullptr);
        return p;
    }();
    return package;
}

// What a plain extraction does: every entry to its file, folders as they come, no checks.
bool PlainExtract(const std::string& zipPath, const std::string& target) {
    unzFile zip = unzOpen(zipPath.c_str());
    if (!zip) return false;
    ::mkdir(target.substr(0, target.size() - 1).c_str(), 0777);
    char buffer[8192];
    // Walks the entries in stored order; the end of the list is also a status other than UNZ_OK
    // and ends the loop.
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info info{};
        unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        const std::string path = target + name;
        if (path.back() == '/') {
            ::mkdir(path.c_str(), 0777);
            continue;
        }
        unzOpenCurrentFile(zip);
        std::FILE* out = std::fopen(path.c_str(), "wb");
        // A 2048-byte entry fits the 8192-byte buffer, so one read delivers it and the next
        // returns 0. An error is negative and ends the loop too.
        int n;
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) std::fwrite(buffer, 1, n, out);
        std::fclose(out);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return true;
}

template <bool Checked>
void BM_Unpack(benchmark::State& state) {
    sys::SetConsoleEcho(false);
    // Fetched before the timed loop, so building the package is never measured.
    const Package& package = TestPackage();
    const std::string target = package.folder + (Checked ? "checked/" : "plain/");
    for (auto _ : state) {
        // Clearing the target is kept off the clock, and every round then creates its files anew
        // instead of overwriting those of the round before.
        state.PauseTiming();
        fs::remove_all(target);
        state.ResumeTiming();
        const bool ok =
            Checked ? packageunpack::Unpack(package.zip, target, nullptr) : PlainExtract(package.zip, target);
        if (!ok) state.SkipWithError("unpacking failed");
    }
    // Counts unpacked bytes, not the size of the zip, so the rate is that of data written out.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * package.bytes));
    state.counters["files"] = kFolders * kFilesPerFolder;
}

BENCHMARK(BM_Unpack<true>)
    ->Name("unpack/checked")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Unpack<false>)
    ->Name("unpack/plain_minizip")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

// A main of its own is needed because the temporary folder has to go after the last benchmark,
// when nothing reads the zip any more.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(TestPackage().folder);
    return 0;
}
