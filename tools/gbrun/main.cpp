// gbrun [options] CARTRIDGE.gb: runs a cartridge headless and reports what it left behind.
#include "options.h"
#include "runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    gbrun::Options options;
    gbrun::ParseResult parsed = gbrun::parse_options(args, options);
    if (parsed.help) {
        std::fputs(gbrun::usage_text().data(), stdout);
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "gbrun: cannot write the usage: %s\n", std::strerror(errno));
            return gbrun::kStatusCannotRun;
        }
        return 0;
    }
    if (!parsed.ok) {
        std::fprintf(stderr, "gbrun: %s\n(gbrun --help lists the options)\n", parsed.error.c_str());
        return gbrun::kStatusCannotRun;
    }
    return gbrun::run_cartridge(options, stdout, stderr);
}
