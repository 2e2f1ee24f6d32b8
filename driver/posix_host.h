// The host the program runs on: posix_spawn, stdio and /proc/self/exe.
#pragma once

#include "host.h"

namespace tavrin {

class PosixHost final : public Host {
public:
    StepOutcome run(const std::vector<std::string>& argv) override;
    bool is_file(const std::string& path) override;
    std::optional<std::string> own_kit() override;
    bool create_list(const std::string& name) override;
    bool write_list(const std::string& name, std::string_view text) override;
    void out(std::string_view text) override;
    void err(std::string_view text) override;
};

} // namespace tavrin
