// The command line, the options, the predefined names and the order of the run.
#include "files.h"
#include "format.h"
#include "names.h"
#include "preprocessor.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <new>

namespace prendu {

namespace {

constexpr const char* help_text =
    "The following options are valid:\n"
    "  -C              Write source file comments to output\n"
    "  -Dsymbol=value  Define a symbol with the given (optional) value\n"
    "  -Idirectory     Add a directory to the #include search list\n"
    "  -N              Don't predefine target-specific names\n"
    "  -Stext          Specify sizes for #if sizeof\n"
    "  -Usymbol        Undefine symbol\n";

// A lone "-" is a file argument that stands for the standard stream. The length test also
// guarantees that arg[1] exists, which option_letter relies on.
bool is_option(const std::string& arg) {
    return arg.size() >= 2 && arg[0] == '-';
}

// Folds a to z onto A to Z, so -d and -D are the same option; other characters come back
// unchanged. Call it only after is_option has accepted the argument.
char option_letter(const std::string& arg) {
    char c = arg[1];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string start_time_text() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The preset text has the same layout as the strftime format and stays in place if localtime_r
    // fails, so the caller gets a well-formed date either way.
    char text[64] = "Thu Jan 01 00:00:00 1970";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &local);
    return text;
}

} // namespace

// The rows stand in the order in which -S supplies its numbers. Plain -S can change the first six;
// the seventh is reached only by -S*, which sets pointer sizes.
Preprocessor::Preprocessor(const Host& host)
    : host_(host), type_sizes_{{
                       {0x0001, 1, 2},
                       {0x0010, 2, 2},
                       {0x0002, 2, 2},
                       {0x0020, 4, 2},
                       {0x0004, 4, 2},
                       {0x0008, 8, 2},
                       {0x0200, 0, 4},
                   }} {}

// Input levels are released here, in the destructor body, while all other members still exist.
Preprocessor::~Preprocessor() {
    current_.reset();
}

int Preprocessor::run(const std::vector<std::string>& args) {
    try {
        return run_job(args);
    } catch (const FatalStop&) {
        // A file output is left as it was; a stream keeps what was written so far.
        out_replacement_.reset();
        // Only stream output is flushed after a fatal stop. A file output has just been dropped
        // with its replacement, so its stream must not be written any more.
        if (out_file_ == host_.out) {
            try {
                // This flush can itself pass the output limit and throw again, so it needs its own
                // handler; otherwise the second FatalStop would leave run().
                flush_output();
            } catch (const FatalStop&) {
            }
            // The null test matters because fflush(nullptr) flushes every open output stream of
            // the process.
            if (out_file_) std::fflush(out_file_);
        }
        return 1;
    } catch (const std::bad_alloc&) {
        // The request that failed has been given back, so the report can usually be built.
        try {
            report("Fatal error", "Out of memory");
        } catch (...) {
            // Building the normal report needs memory too. If that fails as well, this fixed text
            // goes out without building a string.
            if (host_.err) std::fputs("cpp: Fatal error: Out of memory\n", host_.err);
        }
        return 1;
    }
}

// One -N drops PC and MS-DOS, a second also drops __LINE__, __FILE__ and __DATE__. The codes -2
// and -3 are given to the two names that get no body here; -1 goes with a stored body. __DATE__ is
// built once, so it keeps the same value for the whole run.
void Preprocessor::predefine(int no_predefine_count) {
    if (no_predefine_count < 1) {
        for (const char* name : {"PC", "MS-DOS"}) {
            MacroEntry* e = install_macro(name);
            e->body = "1";
            e->arg_count = -1;
        }
    }
    if (no_predefine_count < 2) {
        install_macro("__LINE__")->arg_count = -2;
        install_macro("__FILE__")->arg_count = -3;
        MacroEntry* e = install_macro("__DATE__");
        e->body = "\"" + start_time_text() + "\"";
        e->arg_count = -1;
    }
}

// -DX defines X as 1, -DX= gives it an empty body, and -DX=a=b splits at the first sign, leaving
// a=b as the body.
void Preprocessor::define_from_command_line(const std::string& text) {
    std::size_t eq = text.find('=');
    MacroEntry* e = install_macro(std::string_view(text).substr(0, eq));
    std::string body = "1";
    if (eq != std::string::npos) {
        body.clear();
        for (char c : std::string_view(text).substr(eq + 1)) {
            // A reserved character is stored behind two marks, so it is not taken bare from the
            // body.
            if (is_reserved_in_body(static_cast<unsigned char>(c))) body.append(2, STRINGIZE_MARK);
            body.push_back(c);
        }
    }
    e->body = std::move(body);
    e->arg_count = -1;
}

