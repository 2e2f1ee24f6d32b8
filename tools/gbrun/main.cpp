// gbrun [options] CARTRIDGE.gb: runs a cartridge headless and reports what it left behind.
#include "messages.h"
#include "options.h"
#include "program_info.h"
#include "runner.h"

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    // Answered before the options are parsed, so a version request needs no cartridge.
    if (kit::info_request(argc, argv) == kit::InfoRequest::Version)
        return kit::answer("gbrun", kit::InfoRequest::Version, "");
    std::vector<std::string_view> args(argv + 1, argv + argc);
    gbrun::Options options;
    gbrun::ParseResult parsed = gbrun::parse_options(args, options);
    if (parsed.help) {
        // fputs needs a terminated string; usage gives a view of a whole string literal, which is.
        std::fputs(gbrun::message::usage().data(), stdout);
        // Buffered output may fail only when flushed, and ferror also catches an earlier failed
        // write, so help that was lost does not return 0.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            gbrun::message::show(stderr, gbrun::message::cannot_write_usage(errno));
            return gbrun::kStatusCannotRun;
        }
        return 0;
    }
    if (!parsed.ok) {
        gbrun::message::show_argument_error(stderr, parsed.error);
        return gbrun::kStatusCannotRun;
    }
    return gbrun::run_cartridge(options, stdout, stderr);
}
