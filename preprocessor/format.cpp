#include "format.h"

namespace prendu {

namespace {

std::string apply(std::string_view fmt, std::string_view text, long number) {
    std::string s;
    s.reserve(fmt.size() + text.size() + 8);
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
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
            unsigned long v = static_cast<unsigned long>(number);
            std::string hex;
            do {
                hex.insert(hex.begin(), digits[v & 15]);
                v >>= 4;
            } while (v != 0);
            s.append(hex);
            break;
        }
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

} // namespace prendu
