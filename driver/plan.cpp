#include "plan.h"

#include "link_command.h"
#include "messages.h"
#include "names.h"

#include <deque>
#include <filesystem>
#include <map>

namespace tavrin {

namespace {

// A tool would take a name that begins with '-' for an option; ./-x is the same file.
std::string as_operand(const std::string& name) {
    return name.starts_with('-') ? "./" + name : name;
}

} // namespace

FilePlan plan_file(const std::string& arg, Stop stop, const std::string& base) {
    FilePlan plan;
    plan.arg = arg;
    // One line of link.lst names one file: a line feed or a carriage return would make two
    // names of it.
    if (arg.find_first_of(kit::link::kListLineEnds) != std::string::npos) {
        plan.refusal = msg::line_break(arg);
        return plan;
    }
    plan.name = as_operand(kit::host_path(arg));
    plan.type = classify_file(plan.name);
    const std::string made_base = as_operand(base);
    // The made file of this extension.
    auto made = [&](std::string_view extension) {
        return base.empty() ? kit::with_extension(plan.name, extension)
                            : made_base + "." + std::string(extension);
    };
    switch (plan.type) {
    case FileType::Unknown:
    case FileType::Hex: break;
    case FileType::C:
        plan.preprocessed = made("cpp");
        plan.made.push_back(plan.preprocessed);
        [[fallthrough]];
    case FileType::Cpp:
        plan.assembly = made("s");
        plan.made.push_back(plan.assembly);
        break;
    case FileType::Image:
    case FileType::Song:
        plan.assembly = made("s");
        plan.made.push_back(plan.assembly);
        break;
    case FileType::Assembly: plan.assembly = plan.name; break;
    case FileType::Object:
    case FileType::Library: plan.object = plan.name; break;
    }
    // Whatever has assembly is assembled, unless the run stops after compiling.
    if (!plan.assembly.empty() && stop != Stop::AfterCompiling) {
        plan.object = made("rel");
        plan.listing = made("lst");
        plan.made.push_back(plan.object);
        plan.made.push_back(plan.listing);
    }
    bool too_long = arg.size() > kit::kPathLimit;
    for (const std::string& file : plan.made) too_long = too_long || file.size() > kit::kPathLimit;
    if (too_long) {
        plan.refusal = msg::name_too_long(arg);
        plan.made.clear();
    }
    return plan;
}

namespace {

// A name that a file argument or the run gives: what it is and whose it is.
struct Claim {
    std::string owner; // the argument, "the link" or "the image"
    std::size_t file;  // the argument's index; files.size() for the run's own
    bool input;        // named by the user (or the run-time object), not made
    std::string name;
};

class ClashFinder {
public:
    explicit ClashFinder(Host& host) : host_(host) {}

    // Adds a claim; gives the earlier claim on the same file, if any.
    const Claim* add(Claim claim) {
        std::vector<std::string> keys = keys_of(claim.name);
        const Claim* earlier = nullptr;
        for (const std::string& key : keys) {
            const auto it = seen_.find(key);
            if (it == seen_.end()) continue;
            earlier = &claims_[it->second];
            break;
        }
        claims_.push_back(std::move(claim));
        for (std::string& key : keys) seen_.try_emplace(std::move(key), claims_.size() - 1);
        return earlier;
    }

private:
    // The texts under which two names of one file meet: the name itself, normalised; the
    // file, if it exists; its place in its directory, if the directory exists.
    std::vector<std::string> keys_of(const std::string& name) {
        const std::filesystem::path path = std::filesystem::path(name).lexically_normal();
        std::vector<std::string> keys{"name " + path.string()};
        if (const auto file = host_.identity(name))
            keys.push_back("file " + std::to_string(file->device) + ":" +
                           std::to_string(file->inode));
        const std::string last = path.filename().string();
        if (last.empty() || last == "." || last == "..") return keys;
        const std::string dir = path.has_parent_path() ? path.parent_path().string() : ".";
        if (const auto parent = host_.identity(dir))
            keys.push_back("entry " + std::to_string(parent->device) + ":" +
                           std::to_string(parent->inode) + "/" + last);
        return keys;
    }

    Host& host_;
    std::deque<Claim> claims_; // stable: add() hands out pointers
    std::map<std::string, std::size_t> seen_;
};

} // namespace

std::vector<std::string> find_clashes(const std::vector<FilePlan>& files,
                                      const std::optional<RunOutputs>& outputs, Host& host) {
    const std::size_t run = files.size();
    ClashFinder finder(host);
    std::vector<std::string> lines;
    // A made file against what it meets: an input would be written over, another maker's
    // file would be written twice.
    auto made = [&](const Claim& claim) {
        const Claim* earlier = finder.add(claim);
        if (earlier == nullptr) return;
        if (earlier->input)
            lines.push_back(msg::clash_overwrite(claim.owner, earlier->owner));
        else if (earlier->file != claim.file)
            lines.push_back(msg::clash_both_make(earlier->owner, claim.owner, earlier->name));
    };

    if (outputs) finder.add({outputs->runtime, run, true, outputs->runtime});
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FilePlan& file = files[i];
        if (file.name.empty()) continue;
        const Claim* earlier = finder.add({file.arg, i, true, file.name});
        // The run-time object named again is the linker's to report; only writing over it is
        // a clash.
        const bool runtime_again = earlier != nullptr && earlier->input && earlier->file == run;
        if (earlier != nullptr && !runtime_again) {
            if (earlier->input) {
                // Named twice: its files are the same files, no clash of their own.
                lines.push_back(msg::clash_same_file(earlier->owner, file.arg));
                continue;
            }
            lines.push_back(msg::clash_overwrite(earlier->owner, file.arg));
        }
        for (const std::string& name : file.made) made({file.arg, i, false, name});
    }
    if (outputs) {
        for (const std::string* name :
             {&outputs->list, &outputs->hex, &outputs->map, &outputs->symbols})
            made({std::string(msg::kTheLink), run, false, *name});
        made({std::string(msg::kTheImage), run + 1, false, outputs->image});
    }
    return lines;
}

} // namespace tavrin
