// Where the tools and the run-time object are: bin/ and lib/ of the kit that holds the
// driver's own executable, whatever the current directory holds.
#pragma once

#include "host.h"

#include <optional>
#include <string>

namespace tavrin {

class Toolbox {
public:
    explicit Toolbox(Host& host) : host_(host) {}

    std::string tool(const std::string& name) { return locate("bin/" + name); }
    std::string runtime() { return locate("lib/hovrel.rel"); }

private:
    std::string locate(const std::string& relative);

    Host& host_;
    bool kit_asked_ = false;
    std::optional<std::string> kit_;
};

} // namespace tavrin
