/*
 * Keeps a list of notes in one asset named Trace, to which C++ and content both append, and
 * empties the list whenever the notes are read. The constructor adds that asset, so it has to run
 * before a note is made or taken.
 */
#include "support/TraceTest.h"

#include <fmt/format.h>

#include <utility>

#include "engine/reflect/Type.h"

namespace Testing {

namespace {

struct NoteTaker : Engine::Asset {
    static void Describe(Engine::Type<NoteTaker>& type) { type.Action("Note", &NoteTaker::Note); }
    void Note(const std::string& text) { notes.push_back(text); }

    std::vector<std::string> notes;
};

ENGINE_REGISTER(NoteTaker);

NoteTaker& Trace() {
    return Engine::Assets().Get<NoteTaker>("Trace");
}

}  // namespace

TraceTest::TraceTest() {
    AddAssets("NoteTaker: {Trace: }");
}

void TraceTest::Note(const std::string& text) {
    Trace().Note(text);
}

Engine::Callback<> TraceTest::Noting(std::string text) {
    return [text = std::move(text)] { Note(text); };
}

std::string TraceTest::TakeNotes() {
    return fmt::to_string(fmt::join(std::exchange(Trace().notes, {}), " "));
}

std::string TraceTest::NotesOverFrames(int count) {
    std::vector<std::string> timed;
    // Frame 0 gathers what was noted before anything ran, so a count of 3 makes four passes but
    // only three calls of RunFrames.
    for (int frame = 0; frame <= count; ++frame) {
        if (frame > 0) RunFrames();
        for (const std::string& note : std::exchange(Trace().notes, {}))
            timed.push_back(fmt::format("{}:{}", frame, note));
    }
    return fmt::to_string(fmt::join(timed, " "));
}

}  // namespace Testing
