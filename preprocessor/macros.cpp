// The macro table, #define and #undef, and the expansion of macro names in the text.
#include "format.h"
#include "preprocessor.h"

#include <algorithm>

namespace prendu {

namespace {

constexpr std::size_t MACRO_AREA = 8192;
constexpr std::size_t EXPANSION_BUFFER = 4095; // text bytes of one expansion
constexpr int RECURSION_LIMIT = 1000;

uint16_t hash_of(std::string_view name) {
    uint16_t h = static_cast<uint16_t>(name.size());
    for (unsigned char c : name) h = static_cast<uint16_t>(h + c);
    return h;
}

} // namespace

// Within a chain, entries of equal hash stand in ascending order of their names, so a look-up
// stops at the first name of that hash that is not smaller than the one sought.
MacroEntry* Preprocessor::lookup_macro(std::string_view name) {
    const uint16_t h = hash_of(name);
    for (auto& e : macros_[h & 63]) {
        if (e->hash != h) continue;
        int cmp = std::string_view(e->name).compare(name);
        if (cmp >= 0) return cmp == 0 ? e.get() : nullptr;
    }
    return nullptr;
}

MacroEntry* Preprocessor::install_macro(std::string_view name) {
    const uint16_t h = hash_of(name);
    auto& chain = macros_[h & 63];
    auto it = chain.begin();
    for (; it != chain.end(); ++it) {
        if ((*it)->hash != h) continue;
        int cmp = std::string_view((*it)->name).compare(name);
        if (cmp == 0) it = chain.erase(it);
        if (cmp >= 0) break;
    }
    auto entry = std::make_unique<MacroEntry>();
    entry->hash = h;
    entry->name = std::string(name);
    MacroEntry* raw = entry.get();
    chain.insert(it, std::move(entry));
    return raw;
}

bool Preprocessor::remove_macro(std::string_view name) {
    const uint16_t h = hash_of(name);
    auto& chain = macros_[h & 63];
    for (auto it = chain.begin(); it != chain.end(); ++it) {
        if ((*it)->hash != h) continue;
        int cmp = std::string_view((*it)->name).compare(name);
        if (cmp == 0) {
            chain.erase(it);
            return true;
        }
        if (cmp > 0) break;
    }
    return false;
}

MacroEntry* Preprocessor::find_macro(int c) {
    const bool marked = c == NO_EXPAND_MARK;
    read_name(c);
    return marked ? nullptr : lookup_macro(name_);
}

int Preprocessor::expand_names(int c) {
    if (at_file_level()) expansion_counter_ = 0;
    while (class_of(c) == CC_IDENT) {
        MacroEntry* e = find_macro(c);
        if (!e || !expand_macro(*e)) return c;
        c = input_char();
    }
    return c;
}

bool Preprocessor::expand_macro(MacroEntry& e) {
    if (host_.expansion_limit != 0 && ++total_expansions_ > host_.expansion_limit)
        fatal("Expansion limit reached");
    if (expansion_counter_++ == 0) first_macro_ = e.name;
    if (expansion_counter_ >= RECURSION_LIMIT) {
        error(format("Recursive macro definition of \"%s\"", e.name));
        write_err(format("(Defined by \"%s\")\n", first_macro_));
        bool read_any = false;
        while (current_ && !current_->is_file) {
            read_any = true;
            if (input_char() == 0) break;
        }
        if (read_any) unread_char();
        expansion_counter_ = 0;
        return true;
    }
    area_.clear();
    slots_.clear();
    switch (e.arg_count) {
    case -3:
        if (const InputLevel* file = innermost_file())
            push_text_level(c_string_literal(file->shown_name()), "");
        return true;
    case -2: push_text_level(std::to_string(line_counter_), ""); return true;
    case -1: substitute_body(e); return true;
    default: break;
    }
    if (e.arg_count < 0) fatal(format("Bug: Illegal __ macro \"%s\"", e.name));
    // A control line ends at its line end, so the "(" is not looked for on the next line there.
    int c = input_char();
    const bool skipped = class_of(c) == CC_WHITE || is_line_end(c);
    bool crossed_line = false;
    if (skipped) {
        unread_char();
        if (in_control_) {
            c = skip_white();
        } else {
            for (c = input_char(); class_of(c) == CC_WHITE || is_line_end(c); c = input_char()) {
                if (is_line_end(c)) {
                    need_marker_ = true;
                    crossed_line = true;
                }
            }
        }
    }
    if (c != '(' && expanding_argument_) {
        // Within an argument a name without its "(" is left for the rescan, which may find it.
        unread_char();
        blank_after_name_ = skipped;
        return false;
    }
    if (c == '(') {
        // "()" is the one empty argument of a macro that takes one.
        // The white space before each argument past the named ones stays: joined with their
        // commas they are __VA_ARGS__, spelt as written.
        const std::size_t blank_kept_from =
            static_cast<std::size_t>(e.variadic ? e.arg_count : MAX_PARAMS);
        if (collect_arguments(blank_kept_from) && !(e.variadic && gather_variadic(e.arg_count)) &&
            static_cast<int>(slots_.size()) != e.arg_count && !(slots_.empty() && e.arg_count == 1))
            warning(format("Wrong number of macro arguments for \"%s\"", e.name));
        substitute_body(e);
        return true;
    }
    unread_char();
    warning(format("Macro \"%s\" needs arguments", e.name));
    // In a control line the name stands as a plain identifier; written to the output there it
    // would run into the line that follows.
    if (in_control_) return false;
    out(e.name);
    if (crossed_line && c == '#') {
        // The next line is a control line and must still be carried out: a line end put in
        // front of it ends this text line.
        push_text_level("\n", "");
        return true;
    }
    // The white space passed over still separates the name from what follows.
    if (skipped) out(' ');
    return true;
}

void Preprocessor::area_put(int c) {
    if (area_.size() >= MACRO_AREA) fatal("Macro work area overflow");
    area_.push_back(static_cast<char>(c));
}

// The arguments of a variadic macro made its parameters: those after the named ones joined
// into one, commas and all, or an empty one when there are none. False when too few are left.
bool Preprocessor::gather_variadic(int param_count) {
    const std::size_t named = static_cast<std::size_t>(param_count - 1);
    if (slots_.size() < named) return false;
    if (slots_.size() == named) {
        slots_.push_back(area_.size());
        area_put(0);
        return true;
    }
    // The arguments lie one after another, each ended by a 0: the 0s between them become commas.
    for (std::size_t k = named + 1; k < slots_.size(); ++k) area_[slots_[k] - 1] = ',';
    slots_.resize(named + 1);
    return true;
}

// As in C, an empty argument counts when a comma stands before it; "()" gives no argument.
bool Preprocessor::collect_arguments(std::size_t blank_kept_from) {
    bool after_comma = false;
    for (;;) {
        int depth = 0;
        bool blank = false;
        int c = input_char();
        for (; class_of(c) == CC_WHITE || is_line_end(c); c = input_char()) {
            if (is_line_end(c)) need_marker_ = true;
            blank = true;
        }
        if (c == ')') {
            if (after_comma) {
                if (slots_.size() >= MAX_PARAMS) fatal("Too many arguments in macro expansion");
                slots_.push_back(area_.size());
            }
            area_put(0);
            return true;
        }
        if (slots_.size() >= MAX_PARAMS) fatal("Too many arguments in macro expansion");
        slots_.push_back(area_.size());
        if (blank && slots_.size() > blank_kept_from) area_put(' ');
        for (;;) {
            if (c == 0) {
                error("end of file within macro argument");
                return false;
            }
            if (c == '\\') {
                area_put(c);
                c = input_char();
                if (c == 0) continue;
                area_put(c);
            } else if (class_of(c) == CC_QUOTE) {
                scan_literal(c, Sink::Argument);
            } else if (c == '(') {
                ++depth;
                area_put(c);
            } else if (c == ')') {
                if (depth == 0) {
                    unread_char();
                    area_put(0);
                    after_comma = false;
                    break;
                }
                --depth;
                area_put(c);
            } else if (c == ',' && depth == 0) {
                area_put(0);
                after_comma = true;
                break;
            } else {
                if (is_line_end(c)) need_marker_ = true;
                area_put(c);
            }
            c = input_char_no_paste();
        }
    }
}

namespace {

// The spelling of an argument as a string literal: white space runs as one blank, none at either
// end, and every quote and backslash of its string and character constants escaped.
template <typename Put> void append_spelling(const char* arg, Put put) {
    put('"');
    bool any = false, blank = false;
    int quote = 0; // the quote of the constant being copied
    for (const char* p = arg; *p; ++p) {
        const char c = *p;
        if (c == static_cast<char>(NO_EXPAND_MARK)) continue;
        if (quote == 0) {
            if (class_of(c) == CC_WHITE || is_line_end(c)) {
                blank = any;
                continue;
            }
            if (blank) put(' ');
            blank = false;
            any = true;
            if (c == '"' || c == '\'') quote = c;
            if (c == '"') put('\\');
            put(c);
            continue;
        }
        if (c == '\\' && p[1] != 0) {
            put('\\');
            put('\\');
            const char next = *++p;
            if (next == '"' || next == '\\') put('\\');
            put(next);
            continue;
        }
        if (c == quote) quote = 0;
        if (c == '"') put('\\');
        put(c);
    }
    put('"');
}

} // namespace

void Preprocessor::substitute_body(const MacroEntry& e) {
    std::string text;
    text.reserve(256);
    bool overwrite_last = false;
    auto put = [&](char b) {
        if (overwrite_last) {
            overwrite_last = false;
            if (!text.empty()) text.pop_back();
        }
        if (text.size() >= EXPANSION_BUFFER)
            fatal(format("Out of space in macro \"%s\" arg expansion", e.name));
        text.push_back(b);
    };
    const std::string body = e.body ? *e.body : std::string();
    // The arguments as written, and as expanded once they are needed so: expanding them
    // reuses the macro work area.
    std::vector<std::string> args;
    for (std::size_t slot : slots_) args.emplace_back(area_.c_str() + slot);
    std::vector<std::optional<std::string>> expanded(args.size());
    const int nargs = static_cast<int>(args.size());
    auto argument = [&](int param) -> const char* {
        const int index = param - PARAM_MARK;
        if (index < 0 || index >= nargs) return nullptr;
        return args[static_cast<std::size_t>(index)].c_str();
    };
    auto expanded_argument = [&](int param) -> const char* {
        const int index = param - PARAM_MARK;
        if (index < 0 || index >= nargs) return nullptr;
        auto& slot = expanded[static_cast<std::size_t>(index)];
        if (!slot) slot = expand_argument(args[static_cast<std::size_t>(index)]);
        return slot->c_str();
    };
    // A parameter next to "#", "##" or a paste mark stands for its argument as written.
    auto joins_next = [&](std::size_t at) {
        return at < body.size() &&
               (static_cast<unsigned char>(body[at]) == PASTE_MARK ||
                (static_cast<unsigned char>(body[at]) == STRINGIZE_MARK && at + 1 < body.size() &&
                 body[at + 1] == static_cast<char>(JOIN_CODE)));
    };
    bool after_join = false;
    // Where the argument inserted last begins in text, while nothing else has followed it:
    // a "##" after it takes off the white space at its end.
    std::size_t arg_start = std::string::npos;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(body[i]);
        if (b < PARAM_MARK || b > STRINGIZE_MARK) {
            put(static_cast<char>(b));
            arg_start = std::string::npos;
            after_join = b == PASTE_MARK;
            continue;
        }
        const bool stringize = b == STRINGIZE_MARK;
        int param = b;
        if (stringize) {
            if (i + 1 >= body.size()) break;
            param = static_cast<unsigned char>(body[++i]);
            if (param == STRINGIZE_MARK) {
                if (i + 1 < body.size()) put(body[++i]); // an escaped source byte
                arg_start = std::string::npos;
                after_join = false;
                continue;
            }
            if (param == JOIN_CODE) {
                after_join = true;
                overwrite_last = false;
                if (arg_start != std::string::npos)
                    while (text.size() > arg_start && class_of(text.back()) == CC_WHITE)
                        text.pop_back();
                arg_start = std::string::npos;
                continue;
            }
            if (param == SPELL_CODE) {
                if (i + 1 >= body.size()) break;
                const char* arg = argument(static_cast<unsigned char>(body[++i]));
                append_spelling(arg ? arg : "", put);
                arg_start = std::string::npos;
                after_join = false;
                continue;
            }
        }
        const bool as_written = stringize || after_join || joins_next(i + 1);
        after_join = false;
        const char* arg = as_written ? argument(param) : expanded_argument(param);
        arg_start = text.size();
        if (!arg) continue;
        // An argument that is already a quoted constant is not quoted twice.
        bool requote = stringize && arg[0] != 0 && !text.empty() && arg[0] == text.back();
        if (requote) text.pop_back();
        for (const char* p = arg; *p; ++p) put(*p);
        if (requote) overwrite_last = true;
    }
    push_text_level(text, e.name);
}

