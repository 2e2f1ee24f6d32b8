// The input stack and the character source: files read a line at a time, texts pushed back for
// rescanning, comments, continuations, and the scanning primitives the other parts share.
#include "format.h"
#include "preprocessor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace prendu {

namespace {

constexpr std::size_t LINE_BUFFER = 4096; // a file line: 4095 characters and a 0 byte
constexpr std::size_t WORK_BUFFER = 4096;

} // namespace

InputLevel::~InputLevel() {
    // Only a level pushed as the owner closes its stream; text and content levels have none.
    if (owns_file && file) std::fclose(file);
    // Unlink the chain one level at a time so that a deep stack never recurses deeply.
    while (outer) outer = std::move(outer->outer);
}

// The view ends at the first 0 byte, so it relies on the terminator that every filler of the
// buffer writes.
std::string_view InputLevel::line_text() const {
    const auto* p = reinterpret_cast<const char*>(text.data());
    return std::string_view(p);
}

// The zeroed buffer makes the first read meet a 0 byte, which sends input_char_slow to
// read_file_line for the first line.
void Preprocessor::push_file_level(std::FILE* file, bool owns, std::string name) {
    auto level = std::make_unique<InputLevel>();
    level->text.assign(LINE_BUFFER, 0);
    level->file = file;
    level->is_file = true;
    level->owns_file = owns;
    level->name = std::move(name);
    // The line number is parked in the level being covered, and has to be stored before that level
    // is moved away.
    if (current_) current_->saved_line = line_counter_;
    level->outer = std::move(current_);
    current_ = std::move(level);
    line_counter_ = 1;
    need_marker_ = true;
    ++file_depth_;
}

void Preprocessor::push_content_level(std::shared_ptr<const std::string> content,
                                      std::string name) {
    // Without a stream, read_file_line works on the preset bytes alone and reports the end once
    // they are used up.
    push_file_level(nullptr, false, std::move(name));
    current_->buf = reinterpret_cast<const unsigned char*>(content->data());
    current_->buf_len = content->size();
    // The level shares ownership of the string, which keeps the bytes that buf points to alive
    // while they are read.
    current_->content = std::move(content);
}

void Preprocessor::push_text_level(std::string_view text, std::string name) {
    auto level = std::make_unique<InputLevel>();
    level->text.reserve(text.size() + 1);
    level->text.assign(text.begin(), text.end());
    level->text.push_back(0);
    level->name = std::move(name);
    if (current_) current_->saved_line = line_counter_;
    level->outer = std::move(current_);
    current_ = std::move(level);
    line_counter_ = 1;
}

// Needs a current level. The line counter is left alone: callers restore it from saved_line of the
// level uncovered.
void Preprocessor::pop_level() {
    if (current_->is_file) --file_depth_;
    std::unique_ptr<InputLevel> outer = std::move(current_->outer);
    current_ = std::move(outer);
}

// Reads the next line of a file level into its buffer: at most 4095 bytes, up to and including
// a line feed. A carriage return, alone or before a line feed, ends the line as a line feed;
// 0 bytes are dropped since the buffer is 0-terminated.
bool Preprocessor::read_file_line(InputLevel& level) {
    constexpr std::size_t READ_CHUNK = 1 << 15;
    // Fetches the next chunk; false means the end of the file, or a content level that has no
    // stream to read from.
    auto fill = [&]() {
        if (!level.file) return false;
        if (!level.read_buf)
            level.read_buf = std::make_unique_for_overwrite<unsigned char[]>(READ_CHUNK);
        level.buf = level.read_buf.get();
        level.buf_pos = 0;
        // Cleared so that an old error is not reported as the cause; read_failure turns a
        // remaining 0 into EIO.
        errno = 0;
        level.buf_len = std::fread(level.read_buf.get(), 1, READ_CHUNK, level.file);
        if (level.buf_len == 0 && std::ferror(level.file)) {
            // The line is still being put together, so it is emptied first: line_text() then gives
            // nothing rather than new bytes mixed with old ones.
            level.text[0] = 0;
            read_failure(level.name, errno);
        }
        level.bytes_read += level.buf_len;
        if (level.bytes_read > FILE_LIMIT) {
            level.text[0] = 0;
            file_too_large(level.name);
        }
        return level.buf_len > 0;
    };
    unsigned char* line = level.text.data();
    std::size_t n = 0;
    bool after_cr = false; // a line feed right after a carriage return belongs to it
    // The last byte stays free for the terminator. A line of 5000 bytes comes in two pieces, 4095
    // and 905 bytes, and only the second holds the line end, so the line is counted once.
    while (n < LINE_BUFFER - 1) {
        if (level.buf_pos >= level.buf_len && !fill()) break;
        const unsigned char* s = level.buf + level.buf_pos;
        std::size_t avail = level.buf_len - level.buf_pos;
        // Copy up to the line feed, or to the first byte that needs a closer look.
        std::size_t take = std::min(avail, LINE_BUFFER - 1 - n);
        std::size_t i = 0;
        while (i < take && s[i] != '\n' && s[i] != '\r' && s[i] != 0) ++i;
        std::memcpy(line + n, s, i);
        n += i;
        level.buf_pos += i;
        // Nothing special was met: either the chunk is used up or the line is full, and the loop
        // condition tells which.
        if (i == take) continue;
        const unsigned char c = s[i];
        ++level.buf_pos;
        if (c == 0) continue;
        line[n++] = '\n';
        after_cr = c == '\r';
        break;
    }
    // The line feed may be the first byte of the next chunk, hence the possible refill. Left in
    // place, it would count as a second, empty line.
    if (after_cr && (level.buf_pos < level.buf_len || fill()) && level.buf[level.buf_pos] == '\n')
        ++level.buf_pos;
    line[n] = 0;
    // The previous piece is gone from here on, so a character read from it can no longer be put
    // back.
    level.read_pos = 0;
    return n > 0;
}

