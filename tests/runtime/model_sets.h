// The command line the run-time's host models share: `MODEL --sets` lists the sets of cases
// they know, `MODEL SET OUTPUT` writes one of them.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace model_sets {

// The set named on the command line, or nullptr with status set: 0 after --sets printed the
// names, 2 after the usage line for anything else. A set is any struct with a `name`.
template <typename Set, std::size_t N>
const Set* chosen(const Set (&sets)[N], int argc, char** argv, const char* usage, int& status) {
    status = 2;
    if (argc == 2 && std::strcmp(argv[1], "--sets") == 0) {
        for (const Set& set : sets) std::printf("%s\n", set.name);
        status = 0;
        return nullptr;
    }
    if (argc == 3) {
        for (const Set& set : sets) {
            if (std::strcmp(argv[1], set.name) == 0) return &set;
        }
    }
    std::fprintf(stderr, "%s\n", usage);
    return nullptr;
}

} // namespace model_sets
