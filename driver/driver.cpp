#include "driver.h"

#include "cartridge.h"
#include "layout.h"
#include "library_format.h"
#include "link_command.h"
#include "messages.h"
#include "module_areas.h"
#include "names.h"
#include "options.h"
#include "plan.h"
#include "program_info.h"
#include "toolbox.h"
#include "version.h"

#include <algorithm>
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

// Where one file's echo lines and messages go: straight out when the files are built one after
// the other; kept, with what its steps wrote, when they are built side by side, and written out
// when the file's turn comes in command-line order.
class Transcript {
public:
    Transcript(Host& host, bool kept, bool quiet)
        : host_(host), kept_(kept), quiet_(quiet), apart_(host.streams_apart()) {}

    void out(std::string_view text) { add({false, std::string(text)}); }
    void err(std::string_view text) { add({true, std::string(text)}); }
    // A step's command line, unless the run is quiet.
    void echo(std::string_view command) {
        if (!quiet_) out(msg::echo(command));
    }
    // The driver's own message: on standard output, and on standard error too when that is
    // another file, so that a build system or an editor that reads standard error sees it.
    void message(std::string_view text) {
        out(text);
        if (apart_) err(text);
    }
    void add(StepText piece) {
        if (!kept_)
            write(piece);
        else
            pieces_.push_back(std::move(piece));
    }
    void write_out() {
        for (const StepText& piece : pieces_) write(piece);
        pieces_.clear();
    }

private:
    void write(const StepText& piece) {
        if (piece.error)
            host_.err(piece.text);
        else
            host_.out(piece.text);
    }

    Host& host_;
    bool kept_;
    bool quiet_;
    bool apart_;
    std::vector<StepText> pieces_;
};

// A step of one file: the command, the file it must write, and what is said when it fails.
struct Step {
    Command command;
    std::string output;
    std::string failure;
};

// One file argument on its way through its steps.
struct FileRun {
    const FilePlan* plan = nullptr;
    Transcript transcript;
    std::vector<Step> steps;
    std::size_t next = 0;               // the step that runs, or runs next
    std::optional<FileIdentity> before; // the running step's output before it started
    bool failed = false;                // a step failed, or the file has none it can take

    bool ended() const { return failed || next == steps.size(); }
};

struct Driver {
    Host& host;
    Toolbox tools;
    Options options;
    Stop stop = Stop::Nothing;
    std::optional<RunOutputs> outputs; // in a linking run
    Command link;
    Command image;
    bool list_open = false;
    std::string list_text;            // written out whole after the last file
    std::vector<std::string> objects; // the modules listed, as the tools name them
    bool any_failed = false;

    explicit Driver(Host& h) : host(h), tools(h) {}

    // The outcome of a step as the driver counts it; true when it succeeded.
    static bool succeeded(const StepOutcome& outcome, const Command& command, Transcript& said) {
        if (outcome.kind == StepOutcome::Kind::NotStarted)
            said.err(msg::cannot_start(command[0], std::strerror(outcome.value)));
        else if (outcome.kind == StepOutcome::Kind::Killed)
            said.err(msg::killed(command[0], outcome.value));
        return outcome.result() == 0;
    }

    // Echoes and runs one command; true when it succeeded.
    bool run(const Command& command, Transcript& said) {
        said.echo(command_text(command));
        if (!options.quiet) return succeeded(host.run(command), command, said);
        host.start(0, command);
        FinishedStep done = host.wait_any();
        keep_output(done, said);
        return succeeded(done.outcome, command, said);
    }

    // What a captured step wrote goes on in its order; a quiet run drops what a step that
    // succeeded wrote on standard output (the tools' progress lines), never what it wrote on
    // standard error.
    void keep_output(FinishedStep& done, Transcript& said) const {
        const bool quiet_success = options.quiet && done.outcome.result() == 0;
        for (StepText& piece : done.output)
            if (piece.error || !quiet_success) said.add(std::move(piece));
    }

    // Whether a step whose output the next step reads wrote it: every tool writes by renaming
    // a new file over the old, so a written output is a file that was not there before.
    bool wrote(const Command& command, const std::string& output,
               const std::optional<FileIdentity>& before, Transcript& said) {
        const std::optional<FileIdentity> after = host.identity(output);
        if (after && after->kind == FileIdentity::Kind::Regular && after != before) return true;
        said.err(msg::not_written(command[0], output));
        return false;
    }

