/*
 * Draws a frame in a fixed order: first the cameras that target textures, then the screen's
 * cameras, and last the overlay, which was painted before those cameras but is sent after them.
 * Draw and Capture share DrawFrame and differ in the target, which is the window or an offscreen
 * texture of the screen's size. The graphics device is made the first time Device is called. Calls
 * that prepare, keep or await pictures do not make one, and do nothing until it exists.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/device/GraphicsDevice.h"
#include "engine/render/frame/ViewPainter.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

/// A minute at 60 frames a second: long enough that what comes and goes in one scene, such as a driver between two
/// cars, stays.
constexpr std::int64_t UNSEEN_PAGE_FRAMES = 3600;

}  // namespace

// There are two painters because DrawFrame holds the overlay's batches by reference while the
// cameras are painted with the other one.
Renderer::Renderer() : painter(std::make_unique<ViewPainter>()), overlayPainter(std::make_unique<ViewPainter>()) {
    App().During(FramePhase::Draw).Add({this, &Renderer::OnFrame});
    // With a window there is a picture to come, and the first scene's pages can be on their way before it.
    if (Service<Screen>().GetWindow()) Device();
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    if (const auto& window = Service<Screen>().GetWindow()) {
        DrawFrame(nullptr);
        window->Present();
    } else {
        DrawFrame(&OffscreenTexture());
        Device().Finish();
    }
}

Bitmap Renderer::Capture() {
    DrawFrame(&OffscreenTexture());
    return Device().ReadBack();
}

void Renderer::Prepare(const Texture& texture) {
    if (device) device->Prepare(texture, GraphicsDevice::Hold::UntilDrawn);
}

void Renderer::Prepare(const Graphic& graphic) {
    if (!device) return;
    for (const Texture* page : graphic.Pages()) device->Prepare(*page, GraphicsDevice::Hold::UntilDrawn);
}

void Renderer::PrepareShown(const Graphic& graphic) {
    if (!device) return;
    for (const Texture* page : graphic.Pages()) device->Prepare(*page, GraphicsDevice::Hold::None);
}

void Renderer::Prepare(const Object& tree) {
    if (!device) return;
    for (const Graphic* graphic : tree.GetComponentsInChildren<Graphic>(Search::ActiveOnly)) {
        // The search leaves out inactive objects, and this check leaves out graphics that are
        // themselves disabled on active ones.
        if (graphic->IsEnabled()) Prepare(*graphic);
    }
}

void Renderer::Keep(const Object& tree) {
    if (!device) return;
    for (const Graphic* graphic : tree.GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
        // Inactive objects are searched too, as they may be switched on later, but a graphic that
        // is itself disabled is still skipped.
        if (!graphic->IsEnabled()) continue;
        for (const Texture* page : graphic->Pages()) device->Prepare(*page, GraphicsDevice::Hold::UntilReleased);
    }
}

void Renderer::ReleaseScratch() {
    if (device) device->ReleaseScratch();
}

void Renderer::AwaitPictures() {
    if (device) device->AwaitPictures();
}

int Renderer::DecodedPictures() const {
    return device ? device->DecodedPictures() : 0;
}

int Renderer::AwaitedPictures() const {
    return device ? device->AwaitedPictures() : 0;
}

void Renderer::OnFrame() {
    // Comes before the draw, so that pictures read since the last frame can be in this one. It
    // runs without a window as well, as long as there is a device.
    if (device) device->TakeReadPictures();
    if (Service<Screen>().GetWindow()) Draw();
}

void Renderer::DrawFrame(const Texture* screenTexture) {
    // Raised before anything is painted, so that what the handlers change is still in this frame.
    onBeforeDraw.Raise();
    const Vec2 size = Service<Screen>().Size();
    // These go first so that an image on the screen that shows one of their textures has this
    // frame's picture, not the last one's.
    DrawTextureCameras();

    // The overlay is painted first, so that the cameras can leave out what it covers.
    const Batcher& overlay = overlayPainter->Paint(nullptr, size);
    // The texture cameras have left the device aimed at their own targets, so the screen's target
    // can only be set after them.
    screenTexture ? Device().TargetTexture(*screenTexture) : Device().TargetWindow(size);
    Device().Clear(BLACK);
    for (const Camera* camera : DrawList::Current().Cameras()) {
        if (!camera->TargetTexture()) DrawCamera(*camera, overlay.Covers());
    }
    Device().Draw(overlay);
    drawCalls = Device().TakeDrawCalls();
    // A page that has gone unseen for a while, as a day's title or its evening's pictures are, gives its memory back.
    Atlas::ReleasePagesUndrawnFor(UNSEEN_PAGE_FRAMES);
}

void Renderer::DrawTextureCameras() {
    const std::vector<Camera*>& cameras = DrawList::Current().Cameras();
    for (const Camera* camera : cameras) {
        RenderTexture* target = camera->TargetTexture();
        if (!target) continue;
        Device().TargetTexture(target->GetTexture());
        // Cameras may share a texture, and only the first in the list clears it. With A and then B
        // on one target, A clears it and B draws over A's picture, unless B has a background of
        // its own.
        const bool isFirstOnTarget = *std::ranges::find(cameras, target, &Camera::TargetTexture) == camera;
        if (isFirstOnTarget) Device().Clear(CLEAR);
        // The overlay is not drawn into textures, so nothing there is covered and nothing may be
        // left out.
        DrawCamera(*camera, {});
    }
}

void Renderer::DrawCamera(const Camera& camera, std::span<const Cover> above) {
    if (camera.Background()) Device().Clear(*camera.Background());
    Device().Draw(painter->Paint(&camera, camera.PixelSize(), above));
}

GraphicsDevice& Renderer::Device() {
    if (!device) {
        const auto& window = Service<Screen>().GetWindow();
        device = std::make_unique<GraphicsDevice>(window ? window : Window::OpenOffscreen());
    }
    return *device;
}

const Texture& Renderer::OffscreenTexture() {
    const Int2 size = Service<Screen>().Size();
    // Kept from one frame to the next and made again only when the screen's size has changed.
    if (!offscreen || offscreen->Size() != size) offscreen = std::make_unique<Texture>(size);
    return *offscreen;
}

}  // namespace Engine
