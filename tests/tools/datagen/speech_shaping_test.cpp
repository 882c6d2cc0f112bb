#include "datagen/speech_shaping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <stdexcept>
#include <vector>

#include "audio/loudness.h"

namespace {

TEST(SpeechShapingTest, TrimKeepsTheVoiceBetweenItsFirstAndLastLoudSample) {
    // 1000 samples a second, so 2 ms of padding is 2 samples. The quiet samples inside the
    // voice stay; the quiet ones outside it go, as does a loud one's sign.
    const std::vector<int16_t> samples{0, 10, -64, 500, 3, 0, -800, 64, 0};
    const std::vector<int16_t> expected{0, 0, 500, 3, 0, -800, 0, 0};
    EXPECT_EQ(datagen::TrimSilence(samples, 1000, 2, 64), expected);
}

TEST(SpeechShapingTest, TrimOfSilenceIsEmpty) {
    const std::vector<int16_t> quiet{0, 12, -30, 64, -64, 0};
    EXPECT_TRUE(datagen::TrimSilence(quiet, 22050, 50, 64).empty());
    EXPECT_TRUE(datagen::TrimSilence({}, 22050, 50, 64).empty());
    EXPECT_THROW(datagen::TrimSilence(quiet, 0, 50, 64), std::invalid_argument);
}

TEST(SpeechShapingTest, TrimPadsWithTheGivenTime) {
    const std::vector<int16_t> samples(100, 1000);
    const std::vector<int16_t> out = datagen::TrimSilence(samples, 22050, 50, 64);
    ASSERT_EQ(out.size(), 100u + 2 * 1102u);  // 50 ms at 22050 Hz, rounded down
    EXPECT_EQ(out.front(), 0);
    EXPECT_EQ(out[1102], 1000);
    EXPECT_EQ(out.back(), 0);
}

// Speech-like test input: a 150 Hz buzz with overtones, switched on and off like syllables,
// at a level, on a DC offset, between stretches of near-silence.
std::vector<int16_t> Syllables(double amplitude, double dc, double seconds, int rate) {
    std::vector<int16_t> out;
    const auto n = static_cast<size_t>(seconds * rate);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const bool voiced = t > 0.1 && t < seconds - 0.1 && std::fmod(t, 0.25) < 0.18;
        double v = 0.0;
        if (voiced) {
            for (int h = 1; h <= 6; ++h) {
                v += std::sin(2.0 * std::numbers::pi * 150.0 * h * t) / h;
            }
        }
        out.push_back(static_cast<int16_t>(
            std::lround(std::clamp(32767.0 * (amplitude * v / 2.45 + dc), -32768.0, 32767.0))));
    }
    return out;
}

double Lufs(const std::vector<int16_t>& samples, int rate) {
    return audio::IntegratedLoudness(std::span<const int16_t>(samples), rate).value_or(-999.0);
}

// Whatever comes in, what goes out has no DC offset, sits at the target loudness unless its
// peak stops it first, and never reaches the ceiling.
TEST(SpeechShapingTest, ShapedSpeechIsCleanLevelledAndNeverClipped) {
    const int rate = 22050;
    struct Case {
        const char* Name;
        std::vector<int16_t> Samples;
        bool PeakLimited;  // a click whose peak allows no more than its own level
    };
    // A faint hum with a sharp click in its middle: loud at its peak, quiet on average.
    std::vector<int16_t> click;
    for (int i = 0; i < rate; ++i) {
        click.push_back(static_cast<int16_t>(std::lround(200 * std::sin(i * 0.285))));
    }
    for (int i = 0; i < 4; ++i) {
        click[static_cast<size_t>(rate / 2 + i)] =
            static_cast<int16_t>(i % 2 == 0 ? 20000 : -20000);
    }
    const Case cases[] = {
        {"quiet", Syllables(0.01, 0.0, 1.5, rate), false},
        {"loud", Syllables(1.0, 0.0, 1.5, rate), false},
        {"loud with DC", Syllables(0.9, 0.1, 1.5, rate), false},
        {"quiet with DC", Syllables(0.02, -0.05, 1.0, rate), false},
        {"short", Syllables(0.3, 0.02, 0.35, rate), false},
        {"click", click, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<int16_t> out = datagen::ShapeSpeech(c.Samples, rate, 50);
        ASSERT_FALSE(out.empty());
        EXPECT_LT(audio::DcOffsetDbfs(out), -60.0);
        EXPECT_LE(audio::PeakDbfs(out), datagen::PeakCeilingDbfs);
        if (c.PeakLimited) {
            EXPECT_NEAR(audio::PeakDbfs(out), datagen::PeakCeilingDbfs, 0.05);
            EXPECT_LT(Lufs(out, rate), datagen::TargetLoudnessLufs);
        } else {
            EXPECT_NEAR(Lufs(out, rate), datagen::TargetLoudnessLufs, 0.2);
        }
        // No thump: the recording starts and ends in silence.
        EXPECT_EQ(out.front(), 0);
        EXPECT_EQ(out.back(), 0);
    }
}

TEST(SpeechShapingTest, DcRemovalKeepsTheVoiceAndDropsTheOffset) {
    const int rate = 22050;
    std::vector<int16_t> samples = Syllables(0.3, 0.2, 1.0, rate);
    ASSERT_GT(audio::DcOffsetDbfs(samples), -20.0);
    const double before = Lufs(samples, rate);
    datagen::RemoveDcOffset(samples, rate);
    EXPECT_LT(audio::DcOffsetDbfs(samples), -60.0);
    // K-weighting hardly hears a DC offset: the voice is as loud as before.
    EXPECT_NEAR(Lufs(samples, rate), before, 0.3);
}

TEST(SpeechShapingTest, FadesStartAndEndAtZeroAndLeaveTheMiddle) {
    std::vector<int16_t> samples(1000, 10000);
    datagen::FadeEdges(samples, 1000, 10);  // 10 samples at each end
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    EXPECT_GT(samples[5], 0);
    EXPECT_LT(samples[5], 10000);
    EXPECT_EQ(samples[5], samples[994]);
    EXPECT_EQ(samples[10], 10000);
    EXPECT_EQ(samples[989], 10000);
}

TEST(SpeechShapingTest, LevellingLeavesSilenceAndRefusesACeilingAboveFullScale) {
    std::vector<int16_t> silence(10, 0);
    EXPECT_EQ(datagen::LevelLoudness(silence, 22050), 0.0);
    EXPECT_EQ(silence, std::vector<int16_t>(10, 0));
    EXPECT_THROW(datagen::LevelLoudness(silence, 22050, -20.0, 0.5), std::invalid_argument);
    EXPECT_TRUE(datagen::ShapeSpeech(std::vector<int16_t>(500, 3), 22050, 50).empty());
}

}  // namespace
