/*
 * Switches a list of pictures between two colours as the inspect modes change. Both channels lead
 * to one handler, which asks OffenseManager for the present mode instead of relying on the value
 * of the event, so either channel gives the same answer. Listening lasts from creation to
 * destruction, and enabling fills the gap when no event has come yet. An authoring action can fill
 * the list from the object's children.
 */
#include "kelmor/offense/inspection/ImageDarkenOnOffenseMode.h"

#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "kelmor/offense/inspection/OffenseManager.h"
#include "orvex/channel/BoolEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(ImageDarkenOnOffenseMode);

void ImageDarkenData::Describe(Engine::Type<ImageDarkenData>& type) {
    type.Required("image", &ImageDarkenData::image)
        .Field("normalColor", &ImageDarkenData::normalColor)
        .Field("darkenColor", &ImageDarkenData::darkenColor)
        .ShortForm([](ImageDarkenData& data, const Engine::Node& node, Engine::Reader& reader) {
            reader.ReadItems(node, data.image, data.normalColor, data.darkenColor);
        });
}

void ImageDarkenData::LoadColor() {
    // The two start out equal, so a picture loaded this way does not dim until one of them is
    // edited.
    normalColor = darkenColor = image->GetColor();
}

void ImageDarkenOnOffenseMode::Describe(Engine::Type<ImageDarkenOnOffenseMode>& type) {
    using Self = ImageDarkenOnOffenseMode;
    type.Required("onSetActiveOffenseChannel", &Self::onSetActiveOffenseChannel)
        .Required("onSetActiveDocumentChannel", &Self::onSetActiveDocumentChannel)
        .Field("checkingType", &Self::checkingType)
        .Field("imageDarkenDataList", &Self::imageDarkenDataList)
        .Field("onDarkenImageEvent", &Self::onDarkenImageEvent)
        .Field("onNormalImageEvent", &Self::onNormalImageEvent)
        .Action("LoadAllImageOnChild", &Self::LoadAllImageOnChild);
}

// The event fires once the pictures have their colours, and does so on each call, even if the look
// was already the one asked for.
void ImageDarkenOnOffenseMode::ApplyEffect(bool isActive) {
    // Set for the normal look as well: it tells OnEnabled that the pictures have been matched to a
    // mode at least once.
    hasDarkenImage = true;
    for (const ImageDarkenData& data : imageDarkenDataList) {
        data.image->SetColor(isActive ? data.darkenColor : data.normalColor);
    }
    (isActive ? onDarkenImageEvent : onNormalImageEvent).Invoke();
}

void ImageDarkenOnOffenseMode::LoadAllImageOnChild() {
    for (auto* image : GetObject().GetComponentsInChildren<Engine::Image>(Engine::Search::IncludeInactive)) {
        // Adds to whatever is listed already, so a second run lists the same pictures again.
        imageDarkenDataList.push_back({.image = image});
        imageDarkenDataList.back().LoadColor();
    }
}

void ImageDarkenOnOffenseMode::OnCreated() {
    onSetActiveOffenseChannel->RegisterListener({this, &ImageDarkenOnOffenseMode::FollowMode});
    onSetActiveDocumentChannel->RegisterListener({this, &ImageDarkenOnOffenseMode::FollowMode});
}

void ImageDarkenOnOffenseMode::OnEnabled() {
    // Applies the present mode if nothing has been applied so far. After that the listeners keep
    // the pictures in step, and enabling again does not repeat the event.
    if (!hasDarkenImage) FollowMode();
}

void ImageDarkenOnOffenseMode::OnDestroyed() {
    onSetActiveOffenseChannel->RemoveListener({this, &ImageDarkenOnOffenseMode::FollowMode});
    onSetActiveDocumentChannel->RemoveListener({this, &ImageDarkenOnOffenseMode::FollowMode});
}

void ImageDarkenOnOffenseMode::FollowMode() {
    ApplyEffect(OffenseManager::IsCheckingModeActive(checkingType));
}

}  // namespace Kelmor
