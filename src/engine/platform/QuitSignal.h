#pragma once

namespace Engine {

/// Makes the signals that ask a program to stop (a terminal's Ctrl+C, `kill`, a closed session) ask the game to quit.
/// The first one is seen by the frame loop, and ends whatever file operation the game is waiting on; a second one ends
/// the process at once, so that a game that cannot get as far as its next frame still goes.
void CatchQuitSignals();

/// Whether one of those signals has arrived.
bool IsQuitSignalled();

}  // namespace Engine
