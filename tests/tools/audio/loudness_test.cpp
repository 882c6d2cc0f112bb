#include "audio/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

std::vector<double> Sine(double hz, double amplitude, double seconds, int rate) {
    std::vector<double> out(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate);
    }
    return out;
}

std::vector<int16_t> ToInt16(const std::vector<double>& samples) {
    std::vector<int16_t> out;
    for (double s : samples) {
        out.push_back(static_cast<int16_t>(std::lround(s * 32767.0)));
    }
    return out;
}

double Measure(const std::vector<double>& samples, int rate) {
    const auto lufs = audio::IntegratedLoudness(std::span<const double>(samples), rate);
    EXPECT_TRUE(lufs.has_value());
    return lufs.value_or(0.0);
}

// At 48 kHz the stages are the ones the recommendation prints.
TEST(LoudnessTest, KWeightingAt48kHzIsThePublishedFilter) {
    const audio::KWeighting k = audio::KWeightingFor(48000);
    const double published[][5] = {
        {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
         0.73248077421585},
        {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621},
    };
    const audio::Biquad stages[] = {k.Shelf, k.HighPass};
    for (int s = 0; s < 2; ++s) {
        const audio::Biquad& f = stages[s];
        const double got[] = {f.B0, f.B1, f.B2, f.A1, f.A2};
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(got[i], published[s][i], 1e-8) << "stage " << s << " coefficient " << i;
        }
    }
    EXPECT_THROW(audio::KWeightingFor(4000), std::invalid_argument);
}

// A 0 dBFS 1 kHz sine in one channel reads -3.01 LKFS: the K-weighting is about +0.69 dB
// at 1 kHz and the -0.691 of the formula cancels it. Every level and rate keeps the rule.
TEST(LoudnessTest, AOneKilohertzSineReadsItsLevelLessThreeDecibels) {
    struct Case {
        int Rate;
        double LevelDbfs;
    };
    const Case cases[] = {{48000, 0.0},   {44100, 0.0},   {22050, 0.0},
                          {22050, -20.0}, {48000, -40.0}, {16000, -10.0}};
    for (const Case& c : cases) {
        const double amplitude = std::pow(10.0, c.LevelDbfs / 20.0);
        EXPECT_NEAR(Measure(Sine(1000.0, amplitude, 3.0, c.Rate), c.Rate), c.LevelDbfs - 3.01, 0.05)
            << c.Rate << " Hz, " << c.LevelDbfs << " dBFS";
    }
    // 16-bit samples read the same, full scale being 32768.
    const auto int16 = ToInt16(Sine(1000.0, 1.0, 3.0, 22050));
    EXPECT_NEAR(audio::IntegratedLoudness(std::span<const int16_t>(int16), 22050).value(), -3.01,
                0.05);
}

TEST(LoudnessTest, KWeightingTakesTheBassDownAndLiftsTheTreble) {
    const int rate = 22050;
    const double at1k = Measure(Sine(1000.0, 0.5, 2.0, rate), rate);
    EXPECT_LT(Measure(Sine(30.0, 0.5, 2.0, rate), rate), at1k - 3.0);
    EXPECT_GT(Measure(Sine(5000.0, 0.5, 2.0, rate), rate), at1k + 3.0);
}

// Silence around a sound falls under the absolute gate, a quiet tail under the relative one:
// neither pulls the reading down.
TEST(LoudnessTest, GatesLeaveOutSilenceAndQuietParts) {
    const int rate = 22050;
    // Long enough that the few blocks only partly over the tone hardly count.
    const std::vector<double> tone = Sine(1000.0, 0.1, 10.0, rate);
    const double alone = Measure(tone, rate);

    std::vector<double> withSilence(tone.size() * 2, 0.0);
    std::copy(tone.begin(), tone.end(), withSilence.begin() + static_cast<long>(tone.size() / 2));
    EXPECT_NEAR(Measure(withSilence, rate), alone, 0.3);

    std::vector<double> withQuietTail = tone;
    const std::vector<double> tail = Sine(1000.0, 0.1 / 100.0, 20.0, rate);  // -40 dB
    withQuietTail.insert(withQuietTail.end(), tail.begin(), tail.end());
    EXPECT_NEAR(Measure(withQuietTail, rate), alone, 0.3);

    // A tail only 6 dB down passes both gates and counts: ten seconds at full power and twenty
    // at a quarter halve the mean power.
    std::vector<double> withLouderTail = tone;
    const std::vector<double> halfTail = Sine(1000.0, 0.05, 20.0, rate);
    withLouderTail.insert(withLouderTail.end(), halfTail.begin(), halfTail.end());
    EXPECT_NEAR(Measure(withLouderTail, rate), alone - 3.01, 0.3);
}

TEST(LoudnessTest, SilenceHasNoLoudnessAndAShortSoundIsOneBlock) {
    const std::vector<double> silence(22050, 0.0);
    EXPECT_FALSE(audio::IntegratedLoudness(std::span<const double>(silence), 22050));
    EXPECT_FALSE(audio::IntegratedLoudness(std::span<const double>(), 22050));
    const std::vector<double> barelyThere = Sine(1000.0, 1e-4, 1.0, 22050);  // -83 LUFS
    EXPECT_FALSE(audio::IntegratedLoudness(std::span<const double>(barelyThere), 22050));
    // 250 ms, shorter than a block.
    EXPECT_NEAR(Measure(Sine(1000.0, 0.5, 0.25, 22050), 22050), -6.02 - 3.01, 0.1);
}

TEST(LoudnessTest, DcOffsetAndPeakInDecibelsOfFullScale) {
    struct Case {
        std::vector<int16_t> Samples;
        double Dc;
        double Peak;
    };
    const double minusInfinity = -std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {std::vector<int16_t>(100, 328), -40.0, -40.0},
        {{-33, -33, -33, -33}, -60.0, -60.0},
        {{1000, -1000, 1000, -1000}, minusInfinity, -30.3},
        {{32767, -32768, 32767, -32768, 0}, -98.3, 0.0},  // mean -0.4 of 32768
        {{0, 0}, minusInfinity, minusInfinity},
        {{}, minusInfinity, minusInfinity},
    };
    for (const Case& c : cases) {
        const double dc = audio::DcOffsetDbfs(c.Samples);
        const double peak = audio::PeakDbfs(c.Samples);
        if (std::isinf(c.Dc)) {
            EXPECT_EQ(dc, c.Dc);
        } else {
            EXPECT_NEAR(dc, c.Dc, 0.1);
        }
        if (std::isinf(c.Peak)) {
            EXPECT_EQ(peak, c.Peak);
        } else {
            EXPECT_NEAR(peak, c.Peak, 0.1);
        }
    }
}

}  // namespace
