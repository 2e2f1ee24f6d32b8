// The two passes over a source text, and the program around them: files in and out.
#include "assembler.hpp"
#include "okrand.hpp"
#include "text.hpp"

#include "files.h"
#include "names.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace okrand {

namespace {

// Longest name written into the object file: every line stays within what the linker reads
// in one line, and the linker tells such names apart on all their characters.
constexpr size_t kMaxObjectName = kit::object::kNameLimit;

void run_pass(Assembler& as, std::string_view source, int pass) {
    as.pass = pass;
    as.current_area = -1;
    as.statement_pc = 0;
    for (Area& a : as.areas) {
        a.pc = 0;
        a.size = 0;
    }
    size_t pos = 0;
    std::string_view line;
    as.line_no = 0;
    while (next_line(source, pos, line)) {
        ++as.line_no;
        assemble_line(as, line);
    }
}

// Equates that named later lines get their values before pass 2 uses them.
void settle_equates(Assembler& as) {
    for (size_t round = 0; round < 8; ++round) {
        bool changed = false;
        for (size_t i = 0; i < as.symbols.size(); ++i) {
            if (as.symbols[i].kind != SymbolKind::Equate || as.symbols[i].known_early) continue;
            std::string text = as.symbols[i].equate_text;
            as.line_no = as.symbols[i].def_line;
            auto v = evaluate(as, text);
            if (!v) continue;
            Value& old = as.symbols[i].value;
            if (old.kind != v->kind || old.index != v->index || old.addend != v->addend) {
                old = *v;
                changed = true;
            }
        }
        if (!changed) break;
    }
}

std::string default_module_name(std::string_view file_name) {
    size_t slash = file_name.find_last_of('/');
    std::string_view base =
        slash == std::string_view::npos ? file_name : file_name.substr(slash + 1);
    std::string name;
    for (char c : base) {
        if (c == '.') break;
        if (is_name_char(c)) name += c;
    }
    if (name.empty()) name = "module";
    return name;
}

void append_hex(std::string& out, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%X", value);
    out += buffer;
}

// Checks what only the whole module shows; reports with the line of the definition.
void check_module(Assembler& as) {
    as.pass = 2;
    for (const Area& a : as.areas)
        if (a.name.size() > kMaxObjectName)
            as.diag.error(a.first_line, "area name " + a.name.substr(0, 16) + "... is too long");
    for (const Symbol& s : as.symbols) {
        // A local that is only named (C's declaration of a static function) is no fault.
        if (s.local && s.kind == SymbolKind::Undefined && !s.global && s.ref_slot >= 0)
            as.diag.error(s.use_line,
                          "local '" + s.name + "' is used but not defined in this module");
        bool written = s.defined_in_object() || s.ref_slot >= 0;
        if (!written) continue;
        if (s.name.size() > kMaxObjectName)
            as.diag.error(s.kind == SymbolKind::Undefined ? s.use_line : s.def_line,
                          "name " + s.name.substr(0, 16) + "... is too long");
        const std::string kind = s.global ? "global '" : "local '";
        if (s.defined_in_object() && s.kind == SymbolKind::Equate &&
            s.value.kind == ValueKind::External)
            as.diag.error(s.def_line, kind + s.name + "' is defined by an external name");
        else if (s.defined_in_object() && s.kind == SymbolKind::Equate &&
                 s.value.kind == ValueKind::BankOf)
            as.diag.error(s.def_line,
                          kind + s.name + "' is defined by a bank, which only the linker knows");
        else if (s.defined_in_object() && !fits_word(s.value.addend))
            as.diag.error(s.def_line, "value " + std::to_string(s.value.addend) + " of " + kind +
                                          s.name + "' does not fit in a word");
    }
    if (as.module_name.size() > kMaxObjectName)
        as.diag.error(as.module_line,
                      "module name " + as.module_name.substr(0, 16) + "... is too long");
    if (as.symbols.size() > 0xFFFF) as.diag.error(as.line_no, "too many names");
}

} // namespace

