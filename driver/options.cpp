#include "options.h"

#include "names.h"

#include <cctype>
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

// The longest extension the driver puts on the output name.
constexpr std::size_t kOutputExtension = 4; // ".ihx", ".map"

} // namespace

ParseResult parse_options(const std::vector<std::string>& args, Options& options) {
    if (args.size() < 2) return ParseResult::Usage;
    std::size_t i = 1;
    while (i < args.size() && !args[i].empty() && args[i][0] == '-') {
        const std::string& group = args[i++];
        for (std::size_t k = 1; k < group.size(); ++k) {
            const char letter =
                static_cast<char>(std::tolower(static_cast<unsigned char>(group[k])));
            if (letter == 'c') {
                ++options.compile_only;
            } else if (letter == 's') {
                ++options.assemble_only;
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
