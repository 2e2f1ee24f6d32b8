#include "posix_host.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tavrin {

StepOutcome PosixHost::run(const std::vector<std::string>& argv) {
    // The tool writes to the same streams: what the driver echoed must come out first.
    std::fflush(stdout);
    std::fflush(stderr);
    if (argv.empty()) return {StepOutcome::Kind::NotStarted, EINVAL};

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) return {StepOutcome::Kind::NotStarted, rc};

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return {StepOutcome::Kind::NotStarted, errno};
    }
    if (WIFSIGNALED(status)) return {StepOutcome::Kind::Killed, WTERMSIG(status)};
    if (WIFEXITED(status)) return {StepOutcome::Kind::Exited, WEXITSTATUS(status)};
    return {StepOutcome::Kind::Exited, 1};
}

bool PosixHost::is_file(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> PosixHost::own_kit() {
    std::string buffer(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return std::nullopt;
    buffer.resize(static_cast<std::size_t>(n));
    // <kit>/bin/tavrin: drop the program's name, then its directory.
    for (int level = 0; level < 2; ++level) {
        const std::size_t slash = buffer.rfind('/');
        if (slash == std::string::npos) return std::nullopt;
        buffer.resize(slash);
    }
    return buffer;
}

bool PosixHost::create_list(const std::string& name) {
    return write_list(name, "");
}

bool PosixHost::write_list(const std::string& name, std::string_view text) {
    std::FILE* file = std::fopen(name.c_str(), "w");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

void PosixHost::out(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void PosixHost::err(std::string_view text) {
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace tavrin
