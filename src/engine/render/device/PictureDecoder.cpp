/*
 * Decodes PNG files into bands of premultiplied rows, with half-size rows beside them if asked, on
 * threads that share one queue. Start queues a reading; a thread in Work takes it, and ReadAll
 * hands each band to a callback that stores it in the reading until Take or Finish passes it on.
 * One mutex guards the queue, the states and the waiting bands, and is let go while bands are
 * decoded or received. One condition, roomOrBands, serves both the threads that wait for room and
 * a caller that waits for bands.
 */
#include "engine/render/device/PictureDecoder.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/render/PngReader.h"

namespace Engine {
namespace {

/// Of one band of rows.
constexpr std::size_t BAND_BYTES = std::size_t{256} * 1024;
/// Of the bands read and not yet taken, over all pictures: past this a thread waits, unless its picture has none
/// waiting, so that a picture being waited for always gets on.
constexpr std::size_t MOST_WAITING_BYTES = std::size_t{2} * 1024 * 1024;

}  // namespace

// Rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255, which is 100. The loop ends
// only on meeting the end exactly, so the length must be a multiple of four.
void PictureDecoder::Premultiply(std::span<std::uint8_t> rgba) {
    for (std::uint8_t *texel = rgba.data(), *end = texel + rgba.size(); texel != end; texel += 4) {
        if (texel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) texel[channel] = (texel[channel] * texel[3] + 127) / 255;
    }
}

// Averages squares of four texels, dropping an odd last column or row, so 5 x 3 becomes 2 x 1; a
// side of one is averaged with itself. Values 10, 11, 11, 11 give 45 / 4, which is 11. The rows
// must be premultiplied, or the colour of transparent texels would show, and there must be at
// least one.
std::vector<std::uint8_t> PictureDecoder::Halve(std::span<const std::uint8_t> rows, int width) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const int height = static_cast<int>(rows.size() / rowBytes);
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * 4);
    std::uint8_t* out = half.data();
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t* upper = rows.data() + 2 * y * rowBytes;
        const std::uint8_t* lower = height > 1 ? upper + rowBytes : upper;
        for (int x = 0; x < halfWidth; ++x) {
            const std::size_t left = x * 8, right = width > 1 ? left + 4 : left;
            for (std::size_t channel = 0; channel < 4; ++channel, ++out) {
                *out = static_cast<std::uint8_t>((upper[left + channel] + upper[right + channel] +
                                                  lower[left + channel] + lower[right + channel] + 2) /
                                                 4);
            }
        }
    }
    return half;
}

bool PictureReading::IsCancelled() const {
    const std::scoped_lock lock(common->mutex);
    return isCancelled;
}

void PictureReading::Cancel() {
    const std::scoped_lock lock(common->mutex);
    isCancelled = true;
    // Its bytes are given back, or the threads would go on counting them as waiting.
    for (const PictureDecoder::Band& band : std::exchange(waiting, {})) common->waitingBytes -= band.rows.size();
    // The queue's reference goes here, so the caller must hold one of its own.
    std::erase_if(common->queued, [this](const auto& queued) { return queued.get() == this; });
    common->roomOrBands.notify_all();
}

PictureDecoder::PictureDecoder(int threadCount) {
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([common = common](std::stop_token stop) { Work(common, std::move(stop)); });
    }
}

PictureDecoder::~PictureDecoder() {
    for (std::jthread& thread : threads) thread.request_stop();
    // The threads wake at the request, and end before what they share is gone.
    threads.clear();
}

std::shared_ptr<PictureDecoder::Reading> PictureDecoder::Start(std::filesystem::path file, Int2 size,
                                                               bool withHalfSize) {
    // The file isn't opened here, so a missing or damaged one shows only later, as a failed
    // reading.
    auto reading = std::make_shared<Reading>(std::move(file), size, withHalfSize);
    reading->common = common;
    {
        const std::scoped_lock lock(common->mutex);
        common->queued.push_back(reading);
    }
    common->workToDo.notify_one();
    return reading;
}

bool PictureDecoder::Take(Reading& reading, const Receive& receive) {
    std::unique_lock lock(common->mutex);
    // Read under the same lock as the bands: a reading is over only after its last band was
    // stored, so true means that nothing more will come, be it whole or failed.
    const bool isOver = reading.state == Reading::State::Whole || reading.state == Reading::State::Failed;
    std::deque<Band> bands = TakeWaiting(*common, reading);
    lock.unlock();
    for (const Band& band : bands) receive(band.level, band.top, band.rows);
    return isOver;
}