void Preprocessor::read_failure(const std::string& name, int error) {
    const std::string shown = name.empty() ? std::string("-") : name;
    write_err(shown + ": " + std::strerror(error != 0 ? error : EIO) + "\n");
    fatal(format("Can't read input file \"%s\"", shown));
}

void Preprocessor::file_too_large(const std::string& name) {
    fatal(format("Input file \"%s\" is larger than 64 MiB", name.empty() ? "-" : name));
}

void Preprocessor::lower_counter(int amount) {
    expansion_counter_ -= amount;
    // expand_names sets the counter to 0 at file level while earlier expansions may still be
    // unfinished, so more levels can end than are counted.
    if (expansion_counter_ < 0) expansion_counter_ = 0;
}

// Finds the next character behind ended levels, comments and joined lines, and gives 0 at a fence
// or when the stack is empty. It looks ahead through input_char with in_literal_ set, which makes
// the nested call return characters without treating them as comments or continuations.
int Preprocessor::input_char_slow() {
    int finished = 0; // text levels finished during this call
    for (;;) {
        InputLevel* level = current_.get();
        if (!level) return 0;
        int c = level->text[level->read_pos++];
        if (c == 0) {
            if (level->fence) {
                // expand_argument gives a fenced text a second 0 byte. Resting on that one lets
                // unread_char step back onto the first, so the next read gives 0 again and not the
                // last character.
                level->read_pos = level->text.size() - 1; // stays at the end
                return 0;
            }
            if (level->is_file) {
                if (read_file_line(*level)) continue;
                pop_level();
                // Output now goes on under another name and line number.
                if (current_) need_marker_ = true;
            } else {
                ++finished;
                // Expansions that ended inside this level and are still waiting to be taken off
                // the counter are settled before the level goes.
                lower_counter(level->finished_inner);
                pop_level();
            }
            if (!current_) return 0;
            line_counter_ = current_->saved_line;
            continue;
        }
        // The mark has a meaning only in text the preprocessor pushed itself; the same byte in a
        // file is dropped.
        if (c == NO_EXPAND_MARK && level->is_file) continue;
        // Levels that ended during this call stay in the counter for one more character. If two
        // ended, the enclosing level holds 2, and the next call in which no level ends takes them
        // off. With no enclosing level nothing is held.
        if (InputLevel* outer = level->outer.get()) {
            if (finished > 0) {
                outer->finished_inner += finished;
            } else if (outer->finished_inner != 0) {
                lower_counter(outer->finished_inner);
                outer->finished_inner = 0;
            }
        }
        if (is_line_end(c)) ++line_counter_;
        // Inside a constant, or during a look-ahead, slashes, backslashes and form feeds are
        // ordinary characters.
        if (in_literal_) return c;
        if (c == '/') {
            in_literal_ = true;
            int next = input_char();
            if (next == '/') {
                line_comment();
                in_literal_ = false;
                continue;
            }
            if (next != '*') {
                in_literal_ = false;
                unread_char();
                return '/';
            }
            if (comments_now_) out("/*");
            int prev = 0;
            for (;;) {
                int k = input_char();
                if (k == 0) {
                    in_literal_ = false;
                    error("EOF in comment");
                    return 0;
                }
                if (comments_now_) {
                    if (k != PASTE_MARK) out(k);
                } else if (is_line_end(k)) {
                    // The dropped comment takes its line ends along, so the output falls behind
                    // the source until a marker is written.
                    need_marker_ = true;
                }
                if (prev == '*' && k == '/') break;
                prev = k;
            }
            in_literal_ = false;
            InputLevel* now = current_.get();
            int after = now->text[now->read_pos];
            if (!is_line_end(after) && class_of(after) != CC_WHITE) {
                // The comment stands for one blank, which a later pushback gives again.
                now->text[now->read_pos - 1] = ' ';
                return ' ';
            }
            continue;
        }
        // In a #define body the backslash is passed on, because do_define copies it together with
        // the character after it.
        if (c == '\\' && !in_define_) {
            in_literal_ = true;
            int next = input_char();
            in_literal_ = false;
            if (is_line_end(next)) {
                need_marker_ = true;
                continue;
            }
            unread_char();
            return '\\';
        }
        if (c == 0x0C || c == 0x0B) return ' ';
        return c;
    }
}

