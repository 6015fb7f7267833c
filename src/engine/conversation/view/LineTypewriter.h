#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class ConversationView;

/// The typewriters of a view's panels seen as one: that of whichever panel is speaking.
class LineTypewriter : public Component {
public:
    static void Describe(Type<LineTypewriter>& type);

    bool IsPlaying() const;
    /// Shows the whole line.
    void Stop();
    void SetCharactersPerSecond(float speed);

private:
    Ref<ConversationView> view;
};

}  // namespace Engine
