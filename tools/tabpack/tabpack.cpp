// Packs plain tab-separated table text into the stored table file the client reads.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "TableCodec.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: tabpack PLAIN STORED [PLAIN STORED ...]\n"
                 "  packs each plain table text file (titles line, type line, records) into a stored\n"
                 "  table file: the text scrambled, followed by the trailer.\n");
    return 2;
}

bool ReadAll(const char* path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteAll(const std::string& path, const std::string& bytes) {
    // Written beside the target and renamed, so a failed run never leaves half a table behind.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool Pack(const char* plainPath, const char* storedPath) {
    std::string plain;
    if (!ReadAll(plainPath, plain)) {
        std::fprintf(stderr, "tabpack: cannot read %s\n", plainPath);
        return false;
    }
    if (plain.empty()) {
        // The reader takes a file of nine bytes or fewer for no table at all.
        std::fprintf(stderr, "tabpack: %s is empty\n", plainPath);
        return false;
    }
    if (!WriteAll(storedPath, tablecodec::Scramble(plain, tablecodec::PassText()))) {
        std::fprintf(stderr, "tabpack: cannot write %s\n", storedPath);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (argc - 1) % 2 != 0) return Usage();
    int failures = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!Pack(argv[i], argv[i + 1])) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