// Expands the macros of one argument on their own, as C does before the argument replaces its
// parameter: the argument is read as a level whose end is the end of the input. Names that
// must not be expanded again keep their mark, so that the rescan leaves them too.
std::string Preprocessor::expand_argument(const std::string& arg) {
    if (std::none_of(arg.begin(), arg.end(), [](char c) { return class_of(c) == CC_IDENT; }))
        return arg;
    const int counter = expansion_counter_;
    const std::string first = first_macro_;
    InputLevel* outer = current_.get();
    const int outer_finished = outer ? outer->finished_inner : 0;
    const bool was_expanding = expanding_argument_;
    expanding_argument_ = true;
    const long line = line_counter_;
    push_text_level(arg, "");
    current_->text.push_back(0);
    current_->fence = true;
    line_counter_ = line; // __LINE__ in an argument is the line it was read on

    std::string result;
    bool after_defined = false;
    for (int c = input_char(); c != 0;) {
        const uint8_t k = class_of(c);
        if (k == CC_WHITE || is_line_end(c)) {
            result.push_back(static_cast<char>(c));
        } else if (k == CC_QUOTE) {
            const int quote = c;
            result.push_back(static_cast<char>(c));
            in_literal_ = true;
            while ((c = input_char()) != 0) {
                result.push_back(static_cast<char>(c));
                if (c == '\\') {
                    if ((c = input_char()) == 0) break;
                    result.push_back(static_cast<char>(c));
                } else if (c == quote) {
                    break;
                }
            }
            in_literal_ = false;
            if (c == 0) break;
        } else if (k == CC_DIGIT || k == CC_DOT) {
            // A number is copied whole, so that its letters are never taken for names.
            int previous = 0;
            while (c != 0 && (class_of(c) == CC_DIGIT || class_of(c) == CC_IDENT || c == '.' ||
                              ((c == '+' || c == '-') && (previous == 'e' || previous == 'E')))) {
                result.push_back(static_cast<char>(c));
                previous = c;
                c = input_char();
            }
            continue;
        } else if (k == CC_IDENT && after_defined) {
            // The operand of "defined" in an #if line is a name, never its expansion.
            read_name(c);
            result += name_;
            after_defined = false;
        } else if (k == CC_IDENT) {
            const InputLevel* level = current_.get();
            const std::size_t from = level->read_pos - 1;
            c = expand_names(c);
            if (class_of(c) != CC_IDENT) continue; // the first byte of an expansion
            // A name read where it stood is kept whole, with its mark, as the rescan reads it.
            std::string whole;
            if (current_.get() == level && level->read_pos > from)
                whole.assign(reinterpret_cast<const char*>(level->text.data()) + from,
                             level->read_pos - from);
            std::string seen = whole;
            std::erase(seen, static_cast<char>(NO_EXPAND_MARK));
            if (seen.substr(0, name_.size()) != name_ || seen.size() < name_.size())
                whole = (c == NO_EXPAND_MARK ? std::string(1, NO_EXPAND_MARK) : "") + name_;
            if (paste_after_name()) {
                c = input_char();
                continue;
            }
            result += whole;
            after_defined = in_control_ && name_ == "defined";
            if (blank_after_name_) result.push_back(' ');
            blank_after_name_ = false;
        } else if (c != PASTE_MARK) {
            if (c != '(') after_defined = false;
            result.push_back(static_cast<char>(c));
        }
        c = input_char();
    }

    pop_level();
    line_counter_ = current_ ? current_->saved_line : 0;
    expanding_argument_ = was_expanding;
    blank_after_name_ = false;
    expansion_counter_ = counter;
    first_macro_ = first;
    if (current_.get() == outer && outer) outer->finished_inner = outer_finished;
    return result;
}

