// vestal: makes, changes and lists libraries of object modules (common/library_format.h), as
// `ar` does for a C compiler's archives.
//
//   vestal rcs LIB.lib a.rel b.rel   put a.rel and b.rel into LIB.lib, each replacing the member
//                                    of its name; LIB.lib is made when missing
//   vestal t LIB.lib                 list the members, one a line
//   vestal d LIB.lib a.rel           take the member a.rel out
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vestal {

// The files the librarian reads and writes: a seam for the tests.
struct Files {
    // The whole file, or nothing when it cannot be read (errno then tells why).
    std::function<std::optional<std::string>(const std::string&)> read;
    // Whether a file of that name exists.
    std::function<bool(const std::string&)> exists;
    // Replaces the file whole; false when it cannot be written.
    std::function<bool(const std::string&, const std::string&)> write;
};

Files real_files();

// Runs one command; its listing goes to `out`, its messages to `err`. The exit status: 0, or 1
// for the usage text and every error (the library is then as it was).
int run(const std::vector<std::string>& args, Files& files, std::string& out, std::string& err);

} // namespace vestal
