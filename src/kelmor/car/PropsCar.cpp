/*
 * Stores and restores the poses of a decoration's pieces, one set for each car body. ApplyProps
 * goes through the sets in order and writes the poses of those whose prefix fits the skin name.
 * SaveProps goes the other way: it reads the present poses into the set for the skin that the car
 * previews, and makes that set if none fits. Both rest on HasSkinPrefix, so the colours of one
 * body can share a set.
 */
#include "kelmor/car/PropsCar.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "engine/text/Utf8.h"
#include "kelmor/car/RigCar.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

namespace {

/// All words but the last, which is the colour: "BoxLorryBlue" gives "BoxLorry". A single word stays.
std::string BodyOfSkin(std::string_view skin) {
    std::string words = Orvex::Utils::FromCamelCase(skin);
    // With no space in the text, rfind gives npos and substr keeps it whole, which is how a single
    // word survives.
    words = words.substr(0, words.rfind(' '));
    std::erase(words, ' ');
    return words;
}

}  // namespace

bool HasSkinPrefix(std::string_view skin, std::string_view prefix) {
    return skin.starts_with(Engine::Utf8::Trim(prefix));
}

void PropsCarSettings::Settings::Describe(Engine::Type<Settings>& type) {
    type.Field("targetTransform", &Settings::targetTransform)
        .Field("localPosition", &Settings::localPosition)
        .Field("localRotation", &Settings::localRotation)
        .Field("localScale", &Settings::localScale);
}

void PropsCarSettings::Settings::ApplySettings() const {
    if (!targetTransform) return;
    targetTransform->SetLocalPosition(localPosition);
    targetTransform->SetLocalRotation(localRotation);
    targetTransform->SetLocalScale(localScale);
}

void PropsCarSettings::Settings::SaveSettings(const Engine::Transform& transform) {
    localPosition = transform.LocalPosition();
    localRotation = transform.LocalRotation();
    localScale = transform.LocalScale();
}

void PropsCarSettings::Describe(Engine::Type<PropsCarSettings>& type) {
    type.Field("carSkin", &PropsCarSettings::carSkin).Field("settings", &PropsCarSettings::settings);
}

void PropsCarSettings::ApplyPositions(std::string_view skinName) const {
    if (!IsSkinMatch(skinName)) return;
    for (const Settings& entry : settings) entry.ApplySettings();
}

void PropsCarSettings::SavePositions(std::string_view skinName, const Engine::Transform& transform) {
    if (!IsSkinMatch(skinName)) return;
    for (auto* piece :
         transform.GetObject().GetComponentsInChildren<Engine::Transform>(Engine::Search::IncludeInactive)) {
        const auto isOfPiece = [piece](const Settings& entry) { return entry.targetTransform == piece; };
        // Only pieces without an entry are added, so saving twice makes no duplicates. Inactive
        // pieces are searched too, so hidden ones also get a pose.
        if (std::ranges::none_of(settings, isOfPiece)) settings.push_back({.targetTransform = piece});
    }
    for (Settings& entry : settings) {
        // An entry whose target is gone keeps its old numbers, and ApplySettings passes over it.
        if (entry.targetTransform) entry.SaveSettings(*entry.targetTransform);
    }
}

ENGINE_REGISTER(PropsCar);

void PropsCar::Describe(Engine::Type<PropsCar>& type) {
    type.Field("propsSettings", &PropsCar::propsSettings);
}

void PropsCar::ApplyProps(std::string_view skinName, RigCar& car) {
    rigCar = &car;
    for (const PropsCarSettings& settings : propsSettings) settings.ApplyPositions(skinName);
}

void PropsCar::SaveProps() {
    if (!rigCar) rigCar = GetObject().GetComponentInParents<RigCar>();
    if (!rigCar) return;

    const std::string& skin = rigCar->PreviewSkin();
    auto match = std::ranges::find_if(propsSettings, [&skin](const auto& entry) { return entry.IsSkinMatch(skin); });
    // The new entry leaves out the colour: made for "BoxLorryBlue", it is kept as "BoxLorry" and
    // so fits "BoxLorryRed" too.
    if (match == propsSettings.end()) match = propsSettings.insert(match, {.carSkin = BodyOfSkin(skin)});
    match->SavePositions(skin, GetTransform());
}

}  // namespace Kelmor
