/*
 * At start, each listed image gets the alpha threshold, and an empty slot is logged and skipped so
 * that the images after it are still set up.
 */
#include "orvex/ui/PixelPerfectButton.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/Utils.h"

namespace Orvex {

ENGINE_REGISTER(PixelPerfectButton);

void PixelPerfectButton::Describe(Engine::Type<PixelPerfectButton>& type) {
    type.Required("imageList", &PixelPerfectButton::imageList);
}

void PixelPerfectButton::OnStarted() {
    for (const auto& image : imageList) {
        if (image) {
            // With the threshold at 0.1, a pixel with an alpha of 0.05 lets the pointer through.
            image->SetAlphaHitThreshold(ALPHA_THRESHOLD);
        } else {
            DebugManager::LogColored("Missing/Null image on the list, gameobject : " + GetObject().Name(), this,
                                     Utils::YELLOW);
        }
    }
}

}  // namespace Orvex
