// Feeds the driver arbitrary command lines: the input's lines are the arguments, and the first
// byte decides which steps fail. Nothing is started; the host only records.
#include "driver.h"
#include "names.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

class RecordingHost final : public tavrin::Host {
public:
    explicit RecordingHost(std::uint8_t failures) : failures_(failures) {}

    std::vector<std::vector<std::string>> commands;

    tavrin::StepOutcome run(const std::vector<std::string>& argv) override {
        commands.push_back(argv);
        const unsigned bit = static_cast<unsigned>(commands.size() % 8);
        if ((failures_ >> bit) & 1u) return {tavrin::StepOutcome::Kind::Exited, 1};
        return {};
    }
    // Steps run side by side (-j) end newest first, each saying a line.
    void start(std::size_t job, const std::vector<std::string>& argv) override {
        running_.push_back({job, run(argv)});
    }
    tavrin::FinishedStep wait_any() override {
        if (running_.empty()) std::abort(); // the driver waits only while a step runs
        tavrin::FinishedStep step{
            running_.back().first, running_.back().second, {{(failures_ & 1u) != 0, "said\n"}}};
        running_.pop_back();
        return step;
    }
    bool is_file(const std::string& path) override { return (path.size() + failures_) % 3 != 0; }
    // Objects by the length of their names: none, a module in bank 0, one in bank 3, one in
    // cartridge RAM bank 2, or one too large for bank 0.
    bool read_file(const std::string& path,
                   const std::function<bool(std::string_view)>& take) override {
        static constexpr std::string_view kObjects[] = {
            "XL\nH 1 a 0 s\nM m\nA _CODE size 100 flags 0\n",
            "XL\nH 1 a 0 s\nM m\nA _CODE_3 size 100 flags 0\n",
            "XL\nH 1 a 0 s\nM m\nA _SRAM_2 size 10 flags 0\n",
            "XL\nH 1 a 0 s\nM m\nA _DATA size FF00 flags 0\n",
        };
        const std::size_t kind = (path.size() + failures_) % 5;
        if (kind == 4) return false;
        take(kObjects[kind]);
        return true;
    }
    std::optional<std::string> own_kit() override {
        if (failures_ & 0x80u) return std::nullopt;
        return std::string("/kit");
    }
    // Files exist by the length of their names; each query of one may find a new version.
    std::optional<tavrin::FileIdentity> identity(const std::string& path) override {
        if ((path.size() + failures_) % 5 == 0) return std::nullopt;
        tavrin::FileIdentity id;
        id.inode = path.size();
        id.size = static_cast<std::int64_t>(++queries % 3);
        return id;
    }
    bool lock_list(const std::string&) override { return (failures_ & 0x40u) == 0; }
    bool write_list(std::string_view text) override {
        out_size += text.size();
        return (failures_ & 0x20u) == 0;
    }
    void out(std::string_view text) override { out_size += text.size(); }
    void err(std::string_view text) override { out_size += text.size(); }
    bool streams_apart() override { return true; }

    void release_list() override {}

    std::size_t out_size = 0;
    std::size_t queries = 0;

private:
    std::uint8_t failures_;
    std::vector<std::pair<std::size_t, tavrin::StepOutcome>> running_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> args{"tavrin"};
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        args.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }

    RecordingHost host(data[0]);
    const int status = tavrin::run_driver(args, host);
    if (status != 0 && status != 1) std::abort();
    for (const auto& argv : host.commands) {
        // Every step is a tool and its arguments; no argument is ever split or empty.
        if (argv.size() < 2 || argv[0].empty()) std::abort();
        for (const std::string& arg : argv)
            if (arg.empty() || arg.size() > kit::kPathLimit + 16) std::abort();
    }
    return 0;
}
