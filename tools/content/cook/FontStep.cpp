#include "content/cook/FontStep.h"

#include <fmt/format.h>

#include "content/cook/Files.h"
#include "content/cook/Workspace.h"
#include "engine/content/Node.h"

namespace Cook {

namespace fs = std::filesystem;

namespace {

constexpr const char* FONT_LIST = "fonts/fonts.yaml";

Job CopySystemFile(const Engine::Node& mention, const fs::path& file, const std::string& output) {
    if (!fs::is_regular_file(file))
        mention.Fail(fmt::format("there is no {}; is its package installed?", file.string()));
    return CopyJob(file, output);
}

}  // namespace

bool FontStep::Claims(const fs::path& file) const {
    return file == FONT_LIST;
}

std::vector<Job> FontStep::Plan(const fs::path& sourceFolder, std::span<const fs::path>) const {
    const Engine::Node list = Engine::ParseYaml(ReadFile(sourceFolder / FONT_LIST), FONT_LIST);
    std::vector<Job> jobs;
    for (const Engine::Node& family : list.Entries()) {
        const Engine::Node& licence = family.At("licence");
        jobs.push_back(CopySystemFile(licence, licence.Text(), fmt::format("fonts/licences/{}.txt", family.key)));
        const fs::path folder = family.At("folder").Text();
        for (const Engine::Node& file : family.At("files").Items()) {
            jobs.push_back(CopySystemFile(file, folder / file.Text(), "fonts/" + file.Text()));
        }
    }
    return jobs;
}

}  // namespace Cook
