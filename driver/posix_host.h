// The host the program runs on: posix_spawn, stat, flock and stdio.
#pragma once

#include "host.h"

namespace tavrin {

class PosixHost final : public Host {
public:
    PosixHost() = default;
    PosixHost(const PosixHost&) = delete;
    PosixHost& operator=(const PosixHost&) = delete;
    ~PosixHost() override;

    StepOutcome run(const std::vector<std::string>& argv) override;
    bool is_file(const std::string& path) override;
    std::optional<FileIdentity> identity(const std::string& path) override;
    std::optional<std::string> own_kit() override;
    bool lock_list(const std::string& name) override;
    bool write_list(std::string_view text) override;
    void release_list() override;
    void out(std::string_view text) override;
    void err(std::string_view text) override;

private:
    int list_fd_ = -1; // the locked link list, while it is held
};

} // namespace tavrin
