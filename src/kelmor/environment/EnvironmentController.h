#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Orvex {
class BoolEventChannelSO;
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// Can hand the booth over to a second camera and show it as one tinted picture, behind whatever has the player's
/// attention.
class EnvironmentController : public Engine::Component {
public:
    static constexpr std::string_view DEFAULT_LAYER_NAME = "Default";

    static void Describe(Engine::Type<EnvironmentController>& type);

    void Initialize() { ShowPicture(false); }
    void ShowEnvironmentObject(bool isShow) { SetActiveRendererTexture(!isShow); }
    void ToggleActiveRenderTexture() { SetActiveRendererTexture(!isRenderTextureActive); }
    void SetActiveRendererTexture(bool isActive);

private:
    void OnCreated() override;

    void MoveToRenderTextureLayer();
    void RestoreLayers();
    void ShowPicture(bool isShown);

    Engine::Ref<Engine::Camera> renderTextureCamera;
    Engine::Ref<Engine::Image> renderTextureObject;
    Engine::Color renderTextureColor;
    Engine::Vec2 renderObjectScale{42.666668f, 24};
    std::string renderTextureLayerName = "RenderTexture";
    std::vector<Engine::Ref<Engine::Object>> tollBoothObjectList, ignoreTollBoothObjectList;
    Engine::Ref<Orvex::VoidEventChannelSO> onGameManagerInitializeChannel;
    Engine::Ref<Orvex::BoolEventChannelSO> showHideEnvironmentChannel;

    bool isRenderTextureActive = false;
    std::vector<std::string> tollBoothObjectLayerList;  // Where each booth object goes back to.
};

}  // namespace Kelmor
