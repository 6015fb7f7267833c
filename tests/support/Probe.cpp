/*
 * Writes what happens to probes into one notebook that they all share, so the notes show the order
 * of events across objects. A test reads the notes with `TakeNotes`, or uses `When` to act in the
 * middle of a hook.
 */
#include "support/Probe.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"

namespace Testing {

using namespace Engine;

namespace {

struct Notebook {
    std::string notes;
    std::map<std::string, Callback<>> reactions;
};

}  // namespace

ENGINE_REGISTER(Probe);

void Probe::Describe(Type<Probe>& type) {
    type.Field("notesFrames", &Probe::notesFrames)
        .Field("other", &Probe::other)
        .Field("onPoke", &Probe::onPoke)
        .Field("onNumber", &Probe::onNumber)
        .Action("Note", &Probe::Note)
        .Action("Poke", [](Probe& self) { self.onPoke.Invoke(); })
        .Action("Count", [](Probe& self) { self.Note("nothing"); })
        .Action("Count", [](Probe& self, int number) { self.Note(std::to_string(number)); })
        .Action("Meet", [](Probe& self, Probe& met) { self.Note("met-" + met.GetObject().Path()); });
}

std::string Probe::TakeNotes() {
    // Empties the notes but keeps the reactions that still wait.
    return std::exchange(Service<Notebook>().notes, "");
}

// The key is the full note, such as `Door:created`. A second reaction to it replaces the first.
void Probe::When(const std::string& note, Callback<> reaction) {
    Service<Notebook>().reactions[note] = std::move(reaction);
}

void Probe::Note(const std::string& what) {
    Notebook& notebook = Service<Notebook>();
    const std::string note = GetObject().Name() + ':' + what;
    notebook.notes += (notebook.notes.empty() ? "" : " ") + note;
    // The reaction leaves the map before it runs, so it fires once, and may itself add notes or
    // call `When` for the same note.
    if (const auto reaction = notebook.reactions.extract(note)) reaction.mapped()();
}

void Probe::OnUpdate() {
    if (notesFrames) Note("update");
}

void Probe::OnLateUpdate() {
    if (notesFrames) Note("late");
}

}  // namespace Testing
