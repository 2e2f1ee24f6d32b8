#include "files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/file.h>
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

// The link the system keeps to an open file whose name is gone leads nowhere by name: the file
// is written through it, and the link (which may be /dev/stdout) stays.
TEST_F(ReplacementFileTest, ALinkToAnUnnamedOpenFileIsWrittenThrough) {
    write(path("gone"), "old text");
    const int fd = open(path("gone").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    fs::remove(path("gone"));
    fs::create_symlink("/proc/self/fd/" + std::to_string(fd), path("link"));
    EXPECT_TRUE(kit::replace_file(path("link"), "new"));
    EXPECT_TRUE(fs::is_symlink(path("link")));
    EXPECT_EQ(entries(), 1u);
    char text[16] = {};
    EXPECT_EQ(pread(fd, text, sizeof text - 1, 0), 3);
    EXPECT_STREQ(text, "new");
    close(fd);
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

// A pid that names no process: a child's that has been waited for.
pid_t ended_pid() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

std::string temporary_of(const std::string& target, pid_t pid, const char* random = "Xq3z9A") {
    return "." + target + "." + std::to_string(pid) + "." + random;
}

TEST(TemporaryNames, OnlyTheKitsOwnPatternNamesAWriter) {
    struct Case {
        const char* file;
        const char* target;
        std::optional<pid_t> writer;
    };
    const Case cases[] = {
        {".cart.gb.812.Xq3z9A", "cart.gb", 812},
        {".my game.v2.s.4194304.a1B2c3", "my game.v2.s", 4194304},
        {".cart.gb.2147483647.Xq3z9A", "cart.gb", 2147483647},
        {".cart.gb.Xq3z9A", "cart.gb", std::nullopt},      // before the pid was named
        {".cart.gb.812.old", "cart.gb", std::nullopt},     // a file of the user's
        {".cart.gb.812.Xq3z9A7", "cart.gb", std::nullopt}, // seven characters
        {".cart.gb.812.Xq3-9A", "cart.gb", std::nullopt},
        {".cart.gb.0812.Xq3z9A", "cart.gb", std::nullopt}, // never written so
        {".cart.gb.0.Xq3z9A", "cart.gb", std::nullopt},
        {".cart.gb.-5.Xq3z9A", "cart.gb", std::nullopt},
        {".cart.gb.8x2.Xq3z9A", "cart.gb", std::nullopt},
        {".cart.gb..Xq3z9A", "cart.gb", std::nullopt},
        {".cart.gb.2147483648.Xq3z9A", "cart.gb", std::nullopt}, // past any pid
        {".cart.gb.99999999999.Xq3z9A", "cart.gb", std::nullopt},
        {"cart.gb.812.Xq3z9A", "cart.gb", std::nullopt},   // not hidden
        {".cart.gbc.812.Xq3z9A", "cart.gb", std::nullopt}, // another target's
        {".cart.gb.812.Xq3z9A", "cart", std::nullopt},
        {".cart.gb.812.Xq3z9A", "gb", std::nullopt},
        {".a.5.7.Xq3z9A", "a.5", 7},
        {".a.5.7.Xq3z9A", "a", std::nullopt}, // a.5's, not a's
        {".a.5.Xq3z9A", "a", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::temporary_writer(c.file, c.target), c.writer)
            << c.file << " of " << c.target;
}

// A target's name of the longest length is cut in its temporaries' names, alike in writing and
// in recognising them.
TEST_F(ReplacementFileTest, ALongTargetsTemporaryIsRecognised) {
    const std::string name(255, 'n');
    auto file = kit::ReplacementFile::open((dir / name).string());
    ASSERT_TRUE(file);
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string temporary = entry.path().filename().string();
        EXPECT_LE(temporary.size(), 255u);
        EXPECT_EQ(kit::temporary_writer(temporary, name), getpid()) << temporary;
    }
    EXPECT_EQ(entries(), 1u);
}

// What a writer killed outright leaves is removed by the next writer of the same target; a live
// writer's temporary, and every file not exactly of the kit's pattern, stay.
TEST_F(ReplacementFileTest, TheNextWriterRemovesWhatAKilledOneLeft) {
    const pid_t ended = ended_pid();
    for (const char* target : {"out.gb", "my game.v2.s"}) {
        const std::string stale = path(temporary_of(target, ended).c_str());
        write(stale, "half");
        const std::string kept[] = {
            path(temporary_of(target, getpid()).c_str()),          // a live writer's
            path(("." + std::string(target) + ".Xq3z9A").c_str()), // an older kit's
            path(("." + std::string(target) + ".12.backup").c_str()),
            path((std::string(target) + "." + std::to_string(ended) + ".Xq3z9A").c_str()),
            path(temporary_of("other", ended).c_str()),
        };
        for (const std::string& file : kept) write(file, "keep");
        ASSERT_TRUE(kit::replace_file(path(target), "new"));
        EXPECT_FALSE(fs::exists(stale)) << stale;
        for (const std::string& file : kept) EXPECT_EQ(read(file), "keep") << file;
        EXPECT_EQ(read(path(target)), "new");
    }
}

// A step killed with its build ends as a zombie until whoever adopts it waits for it: it writes
// no more, and its temporary goes.
TEST_F(ReplacementFileTest, AnEndedWriterNotYetWaitedForIsGone) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
    const std::string stale = path(temporary_of("out", child).c_str());
    write(stale, "half");
    ASSERT_TRUE(kit::replace_file(path("out"), "new"));
    EXPECT_FALSE(fs::exists(stale));
    waitpid(child, nullptr, 0);
}

// A temporary that a live process holds, or one that is not a file of this user, is never
// removed, whatever its name says of its writer.
TEST_F(ReplacementFileTest, WhatIsNotAnAbandonedFileOfThisUserStays) {
    const pid_t ended = ended_pid();
    const std::string locked = path(temporary_of("out", ended).c_str());
    write(locked, "a writer whose pid is not ours to see");
    const int fd = ::open(locked.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);

    const std::string directory = path(temporary_of("out", ended, "Dir123").c_str());
    fs::create_directory(directory);
    const std::string link = path(temporary_of("out", ended, "Lnk123").c_str());
    write(path("elsewhere"), "keep");
    fs::create_symlink(path("elsewhere"), link);
    const std::string fifo = path(temporary_of("out", ended, "Fif123").c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string foreign = path(temporary_of("out", ended, "Usr123").c_str());
    write(foreign, "another user's");
    const bool can_give_away = chown(foreign.c_str(), 65534, 65534) == 0;

    ASSERT_TRUE(kit::replace_file(path("out"), "new"));
    EXPECT_EQ(read(locked), "a writer whose pid is not ours to see");
    EXPECT_TRUE(fs::is_directory(directory));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(path("elsewhere")), "keep");
    EXPECT_TRUE(fs::is_fifo(fifo));
    if (can_give_away) {
        EXPECT_TRUE(fs::exists(foreign));
    }
    close(fd);

    // Its lock released, the same file is what a killed writer left.
    ASSERT_TRUE(kit::replace_file(path("out"), "newer"));
    EXPECT_FALSE(fs::exists(locked));
}

// Two writers of one target at once (make -j): neither removes the other's temporary.
TEST_F(ReplacementFileTest, TwoLiveWritersOfOneTargetBothCommit) {
    auto first = kit::ReplacementFile::open(path("out"));
    ASSERT_TRUE(first);
    std::fputs("first", first->stream());
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto second = kit::ReplacementFile::open(path("out"));
        char byte = 0;
        if (!second || ::write(ready[1], "r", 1) != 1 || ::read(done[0], &byte, 1) != 1) _exit(3);
        std::fputs("second", second->stream());
        _exit(second->commit() ? 0 : 4);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // The child's temporary is open while this process opens the target again.
    auto third = kit::ReplacementFile::open(path("out"));
    ASSERT_TRUE(third);
    ASSERT_EQ(::write(done[1], "d", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(read(path("out")), "second");
    EXPECT_TRUE(first->commit());
    EXPECT_EQ(read(path("out")), "first");
    third->abandon();
    EXPECT_EQ(entries(), 1u);
    for (int end : {ready[0], ready[1], done[0], done[1]}) close(end);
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
