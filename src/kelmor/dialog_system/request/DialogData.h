#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Engine {
class Findings;
class Sprite;
template <class T>
class Type;
}  // namespace Engine

namespace Kelmor {

/// The outfit of the characters in a full-screen conversation.
enum class DialogSkin { Default, Home, Work };

/// A request for a conversation. One with an empty id asks for none. Content may write just the title.
struct DialogData {
    static void Describe(Engine::Type<DialogData>& type);

    DialogData() = default;
    explicit DialogData(std::string conversationId, Engine::Sprite* background = nullptr,
                        DialogSkin characterSkin = DialogSkin::Default);

    /// Whether the id is more than white space.
    bool IsValid() const;
    Engine::Sprite* GetBackground() const { return useBackground ? background.Get() : nullptr; }
    DialogSkin GetSkin() const { return characterSkin; }

    std::string conversationId;  ///< The conversation's title.
    bool useBackground = false;
    Engine::Ref<Engine::Sprite> background;
    DialogSkin characterSkin = DialogSkin::Default;
    /// Mara keeps her last expression when the balloons end.
    bool keepActorState = false;

private:
    void CheckTitle(Engine::Findings& findings) const;
};

}  // namespace Kelmor
