// The one reporting service of the preprocessor, and the writer of its output.
#include "preprocessor.h"

namespace prendu {

namespace {

void append_line(std::string& s, std::string_view line) {
    s.append(line);
    if (line.empty() || line.back() != '\n') s.push_back('\n');
}

// A run that has said this much is reporting a runaway, such as a macro that recurses through
// a token paste; going on would only multiply the messages.
constexpr int MAX_MESSAGES = 1000;

} // namespace

void Preprocessor::error(const std::string& message) {
    ++error_count_;
    report("Error", message);
    if (++message_count_ >= MAX_MESSAGES) fatal("Too many errors and warnings");
}

void Preprocessor::warning(const std::string& message) {
    report("Warning", message);
    if (++message_count_ >= MAX_MESSAGES) fatal("Too many errors and warnings");
}

void Preprocessor::fatal(const std::string& message) {
    report("Fatal error", message);
    throw FatalStop{};
}

// A report is the prefix with the line counter, the message, and the lines of every open input
// level from the inside out, so that a message inside an include or a macro can be traced.
void Preprocessor::report(const char* severity, const std::string& message) {
    if (!host_.err) return;
    std::string s = "cpp: line " + std::to_string(line_counter_) + ", " + severity + ": ";
    s += message;
    s.push_back('\n');
    if (const InputLevel* level = current_.get()) {
        if (level->is_file) append_line(s, level->line_text());
        for (const InputLevel* o = level->outer.get(); o; o = o->outer.get()) {
            if (!o->is_file) {
                s += "from macro " + o->name + "\n";
            } else {
                s += "from file " + o->shown_name() + ", line " + std::to_string(o->saved_line) +
                     ":\n";
                append_line(s, o->line_text());
            }
        }
    }
    write_err(s);
    write_err(editor_line(severity, message));
}

// The same report as editors and build tools read it: "FILE:LINE: error: TEXT", the file being
// the one that holds the line (a header's #error names the header, a macro's expansion the
// file it is expanded in), by its #line name if it has one.
std::string Preprocessor::editor_line(std::string_view severity, const std::string& message) const {
    const std::string_view kind = severity == "Warning"       ? "warning"
                                  : severity == "Fatal error" ? "fatal error"
                                                              : "error";
    const InputLevel* file = current_.get();
    while (file != nullptr && !file->is_file) file = file->outer.get();
    std::string s;
    if (file == nullptr) {
        s = "prendu";
    } else {
        s = file->shown_name().empty() ? std::string("<stdin>") : file->shown_name();
        // Inside a macro's text the file's line is the one saved when the macro was entered.
        s += ":" + std::to_string(file == current_.get() ? line_counter_ : file->saved_line);
    }
    s.append(": ").append(kind).append(": ").append(message).append("\n");
    return s;
}

void Preprocessor::write_err(std::string_view text) {
    if (host_.err) {
        std::fwrite(text.data(), 1, text.size(), host_.err);
        std::fflush(host_.err);
    }
}

void Preprocessor::out(std::string_view s) {
    out_buf_.append(s);
    if (out_buf_.size() >= (1u << 16)) flush_output();
}

void Preprocessor::flush_output() {
    if (out_buf_.empty()) return;
    last_out_ = out_buf_.back();
    out_total_ += out_buf_.size();
    if (out_file_ && std::fwrite(out_buf_.data(), 1, out_buf_.size(), out_file_) != out_buf_.size())
        out_failed_ = true;
    out_buf_.clear();
    if (host_.output_limit != 0 && out_total_ > host_.output_limit) {
        out_total_ = 0;
        fatal("Output limit reached");
    }
}

} // namespace prendu
