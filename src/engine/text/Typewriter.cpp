/*
 * Adds up a fractional number of typed characters and shows its whole part through the Text on the
 * same object. The full text is set at once and only the visible count grows. Reaching the end and
 * being disabled both go through `Stop`, so they raise `onEnd` alike.
 */
#include "engine/text/Typewriter.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"

namespace Engine {

ENGINE_REGISTER(Typewriter);

void Typewriter::Describe(Type<Typewriter>& type) {
    type.Field("charactersPerSecond", &Typewriter::charactersPerSecond)
        .Field("onBegin", &Typewriter::onBegin)
        .Field("onCharacter", &Typewriter::onCharacter)
        .Field("onEnd", &Typewriter::onEnd)
        .Action("Stop", &Typewriter::Stop)
        .Action("Pause", &Typewriter::Pause)
        .Action("Resume", &Typewriter::Resume)
        .Rule(&Typewriter::CheckLabel);
}

void Typewriter::Play(std::string_view text) {
    Label().SetText(text);
    Label().SetVisibleCharacters(0);
    typed = 0;
    isPlaying = true;
    onBegin.Invoke();
}

void Typewriter::Stop() {
    // The flag falls before the event is raised, so a handler of `onEnd` can call `Play` and the
    // new text keeps playing.
    if (!std::exchange(isPlaying, false)) return;
    Label().SetVisibleCharacters(Text::ALL_CHARACTERS);
    onEnd.Invoke();
}

void Typewriter::OnUpdate() {
    if (!isPlaying || isPaused) return;
    Text& label = Label();
    typed += charactersPerSecond * Time::Delta();
    // At 50 characters a second and 60 frames a second, a frame adds 0.83: the first shows
    // nothing, the second one character.
    const int count = TruncateToInt(typed);
    if (count >= label.Layout().CharacterCount()) return Stop();
    if (count <= label.VisibleCharacters()) return;
    label.SetVisibleCharacters(count);
    onCharacter.Invoke();
}

Text& Typewriter::Label() const {
    Text* label = GetComponent<Text>();
    if (!label) throw std::logic_error("a Typewriter needs a Text on its object");
    return *label;
}

void Typewriter::CheckLabel(Findings&) const {
    // A missing Text shows up as the exception that `Label` throws.
    Label();
}

}  // namespace Engine
