#pragma once

#include <string>
#include <vector>

#include "support/GameTest.h"

namespace Testing {

/// A `GameTest` that notes what happens, in order. Content writes notes with the wired call `Trace.Note: text`.
class TraceTest : public GameTest {
protected:
    TraceTest();

    static void Note(const std::string& text);
    /// A callback that makes that note.
    static Engine::Callback<> Noting(std::string text);

    /// The notes made since they were last taken, with blanks between them.
    static std::string TakeNotes();
    /// Runs frames, and gives each note with the frame it was made in: "0:before 3:later".
    std::string NotesOverFrames(int count);
};

}  // namespace Testing
