#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Cook {

/// Sound being assembled: interleaved samples in which 1 is full scale. Times are in seconds.
class Waveform {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// `bytes` are raw 32-bit floats.
    explicit Waveform(int channels, std::string_view bytes = {});

    int Channels() const { return channels; }
    double Length() const;
    std::string_view Bytes() const;

    /// Mixes in a waveform of as many channels, growing to hold it.
    void Add(const Waveform& layer, double start);
    /// Cuts at `length` and mixes the rest into the beginning, where it would sound on the next time round.
    void WrapAt(double length);
    void TrimSilentEnd();

    /// The RMS level, in dB, of the loudest stretch: a tenth of the whole, but no less than a tenth of a second.
    double Level() const;
    double Peak() const;
    /// Amplifies to `level`, or as near as keeps the peak at or under `ceiling`. Throws for silence.
    void SetLevel(double level, double ceiling);

private:
    std::size_t IndexAt(double time) const;

    int channels;
    std::vector<float> samples;
};

}  // namespace Cook
