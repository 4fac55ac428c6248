// Lets a fuzz target admit inputs larger than libFuzzer's default limit of 4,096 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fuzzinput {

// Call from LLVMFuzzerInitialize: puts "-max_len=<bytes>" first among the flags, so that every run
// (the fuzz jobs, a reproducer run by hand) admits such inputs while a -max_len given on the command
// line, parsed later, still wins.
inline void AdmitUpTo(int* argc, char*** argv, std::size_t bytes) {
    static std::string flag;
    static std::vector<char*> args;
    flag = "-max_len=" + std::to_string(bytes);
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), flag.data());
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
}

}  // namespace fuzzinput
