#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kelmor {

/// One leaf of a `CutsceneBookFlip`. Its picture is part of the template.
class CutsceneBookFlipPage : public Engine::Component {
public:
    static void Describe(Engine::Type<CutsceneBookFlipPage>& type);

    void SetText(std::string_view newText);
    void SetActive(bool isActive) { GetObject().SetActive(isActive); }
    /// Keeps its local pose.
    void SetParent(Engine::Object& parent) { GetObject().SetParent(&parent, false); }

private:
    Engine::Ref<Engine::Text> text;
};

}  // namespace Kelmor
