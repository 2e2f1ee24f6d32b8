// Character classes, the name rule (letter case folded unless -c), the symbol
// table and the area list.
#include "linker.h"

#include <cstring>

namespace felvor {

namespace {

char fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds as name_key does, so names that count as equal share a bucket: without -c, "AB" and "ab"
// both sum to 97 + 98 = 195. Lookups go through symbol_index; the buckets give the map its
// gathering order.
std::size_t bucket_of(const Linker& linker, const Name& name) {
    unsigned sum = 0;
    for (char c : name.chars) {
        if (!linker.settings.case_sensitive) c = fold(c);
        sum += static_cast<unsigned char>(c);
    }
    return sum % bucket_count;
}

} // namespace

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '$' || c == '.' || c == '_';
}

bool is_name_character(char c) {
    return is_letter(c) || (c >= '0' && c <= '9');
}

// A name that fills the array has no terminating zero, so the scan is bounded by the array's size
// as well.
std::string Name::text() const {
    std::size_t length = 0;
    while (length < chars.size() && chars[length] != '\0') ++length;
    return std::string(chars.data(), length);
}

std::string Name::padded() const {
    std::string result = text();
    if (result.size() < name_column) result.resize(name_column, ' ');
    return result;
}

// The first character is taken whatever it is; only the later ones must be name characters.
// Characters beyond the array are read but dropped, so the cursor still ends after the whole name,
// and names that differ only there become the same name. At the end of the line the name is empty.
Name read_name(LineCursor& cursor) {
    Name name{};
    std::size_t length = 0;
    cursor.skip_blanks();
    char c = cursor.get();
    if (c == '\0') return name;
    name.chars[length++] = c;
    while (is_name_character(cursor.peek())) {
        c = cursor.get();
        if (length < name.chars.size()) name.chars[length++] = c;
    }
    return name;
}

std::string name_key(const Linker& linker, const Name& name) {
    std::string key = name.text();
    if (!linker.settings.case_sensitive)
        for (char& c : key) c = fold(c);
    return key;
}

Symbol* find_symbol(Linker& linker, const Name& name) {
    auto found = linker.symbol_index.find(name_key(linker, name));
    return found == linker.symbol_index.end() ? nullptr : found->second;
}

// Null means that the pool is exhausted; nothing has then been added to the index or the chains.
// The symbol keeps the spelling of its first appearance, even where the key is folded.
Symbol* find_or_create_symbol(Linker& linker, const Name& name) {
    std::string key = name_key(linker, name);
    auto found = linker.symbol_index.find(key);
    if (found != linker.symbol_index.end()) return found->second;
    Symbol* symbol = linker.pool.make<Symbol>();
    if (symbol == nullptr) return nullptr;
    symbol->name = name;
    // A new symbol heads its bucket's chain.
    Symbol*& head = linker.buckets[bucket_of(linker, name)];
    symbol->next = head;
    head = symbol;
    linker.symbol_index.emplace(std::move(key), symbol);
    return symbol;
}

Symbol* make_local_symbol(Linker& linker, const Name& name, const Module* owner) {
    Symbol* symbol = linker.pool.make<Symbol>();
    if (symbol == nullptr) return nullptr;
    symbol->name = name;
    symbol->owner = owner;
    linker.local_symbols.push_back(symbol);
    return symbol;
}

std::string shown_name(const Symbol& symbol) {
    std::string name = symbol.name.text();
    if (symbol.owner == nullptr) return name;
    const std::string module = symbol.owner->name.text();
    return module.empty() ? name : module + "." + name;
}

Area* find_area(Linker& linker, const Name& name) {
    auto found = linker.area_index.find(name_key(linker, name));
    return found == linker.area_index.end() ? nullptr : found->second;
}

Area* find_or_create_area(Linker& linker, const Name& name) {
    std::string key = name_key(linker, name);
    auto found = linker.area_index.find(key);
    if (found != linker.area_index.end()) return found->second;
    Area* area = linker.pool.make<Area>();
    if (area == nullptr) return nullptr;
    area->name = name;
    if (linker.last_area != nullptr)
        linker.last_area->next = area;
    else
        linker.first_area = area;
    linker.last_area = area;
    linker.area_index.emplace(std::move(key), area);
    return area;
}

Name make_name(std::string_view text) {
    Name name{};
    text.substr(0, name.chars.size()).copy(name.chars.data(), name.chars.size());
    return name;
}

Contribution* add_contribution(Linker& linker, const Name& area_name) {
    Area* area = find_or_create_area(linker, area_name);
    if (area == nullptr) return nullptr;
    Contribution* piece = linker.pool.make<Contribution>();
    if (piece == nullptr) return nullptr;
    piece->area = area;
    piece->module = linker.current_module;
    piece->id = linker.contribution_total++;
    if (area->last_contribution != nullptr)
        area->last_contribution->next = piece;
    else
        area->contributions = piece;
    area->last_contribution = piece;
    return piece;
}

// The sum wraps at 16 bits: value 0xFFF0 at address 0x0020 gives 0x0010. Without a contribution
// the value stands as it is.
std::uint16_t absolute_value(const Symbol& symbol) {
    std::uint16_t base = symbol.contribution != nullptr ? symbol.contribution->address : 0;
    return static_cast<std::uint16_t>(symbol.value + base);
}

// Null both for a number beyond the declared count and for a slot that has not been filled.
Contribution* area_slot(const Module& module, std::uint16_t number) {
    if (number >= module.area_count || module.area_count <= 0) return nullptr;
    return module.area_slots[number];
}

Symbol* symbol_slot(const Module& module, std::uint16_t number) {
    if (number >= module.symbol_count || module.symbol_count <= 0) return nullptr;
    return module.symbol_slots[number];
}

// The extra byte is for the terminating zero. It is not written here, so this relies on the pool
// handing out zeroed memory.
char* copy_text(Linker& linker, std::string_view text) {
    char* copy = linker.pool.make<char>(text.size() + 1);
    if (copy != nullptr) std::memcpy(copy, text.data(), text.size());
    return copy;
}

} // namespace felvor
