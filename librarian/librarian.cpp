/*
 * Carries out one librarian command on a library held wholly in memory. run() has parse() turn the
 * arguments into a Request, loads an existing library into a list of entries with read_entries(),
 * and then either lists them or applies the named files one by one. The changed list becomes text
 * again in library_text() and is written once, at the very end, so an error on the way returns
 * before the library is touched. Disk access goes through the Files functions, which real_files()
 * supplies for the program itself.
 */
#include "librarian.h"

#include "files.h"
#include "library_format.h"
#include "module_areas.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vestal {

namespace {

namespace lib = kit::library;

constexpr const char* kUsage =
    "Usage: vestal OPERATION[MODIFIERS] LIBRARY [FILE...]\n"
    "Operations:\n"
    "  r   put each FILE into LIBRARY, replacing the member of its name (LIBRARY made when "
    "missing)\n"
    "  d   take the members named FILE out of LIBRARY\n"
    "  t   list the members of LIBRARY (with v: \"always\" or \"module\" before each)\n"
    "Modifiers:\n"
    "  c   make LIBRARY without saying so\n"
    "  s   accepted (the linker reads each member's names itself: there is no index to make)\n"
    "  v   say what is done\n"
    "  w   with r: the members are always linked, wherever the library is (a start-up module)\n";

struct Request {
    // 0 until parse() meets an operation letter, which is how it notices a missing or a second
    // one.
    char operation = 0;
    bool quiet_create = false;
    bool verbose = false;
    bool always = false;
    std::string library;
    std::vector<std::string> files;
};

// One member as the library holds it: its name, its kind and its lines.
struct Entry {
    std::string name;
    bool always;
    std::string text;
};

// Gives nothing for a command it cannot accept, and run() then answers with the usage text. The
// letters may come in any order after an optional dash: "-rcs" gives operation 'r' with
// quiet_create set.
std::optional<Request> parse(const std::vector<std::string>& args) {
    if (args.size() < 2) return std::nullopt;
    Request request;
    std::string letters = args[0];
    if (!letters.empty() && letters[0] == '-') letters.erase(0, 1);
    for (char c : letters) {
        switch (c) {
        case 'r':
        case 'd':
        case 't':
            // Refuses a repeated letter too, so "rr" is as wrong as "rd".
            if (request.operation != 0) return std::nullopt;
            request.operation = c;
            break;
        case 'c': request.quiet_create = true; break;
        case 's': break;
        case 'v': request.verbose = true; break;
        case 'w': request.always = true; break;
        default: return std::nullopt;
        }
    }
    if (request.operation == 0) return std::nullopt;
    request.library = args[1];
    request.files.assign(args.begin() + 2, args.end());
    if (request.operation == 't' && !request.files.empty()) return std::nullopt;
    if (request.always && request.operation != 'r') return std::nullopt;
    return request;
}

// Call this soon after the failure, since later library calls may change errno.
std::string reason() {
    return std::strerror(errno);
}

// The object lines of a file that can be a member, or the message that says why not.
std::optional<std::string> member_text(const std::string& path, std::string text,
                                       std::string& err) {
    const auto modules = kit::object::read_module_areas(text);
    if (!modules || modules->empty()) {
        err += "vestal: " + path + ": not an object file of the kit\n";
        return std::nullopt;
    }
    // Another member's line may follow directly in the library, and without a line end here the
    // two would run together.
    if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += '\n';
    return text;
}

// Appends to entries in library order. On a malformed library it adds a message, returns false and
// leaves entries as they were.
bool read_entries(const std::string& path, const std::string& text, std::vector<Entry>& entries,
                  std::string& err) {
    const lib::Contents contents = lib::read_library(text);
    if (!contents.error.empty()) {
        err += "vestal: " + path + ": " + contents.error + "\n";
        return false;
    }
    for (const lib::Member& member : contents.members)
        entries.push_back(
            {member.name, member.always, text.substr(member.begin, member.end - member.begin)});
    return true;
}

// With no entries the result is the head line alone, which is what remains after the last member
// is deleted.
std::string library_text(const std::vector<Entry>& entries) {
    std::string text = std::string(lib::kHead) + "\n";
    for (const Entry& entry : entries)
        text += lib::member_line(entry.name, entry.always) + entry.text;
    return text;
}

} // namespace

