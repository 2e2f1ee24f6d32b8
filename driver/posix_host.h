// The host the program runs on: posix_spawn, stdio and /proc/self/exe.
#pragma once

#include "host.h"

#include <cstdio>

namespace tavrin {

class PosixHost final : public Host {
public:
    PosixHost() = default;
    PosixHost(const PosixHost&) = delete;
    PosixHost& operator=(const PosixHost&) = delete;
    ~PosixHost() override;

    StepOutcome run(const std::vector<std::string>& argv) override;
    bool is_file(const std::string& path) override;
    std::optional<std::string> own_kit() override;
    bool create_list(const std::string& name) override;
    bool write_list(std::string_view text) override;
    bool close_list() override;
    void out(std::string_view text) override;
    void err(std::string_view text) override;

private:
    std::FILE* list_ = nullptr;
    bool list_ok_ = true;
};

} // namespace tavrin
