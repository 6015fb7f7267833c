/*
 * The main camera is read once, at start, so a later change of main camera does not reach the
 * canvas from here.
 */
#include "orvex/ui/CanvasCameraAssigner.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"

namespace Orvex {

ENGINE_REGISTER(CanvasCameraAssigner);

void CanvasCameraAssigner::OnStarted() {
    const Engine::Ref<Engine::Canvas> canvas = GetComponent<Engine::Canvas>();
    if (canvas->Mode() != Engine::CanvasMode::Overlay) canvas->SetCamera(Engine::Camera::Main());
}

}  // namespace Orvex
