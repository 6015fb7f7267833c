/*
 * Draws the batches of a Batcher into the window or a texture, and brings the textures they use to
 * the device first. Draw walks the batches in order, sends a run that shares a sheet through the
 * scratch texture, readies the stencil and leaves the rest to DrawBatch, which has Resident upload
 * whatever is still missing. Picture files can be decoded on other threads: Prepare starts one,
 * TakeReadPictures moves the rows that are ready, and a draw that comes too early waits for the
 * remainder. A target must be set before Clear, Draw or ReadBack.
 */
#include "engine/render/device/GraphicsDevice.h"

#include <GLES3/gl3.h>

#include <bit>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Bounds.h"
#include "engine/render/device/GpuTexture.h"
#include "engine/render/device/PictureDecoder.h"

namespace Engine {
namespace {

// Records the array buffer bound at the time, so that one must be bound first. Types other than
// float are normalised: a colour byte of 255 reaches the shader as 1.0.
void DescribeAttribute(Shader::Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // GL takes an offset into the bound buffer in the place of a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Pictures are read beside the drawing, which the CPU rasteriser spreads over every core: two threads keep a small
/// picture from waiting behind a large one.
constexpr int DECODING_THREADS = 2;

}  // namespace

GraphicsDevice::GraphicsDevice(std::shared_ptr<Window> context)
    : context(std::move(context)), decoder(std::make_unique<PictureDecoder>(DECODING_THREADS)) {
    this->context->MakeCurrent();
    for (const GLenum kind : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        // Both buffers stay bound from here on: ReserveIndices and DrawBatch fill whichever is
        // bound and never bind one themselves.
        glBindBuffer(kind, buffer);
    }
    DescribeAttribute(Shader::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(Shader::UV, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(Shader::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GraphicsDevice::~GraphicsDevice() {
    for (const Arrival& arrival : arrivals) {
        // A cancelled arrival's texture may be gone, so the reading is asked before the texture is
        // touched.
        if (!arrival.reading->IsCancelled()) arrival.texture->Release();
    }
}

void GraphicsDevice::TargetWindow(Int2 size) {
    context->MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target = nullptr;
    SetViewport(size);
}

void GraphicsDevice::TargetTexture(const Texture& texture) {
    context->MakeCurrent();
    Resident(texture).BindAsTarget();
    target = &texture;
    SetViewport(texture.Size());
}

void GraphicsDevice::Clear(Color color) {
    // A clear is confined by the scissor left from the last batch. DrawBatch turns the test on
    // again.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::Draw(const Batcher& batcher) {
    writtenStencil = NO_STENCIL;
    for (std::span<const Batch> rest = batcher.Batches(); !rest.empty();) {
        const Sheet sheet = rest[0].state.sheet;
        std::size_t count = 1;
        while (sheet.number != 0 && count < rest.size() && rest[count].state.sheet == sheet) ++count;
        // Sheets numbered 0, 3, 3, 0 take three steps: one batch drawn directly, two drawn aside
        // and laid down as one, and one drawn directly. DrawAside switches the target and the
        // stencil test, so it has to come before UseStencil.
        const Batch& batch = sheet.number != 0 ? DrawAside(rest.first(count)) : rest[0];
        rest = rest.subspan(count);

        if (target && batch.state.texture == target) continue;  // Reading what is being written is undefined.
        UseStencil(batcher, batch.state.clip.stencil);
        DrawBatch(batch, false);
    }
}

void GraphicsDevice::Finish() {
    glFinish();
}

Bitmap GraphicsDevice::ReadBack() {
    Bitmap picture(targetSize);
    // A texture target is drawn upside down, so the row read first is the picture's top one, and
    // no flip is needed.
    glReadPixels(0, 0, targetSize.x, targetSize.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

int GraphicsDevice::TakeDrawCalls() {
    return std::exchange(drawCalls, 0);
}

void GraphicsDevice::Prepare(const Texture& texture, Hold hold) {
    context->MakeCurrent();
    texture.lastDrawnFrame = Time::Frame();
    if (texture.file.empty() || texture.resident) {
        Resident(texture);
    } else if (!texture.reading) {
        StartReading(texture);
    }
    // Holds only add up: None after UntilReleased leaves both flags set.
    texture.sentAhead = texture.sentAhead || hold != Hold::None;
    texture.keptThroughDraws = texture.keptThroughDraws || hold == Hold::UntilReleased;
}

void GraphicsDevice::TakeReadPictures() {
    if (arrivals.empty()) return;
    context->MakeCurrent();
    std::erase_if(arrivals, [this](Arrival& arrival) {
        if (arrival.reading->IsCancelled()) return true;
        // Take returns true only when nothing more will come, so a texture never becomes resident
        // half filled.
        if (!decoder->Take(*arrival.reading, arrival.Receiver())) return false;
        Arrive(arrival);
        return true;
    });
}

void GraphicsDevice::AwaitPictures() {
    if (arrivals.empty()) return;
    context->MakeCurrent();
    for (Arrival& arrival : std::exchange(arrivals, {})) {
        if (arrival.reading->IsCancelled()) continue;
        decoder->Finish(*arrival.reading, arrival.Receiver());
        Arrive(arrival);
    }
}

PictureDecoder::Receive GraphicsDevice::Arrival::Receiver() const {
    return [copy = texture->arriving.get()](int level, int top, std::span<const std::uint8_t> rows) {
        copy->Receive(level, top, rows);
    };
}

void GraphicsDevice::StartReading(const Texture& texture) {
    ++decodedPictures;
    // Asked once for both: the decoder sends level 1 rows only if this is set, and the device copy
    // must then have room for them.
    const bool withHalfSize = texture.WantsHalfSize();
    texture.reading = decoder->Start(texture.file, texture.size, withHalfSize);
    texture.arriving = std::make_unique<GpuTexture>(context, texture.size, withHalfSize);
    arrivals.push_back({&texture, texture.reading});
}

void GraphicsDevice::Arrive(Arrival& arrival) {
    const Texture& texture = *arrival.texture;
    // The arrival holds the reading too, so the error text outlives this reset.
    texture.reading = nullptr;
    const std::string& error = arrival.reading->Error();
    // A damaged file is reported once and then drawn as nothing.
    if (error.empty()) {
        texture.resident = std::move(texture.arriving);
    } else {
        Log::Guard(nullptr, [&error] { throw std::runtime_error(error); });
        texture.arriving = nullptr;
        texture.resident = std::make_unique<GpuTexture>(context, texture.size, texture.format);
    }
}

GpuTexture& GraphicsDevice::Resident(const Texture& texture) {
    texture.lastDrawnFrame = Time::Frame();
    if (!texture.resident && !texture.file.empty()) {
        if (!texture.reading) StartReading(texture);
        const auto arrival = std::ranges::find(arrivals, texture.reading, &Arrival::reading);
        // However far it has come, what is left of it is sent in this frame.
        ++awaitedPictures;
        decoder->Finish(*arrival->reading, arrival->Receiver());
        Arrive(*arrival);
        arrivals.erase(arrival);
    }
    if (!texture.resident) texture.resident = std::make_unique<GpuTexture>(context, texture.size, texture.format);
    if (texture.staleTop < texture.staleBottom) {
        const std::size_t rowBytes = static_cast<std::size_t>(texture.size.x) * texture.BytesPerTexel();
        const std::size_t rowCount = texture.staleBottom - texture.staleTop;
        texture.resident->Upload(texture.staleTop,
                                 std::span(texture.texels).subspan(texture.staleTop * rowBytes, rowCount * rowBytes));
        texture.staleTop = texture.staleBottom = 0;
    }
    // Patches go out in list order, so where two overlap the later one wins, and the list is left
    // empty.
    for (const Texture::Patch& patch : std::exchange(texture.unsent, {})) {
        texture.resident->Upload(patch.topLeft, patch.extent, patch.rows);
    }
    return *texture.resident;
}

void GraphicsDevice::SetViewport(Int2 size) {
    targetSize = size;
    glViewport(0, 0, size.x, size.y);
}

void GraphicsDevice::SetScissor(const Rect& area) {
    const Int2 low = glm::round(area.min), high = glm::round(area.max);
    glEnable(GL_SCISSOR_TEST);
    // In a texture target y is flipped, as in DrawBatch: in one 100 high, an area from y 10 to 30
    // starts at row 70. The edges are rounded rather than the size, so areas that share an edge
    // neither overlap nor leave a gap.
    glScissor(low.x, target ? targetSize.y - high.y : low.y, high.x - low.x, high.y - low.y);
}

void GraphicsDevice::ReserveIndices(std::size_t quads) {
    if (quads <= indexedQuads) return;
    // The pattern is the same for any batch, so the buffer is filled again only to grow: 5 quads
    // reserve 8, and the second quad is 4, 5, 6, 4, 6, 7.
    indexedQuads = std::bit_ceil(quads);
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads * 4; first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void GraphicsDevice::UseStencil(const Batcher& batcher, int stencil) {
    Switch(GL_STENCIL_TEST, stencil != NO_STENCIL);
    // Marks already written stay valid, because drawing content leaves them alone; switching the
    // test on is then enough.
    if (stencil == NO_STENCIL || stencil == writtenStencil) return;

    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // WriteStencil runs before this call, as its argument, and sets comparisons of its own; the
    // value it returns is the one that content must match.
    glStencilFunc(GL_EQUAL, WriteStencil(batcher, stencil), 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    writtenStencil = stencil;
}

int GraphicsDevice::WriteStencil(const Batcher& batcher, int stencil) {
    if (stencil == NO_STENCIL) return 0;
    const Stencil& record = batcher.StencilAt(stencil);
    // Outer shapes are marked first. Shapes of a stencil without a parent count up where the
    // buffer holds 0, and 1 is returned; those of its child count up where it holds 1, and 2 is
    // returned. A pixel covered by two shapes of one stencil counts once, since after the first it
    // no longer matches.
    const int insideParent = WriteStencil(batcher, record.parent);
    glStencilFunc(GL_EQUAL, insideParent, 0xFF);
    for (const Batch& shape : batcher.ShapesOf(record)) DrawBatch(shape, true);
    return insideParent + 1;
}

void GraphicsDevice::DrawBatch(const Batch& batch, bool cutOut) {
    const Batch::State& state = batch.state;
    // Only a file never changes, so only its half-size copy stays true.
    if (state.texture) {
        const bool shrunk = batch.shrinks && !state.texture->file.empty();
        // Noted before Resident, which may start a read that asks WantsHalfSize.
        if (shrunk) state.texture->lastShrunkFrame = Time::Frame();
        state.texture->sentAhead = state.texture->keptThroughDraws;
        Resident(*state.texture).BindAsSource(shrunk);
    }
    SetScissor(state.clip.area);
    Switch(GL_BLEND, state.blended);

    const ShaderFeatures features{state.texture != nullptr, state.fill.a > 0, cutOut};
    std::optional<Shader>& shader = shaders[features.Index()];
    if (!shader) shader.emplace(features);
    // OpenGL's first row is the bottom one. Textures are drawn into upside down, so that theirs is the top one.
    const float up = target ? -1 : 1;
    shader->Use({{2.0f / targetSize.x, 0}, {0, up * 2 / targetSize.y}, {-1, -up}}, state.fill);

    const std::size_t quads = batch.vertices.size() / 4;
    ReserveIndices(quads);
    glBufferData(GL_ARRAY_BUFFER, std::span(batch.vertices).size_bytes(), batch.vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
}

const Batch& GraphicsDevice::DrawAside(std::span<const Batch> batches) {
    Rect area = NO_BOUNDS;
    for (const Batch& batch : batches) {
        for (const Rect& footprint : batch.footprints) area = Union(area, footprint);
    }
    // Rounded outwards to whole pixels, so that the sheet's texels land exactly on the target's
    // pixels.
    area = {glm::floor(area.min), glm::ceil(area.max)};

    const Texture* outer = target;
    const Int2 outerSize = targetSize;
    const Int2 needed = scratch ? glm::max(scratch->Size(), outerSize) : outerSize;
    if (!scratch || scratch->Size() != needed) scratch.emplace(needed);

    TargetTexture(*scratch);
    // The clip's stencil is kept with the outer target, so it is applied when the sheet is laid
    // down.
    glDisable(GL_STENCIL_TEST);
    SetScissor(area);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Batch& batch : batches) DrawBatch(batch, false);
    outer ? TargetTexture(*outer) : TargetWindow(outerSize);
    return SheetBatch(batches[0].state, area);
}

const Batch& GraphicsDevice::SheetBatch(const Batch::State& state, const Rect& area) {
    // The scratch holds premultiplied colour, so all four channels are scaled alike: an opacity of
    // 0.2 gives 51 in each.
    const auto opacity = static_cast<std::uint8_t>(RoundToInt(state.sheet.opacity * 255));
    sheetBatch.state = {.texture = &*scratch, .clip = state.clip};
    sheetBatch.vertices.clear();
    for (const Vec2& corner : {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)}) {
        // Texture rows count from the top: in a scratch 800 high, y 200 is sampled at 0.75.
        const Vec2 share = corner / Vec2(scratch->Size());
        sheetBatch.vertices.push_back({corner, {share.x, 1 - share.y}, {opacity, opacity, opacity, opacity}});
    }
    return sheetBatch;
}

}  // namespace Engine
