/*
 * Decodes a PNG from an open file or from memory into a Picture with one colour number a pixel.
 * Both read_png overloads wrap their input in a Source and call read(), which takes the header,
 * checks the size, allocates, and only then decodes the pixels. Everything is brought to one
 * layout of 8 bytes a pixel, from which number_pixels() collects the distinct colours and has
 * number_colours() number them. The Source also carries libpng's error text back, since a libpng
 * failure jumps out of the decoding and shows up as false from read_header() or read_pixels().
 */
#include "png_reader.h"

#include "palette.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace png2tiles {
namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kBytesPerPixel = 8; // red, green, blue, alpha: 16 bits each
// One past the last slot a visible colour can have (0 to 3), so it cannot be mistaken for one.
constexpr std::uint8_t kTransparentSlot = kColourCount;

// Where libpng's read callback takes its bytes from, and what libpng said when it failed.
struct Source {
    // When set, the file is the input and bytes and position are not used.
    std::FILE* file = nullptr;
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    // A fixed array, so that on_error can store the text without allocating; longer texts are cut
    // to 199 characters.
    char error[200] = {};
    bool not_png = false;
};

// Up to length bytes; fewer at the end of the input or on a read error.
std::size_t read_some(Source& source, png_bytep out, std::size_t length) {
    if (source.file != nullptr) return std::fread(out, 1, length, source.file);
    // n never exceeds what is left, so position stays within the bytes and the subtraction cannot
    // wrap.
    const std::size_t n = std::min(length, source.bytes.size() - source.position);
    if (n > 0) std::memcpy(out, source.bytes.data() + source.position, n);
    source.position += n;
    return n;
}

void take_bytes(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // libpng has no way to accept a short read, so fewer bytes than asked for must end in
    // png_error, which does not return.
    if (read_some(*source, out, length) == length) return;
    const bool failed = source->file != nullptr && std::ferror(source->file);
    png_error(png, failed ? std::strerror(errno) : "the file ends too early");
}

void on_error(png_structp png, png_const_charp text) {
    auto* source = static_cast<Source*>(png_get_error_ptr(png));
    std::snprintf(source->error, sizeof source->error, "%s", text);
    // libpng requires that an error handler never returns. The jump makes the latest setjmp give
    // 1, and the function holding it returns false.
    png_longjmp(png, 1);
}

// Warnings are about chunks that do not change the pixels; they would only be noise.
void on_warning(png_structp, png_const_charp) {}

// libpng reports failures by a long jump back into the function that called setjmp, so the
// calls live in C-like functions with nothing on their stacks that needs destroying.
bool read_header(png_structp png, png_infop info, Source& source, png_uint_32& width,
                 png_uint_32& height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_byte signature[kSignatureSize];
    if (read_some(source, signature, kSignatureSize) != kSignatureSize ||
        png_sig_cmp(signature, 0, kSignatureSize) != 0) {
        // Input shorter than a signature lands here too. No libpng error has been raised, so
        // source.error is still empty; the message for NotPng does not need it.
        source.not_png = true;
        return false;
    }
    // These 8 bytes are already taken from the input; without this call libpng would look for the
    // signature in the bytes after them.
    png_set_sig_bytes(png, kSignatureSize);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    return true;
}