bool PictureDecoder::Finish(Reading& reading, const Receive& receive) {
    std::unique_lock lock(common->mutex);
    if (reading.state == Reading::State::Queued) {
        // No thread has begun it, so it is taken off the queue and decoded right here, without
        // waiting for one to come free.
        std::erase_if(common->queued, [&reading](const auto& queued) { return queued.get() == &reading; });
        reading.state = Reading::State::Read;
        lock.unlock();
        std::optional<std::string> error;
        try {
            ReadAll(reading, [&receive](Band band) {
                receive(band.level, band.top, band.rows);
                return true;
            });
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        lock.lock();
        reading.state = error ? Reading::State::Failed : Reading::State::Whole;
        if (error) reading.error = *error;
        return true;
    }

    bool hasWaited = false;
    while (true) {
        const bool isOver = reading.state == Reading::State::Whole || reading.state == Reading::State::Failed;
        std::deque<Band> bands = TakeWaiting(*common, reading);
        if (isOver && bands.empty()) return hasWaited;
        if (bands.empty()) {
            hasWaited = true;
            common->roomOrBands.wait(lock);
            continue;
        }
        lock.unlock();
        for (const Band& band : bands) receive(band.level, band.top, band.rows);
        lock.lock();
    }
}

void PictureDecoder::Work(const std::shared_ptr<Common>& common, std::stop_token stop) {
    while (true) {
        std::shared_ptr<Reading> reading;
        {
            std::unique_lock lock(common->mutex);
            if (!common->workToDo.wait(lock, stop, [&] { return !common->queued.empty(); })) return;
            reading = std::move(common->queued.front());
            common->queued.pop_front();
            // Set under the lock that took it off the queue, so Finish can never start the same
            // picture a second time.
            reading->state = Reading::State::Read;
        }

        std::optional<std::string> error;
        try {
            ReadAll(*reading, [&](Band band) {
                std::unique_lock lock(common->mutex);
                common->roomOrBands.wait(lock, stop, [&] {
                    return reading->isCancelled || reading->waiting.empty() ||
                           common->waitingBytes + band.rows.size() <= MOST_WAITING_BYTES;
                });
                // The wait ends for room, cancelling or stopping alike, so the reason is checked
                // before the band is stored.
                if (reading->isCancelled || stop.stop_requested()) return false;
                common->waitingBytes += band.rows.size();
                reading->waiting.push_back(std::move(band));
                common->roomOrBands.notify_all();
                return true;
            });
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        const std::scoped_lock lock(common->mutex);
        // A cancelled or stopped read ends without an error and so counts as Whole; ask
        // IsCancelled before relying on the state.
        reading->state = error ? Reading::State::Failed : Reading::State::Whole;
        if (error) reading->error = *error;
        common->roomOrBands.notify_all();
    }
}

void PictureDecoder::ReadAll(Reading& reading, const std::function<bool(Band)>& deliver) {
    PngReader picture(reading.file);
    // Checked before any band is delivered, since the receiver's copy was made for the expected
    // size.
    if (picture.Size() != reading.size) {
        throw std::runtime_error(
            fmt::format("the picture {} is not {} x {}", reading.file.string(), reading.size.x, reading.size.y));
    }
    std::size_t rowsPerBand = std::clamp<std::size_t>(BAND_BYTES / picture.RowBytes(), 1, reading.size.y);
    // Whole pairs of rows, each of which makes a row of the half-size copy.
    if (reading.withHalfSize && reading.size.y > 1) rowsPerBand = std::max<std::size_t>(rowsPerBand / 2 * 2, 2);
    for (int top = 0; top < reading.size.y;) {
        Band band{0, top, std::vector<std::uint8_t>(rowsPerBand * picture.RowBytes())};
        const int rows = picture.Read(band.rows);
        if (rows == 0) return;
        band.rows.resize(rows * picture.RowBytes());
        Premultiply(band.rows);
        std::optional<Band> half;
        // A lone last row has no partner: at height 5, pairs from rows 0 and 2 make half-size rows
        // 0 and 1, and row 4 makes none. A picture one row high is halved by itself. The half is
        // made before the band is moved away.
        if (reading.withHalfSize && (rows > 1 || reading.size.y == 1))
            half = Band{1, top / 2, Halve(band.rows, reading.size.x)};
        top += rows;
        if (!deliver(std::move(band))) return;
        if (half && !deliver(std::move(*half))) return;
    }
}

std::deque<PictureDecoder::Band> PictureDecoder::TakeWaiting(Common& common, Reading& reading) {
    // The caller must hold the mutex. Taking bands makes room, so threads held at the limit are
    // woken.
    std::deque<Band> bands = std::exchange(reading.waiting, {});
    for (const Band& band : bands) common.waitingBytes -= band.rows.size();
    if (!bands.empty()) common.roomOrBands.notify_all();
    return bands;
}

}  // namespace Engine