std::string object_text(Assembler& as) {
    std::vector<const Symbol*> absolute;
    std::vector<std::vector<const Symbol*>> in_area(as.areas.size());
    for (const Symbol& s : as.symbols) {
        if (!s.defined_in_object()) continue;
        if (s.value.kind == ValueKind::AreaRelative)
            in_area[s.value.index].push_back(&s);
        else if (s.value.kind == ValueKind::Constant)
            absolute.push_back(&s);
    }
    size_t definitions = absolute.size();
    for (const auto& list : in_area) definitions += list.size();

    std::string out = "XL\nH ";
    append_hex(out, static_cast<unsigned>(as.areas.size()));
    out += " areas ";
    append_hex(out, static_cast<unsigned>(as.ref_order.size() + definitions));
    out += " global symbols\nM ";
    out += as.module_name;
    out += '\n';
    char buffer[16];
    auto symbol_line = [&](const Symbol& s, bool definition) {
        out += "S ";
        out += s.name;
        std::snprintf(buffer, sizeof buffer, "%s%04X", definition ? " Def" : " Ref",
                      definition ? static_cast<unsigned>(s.value.addend) & 0xFFFF : 0u);
        out += buffer;
        if (definition && !s.global) {
            out += ' ';
            out += kit::object::kLocalMarker;
        }
        out += '\n';
    };
    // Slots in the order of the S lines: the references, then the definitions.
    std::unordered_map<const Symbol*, int> definition_slot;
    int slot = static_cast<int>(as.ref_order.size());
    for (const Symbol* s : absolute) definition_slot[s] = slot++;
    for (const auto& list : in_area)
        for (const Symbol* s : list) definition_slot[s] = slot++;
    for (int index : as.ref_order) symbol_line(as.symbols[index], false);
    for (const Symbol* s : absolute) symbol_line(*s, true);
    for (size_t i = 0; i < as.areas.size(); ++i) {
        const Area& a = as.areas[i];
        out += "A ";
        out += a.name;
        out += " size ";
        append_hex(out, a.size & 0xFFFF);
        out += " flags ";
        append_hex(out, a.flags);
        out += '\n';
        for (const Symbol* s : in_area[i]) symbol_line(*s, true);
    }
    // Only a global or .local label of this module is named so (bank() refuses any other name).
    out += as.writer.text([&](int symbol) {
        auto found = definition_slot.find(&as.symbols[symbol]);
        return found == definition_slot.end() ? 0 : found->second;
    });
    for (const SourceLineRecord& r : as.line_records) {
        std::snprintf(buffer, sizeof buffer, "L %X %X ", static_cast<unsigned>(r.area),
                      static_cast<unsigned>(r.offset & 0xFFFF));
        out += buffer;
        out += std::to_string(r.line);
        out += ' ';
        out += r.file;
        out += '\n';
    }
    return out;
}

AssembleResult assemble(std::string_view source, std::string_view file_name, bool want_listing) {
    Assembler as(file_name, want_listing);
    as.module_name = default_module_name(file_name);
    run_pass(as, source, 1);
    settle_equates(as);
    run_pass(as, source, 2);
    as.writer.flush();
    check_module(as);

    AssembleResult result;
    result.ok = as.diag.error_count() == 0;
    result.diagnostics = as.diag.text();
    if (result.ok) result.object = object_text(as);
    if (want_listing) result.listing = listing_text(as, source);
    return result;
}

namespace {

// A source is read whole; this bounds the memory an endless input (a device, a pipe that never
// ends) can take.
constexpr size_t kSourceLimit = size_t{16} << 20;

// Reads the whole source; a read error (a directory, say) is a failure, not an empty file.
bool read_file(const std::string& path, std::string& text, std::ostream& err) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        err << "okrand: cannot open " << path << ": " << std::strerror(errno) << '\n';
        return false;
    }
    char chunk[65536];
    size_t n;
    bool too_big = false;
    while (!too_big && (n = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
        if (text.size() + n > kSourceLimit)
            too_big = true;
        else
            text.append(chunk, n);
    }
    bool failed = std::ferror(in) != 0;
    int error = errno;
    std::fclose(in);
    if (too_big) {
        err << "okrand: " << path << " is larger than " << kSourceLimit << " bytes\n";
        return false;
    }
    if (failed) {
        err << "okrand: cannot read " << path << ": " << std::strerror(error) << '\n';
        return false;
    }
    return true;
}

bool write_file(const std::string& path, const std::string& text, std::ostream& err) {
    if (kit::replace_file(path, text)) return true;
    err << "okrand: cannot write " << path << ": " << std::strerror(errno) << '\n';
    return false;
}

// A failed run must not leave an older object that the link would take for this one; only a
// plain file of that name is removed, never a directory, a link or anything else.
void remove_stale_object(const std::string& object_path) {
    struct stat st {};
    if (lstat(object_path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(object_path.c_str());
}

} // namespace

int run(const RunOptions& options, std::ostream& err) {
    // A '\' in a name is a directory separator, so that DOS paths still build.
    const std::string input = kit::host_path(options.input);
    if (kit::has_extension(input, "rel") || kit::has_extension(input, "lst")) {
        err << "okrand: " << input << ": the source must not be named .rel or .lst\n";
        return 1;
    }
    // The listing is named after the object: PATH.lst beside PATH.rel.
    const std::string object_path =
        options.output.empty() ? kit::with_extension(input, "rel") : kit::host_path(options.output);
    const std::string listing_path = kit::with_extension(object_path, "lst");
    // An output that is the source under another name (a link) would replace it.
    for (const auto& [output, wanted] :
         {std::pair{&object_path, options.object}, std::pair{&listing_path, options.listing}}) {
        if (wanted && kit::same_file(input, *output)) {
            err << "okrand: " << *output << " is the source file\n";
            return 1;
        }
    }
    std::string source;
    if (!read_file(input, source, err)) {
        if (options.object) remove_stale_object(object_path);
        return 1;
    }

    AssembleResult result = assemble(source, input, options.listing);
    err << result.diagnostics;
    bool ok = result.ok;
    if (options.listing && !write_file(listing_path, result.listing, err)) ok = false;
    if (options.object) {
        if (ok)
            ok = write_file(object_path, result.object, err);
        else
            remove_stale_object(object_path);
    }
    return ok ? 0 : 1;
}

} // namespace okrand
