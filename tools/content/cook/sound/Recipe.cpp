/*
 * Reads a recipe file line by line, ignoring blank lines and whatever follows a `#`. A heading in
 * brackets starts a recipe, and other lines add a setting or a layer to the latest one. The
 * helpers throw std::invalid_argument without a place, and Parse adds the file and line. Whether
 * each recipe has a layer is checked last, as layers may come anywhere under a heading.
 */
#include "content/cook/sound/Recipe.h"

#include <charconv>
#include <iterator>
#include <sstream>

#include "engine/content/Node.h"

namespace Cook {

namespace {

// In seconds, like the step below. It also caps the length of a loop and of a synthesised sound.
constexpr double LATEST_TIME = 600;
constexpr double SHORTEST_STEP = 0.001;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The whole word must be the number, so `5s` is refused. The range test also refuses `nan`, which
// fails every comparison, and infinity.
double NumberIn(std::string_view word, double least, double most) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error == std::errc() && end == word.end() && number >= least && number <= most) return number;
    throw std::invalid_argument(fmt::format("expected a number from {} to {}, not '{}'", least, most, word));
}

double OnlyNumberIn(const std::vector<std::string>& words, double least, double most) {
    if (words.size() != 1) throw std::invalid_argument("expected one number");
    return NumberIn(words.front(), least, most);
}

/// `word` is a time, or a run of them written `first..last/step`.
void AddStarts(std::string_view word, std::vector<double>& starts) {
    const std::size_t dots = word.find("..");
    // Without dots, `substr` takes the whole word, so this line reads a single time too.
    const double first = NumberIn(word.substr(0, dots), 0, LATEST_TIME);
    if (dots == std::string_view::npos) return starts.push_back(first);

    const std::size_t slash = word.find('/', dots);
    if (slash == std::string_view::npos) throw std::invalid_argument("a run of times is written first..last/step");
    const double last = NumberIn(word.substr(dots + 2, slash - dots - 2), first, LATEST_TIME);
    const double step = NumberIn(word.substr(slash + 1), SHORTEST_STEP, LATEST_TIME);
    // Multiplies instead of adding up steps, so rounding errors don't accumulate. The half step of
    // tolerance keeps the last time when rounding puts it slightly over: `0..1/0.1` gives 11
    // starts, and `0..1/0.3` stops at 0.9.
    for (int beat = 0; first + beat * step < last + SHORTEST_STEP / 2; ++beat) starts.push_back(first + beat * step);
}

void AddEntry(Recipe& recipe, const std::string& text, int line) {
    const std::size_t colon = text.find(':');
    const std::vector<std::string> key = Words(text.substr(0, colon));
    if (colon == std::string::npos || key.empty()) throw std::invalid_argument("expected [clip] or 'times: effects'");
    const std::vector<std::string> value = Words(text.substr(colon + 1));

    // A second `level`, `loop` or `mix` line replaces the first.
    if (key.front() == "level") {
        recipe.level = OnlyNumberIn(value, -80, 0);
    } else if (key.front() == "loop") {
        recipe.loopLength = OnlyNumberIn(value, SHORTEST_STEP, LATEST_TIME);
    } else if (key.front() == "mix") {
        recipe.mix = {line, value};
    } else {
        // Given no length, sox would synthesise until the disk was full.
        if (value.size() < 3 || value[0] != "synth") {
            throw std::invalid_argument("a layer begins 'synth <seconds> <wave>'");
        }
        // Called only for its range check; the chain keeps the word as written.
        NumberIn(value[1], SHORTEST_STEP, LATEST_TIME);
        Layer& layer = recipe.layers.emplace_back(Layer{.chain = {line, value}});
        // Times and runs can be mixed: `0 1.5 4..8/2` gives 0, 1.5, 4, 6 and 8.
        for (const std::string& word : key) AddStarts(word, layer.starts);
    }
}

void AddLine(std::vector<Recipe>& recipes, const std::string& text, int line) {
    const std::vector<std::string> words = Words(text);
    if (words.empty()) return;
    const std::string& first = words.front();
    // A heading is a single word. `[a b]` falls through to AddEntry, which refuses it for want of
    // a colon.
    if (words.size() == 1 && first.starts_with('[') && first.ends_with(']')) {
        return recipes.push_back({.heading = first.substr(1, first.size() - 2), .line = line});
    }
    // Entries ahead of any heading go to a recipe with an empty one.
    if (recipes.empty()) recipes.emplace_back();
    AddEntry(recipes.back(), text, line);
}

}  // namespace

std::vector<Recipe> Recipe::Parse(const std::filesystem::path& file, const std::string& text) {
    std::vector<Recipe> recipes;
    std::istringstream lines(text);
    std::string content;
    for (int line = 1; std::getline(lines, content); ++line) {
        try {
            AddLine(recipes, content.substr(0, content.find('#')), line);
        } catch (const std::invalid_argument& error) {
            throw Engine::ContentError(Engine::SourceLocation(file, line), error.what());
        }
    }
    for (const Recipe& recipe : recipes) {
        if (recipe.layers.empty())
            throw Engine::ContentError(Engine::SourceLocation(file, recipe.line), "the clip has no layer");
    }
    return recipes;
}

}  // namespace Cook
