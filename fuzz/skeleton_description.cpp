// Any bytes as a skeleton description file (it comes with downloaded resources): read directly and
// through the catalogue's file lookup alike, and every movement read is one a skeleton can play.
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "stage/Object.h"
#include "stage/Skeleton.h"
#include "stage/SkeletonCatalog.h"
#include "system/Console.h"

namespace {

std::string g_folder;

void RemoveFolder() {
    std::remove((g_folder + "/Fuzz.skel").c_str());
    ::rmdir(g_folder.c_str());
}

bool SetUp() {
    sys::SetConsoleEcho(false);
    std::string pattern =
        (::access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : "/tmp") + "/fuzz-skeleton-XXXXXX";
    if (!::mkdtemp(pattern.data())) return false;
    g_folder = pattern;
    std::atexit(RemoveFolder);
    return true;
}

bool Same(const std::vector<stage::Movement>& a, const std::vector<stage::Movement>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].frames != b[i].frames || a[i].loop != b[i].loop) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = SetUp();
    if (!ready) std::abort();
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<stage::Movement> movements;
    std::string error;
    const bool parsed = stage::SkeletonCatalog::Parse(text, movements, error);
    if (!parsed && error.rfind("line ", 0) != 0) std::abort();  // a refusal names its line
    if (parsed) {
        for (const stage::Movement& movement : movements) {
            if (movement.name.empty() || movement.frames < 1) std::abort();
            for (unsigned char c : movement.name) {
                if (std::isspace(c)) std::abort();  // names are single words
            }
        }
    }

    // The same bytes as the description next to an armature file.
    std::FILE* f = std::fopen((g_folder + "/Fuzz.skel").c_str(), "wb");
    if (!f) std::abort();
    const bool written = std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) != 0 || !written) std::abort();
    stage::SkeletonCatalog catalog;
    if (catalog.AddFile(g_folder + "/Fuzz.ExportJson") != parsed) std::abort();
    const std::vector<stage::Movement>* defined = catalog.Find("Fuzz");
    if (parsed != (defined != nullptr) || (defined && !Same(*defined, movements))) std::abort();
    if (!parsed) return 0;

    // Every movement plays, by its index and by its name (the first of a repeated name wins).
    stage::Skeleton& skeleton = *stage::Create<stage::Skeleton>("Fuzz", movements);
    for (std::size_t i = 0; i < movements.size(); ++i) {
        if (!skeleton.PlayIndex(i) || skeleton.CurrentFrames() != movements[i].frames) std::abort();
        if (skeleton.IsLooping() != movements[i].loop) std::abort();
        if (!skeleton.Play(movements[i].name) || skeleton.CurrentMovement() != movements[i].name)
            std::abort();
    }
    if (skeleton.PlayIndex(movements.size())) std::abort();
    skeleton.Stop();
    stage::ReleasePool::Shared().Drain();
    return 0;
}