    // Runs a step whose output the next step reads: it succeeded only when the tool did and
    // the output is a file this step wrote.
    bool run_writing(const Command& command, const std::string& output, Transcript& said) {
        const std::optional<FileIdentity> before = host.identity(output);
        return run(command, said) && wrote(command, output, before, said);
    }

    // A step of one file failed: the file's later steps are skipped, the run goes on.
    void file_failed(FileRun& file, const std::string& message) {
        file.transcript.message(message);
        file.failed = true;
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
        objects.push_back(object);
        return true;
    }

    // The user's -D, -U and -I options, in their order, come before the names. A step that reads
    // the user's own file gets the name as the user wrote it.
    Command preprocess_command(const FilePlan& file) {
        // Without the predefined PC and MS-DOS, which name the preprocessor's first host, and
        // with the kit's own name, which the user's -U removes.
        Command command{tools.tool("prendu"), "-N",
                        "-D__GBKIT__=" + std::string(kit::kVersionNumber)};
        command.insert(command.end(), options.preprocessor_options.begin(),
                       options.preprocessor_options.end());
        if (!file.dependencies.empty()) {
            // The rule's target is what a build system asks for: the object, or under -c the
            // assembly.
            const std::string& made = file.object.empty() ? file.assembly : file.object;
            command.push_back("--deps=" + file.dependencies);
            command.push_back("--deps-target=" + (options.dependency_target.empty()
                                                      ? made
                                                      : options.dependency_target));
            if (options.phony_headers) command.push_back("--deps-phony");
        }
        command.push_back(file.name);
        command.push_back(file.preprocessed);
        return command;
    }

    // png2tiles and song2gb name their output by the kit's rule themselves; a file made
    // elsewhere (--objdir, -o) is named to them. Every image gets the --png- options.
    Command converter_command(const FilePlan& file) {
        Command command{tools.tool(file.type == FileType::Song ? "song2gb" : "png2tiles"), "-a"};
        if (file.type == FileType::Image) {
            const ImageRequest& images = options.images;
            if (images.colour) command.push_back("-c");
            if (images.first_palette) {
                command.push_back("-p");
                command.push_back(std::to_string(*images.first_palette));
            }
            if (images.packed) command.push_back("-z");
        }
        if (file.assembly != kit::with_extension(file.name, "s")) {
            command.push_back("-o");
            command.push_back(file.assembly);
        }
        command.push_back(file.name);
        return command;
    }

    // Under -z the compiler gets -O, under -g its -g, under --verbose-asm its -t.
    Command compile_command(const FilePlan& file) {
        Command command{tools.tool("molvex")};
        if (options.optimise) command.push_back("-O");
        if (options.line_table) command.push_back("-g");
        if (options.source_comments) command.push_back("-t");
        const std::string& input = file.type == FileType::C ? file.preprocessed : file.name;
        // The compiler writes beside its input unless told; C files in --objdir need no telling.
        if (file.assembly != kit::with_extension(input, "s"))
            command.push_back("--out=" + file.assembly);
        command.push_back(input);
        return command;
    }

    // The assembler writes X.rel and X.lst beside X.s unless told where.
    Command assemble_command(const FilePlan& file) {
        Command command{tools.tool("okrand"), "-lo"};
        if (file.object != kit::with_extension(file.assembly, "rel"))
            command.push_back("--out=" + file.object);
        command.push_back(file.assembly);
        return command;
    }

    // The steps for one file argument, in order; a file that none can take has failed.
    FileRun plan_steps(const FilePlan& file, bool kept) {
        FileRun run{&file, Transcript(host, kept, options.quiet), {}, 0, std::nullopt, false};
        if (!file.refusal.empty()) {
            file_failed(run, file.refusal);
            return run;
        }
        std::vector<Step>& steps = run.steps;
        switch (file.type) {
        case FileType::Unknown: file_failed(run, msg::unknown_type(file.arg)); return run;
        case FileType::Hex:
            // No step would notice that it is missing.
            if (!host.identity(file.name)) file_failed(run, msg::no_such_file(file.arg));
            return run;
        case FileType::C:
            steps.push_back(
                {preprocess_command(file), file.preprocessed, msg::preprocess_failed(file.arg)});
            [[fallthrough]];
        case FileType::Cpp:
            steps.push_back({compile_command(file), file.assembly, msg::compile_failed(file.arg)});
            break;
        case FileType::Image:
        case FileType::Song:
            // A converter never replaces a file it did not make (the user's own tiles.s).
            steps.push_back(
                {converter_command(file), file.assembly, msg::convert_failed(file.arg)});
            break;
        case FileType::Assembly:
        case FileType::Object:
        case FileType::Library: break;
        }
        if (!file.assembly.empty() && stop != Stop::AfterCompiling)
            steps.push_back({assemble_command(file), file.object, msg::assemble_failed(file.arg)});
        return run;
    }

