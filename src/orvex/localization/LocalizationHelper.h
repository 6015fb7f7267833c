#pragma once

#include "engine/scene/Component.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orvex {

/// Keeps a text in the current language. Where there is no translation, what was authored stays.
class LocalizationHelper : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizationHelper>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override { UpdateText(); }
    void OnDestroyed() override;

private:
    void UpdateText() const;

    Engine::Ref<Engine::Text> targetText;  // By default the one beside it.
    LocTextHelper locTextHelper;
};

}  // namespace Orvex
