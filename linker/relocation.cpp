// Pass 2: text lines fill the buffer, relocation lines adjust and emit it, paging lines set
// the page that paged relocations are measured from.
#include "linker.h"

namespace felvor {

namespace {

using namespace kit::object;

const char* const error_messages[] = {
    "",
    "Unsigned Byte error",
    "Byte PCR relocation error",
    "Page0 relocation error",
    "Page Mode relocation error",
    "Call across banks error",
};

// What is reported of one failed field. The reference numbers a symbol slot or an area slot
// depending on the mode, and unrelocated is the field's content before the value was added.
struct RelocationErrorRecord {
    std::uint16_t area_number;
    std::uint16_t mode;
    std::uint16_t offset;
    std::uint16_t reference;
    std::uint16_t unrelocated;
};

// Joins items i and i + 1 in the current byte order; the caller must see to it that both lie in
// the buffer.
std::uint16_t buffer_word(const Linker& linker, std::size_t i) {
    unsigned first = linker.text.value[i], second = linker.text.value[i + 1];
    unsigned word =
        linker.byte_order == ByteOrder::high_first ? first * 256 + second : first + second * 256;
    return static_cast<std::uint16_t>(word);
}

void set_buffer_word(Linker& linker, std::size_t i, std::uint16_t word) {
    std::uint16_t high = word >> 8, low = word & 0xFF;
    bool high_first = linker.byte_order == ByteOrder::high_first;
    linker.text.value[i] = high_first ? high : low;
    linker.text.value[i + 1] = high_first ? low : high;
}

std::string file_name(const Module* module) {
    return module != nullptr && module->file != nullptr ? module->file->name : "";
}

std::string module_name(const Module* module) {
    return module != nullptr ? module->name.text() : "";
}

std::string area_name(const Contribution* piece) {
    return piece != nullptr && piece->area != nullptr ? piece->area->name.text() : "";
}

// Shows where the reference stands and where its target is defined. The symbol is not tested for
// null because read_group has already refused an empty slot. A symbol without a contribution
// leaves the file, module and area columns of its definition blank.
void report_relocation_error(Linker& linker, int error, const RelocationErrorRecord& record) {
    const Module& module = *linker.current_module;
    std::string text = format_text("\n?Ostlak-W-%s", error_messages[error]);
    const Contribution* defining;
    std::uint16_t defined_value;
    if ((record.mode & kRelSymbol) != 0) {
        const Symbol* symbol = symbol_slot(module, record.reference);
        text += format_text(" for symbol  %s\n", symbol->name.text().c_str());
        defining = symbol->contribution;
        defined_value = symbol->value;
    } else {
        text += "\n";
        defining = area_slot(module, record.reference);
        defined_value = record.unrelocated;
    }
    text += "         file        module      area        offset\n";
    text += format_text("  Refby  %-8.8s    %-8.8s    %-8.8s    ", file_name(&module).c_str(),
                        module.name.text().c_str(),
                        area_name(area_slot(module, record.area_number)).c_str());
    text += radix_number(linker, record.offset);
    const Module* owner = defining != nullptr ? defining->module : nullptr;
    text += format_text("  Defin  %-8.8s    %-8.8s    %-8.8s    ", file_name(owner).c_str(),
                        module_name(owner).c_str(), area_name(defining).c_str());
    text += radix_number(linker, defined_value);
    report_image_error(linker, text);
}

// Reads "0 0" at the start of an R or P line.
void leading_zeros(Linker& linker, LineCursor& cursor, const char* message) {
    if (read_number(linker, cursor) != 0 || read_number(linker, cursor) != 0)
        image_error(linker, "%s", message);
}

// The value a field refers to: a symbol's absolute value or a contribution's address.
// False when the slot is not one that the module filled.
bool reference_value(Linker& linker, unsigned mode, std::uint16_t reference, std::uint16_t& value) {
    const Module& module = *linker.current_module;
    // A symbol bound to no contribution still passes, with its stored value alone.
    if ((mode & kRelSymbol) != 0) {
        const Symbol* symbol = symbol_slot(module, reference);
        if (symbol == nullptr) return false;
        value = absolute_value(*symbol);
    } else {
        const Contribution* piece = area_slot(module, reference);
        if (piece == nullptr) return false;
        value = piece->address;
    }
    return true;
}

// Items 0 and 1 are the address, so fields start at 2, and a two-item field needs the item after
// it as well: with 6 items its last index is 4.
bool field_fits(const Linker& linker, std::uint16_t index, bool two_items) {
    return index >= 2 && index + (two_items ? 1u : 0u) < linker.text.count;
}

// One group "mode index word" of an R or P line, with the value its reference names.
struct RelocationGroup {
    unsigned mode = 0;
    std::uint16_t index = 0;
    std::uint16_t reference = 0;
    std::uint16_t value = 0;
};

// Reads the next group; a group that is not numbers, or whose reference names an empty slot,
// is reported with the line's letter and ends the line.
bool read_group(Linker& linker, LineCursor& cursor, char letter, RelocationGroup& group) {
    // A group that does not move the cursor would be read again for ever, so it ends the line.
    // Numbers missing after the first read as 0. With the high byte first, 00 03 00 01 is mode 0,
    // index 3, reference 1.
    std::size_t before = cursor.pos;
    group.mode = read_number(linker, cursor);
    group.index = read_number(linker, cursor);
    group.reference = read_word(linker, cursor);
    if (cursor.pos == before) {
        image_error(linker, "%c input error\n", letter);
        return false;
    }
    if (!reference_value(linker, group.mode, group.reference, group.value)) {
        image_error(linker, "%c %s error\n", letter,
                    (group.mode & kRelSymbol) != 0 ? "symbol" : "area");
        return false;
    }
    return true;
}

// What a field of a banked or bank-of relocation stands for, in place of the address that
// read_group found: the bank number, or the trampoline of a function in another bank.
// Sets `crossing` when a call or relative jump reaches into a bank it cannot.
std::uint16_t banked_value(Linker& linker, const Area& field_area, const RelocationGroup& group,
                           bool& crossing) {
    const Module& module = *linker.current_module;
    const bool symbol = (group.mode & kRelSymbol) != 0;
    const Symbol* target = symbol ? symbol_slot(module, group.reference) : nullptr;
    const Contribution* piece = symbol ? target->contribution : area_slot(module, group.reference);
    if (is_bank_of_field(group.mode))
        return static_cast<std::uint16_t>(target != nullptr ? bank_of(linker, *target)
                                                            : bank_of(linker, piece, group.value));
    if (!linker.settings.banked) return group.value;
    if (target != nullptr && uses_trampoline(group.mode, field_area, *target))
        return absolute_value(*target->trampoline);
    // A word that names a function by its area and offset gets the trampoline in its place.
    if (!symbol && (group.mode & kRelByte) == 0) {
        const std::uint16_t offset = buffer_word(linker, group.index);
        const Symbol* entry = banked_entry(linker, piece, offset);
        if (entry != nullptr && uses_trampoline(group.mode, field_area, *entry))
            return static_cast<std::uint16_t>(absolute_value(*entry->trampoline) - offset);
    }
    crossing = crosses_banks(group.mode, field_area, piece != nullptr ? piece->area : nullptr);
    return group.value;
}

} // namespace

// Only fills the buffer; nothing is emitted until an R line relocates it. A new text line replaces
// one that is still waiting.
void text_line(Linker& linker, LineCursor& cursor) {
    TextBuffer& text = linker.text;
    text = TextBuffer{};
    bool malformed = false;
    while (more_items(cursor) && text.count < text_capacity) {
        std::size_t before = cursor.pos;
        std::uint16_t item = read_number(linker, cursor);
        if (cursor.pos == before) {
            malformed = true; // not a number: the rest of the line cannot be read
            break;
        }
        // The item is kept at its full 16 bits; relocation_line reports one above 0xFF that no
        // field has brought down to a byte.
        text.value[text.count] = item;
        text.keep[text.count] = true;
        ++text.count;
    }
    if (text.count == text_capacity && more_items(cursor)) malformed = true;
    // Missing address items read as 0.
    while (text.count < 2) {
        text.value[text.count] = 0;
        text.keep[text.count] = true;
        ++text.count;
    }
    // Set even after a malformed line, so the R line that follows works on what was read.
    text.pending = true;
    if (malformed) image_error(linker, "T input error\n");
}

void relocation_line(Linker& linker, LineCursor& cursor) {
    const Module& module = *linker.current_module;
    TextBuffer& text = linker.text;
    if (!text.pending) {
        // Relocating the same text twice would emit it twice, the second time wrongly.
        image_error(linker, "R input error\n");
        return;
    }
    text.pending = false;
    leading_zeros(linker, cursor, "R input error\n");
    std::uint16_t area_number = read_word(linker, cursor);
    const Contribution* text_piece = area_slot(module, area_number);
    if (text_piece == nullptr) {
        image_error(linker, "R area error\n");
        return;
    }
    std::uint16_t offset = buffer_word(linker, 0);
    auto base = static_cast<std::uint16_t>(offset + text_piece->address);
    set_buffer_word(linker, 0, base);
    unsigned skipped = 2; // buffer items that stand for no output byte

    std::uint16_t page_address = linker.page.area != nullptr ? linker.page.area->address : 0;
    RelocationGroup group;
    while (more_items(cursor)) {
        if (!read_group(linker, cursor, 'R', group)) return;
        unsigned mode = group.mode;
        std::uint16_t index = group.index;
        std::uint16_t reference = group.reference;
        bool byte = (mode & kRelByte) != 0;
        bool two_items = !byte || (mode & kRelTwoItems) != 0;
        if (!field_fits(linker, index, two_items)) {
            image_error(linker, "R index error\n");
            return;
        }
        bool crossing = false;
        std::uint16_t value;
        if (const SiteStub* stub =
                linker.settings.banked && is_call_field(mode) && index >= 3
                    ? site_stub(linker, *text_piece,
                                static_cast<std::uint16_t>(offset + index - skipped))
                    : nullptr) {
            // The call becomes a jump to its stub, which calls and comes back after it.
            text.value[index - 1] = jump_for_call(static_cast<std::uint8_t>(text.value[index - 1]));
            value = static_cast<std::uint16_t>(absolute_value(*stub->symbol) -
                                               buffer_word(linker, index));
        } else {
            value = banked_value(linker, *text_piece->area, group, crossing);
        }
        if ((mode & kRelPcRelative) != 0)
            value = static_cast<std::uint16_t>(value - (base + index - skipped + (byte ? 1 : 2)));
        if ((mode & (kRelPageZero | kRelPaged)) != 0)
            value = static_cast<std::uint16_t>(value - (page_address + linker.page.offset));

        std::uint16_t result;
        if (byte && (mode & kRelTwoItems) != 0) {
            result = static_cast<std::uint16_t>(buffer_word(linker, index) + value);
            bool high_first = linker.byte_order == ByteOrder::high_first;
            std::size_t low_item = high_first ? index + 1u : index;
            std::size_t dropped = high_first ? index : index + 1u;
            text.value[low_item] = result & 0xFF;
            text.keep[dropped] = false;
            ++skipped;
        } else if (byte) {
            result = static_cast<std::uint16_t>(text.value[index] + value);
            text.value[index] = result & 0xFF;
        } else {
            result = static_cast<std::uint16_t>(buffer_word(linker, index) + value);
            set_buffer_word(linker, index, result);
        }

        int error = 0;
        if (byte && (mode & kRelUnsigned) != 0 && result > 0xFF) error = 1;
        if (byte && (mode & kRelPcRelative) != 0 && result > 0x7F && result < 0xFF80) error = 2;
        if ((mode & kRelPageZero) != 0 &&
            (result > 0xFF || page_address != 0 || linker.page.offset != 0))
            error = 3;
        if ((mode & kRelPaged) != 0 && result > 0xFF) error = 4;
        if (crossing) error = 5;
        if (error != 0) {
            // The offset reported counts the item that this field itself dropped, if any.
            RelocationErrorRecord record{area_number, static_cast<std::uint16_t>(mode),
                                         static_cast<std::uint16_t>(offset + index - skipped - 1),
                                         reference, static_cast<std::uint16_t>(result - value)};
            report_relocation_error(linker, error, record);
        }
    }
    // An item that no field relocated must already be a byte: a record holds nothing more.
    for (std::size_t i = 2; i < text.count; ++i)
        if (text.keep[i] && text.value[i] > 0xFF) {
            image_error(linker, "T input error\n");
            break;
        }
    if (linker.output) write_data_record(linker, *text_piece->area);
}

// Relocates the waiting text like an R line but emits nothing: items 2 and 3 then name the page's
// area and items 4 and 5 its offset. The page stays in force until another P line or the next H
// line.
void paging_line(Linker& linker, LineCursor& cursor) {
    const Module& module = *linker.current_module;
    TextBuffer& text = linker.text;
    if (!text.pending) {
        image_error(linker, "P input error\n");
        return;
    }
    text.pending = false;
    leading_zeros(linker, cursor, "P input error\n");
    if (area_slot(module, read_word(linker, cursor)) == nullptr) {
        image_error(linker, "P area error\n");
        return;
    }
    RelocationGroup group;
    while (more_items(cursor)) {
        if (!read_group(linker, cursor, 'P', group)) return;
        std::uint16_t index = group.index;
        std::uint16_t value = group.value;
        // The byte bits of the mode are not consulted here: a field of a P line is always a word.
        if (!field_fits(linker, index, true)) {
            image_error(linker, "P index error\n");
            return;
        }
        set_buffer_word(linker, index,
                        static_cast<std::uint16_t>(buffer_word(linker, index) + value));
    }
    // Items missing from the text line read as 0.
    Contribution* page_piece = area_slot(module, buffer_word(linker, 2));
    if (page_piece == nullptr) {
        image_error(linker, "P area error\n");
        return;
    }
    linker.page.contribution = page_piece;
    linker.page.area = page_piece->area;
    linker.page.offset = buffer_word(linker, 4);
    // Both parts must be multiples of 256 by themselves: address 0x0180 with offset 0x0080 is
    // reported although the sum is 0x0200. The page stays set after the report.
    if ((linker.page.area->address & 0xFF) != 0 || (linker.page.offset & 0xFF) != 0) {
        std::string report_text = "\n?Ostlak-W-Page Definition Boundary Error\n";
        report_text += "         file        module      pgarea      pgoffset\n";
        report_text += format_text(
            "  PgDef  %-8.8s    %-8.8s    %-8.8s    ", file_name(page_piece->module).c_str(),
            module_name(page_piece->module).c_str(), page_piece->area->name.text().c_str());
        report_text += radix_number(
            linker, static_cast<std::uint16_t>(linker.page.area->address + linker.page.offset));
        report_image_error(linker, report_text);
    }
}

} // namespace felvor