    // Echoes the file's next step before it starts.
    const Command& begin_step(FileRun& file) {
        const Step& step = file.steps[file.next];
        file.before = host.identity(step.output);
        file.transcript.echo(command_text(step.command));
        return step.command;
    }

    // Takes the outcome of the file's running step: on to the next step, or the file failed.
    void end_step(FileRun& file, const StepOutcome& outcome) {
        const Step& step = file.steps[file.next];
        if (succeeded(outcome, step.command, file.transcript) &&
            wrote(step.command, step.output, file.before, file.transcript))
            ++file.next;
        else
            file_failed(file, step.failure);
    }

    // A file whose steps have ended: its module goes into the link list. False when the run
    // must end at once.
    bool finish(FileRun& file) {
        file.transcript.write_out();
        if (file.failed || stop != Stop::Nothing || file.plan->object.empty()) return true;
        if (list(file.plan->object)) return true;
        host.err(msg::kCannotOpenList);
        return false;
    }

    // Builds the files one after the other; false when the run must end at once.
    bool build_in_turn(const std::vector<FilePlan>& files) {
        for (const FilePlan& plan : files) {
            FileRun file = plan_steps(plan, false);
            while (!file.ended()) end_step(file, host.run(begin_step(file)));
            if (!finish(file)) return false;
        }
        return true;
    }

    // Builds up to `jobs` files at once, each file's steps in their order; each file's echo
    // lines and messages come out whole, in command-line order, once it and every file before
    // it have ended. False when the run must end at once: the steps still running are waited
    // for, and no other starts.
    bool build_side_by_side(const std::vector<FilePlan>& files, std::size_t jobs) {
        std::vector<FileRun> runs;
        runs.reserve(files.size());
        std::size_t running = 0;
        std::size_t finished = 0;
        bool ending = false;
        for (;;) {
            while (!ending && finished < runs.size() && runs[finished].ended())
                ending = !finish(runs[finished++]);
            if (ending ? running == 0 : finished == files.size()) return !ending;
            if (!ending && running < jobs && runs.size() < files.size()) {
                runs.push_back(plan_steps(files[runs.size()], true));
                FileRun& file = runs.back();
                if (!file.ended()) {
                    host.start(runs.size() - 1, begin_step(file));
                    ++running;
                }
                continue;
            }
            FinishedStep done = host.wait_any();
            FileRun& file = runs.at(done.job);
            keep_output(done, file.transcript);
            end_step(file, done.outcome);
            if (!file.ended() && !ending)
                host.start(done.job, begin_step(file));
            else
                --running;
        }
    }

    // The driver's own message, outside a file's transcript.
    void say(std::string_view text) { Transcript(host, false, options.quiet).message(text); }

    // What the objects to be linked declare, with the library members the link takes; a file
    // that is no object of the kit adds nothing.
    ProgramNeeds read_needs() {
        ProgramNeeds needs;
        std::vector<LibraryMemberAreas> members;
        auto read = [&](const std::string& file) {
            std::string text;
            // A file read only in part tells nothing either.
            if (!host.read_file(file, [&](std::string_view piece) {
                    text.append(piece);
                    return true;
                }))
                return;
            if (!kit::library::is_library(text)) {
                if (const auto modules = kit::object::read_module_areas(text))
                    needs.add(file, *modules);
                return;
            }
            for (const kit::library::Member& member : kit::library::read_library(text).members) {
                auto modules = kit::object::read_module_areas(
                    std::string_view(text).substr(member.begin, member.end - member.begin));
                if (modules) members.push_back({file, member.always, std::move(*modules)});
            }
        };
        read(outputs->runtime);
        for (const std::string& object : objects) read(object);
        needs.add_linked_members(members);
        return needs;
    }