// Takes the whole argument, so scanning starts after "-S". Any run of non-digits separates
// numbers. With too few numbers the remaining rows keep their sizes; with -S1,2,2,4,4,8,9 six rows
// are set and the warning shows ",9" as unused.
void Preprocessor::set_type_sizes(const std::string& arg) {
    std::size_t i = 2;
    const bool pointers = i < arg.size() && arg[i] == '*';
    if (pointers) ++i;
    const std::size_t rows = pointers ? 7 : 6;
    std::size_t row = 0;
    while (row < rows) {
        while (i < arg.size() && !is_digit(arg[i])) ++i;
        if (i >= arg.size()) break;
        uint16_t value = 0;
        for (; i < arg.size() && is_digit(arg[i]); ++i)
            value = static_cast<uint16_t>(value * 10 + (arg[i] - '0'));
        int16_t& field = pointers ? type_sizes_[row].pointer_size : type_sizes_[row].size;
        field = static_cast<int16_t>(value);
        ++row;
    }
    if (row < rows)
        warning(format("-S, too few values specified in %s", arg));
    else if (i < arg.size())
        warning(format("-S, too many values, \"%s\" unused", arg.substr(i)));
}

void Preprocessor::note_file_read(const std::string& path) {
    // "./a.h" and "a.h" are one file of the rule.
    const std::string name = std::filesystem::path(path).lexically_normal().string();
    if (files_seen_.insert(name).second) files_read_.push_back(name);
}

// The kit's long options for build systems; false for any other argument.
bool Preprocessor::deps_option(const std::string& arg) {
    constexpr std::string_view file = "--deps=";
    constexpr std::string_view target = "--deps-target=";
    if (arg.starts_with(file) && arg.size() > file.size()) {
        deps_file_ = kit::host_path(arg.substr(file.size()));
    } else if (arg.starts_with(target)) {
        deps_target_ = arg.substr(target.size());
    } else if (arg == "--deps-phony") {
        deps_phony_ = true;
    } else {
        return false;
    }
    return true;
}

namespace {

// A file name as make reads it in a rule: blanks, '#' and '$' escaped.
std::string make_name(std::string_view name) {
    std::string text;
    for (const char c : name) {
        if (c == '$')
            text += '$';
        else if (c == ' ' || c == '\t' || c == '#')
            text += '\\';
        text += c;
    }
    return text;
}

} // namespace

// Writes the rule "TARGET: INPUT HEADER..." (and "HEADER:" for each header under
// --deps-phony) into the file of --deps=, replaced only when whole.
bool Preprocessor::write_deps() {
    std::string target = deps_target_;
    if (target.empty())
        target = !out_name_.empty()  ? out_name_
                 : !in_name_.empty() ? kit::with_extension(in_name_, "cpp")
                                     : std::string("-");
    std::string text = make_name(target) + ":";
    for (const std::string& file : files_read_) text += " \\\n  " + make_name(file);
    text += '\n';
    if (deps_phony_)
        for (std::size_t i = 1; i < files_read_.size(); ++i)
            text += "\n" + make_name(files_read_[i]) + ":\n";
    errno = 0;
    std::optional<kit::ReplacementFile> rule = kit::ReplacementFile::open(deps_file_);
    if (rule) {
        std::fputs(text.c_str(), rule->stream());
        if (rule->commit()) return true;
    }
    write_err(deps_file_ + ": " + std::strerror(errno != 0 ? errno : EIO) + "\n");
    error(format("Can't open output file \"%s\"", deps_file_));
    return false;
}

void Preprocessor::apply_option(const std::string& arg) {
    if (deps_option(arg)) return;
    const std::string text = arg.substr(2);
    switch (option_letter(arg)) {
    case 'C': keep_comments_ = true; break;
    case 'D': define_from_command_line(text); break;
    case 'E': errors_do_not_fail_ = true; break;
    case 'I': include_dirs_.push_back(text); break;
    case 'N': break; // counted before the options are read
    case 'S': set_type_sizes(arg); break;
    case 'U':
        if (!remove_macro(text)) warning(format("\"%s\" wasn't defined", text));
        break;
    default:
        warning(format("Unknown option \"%s\"", arg));
        write_err(help_text);
        break;
    }
}

