/*
 * Fills message templates that take one argument, and turns raw bytes into C string literals and
 * back. Both format overloads hand their argument to one helper, which gets an empty text or a 0
 * for the kind not supplied. The two literal functions go in opposite directions, but the first
 * adds the enclosing quotes while the second expects content without them. No state is kept
 * between calls.
 */
#include "format.h"

#include "char_codes.h"

namespace prendu {

namespace {

std::string apply(std::string_view fmt, std::string_view text, long number) {
    std::string s;
    s.reserve(fmt.size() + text.size() + 8);
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        // A "%" that is the last character has no conversion after it and is copied as it stands.
        if (c != '%' || i + 1 >= fmt.size()) {
            s.push_back(c);
            continue;
        }
        char conv = fmt[++i];
        switch (conv) {
        case 's': s.append(text); break;
        case 'd': s.append(std::to_string(number)); break;
        case 'c': s.push_back(static_cast<char>(number)); break;
        case 'x': {
            static const char digits[] = "0123456789abcdef";
            // Unsigned, so that the shifts bring in zeros and the loop ends for a negative number
            // too. For 26 the digits come out as "a", then "1", each put in front: "1a". A 0 still
            // gives one digit.
            unsigned long v = static_cast<unsigned long>(number);
            std::string hex;
            do {
                hex.insert(hex.begin(), digits[v & 15]);
                v >>= 4;
            } while (v != 0);
            s.append(hex);
            break;
        }
        // "%%" ends up here, as does an unknown letter, which is written without its "%".
        default: s.push_back(conv); break;
        }
    }
    return s;
}

} // namespace

std::string format(std::string_view fmt, std::string_view text) {
    return apply(fmt, text, 0);
}
std::string format(std::string_view fmt, long number) {
    return apply(fmt, {}, number);
}

std::string c_string_literal(std::string_view text) {
    std::string s = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': s += "\\\""; break;
        case '\\': s += "\\\\"; break;
        case '\n': s += "\\n"; break;
        case '\r': s += "\\r"; break;
        case '\t': s += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                // Three octal digits, so that a digit after it is not taken into it.
                s.push_back('\\');
                // For 0x7F the three digits are 1, 7 and 7, giving \177.
                s.push_back(static_cast<char>('0' + (c >> 6)));
                s.push_back(static_cast<char>('0' + ((c >> 3) & 7)));
                s.push_back(static_cast<char>('0' + (c & 7)));
            } else {
                s.push_back(static_cast<char>(c));
            }
        }
    }
    s.push_back('"');
    return s;
}

std::string c_string_value(std::string_view content) {
    std::string s;
    for (std::size_t i = 0; i < content.size(); ++i) {
        char c = content[i];
        if (c != '\\' || i + 1 >= content.size()) {
            s.push_back(c);
            continue;
        }
        c = content[++i];
        switch (c) {
        case 'a': s.push_back('\a'); break;
        case 'b': s.push_back('\b'); break;
        case 'f': s.push_back('\f'); break;
        case 'n': s.push_back('\n'); break;
        case 'r': s.push_back('\r'); break;
        case 't': s.push_back('\t'); break;
        case 'v': s.push_back('\v'); break;
        case 'x': {
            unsigned value = 0;
            std::size_t digits = 0;
            while (i + 1 < content.size() && kit::hex_digit(content[i + 1]) >= 0) {
                // The mask keeps the low eight bits however many digits follow: \x141 gives 0x41.
                value = (value * 16 + static_cast<unsigned>(kit::hex_digit(content[++i]))) & 0xFF;
                ++digits;
            }
            if (digits == 0)
                s.push_back('x');
            else
                s.push_back(static_cast<char>(value));
            break;
        }
        default:
            if (c >= '0' && c <= '7') {
                unsigned value = static_cast<unsigned>(c - '0');
                // At most three digits are taken, so \1234 is the byte 0123 followed by the
                // character 4.
                for (int n = 1; n < 3 && i + 1 < content.size() && content[i + 1] >= '0' &&
                                content[i + 1] <= '7';
                     ++n)
                    value = value * 8 + static_cast<unsigned>(content[++i] - '0');
                s.push_back(static_cast<char>(value & 0xFF));
            } else {
                s.push_back(c); // \" \\ \' \? and any other character stand for themselves
            }
        }
    }
    return s;
}

} // namespace prendu
