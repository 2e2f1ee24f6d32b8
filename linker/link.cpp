// One run of the linker: the command line, pass 1, the steps between the passes, pass 2.
#include "felvor.h"
#include "linker.h"

namespace felvor {

namespace {

bool create_output(Linker& linker, std::string_view extension, std::unique_ptr<TextSink>& sink,
                   std::string& path) {
    path = complete_name(linker, linker.settings.output_name, extension);
    if (path.empty()) return false;
    // Replacing an input would destroy it (an output name that is a link to an object, say).
    for (InputFile* file = linker.first_file; file; file = file->next) {
        const std::string input = input_path(linker, *file);
        if (!input.empty() && linker.host.same_file(path, input))
            return fatal(linker, "%s: is also an input.\n", path.c_str());
    }
    sink = linker.host.create(path);
    if (!sink) return fatal(linker, "%s: cannot %s.\n", path.c_str(), "create");
    return true;
}

bool run_pass(Linker& linker, int pass) {
    print(linker.out, "Pass %d...\n", pass);
    linker.pass = pass;
    linker.current_file = nullptr;
    linker.current_module = nullptr;
    linker.next_module = linker.first_module;
    linker.line_radix = 10;
    for (InputFile* file = linker.first_file; file; file = file->next) {
        linker.current_file = file;
        if (pass == 2 && file->library != nullptr) {
            if (!reread_always_members(linker, *file->library)) return false;
            continue;
        }
        std::string path = input_path(linker, *file);
        if (path.empty()) return false;
        std::unique_ptr<ByteSource> source = linker.host.open_read(path);
        if (!source) return fatal(linker, "%s: cannot %s.\n", path.c_str(), "open");
        linker.current_file = file;
        if (pass == 1 ? !read_input(linker, *file, *source, path)
                      : !read_object(linker, *source, path))
            return false;
    }
    return read_needed_members(linker);
}

bool between_passes(Linker& linker) {
    apply_base_definitions(linker);
    classify_areas(linker);
    if (linker.settings.banked) {
        if (!place_modules(linker) || !make_trampolines(linker)) return false;
        order_banked_areas(linker);
    }
    assign_addresses(linker);
    check_layout(linker);
    check_globals(linker);
    apply_global_definitions(linker);
    check_banks(linker);
    linker.image_errors += report_undefined_globals(linker, linker.err, true);
    if (linker.settings.map_wanted) {
        if (!create_output(linker, "map", linker.map, linker.map_path)) return false;
        write_map(linker, *linker.map);
    }
    // Written at the end, once relocation has shown whether the image is right.
    if (linker.settings.symbols_wanted &&
        !create_output(linker, "sym", linker.symbols, linker.symbols_path))
        return false;
    if (linker.settings.format == OutputFormat::intel_hex)
        return create_output(linker, "ihx", linker.output, linker.output_path);
    if (linker.settings.format == OutputFormat::s19)
        return create_output(linker, "s19", linker.output, linker.output_path);
    return true;
}

// Closes the files made; a write that failed must not pass for a finished link.
bool close_outputs(Linker& linker) {
    bool ok = true;
    if (linker.output && !linker.output->close())
        ok = fatal(linker, "%s: cannot write.\n", linker.output_path.c_str());
    if (linker.map && !linker.map->close())
        ok = fatal(linker, "%s: cannot write.\n", linker.map_path.c_str());
    // Symbols of an image that cannot be right would mislead a debugger: the earlier file
    // stays, beside the earlier cartridge.
    if (ok && linker.symbols && linker.image_errors == 0) {
        write_symbols(linker, *linker.symbols);
        if (!linker.symbols->close())
            ok = fatal(linker, "%s: cannot write.\n", linker.symbols_path.c_str());
        // Only objects assembled with line records make a line table.
        if (ok && linker.source_lines.empty()) {
            remove_stale_lines(linker);
        } else if (ok) {
            if (!create_output(linker, "lines", linker.lines, linker.lines_path)) {
                ok = false;
            } else {
                write_lines(linker, *linker.lines);
                if (!linker.lines->close())
                    ok = fatal(linker, "%s: cannot write.\n", linker.lines_path.c_str());
            }
        }
    }
    linker.output.reset();
    linker.map.reset();
    linker.symbols.reset();
    linker.lines.reset();
    return ok;
}

bool link(Linker& linker, const std::vector<std::string>& args) {
    if (!parse_command_line(linker, args)) return false;
    print(linker.out, "Linking...\n");
    if (!run_pass(linker, 1) || !between_passes(linker) || !run_pass(linker, 2)) return false;
    write_trampolines(linker);
    write_end_record(linker);
    if (!close_outputs(linker)) return false;
    print(linker.out, "Done\n");
    // The outputs stay for reading the map, but the program they hold cannot be right.
    if (linker.image_errors > 0)
        print(linker.err, "Link failed with %u error(s)\n", linker.image_errors);
    return linker.image_errors == 0;
}

} // namespace

int run_linker(const std::vector<std::string>& args, Host& host, TextSink& out, TextSink& err,
               std::size_t pool_limit) {
    Linker linker(host, out, err, pool_limit);
    // After a fatal condition the outputs are dropped unclosed: their files stay as they were.
    return link(linker, args) ? 0 : 1;
}

} // namespace felvor
