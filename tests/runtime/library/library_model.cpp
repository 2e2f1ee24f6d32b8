// Host model of the C library: writes, as C, the cases of one group of library functions and
// what the host's C library (in the "C" locale) gives for them, for that group's checker
// (GROUP.c beside this file) to compare with what the kit's library gives in the emulator.
//
//   library_model --sets          lists the groups
//   library_model SET OUTPUT.c    writes one group's cases
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../model_sets.h"

namespace {

// The C files of one group: the compiler holds 2000 bytes of string literals a file, so a
// table whose literals would not fit with the others goes into a file of its own
// (OUTPUT-1.c, OUTPUT-2.c ...), each with the declarations the tables need.
class Output {
public:
    Output(std::string name, const char* set) : name_(std::move(name)), set_(set) {}
    ~Output() { close(); }
    bool open() {
        const std::string path =
            files_ == 0 ? name_
                        : name_.substr(0, name_.size() - 2) + "-" + std::to_string(files_) + ".c";
        ++files_;
        file_ = std::fopen(path.c_str(), "w");
        if (!file_) {
            std::perror(path.c_str());
            return false;
        }
        std::fprintf(file_,
                     "/* Written by library_model: the cases of %s and the host's results. */\n",
                     set_);
        std::fputs("struct pair_case {\n    const char *a, *b;\n    int n, want;\n};\n", file_);
        literal_bytes_ = 0;
        return true;
    }
    // The file for a table of `bytes` bytes of literals.
    std::FILE* room_for(int bytes) {
        if (literal_bytes_ + bytes > kLiteralRoom && literal_bytes_ > 0) {
            close();
            if (!open()) return nullptr;
        }
        literal_bytes_ += bytes;
        return file_;
    }
    bool close() {
        if (!file_) return true;
        const bool ok = std::fclose(file_) == 0;
        file_ = nullptr;
        return ok;
    }

private:
    static constexpr int kLiteralRoom = 1800;
    std::string name_;
    const char* set_;
    std::FILE* file_ = nullptr;
    int files_ = 0;
    int literal_bytes_ = 0;
};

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
void write_ctype(Output& output) {
    std::FILE* out = output.room_for(0);
    const std::vector<std::function<int(int)>> tests = {
        [](int c) { return std::isdigit(c); }, [](int c) { return std::isxdigit(c); },
        [](int c) { return std::isupper(c); }, [](int c) { return std::islower(c); },
        [](int c) { return std::isalpha(c); }, [](int c) { return std::isalnum(c); },
        [](int c) { return std::isspace(c); }, [](int c) { return std::isblank(c); },
        [](int c) { return std::ispunct(c); }, [](int c) { return std::isgraph(c); },
        [](int c) { return std::isprint(c); }, [](int c) { return std::iscntrl(c); },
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

// Random strings of a few letters, so that searches find and miss, with now and then a byte
// from 80 up, which compares as an unsigned char.
class Strings {
public:
    std::string next(int longest) {
        std::uniform_int_distribution<int> length(0, longest);
        std::string s;
        for (int n = length(random_); n > 0; --n) s += letter();
        return s;
    }
    char letter() {
        std::uniform_int_distribution<int> pick(0, 9);
        static const char kLetters[] = "abcab\xE9zab";
        return kLetters[pick(random_)];
    }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    std::mt19937 random_{21};
};

int sign(int v) {
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

int offset(const char* found, const char* s) {
    return found ? static_cast<int>(found - s) : -1;
}

// A table of cases: NAME_cases[] of {a, b, n, want} and NAME_count.
struct PairCase {
    std::string a, b;
    int n;
    int want;
};

void write_pairs(Output& output, const char* name, const std::vector<PairCase>& cases) {
    int bytes = 0;
    for (const PairCase& c : cases) bytes += static_cast<int>(c.a.size() + c.b.size()) + 2;
    std::FILE* out = output.room_for(bytes);
    if (!out) return;
    std::fprintf(out, "const struct pair_case %s_cases[] = {\n", name);
    for (const PairCase& c : cases) {
        std::fprintf(out, "{%s, %s, %d, %d},\n", literal(c.a).c_str(), literal(c.b).c_str(), c.n,
                     c.want);
    }
    std::fprintf(out, "};\nconst int %s_count = %zu;\n", name, cases.size());
}

// string: each function over random strings; want is the sign of a comparison, the offset
// found (-1 for NULL), a length, or for the copies the bytes of the buffer after the call
// (in a, with b the source).
void write_string(Output& out) {
    Strings gen;
    std::vector<PairCase> memcmp_cases, strncmp_cases, memchr_cases, strchr_cases, strrchr_cases,
        strstr_cases, strspn_cases, strcspn_cases, strpbrk_cases;
    for (int i = 0; i < 40; ++i) {
        std::string a = gen.next(6), b = a.substr(0, gen.below(a.size() + 1)) + gen.next(4);
        int n = gen.below(9);
        std::string ma = a + std::string(8, 'q'), mb = b + std::string(8, 'q');
        ma.resize(n);
        mb.resize(n);
        memcmp_cases.push_back({ma, mb, n, sign(std::memcmp(ma.data(), mb.data(), n))});
        strncmp_cases.push_back({a, b, n, sign(std::strncmp(a.c_str(), b.c_str(), n))});
        const int c = i % 7 == 0 ? 0 : static_cast<unsigned char>(gen.letter());
        const auto* in = static_cast<const char*>(std::memchr(ma.data(), c, n));
        memchr_cases.push_back(
            {ma, std::string(1, static_cast<char>(c)), n, offset(in, ma.data())});
        strchr_cases.push_back({a, std::string(1, static_cast<char>(c)), c,
                                offset(std::strchr(a.c_str(), c), a.c_str())});
        strrchr_cases.push_back({a, std::string(1, static_cast<char>(c)), c,
                                 offset(std::strrchr(a.c_str(), c), a.c_str())});
        std::string t = i % 3 == 0 ? gen.next(3) : a.substr(gen.below(a.size() + 1), gen.below(3));
        if (i % 5 == 0 && !t.empty()) t.back() = 'z';
        strstr_cases.push_back({a, t, 0, offset(std::strstr(a.c_str(), t.c_str()), a.c_str())});
        std::string set = gen.next(3);
        strspn_cases.push_back({a, set, 0, static_cast<int>(std::strspn(a.c_str(), set.c_str()))});
        strcspn_cases.push_back(
            {a, set, 0, static_cast<int>(std::strcspn(a.c_str(), set.c_str()))});
        strpbrk_cases.push_back(
            {a, set, 0, offset(std::strpbrk(a.c_str(), set.c_str()), a.c_str())});
    }
    write_pairs(out, "memcmp", memcmp_cases);
    write_pairs(out, "strncmp", strncmp_cases);
    write_pairs(out, "memchr", memchr_cases);
    write_pairs(out, "strchr", strchr_cases);
    write_pairs(out, "strrchr", strrchr_cases);
    write_pairs(out, "strstr", strstr_cases);
    write_pairs(out, "strspn", strspn_cases);
    write_pairs(out, "strcspn", strcspn_cases);
    write_pairs(out, "strpbrk", strpbrk_cases);

    // The copies into a buffer of 12 bytes of '#': a is the buffer after the call, b the
    // source, n the count; for strcat and strncat the buffer first holds the string "ab".
    std::vector<PairCase> strncpy_cases, strcat_cases, strncat_cases, memmove_cases;
    for (int i = 0; i < 20; ++i) {
        std::string src = gen.next(5);
        int n = gen.below(8);
        char buf[12];
        std::memset(buf, '#', sizeof buf);
        std::strncpy(buf, src.c_str(), n);
        strncpy_cases.push_back({std::string(buf, sizeof buf), src, n, 0});
        std::memset(buf, '#', sizeof buf);
        std::strcpy(buf, "ab");
        std::strcat(buf, src.c_str());
        strcat_cases.push_back({std::string(buf, sizeof buf), src, 0, 0});
        std::memset(buf, '#', sizeof buf);
        std::strcpy(buf, "ab");
        std::strncat(buf, src.c_str(), n);
        strncat_cases.push_back({std::string(buf, sizeof buf), src, n, 0});
        // memmove within "0123456789AB": from offset want / 16 to offset want % 16.
        char move[13] = "0123456789AB";
        int from = gen.below(6), to = gen.below(6);
        int count = std::min(n, 12 - std::max(from, to));
        std::memmove(move + to, move + from, count);
        memmove_cases.push_back({std::string(move, 12), "", count, from * 16 + to});
    }
    write_pairs(out, "strncpy", strncpy_cases);
    write_pairs(out, "strcat", strcat_cases);
    write_pairs(out, "strncat", strncat_cases);
    write_pairs(out, "memmove", memmove_cases);
}

// stdlib: strtol and strtoul on texts of every form (a = the text, n = the base, b = the
// expected value's text in hexadecimal digits, want = where the digits end); qsort over
// random int arrays (a = the array's words, b = sorted) and bsearch in them; div and ldiv.
std::string long_text(std::uint32_t v) {
    char text[12];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(v));
    return text;
}

void write_stdlib(Output& out) {
    const std::vector<std::pair<std::string, int>> texts = {
        {"0", 10},
        {"  42", 10},
        {"-17x", 10},
        {"+9", 10},
        {"\t\n-0", 10},
        {"", 10},
        {"   ", 10},
        {"-", 10},
        {"+ 1", 10},
        {"2147483647", 10},
        {"2147483648", 10},
        {"-2147483648", 10},
        {"-2147483649", 10},
        {"99999999999999", 10},
        {"4294967295", 10},
        {"4294967296", 10},
        {"0x1F", 16},
        {"0X1f", 0},
        {"0x", 16},
        {"0xg", 0},
        {"017", 0},
        {"08", 0},
        {"0", 0},
        {"-0x8000", 0},
        {"zz", 36},
        {"ZZZZZZZ", 36},
        {"1010102", 2},
        {"777", 8},
        {"12", 1},
        {"12", 37},
        {"12", -1},
        {"ffffffff", 16},
        {"-ffffffff", 16},
        {"100000000", 16},
        {"  +0x7fffffffz", 0},
        {"123456789", 10},
        {"-98765", 10},
    };
    std::vector<PairCase> strtol_cases, strtoul_cases;
    for (const auto& [text, base] : texts) {
        char* end = nullptr;
        // The host's long has 64 bits: the kit's limits of 32 applied to its value.
        errno = 0;
        long long v = std::strtoll(text.c_str(), &end, base);
        if (base == 1 || base > 36 || base < 0) end = const_cast<char*>(text.c_str()), v = 0;
        long long clamped = std::min<long long>(std::max<long long>(v, INT32_MIN), INT32_MAX);
        strtol_cases.push_back({text, long_text(static_cast<std::uint32_t>(clamped)), base,
                                static_cast<int>(end - text.c_str())});
        unsigned long long u = std::strtoull(text.c_str(), &end, base);
        if (base == 1 || base > 36 || base < 0) end = const_cast<char*>(text.c_str()), u = 0;
        // Beyond 32 bits (in magnitude) ULONG_MAX; a '-' negates what fits.
        const char* digits = text.c_str() + std::strspn(text.c_str(), " \t\n\v\f\r");
        bool minus = *digits == '-';
        unsigned long long magnitude = minus ? 0 - u : u;
        std::uint32_t expect =
            magnitude > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(u);
        strtoul_cases.push_back(
            {text, long_text(expect), base, static_cast<int>(end - text.c_str())});
    }
    write_pairs(out, "strtol", strtol_cases);
    write_pairs(out, "strtoul", strtoul_cases);

    Strings gen;
    std::vector<PairCase> sort_cases;
    for (int i = 0; i < 12; ++i) {
        const int n = i < 3 ? i : 1 + gen.below(i < 8 ? 9 : 40);
        std::vector<int> v(n);
        for (int& x : v) x = gen.below(i % 2 ? 5 : 2000) - (i % 2 ? 2 : 1000);
        auto words = [](const std::vector<int>& list) {
            std::string text;
            for (int x : list) text += std::to_string(x) + " ";
            return text;
        };
        std::string before = words(v);
        std::sort(v.begin(), v.end());
        sort_cases.push_back({before, words(v), n, 0});
    }
    write_pairs(out, "sort", sort_cases);

    // div (n = 0) and ldiv (n = 1): a holds the operands, b the quotient and the remainder,
    // each as 8 hexadecimal digits; a divisor of 0 gives 0 and the dividend.
    std::vector<PairCase> div_cases;
    const long long pairs[][2] = {
        {7, 2},        {-7, 2},  {7, -2}, {-7, -2},     {0, 5},           {32767, -1},
        {-32768, 3},   {100, 7}, {5, 0},  {-70001, 10}, {2147483647, -3}, {-2147483647, 65536},
        {123456789, 0}};
    for (const auto& p : pairs) {
        const bool is_long = p[0] < -32768 || p[0] > 32767 || p[1] < -32768 || p[1] > 32767;
        long long q = p[1] ? p[0] / p[1] : 0, r = p[1] ? p[0] % p[1] : p[0];
        auto text = [](long long v) { return long_text(static_cast<std::uint32_t>(v)); };
        div_cases.push_back({text(p[0]) + text(p[1]), text(q) + text(r), is_long ? 1 : 0, 0});
        if (!is_long) div_cases.push_back({text(p[0]) + text(p[1]), text(q) + text(r), 1, 0});
    }
    write_pairs(out, "div", div_cases);
}

// format: sprintf's conversions against the host's, by the types the kit gives them: an
// int of 16 bits (n), a long of 32 (n its low word, want its high one), or one of the
// checker's strings (n its number); a is the format, b what it writes.
const char* const kWords[] = {"", "a", "hello", "a longer text"};

// The host's format for the kit's: z and t name the kit's int, j its long.
std::string host_format(const std::string& fmt) {
    std::string host;
    for (char c : fmt) {
        if (c == 'z' || c == 't') continue;
        host += c == 'j' ? 'l' : c;
    }
    return host;
}

// What the kit writes for a format whose first conversion it does not know, followed by
// "%d" of v: the conversion as written, taking no argument, then v.
std::string unknown_text(const std::string& fmt, int v) {
    return fmt.substr(0, fmt.size() - 2) + std::to_string(v);
}

bool is_unknown(const std::string& fmt) {
    return fmt.find_first_of("qfL") != std::string::npos || fmt.find("ll") != std::string::npos ||
           fmt.find("ls") != std::string::npos || fmt.find("lc") != std::string::npos;
}

// The kit's %p: 0x and the pointer in lowercase hexadecimal, four digits at least (more for
// a larger precision), in the field as for %s; the flags but '-' change nothing.
std::string pointer_text(const std::string& fmt, unsigned v) {
    const std::string::size_type at = fmt.find('p');
    std::string spec = fmt.substr(0, at), flags = "%";
    const std::string::size_type dot = spec.find('.');
    const int precision = dot == std::string::npos ? 4 : std::atoi(spec.c_str() + dot + 1);
    if (dot != std::string::npos) spec.resize(dot);
    const std::string::size_type width = spec.find_first_of("123456789");
    if (spec.find('-') != std::string::npos) flags += '-';
    if (width != std::string::npos) flags += spec.substr(width);
    char digits[16], text[64];
    std::snprintf(digits, sizeof digits, "0x%.*x", precision, v);
    std::snprintf(text, sizeof text, (flags + "s" + fmt.substr(at + 1)).c_str(), digits);
    return text;
}

void write_format(Output& out) {
    // Each group of int formats a table of its own (a file's literals are limited).
    const std::vector<std::pair<const char*, std::vector<std::string>>> int_groups = {
        {"fmt_int",
         {"%d", "%i", "%5d", "%-5d|", "%05d", "%u", "%x", "%X", "%04x", "%-6X|", "%c", "<%d>%%",
          "%2d", "%q%d", "%0u", "%12d", "%-3c|"}},
        {"fmt_flag",
         {"%+d",    "% d",      "%+ d",       "% +5d",  "%-+6d|", "%+05d", "% 06i", "%.3d",
          "%.0d",   "%5.1d",    "%-8.4d|",    "%08.3d", "%.0u",   "%.7x",  "%+.0d", "% .0i",
          "%05.0d", "%--0-5d|", "%+ #-0.3d|", "%+u",    "% x",    "%#u",   "%#d"}},
        {"fmt_base",
         {"%o", "%#o", "%#5o", "%#.0o", "%#.4o", "%#07o", "%#x", "%#X", "%#06x", "%-#8x|", "%#.0x",
          "%#.6X", "%p", "%10p", "%-8p|", "%.6p", "%#-0+ 7p|"}},
        {"fmt_size", {"%hhd",     "%hhu",   "%hhx", "%#hho",   "%hd",   "%hu",   "%zu",
                      "%zd",      "%td",    "%zx",  "%-5hhd|", "%hhi",  "%+hd",  "%5%%d",
                      "%-5.2q%d", "%lld%d", "%f%d", "%.2f%d",  "%Lf%d", "%ls%d", "%lc%d"}},
    };
    const std::vector<int> ints = {0, 1, -1, 42, -42, 255, 32767, -32768, 1000, 65, -5000, 200};
    for (const auto& [name, formats] : int_groups) {
        std::vector<PairCase> int_cases;
        for (size_t f = 0; f < formats.size(); ++f) {
            for (size_t k = f % 3; k < ints.size(); k += 3) {
                const std::string& fmt = formats[f];
                const std::int16_t v = static_cast<std::int16_t>(ints[k]);
                const std::string host = host_format(fmt);
                const bool is_signed = host.find_first_of("di") != std::string::npos;
                const bool is_char = host.find('c') != std::string::npos;
                if (is_char && (v < 32 || v > 126)) continue;
                const unsigned word = static_cast<std::uint16_t>(v);
                char text[200];
                if (is_unknown(fmt)) {
                    std::snprintf(text, sizeof text, "%s", unknown_text(fmt, v).c_str());
                } else if (host.find('p') != std::string::npos) {
                    std::snprintf(text, sizeof text, "%s", pointer_text(host, word).c_str());
                } else if (host == "%5%%d") {
                    std::snprintf(text, sizeof text, "%%%d", static_cast<int>(v));
                } else if (is_signed || is_char) {
                    std::snprintf(text, sizeof text, host.c_str(), static_cast<int>(v));
                } else {
                    std::snprintf(text, sizeof text, host.c_str(), word);
                }
                int_cases.push_back({fmt, text, v, 0});
            }
        }
        write_pairs(out, name, int_cases);
    }

    // One '*': want is its argument, n the value after it.
    const std::vector<std::string> star_formats = {"%*d|",   "%-*d|",  "%0*d",    "%.*d|",
                                                   "%5.*x|", "%*.3d|", "%-*.0u|", "%#.*o|"};
    const std::vector<std::pair<int, int>> stars = {{4, 42},  {-4, 42},  {0, 0},  {-1, 7},
                                                    {7, -42}, {2, 1000}, {-9, 0}, {12, 255}};
    std::vector<PairCase> star_cases;
    for (const std::string& fmt : star_formats) {
        for (const auto& [star, value] : stars) {
            char text[64];
            if (fmt.find_first_of("di") != std::string::npos) {
                std::snprintf(text, sizeof text, fmt.c_str(), star, value);
            } else {
                std::snprintf(text, sizeof text, fmt.c_str(), star,
                              static_cast<unsigned>(static_cast<std::uint16_t>(value)));
            }
            star_cases.push_back({fmt, text, value, star});
        }
    }
    write_pairs(out, "fmt_star", star_cases);

    const std::vector<std::string> long_formats = {
        "%ld", "%li",  "%lu",  "%lx",    "%lX",    "%12ld",       "%-11ld|", "%08lx",
        "%lq", "%+ld", "% ld", "%.12ld", "%lo",    "%#lo",        "%#lx",    "%#lX",
        "%jd", "%ju",  "%jx",  "%.0ld",  "%012lo", "%-+13.11ld|", "%#.0lo",  "%+.0li"};
    const std::vector<std::int32_t> longs = {0,          1,         -1,    70000, -70000,
                                             2147483647, INT32_MIN, 65535, 65536, 305419896};
    std::vector<PairCase> long_cases;
    for (size_t f = 0; f < long_formats.size(); ++f) {
        for (size_t k = f % 2; k < longs.size(); k += 2) {
            const std::string& fmt = long_formats[f];
            const std::string host = host_format(fmt);
            const std::int32_t v = longs[k];
            char text[64];
            if (fmt == "%lq") {
                std::snprintf(text, sizeof text, "%%lq");
            } else if (host.find_first_of("di") != std::string::npos) {
                std::snprintf(text, sizeof text, host.c_str(), static_cast<long>(v));
            } else {
                std::snprintf(text, sizeof text, host.c_str(),
                              static_cast<unsigned long>(static_cast<std::uint32_t>(v)));
            }
            long_cases.push_back({fmt, text, static_cast<std::int16_t>(v & 0xFFFF),
                                  static_cast<std::int16_t>(static_cast<std::uint32_t>(v) >> 16)});
        }
    }
    write_pairs(out, "fmt_long", long_cases);

    const std::vector<std::string> string_formats = {"%s",     "%8s",     "%-8s|",  "[%s]",
                                                     "%1s",    "%s%%",    "%.2s|",  "%.0s|",
                                                     "%5.1s|", "%-6.3s|", "%.10s|", "%+ #s|"};
    std::vector<PairCase> string_cases;
    for (const std::string& fmt : string_formats) {
        for (int k = 0; k < 4; ++k) {
            char text[64];
            std::snprintf(text, sizeof text, fmt.c_str(), kWords[k]);
            string_cases.push_back({fmt, text, k, 0});
        }
    }
    write_pairs(out, "fmt_str", string_cases);
}

struct Set {
    const char* name;
    void (*write)(Output&);
};

const Set kSets[] = {
    {"ctype", write_ctype},
    {"string", write_string},
    {"stdlib", write_stdlib},
    {"format", write_format},
};

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    const Set* chosen = model_sets::chosen(
        kSets, argc, argv, "usage: library_model --sets | library_model SET OUTPUT.c", status);
    if (chosen == nullptr) return status;
    Output out(argv[2], chosen->name);
    if (!out.open()) return 2;
    chosen->write(out);
    if (!out.close()) {
        std::perror(argv[2]);
        return 2;
    }
    return 0;
}
