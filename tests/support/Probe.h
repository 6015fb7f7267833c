#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Testing {

/// Notes each of its hooks and actions as "Object:what", and runs whatever a test has attached to that note.
class Probe : public Engine::Component {
public:
    static void Describe(Engine::Type<Probe>& type);

    /// The notes since they were last taken, joined by spaces.
    static std::string TakeNotes();
    static void When(const std::string& note, Engine::Callback<> reaction);

    void Note(const std::string& what);

    bool notesFrames = false;
    Engine::Ref<Probe> other;
    Engine::WiredEvent onPoke;
    Engine::WiredEventOf<int> onNumber;

protected:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
};

}  // namespace Testing
