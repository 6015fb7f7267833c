#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

class PictureReading;

/// Reads picture files on threads of its own, a band of rows at a time, into premultiplied texels, so that the thread
/// that draws only copies them to the device. A picture is handed over as it is read, and the bands that wait to be
/// taken are few, so that no large picture lies whole in main memory.
class PictureDecoder {
public:
    using Reading = PictureReading;
    /// Rows of the picture (`level` 0) or of its half-size copy (1) from `top` down, tightly packed, with premultiplied
    /// alpha.
    using Receive = std::function<void(int level, int top, std::span<const std::uint8_t> rows)>;

    explicit PictureDecoder(int threads);
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    /// Queues a file that must be of `size`, read in the order asked. `withHalfSize` hands over its half-size copy as
    /// well, each band of it after the rows that it is made from, so that the thread that draws need not make it.
    std::shared_ptr<Reading> Start(std::filesystem::path file, Int2 size, bool withHalfSize = false);
    /// Hands over the bands read so far. Returns whether the picture is whole, or has failed.
    bool Take(Reading& reading, const Receive& receive);
    /// Hands over the rest of the picture, waiting for it, or reading it on this thread if no other has begun to.
    /// Returns whether it had to be waited for.
    bool Finish(Reading& reading, const Receive& receive);

    /// Turns RGBA texels with straight alpha into premultiplied ones, in place.
    static void Premultiply(std::span<std::uint8_t> rgba);
    /// The half-size copy of whole rows of RGBA texels `width` wide, each texel the mean of the two by two that it
    /// stands for; an odd last row or column is left out, unless it is the only one.
    static std::vector<std::uint8_t> Halve(std::span<const std::uint8_t> rows, int width);

private:
    friend class PictureReading;

    struct Band {
        int level = 0;
        int top = 0;
        std::vector<std::uint8_t> rows;
    };

    /// What the threads and the readings share, which may outlast the decoder.
    struct Common {
        std::mutex mutex;
        std::condition_variable_any workToDo, roomOrBands;
        std::deque<std::shared_ptr<Reading>> queued;
        std::size_t waitingBytes = 0;  // In bands read and not yet taken.
    };

    static void Work(const std::shared_ptr<Common>& common, std::stop_token stop);
    /// Reads the picture to its end, handing each band to `deliver`, which returns false to stop early.
    static void ReadAll(Reading& reading, const std::function<bool(Band)>& deliver);
    static std::deque<Band> TakeWaiting(Common& common, Reading& reading);

    std::shared_ptr<Common> common = std::make_shared<Common>();
    std::vector<std::jthread> threads;
};

/// One file on its way, shared by its texture and the decoder.
class PictureReading {
public:
    PictureReading(std::filesystem::path file, Int2 size, bool withHalfSize)
        : file(std::move(file)), size(size), withHalfSize(withHalfSize) {}

    /// Stops it at its next band: nothing more is wanted of it.
    void Cancel();
    bool IsCancelled() const;
    /// Set once it has failed, with the reason.
    const std::string& Error() const { return error; }

private:
    friend class PictureDecoder;
    enum class State { Queued, Read, Whole, Failed };

    const std::filesystem::path file;
    const Int2 size;
    const bool withHalfSize;
    // The rest is guarded by the common lock.
    std::shared_ptr<PictureDecoder::Common> common;
    State state = State::Queued;
    bool isCancelled = false;
    std::deque<PictureDecoder::Band> waiting;
    std::string error;
};

}  // namespace Engine