// Flushes the output and puts a file output in place; a failed write is an error, never a
// silent success, and leaves the previous file.
bool Preprocessor::finish_output() {
    // Must come first, because the last write can still set out_failed_, which decides whether the
    // replacement may be committed.
    flush_output();
    bool ok = !out_failed_;
    // The errno of the failed write was not kept, so EIO is reported in its place.
    int failure = out_failed_ ? EIO : 0;
    if (out_replacement_) {
        errno = 0;
        if (ok && !out_replacement_->commit()) {
            ok = false;
            failure = errno != 0 ? errno : EIO;
        }
        out_replacement_.reset();
        // The stream belonged to the replacement that was just released, so the pointer is cleared
        // with it.
        out_file_ = nullptr;
    } else if (out_file_ && std::fflush(out_file_) != 0) {
        ok = false;
        failure = errno != 0 ? errno : EIO;
    }
    if (!ok) {
        const std::string shown = out_name_.empty() ? std::string("-") : out_name_;
        write_err(shown + ": " + std::strerror(failure) + "\n");
        error(format("Can't write output file \"%s\"", shown));
    }
    return ok;
}

// The input is opened and checked before the output is touched, so that a run that cannot
// read leaves an existing output as it was.
std::FILE* Preprocessor::open_input(const std::string& name) {
    errno = 0;
    std::FILE* in = nullptr;
    // On Linux fopen can open a directory for reading and only the later read fails, so
    // directories are turned away here.
    if (kit::is_directory(name))
        errno = EISDIR;
    else
        in = host_.open_read ? host_.open_read(name) : std::fopen(name.c_str(), "r");
    if (!in) {
        write_err(name + ": " + std::strerror(errno != 0 ? errno : ENOENT) + "\n");
        error(format("Can't open input file \"%s\"", name));
    }
    return in;
}

bool Preprocessor::open_output(const std::string& name, const std::string& input) {
    if (input != "-" && kit::same_file(input, name)) {
        // Replacing the output would destroy the input.
        write_err(name + ": is also the input file\n");
        error(format("Can't open output file \"%s\"", name));
        return false;
    }
    errno = 0;
    out_replacement_ = kit::ReplacementFile::open(name);
    if (!out_replacement_) {
        write_err(name + ": " + std::strerror(errno != 0 ? errno : ENOENT) + "\n");
        error(format("Can't open output file \"%s\"", name));
        return false;
    }
    out_file_ = out_replacement_->stream();
    out_name_ = name;
    return true;
}

int Preprocessor::run_job(const std::vector<std::string>& args) {
    int no_predefine_count = 0;
    for (const std::string& arg : args)
        if (is_option(arg) && option_letter(arg) == 'N') ++no_predefine_count;
    predefine(no_predefine_count);

    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (is_option(arg))
            apply_option(arg);
        else
            files.push_back(arg);
    }
    if (files.size() > 2) {
        error("Too many file arguments.  Usage: cpp [input [output]]");
        return 1;
    }

    std::FILE* in = host_.in;
    bool owns_in = false;
    std::string in_name;
    if (!files.empty() && files[0] != "-") {
        in_name = kit::host_path(files[0]);
        in = open_input(in_name);
        if (!in) return 1;
        owns_in = true;
        note_file_read(in_name);
        in_name_ = in_name;
    }
    out_file_ = host_.out;
    if (files.size() == 2 && files[1] != "-" && !open_output(kit::host_path(files[1]), in_name)) {
        if (owns_in) std::fclose(in);
        return 1;
    }

    // System headers come from the kit alone: an include/ of the current directory belongs to
    // the project being built, which names it with -I when it means it.
    if (!host_.kit_include.empty()) include_dirs_.push_back(host_.kit_include);

    push_file_level(in, owns_in, in_name);
    process_input();
    if (!if_stack_.empty())
        error(format("Inside #ifdef block at end of input, depth = %d",
                     static_cast<long>(if_stack_.size())));
    // Output that did not reach its file fails the run even under -E.
    bool written = finish_output();
    // The rule of a run that stood: a failed one leaves the earlier rule, as its output stays.
    if (!deps_file_.empty() && written && error_count_ == 0 && !files_read_.empty())
        written = write_deps();

    if (error_count_ > 0) {
        write_err(
            format(error_count_ == 1 ? "%d error in preprocessor\n" : "%d errors in preprocessor\n",
                   error_count_));
        return errors_do_not_fail_ && written ? 0 : 1;
    }
    return 0;
}

std::string usage() {
    return std::string("Usage: prendu [options] [input [output]]\n"
                       "Reads standard input and writes standard output when no file is named.\n") +
           help_text +
           "  --deps=FILE     Write a make rule naming the input and every header read\n"
           "  --deps-target=T The rule's target (default: the output's name)\n"
           "  --deps-phony    An empty rule for each header, so a deleted one stops no build\n"
           "  --help          Show this text\n"
           "  --version       Show the version\n";
}

// Each call builds its own Preprocessor, so macros, counters and options do not carry over between
// runs.
int run(const std::vector<std::string>& args, const Host& host) {
    Preprocessor p(host);
    return p.run(args);
}

} // namespace prendu
