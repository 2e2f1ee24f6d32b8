// The host the program runs on: posix_spawn, pipes and poll, stat, flock and stdio.
#pragma once

#include "host.h"

#include <sys/types.h>

namespace tavrin {

class PosixHost final : public Host {
public:
    PosixHost() = default;
    PosixHost(const PosixHost&) = delete;
    PosixHost& operator=(const PosixHost&) = delete;
    ~PosixHost() override;

    StepOutcome run(const std::vector<std::string>& argv) override;
    void start(std::size_t job, const std::vector<std::string>& argv) override;
    FinishedStep wait_any() override;
    bool is_file(const std::string& path) override;
    std::optional<FileIdentity> identity(const std::string& path) override;
    bool read_file(const std::string& path,
                   const std::function<bool(std::string_view)>& take) override;
    std::optional<std::string> own_kit() override;
    bool lock_list(const std::string& name) override;
    bool write_list(std::string_view text) override;
    void release_list() override;
    void out(std::string_view text) override;
    void err(std::string_view text) override;
    bool streams_apart() override;

private:
    // A step that start() began: its process and the pipes its two output streams go into,
    // each closed (-1) once the step has closed its end.
    struct Running {
        std::size_t job = 0;
        pid_t pid = -1;
        int out_fd = -1;
        int err_fd = -1;
        std::vector<StepText> output;
    };

    // Reads what the step wrote on fd into its output; false at the end of the stream.
    static bool take_output(Running& step, int fd, bool error);
    static StepOutcome wait_for(pid_t pid);

    int list_fd_ = -1; // the locked link list, while it is held
    std::vector<Running> running_;
    std::vector<FinishedStep> not_started_; // steps start() could not begin, to be given back
};

} // namespace tavrin
