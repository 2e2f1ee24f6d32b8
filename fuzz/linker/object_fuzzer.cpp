// Feeds arbitrary bytes to the linker as an object file (a library when they begin with its
// head line; and as a list file),
// with options taken from the first byte, and links entirely in memory; an object that names
// the areas of banks is linked once more with -r.
#include "felvor.h"
#include "layout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t choice = size > 0 ? data[0] : 0;
    std::string object(reinterpret_cast<const char*>(data), size);

    felvor::MemoryHost host;
    host.files["a.rel"] = object;
    host.files["b.rel"] = object;
    host.files["link.lst"] = "b\n# End\n";

    std::vector<std::string> args;
    std::string options = "-";
    options += (choice & 1) ? 's' : 'i';
    if (choice & 2) options += "my";
    // The symbol file as well, most often beside the map.
    if ((choice & 6) != 0) options += 'y';
    if (choice & 4) options += 'c';
    options += (choice & 8) ? 'q' : (choice & 16) ? 'd' : 'x';
    args.push_back(options);
    for (std::string_view base : kit::layout::kLinkBases) args.emplace_back(base);
    if (choice & 32) args.push_back("-g_main=_CODE+(3<<2)");
    args.push_back("out");
    args.push_back("a.rel");
    if (choice & 64) args.push_back("@link.lst");
    if (choice & 128) {
        // The same bytes as a list file: its names are mostly not there to open.
        host.files["data.lst"] = object;
        args.push_back("@data.lst");
    }

    auto link = [&] {
        std::string out, err;
        felvor::StringSink out_sink(out), err_sink(err);
        // A small pool keeps every input fast and makes running out of it reachable.
        felvor::run_linker(args, host, out_sink, err_sink, std::size_t{16} << 20);
    };
    link();
    // An object that names a bank's areas is linked a second time as a banked ROM, with few
    // banks so that their limits are reached.
    for (std::string_view banked : {"_HOME", "_CODE_", "_DATA_", "_SRAM"})
        if (object.find(banked) != std::string::npos) {
            args.insert(args.begin() + 1, "-r3");
            link();
            break;
        }
    return 0;
}
