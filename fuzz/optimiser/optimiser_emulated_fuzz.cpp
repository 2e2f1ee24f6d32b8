// libFuzzer target: a random valid C program (random_program.h) is built into a cartridge twice,
// compiled without and with -O, and both run in the emulator. A finding is a build of the valid
// program that fails, two exit values that differ, or one build that ends while the other runs
// on. The chain runs in process through the programs' libraries: compiler, assembler, linker,
// the image maker's hex reader, and gbrun's emulator.
//
// SHOW_PROGRAM=1 in the environment prints each program made, to read what an input gives.
#include "random_program.h"

#include "emulator.h"
#include "felvor.h"
#include "hex_reader.h"
#include "image.h"
#include "layout.h"
#include "molvex.h"
#include "okrand.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Long enough for any program the generator makes to end several times over; one that still
// runs is stuck or was given too much work, which is no finding while both builds agree.
constexpr std::uint32_t kFrameLimit = 300;
// The frames a build is given once the other ended within kFrameLimit: -O may make a program
// slower, but not many times over.
constexpr std::uint32_t kFrameLimitAfterOther = 4 * kFrameLimit;

std::string runtime_object;
std::string cartridge_path;
bool show_program = false;

struct Build {
    std::string failure; // empty when the cartridge was made
    std::string assembly;
    std::vector<std::uint8_t> image;
};

struct Run {
    bool ended = false;
    std::uint16_t value = 0; // main's value, when it ended
    std::uint32_t frames = 0;
};

[[noreturn]] void finding(const std::string& what, const std::string& program) {
    std::fprintf(stderr, "\n%s\n--- the program:\n%s---\n", what.c_str(), program.c_str());
    std::fflush(stderr);
    std::abort();
}

Build build(const std::string& source, bool optimise) {
    Build result;
    molvex::Options options;
    options.optimise = optimise;
    const molvex::MemoryResult compiled = molvex::compile_text(options, "prog.c", source);
    if (compiled.errors != 0) {
        result.failure = "molvex:\n" + compiled.console + compiled.diagnostics;
        return result;
    }
    result.assembly = compiled.assembly;
    const okrand::AssembleResult assembled = okrand::assemble(compiled.assembly, "prog.s", false);
    if (!assembled.ok) {
        result.failure = "okrand:\n" + assembled.diagnostics;
        return result;
    }

    felvor::MemoryHost host;
    host.files["hovrel.rel"] = runtime_object;
    host.files["prog.rel"] = assembled.object;
    std::vector<std::string> args{"-ic"};
    for (std::string_view base : kit::layout::kLinkBases) args.emplace_back(base);
    args.insert(args.end(), {"prog.ihx", "hovrel.rel", "prog.rel"});
    std::string out, err;
    felvor::StringSink out_sink(out), err_sink(err);
    if (felvor::run_linker(args, host, out_sink, err_sink) != 0 || !err.empty()) {
        result.failure = "felvor:\n" + out + err;
        return result;
    }

    ruskan::Image image;
    if (image.allocate()) {
        result.failure = "ruskan: out of memory";
        return result;
    }
    ruskan::ByteSource hex(host.files["prog.ihx"]);
    if (ruskan::read_hex(hex, image).status != ruskan::HexStatus::Ok) {
        result.failure = "ruskan: the linker's hex output does not load";
        return result;
    }
    image.fill_global_checksum();
    for (std::size_t k = 0; k < ruskan::kBlockCount; ++k)
        result.image.insert(result.image.end(), image.block(k).begin(), image.block(k).end());
    return result;
}

// The emulator loads from a file: the image is written to one that is removed once loaded.
Run run(const std::vector<std::uint8_t>& image, std::uint32_t frame_limit,
        const std::string& program) {
    {
        std::ofstream file(cartridge_path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(image.data()),
                   static_cast<std::streamsize>(image.size()));
        if (!file) {
            std::fprintf(stderr, "cannot write %s\n", cartridge_path.c_str());
            std::exit(1);
        }
    }
    gbrun::Emulator emulator;
    std::string error;
    const bool loaded = emulator.load(cartridge_path, error);
    unlink(cartridge_path.c_str());
    if (!loaded) finding("the emulator does not take the cartridge: " + error, program);
    Run result;
    while (result.frames < frame_limit) {
        emulator.run_frame();
        ++result.frames;
        if (emulator.read(kit::layout::kExitMark) == kit::layout::kExitDone) {
            result.ended = true;
            result.value = static_cast<std::uint16_t>(
                emulator.read(kit::layout::kExitValue) |
                emulator.read(static_cast<std::uint16_t>(kit::layout::kExitValue + 1)) << 8);
            break;
        }
    }
    return result;
}

std::string describe(const char* name, const Run& run) {
    if (!run.ended)
        return std::string(name) + ": still running after " + std::to_string(run.frames) +
               " frames";
    return std::string(name) + ": " + std::to_string(run.value) + " after " +
           std::to_string(run.frames) + " frames";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::ifstream file(KIT_RUNTIME_OBJECT, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file || text.str().empty()) {
        std::fprintf(stderr, "cannot read the run-time object %s\n", KIT_RUNTIME_OBJECT);
        std::exit(1);
    }
    runtime_object = text.str();
    const char* tmp = std::getenv("TMPDIR");
    cartridge_path = std::string(tmp && *tmp ? tmp : "/tmp") + "/optimiser_emulated." +
                     std::to_string(getpid()) + ".gb";
    const char* show = std::getenv("SHOW_PROGRAM");
    show_program = show && *show && *show != '0';
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string program = fuzz::random_program(data, size);
    if (show_program) std::fprintf(stderr, "%s\n", program.c_str());
    const Build plain = build(program, false);
    if (!plain.failure.empty()) finding("built without -O, " + plain.failure, program);
    const Build fast = build(program, true);
    if (!fast.failure.empty()) finding("built with -O, " + fast.failure, program);
    // Nothing for -O to get wrong in the same code.
    if (fast.assembly == plain.assembly) return 0;

    Run slow_run = run(plain.image, kFrameLimit, program);
    Run fast_run = run(fast.image, kFrameLimit, program);
    if (slow_run.ended != fast_run.ended) {
        if (!slow_run.ended) slow_run = run(plain.image, kFrameLimitAfterOther, program);
        if (!fast_run.ended) fast_run = run(fast.image, kFrameLimitAfterOther, program);
    }
    if (slow_run.ended != fast_run.ended || (slow_run.ended && slow_run.value != fast_run.value)) {
        finding("the two builds differ: " + describe("without -O", slow_run) + ", " +
                    describe("with -O", fast_run),
                program);
    }
    if (show_program)
        std::fprintf(stderr, "%s; %s\n", describe("without -O", slow_run).c_str(),
                     describe("with -O", fast_run).c_str());
    return 0;
}
