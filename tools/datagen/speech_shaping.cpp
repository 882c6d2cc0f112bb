/*
 * Implements each step of shaping a synthesised recording and ShapeSpeech, which chains them in a
 * fixed order. The high-pass comes first so the silence test sees samples around zero; then come
 * trimming, fading, recentring the body and padding with digital silence. Levelling comes last, so
 * its gain is measured on the final samples. Each step computes in doubles and writes back through
 * Rounded, which clamps to the 16-bit range.
 */
#include "speech_shaping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <string>

#include "audio/loudness.h"

namespace datagen {

namespace {

// Compared as int, so -32768 has a magnitude of 32768 instead of wrapping.
bool Loud(int16_t sample, int16_t threshold) {
    return std::abs(static_cast<int>(sample)) > threshold;
}

// Rounds half away from zero and then clamps, so a gain or shift past full scale saturates instead
// of wrapping: 40000.4 gives 32767.
int16_t Rounded(double value) {
    return static_cast<int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
}

void CheckRate(int sampleRate, const char* who) {
    if (sampleRate <= 0) {
        throw std::invalid_argument(std::string(who) + ": bad sample rate");
    }
}

size_t SamplesIn(int sampleRate, int millis) {
    // The product is taken in long long so that it does not overflow int; 48000 Hz and 50 ms give
    // 2400 samples.
    return static_cast<size_t>(static_cast<long long>(sampleRate) * millis / 1000);
}

size_t FadeLength(size_t samples, int sampleRate, int fadeMillis) {
    // Capped at half the length so the two fades never overlap: 100 samples at 48000 Hz with a 5
    // ms fade (240 samples) get 50 faded at each end.
    return std::min(samples / 2, SamplesIn(sampleRate, fadeMillis));
}

// Shifts the samples between the faded edges so that the whole has no mean: trimming a
// voice and fading its edges leave a little offset behind, which on a short sound is more
// than the high-pass took out. The faded edges keep their way down to zero.
void CentreBetweenFades(std::vector<int16_t>& samples, size_t fade) {
    if (samples.size() <= 2 * fade) {
        return;
    }
    double sum = 0.0;
    for (int16_t s : samples) {
        sum += s;
    }
    // The sum covers every sample, fades included, but only the body is shifted, so dividing by
    // the body's length brings the mean of the whole to zero.
    const double shift = sum / static_cast<double>(samples.size() - 2 * fade);
    for (size_t i = fade; i < samples.size() - fade; ++i) {
        samples[i] = Rounded(samples[i] - shift);
    }
}

}  // namespace

std::vector<int16_t> TrimSilence(std::span<const int16_t> samples, int sampleRate, int padMillis,
                                 int16_t threshold) {
    if (sampleRate <= 0 || padMillis < 0) {
        throw std::invalid_argument("TrimSilence: bad sample rate or padding");
    }
    const auto isLoud = [threshold](int16_t s) { return Loud(s, threshold); };
    const auto first = std::find_if(samples.begin(), samples.end(), isLoud);
    // All silence returns an empty vector, without padding.
    if (first == samples.end()) {
        return {};
    }
    // base() of the reverse iterator points one past the last loud sample, so [first, last)
    // includes that sample.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), isLoud).base();
    const auto pad = SamplesIn(sampleRate, padMillis);

    std::vector<int16_t> out;
    out.reserve(pad * 2 + static_cast<size_t>(last - first));
    out.insert(out.end(), pad, 0);
    out.insert(out.end(), first, last);
    out.insert(out.end(), pad, 0);
    return out;
}

void RemoveDcOffset(std::vector<int16_t>& samples, int sampleRate, double cutoffHz) {
    CheckRate(sampleRate, "RemoveDcOffset");
    if (samples.empty()) {
        return;
    }
    double sum = 0.0;
    for (int16_t s : samples) {
        sum += s;
    }
    const double mean = sum / static_cast<double>(samples.size());
    // y[n] = a (y[n-1] + x[n] - x[n-1]); starting from x[-1] = x[0] adds no step.
    const double rc = 1.0 / (2.0 * std::numbers::pi * cutoffHz);
    // With a = RC / (RC + dt): at 30 Hz and 48000 Hz, RC is about 5.3 ms and a is about 0.996.
    const double a = rc / (rc + 1.0 / sampleRate);
    double previousIn = samples.front() - mean;
    double previousOut = 0.0;
    for (int16_t& s : samples) {
        const double in = s - mean;
        previousOut = a * (previousOut + in - previousIn);
        previousIn = in;
        s = Rounded(previousOut);
    }
}

void FadeEdges(std::vector<int16_t>& samples, int sampleRate, int fadeMillis) {
    CheckRate(sampleRate, "FadeEdges");
    const size_t length = FadeLength(samples.size(), sampleRate, fadeMillis);
    for (size_t i = 0; i < length; ++i) {
        const double gain =
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / length);
        samples[i] = Rounded(samples[i] * gain);
        // Because the length is at most half the size, the two indices never meet and no sample is
        // scaled twice; for an odd size the middle sample is left alone.
        samples[samples.size() - 1 - i] = Rounded(samples[samples.size() - 1 - i] * gain);
    }
}

double LevelLoudness(std::vector<int16_t>& samples, int sampleRate, double targetLufs,
                     double ceilingDbfs) {
    CheckRate(sampleRate, "LevelLoudness");
    if (ceilingDbfs > 0.0) {
        throw std::invalid_argument("LevelLoudness: the ceiling lies above full scale");
    }
    const auto loudness = audio::IntegratedLoudness(std::span<const int16_t>(samples), sampleRate);
    const double peak = audio::PeakDbfs(samples);
    // No measurable loudness, or a peak that is not finite (as for all zeros), leaves the samples
    // untouched.
    if (!loudness || !std::isfinite(peak)) {
        return 0.0;
    }
    // Rounding may lift the loudest sample by half a step: aim a hair below the ceiling.
    const double gainDb = std::min(targetLufs - *loudness, ceilingDbfs - 0.01 - peak);
    const double gain = std::pow(10.0, gainDb / 20.0);
    for (int16_t& s : samples) {
        s = Rounded(s * gain);
    }
    return gainDb;
}

std::vector<int16_t> ShapeSpeech(std::span<const int16_t> samples, int sampleRate, int padMillis) {
    std::vector<int16_t> voice(samples.begin(), samples.end());
    RemoveDcOffset(voice, sampleRate);
    // Trimmed without padding, so the fades fall on the voice itself; the padding is added
    // afterwards as exact zeros.
    voice = TrimSilence(voice, sampleRate, 0);
    if (voice.empty()) {
        return {};
    }
    FadeEdges(voice, sampleRate);
    // Recomputes the same fade length FadeEdges used, since both derive it from the trimmed size
    // and FadeMillis.
    CentreBetweenFades(voice, FadeLength(voice.size(), sampleRate, FadeMillis));
    const auto pad = SamplesIn(sampleRate, padMillis);
    voice.insert(voice.begin(), pad, 0);
    voice.insert(voice.end(), pad, 0);
    // Levelled last, on the padded samples; the added zeros do not change the peak.
    LevelLoudness(voice, sampleRate);
    return voice;
}

}  // namespace datagen
