// What a run will make, worked out before anything runs: each argument's files by the kit's
// name rule, the run's own outputs, and the names that would clash.
#pragma once

#include "file_types.h"
#include "host.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// What the steps of one run stop after.
enum class Stop { Nothing, AfterCompiling, AfterAssembling };

// One file argument and the files its steps read and write.
struct FilePlan {
    std::string arg;  // as the user gave it: the messages name it so
    std::string name; // the same file as the tools get it
    FileType type = FileType::Unknown;
    std::string refusal;           // why the name itself is refused; then nothing is made
    std::string preprocessed;      // X.cpp, for a C file
    std::string assembly;          // X.s, written by the compiler or given
    std::string object;            // X.rel, written by the assembler or given
    std::string listing;           // X.lst, written beside the object
    std::string dependencies;      // X.d, the make rule of a C file (-MD), or empty
    std::vector<std::string> made; // every file the run's steps write for this argument
};

// base: where the made files go, without their extension (--objdir, -o under -c or -s); empty
// for beside the file.
FilePlan plan_file(const std::string& arg, Stop stop, const std::string& base = {});

// The files a linking run writes besides those of its arguments.
struct RunOutputs {
    std::string list;    // link.lst
    std::string hex;     // OUT.ihx
    std::string map;     // OUT.map
    std::string symbols; // OUT.sym
    std::string image;   // OUT.gb
    std::string runtime; // the run-time object the link reads
};

// One line for each clash: two arguments that make one file, a made file that is an argument
// (or the run-time object), one file named twice. Names are compared lexically normalised,
// and as files where they exist (or where their directory does), so that ./a.c, a link to
// a.c and a.c are one file. Empty when nothing clashes.
std::vector<std::string> find_clashes(const std::vector<FilePlan>& files,
                                      const std::optional<RunOutputs>& outputs, Host& host);

} // namespace tavrin
