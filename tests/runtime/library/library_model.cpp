// Host model of the C library: writes, as C, the cases of one group of library functions and
// what the host's C library (in the "C" locale) gives for them, for that group's checker
// (GROUP.c beside this file) to compare with what the kit's library gives in the emulator.
//
//   library_model --sets          lists the groups
//   library_model SET OUTPUT.c    writes one group's cases
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A C string literal of bytes, every byte outside 20-7E (and " \ ?) as an octal escape.
std::string literal(const std::string& bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += static_cast<char>(c);
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\%03o", c);
            out += esc;
        }
    }
    return out + "\"";
}

// ctype: for each value from EOF to 255 the bits of the classes it is in (bit n for the
// checker's test n) and its toupper and tolower.
void write_ctype(std::FILE* out) {
    const std::vector<std::function<int(int)>> tests = {
        [](int c) { return std::isdigit(c); },  [](int c) { return std::isxdigit(c); },
        [](int c) { return std::isupper(c); },  [](int c) { return std::islower(c); },
        [](int c) { return std::isalpha(c); },  [](int c) { return std::isalnum(c); },
        [](int c) { return std::isspace(c); },  [](int c) { return std::isblank(c); },
        [](int c) { return std::ispunct(c); },  [](int c) { return std::isgraph(c); },
        [](int c) { return std::isprint(c); },  [](int c) { return std::iscntrl(c); },
    };
    std::fputs("const unsigned int ct_classes[257] = {\n", out);
    for (int c = EOF; c < 256; ++c) {
        unsigned bits = 0;
        for (size_t n = 0; n < tests.size(); ++n) {
            if (tests[n](c)) bits |= 1u << n;
        }
        std::fprintf(out, "0x%03X,%s", bits, (c + 2) % 8 == 0 ? "\n" : " ");
    }
    std::fputs("};\nconst int ct_cases[257][2] = {\n", out);
    for (int c = EOF; c < 256; ++c) {
        std::fprintf(out, "{%d, %d},%s", std::toupper(c), std::tolower(c),
                     (c + 2) % 4 == 0 ? "\n" : " ");
    }
    std::fputs("};\n", out);
}

struct Set {
    const char* name;
    void (*write)(std::FILE*);
};

const Set kSets[] = {
    {"ctype", write_ctype},
};

int usage() {
    std::fprintf(stderr, "usage: library_model --sets | library_model SET OUTPUT.c\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--sets") == 0) {
        for (const Set& set : kSets) std::printf("%s\n", set.name);
        return 0;
    }
    if (argc != 3) return usage();
    const Set* chosen = nullptr;
    for (const Set& set : kSets) {
        if (std::strcmp(argv[1], set.name) == 0) chosen = &set;
    }
    if (chosen == nullptr) return usage();
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::perror(argv[2]);
        return 2;
    }
    std::fprintf(out, "/* Written by library_model: the cases of %s and the host's results. */\n",
                 chosen->name);
    chosen->write(out);
    if (std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 2;
    }
    return 0;
}
