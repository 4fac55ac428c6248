// Checks the shots a play run wrote: every NNN-*.png in the folder is a PNG that is not blank, but for
// the screens whose first frame is black by design.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "stage/Renderer.h"

namespace {

// The login screen's first frame: its menu and version show only after the start animation.
constexpr const char* kBlackFirstFrames[] = {"loginView"};

// NNN-<screen>.png: three digits, a dash, the screen, the extension.
bool Numbered(const std::string& name) {
    if (name.size() <= 8 || name[3] != '-' || name.compare(name.size() - 4, 4, ".png") != 0) return false;
    return std::all_of(name.begin(), name.begin() + 3,
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool BlackByDesign(const std::string& name) {
    const std::string screen = name.substr(4, name.size() - 8);
    return std::any_of(std::begin(kBlackFirstFrames), std::end(kBlackFirstFrames),
                       [&screen](const char* black) { return screen == black; });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--allow-none") != 0)) {
        std::fprintf(stderr, "usage: game_shot_check FOLDER [--allow-none]\n");
        return 2;
    }
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error)) {
        if (Numbered(entry.path().filename().string())) files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::printf("shots: none in %s\n", argv[1]);
        return argc == 3 ? 0 : 1;
    }
    int bad = 0;
    for (const std::string& file : files) {
        const stage::Picture picture = stage::Picture::ReadPng(file);
        const bool blank = !picture.Empty() && picture.IsBlank();
        const bool accepted = blank && BlackByDesign(std::filesystem::path(file).filename().string());
        const char* verdict = picture.Empty() ? "not a PNG"
                              : accepted      ? "blank, as this screen's first frame is, ok"
                              : blank         ? "blank"
                                              : "ok";
        std::printf("shot %s: %d x %d, %s\n", file.c_str(), picture.width, picture.height, verdict);
        if (picture.Empty() || (blank && !accepted)) ++bad;
    }
    return bad == 0 ? 0 : 1;
}
