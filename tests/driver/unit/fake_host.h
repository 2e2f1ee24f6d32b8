// A host that runs nothing: it records the commands, answers from a script, and keeps a
// make-believe disk on which every tool that ends well writes its outputs.
#pragma once

#include "host.h"
#include "names.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tavrin::testing {

class FakeHost final : public Host {
public:
    std::vector<std::vector<std::string>> commands;
    std::vector<std::string> events; // "run TOOL", "start TOOL", "end TOOL", "lock", "release"
    std::map<std::string, StepOutcome> outcomes; // by argv[0]; absent: exit 0
    std::set<std::string> files{"bin/prendu", "bin/molvex",    "bin/okrand",    "bin/felvor",
                                "bin/ruskan", "bin/png2tiles", "lib/hovrel.rel"};
    // The kit that holds the driver: none by default, so that the tools keep the short names
    // bin/okrand and lib/hovrel.rel in what the tests compare.
    std::optional<std::string> kit;
    // The disk: every name exists as a file of its own unless it is missing or a directory.
    std::set<std::string> missing;
    std::set<std::string> directories;
    std::map<std::string, std::string> aliases; // a name and the file it is another name of
    std::set<std::string> unwritten;            // outputs the tools leave as they were
    // What files hold, for the driver's reading; any other file cannot be read.
    std::map<std::string, std::string> contents;
    std::set<std::string> read_errors; // files whose reading fails after their last piece
    std::vector<std::string> reads;    // the files read, in order
    bool apart = false;                // standard error another file than standard output
    bool list_lockable = true;
    bool list_writable = true;
    int list_locks = 0;
    bool list_held = false;
    std::string list;
    std::string out_text;
    std::string err_text;

    // What a tool writes as it runs, by the command's text: on its standard output, and on
    // its standard error.
    std::map<std::string, std::string> says;
    std::map<std::string, std::string> complains;
    std::map<std::string, StepOutcome> command_outcomes; // by the command's text, before outcomes
    std::string both_text;                               // out_text and err_text as they came
    // Steps that start() began: wait_any() ends the newest first, or else the oldest.
    bool newest_first = true;
    std::size_t most_running = 0; // the most steps that ran at once

    StepOutcome run(const std::vector<std::string>& argv) override {
        commands.push_back(argv);
        events.push_back("run " + tool_name(argv));
        for (const StepText& piece : speech(argv)) piece.error ? err(piece.text) : out(piece.text);
        return finish(argv);
    }
    void start(std::size_t job, const std::vector<std::string>& argv) override {
        commands.push_back(argv);
        events.push_back("start " + tool_name(argv));
        running.push_back({job, argv});
        most_running = std::max(most_running, running.size());
    }
    FinishedStep wait_any() override {
        const auto it = newest_first ? running.end() - 1 : running.begin();
        const auto [job, argv] = *it;
        running.erase(it);
        events.push_back("end " + tool_name(argv));
        return {job, finish(argv), speech(argv)};
    }
    bool is_file(const std::string& path) override { return files.count(path) != 0; }
    std::optional<FileIdentity> identity(const std::string& path) override {
        const std::string name = file_of(path);
        if (missing.count(name) != 0) return std::nullopt;
        FileIdentity id;
        if (directories.count(name) != 0) id.kind = FileIdentity::Kind::Directory;
        auto [it, added] = inodes.try_emplace(name, next_inode);
        if (added) ++next_inode;
        id.inode = it->second;
        return id;
    }
    // Gives the file in small pieces, as a reader must take them.
    bool read_file(const std::string& path,
                   const std::function<bool(std::string_view)>& take) override {
        reads.push_back(path);
        const auto it = contents.find(file_of(path));
        if (it == contents.end()) return false;
        const std::string_view text = it->second;
        for (std::size_t at = 0; at < text.size(); at += 5)
            if (!take(text.substr(at, 5))) break;
        return read_errors.count(file_of(path)) == 0;
    }
    std::optional<std::string> own_kit() override { return kit; }
    bool lock_list(const std::string& name) override {
        ++list_locks;
        events.push_back("lock");
        list.clear();
        list_held = name == "link.lst" && list_lockable;
        return list_held;
    }
    bool write_list(std::string_view text) override {
        list = text;
        return list_held && list_writable;
    }
    void release_list() override {
        if (list_held) events.push_back("release");
        list_held = false;
    }
    void out(std::string_view text) override {
        out_text += text;
        both_text += text;
    }
    void err(std::string_view text) override {
        err_text += text;
        both_text += text;
    }
    bool streams_apart() override { return apart; }

