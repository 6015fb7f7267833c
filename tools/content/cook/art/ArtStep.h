#pragma once

#include "content/cook/Step.h"

namespace Cook {

/// Cuts each SVG file under art/ into sprites, then packs each folder's sprites into an atlas.
class ArtStep : public Step {
public:
    /// The intermediate that holds the `CutDrawing` of `<folder>/<file>`, and the name of the job that makes it.
    static std::string CutFile(const std::string& drawing);

    int Revision() const override { return 3; }
    bool Claims(const std::filesystem::path& file) const override;
    std::vector<Job> Plan(const std::filesystem::path& sourceFolder,
                          std::span<const std::filesystem::path> files) const override;
};

}  // namespace Cook
