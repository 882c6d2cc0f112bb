#pragma once

#include <cstdint>
#include <optional>
#include <span>

// Loudness of a recording as ITU-R BS.1770 measures it: K-weighting (a high shelf and a
// high-pass), mean square over 400 ms blocks that overlap by 75 %, an absolute gate at
// -70 LUFS and a relative gate 10 LU below the level of the blocks that pass it. The
// generator levels its speech with it and the checker measures the result the same way.
namespace audio {

// y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2]
struct Biquad {
    double B0 = 1.0;
    double B1 = 0.0;
    double B2 = 0.0;
    double A1 = 0.0;
    double A2 = 0.0;
};

struct KWeighting {
    Biquad Shelf;     // models the head: +4 dB above about 1.7 kHz
    Biquad HighPass;  // the revised low-frequency B curve, about 38 Hz
};

// The two filter stages for a sample rate. At 48 kHz they are the coefficients the
// recommendation publishes; other rates get the same analogue curves through the bilinear
// transform. Throws std::invalid_argument for a rate below 8 kHz.
KWeighting KWeightingFor(int sampleRate);

inline constexpr double AbsoluteGateLufs = -70.0;
inline constexpr double RelativeGateLu = -10.0;

// Integrated loudness in LUFS of one channel (full scale is +-1.0), or nullopt when no block
// passes the absolute gate (silence). A recording shorter than one block is measured as a
// single block over its whole length.
std::optional<double> IntegratedLoudness(std::span<const double> samples, int sampleRate);
// The same for 16-bit samples, full scale 32768.
std::optional<double> IntegratedLoudness(std::span<const int16_t> samples, int sampleRate);

// The mean of the samples (the DC offset) in dBFS; -infinity when it is exactly zero or
// there are no samples.
double DcOffsetDbfs(std::span<const int16_t> samples);
// The largest sample magnitude in dBFS; -infinity for silence.
double PeakDbfs(std::span<const int16_t> samples);

}  // namespace audio
