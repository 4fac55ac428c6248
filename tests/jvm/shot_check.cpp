// Checks the shots a play run wrote: every NNN-*.png in the folder is a PNG that is not blank.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "stage/Renderer.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--allow-none") != 0)) {
        std::fprintf(stderr, "usage: game_shot_check FOLDER [--allow-none]\n");
        return 2;
    }
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 8 && name[3] == '-' && name.compare(name.size() - 4, 4, ".png") == 0) {
            files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::printf("shots: none in %s\n", argv[1]);
        return argc == 3 ? 0 : 1;
    }
    int bad = 0;
    for (const std::string& file : files) {
        const stage::Picture picture = stage::Picture::ReadPng(file);
        const char* verdict = picture.Empty() ? "not a PNG" : picture.IsBlank() ? "blank" : "ok";
        std::printf("shot %s: %d x %d, %s\n", file.c_str(), picture.width, picture.height, verdict);
        if (std::strcmp(verdict, "ok") != 0) ++bad;
    }
    return bad == 0 ? 0 : 1;
}
