/*
 * Exercises replacing a file's content so that readers see either the old text or the complete new
 * one. The fixture gives each test an empty directory, and counting its entries afterwards reveals
 * a temporary left behind. Tests either drive a ReplacementFile through open, stream and commit,
 * or call replace_file for the whole job. Others cover targets that need care, such as links,
 * devices and directories, and an ending by a signal.
 */
#include "files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ReplacementFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("kit_files_" + std::to_string(getpid()));
        // A run that ended before TearDown may have left files under a reused process id, and they
        // would upset the entry counts.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const std::string& p, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the caller goes on.
        std::ofstream(p, std::ios::binary) << text;
    }
    std::size_t entries() const {
        // Directory iteration skips "." and "..", so an empty directory counts as 0.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
    }

    fs::path dir;
};

TEST_F(ReplacementFileTest, TargetChangesOnlyAtCommit) {
    write(path("out"), "old");
    auto file = kit::ReplacementFile::open(path("out"));
    ASSERT_TRUE(file);
    std::fputs("new text", file->stream());
    EXPECT_EQ(read(path("out")), "old");
    ASSERT_TRUE(file->commit());
    EXPECT_EQ(read(path("out")), "new text");
    // The single entry is the target, so the temporary no longer has a name of its own.
    EXPECT_EQ(entries(), 1u);
}

// The temporary's name is longer than the target's: it must still be one the host takes.
TEST_F(ReplacementFileTest, ATargetNameOfTheLongestLengthCanBeReplaced) {
    // 255 bytes is the usual limit for one name on Linux, so adding anything to it would make the
    // temporary impossible to create.
    const std::string name(255, 'n');
    write((dir / name).string(), "old");
    ASSERT_TRUE(kit::replace_file((dir / name).string(), "new"));
    EXPECT_EQ(read((dir / name).string()), "new");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ReplacementFileTest, AnAbandonedFileLeavesTheOldOneAndNoTemporary) {
    write(path("out"), "old");
    {
        // The inner block destroys the file without a commit, and the checks run after that.
        auto file = kit::ReplacementFile::open(path("out"));
        ASSERT_TRUE(file);
        std::fputs("half", file->stream());
    }
    EXPECT_EQ(read(path("out")), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(ReplacementFileTest, KeepsTheModeOfTheFileItReplaces) {
    write(path("tool"), "old");
    // 0750 differs from the usual modes of new files, 0644 or 0600, so a match means the mode was
    // carried over.
    chmod(path("tool").c_str(), 0750);
    ASSERT_TRUE(kit::replace_file(path("tool"), "new"));
    struct stat st {};
    ASSERT_EQ(stat(path("tool").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, 0750u);
}

TEST_F(ReplacementFileTest, ALinkKeepsPointingAtTheNewContent) {
    write(path("real"), "old");
    fs::create_symlink(path("real"), path("link"));
    ASSERT_TRUE(kit::replace_file(path("link"), "new"));
    EXPECT_TRUE(fs::is_symlink(path("link")));
    EXPECT_EQ(read(path("real")), "new");
}

TEST_F(ReplacementFileTest, ADirectoryIsNeverReplaced) {
    fs::create_directory(path("sub"));
    EXPECT_FALSE(kit::replace_file(path("sub"), "x"));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_TRUE(fs::is_directory(path("sub")));
}

TEST_F(ReplacementFileTest, AMissingDirectoryFails) {
    EXPECT_FALSE(kit::replace_file(path("none/out"), "x"));
    // The failed call must not create the directory "none" on the way.
    EXPECT_EQ(entries(), 0u);
}

// Renaming over a device would turn it into a plain file; it is written where it is.
TEST_F(ReplacementFileTest, ADeviceIsWrittenInPlace) {
    EXPECT_TRUE(kit::replace_file("/dev/null", "x"));
    // Opening /dev/full succeeds but writing to it gives ENOSPC, so this covers an error that
    // comes after the open.
    EXPECT_FALSE(kit::replace_file("/dev/full", "x"));
    EXPECT_EQ(errno, ENOSPC);
    for (const char* device : {"/dev/null", "/dev/full"}) {
        EXPECT_TRUE(fs::is_character_file(device)) << device;
    }
}

// An interrupted program leaves the old file and no hidden temporary beside it, and still ends
// by its signal, so that whoever started it sees why.
TEST_F(ReplacementFileTest, ASignalThatEndsTheProgramRemovesTheTemporary) {
    for (int signal : {SIGINT, SIGTERM, SIGPIPE}) {
        write(path("out"), "old");
        // The signal has to end a process, so a child takes it and the parent inspects what is
        // left.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto file = kit::ReplacementFile::open(path("out"));
            // _exit skips the exit handlers and stream buffers copied from the parent. Codes 3 and
            // 4 count as normal exits, so WIFSIGNALED reports them as failures.
            if (!file) _exit(3);
            std::fputs("half", file->stream());
            // Without the flush the text could still be in memory when the signal arrives.
            std::fflush(file->stream());
            raise(signal);
            _exit(4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << signal;
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(read(path("out")), "old");
        EXPECT_EQ(entries(), 1u) << signal;
    }
}

TEST_F(ReplacementFileTest, SameFileByIdentityNotSpelling) {
    write(path("a"), "x");
    // The content equals that of "a", so comparing bytes instead of identity would fail below.
    write(path("b"), "x");
    fs::create_symlink(path("a"), path("link"));
    fs::create_hard_link(path("a"), path("hard"));
    EXPECT_TRUE(kit::same_file(path("a"), path("a")));
    EXPECT_TRUE(kit::same_file(path("a"), (dir / "." / "a").string()));
    EXPECT_TRUE(kit::same_file(path("a"), path("link")));
    EXPECT_TRUE(kit::same_file(path("hard"), path("link")));
    EXPECT_FALSE(kit::same_file(path("a"), path("b")));
    // A missing file has no identity to compare, so it does not even match itself.
    EXPECT_FALSE(kit::same_file(path("none"), path("none")));
}

TEST(Files, KindsOfNames) {
    EXPECT_TRUE(kit::is_directory("/"));
    EXPECT_FALSE(kit::is_regular_file("/"));
    EXPECT_FALSE(kit::is_directory("/nonexistent-kit-path"));
    EXPECT_TRUE(kit::own_kit().has_value());
}

} // namespace
