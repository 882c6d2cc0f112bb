/*
 * Measures integrated loudness by passing each sample through the K-weighting shelf and then the
 * high-pass biquad, summing the squared output per 100 ms step, and joining four steps into each
 * overlapping 400 ms block. The blocks that pass an absolute gate, and then a relative gate
 * derived from them, are averaged. KWeightingFor runs before the sample count is checked, so an
 * unsupported rate throws even for empty input. The 16-bit overload only rescales to ±1.0 and
 * delegates. DC offset and peak are separate one-pass measurements in dBFS.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace audio {

namespace {

// Divisor that maps an int16_t onto [-1.0, 1.0): -32768 becomes exactly -1.0 and 32767 lands just
// below 1.0.
constexpr double FullScale16 = 32768.0;

// The analogue prototypes behind the 48 kHz coefficients of the recommendation.
constexpr double ShelfHz = 1681.974450955533;
constexpr double ShelfGainDb = 3.999843853973347;
constexpr double ShelfQ = 0.7071752369554196;
constexpr double HighPassHz = 38.13547087602444;
constexpr double HighPassQ = 0.5003270373238773;

constexpr double BlockSeconds = 0.4;
// At 48000 Hz one step is lround(0.4 * 48000 / 4) = 4800 samples, and one block is 19200.
constexpr int BlockSteps = 4;  // a new block every 100 ms: 75 % overlap

// Direct form I: the filter keeps its own input and output history. Each stage therefore needs its
// own zeroed state array, passed unchanged from one sample to the next. The older value is shifted
// out before the newer one overwrites it, which keeps the history in order.
double Apply(const Biquad& f, double x, double state[4]) {
    // state: x[n-1], x[n-2], y[n-1], y[n-2]
    const double y =
        f.B0 * x + f.B1 * state[0] + f.B2 * state[1] - f.A1 * state[2] - f.A2 * state[3];
    state[1] = state[0];
    state[0] = x;
    state[3] = state[2];
    state[2] = y;
    return y;
}

// A mean square of 1.0 gives -0.691 LUFS. Zero would give -infinity, which is why gatedMean skips
// blocks whose mean square is zero.
double LoudnessOf(double meanSquare) {
    return -0.691 + 10.0 * std::log10(meanSquare);
}

}  // namespace

KWeighting KWeightingFor(int sampleRate) {
    if (sampleRate < 8000) {
        throw std::invalid_argument("K-weighting needs a sample rate of 8 kHz or more");
    }
    const double fs = sampleRate;
    KWeighting k;
    {
        // Bilinear transform with prewarping: K = tan(pi f / fs) maps the analogue corner
        // frequency onto the same frequency at any sample rate.
        const double K = std::tan(std::numbers::pi * ShelfHz / fs);
        const double vh = std::pow(10.0, ShelfGainDb / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        // Every coefficient is divided by a0 so that the denominator's leading term is 1, matching
        // Biquad, which has no A0 field.
        const double a0 = 1.0 + K / ShelfQ + K * K;
        k.Shelf = {(vh + vb * K / ShelfQ + K * K) / a0, 2.0 * (K * K - vh) / a0,
                   (vh - vb * K / ShelfQ + K * K) / a0, 2.0 * (K * K - 1.0) / a0,
                   (1.0 - K / ShelfQ + K * K) / a0};
    }
    {
        const double K = std::tan(std::numbers::pi * HighPassHz / fs);
        const double a0 = 1.0 + K / HighPassQ + K * K;
        // The recommendation leaves this stage's numerator at 1, -2, 1.
        k.HighPass = {1.0, -2.0, 1.0, 2.0 * (K * K - 1.0) / a0, (1.0 - K / HighPassQ + K * K) / a0};
    }
    return k;
}

std::optional<double> IntegratedLoudness(std::span<const double> samples, int sampleRate) {
    const KWeighting k = KWeightingFor(sampleRate);
    if (samples.empty()) {
        return std::nullopt;
    }
    // Squared K-weighted samples, summed per step of a quarter block.
    const auto step = static_cast<size_t>(std::lround(BlockSeconds * sampleRate / BlockSteps));
    // Rounds up so that i / step stays in range: 10000 samples at 48 kHz give (10000 + 4799) /
    // 4800 = 3 steps, and the last step holds 400 samples.
    std::vector<double> stepEnergy((samples.size() + step - 1) / step, 0.0);
    double shelfState[4] = {};
    double highPassState[4] = {};
    for (size_t i = 0; i < samples.size(); ++i) {
        const double y = Apply(k.HighPass, Apply(k.Shelf, samples[i], shelfState), highPassState);
        stepEnergy[i / step] += y * y;
    }

    std::vector<double> blockMeanSquares;
    // Fewer samples than one block (19200 at 48 kHz): the whole recording is one block. Its energy
    // is divided by its own length, not by the block length.
    if (samples.size() < step * BlockSteps) {
        double total = 0.0;
        for (double e : stepEnergy) {
            total += e;
        }
        blockMeanSquares.push_back(total / static_cast<double>(samples.size()));
    } else {
        // Only whole blocks: a last partial step is left out.
        const size_t wholeSteps = samples.size() / step;
        // The window slides one step at a time. With 10 whole steps, the blocks start at steps 0
        // to 6, giving 7 blocks of four consecutive steps.
        for (size_t first = 0; first + BlockSteps <= wholeSteps; ++first) {
            double total = 0.0;
            for (size_t s = first; s < first + BlockSteps; ++s) {
                total += stepEnergy[s];
            }
            blockMeanSquares.push_back(total / static_cast<double>(step * BlockSteps));
        }
    }

    const auto gatedMean = [&](double gateLufs) -> std::optional<double> {
        double total = 0.0;
        int count = 0;
        for (double z : blockMeanSquares) {
            // The z > 0 test keeps log10 away from zero; such blocks pass no gate.
            if (z > 0.0 && LoudnessOf(z) > gateLufs) {
                total += z;
                ++count;
            }
        }
        return count == 0 ? std::nullopt : std::optional(total / count);
    };
    const auto aboveAbsolute = gatedMean(AbsoluteGateLufs);
    if (!aboveAbsolute) {
        return std::nullopt;
    }
    // A block must pass both gates; the loudest block always does.
    const double relativeGate = LoudnessOf(*aboveAbsolute) + RelativeGateLu;
    const auto aboveBoth = gatedMean(std::max(AbsoluteGateLufs, relativeGate));
    return LoudnessOf(aboveBoth.value_or(*aboveAbsolute));
}

std::optional<double> IntegratedLoudness(std::span<const int16_t> samples, int sampleRate) {
    std::vector<double> scaled(samples.size());
    std::transform(samples.begin(), samples.end(), scaled.begin(),
                   [](int16_t s) { return s / FullScale16; });
    return IntegratedLoudness(std::span<const double>(scaled), sampleRate);
}

// The sum is kept in double. A mean of one step of 1/32768 gives about -90.3 dBFS.
double DcOffsetDbfs(std::span<const int16_t> samples) {
    double sum = 0.0;
    for (int16_t s : samples) {
        sum += s;
    }
    if (samples.empty() || sum == 0.0) {
        return -std::numeric_limits<double>::infinity();
    }
    return 20.0 * std::log10(std::abs(sum / static_cast<double>(samples.size())) / FullScale16);
}

// The magnitude is taken as int, so -32768 yields 32768 and exactly 0 dBFS. A peak of 16384 gives
// about -6.0 dBFS.
double PeakDbfs(std::span<const int16_t> samples) {
    int peak = 0;
    for (int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    if (peak == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    return 20.0 * std::log10(peak / FullScale16);
}

}  // namespace audio
