// Source input: the line reader, #asm blocks, and the character and token primitives that
// every parser is built on.
#include "compiler.h"

#include <cstring>
#include <utility>

namespace molvex {

int word_length(const char* s, const char* word, int max) {
    int i = 0;
    while (i < max && s[i] != 0 && word[i] != 0 && s[i] == word[i]) ++i;
    if (is_alnum(s[i]) || is_alnum(word[i])) return 0;
    return i;
}

void Compiler::read_line() {
    for (;;) {
        if (input_ended_) return;
        clear_line();
        ++lines_read_;
        int length = 0;
        bool too_long = false;
        int null_at = -1;
        const long number = next_line_number_;
        const bool first_line = std::exchange(at_first_line_, false);
        for (;;) {
            int c = in_->get();
            if (c < 0) {
                input_ended_ = true;
                break;
            }
            // A line feed after a carriage return ends no second line.
            if (c == '\n' && after_cr_ && length == 0) {
                after_cr_ = false;
                continue;
            }
            if (c == '\n' || c == '\r') {
                after_cr_ = c == '\r';
                ++next_line_number_;
                break;
            }
            // A line longer than the buffer is refused whole rather than cut into pieces.
            if (length == kLineMax) {
                too_long = true;
                continue;
            }
            // C text holds no NUL; taken for the end of the line it would drop the code after
            // it, so it is reported and read as a blank.
            if (c == 0) {
                if (null_at < 0) null_at = length;
                c = ' ';
            }
            raw_line_[length] = static_cast<char>(c);
            // 0x80 would read as the end of the line too; it is no C character either.
            line_[length++] = static_cast<char>((c & 0x7F) == 0 ? 0x7F : c & 0x7F);
        }
        line_[length] = 0;
        raw_line_[length] = 0;
        if (std::exchange(opening_blank_, false) && length == 0) {
            next_line_number_ = number;
            continue;
        }
        if (length == 0) continue;
        line_number_ = number;
        if (opt_.echo_source && echo_gate_) {
            out_str("; ");
            out_str(raw_line_.data());
            out_newline();
        }
        line_pos_ = 0;
        if (too_long) {
            report_input_error("line too long");
            clear_line();
            return;
        }
        if (null_at >= 0) {
            line_pos_ = null_at;
            report_input_error("null character in source");
            line_pos_ = 0;
        }
        // The preprocessor writes a line marker wherever it dropped lines: before a local
        // declaration after a comment, inside a statement written over several lines. It is no
        // C text at any of those places, so it is passed over here (an #asm block keeps it).
        if (is_line_marker()) {
            read_line_marker();
            opening_blank_ = first_line && next_line_number_ == 1;
            if (echo_gate_) continue;
        }
        return;
    }
}

// "#line N" or "#line N "name"": the next line is line N of that file. The name is written as
// a C string literal.
void Compiler::read_line_marker() {
    line_pos_ = 0;
    match_token("#line");
    while (cur_char() == ' ' || cur_char() == '\t') ++line_pos_;
    if (!is_digit(cur_char())) {
        line_pos_ = 0;
        return;
    }
    long number = 0;
    while (is_digit(cur_char()) && number < 100000000) number = number * 10 + (get_char() - '0');
    while (cur_char() == ' ' || cur_char() == '\t') ++line_pos_;
    if (cur_char() == '"') {
        get_char();
        std::string name;
        while (cur_char() != 0 && raw_char() != '"') {
            if (get_char() == '\\') {
                name.push_back(static_cast<char>(read_escape(false)));
            } else {
                name.push_back(raw_line_[line_pos_ - 1]);
            }
        }
        source_name_ = name;
    }
    next_line_number_ = number;
    line_pos_ = 0;
}

bool Compiler::is_line_marker() const {
    if (line_[0] != '#' && line_[0] != ' ' && line_[0] != '\t') return false;
    int i = 0;
    while (line_[i] == ' ' || line_[i] == '\t') ++i;
    return std::strncmp(&line_[i], "#line", 5) == 0;
}

char Compiler::next_input_char() {
    while (cur_char() == 0) {
        if (input_ended_) return 0;
        read_line();
    }
    return get_char();
}

void Compiler::skip_blanks_slow() {
    for (;;) {
        while (cur_char() == ' ' || cur_char() == '\t') ++line_pos_;
        if (cur_char() != 0 || input_ended_) return;
        read_line();
    }
}

// The keyword whole and not the start of a longer name. The line ends in a NUL, which differs
// from every character of a keyword, so the comparison never reads past it.
bool Compiler::match_keyword_rest(std::string_view word) {
    const char* s = here();
    for (std::size_t i = 1; i < word.size(); ++i)
        if (s[i] != word[i]) return false;
    if (is_alnum(s[word.size()])) return false;
    line_pos_ += static_cast<int>(word.size());
    return true;
}

bool Compiler::read_symbol_name(Name& name) {
    skip_blanks();
    if (!is_alpha(cur_char())) return false;
    // Only the first characters are significant; the rest of the identifier is passed over.
    int n = 0;
    while (is_alnum(cur_char())) {
        char c = get_char();
        if (n < kNameMax) name[n++] = c;
    }
    name[n] = 0;
    return true;
}

bool Compiler::at_statement_end() {
    skip_blanks();
    return cur_char() == ';' || at_end_of_input();
}

void Compiler::need_semicolon() {
    if (match_token(";")) return;
    report_error("missing semicolon");
    skip_to_statement_end();
}

// Recovery passes over blanks and over string and character constants, whose braces and
// semicolons end nothing. The character after them, not read; 0 at the end of the input.
char Compiler::skip_to_code() {
    for (;;) {
        skip_blanks();
        char c = cur_char();
        if (c != '"' && c != '\'') return c;
        skip_quoted();
    }
}

// Error recovery: on to the end of the statement, past its ";", or up to a brace that ends or
// begins a block. Outside a function a group in braces is passed over whole.
void Compiler::skip_to_statement_end() {
    const bool in_body = block_depth_ > 0 || in_function_;
    int braces = 0;
    for (char c = skip_to_code(); c != 0; c = skip_to_code()) {
        if (in_body && (c == '{' || c == '}')) return;
        get_char();
        if (c == '{') {
            ++braces;
        } else if (c == '}') {
            if (braces <= 1) return;
            --braces;
        } else if (c == ';' && braces == 0) {
            return;
        }
    }
}

// Error recovery from a declaration that is not taken: on past its ";", groups in braces (a
// struct's members) passed over whole, or up to a "}" that ends the block it stands in.
void Compiler::skip_declaration() {
    for (char c = skip_to_code(); c != 0 && c != '}'; c = skip_to_code()) {
        get_char();
        if (c == '{') skip_braced_group();
        if (c == ';') return;
    }
}

// On past the "}" that matches the "{" just read.
void Compiler::skip_braced_group() {
    int depth = 1;
    for (char c = skip_to_code(); c != 0; c = skip_to_code()) {
        get_char();
        if (c == '{') ++depth;
        if (c == '}' && --depth == 0) return;
    }
}

// Error recovery in an initialiser: on to the "," "}" or ";" that ends the value at hand.
void Compiler::skip_initial_value() {
    int depth = 0;
    for (char c = skip_to_code(); c != 0 && c != ';'; c = skip_to_code()) {
        if (depth == 0 && (c == ',' || c == '}')) return;
        get_char();
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
    }
}

// Error recovery in an argument list: on past the ")" that closes it, or up to a "{" or ";"
// when there is none.
void Compiler::skip_to_closing_paren() {
    int depth = 0;
    for (char c = skip_to_code(); c != 0 && c != '{' && c != ';'; c = skip_to_code()) {
        get_char();
        if (c == '(') {
            ++depth;
        } else if (c == ')' && depth-- == 0) {
            return;
        }
    }
}

// A string or character constant, to its closing quote or the end of its line.
void Compiler::skip_quoted() {
    const unsigned char quote = raw_char();
    get_char();
    while (cur_char() != 0) {
        const unsigned char c = raw_char();
        get_char();
        if (c == '\\') {
            get_char();
        } else if (c == quote) {
            return;
        }
    }
}

void Compiler::need_token(std::string_view lit) {
    if (match_token(lit)) return;
    if (!report_error("missing bracket", lit)) return;
    out_str("; ");
    out_str(lit);
    out_newline();
}

void Compiler::skip_token() {
    next_input_char();
    while (is_alnum(cur_char())) get_char();
    skip_blanks();
}

void Compiler::copy_asm_block() {
    ++entries_;
    echo_gate_ = false;
    for (;;) {
        drop_rest_of_line();
        if (match_token("#easm")) break;
        if (at_end_of_input()) break;
        // Passed on byte for byte: only the parser sees 7-bit characters.
        out_->write_asm(raw_line_.data());
        out_->write_asm("\n");
    }
    echo_gate_ = true;
}

} // namespace molvex