// Reads a comment from "//" to the end of its line, which is left to be read; a backslash at
// the end of the line continues the comment on the next one. The comment ends with the text of
// its level, so that it never takes in the line of an including file.
void Preprocessor::line_comment() {
    if (comments_now_) out("//");
    for (;;) {
        InputLevel* level = current_.get();
        // Looks into the buffer directly, because input_char would leave a finished level and go
        // on in the outer one.
        const unsigned char k = level->text[level->read_pos];
        if (k == 0) {
            if (level->is_file && read_file_line(*level)) continue; // a long line's next piece
            return;
        }
        if (is_line_end(k)) return;
        ++level->read_pos;
        if (k == '\\' && is_line_end(level->text[level->read_pos])) {
            ++level->read_pos;
            // These bytes bypass input_char, which would otherwise have counted the line.
            ++line_counter_;
            if (comments_now_)
                out("\\\n");
            else
                need_marker_ = true;
            continue;
        }
        if (comments_now_ && k != PASTE_MARK) out(k);
    }
}

// Takes back the last character, including its effect on the line counter. It works only within
// the current level's buffer, so callers put back one character right after reading it. With no
// level left, as at the end of input, it does nothing.
void Preprocessor::unread_char() {
    InputLevel* level = current_.get();
    if (!level) return;
    if (level->read_pos == 0) fatal("Too much pushback");
    --level->read_pos;
    if (is_line_end(level->text[level->read_pos])) --line_counter_;
}

int Preprocessor::input_char_no_paste() {
    int c;
    do c = input_char();
    while (c == PASTE_MARK);
    return c;
}

int Preprocessor::skip_white() {
    int c;
    do c = input_char();
    while (class_of(c) == CC_WHITE);
    return c;
}

// The line end is consumed and returned. Because input_char handles what the quick scan leaves, a
// comment over several lines is passed as a whole, and the line ends inside it do not stop the
// skipping.
int Preprocessor::skip_to_line_end() {
    for (;;) {
        scan_ordinary([](unsigned char) { return true; });
        int c = input_char();
        if (c == 0 || is_line_end(c)) return c;
    }
}

// Walks outward past macro texts. Content levels count as files, since they are pushed through
// push_file_level.
InputLevel* Preprocessor::innermost_file() const {
    for (InputLevel* l = current_.get(); l; l = l->outer.get())
        if (l->is_file) return l;
    return nullptr;
}

// Reads an identifier into the name buffer, whole: names differing anywhere stay apart. Marks
// inside a name are dropped so that they never reach the output.
void Preprocessor::read_name(int c) {
    name_.clear();
    if (c != NO_EXPAND_MARK) name_.push_back(static_cast<char>(c));
    for (;;) {
        const InputLevel* level = current_.get();
        const std::size_t from = level ? level->read_pos : 0;
        scan_ordinary([](unsigned char b) {
            uint8_t k = class_of(b);
            return k == CC_IDENT || k == CC_DIGIT;
        });
        if (level && level->read_pos > from)
            name_.append(reinterpret_cast<const char*>(level->text.data() + from),
                         level->read_pos - from);
        c = input_char();
        uint8_t k = class_of(c);
        if (k != CC_IDENT && k != CC_DIGIT) break;
        if (c != NO_EXPAND_MARK) name_.push_back(static_cast<char>(c));
    }
    unread_char();
}

