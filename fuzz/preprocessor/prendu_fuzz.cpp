// Feeds arbitrary source text to the preprocessor. The first byte chooses options, and may take
// the text's first line as a -D, -I or -U of the user's own; two in-memory headers can be
// included, and every other file name fails to open.
#include "prendu.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char header_a[] = "#define HA(x) x+1\nint ha = HA(__LINE__);\n#include \"b.h\"\n";
const char header_b[] =
    "#ifdef HA\nint hb = __FILE__;\n#endif\n#if defined(HB)\n#include \"a.h\"\n#endif\n";

std::FILE* open_memory(const char* text, std::size_t size) {
    return fmemopen(const_cast<char*>(text), size, "r");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    std::string source(reinterpret_cast<const char*>(data + 1), size - 1);

    std::vector<std::string> args;
    if (flags & 32) {
        // An option of the user's own, as the driver passes -D and -I on: the first line.
        const std::size_t end = std::min(source.find('\n'), source.size());
        static const char* const kinds[] = {"-D", "-I", "-U", "-D"};
        args.push_back(kinds[(flags >> 6) & 3] + source.substr(0, end));
        source.erase(0, end + 1);
    }
    std::FILE* in = source.empty() ? std::tmpfile() : open_memory(source.data(), source.size());
    if (!in) return 0;
    prendu::Host host;
    host.in = in;
    host.out = nullptr;
    host.err = nullptr;
    host.kit_include = "include/"; // the kit's headers, where <a.h> and <b.h> are found
    host.open_read = [](const std::string& path) -> std::FILE* {
        if (path == "a.h" || path == "include/a.h")
            return open_memory(header_a, sizeof header_a - 1);
        if (path == "b.h" || path == "include/b.h")
            return open_memory(header_b, sizeof header_b - 1);
        return nullptr;
    };
    host.output_limit = 1u << 20;
    host.expansion_limit = 50000;

    if (flags & 1) args.push_back("-C");
    if (flags & 2) args.push_back("-DHB");
    if (flags & 4) args.push_back("-S*1,2,3,4,5,6,7");
    if (flags & 8) args.push_back("-N");
    if (flags & 16) args.push_back("-E");
    prendu::run(args, host);
    std::fclose(in);
    return 0;
}
