/*
 * Decodes a PNG through libpng in two stages: the constructor opens the file, reads the header and
 * asks for four 8-bit channels, and each Read goes on from the row where the last one stopped.
 * Both stages share one Decoder, which owns the stream, the libpng structures and the buffer for
 * the error text. A libpng error comes back as false from one of two small helpers, and their
 * callers turn it into an exception.
 */
#include "engine/render/PngReader.h"

#include <fmt/format.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace Engine {

struct PngReader::Decoder {
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    // Runs even when the reader's constructor throws halfway, because the member that owns the
    // decoder is complete by then. libpng accepts null pointers here, so setup can be undone from
    // any stage.
    ~Decoder() {
        png_destroy_read_struct(&png, &info, nullptr);
        if (stream) std::fclose(stream);
    }

    std::FILE* stream = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char error[256] = "";
};

namespace {

// The 256 must match the size of Decoder::error, which is the buffer written here; a longer
// message is cut. libpng requires that an error handler does not return.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    auto* error = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(error, 256, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// libpng reports an error by a long jump, which must not leave a frame that has anything to destroy: these two hold
// nothing of the sort.

bool ReadHeader(png_structp png, png_infop info, int& passes) {
    // Each helper sets the jump target anew, since jumping into a function that has already
    // returned is undefined.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an alpha of 255 only where the picture has none; existing alpha stays.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows, png_uint_32 count) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_rows(png, rows, nullptr, count);
    return true;
}

}  // namespace

PngReader::PngReader(const std::filesystem::path& file) : decoder(std::make_unique<Decoder>()), file(file) {
    const auto fail = [&](std::string_view why) {
        throw std::runtime_error(fmt::format("cannot read the picture {}: {}", file.string(), why));
    };
    decoder->stream = std::fopen(file.c_str(), "rb");
    if (!decoder->stream) fail("it cannot be opened");
    // libpng keeps the address of the error buffer. The decoder lives on the heap, so that address
    // holds when the reader is moved.
    decoder->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, decoder->error, OnError, OnWarning);
    decoder->info = decoder->png ? png_create_info_struct(decoder->png) : nullptr;
    if (!decoder->info) fail("out of memory");
    png_init_io(decoder->png, decoder->stream);

    int passes = 1;
    if (!ReadHeader(decoder->png, decoder->info, passes)) fail(decoder->error);
    // An interlaced picture needs several passes over all its rows, so no band could be finished
    // in one read.
    if (passes != 1) fail("it is interlaced");
    size = {static_cast<int>(png_get_image_width(decoder->png, decoder->info)),
            static_cast<int>(png_get_image_height(decoder->png, decoder->info))};
    if (png_get_rowbytes(decoder->png, decoder->info) != RowBytes()) fail("its texels do not become RGBA");
}

PngReader::PngReader(PngReader&&) noexcept = default;
PngReader& PngReader::operator=(PngReader&&) noexcept = default;
PngReader::~PngReader() = default;

int PngReader::Read(std::span<std::uint8_t> rows) {
    if (rows.size() % RowBytes() != 0) throw std::invalid_argument("a band of a picture holds whole rows");
    // With 10 rows, 8 of them read and room for 4, this gives 2; after the last row it gives 0.
    const int count = std::min(static_cast<int>(rows.size() / RowBytes()), size.y - nextRow);
    std::vector<png_bytep> starts(count);
    for (int row = 0; row < count; ++row) starts[row] = rows.data() + row * RowBytes();
    if (!ReadRows(decoder->png, starts.data(), count)) {
        throw std::runtime_error(fmt::format("cannot read the picture {}: {}", file.string(), decoder->error));
    }
    nextRow += count;
    return count;
}

}  // namespace Engine
