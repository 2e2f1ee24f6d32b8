// The build driver: runs the chain over the user's files.
#pragma once

#include "host.h"

#include <string>
#include <vector>

namespace tavrin {

// Runs the driver over args (args[0] is the program's name as invoked) and gives the exit
// status: 0 when every step that ran succeeded, 1 otherwise.
int run_driver(const std::vector<std::string>& args, Host& host);

} // namespace tavrin
