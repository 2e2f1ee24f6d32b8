// The preprocessor's whole state and the operations of its parts. One instance lives for one run.
#pragma once

#include "chars.h"
#include "files.h"
#include "prendu.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace prendu {

// Thrown by fatal() and caught by Preprocessor::run(); never leaves the library.
struct FatalStop {};

// The largest source or header file taken, so that endless input such as a device ends.
constexpr std::size_t FILE_LIMIT = std::size_t{64} << 20;

// Bytes that input_char must look at closely: ends of text and lines, comment and continuation
// starts, form feeds and the no-expand mark.
constexpr std::array<bool, 256> make_care_table() {
    std::array<bool, 256> t{};
    for (int c : {0, int('\n'), int('\r'), int('/'), int('\\'), 0x0B, 0x0C, int(NO_EXPAND_MARK)})
        t[c] = true;
    return t;
}
inline constexpr std::array<bool, 256> needs_care = make_care_table();

// One level of the input stack: a file being read, or a text pushed back for rescanning.
struct InputLevel {
    std::vector<unsigned char> text; // always ends with a 0 byte
    std::size_t read_pos = 0;
    long saved_line = 0;       // 64 bits: no count of lines can overflow it
    std::FILE* file = nullptr; // file level only; closed when the level ends
    // File level: the bytes not yet cut into lines, either read in chunks from `file` into
    // read_buf, or a whole included file kept in memory.
    std::unique_ptr<unsigned char[]> read_buf;
    std::shared_ptr<const std::string> content;
    const unsigned char* buf = nullptr;
    std::size_t buf_pos = 0, buf_len = 0;
    std::size_t bytes_read = 0; // from `file`
    bool is_file = false;
    bool owns_file = false;
    bool fence = false; // its end is the end of the input until it is popped
    std::unique_ptr<InputLevel> outer;
    std::string name;                     // file name as opened, or macro name
    std::optional<std::string> line_name; // set by #line
    int finished_inner = 0;

    InputLevel() = default;
    InputLevel(const InputLevel&) = delete;
    InputLevel& operator=(const InputLevel&) = delete;
    ~InputLevel();
    const std::string& shown_name() const { return line_name ? *line_name : name; }
    std::string_view line_text() const;
};

struct MacroEntry {
    std::optional<std::string> body;
    uint16_t hash = 0;
    int arg_count = 0;     // >= 0 parameters; -1 object-like; -2 __LINE__; -3 __FILE__
    bool variadic = false; // the last parameter, __VA_ARGS__, takes the arguments left over
    std::string name;
};

// An #if value: 32 bits, taken as signed or unsigned.
struct IfValue {
    uint32_t bits = 0;
    bool is_unsigned = false;
};

struct TypeSize {
    int16_t type_code;
    int16_t size;
    int16_t pointer_size;
};

// Body: the work buffer, with the bytes that a macro body reserves escaped.
enum class Sink { Output, Work, Body, Argument };

enum class Directive {
    None,
    If,
    Asm,
    Elif,
    Easm,
    Line,
    Else,
    Ifdef,
    Endif,
    Undef,
    Define,
    Ifndef,
    Pragma,
    Assert,
    Include,
    Error,
    Warning
};

class Preprocessor {
public:
    explicit Preprocessor(const Host& host);
    ~Preprocessor();
    int run(const std::vector<std::string>& args);

private:
    // Run control and options (run.cpp).
    int run_job(const std::vector<std::string>& args);
    void predefine(int no_predefine_count);
    void apply_option(const std::string& arg);
    void set_type_sizes(const std::string& arg);
    void define_from_command_line(const std::string& text);
    std::FILE* open_input(const std::string& name);
    void note_file_read(const std::string& path);
    bool deps_option(const std::string& arg);
    bool write_deps();
    std::string editor_line(std::string_view severity, const std::string& message) const;
    bool open_output(const std::string& name, const std::string& input);
    bool finish_output();

    // Messages and output (report.cpp).
    void error(const std::string& message);
    void warning(const std::string& message);
    [[noreturn]] void fatal(const std::string& message);
    void report(const char* severity, const std::string& message);
    void write_err(std::string_view text);
    void out(int c) {
        out_buf_.push_back(static_cast<char>(c));
        if (out_buf_.size() >= (1u << 16)) flush_output();
    }
    void out(std::string_view s);
    void flush_output();

