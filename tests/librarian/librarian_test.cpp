// vestal on files in memory: what each operation makes of a library, and the refusals that
// leave it as it was.
#include "librarian.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Runs vestal commands against a map from path to contents instead of a disk. Each call clears out
// and err, builds a vestal::Files whose callbacks work on the map, and returns the status of
// vestal::run. The map lasts from call to call, so a test can build up a library in steps, while
// out and err hold only the latest command's text.
struct Librarian {
    std::map<std::string, std::string> files;
    std::string out, err;

    int operator()(const std::vector<std::string>& args) {
        out.clear();
        err.clear();
        vestal::Files seam;
        // Uses find because operator[] would add an empty entry for a missing path, and the
        // refusal test compares the whole map.
        seam.read = [this](const std::string& path) -> std::optional<std::string> {
            const auto found = files.find(path);
            if (found == files.end()) return std::nullopt;
            return found->second;
        };
        seam.exists = [this](const std::string& path) { return files.count(path) != 0; };
        seam.write = [this](const std::string& path, const std::string& text) {
            files[path] = text;
            return true;
        };
        return vestal::run(args, seam, out, err);
    }
};

const std::string kObject = "XL\nH 1 areas 1 global symbols\nM a\nA _CODE size 1 flags 0\n";

TEST(Vestal, PutsReplacesListsAndTakesOut) {
    Librarian run;
    run.files = {{"a.rel", kObject}, {"dir/b.rel", kObject + "S _b Def0000"}, {"s.rel", kObject}};
    EXPECT_EQ(run({"rcs", "x.lib", "a.rel", "dir/b.rel"}), 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The member name drops dir/, and b.rel, which lacks a final newline, gets one so that a
    // following member line starts on its own line.
    EXPECT_EQ(run.files["x.lib"], ";gbkit library\n;module a.rel\n" + kObject +
                                      ";module b.rel\n" + kObject + "S _b Def0000\n");
    // The w marks s.rel as always linked, which the verbose listing shows as "always" in place of
    // "module".
    EXPECT_EQ(run({"rw", "x.lib", "s.rel"}), 0);
    EXPECT_EQ(run({"tv", "x.lib"}), 0);
    EXPECT_EQ(run.out, "module a.rel\nmodule b.rel\nalways s.rel\n");
    run.files["a.rel"] = kObject + "S _a Def0000\n";
    EXPECT_EQ(run({"rv", "x.lib", "a.rel"}), 0);
    EXPECT_EQ(run.out, "r - a.rel\n");
    EXPECT_EQ(run({"d", "x.lib", "b.rel"}), 0);
    EXPECT_EQ(run({"t", "x.lib"}), 0);
    // a.rel is still first: replacing a member keeps its place.
    EXPECT_EQ(run.out, "a.rel\ns.rel\n");
    // Without c a new library is still made with status 0, but a notice goes to err; the rcs call
    // above stayed silent.
    EXPECT_EQ(run({"r", "new.lib", "a.rel"}), 0);
    EXPECT_EQ(run.err, "vestal: creating new.lib\n");
}

TEST(Vestal, RefusalsLeaveTheLibraryAsItWas) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"r"}, "Usage: vestal"},
        {{"q", "x.lib"}, "Usage: vestal"},
        {{"rt", "x.lib"}, "Usage: vestal"},
        {{"dw", "x.lib", "a.rel"}, "Usage: vestal"},
        {{"r", "x.lib", "junk.rel"}, "vestal: junk.rel: not an object file of the kit\n"},
        {{"r", "x.lib", "gone.rel"}, "vestal: gone.rel: cannot read"},
        {{"d", "x.lib", "b.rel"}, "vestal: x.lib: no member b.rel\n"},
        {{"t", "gone.lib"}, "vestal: gone.lib: no such library\n"},
        {{"r", "plain.rel", "a.rel"}, "vestal: plain.rel: not a library"},
    };
    for (const auto& c : cases) {
        Librarian run;
        run.files = {{"a.rel", kObject},
                     {"junk.rel", "hello\n"},
                     {"plain.rel", kObject},
                     {"x.lib", ";gbkit library\n;module a.rel\n" + kObject}};
        const auto before = run.files;
        EXPECT_EQ(run(c.args), 1) << c.args[0];
        // Position 0 means err starts with the message, so a row may give only its beginning.
        EXPECT_EQ(run.err.find(c.message), 0u) << run.err;
        // Comparing the whole map also catches a refused command that creates a file, such as
        // gone.lib.
        EXPECT_EQ(run.files, before);
    }
}

} // namespace
