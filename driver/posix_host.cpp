#include "posix_host.h"

#include "files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tavrin {

PosixHost::~PosixHost() {
    release_list();
}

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
    return kit::is_regular_file(path);
}

std::optional<FileIdentity> PosixHost::identity(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    FileIdentity id;
    id.kind = S_ISREG(st.st_mode)   ? FileIdentity::Kind::Regular
              : S_ISDIR(st.st_mode) ? FileIdentity::Kind::Directory
                                    : FileIdentity::Kind::Other;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.inode = static_cast<std::uint64_t>(st.st_ino);
    id.modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.size = static_cast<std::int64_t>(st.st_size);
    return id;
}

std::optional<std::string> PosixHost::own_kit() {
    return kit::own_kit();
}

bool PosixHost::lock_list(const std::string& name) {
    release_list();
    // A run that held the lock may have let another replace the file meanwhile: then the lock
    // is on a file the name no longer holds, and it is taken again on the new one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Not truncated on opening: another run may still be linking from it.
        const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        int rc = 0;
        while ((rc = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat held {};
        if (rc != 0 || fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            close(fd);
            return false;
        }
        struct stat named {};
        if (stat(name.c_str(), &named) != 0 || named.st_dev != held.st_dev ||
            named.st_ino != held.st_ino) {
            close(fd);
            continue;
        }
        if (ftruncate(fd, 0) != 0) {
            close(fd);
            return false;
        }
        list_fd_ = fd;
        return true;
    }
    return false;
}

bool PosixHost::write_list(std::string_view text) {
    if (list_fd_ < 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n =
            pwrite(list_fd_, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return ftruncate(list_fd_, static_cast<off_t>(text.size())) == 0;
}

void PosixHost::release_list() {
    if (list_fd_ < 0) return;
    close(list_fd_); // gives the lock up
    list_fd_ = -1;
}

void PosixHost::out(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void PosixHost::err(std::string_view text) {
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace tavrin
