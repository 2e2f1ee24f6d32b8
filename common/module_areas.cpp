/*
 * Reads an object file's text as it arrives: take() gathers characters into line_, which carries a
 * line cut between two pieces, and line() checks each whole line and adds what it declares to the
 * last entry of modules_. Any line that does not fit sets foreign_, which is never cleared, so
 * take() stops and finish() gives nothing. finish() comes once, after the last piece, because it
 * moves the modules out.
 */
#include "module_areas.h"

#include "char_codes.h"
#include "object_format.h"

namespace kit::object {

namespace {

constexpr std::uint32_t kLargestNumber = 0xFFFF;

// The fields of one line, read left to right; every reader gives nothing when the field is
// not there.
class Fields {
public:
    Fields(std::string_view text, unsigned radix) : text_(text), radix_(radix) {}

    // A run of characters up to a blank or the end: a name, a keyword.
    std::optional<std::string_view> word() {
        skip_blanks();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !blank(text_[pos_])) ++pos_;
        if (pos_ == start) return std::nullopt;
        return text_.substr(start, pos_ - start);
    }

    // A number in the line's radix, standing alone.
    std::optional<std::uint32_t> number() {
        const std::optional<std::string_view> digits = word();
        if (!digits) return std::nullopt;
        std::uint32_t value = 0;
        for (const char c : *digits) {
            const int digit = hex_digit(c);
            // A character can be a hex digit and still be too large for the line's radix, as '9'
            // is in octal.
            if (digit < 0 || static_cast<unsigned>(digit) >= radix_) return std::nullopt;
            value = value * radix_ + static_cast<unsigned>(digit);
            // Tested after every digit, so the value never overflows before it is refused: the
            // largest it can reach is FFFF * 16 + 15 = FFFFF.
            if (value > kLargestNumber) return std::nullopt;
        }
        return value;
    }

private:
    static bool blank(char c) { return c == ' ' || c == '\t'; }
    void skip_blanks() {
        while (pos_ < text_.size() && blank(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    unsigned radix_;
    std::size_t pos_ = 0;
};

std::optional<unsigned> radix_of(char letter) {
    switch (letter) {
    case 'X': return 16;
    case 'D': return 10;
    case 'Q': return 8;
    default: return std::nullopt;
    }
}

} // namespace

bool ModuleAreaReader::take(std::string_view piece) {
    for (const char c : piece) {
        if (foreign_) return false;
        // A carriage return and line feed pair ends two lines here, the second one empty, which
        // line() ignores.
        if (c == '\n' || c == '\r') {
            line(line_);
            line_.clear();
        } else if (line_.size() == kLongestLine) {
            // A line of exactly kLongestLine characters is still taken; one character more makes
            // the file foreign, which also bounds the memory that line_ uses.
            foreign_ = true;
        } else {
            line_ += c;
        }
    }
    return !foreign_;
}

std::optional<std::vector<ModuleAreas>> ModuleAreaReader::finish() {
    // The last line may have no ending, so it is still waiting in line_.
    if (!line_.empty() && !foreign_) line(line_);
    line_.clear();
    // A file of only comments or empty lines has no radix line and gives nothing, while a radix
    // line without any H line gives an empty list.
    if (foreign_ || !radix_seen_) return std::nullopt;
    return std::move(modules_);
}

void ModuleAreaReader::line(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos || text[first] == ';') return;
    const char type = text[first];
    text.remove_prefix(first + 1);
    // The radix line comes first, and only it may come first.
    if (const std::optional<unsigned> radix = radix_of(type)) {
        if (text.empty() || (text[0] != 'H' && text[0] != 'L')) {
            foreign_ = true;
            return;
        }
        // A later radix line is taken too and changes how the numbers after it are read.
        radix_ = *radix;
        radix_seen_ = true;
        return;
    }
    if (!radix_seen_) {
        foreign_ = true;
        return;
    }
    Fields fields(text, radix_);
    switch (type) {
    case 'H': {
        const std::optional<std::uint32_t> areas = fields.number();
        // Each call takes the next field, so the order of these tests is the order of the line;
        // words after the second number are not looked at.
        if (!areas || !fields.word() || !fields.number()) {
            foreign_ = true;
            return;
        }
        areas_declared_ = *areas;
        modules_.emplace_back();
        return;
    }
    case 'M':
    case 'A': {
        const std::optional<std::string_view> name = fields.word();
        if (modules_.empty() || !name || name->size() > kNameLimit) {
            foreign_ = true;
            return;
        }
        ModuleAreas& module = modules_.back();
        if (type == 'M') {
            module.name = *name;
            return;
        }
        // The fields are read in line order before any is tested. With radix 16, "A _CODE size 12
        // flags 0" gives size 18 and flags 0.
        const bool sized = fields.word().has_value();
        const std::optional<std::uint32_t> size = fields.number();
        const bool flagged = fields.word().has_value();
        const std::optional<std::uint32_t> flags = fields.number();
        // number() already keeps the size within 16 bits, so with this test on the flags neither
        // cast below loses anything. An H line that declares more areas than follow is accepted.
        if (!sized || !size || !flagged || !flags || *flags > 0xFF ||
            module.areas.size() == areas_declared_) {
            foreign_ = true;
            return;
        }
        module.areas.push_back({std::string(*name), static_cast<std::uint16_t>(*size),
                                static_cast<std::uint8_t>(*flags)});
        return;
    }
    case 'S': {
        const std::optional<std::string_view> name = fields.word();
        const std::optional<std::string_view> value = fields.word();
        std::optional<std::string_view> marker = fields.word();
        // A comment may follow the value directly; it is not a marker, so the definition stays
        // global.
        if (marker && marker->starts_with(';')) marker.reset();
        const bool defines = value && value->starts_with("Def");
        const bool local = marker == kLocalMarker;
        if (modules_.empty() || !name || name->size() > kNameLimit || !value ||
            (!defines && !value->starts_with("Ref")) || (marker && !(defines && local))) {
            foreign_ = true;
            return;
        }
        ModuleAreas& module = modules_.back();
        // A local definition passes the checks above but is recorded in neither list.
        if (!defines)
            module.references.emplace_back(*name);
        else if (!local)
            module.defines.emplace_back(*name);
        return;
    }
    case 'T':
    case 'R':
    case 'P':
    case 'L': return;
    default: foreign_ = true; return;
    }
}

std::optional<std::vector<ModuleAreas>> read_module_areas(std::string_view text) {
    ModuleAreaReader reader;
    // The result can be ignored, since foreign_ carries it to finish().
    reader.take(text);
    return reader.finish();
}

} // namespace kit::object
