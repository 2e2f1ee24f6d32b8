// Control lines: the directive table, the conditional stack, #include, #line, #pragma, #asm.
#include "files.h"
#include "format.h"
#include "names.h"
#include "preprocessor.h"

#include <cerrno>
#include <filesystem>

namespace prendu {

namespace {

// Carries out one # line of the source. control_line reads the directive word, decides by the
// conditional stack whether the line counts, and passes the rest to the method for that directive.
// A case that finishes in end_check must leave its line end unread, or end_check would swallow the
// following line. The pending argument counts line ends still owed to the output; a case that
// writes its own line end returns it unchanged. compiling_ tells whether text is being passed on
// now, and the top of if_stack_ whether a later branch may change that.
constexpr std::size_t MAX_CONDITIONALS = 31;
constexpr int MAX_INCLUDE_DEPTH = 200;

// The text around the #if was being compiled. Without this bit no #elif, #else or #endif of the
// group may turn compiling_ on.
constexpr uint8_t IF_OUTER_ACTIVE = 1;
// Makes a second #else, or an #elif after #else, an error.
constexpr uint8_t IF_ELSE_SEEN = 2;
// Once set it stays for the whole group, so at most one tested branch is compiled: in #if 1, #elif
// 1, #else, compiling_ is already false at the #else, and this bit alone keeps it so.
constexpr uint8_t IF_BRANCH_TAKEN = 4;

struct DirectiveWord {
    int sum;
    const char* word;
    Directive directive;
};

// Every directive has its own sum of character codes, which finds it before the word is
// compared in full.
constexpr DirectiveWord directive_words[] = {
    {207, "if", Directive::If},         {321, "asm", Directive::Asm},
    {416, "elif", Directive::Elif},     {422, "easm", Directive::Easm},
    {424, "line", Directive::Line},     {425, "else", Directive::Else},
    {510, "ifdef", Directive::Ifdef},   {518, "endif", Directive::Endif},
    {530, "undef", Directive::Undef},   {619, "define", Directive::Define},
    {620, "ifndef", Directive::Ifndef}, {632, "pragma", Directive::Pragma},
    {658, "assert", Directive::Assert}, {740, "include", Directive::Include},
    {554, "error", Directive::Error},   {758, "warning", Directive::Warning},
};

// The sum only picks the candidate, the comparison decides: "if" and "fi" both add up to 207, and
// "fi" gives None. A new directive needs a sum that no other row has, because the search ends at
// the first equal sum.
Directive find_directive(const std::string& word) {
    if (word.size() < 2) return Directive::None;
    int sum = 0;
    // Unsigned, so that bytes above 127 add to the sum instead of lowering it.
    for (unsigned char c : word) sum += c;
    for (const auto& d : directive_words)
        if (d.sum == sum) return word == d.word ? d.directive : Directive::None;
    return Directive::None;
}

} // namespace

// Where an error is found at the end of a line, the line end goes back so that the end check
// sees it and the next line is not taken as part of this one.
void Preprocessor::keep_line_end(int c) {
    if (is_line_end(c)) unread_char();
}

// Takes everything up to and including the line end, and counts the line as one more that is owed
// to the output. At the end of input (0) there is nothing to skip, but the line still counts.
int Preprocessor::end_check(int pending) {
    int c = skip_white();
    if (c != 0 && !is_line_end(c)) {
        warning("Unexpected text in #control line ignored");
        skip_to_line_end();
    }
    return pending + 1;
}

// The 32nd open conditional is fatal. Conditionals inside skipped groups take up room here too,
// since they need an entry for their #endif to remove.
void Preprocessor::push_conditional(uint8_t entry, const std::string& word) {
    if (if_stack_.size() >= MAX_CONDITIONALS) fatal(format("Too many nested #%s statements", word));
    if_stack_.push_back(entry);
}

int Preprocessor::control_line(int pending) {
    struct ControlScope {
        bool& flag;
        explicit ControlScope(bool& f) : flag(f) { flag = true; }
        ~ControlScope() { flag = false; }
    } scope(in_control_);

    int c = skip_white();
    if (c == 0 || is_line_end(c)) return pending + 1;
    Directive d;
    std::string word;
    bool word_in_text = true;
    if (is_digit(c)) {
        unread_char();
        d = Directive::Line;
        word = "line";
        word_in_text = false;
    } else {
        read_name(c);
        word = name_;
        d = find_directive(word);
    }
    if (!at_file_level()) warning(format("Control line \"%s\" within macro expansion", word));

    if (!compiling_) {
        // In a skipped group only the conditionals count; any other line, also one that is no
        // directive, is passed over.
        if (d == Directive::If || d == Directive::Ifdef || d == Directive::Ifndef)
            push_conditional(0, word);
        if (d != Directive::Elif && d != Directive::Else && d != Directive::Endif) {
            skip_to_line_end();
            return pending + 1;
        }
    }
    if (pending > 0 && (d == Directive::Line || d == Directive::Pragma || d == Directive::Asm)) {
        out('\n');
        --pending;
    }
    if (in_asm_ && d != Directive::Easm) {
        // Inside an #asm block the line is assembler text: it goes out whole.
        out('#');
        if (word_in_text) out(word);
        for (c = input_char(); c != 0 && !is_line_end(c); c = input_char())
            if (c != PASTE_MARK) out(c);
        out('\n');
        return pending;
    }

    switch (d) {
    case Directive::If:
    case Directive::Ifdef:
    case Directive::Ifndef:
        push_conditional(IF_OUTER_ACTIVE, word);
        start_conditional(d);
        return end_check(pending);
    case Directive::Elif:
    case Directive::Else: {
        if (if_stack_.empty()) {
            error(format("#%s must be in an #if", word));
            skip_to_line_end();
            return pending + 1;
        }
        uint8_t& top = if_stack_.back();
        if (top & IF_ELSE_SEEN) {
            error(format("#%s may not follow #else", word));
            skip_to_line_end();
            return pending + 1;
        }
        if (d == Directive::Elif) {
            if ((top & IF_OUTER_ACTIVE) && !(top & IF_BRANCH_TAKEN)) {
                start_conditional(Directive::If);
                return end_check(pending);
            }
            compiling_ = false;
            skip_to_line_end();
            return pending + 1;
        }
        top |= IF_ELSE_SEEN;
        if (top & IF_OUTER_ACTIVE) compiling_ = !compiling_ && !(top & IF_BRANCH_TAKEN);
        return end_check(pending);
    }
    case Directive::Endif:
        if (if_stack_.empty()) {
            error(format("#%s must be in an #if", word));
            skip_to_line_end();
            return pending + 1;
        }
        if (!compiling_ && (if_stack_.back() & IF_OUTER_ACTIVE)) need_marker_ = true;
        compiling_ = (if_stack_.back() & IF_OUTER_ACTIVE) != 0;
        if_stack_.pop_back();
        return end_check(pending);
    case Directive::Asm:
        in_asm_ = true;
        out("#asm\n");
        skip_to_line_end();
        return pending;
    case Directive::Easm:
        in_asm_ = false;
        out("#easm\n");
        skip_to_line_end();
        return pending;
    case Directive::Line: do_line(); return end_check(pending);
    case Directive::Undef: do_undef(); return end_check(pending);
    case Directive::Define: do_define(); return end_check(pending);
    case Directive::Pragma: {
        std::string text;
        for (c = input_char(); c != 0 && !is_line_end(c); c = input_char())
            if (c != PASTE_MARK) text.push_back(static_cast<char>(c));
        unread_char();
        // "#pragma once" is the preprocessor's own: the file is not read again. Every other
        // pragma goes on to the compiler.
        if (is_pragma_once(text)) {
            if (const InputLevel* file = innermost_file())
                once_files_.insert(file_identity(file->name));
        } else {
            out("#pragma ");
            out(text);
        }
        return end_check(pending);
    }
    case Directive::Assert:
        if (!eval_if()) error("Preprocessor assertion failure");
        return end_check(pending);
    case Directive::Include:
        // After a syntax error the rest of the line, its line end included, is read as text.
        return do_include() ? pending + 1 : pending;
    case Directive::Error: error(directive_text(word)); return end_check(pending);
    case Directive::Warning: warning(directive_text(word)); return end_check(pending);
    case Directive::None: break;
    }
    error(format("Illegal # command \"%s\"", word));
    return end_check(pending);
}

// The message of #error or #warning: the directive and its text, as the line gives them
// (comments removed, macros not expanded, white space runs as one blank).
std::string Preprocessor::directive_text(const std::string& word) {
    // Blanks are held back until another byte follows: `#error  too   big ` gives "#error too
    // big", without the trailing blank.
    std::string text = "#" + word;
    int c = skip_white();
    if (c != 0 && !is_line_end(c)) text.push_back(' ');
    bool blank = false;
    for (; c != 0 && !is_line_end(c); c = input_char()) {
        if (class_of(c) == CC_WHITE) {
            blank = true;
            continue;
        }
        if (blank) text.push_back(' ');
        blank = false;
        if (c != PASTE_MARK) text.push_back(static_cast<char>(c));
    }
    keep_line_end(c);
    return text;
}

// Tests the condition of an #if or #elif, whose entry must already be on the stack. When the
// argument is missing, compiling_ and the entry stay as they were, so the group after a bare #if
// is compiled.
void Preprocessor::start_conditional(Directive kind) {
    int c = skip_white();
    if (c == 0 || is_line_end(c)) {
        unread_char();
        error("#if, #ifdef, or #ifndef without an argument");
        skip_to_line_end();
        // skip_to_line_end has taken the line end; it is put back because the caller goes on to
        // end_check.
        unread_char();
        return;
    }
    bool condition;
    if (kind == Directive::If) {
        unread_char();
        condition = eval_if();
    } else {
        if (class_of(c) != CC_IDENT) {
            error("#if, #ifdef, or #ifndef without an argument");
            skip_to_line_end();
            unread_char();
            return;
        }
        condition = find_macro(c) != nullptr;
    }
    // #ifndef wants the name to be unknown; the other kinds want a true condition.
    bool wanted = kind != Directive::Ifndef;
    if (condition == wanted) {
        compiling_ = true;
        if_stack_.back() |= IF_BRANCH_TAKEN;
    } else {
        compiling_ = false;
    }
}

// The operands may come from macros; a quoted name is taken as it stands.
void Preprocessor::do_line() {
    int c = skip_white();
    work_reset();
    while (c != 0 && !is_line_end(c)) {
        const uint8_t k = class_of(c);
        // Copied up to the line end, so that macro names inside the quotes stay unexpanded; the
        // closing quote is looked for afterwards.
        if (k == CC_QUOTE) {
            for (; c != 0 && !is_line_end(c); c = input_char()) work_put(c);
            break;
        }
        if (k == CC_DIGIT) {
            scan_number(c, Sink::Work);
        } else if (k == CC_IDENT) {
            c = expand_names(c);
            // An expansion is fed back through the loop, so a macro may yield the number, the
            // name, or both.
            if (class_of(c) != CC_IDENT) continue; // the first byte of an expansion
            if (!paste_after_name())
                for (char ch : name_) work_put(ch);
        } else {
            work_put(c);
        }
        c = input_char();
    }
    unread_char();

    std::size_t i = 0;
    const std::size_t n = work_.size();
    while (i < n && class_of(work_[i]) == CC_WHITE) ++i;
    bool negative = false;
    if (i < n && (work_[i] == '-' || work_[i] == '+')) negative = work_[i++] == '-';
    // Unsigned so that a long run of digits wraps instead of overflowing; then 31 bits are kept.
    // 4294967297 becomes 1.
    uint32_t number = 0;
    for (; i < n && is_digit(work_[i]); ++i) number = number * 10 + (work_[i] - '0');
    long value = static_cast<long>(number & 0x7FFFFFFF);
    line_counter_ = (negative ? -value : value) - 1;

    while (i < n && class_of(work_[i]) == CC_WHITE) ++i;
    // Without a name the file keeps the one it has.
    if (i < n && current_) {
        std::string rest = work_.substr(i);
        // Whatever follows the last quote is dropped: for `"a.c" 2` that quote is at index 4, and
        // the 3 bytes from index 1 give a.c. A lone quote has its last quote at 0 and is kept as
        // plain text.
        std::size_t last = rest.rfind('"');
        if (rest[0] == '"' && last != 0 && last != std::string::npos)
            current_->line_name = c_string_value(std::string_view(rest).substr(1, last - 1));
        else
            current_->line_name = rest;
    }
    need_marker_ = true;
}

bool Preprocessor::do_include() {
    // Expanded first, so a macro may supply the opening delimiter.
    int c = expand_names(skip_white());
    if (c != '<' && c != '"') {
        keep_line_end(c);
        error("#include syntax error");
        return false;
    }
    const int closing = c == '<' ? '>' : '"';
    in_literal_ = true;
    work_reset();
    for (c = input_char(); c != closing && c != 0; c = input_char()) work_put(c);
    in_literal_ = false;
    std::string name = work_;
    if (!open_include(name, closing == '"')) fatal(format("Cannot open include file \"%s\"", name));
    return true;
}

// The words of a pragma line after "#pragma": "once" alone, with blanks around it.
bool Preprocessor::is_pragma_once(std::string_view text) {
    const std::size_t from = text.find_first_not_of(" \t");
    if (from == std::string_view::npos) return false;
    const std::size_t to = text.find_last_not_of(" \t\r");
    return text.substr(from, to + 1 - from) == "once";
}

// A file as #pragma once knows it: its name with "." and ".." steps and doubled separators
// taken out, so that "include/x.h" and "include/./x.h" are one file.
std::string Preprocessor::file_identity(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

bool Preprocessor::open_include(const std::string& given, bool quoted) {
    const std::string name = kit::host_path(given);
    const bool has_dir = name.find('/') != std::string::npos;
    if (quoted) {
        std::string path = name;
        if (!has_dir) {
            const InputLevel* file = innermost_file();
            std::size_t slash = file ? file->name.rfind('/') : std::string::npos;
            if (slash != std::string::npos) path = file->name.substr(0, slash + 1) + name;
        }
        if (try_open(path)) return true;
    }
    for (const std::string& dir : include_dirs_) {
        // "-Isrc" is the directory src, as "-Isrc/" is.
        std::string prefix = kit::host_path(dir);
        if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
        if (try_open(has_dir ? name : prefix + name)) return true;
    }
    return false;
}

bool Preprocessor::try_open(const std::string& path) {
    if (path.size() >= kit::kPathLimit) fatal("Filename work buffer overflow");
    auto cached = file_cache_.find(path);
    std::shared_ptr<const std::string> content;
    if (cached != file_cache_.end()) {
        content = cached->second;
    } else {
        // A directory opens as a stream on this host but holds no text.
        if (kit::is_directory(path)) return false;
        std::FILE* f = host_.open_read ? host_.open_read(path) : std::fopen(path.c_str(), "r");
        if (!f) return false;
        auto text = std::make_shared<std::string>();
        char chunk[1 << 14];
        std::size_t n;
        errno = 0;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
            if (text->size() + n > FILE_LIMIT) {
                std::fclose(f);
                file_too_large(path);
            }
            text->append(chunk, n);
        }
        if (std::ferror(f)) {
            const int error = errno;
            std::fclose(f);
            read_failure(path, error);
        }
        std::fclose(f);
        content = text;
        file_cache_.emplace(path, content);
    }
    note_file_read(path);
    if (once_files_.count(file_identity(path)) != 0) return true;
    if (file_depth_ >= MAX_INCLUDE_DEPTH)
        fatal(format("Too many nested #include files, depth = %d", file_depth_));
    push_content_level(std::move(content), path);
    return true;
}

} // namespace prendu
