#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Cook {

/// A chain of sox effects, word by word.
struct EffectChain {
    int line = 0;
    std::vector<std::string> words;
};

/// One sound made from nothing, and the times in seconds at which it is heard.
struct Layer {
    std::vector<double> starts;
    EffectChain chain;
};

/// How a `.sox` file makes one clip.
struct Recipe {
    /// Every clip of `text`, which is the content of `file`. Throws a ContentError at the first fault.
    static std::vector<Recipe> Parse(const std::filesystem::path& file, const std::string& text);

    /// Empty in a file that has no headings.
    std::string heading;
    int line = 1;
    std::vector<Layer> layers;
    /// Applied to the sum of the layers.
    EffectChain mix;
    std::optional<double> level;       // dB
    std::optional<double> loopLength;  // seconds
};

}  // namespace Cook
