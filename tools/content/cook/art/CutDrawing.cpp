/*
 * Writes the sprites cut from a drawing to a gzip file and reads them back. Values go in as raw
 * bytes with no field names or markers, so Load must read exactly the types that Save writes, in
 * the same order. Failed opens, short reads and failed writes all end in an exception that names
 * the file.
 */
#include "content/cook/art/CutDrawing.h"

#include <zlib.h>

#include <stdexcept>

namespace Cook {

namespace {

/// A compressed file of raw values, which only this machine reads back.
class Archive {
public:
    Archive(const std::filesystem::path& path, const char* mode)
        : path(path), file(gzopen(path.c_str(), mode), gzclose) {
        Check(file != nullptr);
    }

    void WriteBytes(const void* data, std::size_t size) { Check(gzfwrite(data, 1, size, file.get()) == size); }
    // Copies the bytes of the object itself, so it suits only types that hold no pointers; strings
    // take the overload below, which puts the length first.
    void Write(const auto& value) { WriteBytes(&value, sizeof value); }
    void Write(const std::string& text) {
        Write(text.size());
        WriteBytes(text.data(), text.size());
    }
    // Closing flushes what zlib still buffers, so a failure to write may show only here. The
    // handle is released first so that the destructor doesn't close it again.
    void FinishWriting() { Check(gzclose(file.release()) == Z_OK); }

    void ReadBytes(void* data, std::size_t size) { Check(gzfread(data, 1, size, file.get()) == size); }
    template <class Value>
    Value Read() {
        Value value{};
        ReadBytes(&value, sizeof value);
        return value;
    }
    std::string ReadText() {
        std::string text(Read<std::size_t>(), '\0');
        ReadBytes(text.data(), text.size());
        return text;
    }

private:
    void Check(bool succeeded) const {
        if (!succeeded) throw std::runtime_error("cannot use the cache file " + path.string());
    }

    std::filesystem::path path;
    std::unique_ptr<gzFile_s, int (*)(gzFile)> file;
};

}  // namespace

CutDrawing CutDrawing::Load(const std::filesystem::path& file) {
    Archive archive(file, "rb");
    // Braces evaluate their initialisers from left to right, which ensures that the name is read
    // before the origin.
    CutDrawing drawing{.name = archive.ReadText(), .origin = archive.Read<decltype(origin)>()};
    drawing.sprites.resize(archive.Read<std::size_t>());
    for (CutSprite& sprite : drawing.sprites) {
        sprite.name = archive.ReadText();
        sprite.bounds = archive.Read<decltype(sprite.bounds)>();
        sprite.border = archive.Read<decltype(sprite.border)>();
        sprite.placement = archive.Read<Placement>();
        const auto [width, height] = archive.Read<std::array<int, 2>>();
        // The size has to be known first: it allocates the texels that the next read fills and
        // sets how many bytes that read takes.
        sprite.bitmap = Bitmap(width, height);
        archive.ReadBytes(sprite.bitmap.Data(), sprite.bitmap.ByteCount());
    }
    return drawing;
}

void CutDrawing::Save(const std::filesystem::path& file) const {
    // The 1 asks zlib for its fastest compression, at the price of a larger file.
    Archive archive(file, "wb1");
    archive.Write(name);
    archive.Write(origin);
    archive.Write(sprites.size());
    for (const CutSprite& sprite : sprites) {
        archive.Write(sprite.name);
        archive.Write(sprite.bounds);
        archive.Write(sprite.border);
        archive.Write(sprite.placement);
        archive.Write(std::array{sprite.bitmap.Width(), sprite.bitmap.Height()});
        archive.WriteBytes(sprite.bitmap.Data(), sprite.bitmap.ByteCount());
    }
    archive.FinishWriting();
}

}  // namespace Cook