void Preprocessor::work_put(int c) {
    // Checked before the append, so the buffer never holds more than 4095 characters.
    if (work_.size() >= WORK_BUFFER - 1) fatal(format("Work buffer overflow:  %s", work_));
    work_.push_back(static_cast<char>(c));
}

void Preprocessor::body_put(int c) {
    // Such a byte would be read as a code by substitute_body. Two marks in front make it copy the
    // byte unchanged, at a cost of three places in the work buffer.
    if (is_reserved_in_body(c)) {
        work_put(STRINGIZE_MARK);
        work_put(STRINGIZE_MARK);
    }
    work_put(c);
}

void Preprocessor::sink_put(Sink sink, int c) {
    switch (sink) {
    case Sink::Output:
        if (c != PASTE_MARK) out(c);
        break;
    case Sink::Work: work_put(c); break;
    case Sink::Body: body_put(c); break;
    case Sink::Argument: area_put(c); break;
    }
}

// Copies a constant with both its quotes. On false the part already read stays in the sink,
// without a closing quote, and the line end is left to be read.
bool Preprocessor::scan_literal(int quote, Sink sink) {
    in_literal_ = true;
    sink_put(sink, quote);
    for (;;) {
        int c = input_char();
        if (c == quote) {
            in_literal_ = false;
            sink_put(sink, c);
            return true;
        }
        if (c == 0 || is_line_end(c)) break;
        // The character after a backslash is copied unseen, so an escaped quote does not end the
        // constant and an escaped line end carries it on to the next line.
        if (c == '\\') {
            sink_put(sink, c);
            c = input_char();
            if (c == 0) break;
            sink_put(sink, c);
            continue;
        }
        if (c != NO_EXPAND_MARK) sink_put(sink, c);
    }
    in_literal_ = false;
    // The line end goes back before the report, so that the message names the constant's line.
    unread_char();
    error("Unterminated string");
    return false;
}

// Copies the number as spelled and leaves the first character that does not belong to it unread.
// The radix only decides which characters may follow and whether to warn.
void Preprocessor::scan_number(int c, Sink sink) {
    int radix = 10;
    bool fraction = false, exponent = false, digit89 = false;
    if (c == '.') {
        fraction = true;
        sink_put(sink, c);
        c = input_char();
        // A "." without a digit after it is plain punctuation and has already been written.
        if (!is_digit(c)) {
            unread_char();
            return;
        }
    } else if (c == '0') {
        sink_put(sink, c);
        // Octal is provisional: a "." or an exponent further on makes the number decimal.
        radix = 8;
        c = input_char();
        if (c == 'x' || c == 'X') {
            sink_put(sink, c);
            radix = 16;
            c = input_char();
        }
    }
    for (;;) {
        if (radix != 16 && (c == 'e' || c == 'E')) {
            if (exponent) break;
            exponent = true;
            radix = 10;
        } else if (radix != 16 && c == '.') {
            // A second "." ends the number, so 1.2.3 is scanned as 1.2 and then .3.
            if (fraction) break;
            fraction = true;
            radix = 10;
        } else if (c >= '0' && c <= '7') {
        } else if (c == '8' || c == '9') {
            digit89 = true;
        } else if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) {
            if (radix != 16) break;
        } else {
            break;
        }
        sink_put(sink, c);
        c = input_char();
    }
    if (fraction || exponent) {
        if (c == 'l' || c == 'L') {
            sink_put(sink, c);
            c = input_char();
        }
    } else {
        // One l and one u are accepted in either order, so 10UL and 10lu are both taken whole.
        bool long_seen = false, unsigned_seen = false;
        for (;;) {
            if (!long_seen && (c == 'l' || c == 'L')) {
                long_seen = true;
            } else if (!unsigned_seen && (c == 'u' || c == 'U')) {
                unsigned_seen = true;
            } else {
                break;
            }
            sink_put(sink, c);
            c = input_char();
        }
    }
    unread_char();
    // Held back until the radix is settled: 089 is reported, but 08.9 has become decimal and is
    // not.
    if (digit89 && radix == 8) warning("Illegal digit in octal number");
}

} // namespace prendu