Files real_files() {
    Files files;
    files.read = [](const std::string& path) -> std::optional<std::string> {
        // Some systems let a directory be opened as a stream, so it is refused first, with errno
        // set by hand for the caller's message.
        if (kit::is_directory(path)) {
            errno = EISDIR;
            return std::nullopt;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        // An empty file makes the insertion set failbit on text, not badbit on in, so it still
        // reads as an empty string.
        if (in.bad()) return std::nullopt;
        return text.str();
    };
    // Whatever the name leads to, also what cannot be read: it is never replaced by a new
    // library, but refused when it cannot be read.
    files.exists = [](const std::string& path) {
        // symlink_status does not follow a link, so a dangling one counts as existing. The
        // error_code overload reports failure without throwing.
        std::error_code error;
        return std::filesystem::symlink_status(path, error).type() !=
               std::filesystem::file_type::not_found;
    };
    files.write = [](const std::string& path, const std::string& text) {
        return kit::replace_file(path, text);
    };
    return files;
}

int run(const std::vector<std::string>& args, Files& files, std::string& out, std::string& err) {
    const std::optional<Request> request = parse(args);
    if (!request) {
        err += kUsage;
        return 1;
    }
    std::vector<Entry> entries;
    // Kept for the end, where it decides whether a new library is announced.
    const bool existed = files.exists(request->library);
    if (existed) {
        const std::optional<std::string> text = files.read(request->library);
        if (!text) {
            err += "vestal: " + request->library + ": cannot read (" + reason() + ")\n";
            return 1;
        }
        if (!read_entries(request->library, *text, entries, err)) return 1;
    } else if (request->operation != 'r') {
        err += "vestal: " + request->library + ": no such library\n";
        return 1;
    }

    if (request->operation == 't') {
        for (const Entry& entry : entries)
            out += (request->verbose ? std::string(entry.always ? "always " : "module ") : "") +
                   entry.name + "\n";
        return 0;
    }
    for (const std::string& file : request->files) {
        const std::string name = lib::member_name(file);
        auto same = [&](const Entry& entry) { return entry.name == name; };
        if (request->operation == 'd') {
            const auto found = std::find_if(entries.begin(), entries.end(), same);
            if (found == entries.end()) {
                err += "vestal: " + request->library + ": no member " + name + "\n";
                return 1;
            }
            // Naming one member twice therefore fails at the second lookup, and nothing is
            // written.
            entries.erase(found);
            if (request->verbose) out += "d - " + name + "\n";
            continue;
        }
        // Member names stand in a line of the library's text, which a line break inside the name
        // would split.
        if (name.empty() || name.find_first_of("\r\n") != std::string::npos) {
            err += "vestal: " + file + ": cannot name a member\n";
            return 1;
        }
        const std::optional<std::string> read = files.read(file);
        if (!read) {
            err += "vestal: " + file + ": cannot read (" + reason() + ")\n";
            return 1;
        }
        std::optional<std::string> text = member_text(file, *read, err);
        if (!text) return 1;
        // A replaced member keeps its place in the library and a new one goes last. Its kind comes
        // from this command alone: replacing an "always" member without w makes it an ordinary
        // one.
        const auto found = std::find_if(entries.begin(), entries.end(), same);
        if (found != entries.end()) {
            *found = {name, request->always, std::move(*text)};
            if (request->verbose) out += "r - " + name + "\n";
        } else {
            entries.push_back({name, request->always, std::move(*text)});
            if (request->verbose) out += "a - " + name + "\n";
        }
    }
    if (!existed && !request->quiet_create) err += "vestal: creating " + request->library + "\n";
    // With r and no files this still writes, so a missing library is created empty.
    if (!files.write(request->library, library_text(entries))) {
        err += "vestal: " + request->library + ": cannot write (" + reason() + ")\n";
        return 1;
    }
    return 0;
}

} // namespace vestal
