#include "files.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kit {

bool is_directory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_regular_file(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool same_file(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::optional<std::string> own_kit() {
    std::string buffer(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return std::nullopt;
    buffer.resize(static_cast<std::size_t>(n));
    for (int level = 0; level < 2; ++level) {
        const std::size_t slash = buffer.rfind('/');
        if (slash == std::string::npos) return std::nullopt;
        buffer.resize(slash);
    }
    return buffer;
}

namespace {

// The file a write to path would change: the destination of a symbolic link, else path.
std::string written_file(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr) return resolved;
    return path; // a dangling link: the rename replaces the link itself
}

// Temporary files still being written. A signal that ends the program (Ctrl-C, a closed pipe,
// kill) removes them first, so that an interrupted build leaves no hidden half-files behind.
struct LiveTemporary {
    volatile std::sig_atomic_t used = 0;
    char path[PATH_MAX] = {};
};
constexpr std::size_t kLiveSlots = 16;
LiveTemporary live_temporaries[kLiveSlots];
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

extern "C" void remove_live_temporaries(int signal) {
    for (LiveTemporary& slot : live_temporaries)
        if (slot.used != 0) unlink(slot.path);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void watch_ending_signals() {
    static bool watching = false;
    if (watching) return;
    watching = true;
    for (int signal : kEndingSignals) {
        struct sigaction old {};
        // A signal the caller chose to ignore (nohup) stays ignored.
        if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = remove_live_temporaries;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

// A name too long for a slot, or one past the slots, is only not removed on a signal.
void track_temporary(const std::string& path) {
    if (path.size() >= PATH_MAX) return;
    watch_ending_signals();
    for (LiveTemporary& slot : live_temporaries) {
        if (slot.used != 0) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.used = 1;
        return;
    }
}

void untrack_temporary(const std::string& path) {
    for (LiveTemporary& slot : live_temporaries)
        if (slot.used != 0 && path == slot.path) slot.used = 0;
}

// The parts of a temporary's name beside the target's: ".", ".<pid>." and mkstemp's six
// characters. The target's name is cut so that the whole stays within the host's limit for one
// component (255) whenever the target's does.
constexpr std::size_t kNameLimit = 255;
constexpr std::size_t kPidDigits = std::numeric_limits<pid_t>::digits10 + 1;
constexpr std::size_t kRandomPart = 6;
constexpr std::size_t kTemporaryBase = kNameLimit - (3 + kPidDigits + kRandomPart);

std::string_view temporary_base(std::string_view target_name) {
    return target_name.substr(0, kTemporaryBase);
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The characters mkstemp puts in place of XXXXXX.
bool is_random_char(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the process has ended but not been waited for yet (a killed build's step whose
// parent was killed too, until whoever adopts it waits). Where the host does not tell, no.
bool is_zombie(pid_t pid) {
    std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (stat == nullptr) return false;
    char line[512];
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    // "pid (command) state ...", where the command may hold blanks and parentheses.
    const char* end = read ? std::strrchr(line, ')') : nullptr;
    return end != nullptr && end[1] == ' ' && (end[2] == 'Z' || end[2] == 'X');
}

// A writer is gone when no process has its pid, or only an ended one. A process of another user,
// or one that took the pid over, counts as the writer: its file stays.
bool writer_gone(pid_t pid) {
    if (kill(pid, 0) != 0) return errno == ESRCH;
    return is_zombie(pid);
}

// Removes path when it is a regular file of this user that no writer holds locked (a writer in
// another pid namespace or on another host of a shared directory holds its lock). Nothing but
// such a file is ever opened: a device is not touched.
void remove_if_abandoned(const std::string& path) {
    struct stat named {};
    if (lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != geteuid())
        return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat held {};
    if (fstat(fd, &held) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino &&
        flock(fd, LOCK_SH | LOCK_NB) == 0)
        unlink(path.c_str());
    close(fd);
}

// Removes the temporaries of target_name in dir ("" or ending in '/') that a killed writer left.
void remove_stale_temporaries(const std::string& dir, const std::string& target_name) {
    const int error = errno;
    DIR* listing = opendir(dir.empty() ? "." : dir.c_str());
    if (listing == nullptr) {
        errno = error;
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        const std::optional<pid_t> writer = temporary_writer(entry->d_name, target_name);
        if (writer && writer_gone(*writer)) remove_if_abandoned(dir + entry->d_name);
    }
    closedir(listing);
    errno = error;
}

mode_t creation_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::optional<pid_t> temporary_writer(std::string_view file_name, std::string_view target_name) {
    const std::string_view base = temporary_base(target_name);
    if (file_name.size() < base.size() + 2 || file_name[0] != '.' ||
        file_name.substr(1, base.size()) != base || file_name[base.size() + 1] != '.')
        return std::nullopt;
    const std::string_view rest = file_name.substr(base.size() + 2);
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot > kPidDigits || rest[0] == '0' ||
        rest.size() - dot - 1 != kRandomPart)
        return std::nullopt;
    long long pid = 0;
    for (char c : rest.substr(0, dot)) {
        if (!is_digit(c)) return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    for (char c : rest.substr(dot + 1))
        if (!is_random_char(c)) return std::nullopt;
    if (pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(pid);
}

std::optional<ReplacementFile> ReplacementFile::open(const std::string& path) {
    std::string target = written_file(path);
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return std::nullopt;
    }
    if (exists && access(target.c_str(), W_OK) != 0) return std::nullopt;
    // A device or a pipe cannot be replaced, and renaming over one would destroy it. Nor can a
    // link that leads to an open file without a name (/dev/stdout of a program whose output
    // was removed), which written_file leaves as it is: a rename would replace the link.
    struct stat named {};
    const bool unnamed_link =
        exists && lstat(target.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
    if (exists && (!S_ISREG(st.st_mode) || unnamed_link)) {
        std::FILE* stream = std::fopen(target.c_str(), "wb");
        if (stream == nullptr) return std::nullopt;
        return ReplacementFile(std::move(target), {}, stream);
    }
    const std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    remove_stale_temporaries(dir, base);
    std::string temporary = dir + "." + std::string(temporary_base(base)) + "." +
                            std::to_string(getpid()) + "." + std::string(kRandomPart, 'X');
    // Not passed on to the programs this one runs: they would hold its lock.
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    track_temporary(temporary);
    // Held until the file is closed, also by a writer whose pid another namespace or host
    // cannot see; the lock ends with the process however it ends.
    flock(fd, LOCK_EX | LOCK_NB);
    // Made as a plain open would make it, or with the mode of the file it replaces.
    fchmod(fd, exists ? (st.st_mode & 07777) : creation_mode());
    std::FILE* stream = fdopen(fd, "wb");
    if (stream == nullptr) {
        const int error = errno;
        close(fd);
        unlink(temporary.c_str());
        untrack_temporary(temporary);
        errno = error;
        return std::nullopt;
    }
    return ReplacementFile(std::move(target), std::move(temporary), stream);
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)),
      stream_(std::exchange(other.stream_, nullptr)) {}

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept {
    if (this != &other) {
        abandon();
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        stream_ = std::exchange(other.stream_, nullptr);
    }
    return *this;
}

ReplacementFile::~ReplacementFile() {
    abandon();
}

bool ReplacementFile::commit() {
    if (stream_ == nullptr) {
        errno = EBADF;
        return false;
    }
    std::FILE* stream = std::exchange(stream_, nullptr);
    const bool written = std::fflush(stream) == 0 && std::ferror(stream) == 0;
    int error = errno;
    const bool closed = std::fclose(stream) == 0;
    if (written && !closed) error = errno;
    if (in_place()) {
        errno = error;
        return written && closed;
    }
    if (written && closed && std::rename(temporary_.c_str(), target_.c_str()) == 0) {
        untrack_temporary(temporary_);
        return true;
    }
    if (written && closed) error = errno;
    unlink(temporary_.c_str());
    untrack_temporary(temporary_);
    errno = error;
    return false;
}

void ReplacementFile::abandon() {
    if (stream_ == nullptr) return;
    std::fclose(std::exchange(stream_, nullptr));
    if (in_place()) return;
    unlink(temporary_.c_str());
    untrack_temporary(temporary_);
}

bool replace_file(const std::string& path, std::string_view data) {
    std::optional<ReplacementFile> file = ReplacementFile::open(path);
    if (!file) return false;
    if (std::fwrite(data.data(), 1, data.size(), file->stream()) != data.size()) {
        const int error = errno;
        file->abandon();
        errno = error;
        return false;
    }
    return file->commit();
}

} // namespace kit
