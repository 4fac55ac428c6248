// Fuzz target: any bytes as a downloaded resource package, unpacked into a scratch folder; nothing may
// appear outside the target folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PackageUnpacker.h"
#include "system/Console.h"

namespace {

namespace fs = std::filesystem;

void RemoveScratch();

const std::string& Scratch() {
    static const std::string folder = [] {
        sys::SetConsoleEcho(false);
        // Every input is written as a file, unpacked into files and removed again: a folder in memory
        // when there is one keeps that off the disk.
        const fs::path base =
            ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path path = base / ("fuzz_package_unpack_" + std::to_string(::getpid()));
        fs::create_directories(path / "store" / "download0");
        return path.string() + "/";
    }();
    // Registered once the name is complete, so the removal runs while the name still lives.
    static const bool removedAtExit = std::atexit(RemoveScratch) == 0;
    (void)removedAtExit;
    return folder;
}

void RemoveScratch() {
    std::error_code error;
    fs::remove_all(Scratch(), error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& scratch = Scratch();
    const std::string zip = scratch + "package.zip";
    if (std::FILE* file = std::fopen(zip.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    packageunpack::Unpack(zip, scratch + "store/download0/../phone/", nullptr);
    // The target is scratch/store/phone/: scratch holds only the package and store, store only the
    // download folder and phone, and the download folder stays empty.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(scratch, error)) {
        const std::string name = entry.path().filename().string();
        if (name != "package.zip" && name != "store") __builtin_trap();
    }
    for (const auto& entry : fs::directory_iterator(scratch + "store", error)) {
        const std::string name = entry.path().filename().string();
        if (name != "phone" && name != "download0") __builtin_trap();
    }
    if (!fs::is_empty(scratch + "store/download0", error)) __builtin_trap();
    fs::remove_all(scratch + "store/phone", error);
    std::remove(zip.c_str());
    return 0;
}
