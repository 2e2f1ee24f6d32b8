#include "toolbox.h"

namespace tavrin {

std::string Toolbox::locate(const std::string& relative) {
    if (host_.is_file(relative)) return relative;
    if (!kit_asked_) {
        kit_ = host_.own_kit();
        kit_asked_ = true;
    }
    // Without a kit of its own the driver keeps the relative name; starting it then fails
    // with a message that names it.
    if (!kit_) return relative;
    return *kit_ + "/" + relative;
}

} // namespace tavrin
