#include "options.h"

#include "file_types.h"
#include "names.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

namespace tavrin {

namespace {

// An output name that leaves nothing to put the extension on, or names a directory, is no
// name at all.
bool names_a_file(const std::string& base) {
    const std::string_view last = std::string_view(base).substr(kit::component_start(base));
    return !last.empty() && last != "." && last != "..";
}

// -Dname or -Dname=value as the preprocessor takes it; a definition needs a name.
std::optional<std::string> define_option(const std::string& text) {
    if (text.empty() || text[0] == '=') return std::nullopt;
    return "-D" + text;
}

// The preprocessor puts a directory's text straight in front of the included name, so the
// driver gives it the separator that a user leaves off.
std::optional<std::string> include_option(const std::string& dir) {
    if (dir.empty()) return std::nullopt;
    const bool separated = dir.back() == '/' || dir.back() == '\\';
    return "-I" + dir + (separated ? "" : "/");
}

// A number of jobs: decimal digits only, from 1 to kMostJobs.
std::optional<std::size_t> job_count(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::size_t count = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        count = count * 10 + static_cast<std::size_t>(c - '0');
        if (count > kMostJobs) return std::nullopt;
    }
    if (count < 1) return std::nullopt;
    return count;
}

// "-O" alone, followed by a file the driver builds or by another option, asks for the optimiser
// as other compilers' drivers take it. Taken as -o it would name the output after a source and
// leave that source out of the build, or name it after an option (-O -o game), which nobody
// means; "-O name" with any other name stays the output's name.
bool asks_for_optimiser(const std::vector<std::string>& args, std::size_t group) {
    if (args[group] != "-O" || group + 1 >= args.size()) return false;
    if (args[group + 1].size() > 1 && args[group + 1][0] == '-') return true;
    switch (classify_file(args[group + 1])) {
    case FileType::C:
    case FileType::Cpp:
    case FileType::Assembly:
    case FileType::Object:
    case FileType::Image: return true;
    case FileType::Unknown:
    case FileType::Hex: return false;
    }
    return false;
}

// The longest extension the driver puts on the output name.
constexpr std::size_t kOutputExtension = 4; // ".ihx", ".map"

} // namespace

ParseResult parse_options(const std::vector<std::string>& args, Options& options) {
    if (args.size() < 2) return ParseResult::Usage;
    std::size_t i = 1;
    while (i < args.size() && !args[i].empty() && args[i][0] == '-') {
        if (asks_for_optimiser(args, i)) {
            options.optimise = true;
            ++i;
            continue;
        }
        const std::string& group = args[i++];
        for (std::size_t k = 1; k < group.size(); ++k) {
            const char letter =
                static_cast<char>(std::tolower(static_cast<unsigned char>(group[k])));
            if (letter == 'c') {
                ++options.compile_only;
            } else if (letter == 's') {
                ++options.assemble_only;
            } else if (letter == 'z') {
                // -O is taken as -o but where it cannot mean that (asks_for_optimiser).
                options.optimise = true;
            } else if (letter == 'o') {
                // The name is the next argument; the rest of this group is ignored.
                if (i >= args.size()) return ParseResult::Usage;
                const std::string& name = args[i++];
                std::string output(kit::stem(kit::host_path(name)));
                if (output.size() + kOutputExtension > kit::kPathLimit)
                    return ParseResult::OutputTooLong;
                options.output = std::move(output);
                if (!names_a_file(options.output)) return ParseResult::Usage;
                break;
            } else if (letter == 'd' || letter == 'i' || letter == 'j') {
                // The text is the rest of the group, or the next argument.
                std::string text = group.substr(k + 1);
                if (text.empty()) {
                    if (i >= args.size()) return ParseResult::Usage;
                    text = args[i++];
                }
                if (letter == 'j') {
                    const std::optional<std::size_t> jobs = job_count(text);
                    if (!jobs) {
                        options.jobs_text = std::move(text);
                        return ParseResult::BadJobs;
                    }
                    options.jobs = *jobs;
                    break;
                }
                std::optional<std::string> option =
                    letter == 'd' ? define_option(text) : include_option(text);
                if (!option) return ParseResult::Usage;
                options.preprocessor_options.push_back(std::move(*option));
                break;
            } else {
                return ParseResult::Usage;
            }
        }
    }
    if (i >= args.size()) return ParseResult::Usage;
    options.first_file = i;
    return ParseResult::Ok;
}

} // namespace tavrin