    // Input levels and scanning (input.cpp).
    // The common case inline: an ordinary byte of the current level, with no counter to settle.
    int input_char() {
        if (InputLevel* level = current_.get()) {
            const unsigned char c = level->text[level->read_pos];
            if (!needs_care[c] && (!level->outer || level->outer->finished_inner == 0)) {
                ++level->read_pos;
                return c;
            }
        }
        return input_char_slow();
    }
    int input_char_slow();
    // Moves past the ordinary bytes of the current level at once, where no counter is due.
    template <typename Keep> void scan_ordinary(Keep keep) {
        InputLevel* level = current_.get();
        if (!level || (level->outer && level->outer->finished_inner != 0)) return;
        const unsigned char* t = level->text.data();
        std::size_t p = level->read_pos;
        while (!needs_care[t[p]] && keep(t[p])) ++p;
        level->read_pos = p;
    }
    void line_comment();
    void unread_char();
    int input_char_no_paste();
    int skip_white();
    int skip_to_line_end();
    void push_file_level(std::FILE* file, bool owns, std::string name);
    void push_content_level(std::shared_ptr<const std::string> content, std::string name);
    void push_text_level(std::string_view text, std::string name);
    void pop_level();
    bool read_file_line(InputLevel& level);
    [[noreturn]] void read_failure(const std::string& name, int error);
    [[noreturn]] void file_too_large(const std::string& name);
    bool at_file_level() const { return current_ && current_->is_file; }
    InputLevel* innermost_file() const;
    void read_name(int c);
    void work_reset() { work_.clear(); }
    void work_put(int c);
    void body_put(int c);
    void sink_put(Sink sink, int c);
    bool scan_literal(int quote, Sink sink);
    void scan_number(int c, Sink sink);
    void lower_counter(int amount);

    // The line loop (lineloop.cpp).
    void emit_line_marker();
    void process_input();

    // Control lines (control.cpp).
    int control_line(int pending);
    int end_check(int pending);
    void push_conditional(uint8_t entry, const std::string& word);
    void start_conditional(Directive kind);
    void do_line();
    std::string directive_text(const std::string& word);
    bool do_include();
    bool open_include(const std::string& name, bool quoted);
    static bool is_pragma_once(std::string_view text);
    static std::string file_identity(const std::string& path);
    bool try_open(const std::string& path);
    void keep_line_end(int c);

    // Macros (macros.cpp).
    MacroEntry* lookup_macro(std::string_view name);
    MacroEntry* install_macro(std::string_view name);
    bool remove_macro(std::string_view name);
    MacroEntry* find_macro(int c);
    int expand_names(int c);
    bool expand_macro(MacroEntry& e);
    bool collect_arguments(std::size_t blank_kept_from);
    bool gather_variadic(int param_count);
    bool dots_follow();
    void substitute_body(const MacroEntry& e);
    bool paste_after_name();
    std::string expand_argument(const std::string& arg);
    void do_define();
    void do_undef();
    void area_put(int c);

    // #if (eval.cpp).
    bool eval_if();
    int if_token(uint8_t skip, IfValue& value);
    IfValue if_number(int c);
    int32_t if_char_constant(uint8_t skip);
    int if_sizeof(IfValue& value);
    bool apply_operator(int op, uint8_t skip, std::vector<IfValue>& values);

    const Host& host_;

    // Run state.
    int error_count_ = 0;
    int message_count_ = 0; // errors and warnings reported
    bool keep_comments_ = false;
    bool errors_do_not_fail_ = false;
    std::vector<std::string> include_dirs_;
    std::array<TypeSize, 7> type_sizes_;

    // The make rule of the files read (--deps=FILE): the input, then every header opened, in
    // the order first opened, each once.
    std::string deps_file_;
    std::string deps_target_; // --deps-target=TARGET; the output's name when not given
    bool deps_phony_ = false; // --deps-phony: an empty rule for each header
    std::vector<std::string> files_read_;
    std::string in_name_; // the input's name; empty for standard input
    std::set<std::string> files_seen_;

    // Output.
    std::FILE* out_file_ = nullptr;
    std::optional<kit::ReplacementFile> out_replacement_; // a named output file
    std::string out_name_;
    std::string out_buf_;
    bool out_failed_ = false;
    std::size_t out_total_ = 0;
    char last_out_ = '\n';

    // Input state.
    std::unique_ptr<InputLevel> current_;
    int file_depth_ = 0;
    long line_counter_ = 0;
    bool need_marker_ = false;
    bool comments_now_ = false;
    bool in_literal_ = false;
    bool in_define_ = false;
    bool in_asm_ = false;
    bool in_control_ = false;
    std::optional<std::string> last_marker_name_;
    std::string name_; // the name buffer: the whole identifier
    std::string work_; // the work buffer: at most 4095 characters

    // Conditionals.
    std::vector<uint8_t> if_stack_;
    bool compiling_ = true;

    // Macros.
    std::array<std::vector<std::unique_ptr<MacroEntry>>, 64> macros_;
    std::string area_;               // macro work area: parameter names or arguments
    std::vector<std::size_t> slots_; // where each one starts in area_
    int expansion_counter_ = 0;
    bool expanding_argument_ = false; // an argument is being expanded on its own
    bool blank_after_name_ = false;   // white space passed over after a name left unexpanded
    std::string first_macro_;
    unsigned long total_expansions_ = 0;

    // Included files, read once and kept: a header included again is not read again.
    std::unordered_map<std::string, std::shared_ptr<const std::string>> file_cache_;
    std::set<std::string> once_files_; // files that said "#pragma once", by file_identity
};

} // namespace prendu
