/*
 * Plans one job per ABC tune and one per recipe in a `.sox` file, each of which makes one Ogg file
 * with external tools. A tune passes through abc2midi and fluidsynth. A recipe passes through sox
 * once per layer and once more if it has a mix. Either way the result is a Waveform, which Finish
 * wraps, levels and encodes. Raw float files in the workspace carry samples between the tools and
 * this code.
 */
#include "content/cook/sound/SoundStep.h"

#include <regex>

#include "content/cook/Files.h"
#include "content/cook/Process.h"
#include "content/cook/Workspace.h"
#include "content/cook/sound/Recipe.h"
#include "content/cook/sound/Waveform.h"
#include "engine/content/Node.h"

namespace Cook {

namespace fs = std::filesystem;

namespace {

using Command = std::vector<std::string>;

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// In dB, as Waveform::Level measures it. Tunes get this level, and so do recipes that set none.
constexpr double STANDARD_LEVEL = -23;
/// Leaves room for the encoder's overshoot and for several clips at once.
constexpr double PEAK_CEILING = -6;
/// Sox clips at full scale, so a sound enters its effects well under that.
constexpr double WORKING_PEAK = -18;

Command operator+(Command command, const Command& more) {
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

/// With `-R` its noise is the same on every run.
Command Sox() {
    // `-V1` limits sox to failure messages, so the first line of its output is fit for RunChain to
    // report.
    return {"sox", "-R", "-V1"};
}

// Must come right before the file it describes: raw samples have no header to tell sox their rate
// and channels.
Command Format(int channels) {
    return {"-r", std::to_string(Waveform::SAMPLE_RATE), "-c", std::to_string(channels)};
}

Command AsSoxInput(const Waveform& waveform, Workspace& workspace) {
    const fs::path file = workspace.Scratch("input.f32");
    WriteFile(file, waveform.Bytes());
    return Format(waveform.Channels()) + Command{file};
}

// The order matters. Wrapping comes first, so that the level is measured with the tail mixed in.
// Trimming comes after levelling, so that its threshold applies to the final loudness, and is
// skipped for a loop, whose length must stay exact.
void Finish(Waveform clip, double level, std::optional<double> loopLength, const fs::path& ogg, Workspace& workspace) {
    if (loopLength) clip.WrapAt(*loopLength);
    clip.SetLevel(level, PEAK_CEILING);
    if (!loopLength) clip.TrimSilentEnd();
    RunTool(Sox() + AsSoxInput(clip, workspace) + Command{"-C", "4", workspace.Output(ogg)});
}

// Returns mono. If sox fails, the first line of its output becomes an error at the chain's line in
// the recipe file.
Waveform RunChain(const Command& input, const EffectChain& chain, const fs::path& file, Workspace& workspace) {
    const fs::path output = workspace.Scratch("output.f32");
    const ProcessResult result = RunProcess(Sox() + input + Command{output} + chain.words);
    if (result.exitCode != 0)
        throw Engine::ContentError(Engine::SourceLocation(file, chain.line),
                                   result.output.substr(0, result.output.find('\n')));
    return Waveform(1, ReadFile(output));
}

Waveform RenderLayer(EffectChain chain, const fs::path& file, Workspace& workspace) {
    // The headroom is made right after `synth <seconds> <wave> [<numbers>]`.
    const auto isEffect = [](const std::string& word) { return word.front() >= 'a' && word.front() <= 'z'; };
    // Recipe::Parse guarantees the three words skipped here. `synth 2 sine 440 reverb` gets its
    // gain between `440` and `reverb`; with no further effect, the gain goes at the end.
    const auto firstEffect = std::find_if(chain.words.begin() + 3, chain.words.end(), isEffect);
    chain.words.insert(firstEffect, {"gain", std::to_string(WORKING_PEAK)});
    // `-n` stands for no input file, as `synth` makes the sound itself.
    return RunChain(Format(1) + Command{"-n"}, chain, file, workspace);
}

Waveform RenderRecipe(const Recipe& recipe, const fs::path& file, Workspace& workspace) {
    Waveform sum(1);
    for (const Layer& layer : recipe.layers) {
        const Waveform sound = RenderLayer(layer.chain, file, workspace);
        // Each layer is rendered once and mixed in at all of its starts.
        for (const double start : layer.starts) sum.Add(sound, start);
    }
    if (recipe.mix.words.empty()) return sum;
    // An RMS level can't exceed the peak, so with a target of 0 the ceiling decides: a sum that
    // peaks at -4 dB is lowered by 14 dB. A silent sum throws.
    sum.SetLevel(0, WORKING_PEAK);
    return RunChain(AsSoxInput(sum, workspace), recipe.mix, file, workspace);
}

/// Abc2midi reports faults in its output, and goes on.
void RefuseComplaints(const std::string& output, const fs::path& file) {
    std::smatch complaint;
    if (std::regex_search(output, complaint, std::regex(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))"))) {
        throw Engine::ContentError(Engine::SourceLocation(file, std::stoi(complaint[1])), complaint.str(2));
    }
}

Waveform RenderTune(const fs::path& file, Workspace& workspace) {
    const fs::path midi = workspace.Scratch("tune.mid");
    const fs::path output = workspace.Scratch("tune.f32");
    RefuseComplaints(RunTool({"abc2midi", workspace.Source(file), "-o", midi}), file);
    // Writes headerless stereo floats, the layout that Waveform reads.
    RunTool(
        Command{"fluidsynth", "-niq", "-r", std::to_string(Waveform::SAMPLE_RATE), "-T", "raw", "-O", "float"} +
        Command{"-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-o", "synth.chorus.active=0"} +
        Command{"-o", "synth.reverb.room-size=0.5", "-F", output, SOUND_FONT, midi});
    return Waveform(2, ReadFile(output));
}

/// From a line `% loop: 32 bars`, by the tune's metre and tempo.
std::optional<double> LoopLengthOf(const std::string& tune) {
    std::smatch loop, metre, tempo;
    if (!std::regex_search(tune, loop, std::regex(R"(\n% loop: (\d+) bars)"))) return std::nullopt;
    // The first metre and tempo in the tune count. The patterns rule out a zero wherever the
    // number is divided by.
    if (!std::regex_search(tune, metre, std::regex(R"(\nM: *(\d+)/([1-9]\d*))")) ||
        !std::regex_search(tune, tempo, std::regex(R"(\nQ: *([1-9]\d*)/([1-9]\d*) *= *([1-9]\d*))"))) {
        throw std::runtime_error("a loop needs a metre like M:3/4 and a tempo like Q:1/4=120");
    }
    const auto fraction = [](const std::smatch& match) { return std::stod(match[1]) / std::stod(match[2]); };
    // For 32 bars of 3/4 at 1/4=120, this is 32 * 0.75 / 0.25 = 96 beats, which last 48 seconds.
    const double beats = std::stod(loop[1]) * fraction(metre) / fraction(tempo);
    return beats * 60 / std::stod(tempo[3]);
}

Job TuneJob(const fs::path& file) {
    const std::string ogg = fs::path(file).replace_extension(".ogg").generic_string();
    // Captures by value, because the job runs after this function has returned.
    return {.name = ogg, .inputs = {file}, .run = [=](Workspace& workspace) {
                const std::optional<double> loopLength = LoopLengthOf(ReadFile(workspace.Source(file)));
                Finish(RenderTune(file, workspace), STANDARD_LEVEL, loopLength, ogg, workspace);
            }};
}

Job RecipeJob(const Recipe& recipe, const fs::path& file) {
    fs::path clip = fs::path(file).replace_extension();
    if (!recipe.heading.empty()) clip /= recipe.heading;
    // Appended as text, because replacing the extension would cut a heading that contains a dot.
    // Heading `click` in `sound/ui.sox` gives `sound/ui/click.ogg`; with no heading it is
    // `sound/ui.ogg`.
    const std::string ogg = clip.generic_string() + ".ogg";
    return {.name = ogg, .inputs = {file}, .run = [=](Workspace& workspace) {
                const double level = recipe.level.value_or(STANDARD_LEVEL);
                Finish(RenderRecipe(recipe, file, workspace), level, recipe.loopLength, ogg, workspace);
            }};
}

}  // namespace

bool SoundStep::Claims(const fs::path& file) const {
    return IsUnder(file, "sound") && (file.extension() == ".abc" || file.extension() == ".sox");
}

std::vector<Job> SoundStep::Plan(const fs::path& sourceFolder, std::span<const fs::path> files) const {
    std::vector<Job> jobs;
    for (const fs::path& file : files) {
        if (file.extension() == ".abc") {
            jobs.push_back(TuneJob(file));
            continue;
        }
        // Parsed while planning, since the headings decide how many jobs there are and their
        // names. Claims accepts two extensions, so whatever is not a tune is read as recipes.
        for (const Recipe& recipe : Recipe::Parse(file, ReadFile(sourceFolder / file))) {
            jobs.push_back(RecipeJob(recipe, file));
        }
    }
    return jobs;
}

}  // namespace Cook
