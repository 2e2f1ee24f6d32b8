// The line loop: text lines with their macros expanded, line markers and empty lines that keep
// the compiler's line count in step with the source, and #asm block lines.
#include "format.h"
#include "preprocessor.h"

namespace prendu {

void Preprocessor::emit_line_marker() {
    // A marker is a line of its own, also right after a #pragma line, whose line end is still
    // counted as pending (the compiler would read a marker glued to it as the pragma's text).
    const char last = out_buf_.empty() ? last_out_ : out_buf_.back();
    if (comments_now_ || last != '\n') out('\n');
    out("#line ");
    out(std::to_string(line_counter_));
    if (at_file_level()) {
        const std::string& name = current_->shown_name();
        if (!last_marker_name_ || *last_marker_name_ != name) {
            last_marker_name_ = name;
            out(' ');
            out(c_string_literal(name));
        }
    }
    out('\n');
    need_marker_ = false;
}

void Preprocessor::process_input() {
    comments_now_ = keep_comments_ && compiling_;
    emit_line_marker();
    out('\n');
    in_asm_ = false;
    for (;;) {
        int pending = 0;
        int c;
        for (;;) {
            c = skip_white();
            if (is_line_end(c)) {
                ++pending;
            } else if (c == '#') {
                comments_now_ = false;
                pending = control_line(pending);
                comments_now_ = keep_comments_ && compiling_;
            } else if (c == 0) {
                // The output always ends its last line.
                flush_output();
                if (last_out_ != '\n') out('\n');
                return;
            } else if (!compiling_) {
                skip_to_line_end();
                ++pending;
            } else if (in_asm_) {
                while (c != 0 && !is_line_end(c)) {
                    if (c != PASTE_MARK) out(c);
                    c = input_char();
                }
                out('\n');
            } else {
                break;
            }
        }
        // Inside macro text the line counter counts lines of that text, so a marker there
        // would carry a wrong number; its empty lines are written instead, and the marker
        // still due comes at the next line of the file.
        if (at_file_level() && (need_marker_ || pending > 4)) {
            emit_line_marker();
        } else {
            for (int i = 0; i < pending; ++i) out('\n');
        }
        unread_char();
        for (;;) {
            int blanks = 0;
            c = input_char();
            while (class_of(c) == CC_WHITE) {
                ++blanks;
                c = input_char();
            }
            if (c == 0 || is_line_end(c)) break;
            if (blanks > 0) out(' ');
            c = expand_names(c);
            uint8_t k = class_of(c);
            if (k == CC_IDENT && paste_after_name()) continue;
            if (c == 0 || is_line_end(c)) break;
            if (k == CC_DIGIT || k == CC_DOT) {
                scan_number(c, Sink::Output);
            } else if (k == CC_IDENT) {
                out(name_);
            } else if (k == CC_QUOTE) {
                scan_literal(c, Sink::Output);
            } else if (c != PASTE_MARK) {
                out(c);
            }
        }
        if (is_line_end(c)) {
            out('\n');
            if (!at_file_level()) need_marker_ = true;
        }
    }
}

} // namespace prendu
