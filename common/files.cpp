#include "files.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

mode_t creation_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::optional<ReplacementFile> ReplacementFile::open(const std::string& path) {
    std::string target = written_file(path);
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return std::nullopt;
    }
    if (exists && access(target.c_str(), W_OK) != 0) return std::nullopt;
    // A device or a pipe cannot be replaced, and renaming over one would destroy it.
    if (exists && !S_ISREG(st.st_mode)) {
        std::FILE* stream = std::fopen(target.c_str(), "wb");
        if (stream == nullptr) return std::nullopt;
        return ReplacementFile(std::move(target), {}, stream);
    }
    const std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // Cut so that the temporary's name stays within the host's limit for one component (255)
    // whenever the target's does.
    constexpr std::size_t kTemporaryBase = 240;
    std::string temporary = dir + "." + base.substr(0, kTemporaryBase) + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return std::nullopt;
    track_temporary(temporary);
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
