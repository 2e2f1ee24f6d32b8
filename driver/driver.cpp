#include "driver.h"

#include "layout.h"
#include "link_command.h"
#include "messages.h"
#include "options.h"
#include "plan.h"
#include "toolbox.h"

#include <cstring>
#include <string_view>

namespace tavrin {

namespace {

constexpr std::string_view kListName = "link.lst";

using Command = std::vector<std::string>;

// The linker would pass over an output name it does not take for a file (#game.ihx) and take
// the run-time object for its output. ./#game is the same file.
std::string as_link_output(const std::string& name) {
    return !name.empty() && kit::link::names_file(name[0]) ? name : "./" + name;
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
    Stop stop = Stop::Nothing;
    std::optional<RunOutputs> outputs; // in a linking run
    Command link;
    Command image;
    bool list_open = false;
    std::string list_text; // written out whole after the last file
    bool any_failed = false;

    explicit Driver(Host& h) : host(h), tools(h) {}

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

    // Runs a step whose output the next step reads: it succeeded only when the tool did and
    // the output is a file this step wrote. Every tool writes by renaming a new file over the
    // old, so a written output is a file that was not there before.
    bool run_writing(const Command& command, const std::string& output) {
        const std::optional<FileIdentity> before = host.identity(output);
        if (!run(command)) return false;
        const std::optional<FileIdentity> after = host.identity(output);
        if (after && after->kind == FileIdentity::Kind::Regular && after != before) return true;
        host.err(msg::not_written(command[0], output));
        return false;
    }

    // A step of one file failed: the file's later steps are skipped, the run goes on.
    void file_failed(const std::string& message) {
        host.out(message);
        any_failed = true;
    }

    // Adds a module to the link list; false when the list cannot be created.
    bool list(const std::string& object) {
        if (!list_open) {
            if (!host.lock_list(std::string(kListName))) return false;
            list_open = true;
            link.push_back("@" + std::string(kListName));
        }
        // The linker would take the line for a comment; ./#x.rel is the same file.
        if (kit::link::is_list_comment(object)) list_text += "./";
        list_text += object;
        list_text += '\n';
        return true;
    }

    // The user's -D and -I options, in their order, come before the names. A step that reads
    // the user's own file gets the name as the user wrote it.
    Command preprocess_command(const FilePlan& file) {
        Command command{tools.tool("prendu")};
        command.insert(command.end(), options.preprocessor_options.begin(),
                       options.preprocessor_options.end());
        command.push_back(file.name);
        command.push_back(file.preprocessed);
        return command;
    }

    // Runs the steps for one file argument; false when the run must end at once.
    bool process(const FilePlan& file) {
        if (!file.refusal.empty()) {
            file_failed(file.refusal);
            return true;
        }
        switch (file.type) {
        case FileType::Unknown: file_failed(msg::unknown_type(file.arg)); return true;
        case FileType::Hex:
            // No step would notice that it is missing.
            if (!host.identity(file.name)) file_failed(msg::no_such_file(file.arg));
            return true;
        case FileType::C:
            if (!run_writing(preprocess_command(file), file.preprocessed)) {
                file_failed(msg::preprocess_failed(file.arg));
                return true;
            }
            [[fallthrough]];
        case FileType::Cpp:
            if (!run_writing({tools.tool("molvex"),
                              file.type == FileType::C ? file.preprocessed : file.name},
                             file.assembly)) {
                file_failed(msg::compile_failed(file.arg));
                return true;
            }
            [[fallthrough]];
        case FileType::Image:
            // png2tiles names its output by the kit's rule itself, and never replaces a file
            // it did not make (the user's own tiles.s).
            if (file.type == FileType::Image &&
                !run_writing({tools.tool("png2tiles"), "-a", file.name}, file.assembly)) {
                file_failed(msg::convert_failed(file.arg));
                return true;
            }
            [[fallthrough]];
        case FileType::Assembly:
            if (stop == Stop::AfterCompiling) return true;
            if (!run_writing({tools.tool("okrand"), "-lo", file.assembly}, file.object)) {
                file_failed(msg::assemble_failed(file.arg));
                return true;
            }
            [[fallthrough]];
        case FileType::Object:
            if (stop != Stop::Nothing) return true;
            if (!list(file.object)) {
                host.err(msg::kCannotOpenList);
                return false;
            }
            return true;
        }
        return true;
    }

    // Links and makes the image; the exit status.
    int link_and_image() {
        if (!list_open) {
            // Only the run-time would be linked: no program, and the outputs stay as they are.
            host.out(msg::kNothingToLink);
            return 1;
        }
        list_text += "# End\n";
        if (!host.write_list(list_text)) {
            host.err(msg::kCannotWriteList);
            return 1;
        }
        // The list is another run's again once the linker has read it.
        const bool linked = run_writing(link, outputs->hex);
        host.release_list();
        if (!linked) {
            host.out(msg::kLinkFailed);
            return 1;
        }
        if (!run_writing(image, outputs->image)) {
            host.out(msg::kImageFailed);
            return 1;
        }
        return any_failed ? 1 : 0;
    }

    int main(const std::vector<std::string>& args) {
        const std::string program = args.empty() ? "tavrin" : args[0];
        switch (parse_options(args, options)) {
        case ParseResult::Ok: break;
        case ParseResult::Usage: host.out(msg::usage(program)); return 1;
        case ParseResult::OutputTooLong: host.out(msg::kOutputTooLong); return 1;
        }
        if (options.compile_only != 0)
            stop = Stop::AfterCompiling;
        else if (options.assemble_only != 0)
            stop = Stop::AfterAssembling;
        if (stop == Stop::Nothing) {
            const std::string out = as_link_output(options.output);
            outputs = RunOutputs{std::string(kListName), out + ".ihx", out + ".map",
                                 out + ".sym",           out + ".gb",  tools.runtime()};
            // Case-sensitive, so that the C names Foo and foo stay two symbols; the symbols
            // for a debugger beside the map.
            link = {tools.tool("felvor"), "-imcy"};
            link.insert(link.end(), kit::layout::kLinkBases.begin(), kit::layout::kLinkBases.end());
            link.push_back(outputs->hex);
            link.push_back(outputs->runtime);
            image = {tools.tool("ruskan"), outputs->image, outputs->hex};
        }

        std::vector<FilePlan> files;
        for (std::size_t i = options.first_file; i < args.size(); ++i)
            files.push_back(plan_file(args[i], stop));
        // Nothing runs and nothing is written when a step would write over what another reads.
        const std::vector<std::string> clashes = find_clashes(files, outputs, host);
        for (const std::string& line : clashes) host.out(line);
        if (!clashes.empty()) return 1;

        for (const FilePlan& file : files)
            if (!process(file)) return 1;
        if (stop != Stop::Nothing) return any_failed ? 1 : 0;
        return link_and_image();
    }
};

} // namespace

int run_driver(const std::vector<std::string>& args, Host& host) {
    Driver driver(host);
    return driver.main(args);
}

} // namespace tavrin
