// Run control: the command line, file selection, one file's compilation from header to summary,
// and the error report.
#include "banks.h"
#include "compiler.h"
#include "files.h"
#include "names.h"

#include <cstdio>
#include <optional>

namespace molvex {

bool parse_command_line(const std::vector<std::string>& args, Options& options,
                        std::vector<std::string>& files) {
    if (args.empty()) return false;
    std::size_t i = 0;
    for (; i < args.size() && !args[i].empty() && args[i][0] == '-'; ++i) {
        if (args[i].starts_with("--out=")) {
            options.output = args[i].substr(6);
            if (!kit::has_extension(options.output, "s")) return false;
            continue;
        }
        for (std::size_t k = 1; k < args[i].size(); ++k) {
            switch (args[i][k]) {
            case 't':
            case 'T': options.echo_source = true; break;
            case 'a':
            case 'A': options.arg_count = false; break;
            case 'f':
            case 'F': options.new_style = false; break;
            case 'O': options.optimise = true; break;
            case 'g': options.line_records = true; break;
            default: return false;
            }
        }
    }
    if (i == args.size()) return false;
    files.assign(args.begin() + static_cast<long>(i), args.end());
    // One output name is one file's.
    if (!options.output.empty() && files.size() != 1) return false;
    return true;
}

// The options' lines after the first; -O is the kit's own.
constexpr const char* kOptionLines = "  t    keep commented C source code in assembly code\n"
                                     "  a    put the nb of arg in reg A before a function call\n"
                                     "  f    old parameter style in function calls\n"
                                     "  O    rewrite the code for speed\n";

void write_usage() {
    std::fputs("usage: molvex [-tar] files\n", stderr);
    std::fputs(kOptionLines, stderr);
}

std::string usage() {
    return std::string("usage: molvex [-tafO] files\n") + kOptionLines +
           "  g    mark each statement's source line for the line table\n"
           "  --out=PATH.s  write the one file's assembly to PATH.s\n"
           "  --help    show this text\n"
           "  --version show the version\n";
}

namespace {

// The type letter of a file argument: the last character after "x." or the first after "x.",
// looked for in the last path component only.
char type_letter(const std::string& name) {
    std::string_view base(name);
    base.remove_prefix(kit::component_start(kit::host_path(name)));
    std::size_t n = base.size();
    if (n >= 2 && base[n - 2] == '.') return base[n - 1];
    if (n >= 4 && base[n - 4] == '.') return base[n - 3];
    return 0;
}

bool ends_with(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

enum class FileResult { compiled, failed, stop_run };

FileResult compile_file(const Options& options, const std::string& name, TextOut& console,
                        TextOut& diagnostics) {
    console.write("Compiling ");
    console.write(name);
    console.write("...\n");
    if (!ends_with(name, ".c") && !ends_with(name, ".cpp")) return FileResult::stop_run;
    // The source is opened before the output is touched, so a bad name costs no file.
    const std::string path = kit::host_path(name);
    std::FILE* input = kit::is_directory(path) ? nullptr : std::fopen(path.c_str(), "rb");
    if (input == nullptr) {
        console.write("Open failure\n");
        return FileResult::stop_run;
    }
    // An output that is the source under another name (a link) would replace it.
    const std::string output_path =
        options.output.empty() ? kit::with_extension(path, "s") : kit::host_path(options.output);
    if (kit::same_file(path, output_path)) {
        std::fclose(input);
        console.write("Output file is the source file\n");
        return FileResult::stop_run;
    }
    std::optional<kit::ReplacementFile> output = kit::ReplacementFile::open(output_path);
    if (!output) {
        std::fclose(input);
        console.write("Open failure\n");
        return FileResult::stop_run;
    }
    int errors = 0;
    bool written = true;
    bool read = true;
    bool too_large = false;
    {
        TextIn in(input);
        TextOut out(output->stream());
        Compiler compiler(options, console, diagnostics);
        errors = compiler.compile(name, in, out);
        written = out.flush();
        read = !in.failed();
        too_large = in.too_large();
    }
    std::fclose(input);
    if (too_large) {
        output->abandon();
        console.write("Source larger than ");
        console.write(TextIn::kFileLimitText);
        console.write("\n");
        return FileResult::stop_run;
    }
    if (!read) {
        // Only part of the source was compiled: the output must not pass for the whole.
        output->abandon();
        console.write("Read failure\n");
        return FileResult::stop_run;
    }
    // A file with errors is written whole too: it holds the error report.
    if (!written || !output->commit()) {
        console.write("Write failure\n");
        return FileResult::stop_run;
    }
    return errors != 0 ? FileResult::failed : FileResult::compiled;
}

} // namespace

int run(const Options& options, const std::vector<std::string>& files) {
    TextOut console(stdout);
    TextOut diagnostics(stderr);
    bool any_file_failed = false;
    for (const std::string& name : files) {
        if (type_letter(name) != 'c') continue;
        FileResult result = compile_file(options, name, console, diagnostics);
        console.flush();
        diagnostics.flush();
        if (result == FileResult::stop_run) return 1;
        if (result == FileResult::failed) any_file_failed = true;
    }
    return any_file_failed ? 1 : 0;
}

MemoryResult compile_text(const Options& options, std::string_view name, std::string_view source,
                          bool keep_output) {
    auto mode = keep_output ? TextOut::Mode::keep : TextOut::Mode::drop;
    TextOut console(mode);
    TextOut diagnostics(mode);
    TextOut out(mode);
    TextIn in(source);
    MemoryResult result;
    {
        Compiler compiler(options, console, diagnostics);
        result.errors = compiler.compile(name, in, out);
    }
    result.assembly = out.kept();
    result.console = console.kept();
    result.diagnostics = diagnostics.kept();
    return result;
}

// ---- one file

void Compiler::reset_file_state() {
    global_count_ = local_count_ = loop_count_ = case_count_ = 0;
    literal_count_ = 0;
    label_counter_ = 0;
    literal_label_ = new_label();
    error_count_ = 0;
    stopped_ = false;
    stack_offset_ = 0;
    block_depth_ = 0;
    nesting_ = 0;
    echo_gate_ = true;
    input_ended_ = false;
    clear_line();
    records_.clear();
    tags_.clear();
    rom_bank_ = ram_bank_ = -1;
    code_area_ = kit::banks::kCodeArea;
    data_area_ = kit::banks::kDataArea;
    global_area_ = "_BSS";
    typedefs_.clear();
    add_global("memory", IDENT_ARRAY, kCharType, 0, STORAGE_EXTERN);
    add_global("stack", IDENT_ARRAY, kCharType, 0, STORAGE_EXTERN);
    first_user_global_ = global_count_;
}

int Compiler::compile(std::string_view source_name, TextIn& in, TextOut& out) {
    in_ = &in;
    target_ = &out;
    item_.clear();
    out_ = &item_;
    // Until a line marker names the user's file, the lines are those of the file compiled.
    source_name_ = source_name;
    line_number_ = 0;
    next_line_number_ = 1;
    at_first_line_ = true;
    opening_blank_ = false;
    after_cr_ = false;
    reset_file_state();
    gen_header(source_name);
    gen_code_area();
    top_level();
    gen_data_area();
    dump_literal_pool();
    dump_globals();
    write_summary();
    emit_pending();
    return error_count_;
}

void Compiler::top_level() {
    // The first line is read before the loop tests for the end, so an empty file is no error.
    skip_blanks();
    while (!at_end_of_input()) {
        end_of_construct();
        // "inline" may come before the storage class too: "inline static int f(void)".
        inline_written_ = inline_specifier_follows() && match_keyword("inline");
        if (match_keyword("typedef")) {
            declare_typedef();
        } else if (match_keyword("extern")) {
            declare_globals(STORAGE_EXTERN);
        } else if (match_keyword("static")) {
            declare_globals(STORAGE_STATIC);
        } else if (match_token("#asm")) {
            copy_asm_block();
        } else if (match_token("#line")) {
            drop_rest_of_line();
        } else if (match_pragma()) {
            compile_pragma();
        } else if (static_assertion()) {
        } else if (declare_globals(STORAGE_PUBLIC)) {
        } else if (!opt_.new_style) {
            compile_function_old();
        } else {
            report_error("missing return type for function call");
            declare_globals(STORAGE_STATIC);
        }
        emit_pending();
        skip_blanks();
    }
}

void Compiler::dump_globals() {
    bool in_storage_area = false;
    for (int i = first_user_global_; i < global_count_; ++i) {
        const SymbolEntry& sym = globals_[i];
        if (sym.ident == IDENT_CONSTANT) continue;
        gen_globl(sym);
        if (sym.ident == IDENT_FUNCTION || sym.storage == STORAGE_EXTERN || sym.initialised)
            continue;
        // Globals are written at run time, so their storage lies in RAM.
        if (!in_storage_area) {
            gen_global_storage_area();
            in_storage_area = true;
        }
        out_name(sym.name.data());
        out_str(":\n");
        gen_def_storage();
        out_number(static_cast<long>(sym.offset) * sym.type.size());
        out_newline();
    }
}

void Compiler::write_summary() {
    end_of_construct();
    if (block_depth_ != 0) report_error("missing closing bracket");
    out_newline();
    // The count is not wrapped: 65536 errors must not read as none.
    out_str("; ");
    out_number(error_count_);
    out_str(" error(s) in compilation\n");
    out_str("; literal pool : ");
    out_decimal(literal_count_);
    out_newline();
    out_str("; global pool : ");
    out_number(static_cast<long>(kEntryBytes) * (global_count_ - first_user_global_));
    out_newline();
    if (error_count_ != 0) {
        console_.write(std::to_string(error_count_));
        console_.write(" Error(s)\n");
    } else {
        console_.write("No errors\n");
    }
}

// ---- error reports

// The report on the console and in the output, where code set aside (parsed for its type, or
// kept to be written later) does not take it along.
void Compiler::write_error_lines(std::string_view message) {
    std::string lines = "; ";
    lines += raw_line_.data();
    lines += "\n; ";
    for (int i = 0; i < line_pos_ && line_[i] != 0; ++i) lines += raw_line_[i] == '\t' ? '\t' : ' ';
    lines += "^\n; ******  ";
    lines += message;
    lines += "  ******\n";
    console_.write(lines);
    item_.write(lines);
}

bool Compiler::report_error(std::string_view message, std::string_view detail) {
    // One mistake, one error: what it causes up to the end of its statement is not reported.
    if (in_error_ || stopped_) return false;
    in_error_ = true;
    write_error_lines(message);
    write_diagnostic("error", message, detail);
    ++error_count_;
    return true;
}

void Compiler::report_input_error(std::string_view message) {
    const bool was_in_error = in_error_;
    in_error_ = false;
    report_error(message);
    in_error_ = was_in_error;
}

void Compiler::report_warning(std::string_view message) {
    if (stopped_) return;
    write_diagnostic("warning", message, {});
}

// FILE:LINE: SEVERITY: TEXT, the form editors jump to.
void Compiler::write_diagnostic(std::string_view severity, std::string_view message,
                                std::string_view detail) {
    diagnostics_.write(source_name_);
    diagnostics_.put(':');
    diagnostics_.write(std::to_string(line_number_));
    diagnostics_.write(": ");
    diagnostics_.write(severity);
    diagnostics_.write(": ");
    diagnostics_.write(message);
    if (!detail.empty()) {
        diagnostics_.write(": ");
        diagnostics_.write(detail);
    }
    diagnostics_.put('\n');
}

void Compiler::report_already_defined(const char* name) {
    if (!report_error("already defined", name)) return;
    out_str("; ");
    out_str(name);
    out_newline();
}

} // namespace molvex
