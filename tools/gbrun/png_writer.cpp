#include "png_writer.h"

#include "files.h"
#include "messages.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <optional>
#include <png.h>

namespace gbrun {
namespace {

// libpng reports its failures by a long jump back into the function that called it, so the
// calls live in one C-like function with nothing on its stack that needs destroying.
bool write_rows(std::FILE* file, png_bytep* rows, unsigned width, unsigned height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool write_png(const std::string& path, const std::vector<std::uint32_t>& pixels, unsigned width,
               unsigned height, std::string& error) {
    if (pixels.size() != static_cast<std::size_t>(width) * height) {
        error = message::screenshot_wrong_size();
        return false;
    }
    std::vector<png_byte> bytes;
    bytes.reserve(pixels.size() * 3);
    for (std::uint32_t pixel : pixels) {
        bytes.push_back(static_cast<png_byte>(pixel >> 16));
        bytes.push_back(static_cast<png_byte>(pixel >> 8));
        bytes.push_back(static_cast<png_byte>(pixel));
    }
    std::vector<png_bytep> rows;
    for (unsigned y = 0; y < height; ++y) rows.push_back(bytes.data() + y * width * 3);

    // Written beside the target and renamed over it when whole: a failure leaves the old one.
    std::optional<kit::ReplacementFile> file = kit::ReplacementFile::open(path);
    if (!file) {
        error = message::cannot_create(path, errno);
        return false;
    }
    if (!write_rows(file->stream(), rows.data(), width, height) || !file->commit()) {
        error = message::cannot_write(path, errno);
        return false;
    }
    return true;
}

} // namespace gbrun
