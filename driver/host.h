// What the driver needs from the machine it runs on: starting tools, a few file queries, the
// link list file and its two output streams. The real host is in posix_host.h; tests and the
// fuzzer give their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// How a started step ended.
struct StepOutcome {
    enum class Kind { Exited, NotStarted, Killed };
    Kind kind = Kind::Exited;
    int value = 0; // exit status, errno of the failed start, or the signal number

    // The step's result as the driver counts it: the exit status, -1 when the tool could not
    // be started, non-zero when a signal killed it.
    int result() const {
        switch (kind) {
        case Kind::Exited: return value;
        case Kind::NotStarted: return -1;
        case Kind::Killed: return 128 + value;
        }
        return -1;
    }
};

// What tells one file from another, and one version of a file from the next: a tool that
// writes an output replaces it with a new file, so the identity changes.
struct FileIdentity {
    enum class Kind { Regular, Directory, Other };
    Kind kind = Kind::Regular;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t modified_ns = 0;
    std::int64_t size = 0;

    bool same_file(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
    bool operator==(const FileIdentity&) const = default;
};

// A piece of what a captured step wrote, on its standard output or its standard error.
struct StepText {
    bool error = false;
    std::string text;

    bool operator==(const StepText&) const = default;
};

// A step started with start() that has ended: the number it was started under, how it ended and
// what it wrote, in the order the pieces came.
struct FinishedStep {
    std::size_t job = 0;
    StepOutcome outcome;
    std::vector<StepText> output;
};

class Host {
public:
    virtual ~Host() = default;

    // Starts argv[0] with the argument vector argv (no shell) and waits for it. The step writes
    // to the driver's own output streams.
    virtual StepOutcome run(const std::vector<std::string>& argv) = 0;

    // Starts argv[0] as run() does, without waiting, to run beside other steps; what it writes
    // is kept for the FinishedStep that wait_any() gives back under the number job.
    virtual void start(std::size_t job, const std::vector<std::string>& argv) = 0;

    // Waits until one of the steps that start() began and that no wait_any() has given yet
    // ends. Only called while there is one.
    virtual FinishedStep wait_any() = 0;

    // True when path names an existing regular file.
    virtual bool is_file(const std::string& path) = 0;

    // The file that path names now (symbolic links followed), or nothing when there is none.
    virtual std::optional<FileIdentity> identity(const std::string& path) = 0;

    // Gives the bytes of the regular file at path to take, in pieces and in order, until its
    // end or until take returns false. False when the file cannot be read (missing, no regular
    // file, a read error); what was given before a read error stands.
    virtual bool read_file(const std::string& path,
                           const std::function<bool(std::string_view)>& take) = 0;

    // The kit that holds the driver's own executable (the parent of its directory), if known.
    virtual std::optional<std::string> own_kit() = 0;

    // The link list file: opened, created when missing, and locked for this run alone (waiting
    // while another run holds it), then emptied. write_list gives it its whole text in place;
    // release_list gives the lock up. The first two return false on failure.
    virtual bool lock_list(const std::string& name) = 0;
    virtual bool write_list(std::string_view text) = 0;
    virtual void release_list() = 0;

    virtual void out(std::string_view text) = 0;
    virtual void err(std::string_view text) = 0;
    // True when standard error is another file than standard output (a build system reads
    // them apart); false when they are one (a terminal, 2>&1).
    virtual bool streams_apart() = 0;
};

} // namespace tavrin
