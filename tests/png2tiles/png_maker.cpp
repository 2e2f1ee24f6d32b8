/*
 * Packs the samples of a PngImage into rows of bytes, has libpng encode them into a vector in
 * memory, and reads a PNG file back as one number per pixel. encode_png drives the writing side:
 * pack_rows builds the rows, encode passes pointers into them to libpng, and append collects what
 * libpng writes. The packed rows must therefore live until encode returns. Failures while encoding
 * or writing a file throw, while a failed read gives an empty vector.
 */
#include "png_maker.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <png.h>
#include <stdexcept>

namespace {

// libpng hands over its output piece by piece; the io pointer is the vector that encode registered
// with png_set_write_fn.
void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A null flush callback would make libpng use its default one, which takes the io pointer for a
// FILE*.
void no_flush(png_structp) {}

int channels(int colour_type) {
    switch (colour_type) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    // Grey and indexed images have one sample per pixel.
    default: return 1;
    }
}

// Packs the samples of each row at the bit depth, big-endian, leftmost first.
std::vector<std::vector<png_byte>> pack_rows(const PngImage& image) {
    const unsigned per_row = image.width * static_cast<unsigned>(channels(image.colour_type));
    std::vector<std::vector<png_byte>> rows(image.height);
    for (unsigned y = 0; y < image.height; ++y) {
        std::vector<png_byte>& row = rows[y];
        // Rounds up to whole bytes: 5 samples of 2 bits are 10 bits, (10 + 7) / 8 = 2 bytes. The
        // zero fill matters because small samples are ORed in below.
        row.assign((per_row * static_cast<unsigned>(image.bit_depth) + 7) / 8, 0);
        for (unsigned i = 0; i < per_row; ++i) {
            // Too few samples make at() throw std::out_of_range; extra ones are ignored.
            const std::uint16_t value = image.samples.at(y * per_row + i);
            if (image.bit_depth == 16) {
                row[2 * i] = static_cast<png_byte>(value >> 8);
                row[2 * i + 1] = static_cast<png_byte>(value);
            } else if (image.bit_depth == 8) {
                row[i] = static_cast<png_byte>(value);
            } else {
                const unsigned bit = i * static_cast<unsigned>(image.bit_depth);
                // At depth 2, sample 5 starts at bit 10: byte 1, shift 8 - 2 - 2 = 4. The value
                // must fit the depth, or its high bits spill over the sample to its left.
                const unsigned shift = 8 - static_cast<unsigned>(image.bit_depth) - bit % 8;
                row[bit / 8] = static_cast<png_byte>(row[bit / 8] | value << shift);
            }
        }
    }
    return rows;
}

bool encode(const PngImage& image, png_bytepp rows, std::vector<std::uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, append, no_flush);
    png_set_IHDR(png, info, image.width, image.height, image.bit_depth, image.colour_type,
                 image.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    // Takes whole triples; with 7 bytes the loop makes two entries and drops the last byte.
    for (std::size_t i = 0; i + 2 < image.palette.size(); i += 3) {
        palette.push_back({image.palette[i], image.palette[i + 1], image.palette[i + 2]});
    }
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    // The tests make images that name entries past their palette too, as other programs write.
    png_set_check_for_invalid_index(png, 0);
    if (!image.palette_alpha.empty()) {
        png_set_tRNS(png, info, image.palette_alpha.data(),
                     static_cast<int>(image.palette_alpha.size()), nullptr);
    }
    // Writes the chunks that come before the pixels, so the palette and transparency have to be
    // set by now.
    png_write_info(png, info);
    // Takes full rows even for Adam7, as libpng runs the interlace passes itself.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

// Samples and palettes start empty; the caller adds width * height * channels samples before
// encoding.
PngImage blank_image(unsigned width, unsigned height, int colour_type, int bit_depth) {
    PngImage image;
    image.width = width;
    image.height = height;
    image.colour_type = colour_type;
    image.bit_depth = bit_depth;
    return image;
}

std::vector<std::uint8_t> encode_png(const PngImage& image) {
    std::vector<std::vector<png_byte>> packed = pack_rows(image);
    std::vector<png_bytep> rows;
    // Iterates by reference, since pointers into copies of the rows would dangle.
    for (auto& row : packed) rows.push_back(row.data());
    std::vector<std::uint8_t> out;
    if (!encode(image, rows.data(), out)) throw std::runtime_error("libpng could not encode");
    return out;
}

void write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) throw std::runtime_error("cannot create " + path);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is tested first, so the file is closed after a short write too, and an error in its
    // last flush is reported.
    if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + path);
}

// Sets width and height just on success; after a failure they keep the caller's values.
std::vector<std::uint32_t> read_rgb_png(const std::string& path, unsigned& width,
                                        unsigned& height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Replaces the file's own format found by the begin call, so libpng converts to 3 bytes per
    // pixel. It must come before PNG_IMAGE_SIZE, which depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    width = image.width;
    height = image.height;
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
        // Bytes 12 34 56 (hex) become 0x123456.
        pixels.push_back(static_cast<std::uint32_t>(bytes[i]) << 16 |
                         static_cast<std::uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2]);
    }
    return pixels;
}
