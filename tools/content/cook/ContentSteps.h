#pragma once

#include "content/cook/Cooker.h"

namespace Cook {

/// The steps for every kind of source that the game's content has.
Steps ContentSteps();

/// Cooks with those steps and prints the errors. Returns a program's exit code.
int CookContent(const Folders& folders);

}  // namespace Cook
