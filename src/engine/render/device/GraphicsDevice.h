#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/render/device/Shader.h"
#include "engine/render/frame/Batcher.h"

namespace Engine {

class GpuTexture;
class PictureDecoder;
class PictureReading;
class Window;

/// Turns batches into OpenGL calls. Its buffers and programs end with the context.
class GraphicsDevice {
public:
    explicit GraphicsDevice(std::shared_ptr<Window> context);
    ~GraphicsDevice();

    void TargetWindow(Int2 size);
    void TargetTexture(const Texture& texture);

    void Clear(Color color);
    void Draw(const Batcher& batcher);
    /// Returns when all that was asked for has been drawn.
    void Finish();
    /// The pixels of the targeted texture.
    Bitmap ReadBack();

    /// The number of draw calls since this was last asked.
    int TakeDrawCalls();
    /// Frees the texture that faded groups are drawn into. It is kept from one such fade to the next, which may open
    /// a window in sight, and goes when pages do, behind a fade.
    void ReleaseScratch() { scratch.reset(); }
    /// How long a texture prepared ahead is kept, even where nothing shows it when pages are freed.
    enum class Hold {
        None,
        UntilDrawn,
        /// Until pages are freed with those sent ahead.
        UntilReleased,
    };
    /// Makes a texture resident before it is drawn: a picture file begins its way there, read on other threads.
    void Prepare(const Texture& texture, Hold hold);
    /// Called once a frame: sends what has been read of the pictures on their way.
    void TakeReadPictures();
    /// Waits until every picture on its way is resident.
    void AwaitPictures();
    /// The picture files decoded so far.
    int DecodedPictures() const { return decodedPictures; }
    /// The pictures that a draw needed before they were resident.
    int AwaitedPictures() const { return awaitedPictures; }

private:
    /// A picture file on its way to the device.
    struct Arrival {
        /// Sends what it is handed to the texture's copy on its way.
        std::function<void(int level, int top, std::span<const std::uint8_t> rows)> Receiver() const;

        const Texture* texture;  // Gone once its reading is cancelled, which frees the copy at once.
        std::shared_ptr<PictureReading> reading;
    };

    GpuTexture& Resident(const Texture& texture);
    void StartReading(const Texture& texture);
    /// Makes the texture of an arrival that has been read whole resident.
    void Arrive(Arrival& arrival);
    void SetViewport(Int2 size);
    void SetScissor(const Rect& area);
    void ReserveIndices(std::size_t quads);

    void UseStencil(const Batcher& batcher, int stencil);
    /// Returns the value that marks the stencil's inside.
    int WriteStencil(const Batcher& batcher, int stencil);
    void DrawBatch(const Batch& batch, bool cutOut);
    /// Draws the batches of one sheet into the scratch texture, and returns the batch that lays them on the target.
    const Batch& DrawAside(std::span<const Batch> batches);
    const Batch& SheetBatch(const Batch::State& state, const Rect& area);

    std::shared_ptr<Window> context;
    std::unique_ptr<PictureDecoder> decoder;
    std::vector<Arrival> arrivals;
    std::array<std::optional<Shader>, ShaderFeatures::COMBINATIONS> shaders;
    std::size_t indexedQuads = 0;
    std::optional<Texture> scratch;  // As large as any target that has needed it since it was last freed.
    Batch sheetBatch;

    const Texture* target = nullptr;  // None is the window.
    Int2 targetSize;
    int writtenStencil = NO_STENCIL;
    int drawCalls = 0;
    int decodedPictures = 0;
    int awaitedPictures = 0;
};

}  // namespace Engine
