// gbrun run as a program, in a scratch directory of its own for each test.
#pragma once

#include "cartridge.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace gbrun_test {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GbrunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gbrun-test.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::string save(const Cartridge& cartridge, const std::string& name = "cart.gb") {
        cartridge.write(path(name));
        return path(name);
    }

    // Arguments are single-quoted for the shell; none of them holds a quote. The shell's
    // prefix (limits, traps) comes before the program; standard output goes to stdout_path.
    Result run(const std::vector<std::string>& args, const std::string& stdout_path = {},
               const std::string& prefix = {}) {
        std::string command = prefix + "'" GBRUN_PROGRAM "'";
        for (const std::string& arg : args) command += " '" + arg + "'";
        const std::string out = stdout_path.empty() ? path("out") : stdout_path;
        command += " >'" + out + "' 2>'" + path("err") + "' </dev/null";
        int raw = std::system(command.c_str());
        Result result;
        if (raw != -1 && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
        result.out = slurp(path("out"));
        result.err = slurp(path("err"));
        return result;
    }

    fs::path dir_;
};

} // namespace gbrun_test
