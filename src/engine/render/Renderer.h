#pragma once

#include <memory>
#include <span>

#include "engine/core/Event.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class Camera;
class Graphic;
class GraphicsDevice;
class Object;
class Texture;
class ViewPainter;
struct Cover;

/// Draws the cameras and then the overlay canvases: `Service<Renderer>()`. While the screen has a window it does so
/// every frame; without one it draws only when asked, and opens no graphics context before that.
class Renderer : public Tracked {
public:
    Renderer();
    ~Renderer() override;

    /// Draws the scenes as they stand, to the window or else to a picture that nobody sees.
    void Draw();
    /// Draws the scenes as they stand and returns the screen's picture.
    Bitmap Capture();
    /// Of the last picture drawn.
    int DrawCalls() const { return drawCalls; }
    /// Starts a picture file on its way to the graphics device, if there is one, so that its first draw decodes
    /// nothing. It is read on other threads and sent over the frames that follow; what is shown behind a fade or a
    /// loading screen is then decoded there, in frames that nobody sees.
    void Prepare(const Texture& texture);
    /// Prepares the pages of a graphic.
    void Prepare(const Graphic& graphic);
    /// Sends the pages of a graphic that shows now, as one does when it is enabled or changes its sprite. Unlike a
    /// page prepared ahead, which is kept until it is drawn, these are kept for as long as something shows them.
    void PrepareShown(const Graphic& graphic);
    /// Prepares each graphic of a tree that would show with it, such as a template's, so that its copies decode
    /// nothing.
    void Prepare(const Object& tree);
    /// Prepares each graphic of a tree, with those of its parts that are switched on as it is used, such as a book's
    /// pages, and keeps their pages whether drawn or not until pages are freed with those sent ahead
    /// (`Atlas::ReleaseUnusedPagesEvenSentAhead`): for a window that may open at any moment of a scene.
    void Keep(const Object& tree);
    /// Frees the screen-sized texture that pictures fading as one are drawn into, as when pages are freed.
    void ReleaseScratch();
    /// Waits for every picture on its way to the device, as while a fade holds the screen dark, so that no frame
    /// that is seen waits for one.
    void AwaitPictures();
    /// The picture files decoded for the graphics device so far.
    int DecodedPictures() const;
    /// The pictures that a draw needed before they had arrived, and waited for: each stalled a frame.
    int AwaitedPictures() const;

    /// For work that only a picture needs, such as decoding a video frame.
    Event<> onBeforeDraw;

private:
    /// Sends what has been read of the pictures on their way, and draws if there is a window.
    void OnFrame();
    /// Draws to `screenTexture`, or with none to the window.
    void DrawFrame(const Texture* screenTexture);
    void DrawTextureCameras();
    /// Leaves out what `above` covers, which is drawn after it.
    void DrawCamera(const Camera& camera, std::span<const Cover> above);
    GraphicsDevice& Device();
    const Texture& OffscreenTexture();

    std::unique_ptr<GraphicsDevice> device;
    std::unique_ptr<ViewPainter> painter, overlayPainter;
    std::unique_ptr<Texture> offscreen;
    int drawCalls = 0;
};

}  // namespace Engine
