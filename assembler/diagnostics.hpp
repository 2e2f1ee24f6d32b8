// Error messages of one assembly, in the form "FILE:LINE: error: TEXT".
#pragma once

#include <string>
#include <string_view>

namespace okrand {

class Diagnostics {
public:
    explicit Diagnostics(std::string_view file_name) : file_(file_name) {}

    void error(int line, std::string_view text);
    int error_count() const { return errors_; }
    const std::string& text() const { return text_; }

private:
    std::string file_;
    std::string text_;
    int errors_ = 0;
};

} // namespace okrand
