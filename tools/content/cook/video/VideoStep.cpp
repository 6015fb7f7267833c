/*
 * Plans one job for each storyboard and, when a job runs, films it. Storyboards are parsed while
 * planning, so a faulty one throws before any of the jobs is handed back. A job paints and encodes
 * the shots frame by frame, has sox fit the sound if there is one, and interleaves both tracks
 * into one output.
 */
#include "content/cook/video/VideoStep.h"

#include <fmt/format.h>

#include <cmath>

#include "content/cook/Files.h"
#include "content/cook/Process.h"
#include "content/cook/Workspace.h"
#include "content/cook/art/ArtStep.h"
#include "content/cook/video/ShotPainter.h"
#include "content/cook/video/TheoraEncoder.h"

namespace Cook {

namespace fs = std::filesystem;

namespace {

std::string SoundFile(const Storyboard& film) {
    return fmt::format("sound/{}.ogg", film.sound);
}

OggTrack PictureTrack(const Storyboard& film, const Workspace& workspace) {
    TheoraEncoder encoder(film.width, film.height);
    Bitmap frame(film.width, film.height);
    for (const Shot& shot : film.shots) {
        ShotPainter painter(shot, workspace);
        // A part of a frame counts as a whole one: 2.02 seconds are 48.48 frames, and so 49. As a
        // shot read from a storyboard lasts above 0 seconds, it has at least one frame, and the
        // last shot always gets to mark the end of the stream.
        const int frameCount = static_cast<int>(std::ceil(shot.seconds * TheoraEncoder::FRAME_RATE));
        for (int index = 0; index < frameCount; ++index) {
            // Dividing the index afresh keeps rounding errors from piling up. The time starts at 0
            // in each shot, as the keys do.
            painter.Paint(static_cast<double>(index) / TheoraEncoder::FRAME_RATE, frame);
            encoder.Encode(frame, &shot == &film.shots.back() && index == frameCount - 1);
        }
    }
    return encoder.Track();
}

/// The clip, looped or cut to the film's length, and fading with the last shot.
OggTrack SoundTrack(const Storyboard& film, Workspace& workspace) {
    constexpr int SAMPLE_RATE = 44100;
    const fs::path fitted = workspace.Scratch("sound.ogg");
    const std::string length = fmt::format("{:f}", film.Seconds());
    const std::string fade = fmt::format("{:f}", std::clamp(film.shots.back().fade, 0.0, film.Seconds()));
    // Here "repeat -" loops without end, so trim has to come after it. The fade has no rise and
    // reaches silence at the film's length. With -R sox repeats its random choices, so the same
    // clip gives the same samples.
    RunTool({"sox", "-R", workspace.NeededOutput(SoundFile(film)), "-r", std::to_string(SAMPLE_RATE), "-c", "2", fitted,
             "repeat", "-", "trim", "0", length, "fade", "t", "0", length, fade});
    return OggTrack::FromVorbis(ReadFile(fitted), SAMPLE_RATE);
}

// A drawing that several layers use is listed once for each of them.
std::vector<std::string> Needs(const Storyboard& film) {
    std::vector<std::string> needs;
    if (!film.sound.empty()) needs.push_back(SoundFile(film));
    for (const Shot& shot : film.shots) {
        for (const SpriteLayer& layer : shot.layers) needs.push_back(ArtStep::CutFile(layer.drawing));
    }
    return needs;
}

void Film(const Storyboard& film, const std::string& output, Workspace& workspace) {
    std::vector tracks{PictureTrack(film, workspace)};
    if (!film.sound.empty()) tracks.push_back(SoundTrack(film, workspace));
    WriteFile(workspace.Output(output), OggTrack::Interleave(tracks));
}

}  // namespace

bool VideoStep::Claims(const fs::path& file) const {
    return IsUnder(file, "video") && file.extension() == ".yaml";
}

std::vector<Job> VideoStep::Plan(const fs::path& sourceFolder, std::span<const fs::path> files) const {
    std::vector<Job> jobs;
    for (const fs::path& file : files) {
        const auto film = Storyboard::Read(Engine::ParseYaml(ReadFile(sourceFolder / file), file.generic_string()));
        const std::string output = fs::path(file).replace_extension(".ogv").generic_string();
        // bind_front copies the film and the output name into the job, which outlives this loop.
        // The workspace is the argument left for the caller.
        jobs.push_back(
            {.name = output, .inputs = {file}, .needs = Needs(film), .run = std::bind_front(Film, film, output)});
    }
    return jobs;
}

}  // namespace Cook
