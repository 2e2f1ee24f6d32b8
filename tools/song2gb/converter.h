// song2gb's work: one song in text in, its bytes out as a C or assembly source.
#pragma once

#include "song.h"

#include <cstdio>
#include <string>
#include <vector>

namespace song2gb {

// What the output says of the song, and the name of its array.
struct Description {
    std::string name;
    std::string file; // the song's file name, as the first line shows it
};

// const array in bank 0 (#pragma bank 0), or .db lines in a home module's _DATA; the header's
// extern declaration.
std::string c_source(const Song& song, const Description& description);
std::string assembly_source(const Song& song, const Description& description);
std::string c_header(const Song& song, const Description& description);

// The C name made from a song's file name: its last component without the extension, every
// character that C does not take in a name made '_', and a '_' before a leading digit.
std::string name_from_file(const std::string& file);

// args without the program's name. Gives the exit status: 0 when every output was written,
// 1 after a message on err (the usage on out when there are no arguments at all).
int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

} // namespace song2gb
