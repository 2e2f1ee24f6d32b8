// Files as every program of the kit handles them: checks on what a name is, the kit that holds
// the running program, and outputs that replace their target only once they are complete.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kit {

bool is_directory(const std::string& path);
bool is_regular_file(const std::string& path);

// Whether both names lead to one existing file (through links, other spellings or a hard
// link), so that writing one would destroy the other.
bool same_file(const std::string& a, const std::string& b);

// The kit that holds the running executable: the parent of the directory it is in
// (<kit>/bin/tool gives <kit>), if the host can tell.
std::optional<std::string> own_kit();

// The kit's temporary file for a target is hidden beside it and names the process writing it:
// ".<target>.<pid>.<six letters or digits>", the target's name cut to fit the host's limit
// for one component. Returns the pid when file_name is exactly such a name of target_name
// (a name, not a path), else nothing: ".cart.gb.812.Xq3z9A" of "cart.gb" gives 812;
// ".cart.gb.Xq3z9A" (a kit's before the pid was named), ".cart.gb.812.old" and
// ".cart.gb.0812.Xq3z9A" give nothing.
std::optional<pid_t> temporary_writer(std::string_view file_name, std::string_view target_name);

// An output that is written to a temporary file beside its target and renamed over the target
// by commit(), so that a reader never sees it half-written and a failed run leaves the previous
// file, or none. A file that is not committed is removed when this is destroyed, and also when
// a signal ends the program (Ctrl-C, kill, a closed pipe) while it is being written. A target that
// is a symbolic link keeps the link: the file it points to is replaced. A target that exists
// but is no regular file (/dev/null, a terminal, a pipe), or a link to an open file whose name
// is gone (/dev/stdout into a removed file), is written in place instead.
// Temporaries of the same target left by a writer that was killed outright (kill -9, a power
// cut) are removed by the next open(): only those whose process is gone and whose lock no one
// holds, never a live writer's.
class ReplacementFile {
public:
    // Opens the temporary file; on failure returns nothing and leaves errno set. A target that
    // exists but may not be written is refused with EACCES, as opening it would be.
    static std::optional<ReplacementFile> open(const std::string& target);

    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&& other) noexcept;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile();

    std::FILE* stream() const { return stream_; }
    const std::string& target() const { return target_; }

    // Flushes, closes and renames over the target. False, with errno set, when any write
    // failed or the rename did; the temporary file is removed then and the target is as it was.
    bool commit();

    // Drops the temporary file; the target is left as it was.
    void abandon();

private:
    bool in_place() const { return temporary_.empty(); }

    ReplacementFile(std::string target, std::string temporary, std::FILE* stream)
        : target_(std::move(target)), temporary_(std::move(temporary)), stream_(stream) {}

    std::string target_;    // the file that commit() replaces (a link's destination)
    std::string temporary_; // the file being written, in the target's directory; empty when
                            // the target itself is written
    std::FILE* stream_ = nullptr;
};

// Writes data as the whole new content of path, through a ReplacementFile. False, with errno
// set, on failure; path is then as it was.
bool replace_file(const std::string& path, std::string_view data);

} // namespace kit
