#include "png_reader.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <map>
#include <png.h>

namespace png2tiles {
namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kBytesPerPixel = 8; // red, green, blue, alpha: 16 bits each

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

// Every image but an indexed one is read as 16-bit red, green, blue and alpha, whatever it
// holds, so that every distinct colour stays distinct; no gamma is applied, the samples are
// taken as stored.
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

// An indexed image is read as its entries, one byte a pixel, so that an entry past the
// palette is seen (the library would show it as black); its colours come from the palette.
bool read_entries(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_packing(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != png_get_image_width(png, info)) {
        png_error(png, "unexpected pixel layout");
    }
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// The palette and its transparency of an indexed image, as 16-bit samples.
struct Entries {
    std::vector<Colour> colours;
    std::vector<std::uint16_t> alpha;
};

bool read_palette(png_structp png, png_infop info, Entries& entries) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_colorp palette = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &palette, &count) == 0) count = 0;
    png_bytep trans = nullptr;
    int trans_count = 0;
    if (png_get_tRNS(png, info, &trans, &trans_count, nullptr) == 0) trans_count = 0;
    for (int i = 0; i < count; ++i) {
        entries.colours.push_back({static_cast<std::uint16_t>(palette[i].red * 257),
                                   static_cast<std::uint16_t>(palette[i].green * 257),
                                   static_cast<std::uint16_t>(palette[i].blue * 257)});
        entries.alpha.push_back(
            static_cast<std::uint16_t>(i < trans_count ? trans[i] * 257 : 0xFFFF));
    }
    return true;
}

std::uint16_t sample(const std::uint8_t* p) {
    // PNG stores 16-bit samples with the high byte first: 0x12, 0x34 gives 0x1234.
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

// The pixel's place, for a failure.
Failure failure_at(Problem problem, std::size_t index, unsigned width, std::string text = {}) {
    Failure f = failure(problem, std::move(text));
    f.x = static_cast<unsigned>(index % width);
    f.y = static_cast<unsigned>(index / width);
    return f;
}

// Collects the distinct colours and gives each pixel the index of its own. alpha(i) and
// colour(i) give pixel i's.
template <typename Alpha, typename ColourOf>
std::variant<ColourPicture, Failure> index_colours(unsigned width, unsigned height, bool deep,
                                                   Alpha alpha, ColourOf colour) {
    ColourPicture picture{
        width, height, {}, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    picture.deep = deep;
    std::map<std::uint64_t, std::uint32_t> index; // the samples packed, and their colour's index
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint16_t a = alpha(i);
        if (a != 0 && a != 0xFFFF) return failure_at(Problem::PartlyTransparent, i, width);
        if (a == 0) {
            picture.pixels[i] = kTransparentPixel;
            continue;
        }
        const Colour c = colour(i);
        const std::uint64_t key =
            std::uint64_t{c.red} << 32 | std::uint64_t{c.green} << 16 | c.blue;
        const auto [at, added] =
            index.try_emplace(key, static_cast<std::uint32_t>(picture.colours.size()));
        if (added) picture.colours.push_back(c);
        picture.pixels[i] = at->second;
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

std::variant<ColourPicture, Failure> read(Source& source) {
    Decoder decoder(source);
    if (decoder.info == nullptr) return failure(Problem::Damaged, "out of memory");
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!read_header(decoder.png, decoder.info, source, width, height)) {
        return failure(source.not_png ? Problem::NotPng : Problem::Damaged, source.error);
    }
    if (static_cast<std::uint64_t>(width) * height > kMaxPixels) {
        Failure f = failure(Problem::TooBig);
        f.width = width;
        f.height = height;
        return f;
    }
    const bool deep = png_get_bit_depth(decoder.png, decoder.info) == 16;
    const bool indexed = png_get_color_type(decoder.png, decoder.info) == PNG_COLOR_TYPE_PALETTE;
    const std::size_t pixel_bytes = indexed ? 1 : kBytesPerPixel;
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(width) * height * pixel_bytes);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] = samples.data() + static_cast<std::size_t>(y) * width * pixel_bytes;
    }
    if (!indexed) {
        if (!read_pixels(decoder.png, decoder.info, rows.data())) {
            return failure(Problem::Damaged, source.error);
        }
        return index_colours(
            width, height, deep, [&](std::size_t i) { return sample(&samples[i * 8 + 6]); },
            [&](std::size_t i) {
                const std::uint8_t* p = &samples[i * 8];
                return Colour{sample(p), sample(p + 2), sample(p + 4)};
            });
    }
    Entries entries;
    if (!read_palette(decoder.png, decoder.info, entries) ||
        !read_entries(decoder.png, decoder.info, rows.data())) {
        return failure(Problem::Damaged, source.error);
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] >= entries.colours.size()) {
            Failure f = failure_at(Problem::EntryPastPalette, i, width);
            f.number = samples[i];
            f.entries = static_cast<unsigned>(entries.colours.size());
            return f;
        }
    }
    return index_colours(
        width, height, false, [&](std::size_t i) { return entries.alpha[samples[i]]; },
        [&](std::size_t i) { return entries.colours[samples[i]]; });
}

} // namespace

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

std::variant<Picture, Failure> number_picture(const ColourPicture& colours) {
    Picture picture{colours.width, colours.height,
                    std::vector<std::uint8_t>(colours.pixels.size())};
    // The colours in the order they are met here: the image's own order, so the fifth is the
    // first pixel of a colour not met before once four are.
    std::vector<std::uint32_t> met;
    bool transparent = false;
    for (std::size_t i = 0; i < colours.pixels.size(); ++i) {
        const std::uint32_t c = colours.pixels[i];
        if (c == kTransparentPixel) {
            transparent = true;
        } else if (std::find(met.begin(), met.end(), c) == met.end()) {
            met.push_back(c);
        }
        if (met.size() + (transparent ? 1 : 0) > kColourCount) {
            return failure_at(Problem::TooManyColours, i, colours.width,
                              c == kTransparentPixel
                                  ? "transparent"
                                  : colour_text(colours.colours[c], colours.deep));
        }
    }
    std::vector<Colour> visible;
    for (std::uint32_t c : met) visible.push_back(colours.colours[c]);
    const std::vector<std::uint8_t> numbers = number_colours(visible, transparent);
    for (std::size_t i = 0; i < colours.pixels.size(); ++i) {
        const std::uint32_t c = colours.pixels[i];
        if (c == kTransparentPixel) continue;
        const auto k = static_cast<std::size_t>(std::find(met.begin(), met.end(), c) - met.begin());
        picture.pixels[i] = numbers[k];
    }
    return picture;
}

std::variant<ColourPicture, Failure> read_png_colours(std::FILE* file) {
    Source source;
    source.file = file;
    return read(source);
}

std::variant<ColourPicture, Failure> read_png_colours(std::span<const std::uint8_t> bytes) {
    Source source;
    source.bytes = bytes;
    return read(source);
}

namespace {

std::variant<Picture, Failure> numbered(std::variant<ColourPicture, Failure> read) {
    if (Failure* f = std::get_if<Failure>(&read)) return *f;
    return number_picture(std::get<ColourPicture>(read));
}

} // namespace

std::variant<Picture, Failure> read_png(std::FILE* file) {
    return numbered(read_png_colours(file));
}

std::variant<Picture, Failure> read_png(std::span<const std::uint8_t> bytes) {
    return numbered(read_png_colours(bytes));
}

} // namespace png2tiles
