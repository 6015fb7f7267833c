#pragma once

#include <string>

#include "content/cook/art/CutDrawing.h"

namespace Cook {

class Drawing;

/// Rasterises every piece of `drawing`, and again for each variant that changes it. `name` is `<folder>/<file>`.
CutDrawing CutSprites(const Drawing& drawing, const std::string& name);

}  // namespace Cook
