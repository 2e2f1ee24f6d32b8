/*
 * Runs build steps as child processes: run() takes one at a time on the driver's own streams,
 * while start() and wait_any() let several go on together and gather each one's output through two
 * pipes. start() puts a step into running_, or into not_started_ if it could not begin, and
 * wait_any() takes it out again when it hands back the result. The rest looks at files and keeps
 * the link list, where write_list() needs a lock_list() that succeeded and release_list() ends the
 * hold.
 */
#include "posix_host.h"

#include "files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tavrin {

namespace {

// The pointers lead into the strings of argv, so argv must outlive the result and stay unchanged.
// The null at the end is what posix_spawn finds the length by.
std::vector<char*> argument_vector(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    return args;
}

void close_fd(int& fd) {
    if (fd < 0) return;
    close(fd);
    fd = -1;
}

} // namespace

PosixHost::~PosixHost() {
    release_list();
    // Steps still running when the driver gives up are waited for, not left behind.
    for (Running& step : running_) {
        // The read ends are closed before the wait: a step blocked on a full pipe that nobody
        // reads would never end, and the wait would hang with it.
        close_fd(step.out_fd);
        close_fd(step.err_fd);
        wait_for(step.pid);
    }
}

// The number beside the kind depends on it: an errno for NotStarted, the signal for Killed, the
// exit status for Exited.
StepOutcome PosixHost::wait_for(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return {StepOutcome::Kind::NotStarted, errno};
    }
    if (WIFSIGNALED(status)) return {StepOutcome::Kind::Killed, WTERMSIG(status)};
    if (WIFEXITED(status)) return {StepOutcome::Kind::Exited, WEXITSTATUS(status)};
    return {StepOutcome::Kind::Exited, 1};
}

StepOutcome PosixHost::run(const std::vector<std::string>& argv) {
    // The tool writes to the same streams: what the driver echoed must come out first.
    std::fflush(stdout);
    std::fflush(stderr);
    if (argv.empty()) return {StepOutcome::Kind::NotStarted, EINVAL};

    std::vector<char*> args = argument_vector(argv);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so args[0] has to be a path to the program. It returns its
    // error number instead of setting errno.
    const int rc = posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) return {StepOutcome::Kind::NotStarted, rc};
    return wait_for(pid);
}

// A failure is not reported here: it is queued in not_started_ under the same job, so that every
// start() is answered through wait_any().
void PosixHost::start(std::size_t job, const std::vector<std::string>& argv) {
    Running step;
    step.job = job;
    int rc = argv.empty() ? EINVAL : 0;
    // The driver's ends are not inherited by this step nor by the ones started after it.
    int out_pipe[2] = {-1, -1};
    int err_pipe[2] = {-1, -1};
    if (rc == 0 && (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)) rc = errno;
    if (rc == 0) {
        posix_spawn_file_actions_t actions;
        rc = posix_spawn_file_actions_init(&actions);
        if (rc == 0) {
            // The copy that dup2 makes is without close-on-exec, so the step keeps its two streams
            // while the original pipe ends vanish at exec.
            rc = posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
            if (rc == 0)
                rc = posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
            std::vector<char*> args = argument_vector(argv);
            if (rc == 0)
                rc = posix_spawn(&step.pid, args[0], &actions, nullptr, args.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
        }
    }
    // The driver must drop its own write ends: while one is open, reading the pipe never reaches
    // its end and wait_any() would not see the step finish.
    close_fd(out_pipe[1]);
    close_fd(err_pipe[1]);
    if (rc != 0) {
        close_fd(out_pipe[0]);
        close_fd(err_pipe[0]);
        not_started_.push_back({job, {StepOutcome::Kind::NotStarted, rc}, {}});
        return;
    }
    step.out_fd = out_pipe[0];
    step.err_fd = err_pipe[0];
    running_.push_back(std::move(step));
}

// Does a single read, so one busy stream does not hold up the others. A read error other than
// EINTR counts as the end. Output "a", "b", then error "c", then output "d" is kept as three
// pieces: "ab", "c", "d".
bool PosixHost::take_output(Running& step, int fd, bool error) {
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) < 0 && errno == EINTR) {
    }
    if (n <= 0) return false;
    // Pieces of one stream that follow each other are one piece.
    if (step.output.empty() || step.output.back().error != error)
        step.output.push_back({error, {}});
    step.output.back().text.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// Steps that failed to start come first, the latest of them leading; otherwise it blocks until
