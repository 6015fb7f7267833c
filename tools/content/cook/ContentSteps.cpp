#include "content/cook/ContentSteps.h"

#include <fmt/format.h>

#include <cstdlib>

#include "content/cook/FontStep.h"
#include "content/cook/art/ArtStep.h"
#include "content/cook/sound/SoundStep.h"
#include "content/cook/video/VideoStep.h"

namespace Cook {

Steps ContentSteps() {
    Steps steps;
    steps.push_back(std::make_unique<ArtStep>());
    steps.push_back(std::make_unique<FontStep>());
    steps.push_back(std::make_unique<SoundStep>());
    steps.push_back(std::make_unique<VideoStep>());
    return steps;
}

int CookContent(const Folders& folders) {
    const Report report = CookFolder(folders, ContentSteps());
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace Cook
