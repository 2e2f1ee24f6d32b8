// vestal: libraries of object modules.
#include "librarian.h"

#include <cstdio>

// Both texts are printed after run() returns, so the whole listing goes out before the messages,
// whatever their order.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    vestal::Files files = vestal::real_files();
    std::string out, err;
    const int status = vestal::run(args, files, out, err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return status;
}
