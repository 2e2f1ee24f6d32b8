// Libraries: a file of object modules of which the link takes only those it needs. Pass 1
// reads a library whole and keeps it; its always members are read where the library stands,
// the others at the end of the pass, each when it defines a name that is referenced and still
// undefined, until none is. Pass 2 reads the same members in the same order, so that every H
// line finds its module as with plain files.
#include "linker.h"

#include "char_codes.h"

#include <cstring>

namespace felvor {

namespace {

// A text already in memory, read as a file.
class TextSource : public ByteSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    std::size_t read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min(size, text_.size() - pos_);
        std::memcpy(buffer, text_.data() + pos_, n);
        pos_ += n;
        return n;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The first bytes of a file, read to know whether it is a library, and then the rest.
class PeekedSource : public ByteSource {
public:
    PeekedSource(std::string head, ByteSource& rest) : head_(std::move(head)), rest_(rest) {}
    std::size_t read(char* buffer, std::size_t size) override {
        if (pos_ < head_.size()) {
            const std::size_t n = std::min(size, head_.size() - pos_);
            std::memcpy(buffer, head_.data() + pos_, n);
            pos_ += n;
            return n;
        }
        return rest_.read(buffer, size);
    }
    bool failed() const override { return rest_.failed(); }
    bool too_large() const override { return rest_.too_large(); }

private:
    std::string head_;
    std::size_t pos_ = 0;
    ByteSource& rest_;
};

// Reads at least `count` bytes, or to the end.
std::string read_head(ByteSource& source, std::size_t count) {
    std::string head;
    char buffer[256];
    while (head.size() < count) {
        const std::size_t n = source.read(buffer, sizeof buffer);
        if (n == 0) break;
        head.append(buffer, n);
    }
    return head;
}

std::vector<Name> defined_names(std::string_view lines) {
    std::vector<Name> names;
    std::size_t pos = 0;
    while (pos < lines.size()) {
        std::size_t end = lines.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = lines.size();
        LineCursor cursor{lines.substr(pos, end - pos)};
        if (cursor.get_nonblank() == 'S') {
            Name name = read_name(cursor);
            if (cursor.get_nonblank() == 'D') {
                // A local name is no reason to take the member.
                cursor.get();
                cursor.get();
                while (kit::hex_digit(cursor.peek()) >= 0) cursor.get();
                if (!local_marker(cursor)) names.push_back(name);
            }
        }
        pos = end + 1;
    }
    return names;
}

bool read_member(Linker& linker, Library& library, const LibraryMember& member) {
    linker.current_file = library.file;
    // A member is a file of its own: nothing carries over from the module before it.
    linker.current_module = nullptr;
    linker.line_radix = 10;
    const kit::library::Member& place = member.place;
    TextSource source(std::string_view(library.text).substr(place.begin, place.end - place.begin));
    return read_object(linker, source, library.path + "(" + place.name + ")");
}

bool keep_library(Linker& linker, InputFile& file, std::string text, const std::string& path) {
    kit::library::Contents contents = kit::library::read_library(text);
    if (!contents.error.empty())
        return fatal(linker, "%s: %s.\n", path.c_str(), contents.error.c_str());
    auto library = std::make_unique<Library>();
    library->file = &file;
    library->path = path;
    library->text = std::move(text);
    for (kit::library::Member& place : contents.members) {
        LibraryMember member;
        member.defines = defined_names(
            std::string_view(library->text).substr(place.begin, place.end - place.begin));
        member.place = std::move(place);
        member.taken = member.place.always;
        library->members.push_back(std::move(member));
    }
    file.library = library.get();
    linker.libraries.push_back(std::move(library));
    return reread_always_members(linker, *file.library);
}

// A defined name of the member that the link references and nothing defines yet. A banked
// link needs the routine its trampolines jump to, which no module references.
const Symbol* needed_name(Linker& linker, const LibraryMember& member) {
    for (const Name& name : member.defines) {
        const Symbol* symbol = find_symbol(linker, name);
        if (linker.settings.banked && name.text() == kit::banks::kBankCallRoutine &&
            (symbol == nullptr || (symbol->flags & symbol_defined) == 0))
            return find_or_create_symbol(linker, name);
        if (symbol != nullptr && (symbol->flags & symbol_referenced) != 0 &&
            (symbol->flags & symbol_defined) == 0)
            return symbol;
    }
    return nullptr;
}

} // namespace

std::string input_path(Linker& linker, const InputFile& file) {
    return complete_name(linker, file.name, kit::has_extension(file.name, "lib") ? "lib" : "rel");
}

bool read_input(Linker& linker, InputFile& file, ByteSource& source, const std::string& path) {
    std::string head = read_head(source, kit::library::kHead.size() + 2);
    if (!kit::library::is_library(head)) {
        PeekedSource whole(std::move(head), source);
        return read_object(linker, whole, path);
    }
    std::string text = std::move(head);
    char buffer[8192];
    for (std::size_t n; (n = source.read(buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    if (source.too_large())
        return fatal(linker, "%s: larger than %s.\n", path.c_str(), input_limit_text);
    if (source.failed()) return fatal(linker, "%s: cannot read.\n", path.c_str());
    return keep_library(linker, file, std::move(text), path);
}

bool reread_always_members(Linker& linker, Library& library) {
    for (const LibraryMember& member : library.members)
        if (member.place.always && !read_member(linker, library, member)) return false;
    return true;
}

bool read_needed_members(Linker& linker) {
    if (linker.pass == 2) {
        for (const auto& [library, index] : linker.taken_members)
            if (!read_member(linker, *library, library->members[index])) return false;
        return true;
    }
    for (bool took = true; took;) {
        took = false;
        for (const auto& library : linker.libraries) {
            for (std::size_t i = 0; i < library->members.size(); ++i) {
                LibraryMember& member = library->members[i];
                if (member.taken) continue;
                const Symbol* symbol = needed_name(linker, member);
                if (symbol == nullptr) continue;
                member.taken = true;
                member.needed_for = symbol->name;
                linker.taken_members.emplace_back(library.get(), i);
                if (!read_member(linker, *library, member)) return false;
                took = true;
            }
        }
    }
    return true;
}

void write_library_members(const Linker& linker, TextSink& map) {
    if (linker.libraries.empty()) return;
    map.write("\nLibrary Members Linked   [ needed for ]\n\n");
    for (const auto& library : linker.libraries)
        for (const LibraryMember& member : library->members)
            if (member.place.always)
                print(map, "%-16s  %-16s  [ always ]\n", library->file->name,
                      member.place.name.c_str());
    for (const auto& [library, index] : linker.taken_members) {
        const LibraryMember& member = library->members[index];
        print(map, "%-16s  %-16s  [ %s ]\n", library->file->name, member.place.name.c_str(),
              member.needed_for.text().c_str());
    }
}

} // namespace felvor