    // A tool's output is a new file under its name.
    void write(const std::string& path) {
        const std::string name = file_of(path);
        missing.erase(name);
        inodes[name] = next_inode++;
    }

    // The commands as their echoed text, one a line.
    std::string command_lines() const {
        std::string text;
        for (const auto& argv : commands) text += text_of(argv) + "\n";
        return text;
    }

private:
    static std::string text_of(const std::vector<std::string>& argv) {
        std::string text;
        for (std::size_t i = 0; i < argv.size(); ++i) text += (i ? " " : "") + argv[i];
        return text;
    }
    std::vector<StepText> speech(const std::vector<std::string>& argv) const {
        std::vector<StepText> pieces;
        const std::string command = text_of(argv);
        if (const auto said = says.find(command); said != says.end())
            pieces.push_back({false, said->second});
        if (const auto said = complains.find(command); said != complains.end())
            pieces.push_back({true, said->second});
        return pieces;
    }
    // How the step ends; one that ends well writes its outputs.
    StepOutcome finish(const std::vector<std::string>& argv) {
        StepOutcome outcome;
        if (const auto it = command_outcomes.find(text_of(argv)); it != command_outcomes.end())
            outcome = it->second;
        else if (const auto tool = outcomes.find(argv.at(0)); tool != outcomes.end())
            outcome = tool->second;
        if (outcome.result() == 0)
            for (const std::string& output : outputs_of(argv))
                if (unwritten.count(output) == 0) write(output);
        return outcome;
    }

    std::vector<std::pair<std::size_t, std::vector<std::string>>> running;
    std::string file_of(const std::string& path) const {
        const std::string name = std::filesystem::path(path).lexically_normal().string();
        const auto alias = aliases.find(name);
        return alias == aliases.end() ? name : alias->second;
    }
    static std::string tool_name(const std::vector<std::string>& argv) {
        const std::string& tool = argv.at(0);
        return tool.substr(tool.rfind('/') + 1);
    }
    // What each tool writes, by the kit's name rule.
    static std::vector<std::string> outputs_of(const std::vector<std::string>& argv) {
        const std::string tool = tool_name(argv);
        if (tool == "prendu" && argv.size() > 2) return {argv.back()};
        if (tool == "png2tiles" && argv.size() > 1) {
            const auto named = std::find(argv.begin(), argv.end(), "-o");
            if (named != argv.end() && named + 1 != argv.end()) return {*(named + 1)};
            return {kit::with_extension(argv.back(), "s")};
        }
        // The compiler's and the assembler's options come before their one file; --out= names
        // what they write.
        std::string named;
        for (const std::string& arg : argv)
            if (arg.starts_with("--out=")) named = arg.substr(6);
        if (tool == "molvex" && argv.size() > 1)
            return {named.empty() ? kit::with_extension(argv.back(), "s") : named};
        if (tool == "okrand" && argv.size() > 2) {
            const std::string object =
                named.empty() ? kit::with_extension(argv.back(), "rel") : named;
            return {object, kit::with_extension(object, "lst")};
        }
        if (tool == "felvor")
            for (const std::string& arg : argv)
                if (kit::has_extension(arg, "ihx"))
                    return {arg, kit::with_extension(arg, "map"), kit::with_extension(arg, "sym")};
        if (tool == "ruskan" && argv.size() > 2) return {argv[argv.size() - 2]};
        return {};
    }

    std::map<std::string, std::uint64_t> inodes;
    std::uint64_t next_inode = 1;
};

} // namespace tavrin::testing