    // Links and makes the image; the exit status.
    int link_and_image() {
        if (!list_open) {
            // Only the run-time would be linked: no program, and the outputs stay as they are.
            say(msg::kNothingToLink);
            return 1;
        }
        const Cartridge cartridge = choose_cartridge(options.cartridge, read_needs());
        if (!cartridge.refusal.empty()) {
            host.release_list();
            say(cartridge.refusal);
            return 1;
        }
        // The options come after the linker's letters, and before the image maker's names.
        link.insert(link.begin() + 2, cartridge.link_options.begin(), cartridge.link_options.end());
        image.insert(image.begin() + 1, cartridge.image_options.begin(),
                     cartridge.image_options.end());
        list_text += "# End\n";
        if (!host.write_list(list_text)) {
            host.err(msg::kCannotWriteList);
            return 1;
        }
        // The list is another run's again once the linker has read it.
        Transcript said(host, false, options.quiet);
        const bool linked = run_writing(link, outputs->hex, said);
        host.release_list();
        if (!linked) {
            say(msg::kLinkFailed);
            return 1;
        }
        if (!run_writing(image, outputs->image, said)) {
            say(msg::kImageFailed);
            return 1;
        }
        return any_failed ? 1 : 0;
    }

    // Where a file's made files go, without their extension: the one file's output under -c
    // or -s with -o, the object directory, or beside the file (empty).
    std::string made_base(const std::string& arg) const {
        if (stop != Stop::Nothing && options.output_given) return options.output;
        const std::string name = kit::host_path(arg);
        if (options.objdir.empty()) return {};
        const std::string_view last = std::string_view(name).substr(kit::component_start(name));
        std::string base = options.objdir;
        if (base.back() != '/') base += '/';
        return base.append(kit::stem(last));
    }

    // Under -MD each C file's rule: X.d beside its object, or the file -MF names, which holds
    // one file's rule. False when -MF would be written for several files.
    bool plan_dependencies(std::vector<FilePlan>& files) {
        if (!options.dependencies) return true;
        const auto c_files = std::count_if(files.begin(), files.end(), [](const FilePlan& file) {
            return file.type == FileType::C && file.refusal.empty();
        });
        if (!options.dependency_file.empty() && c_files > 1) {
            say(msg::kRuleOfOneFile);
            return false;
        }
        for (FilePlan& file : files) {
            if (file.type != FileType::C || !file.refusal.empty()) continue;
            file.dependencies = options.dependency_file.empty()
                                    ? kit::with_extension(file.preprocessed, "d")
                                    : options.dependency_file;
            file.made.push_back(file.dependencies);
        }
        return true;
    }

    int main(const std::vector<std::string>& args) {
        const std::string program = args.empty() ? "tavrin" : args[0];
        switch (parse_options(args, options)) {
        case ParseResult::Ok: break;
        case ParseResult::Usage: host.out(msg::usage(program)); return 1;
        case ParseResult::Help: host.out(msg::usage(program)); return 0;
        case ParseResult::Version: host.out(kit::version_line("tavrin")); return 0;
        case ParseResult::OutputTooLong: say(msg::kOutputTooLong); return 1;
        case ParseResult::BadJobs: say(msg::bad_jobs(options.jobs_text, kMostJobs)); return 1;
        case ParseResult::BadOption: say(options.refusal); return 1;
        }
        if (const std::optional<std::string> refusal = refuse_request(options.cartridge)) {
            say(*refusal);
            return 1;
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

        if (stop != Stop::Nothing && options.output_given && options.files.size() > 1) {
            say(msg::kOutputOfOneFile);
            return 1;
        }
        if (!options.objdir.empty()) {
            const std::optional<FileIdentity> dir = host.identity(options.objdir);
            if (!dir || dir->kind != FileIdentity::Kind::Directory) {
                say(msg::no_such_directory(options.objdir));
                return 1;
            }
        }
        std::vector<FilePlan> files;
        for (const std::string& arg : options.files)
            files.push_back(plan_file(arg, stop, made_base(arg)));
        if (!plan_dependencies(files)) return 1;
        // Nothing runs and nothing is written when a step would write over what another reads.
        const std::vector<std::string> clashes = find_clashes(files, outputs, host);
        for (const std::string& line : clashes) say(line);
        if (!clashes.empty()) return 1;

        const std::size_t jobs = std::min(options.jobs, files.size());
        // A quiet run captures what the steps write, so that it can drop their progress lines.
        const bool captured = jobs > 1 || options.quiet;
        if (!(captured ? build_side_by_side(files, jobs) : build_in_turn(files))) return 1;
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
