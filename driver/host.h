// What the driver needs from the machine it runs on: starting tools, a few file checks, the
// link list file and its two output streams. The real host is in posix_host.h; tests and the
// fuzzer give their own.
#pragma once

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

class Host {
public:
    virtual ~Host() = default;

    // Starts argv[0] with the argument vector argv (no shell) and waits for it.
    virtual StepOutcome run(const std::vector<std::string>& argv) = 0;

    // True when path names an existing regular file.
    virtual bool is_file(const std::string& path) = 0;

    // The kit that holds the driver's own executable (the parent of its directory), if known.
    virtual std::optional<std::string> own_kit() = 0;

    // The link list file in the current directory: created anew and empty, then given its
    // whole text. Each returns false on failure.
    virtual bool create_list(const std::string& name) = 0;
    virtual bool write_list(const std::string& name, std::string_view text) = 0;

    virtual void out(std::string_view text) = 0;
    virtual void err(std::string_view text) = 0;
};

} // namespace tavrin
