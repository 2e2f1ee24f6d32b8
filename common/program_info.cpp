/*
 * Finds a --help or --version argument and writes the reply, with a return value fit to be the
 * program's exit status.
 */
#include "program_info.h"

#include "version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kit {

std::optional<InfoRequest> info_request(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") return InfoRequest::Help;
        if (arg == "--version") return InfoRequest::Version;
    }
    return std::nullopt;
}

std::string version_line(std::string_view program) {
    std::string line(program);
    line.append(" (").append(kKitName).append(") ").append(kVersion).append("\n");
    return line;
}

int answer(std::string_view program, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // fwrite may only fill the buffer, so a full disk can first show at the flush; ferror also
    // catches an earlier failed write.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    // Kept before fprintf, which may change errno.
    const int error = errno;
    std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n",
                 static_cast<int>(program.size()), program.data(), std::strerror(error));
    return 1;
}

int answer(std::string_view program, InfoRequest request, std::string_view usage) {
    // The temporary string lives until the inner answer returns, so its view stays valid.
    return answer(program,
                  request == InfoRequest::Help ? std::string(usage) : version_line(program));
}

} // namespace kit