bool Preprocessor::paste_after_name() {
    int c = input_char();
    if (c != PASTE_MARK) {
        unread_char();
        return false;
    }
    const std::string left = name_;
    c = expand_names(input_char());
    work_reset();
    const uint8_t k = class_of(c);
    if (k == CC_DIGIT) {
        for (char ch : left) work_put(ch);
        while (c != PASTE_MARK && c != 0 && !is_line_end(c)) {
            work_put(c);
            c = input_char();
        }
        if (is_line_end(c)) unread_char();
    } else if (k == CC_IDENT) {
        if (left.size() + name_.size() >= 4096)
            fatal(format("work buffer overflow doing %s #", left));
        for (char ch : left) work_put(ch);
        for (char ch : name_) work_put(ch);
    } else {
        if (is_showable(c))
            error(format("Strange character '%c' after #", c));
        else
            error(format("Strange character (%d.) after #", c));
        for (char ch : left) work_put(ch);
        unread_char();
    }
    push_text_level(work_, "");
    return true;
}

void Preprocessor::do_define() {
    int c = skip_white();
    if (class_of(c) != CC_IDENT) {
        keep_line_end(c);
        error("#define syntax error");
        return;
    }
    MacroEntry* e = find_macro(c);
    const std::string name = name_;
    const bool redefining = e != nullptr;
    std::optional<std::string> old_body;
    if (redefining) {
        old_body = std::move(e->body);
        e->body.reset();
    } else {
        e = install_macro(name);
    }
    // A definition that fails in its parameter list leaves the table as it was before.
    auto abandon = [&](int at) {
        keep_line_end(at);
        if (redefining)
            e->body = std::move(old_body);
        else
            remove_macro(name);
        error("#define syntax error");
    };

    area_.clear();
    slots_.clear();
    int param_count = -1;
    bool variadic = false;
    c = input_char();
    if (c == '(') {
        for (;;) {
            if (slots_.size() >= MAX_PARAMS) fatal("Too many arguments for macro");
            c = skip_white();
            if (c == ')') break;
            if (c == '.' && dots_follow()) {
                // "...": the arguments left over, named __VA_ARGS__ in the body.
                variadic = true;
                slots_.push_back(area_.size());
                for (char ch : std::string_view("__VA_ARGS__")) area_put(ch);
                area_put(0);
                c = skip_white();
                break;
            }
            if (class_of(c) != CC_IDENT) return abandon(c);
            read_name(c);
            slots_.push_back(area_.size());
            for (char ch : name_) area_put(ch);
            area_put(0);
            c = skip_white();
            if (c != ',') break;
        }
        if (c != ')') return abandon(c);
        param_count = static_cast<int>(slots_.size());
        c = ' ';
    }
    if (class_of(c) == CC_WHITE) c = skip_white();

    auto param_index = [&](std::string_view word) {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (word == std::string_view(area_.c_str() + slots_[i])) return static_cast<int>(i);
        return -1;
    };

    auto trim_white = [&] {
        while (!work_.empty() && class_of(work_.back()) == CC_WHITE) work_.pop_back();
    };
    auto put_name = [&] {
        if (name_ == name) work_put(NO_EXPAND_MARK);
        for (char ch : name_) work_put(ch);
    };

    in_define_ = true;
    work_reset();
    bool join_at_edge = false;
    while (c != 0 && !is_line_end(c)) {
        if (c == '#') {
            c = input_char();
            if (c == '#') {
                trim_white();
                if (work_.empty()) join_at_edge = true;
                work_put(STRINGIZE_MARK);
                work_put(JOIN_CODE);
                c = skip_white();
                if (c == 0 || is_line_end(c)) join_at_edge = true;
                continue;
            }
            if (class_of(c) == CC_WHITE) c = skip_white();
            if (param_count >= 0 && class_of(c) == CC_IDENT) {
                read_name(c);
                const int i = param_index(name_);
                if (i >= 0) {
                    // In a function-like macro "#" before a parameter makes it a string.
                    work_put(STRINGIZE_MARK);
                    work_put(SPELL_CODE);
                    work_put(PARAM_MARK + i);
                } else {
                    trim_white();
                    work_put(PASTE_MARK);
                    put_name();
                }
                c = input_char();
                continue;
            }
            // Any other "#" joins what follows it to what stands before it.
            trim_white();
            work_put(PASTE_MARK);
            if (class_of(c) == CC_DIGIT) {
                do {
                    work_put(c);
                    c = input_char();
                } while (class_of(c) == CC_DIGIT);
                work_put(PASTE_MARK);
                continue;
            }
            if (class_of(c) != CC_IDENT) {
                warning(format("Strange character after # (%d.)", c));
                continue;
            }
        }
        switch (class_of(c)) {
        case CC_DIGIT:
        case CC_DOT: scan_number(c, Sink::Work); break;
        case CC_IDENT: {
            read_name(c);
            int i = param_index(name_);
            if (i >= 0)
                work_put(PARAM_MARK + i);
            else
                put_name();
            break;
        }
        case CC_QUOTE: {
            const std::size_t start = work_.size();
            if (scan_literal(c, Sink::Body)) {
                int i = param_index(
                    std::string_view(work_).substr(start + 1, work_.size() - start - 2));
                if (i >= 0) {
                    work_.resize(start);
                    work_put(c);
                    work_put(STRINGIZE_MARK);
                    work_put(PARAM_MARK + i);
                    work_put(c);
                }
            }
            break;
        }
        case CC_WHITE:
            if (work_.empty() || work_.back() != ' ') work_put(c == '\t' ? ' ' : c);
            break;
        case CC_BACKSLASH:
            work_put(c);
            c = input_char();
            if (c == 0) continue;
            if (is_line_end(c)) need_marker_ = true;
            body_put(c);
            break;
        default: body_put(c); break;
        }
        c = input_char();
    }
    in_define_ = false;
    unread_char();
    if (!work_.empty() && work_.back() == ' ') work_.pop_back();
    e->body = work_;
    e->arg_count = param_count;
    e->variadic = variadic;
    if (join_at_edge) error(format("## at an end of the body of \"%s\"", name));
    if (redefining && (!old_body || *old_body != *e->body))
        warning(format("Redefining defined variable \"%s\"", name));
}

// After a ".": whether two more follow; they are read when they do.
bool Preprocessor::dots_follow() {
    if (input_char() != '.') {
        unread_char();
        return false;
    }
    if (input_char() != '.') {
        unread_char();
        unread_char();
        return false;
    }
    return true;
}

void Preprocessor::do_undef() {
    int c = skip_white();
    if (class_of(c) != CC_IDENT) {
        keep_line_end(c);
        error("Illegal #undef argument");
        return;
    }
    read_name(c);
    remove_macro(name_);
}

} // namespace prendu
