#pragma once

#include "engine/text/Text.h"
#include "kelmor/dialog_system/request/DialogEventChannelSO.h"
#include "support/GameTest.h"

namespace Kelmor {

/// The shipped balloons and conversation screen, playing a test's own screenplay.
class DialogTest : public Testing::GameTest {
protected:
    void Stage(const std::string& screenplay) {
        AddFile("dialogue/test.dlg", screenplay);
        LoadScene("[{template: booth/variables}, {template: booth/balloons}, {template: dialogue/conversation}]");
    }

    /// Notes "+title" when it starts and "-title" when it ends, and then calls `then`.
    void Request(const char* channel, const DialogData& data, Engine::Callback<> then = {}) {
        const auto onEnd = [=, this] {
            calls.push_back("-" + data.conversationId);
            then();
        };
        const auto onStart = [=, this] { calls.push_back("+" + data.conversationId); };
        Asset<DialogEventChannelSO>(channel).RaiseEvent(data, onEnd, onStart);
    }

    /// The text of the shown object of that name under `top`; empty when there is none.
    static std::string Shown(std::string_view top, std::string_view name = "Line") {
        for (Engine::Text* text : Find(top).GetComponentsInChildren<Engine::Text>()) {
            if (text->GetObject().IsActive() && text->GetObject().Name() == name) return text->GetText();
        }
        return {};
    }

    /// Runs the game for so long, and returns the lines that came up under `top`.
    std::string Watch(std::string_view top, float seconds) {
        std::string lines, last;
        for (float time = 0; time < seconds; time += FRAME, RunFrames()) {
            const std::string line = Shown(top);
            if (std::exchange(last, line) != line) lines += line;
        }
        return lines;
    }

    std::vector<std::string> calls;
};

}  // namespace Kelmor
