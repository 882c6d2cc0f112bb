#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Puts synthesised speech into the shape the game plays it in: no DC offset (it thumps when
// a recording starts and stops), no dead air before or after the voice, a short clean
// lead-in and tail, and one loudness for every recording.
namespace datagen {

// Samples quieter than this (about -54 dBFS) count as silence at either end.
inline constexpr int16_t SilenceThreshold = 64;
// The common loudness of all recordings (ITU-R BS.1770), and the highest a sample may reach:
// a recording whose peak would pass the ceiling stays quieter instead.
inline constexpr double TargetLoudnessLufs = -20.0;
inline constexpr double PeakCeilingDbfs = -1.0;
// Below the voice's lowest pitch; the high-pass only takes out a slow drift of the zero line.
inline constexpr double DcCutoffHz = 30.0;
inline constexpr int FadeMillis = 5;

// The samples between the first and the last one louder than `threshold`, with `padMillis` of
// digital silence added on both sides. All silence gives an empty result.
std::vector<int16_t> TrimSilence(std::span<const int16_t> samples, int sampleRate, int padMillis,
                                 int16_t threshold = SilenceThreshold);

// Subtracts the mean, then runs a first-order high-pass at `cutoffHz` over the samples.
void RemoveDcOffset(std::vector<int16_t>& samples, int sampleRate, double cutoffHz = DcCutoffHz);

// Raises the first and lowers the last `fadeMillis` of samples along a half cosine, so the
// recording neither starts nor stops with a jump.
void FadeEdges(std::vector<int16_t>& samples, int sampleRate, int fadeMillis = FadeMillis);

// Scales the samples to `targetLufs` of integrated loudness, or less where the loudest
// sample would pass `ceilingDbfs`. Returns the gain applied in dB (0 for silence, which stays
// silence). Throws std::invalid_argument for a ceiling above full scale.
double LevelLoudness(std::vector<int16_t>& samples, int sampleRate,
                     double targetLufs = TargetLoudnessLufs, double ceilingDbfs = PeakCeilingDbfs);

// The whole treatment of one synthesised recording: DC removed, trimmed, edges faded, padded
// with `padMillis` of silence and levelled. Empty when the voice said nothing.
std::vector<int16_t> ShapeSpeech(std::span<const int16_t> samples, int sampleRate, int padMillis);

}  // namespace datagen
