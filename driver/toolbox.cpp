#include "toolbox.h"

namespace tavrin {

std::string Toolbox::locate(const std::string& relative) {
    if (!kit_asked_) {
        kit_ = host_.own_kit();
        kit_asked_ = true;
    }
    // Only the kit's own programs run: a bin/ of the current directory belongs to whoever
    // wrote the project being built. Without a kit of its own the driver keeps the relative
    // name; starting it then fails with a message that names it.
    if (!kit_) return relative;
    return *kit_ + "/" + relative;
}

} // namespace tavrin
