#include "driver.h"

#include "messages.h"
#include "names.h"
#include "options.h"
#include "toolbox.h"

#include <cstring>
#include <string_view>

namespace tavrin {

namespace {

constexpr std::string_view kListName = "link.lst";

using Command = std::vector<std::string>;

// A tool would take a name that begins with '-' for an option; ./-x is the same file.
std::string as_operand(const std::string& name) {
    return name.starts_with('-') ? "./" + name : name;
}

// The linker takes an argument for a file name only when it begins with a letter, a digit,
// '$', '.', '_' or '/': it would pass over #game.ihx and take the run-time object for its
// output. ./#game is the same file.
std::string as_link_output(const std::string& name) {
    const char first = name.empty() ? '\0' : name[0];
    const bool taken = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z') ||
                       (first >= '0' && first <= '9') || first == '$' || first == '.' ||
                       first == '_' || first == '/';
    return taken ? name : "./" + name;
}

std::string command_text(const Command& command) {
    std::string text;
    for (const std::string& arg : command) {
        if (!text.empty()) text += ' ';
        text += arg;
    }
    return text;
}

struct Driver {
    Host& host;
    Toolbox tools;
    Options options;
    Command link;
    Command image;
    bool list_open = false;
    std::string list_text; // written out whole after the last file
    bool any_failed = false;

    explicit Driver(Host& h) : host(h), tools(h) {}

    bool linking() const { return options.compile_only == 0 && options.assemble_only == 0; }

    // Echoes and runs one command; true when it succeeded.
    bool run(const Command& command) {
        host.out(msg::echo(command_text(command)));
        const StepOutcome outcome = host.run(command);
        if (outcome.kind == StepOutcome::Kind::NotStarted)
            host.err(msg::cannot_start(command[0], std::strerror(outcome.value)));
        else if (outcome.kind == StepOutcome::Kind::Killed)
            host.err(msg::killed(command[0], outcome.value));
        return outcome.result() == 0;
    }

    // A step of one file failed: the file's later steps are skipped, the run goes on.
    void file_failed(const std::string& message) {
        host.out(message);
        any_failed = true;
    }

    // Adds a module to the link list; false when the list cannot be created.
    bool list(const std::string& object) {
        if (!list_open) {
            if (!host.create_list(std::string(kListName))) return false;
            list_open = true;
            link.push_back("@" + std::string(kListName));
        }
        // The linker takes a line that begins with '#' for a comment; ./#x.rel is the same file.
        if (object.starts_with('#')) list_text += "./";
        list_text += object;
        list_text += '\n';
        return true;
    }

    // Runs the steps for one file argument; false when the run must end at once.
    bool process(const std::string& arg) {
        if (arg.size() > kNameLimit) {
            file_failed(msg::name_too_long(arg));
            return true;
        }
        // One line of link.lst names one file: a line feed or a carriage return would make two
        // names of it.
        if (arg.find_first_of("\n\r") != std::string::npos) {
            file_failed(msg::line_break(arg));
            return true;
        }
        const std::string name = as_operand(host_path(arg));
        const FileType type = classify_file(name);
        const std::string base = cut_extension(name);
        // A step that reads the user's own file gets the name as the user wrote it.
        std::string input = name;
        switch (type) {
        case FileType::Unknown: host.out(msg::unknown_type(arg)); return true;
        case FileType::Hex: return true;
        case FileType::C:
            if (!run({tools.tool("prendu"), input, base + ".cpp"})) {
                file_failed(msg::preprocess_failed(arg));
                return true;
            }
            input = base + ".cpp";
            [[fallthrough]];
        case FileType::Cpp:
            if (!run({tools.tool("molvex"), input})) {
                file_failed(msg::compile_failed(arg));
                return true;
            }
            // Named by the compiler's own rule, which differs from X.s for a name like a.b.c.
            input = compiler_output(input);
            [[fallthrough]];
        case FileType::Assembly:
            if (options.compile_only != 0) return true;
            if (!run({tools.tool("okrand"), "-lo", input})) {
                file_failed(msg::assemble_failed(arg));
                return true;
            }
            input = cut_extension(input) + ".rel";
            [[fallthrough]];
        case FileType::Object:
            if (!linking()) return true;
            if (!list(input)) {
                host.err(msg::kCannotOpenList);
                return false;
            }
            return true;
        }
        return true;
    }

    int main(const std::vector<std::string>& args) {
        const std::string program = args.empty() ? "tavrin" : args[0];
        switch (parse_options(args, options)) {
        case ParseResult::Ok: break;
        case ParseResult::Usage: host.out(msg::usage(program)); return 1;
        case ParseResult::OutputTooLong: host.out(msg::kOutputTooLong); return 1;
        }
        if (linking()) {
            const std::string out = as_link_output(options.output);
            link = {tools.tool("felvor"), "-im", "-b_CODE=0x200", "-b_BSS=0xC000", out + ".ihx"};
            link.push_back(tools.runtime());
            image = {tools.tool("ruskan"), out + ".gb", out + ".ihx"};
        }
        for (std::size_t i = options.first_file; i < args.size(); ++i)
            if (!process(args[i])) return 1;
        if (list_open) {
            // Written whole now: an assembler listing named link.lst (from a module link.s)
            // may have replaced the file since it was created.
            list_text += "# End\n";
            if (!host.write_list(std::string(kListName), list_text)) {
                host.err(msg::kCannotWriteList);
                return 1;
            }
        }
        if (!linking()) return any_failed ? 1 : 0;
        if (!run(link)) {
            host.out(msg::kLinkFailed);
            return 1;
        }
        if (!run(image)) {
            host.out(msg::kImageFailed);
            return 1;
        }
        return any_failed ? 1 : 0;
    }
};

} // namespace

int run_driver(const std::vector<std::string>& args, Host& host) {
    Driver driver(host);
    return driver.main(args);
}

} // namespace tavrin
