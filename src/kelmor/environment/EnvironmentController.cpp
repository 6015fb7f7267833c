/*
 * Switches the booth between being drawn directly and being drawn by a second camera into a
 * picture. To show the picture, the booth objects move to a layer of their own and their former
 * layers are remembered; to hide it, those layers are put back. A channel drives this with the
 * opposite sense, since showing the environment means hiding the picture. The flag
 * isRenderTextureActive tells whether the remembered layers are current.
 */
#include "kelmor/environment/EnvironmentController.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"
#include "orvex/channel/BoolEventChannelSO.h"
#include "orvex/channel/VoidEventChannelSO.h"
#include "orvex/utility/ExtensionMethods.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

ENGINE_REGISTER(EnvironmentController);

void EnvironmentController::Describe(Engine::Type<EnvironmentController>& type) {
    type.Required("renderTextureCamera", &EnvironmentController::renderTextureCamera)
        .Required("renderTextureObject", &EnvironmentController::renderTextureObject)
        .Field("renderTextureColor", &EnvironmentController::renderTextureColor)
        .Field("renderObjectScale", &EnvironmentController::renderObjectScale)
        .Field("renderTextureLayerName", &EnvironmentController::renderTextureLayerName)
        .Field("tollBoothObjectList", &EnvironmentController::tollBoothObjectList)
        .Field("ignoreTollBoothObjectList", &EnvironmentController::ignoreTollBoothObjectList)
        .Required("onGameManagerInitializeChannel", &EnvironmentController::onGameManagerInitializeChannel)
        .Required("showHideEnvironmentChannel", &EnvironmentController::showHideEnvironmentChannel)
        .Action("SetActiveRendererTexture", &EnvironmentController::SetActiveRendererTexture)
        .Action("ToggleActiveRenderTexture", &EnvironmentController::ToggleActiveRenderTexture);
}

void EnvironmentController::OnCreated() {
    onGameManagerInitializeChannel->RegisterListener({this, &EnvironmentController::Initialize});
    showHideEnvironmentChannel->RegisterListener({this, &EnvironmentController::ShowEnvironmentObject});
}

void EnvironmentController::SetActiveRendererTexture(bool isActive) {
    // Layers change before ShowPicture updates the flag, because MoveToRenderTextureLayer needs
    // the state from before this call.
    isActive ? MoveToRenderTextureLayer() : RestoreLayers();
    ShowPicture(isActive);

    renderTextureObject->SetColor(renderTextureColor);
    Engine::Transform& picture = renderTextureObject->GetTransform();
    picture.SetLocalScale(renderObjectScale);
    // Keeps the picture centred on what the second camera sees, wherever that camera stands now.
    picture.SetWorldPosition(Orvex::ExtensionMethods::OrthographicBounds(*renderTextureCamera).Center());
}

void EnvironmentController::MoveToRenderTextureLayer() {
    // Layers are recorded only on the way in. Showing twice in a row would otherwise record the
    // render layer as the one to return to.
    if (!isRenderTextureActive) {
        for (const auto& object : tollBoothObjectList) tollBoothObjectLayerList.push_back(object->Layer());
    }
    for (const auto& object : tollBoothObjectList)
        Orvex::Utils::ChangeLayerRecursively(*object, renderTextureLayerName);
    // Comes after the move above, so that an ignored object nested in a booth object is taken out
    // again.
    for (const auto& object : ignoreTollBoothObjectList)
        Orvex::Utils::ChangeLayerRecursively(*object, std::string(DEFAULT_LAYER_NAME));
}

void EnvironmentController::RestoreLayers() {
    // Fills up missing entries, so hiding without an earlier show is allowed: three objects and no
    // records give three times "Default".
    tollBoothObjectLayerList.resize(tollBoothObjectList.size(), std::string(DEFAULT_LAYER_NAME));
    // Objects and layers are matched by position, so the object list must keep its order while the
    // picture is up.
    for (size_t i = 0; i < tollBoothObjectList.size(); ++i)
        Orvex::Utils::ChangeLayerRecursively(*tollBoothObjectList[i], tollBoothObjectLayerList[i]);
    // Emptied so that the next show starts recording at position zero.
    tollBoothObjectLayerList.clear();
}

// Leaves layers alone, which lets Initialize use it at the start, when nothing has been moved yet.
void EnvironmentController::ShowPicture(bool isShown) {
    isRenderTextureActive = isShown;
    renderTextureCamera->GetObject().SetActive(isShown);
    renderTextureObject->GetObject().SetActive(isShown);
}

}  // namespace Kelmor
