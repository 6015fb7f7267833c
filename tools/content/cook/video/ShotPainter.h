#pragma once

#include <vector>

#include "content/cook/art/CutDrawing.h"
#include "content/cook/video/Storyboard.h"

namespace Cook {

class Workspace;

/// Paints the frames of one shot from the sprites that the art step has cut.
class ShotPainter {
public:
    ShotPainter(Shot shot, const Workspace& workspace);

    /// Covers the whole of `frame`, whose width stands for that of the design.
    void Paint(double seconds, Bitmap& frame);

private:
    Shot shot;
    std::vector<std::vector<CutSprite>> spritesByLayer;
};

}  // namespace Cook