// some running step has closed both streams, whatever the order of starting.
FinishedStep PosixHost::wait_any() {
    if (!not_started_.empty()) {
        FinishedStep step = std::move(not_started_.back());
        not_started_.pop_back();
        return step;
    }
    for (;;) {
        // A step whose streams have both ended is about to end, or has: wait for it.
        for (std::size_t i = 0; i < running_.size(); ++i) {
            if (running_[i].out_fd >= 0 || running_[i].err_fd >= 0) continue;
            Running step = std::move(running_[i]);
            running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
            return {step.job, wait_for(step.pid), std::move(step.output)};
        }
        std::vector<pollfd> fds;
        for (const Running& step : running_)
            for (int fd : {step.out_fd, step.err_fd})
                if (fd >= 0) fds.push_back({fd, POLLIN, 0});
        // No stream is left to watch and no step was found finished, so nothing is running;
        // without this return poll would wait forever on an empty set.
        if (fds.empty()) return {0, {StepOutcome::Kind::NotStarted, ECHILD}, {}};
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            // Without poll, each stream is read to its end in turn.
            for (pollfd& p : fds) p.revents = POLLIN;
        }
        for (const pollfd& p : fds) {
            // Any event counts, not just POLLIN: a closed write end may show as POLLHUP alone, and
            // the read that then gives 0 is what closes the stream.
            if (p.revents == 0) continue;
            for (Running& step : running_) {
                if (p.fd == step.out_fd && !take_output(step, p.fd, false)) close_fd(step.out_fd);
                if (p.fd == step.err_fd && !take_output(step, p.fd, true)) close_fd(step.err_fd);
            }
        }
    }
}

bool PosixHost::is_file(const std::string& path) {
    return kit::is_regular_file(path);
}

// stat follows symbolic links, so a link and its target give the same device and inode.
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

// True means no read failed: it is also the result when take stops early by returning false, and
// for an empty file, where take is never called.
bool PosixHost::read_file(const std::string& path,
                          const std::function<bool(std::string_view)>& take) {
    // Not blocking: a pipe or a device under an object's name is no file to wait for.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // The check is made on the open descriptor, so the file checked is the one read even if the
    // name is replaced meanwhile.
    bool good = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buffer[65536];
    while (good) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            good = got == 0;
            break;
        }
        if (!take(std::string_view(buffer, static_cast<std::size_t>(got)))) break;
    }
    close(fd);
    return good;
}

std::optional<std::string> PosixHost::own_kit() {
    return kit::own_kit();
}

bool PosixHost::lock_list(const std::string& name) {
    // flock belongs to the open file, so a second open of the same list would wait forever on the
    // lock this object already holds.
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
        // Emptied only now, with the lock held and the name confirmed to lead to this file.
        if (ftruncate(fd, 0) != 0) {
            close(fd);
            return false;
        }
        list_fd_ = fd;
        return true;
    }
    return false;
}

// Each call replaces the whole list, writing from offset 0 whatever was written before.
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
    // Cuts off what a longer earlier text left behind: 4 bytes written over 10 leave 4, and an
    // empty text leaves an empty file.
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
    // Buffered output goes out first, so that the two streams keep their order where they share a
    // terminal or file.
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace tavrin

namespace tavrin {

// Tells whether the two streams lead to different files; after 2>&1 device and inode agree and the
// result is false. A stream that cannot be examined counts as apart.
bool PosixHost::streams_apart() {
    struct stat out {};
    struct stat err {};
    if (fstat(STDOUT_FILENO, &out) != 0 || fstat(STDERR_FILENO, &err) != 0) return true;
    return out.st_dev != err.st_dev || out.st_ino != err.st_ino;
}

} // namespace tavrin