// Every image is read as 16-bit red, green, blue and alpha, whatever it holds, so that every
// distinct colour stays distinct; no gamma is applied, the samples are taken as stored.
bool read_pixels(png_structp png, png_infop info, png_bytepp rows) {
    // Needed again here: the jump buffer set in read_header() belongs to a call that has returned,
    // and jumping to it would be undefined.
    if (setjmp(png_jmpbuf(png))) return false;
    const png_byte colour_type = png_get_color_type(png, info);
    // Palettes become colours, low grey depths become full bytes and tRNS transparency becomes an
    // alpha channel; the next call widens samples to 16 bits by repeating the byte, 0x12 giving
    // 0x1212.
    png_set_expand(png);
    png_set_expand_16(png);
    png_set_gray_to_rgb(png);
    // Only an image with neither an alpha channel nor tRNS lacks alpha after the expansion. It
    // gets opaque alpha after the blue, so that every pixel has the same four samples.
    if ((colour_type & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    // Must follow all the transformations above: only then does png_get_rowbytes give the size of
    // the converted rows.
    png_read_update_info(png, info);
    // The rows were allocated for exactly this size, so a larger one would make png_read_image
    // write past them. The error goes back to the setjmp above.
    if (png_get_rowbytes(png, info) != png_get_image_width(png, info) * kBytesPerPixel) {
        png_error(png, "unexpected pixel layout");
    }
    png_read_image(png, rows);
    // Reads on to the end of the PNG, so a file cut off after its pixels still fails.
    png_read_end(png, nullptr);
    return true;
}

std::uint16_t sample(const std::uint8_t* p) {
    // PNG stores 16-bit samples with the high byte first: 0x12, 0x34 gives 0x1234.
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

std::string colour_text(Colour c, bool deep) {
    char text[16];
    if (deep) {
        std::snprintf(text, sizeof text, "#%04X%04X%04X", c.red, c.green, c.blue);
    } else {
        // For sources of 8 bits or fewer the two bytes of a sample are equal, so the high one is
        // the whole value: 0xABAB is shown as AB.
        std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red >> 8, c.green >> 8, c.blue >> 8);
    }
    return text;
}

// Gives each pixel its colour number.
std::variant<Picture, Failure> number_pixels(const std::vector<std::uint8_t>& samples,
                                             unsigned width, unsigned height, bool deep) {
    Picture picture{width, height, std::vector<std::uint8_t>(samples.size() / kBytesPerPixel)};
    std::vector<Colour> visible;
    bool transparent = false;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint8_t* p = samples.data() + i * kBytesPerPixel;
        const std::uint16_t alpha = sample(p + 6);
        const auto x = static_cast<unsigned>(i % width);
        const auto y = static_cast<unsigned>(i / width);
        if (alpha != 0 && alpha != 0xFFFF) {
            Failure f = failure(Problem::PartlyTransparent);
            f.x = x;
            f.y = y;
            return f;
        }
        std::uint8_t slot = kTransparentSlot;
        Colour colour;
        if (alpha == 0) {
            // The stored colour of a fully transparent pixel is ignored, so different hidden
            // colours count as one.
            transparent = true;
        } else {
            colour = {sample(p), sample(p + 2), sample(p + 4)};
            std::size_t k = 0;
            while (k < visible.size() && !(visible[k] == colour)) ++k;
            if (k == visible.size()) visible.push_back(colour);
            slot = static_cast<std::uint8_t>(k);
        }
        // Tested after every pixel, so the position reported is the first that goes over, and
        // visible never has more than four entries when number_colours() gets it. Four visible
        // colours and then a transparent pixel make five.
        if (visible.size() + (transparent ? 1 : 0) > kColourCount) {
            Failure f = failure(Problem::TooManyColours,
                                alpha == 0 ? "transparent" : colour_text(colour, deep));
            f.x = x;
            f.y = y;
            return f;
        }
        picture.pixels[i] = slot;
    }
    const std::vector<std::uint8_t> numbers = number_colours(visible, transparent);
    // Until here a pixel holds its colour's slot, in order of first appearance, because numbers
    // can be given only once all colours are known. With black seen first and then white, numbers
    // is {3, 0}: slot 0 becomes 3 and slot 1 becomes 0.
    for (std::uint8_t& pixel : picture.pixels) {
        pixel = pixel == kTransparentSlot ? 0 : numbers[pixel];
    }
    return picture;
}

// The library's structures, destroyed on every way out.
struct Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // A copy would destroy the same libpng structures a second time.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    explicit Decoder(Source& source) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, on_error, on_warning);
        // Each step runs only if the one before worked, so a non-null info means that all is
        // ready; read() tests nothing else.
        if (png != nullptr) info = png_create_info_struct(png);
        if (info != nullptr) png_set_read_fn(png, &source, take_bytes);
    }
    ~Decoder() {
        if (png != nullptr)
            png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    }
};

std::variant<Picture, Failure> read(Source& source) {
    Decoder decoder(source);
    if (decoder.info == nullptr) return failure(Problem::Damaged, "out of memory");
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!read_header(decoder.png, decoder.info, source, width, height)) {
        return failure(source.not_png ? Problem::NotPng : Problem::Damaged, source.error);
    }
    // Checked before anything is allocated, as the header may claim any size. The product needs 64
    // bits: 65536 x 65536 would be 0 in 32.
    if (static_cast<std::uint64_t>(width) * height > kMaxPixels) {
        Failure f = failure(Problem::TooBig);
        f.width = width;
        f.height = height;
        return f;
    }
    // Asked before read_pixels(), whose transformations make libpng report 16 for every image.
    const bool deep = png_get_bit_depth(decoder.png, decoder.info) == 16;
    // Both vectors live here and not in read_pixels(), where a long jump would skip their
    // destructors.
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(width) * height * kBytesPerPixel);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = samples.data() + static_cast<std::size_t>(y) * width * kBytesPerPixel;
    }
    if (!read_pixels(decoder.png, decoder.info, rows.data())) {
        return failure(Problem::Damaged, source.error);
    }
    return number_pixels(samples, width, height, deep);
}

} // namespace

// Reads from the file's current position and leaves closing it to the caller. A failure comes back
// without a file name.
std::variant<Picture, Failure> read_png(std::FILE* file) {
    Source source;
    source.file = file;
    return read(source);
}

// The bytes are not copied, so they must stay valid until the call returns.
std::variant<Picture, Failure> read_png(std::span<const std::uint8_t> bytes) {
    Source source;
    source.bytes = bytes;
    return read(source);
}

} // namespace png2tiles
