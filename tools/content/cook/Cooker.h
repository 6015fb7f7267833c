#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/cook/Step.h"
#include "content/cook/Workspace.h"

namespace Cook {

struct Report {
    /// The jobs that ran and succeeded. Those that were up to date are not listed.
    std::vector<std::string> cooked;
    /// Each reads `file:line: message`.
    std::vector<std::string> errors;
};

/// A file goes to the first step that claims it.
using Steps = std::vector<std::unique_ptr<Step>>;

/// Brings `folders.out` up to date with `folders.source`: runs, in parallel, the jobs whose inputs have changed, and
/// removes what no source makes any more. One broken source does not keep the others from being cooked.
Report CookFolder(const Folders& folders, const Steps& steps);

}  // namespace Cook
