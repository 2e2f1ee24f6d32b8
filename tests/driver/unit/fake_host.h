// A host that runs nothing: it records the commands and answers from a script.
#pragma once

#include "host.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tavrin::testing {

class FakeHost final : public Host {
public:
    std::vector<std::vector<std::string>> commands;
    std::map<std::string, StepOutcome> outcomes; // by argv[0]; absent: exit 0
    std::set<std::string> files{"bin/prendu", "bin/molvex", "bin/okrand",
                                "bin/felvor", "bin/ruskan", "lib/hovrel.rel"};
    std::optional<std::string> kit = "/opt/kit";
    bool list_creatable = true;
    bool list_writable = true;
    int list_creations = 0;
    std::string list;
    std::string out_text;
    std::string err_text;

    StepOutcome run(const std::vector<std::string>& argv) override {
        commands.push_back(argv);
        const auto it = outcomes.find(argv.at(0));
        return it == outcomes.end() ? StepOutcome{} : it->second;
    }
    bool is_file(const std::string& path) override { return files.count(path) != 0; }
    std::optional<std::string> own_kit() override { return kit; }
    bool create_list(const std::string& name) override {
        ++list_creations;
        list.clear();
        return name == "link.lst" && list_creatable;
    }
    bool write_list(const std::string& name, std::string_view text) override {
        list = text;
        return name == "link.lst" && list_writable;
    }
    void out(std::string_view text) override { out_text += text; }
    void err(std::string_view text) override { err_text += text; }

    // The commands as their echoed text, one a line.
    std::string command_lines() const {
        std::string text;
        for (const auto& argv : commands) {
            for (std::size_t i = 0; i < argv.size(); ++i) text += (i ? " " : "") + argv[i];
            text += "\n";
        }
        return text;
    }
};

} // namespace tavrin::testing
