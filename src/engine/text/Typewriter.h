#pragma once

#include <string_view>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {

class Text;

/// Reveals the text on its object character by character, in scaled time. Tags take no time and no word moves.
class Typewriter : public Component {
public:
    static void Describe(Type<Typewriter>& type);

    /// Sets the text and types it from its first character. A hidden typewriter begins when it is shown.
    void Play(std::string_view text);
    /// Shows the whole text and raises `onEnd`. Does nothing unless it is playing.
    void Stop();
    /// A pause also holds a text that is begun later.
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    /// From the start of a text to its end, pauses included.
    bool IsPlaying() const { return isPlaying; }

    float CharactersPerSecond() const { return charactersPerSecond; }
    void SetCharactersPerSecond(float speed) { charactersPerSecond = speed; }

    WiredEvent onBegin;
    /// At most once a frame, when more has appeared.
    WiredEvent onCharacter;
    WiredEvent onEnd;

protected:
    void OnUpdate() override;
    void OnDisabled() override { Stop(); }

private:
    Text& Label() const;
    void CheckLabel(Findings& findings) const;

    float charactersPerSecond = 50;
    float typed = 0;  // Characters, with the fraction of the next.
    bool isPlaying = false;
    bool isPaused = false;
};

}  // namespace Engine
