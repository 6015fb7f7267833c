#include "content/cook/Step.h"

#include "content/cook/Files.h"
#include "content/cook/Workspace.h"

namespace Cook {

namespace fs = std::filesystem;

Job CopyJob(const fs::path& input, const fs::path& output) {
    return {.name = output.generic_string(), .inputs = {input}, .run = [input, output](Workspace& workspace) {
                WriteFile(workspace.Output(output), ReadFile(workspace.Source(input)));
            }};
}

bool IsUnder(const fs::path& file, const std::string& folder) {
    return file.generic_string().starts_with(folder + '/');
}

}  // namespace Cook
