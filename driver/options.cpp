#include "options.h"

#include "names.h"

#include <cctype>

namespace tavrin {

namespace {

// An output name that leaves nothing to put the extension on is no name at all.
bool names_a_file(const std::string& base) {
    return !base.empty() && base.back() != '/';
}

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
                if (name.size() > kNameLimit) return ParseResult::OutputTooLong;
                options.output = cut_extension(host_path(name));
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
