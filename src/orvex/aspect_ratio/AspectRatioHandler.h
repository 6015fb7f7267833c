#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Type.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Component.h"
#include "orvex/aspect_ratio/AspectRatioConfig.h"

namespace Orvex {

/// Holds variants of something, each for a shape of screen, and applies the first that suits the screen it is on.
template <std::derived_from<AspectRatioConfig> T>
class AspectRatioHandler : public Engine::Component {
public:
    static void Describe(Engine::Type<AspectRatioHandler>& type) {
        type.Field("aspectRatioConfigList", &AspectRatioHandler::aspectRatioConfigList)
            .Field("defaultMobileAspectRatio", &AspectRatioHandler::defaultMobileAspectRatio)
            .Rule(&AspectRatioHandler::CheckVariants);
    }

    /// For a screen size. Where none suits: on a mobile screen the mobile default, elsewhere the first.
    const T& GetAspectRatioConfig(Engine::Vec2 currentAspect) const {
        const float ratio = AspectRatioConfig::CalculateAspectRatio(currentAspect);
        for (const T& variant : aspectRatioConfigList) {
            if (variant.IsSameAspectRatio(ratio)) return variant;
        }
        return IsMobile() ? defaultMobileAspectRatio : aspectRatioConfigList.at(0);
    }

protected:
    static bool IsMobile() { return Engine::Service<Engine::Screen>().IsMobile(); }

    void OnStarted() override { UpdateAspectRatio(); }

    /// Does nothing until the screen has another size.
    void UpdateAspectRatio() {
        if (!CanApply() || GetScreenSize() == currentScreenSize) return;
        currentScreenSize = GetScreenSize();
        Apply(GetAspectRatioConfig(currentScreenSize));
    }

    virtual bool CanApply() const { return true; }
    /// In whole pixels.
    virtual Engine::Vec2 GetScreenSize() const = 0;
    virtual void Apply(const T& variant) = 0;

    std::vector<T> aspectRatioConfigList{T()};

private:
    void CheckVariants(Engine::Findings& findings) const {
        if (aspectRatioConfigList.empty())
            findings.Error("there must be a variant to fall back on", "aspectRatioConfigList");
    }

    T defaultMobileAspectRatio;
    Engine::Vec2 currentScreenSize{0};
};

/// A handler under a canvas. It follows that canvas's size before each layout, so no frame is drawn with a stale
/// variant.
template <class T>
class CanvasBasedAspectRatioHandler : public AspectRatioHandler<T> {
protected:
    void OnEnabled() override { BeforeLayout().Add({this, &CanvasBasedAspectRatioHandler::UpdateAspectRatio}); }
    void OnDisabled() override { BeforeLayout().RemoveAllOf(this); }

    bool CanApply() const override { return GetCanvas() != nullptr; }
    Engine::Vec2 GetScreenSize() const override { return GetCanvas()->PixelSize(); }

private:
    static Engine::Event<>& BeforeLayout() { return Engine::App().During(Engine::FramePhase::BeforeLayout); }

    Engine::Canvas* GetCanvas() const {
        if (!canvas) canvas = this->GetObject().template GetComponentInParents<Engine::Canvas>();
        return canvas.Get();
    }

    mutable Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Orvex
