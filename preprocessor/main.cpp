// prendu: the kit's C preprocessor. Only the command line and the host are handled here.
#include "prendu.h"

#include <climits>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The include directory of the kit that holds this executable: the include/ beside its bin/.
std::string kit_include_dir() {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    std::string dir(path, static_cast<std::size_t>(n));
    dir.erase(dir.rfind('/') == std::string::npos ? 0 : dir.rfind('/')); // the bin directory
    std::size_t slash = dir.rfind('/');
    if (slash == std::string::npos) return {};
    return dir.substr(0, slash + 1) + "include/";
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    prendu::Host host;
    host.kit_include = kit_include_dir();
    return prendu::run(args, host);
}
