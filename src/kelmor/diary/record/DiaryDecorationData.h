#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "orvex/save_system/ISaveable.h"

namespace Engine {
template <class T>
class Type;
}

namespace Kelmor {

class DecorationEntry;
class DiaryDecorationSO;

/// The saved placement of one sticker, within the sticker area of its page.
class DiaryDecorationData : public Orvex::ISaveable {
public:
    static void Describe(Engine::Type<DiaryDecorationData>& type);

    DiaryDecorationData() = default;
    /// Where the sticker lies now.
    explicit DiaryDecorationData(const DecorationEntry& entry);

    void SetDecorationId();
    std::shared_ptr<ISaveable> Clone() const override { return std::make_shared<DiaryDecorationData>(*this); }
    void LoadSOReferences() override;

    Engine::Ref<DiaryDecorationSO> decorationSO;  // Saved as its id.
    std::string decorationId;
    Engine::Vec2 anchoredPosition{0, 0};
    Engine::Vec2 originalPivot{0, 0};
    Engine::Vec2 originalAnchorMax{0, 0};
    Engine::Vec2 originalAnchorMin{0, 0};
    Engine::Vec2 overrideSize{0, 0};
    /// Degrees about x, y and z, in the world. A sticker turns only about z.
    Engine::Vec3 rotation{0, 0, 0};
    std::string userInputText;  // Of a note.
};

}  // namespace Kelmor
