/*
 * Checks BlendMasked and its per-pixel helpers against a reference written straight from the blend
 * rule. BlendWeight turns a mask value and an opacity into a weight k from 1 to 256, and
 * BlendPixel moves each of the first three channels from the background toward the colour by
 * k/256. BlendMasked applies this across a picture placed at an offset on the destination. It
 * reads the background at its own offset and is limited by the destination, the background and the
 * clip rectangle. The tests cover every pairing of Bgr24 and Bgrx32 destination and background
 * with Grey8, Bgr24 or Bgrx32 masks, blending in place, inputs it must ignore, and each vector
 * instruction set compared byte for byte.
 */
#include "media/blend_masked.h"

#include "media/blend_row_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>

using namespace media;

using platform::Bitmap;
using platform::Color;
using platform::PixelFormat;
using platform::Rect;

namespace {

// Reference blend of one channel, written straight from the rule.
uint8_t Expected(int b, int c, int m, int opacity) {
    // Opacity outside 0..255 counts as its nearest end, as ClampOpacity does.
    opacity = std::clamp(opacity, 0, 255);
    if (opacity == 0) {
        return static_cast<uint8_t>(b);
    }
    // Examples: m=128 at opacity 255 gives k=129; m=100 at opacity 127 gives (100*128)>>8 = 50, so
    // k=51; m=255 at opacity 128 gives 32895>>8 = 128, so k=129.
    int k = opacity == 255 ? m + 1 : ((m * (opacity + 1)) >> 8) + 1;
    // Both shortcuts match the general formula: a difference of at most 255 times 1, shifted by 8,
    // is 0, and times 256 it is the whole difference.
    if (k == 1) {
        return static_cast<uint8_t>(b);
    }
    if (k == 256) {
        return static_cast<uint8_t>(c);
    }
    // The shifted amount is rounded down in both directions, so the result rounds toward the
    // background. Black to white at k=129 gives (255*129)>>8 = 128.
    return static_cast<uint8_t>(b < c ? b + (((c - b) * k) >> 8) : b - (((b - c) * k) >> 8));
}

// A picture whose every pixel differs, with a mask of every kind of opacity.
void MakePicture(int w, int h, Bitmap& colour, Bitmap& mask) {
    colour.Reset(w, h, PixelFormat::Bgr24);
    mask.Reset(w, h, PixelFormat::Grey8);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            colour.SetPixel(x, y, {uint8_t(10 * x), uint8_t(200 - 7 * y), uint8_t(x * y)});
            // The value cycles along x+2y, so clear, opaque, half, near-clear, near-opaque and an
            // in-between value each appear on every row.
            const uint8_t masks[] = {0, 255, 128, 1, 254, 77};
            mask.Pixel(x, y)[0] = masks[(x + 2 * y) % 6];
        }
    }
}

Bitmap Background(int w, int h, PixelFormat format) {
    Bitmap b(w, h, format);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            b.SetPixel(x, y, {uint8_t(255 - 3 * x), uint8_t(5 * y), 90});
            if (format == PixelFormat::Bgrx32) {
                // A marker in the fourth byte lets the tests see whether a blend touched it.
                b.Pixel(x, y)[3] = 0xA5;
            }
        }
    }
    return b;
}

}  // namespace

TEST(BlendPixel, FollowsTheWeightRule) {
    struct Case {
        uint8_t m;
        int opacity;
        unsigned k;
    } cases[] = {
        {128, 255, 129}, {0, 255, 1},     {255, 255, 256}, {255, 0, 1},
        {128, 0, 1},     {255, 128, 129}, {100, 127, 51},  {1, 255, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BlendWeight(c.m, c.opacity), c.k) << int(c.m) << " " << c.opacity;
    }
    // Clamping takes 300 to 255 and -5 to 0.
    EXPECT_EQ(ClampOpacity(300), 255);
    EXPECT_EQ(ClampOpacity(-5), 0);

    const uint8_t black[3] = {0, 0, 0}, white[3] = {255, 255, 255};
    uint8_t out[3];
    BlendPixel(out, black, white, BlendWeight(128, 255));
    EXPECT_EQ(out[0], 128);
}

TEST(BlendPixel, StaysBetweenBackgroundAndColour) {
    for (int b = 0; b < 256; b += 15) {
        for (int c = 0; c < 256; c += 17) {
            for (int m = 0; m < 256; m += 5) {
                const uint8_t bg[3] = {uint8_t(b), uint8_t(c), uint8_t(b)};
                // The second channel swaps background and colour, so both the b<c and b>c branches
                // are checked in each step.
                const uint8_t co[3] = {uint8_t(c), uint8_t(b), uint8_t(255 - c)};
                uint8_t out[3];
                BlendPixel(out, bg, co, BlendWeight(uint8_t(m), 255));
                EXPECT_EQ(out[0], Expected(b, c, m, 255));
                EXPECT_EQ(out[1], Expected(c, b, m, 255));
                // Rounding down toward the background keeps every result within the two inputs.
                EXPECT_GE(out[0], std::min(b, c));
                EXPECT_LE(out[0], std::max(b, c));
            }
        }
    }
}

// The 7x5 picture sits at (2,3) on a 10x10 destination and reads the 9x8 background from (1,2), so
// all of it fits on both. Expected values always use the original Grey8 mask, so a mask converted
// to colour must blend the same.
TEST(BlendMasked, MatchesTheRuleForEveryFormatAndOpacity) {
    Bitmap colour, mask;
    MakePicture(7, 5, colour, mask);
    for (PixelFormat destFormat : {PixelFormat::Bgr24, PixelFormat::Bgrx32}) {
        for (PixelFormat bgFormat : {PixelFormat::Bgr24, PixelFormat::Bgrx32}) {
            for (PixelFormat maskFormat :
                 {PixelFormat::Grey8, PixelFormat::Bgr24, PixelFormat::Bgrx32}) {
                for (int opacity : {-5, 0, 1, 128, 254, 255, 300}) {
                    Bitmap m = mask;
                    m.ConvertTo(maskFormat);
                    Bitmap bg = Background(9, 8, bgFormat);
                    Bitmap dest = Background(10, 10, destFormat);
                    const Bitmap before = dest;
                    BlendMasked(dest, 2, 3, colour, m, colour.Bounds(), bg, 1, 2, opacity);
                    for (int y = 0; y < dest.Height(); ++y) {
                        for (int x = 0; x < dest.Width(); ++x) {
                            const int px = x - 2, py = y - 3;
                            const uint8_t* d = dest.Pixel(x, y);
                            // Destination pixels outside the picture must be unchanged.
                            if (!colour.Bounds().Contains(px, py)) {
                                EXPECT_EQ(dest.GetPixel(x, y), before.GetPixel(x, y));
                                continue;
                            }
                            const uint8_t* b = bg.Pixel(px + 1, py + 2);
                            const uint8_t* c = colour.Pixel(px, py);
                            const int mv = mask.Pixel(px, py)[0];
                            for (int i = 0; i < 3; ++i) {
                                ASSERT_EQ(d[i], Expected(b[i], c[i], mv, opacity))
                                    << x << "," << y << " opacity " << opacity;
                            }
                            if (destFormat == PixelFormat::Bgrx32) {
                                ASSERT_EQ(d[3], 0xA5);  // the fourth byte is left alone
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(BlendMasked, ClipsToDestBackgroundAndClipRect) {
    Bitmap colour, mask;
    MakePicture(20, 4, colour, mask);
    // With every mask pixel opaque at opacity 255, k is 256 and written pixels equal the colour
    // exactly.
    mask.Fill({255, 255, 255});
    const Bitmap bg = Background(40, 4, PixelFormat::Bgr24);

    // Placed at destX = -10: columns left of 0 are not there, reading starts at column 10.
    Bitmap dest(30, 4, PixelFormat::Bgr24);
    BlendMasked(dest, -10, 0, colour, mask, colour.Bounds(), bg, 0, 0, 255);
    for (int x = 0; x < 30; ++x) {
        // Unwritten pixels keep the new bitmap's starting colour, which the test expects to equal
        // Color{}.
        EXPECT_EQ(dest.GetPixel(x, 1), x < 10 ? colour.GetPixel(x + 10, 1) : Color{}) << x;
    }

    // Only picture pixels inside the clip rectangle are written.
    Bitmap clipped(30, 4, PixelFormat::Bgr24);
    const Rect clip{3, 1, 6, 3};
    // A destination pixel is written only where the clip rectangle contains it.
    BlendMasked(clipped, 0, 0, colour, mask, clip, bg, 0, 0, 255);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 30; ++x) {
            EXPECT_EQ(clipped.GetPixel(x, y),
                      clip.Contains(x, y) ? colour.GetPixel(x, y) : Color{});
        }
    }

    // A background narrower than the picture limits the columns as well.
    Bitmap narrowBg(5, 4, PixelFormat::Bgr24), wide(30, 4, PixelFormat::Bgr24);
    // The background is read at picture column + 2, so only columns 0 to 2 have a background pixel
    // inside its width of 5.
    BlendMasked(wide, 0, 0, colour, mask, colour.Bounds(), narrowBg, 2, 0, 255);
    EXPECT_EQ(wide.GetPixel(2, 0), colour.GetPixel(2, 0));
    EXPECT_EQ(wide.GetPixel(3, 0), Color{});
}

// Destination and background are the same bitmap, shifted against each other. The result must
// equal the blend over a separate copy, so no pixel may be blended from a background pixel that
// was already overwritten.
TEST(BlendMasked, ShiftedIntoItsOwnBackgroundReadsTheOriginalPixels) {
    Bitmap colour, mask;
    MakePicture(12, 6, colour, mask);
    for (auto [dx, dy, bx, by] : {std::array{0, 0, 0, 0}, std::array{3, 1, 0, 0},
                                  std::array{0, 0, 2, 2}, std::array{1, 2, 4, 1}}) {
        const Bitmap original = Background(16, 10, PixelFormat::Bgrx32);
        Bitmap separate = original;
        BlendMasked(separate, dx, dy, colour, mask, colour.Bounds(), original, bx, by, 255);
        Bitmap self = original;
        BlendMasked(self, dx, dy, colour, mask, colour.Bounds(), self, bx, by, 255);
        EXPECT_TRUE(self == separate) << dx << "," << dy << " over " << bx << "," << by;
    }
}

// Every call here is expected to leave dest as it was. They pass a mask smaller than the picture,
// a Grey8 colour or background, offsets at the ends of the int range, a destination offset of 8 at
// the edge of the 8-wide destination, and one clip rectangle.
TEST(BlendMasked, IgnoresBadInput) {
    Bitmap colour, mask;
    MakePicture(6, 6, colour, mask);
    const Bitmap bg = Background(8, 8, PixelFormat::Bgr24);
    const Bitmap untouched = Background(8, 8, PixelFormat::Bgr24);
    Bitmap dest = untouched;

    Bitmap smallMask(5, 6, PixelFormat::Grey8);
    BlendMasked(dest, 0, 0, colour, smallMask, colour.Bounds(), bg, 0, 0, 255);
    Bitmap greyColour = colour;
    greyColour.ConvertTo(PixelFormat::Grey8);
    BlendMasked(dest, 0, 0, greyColour, mask, colour.Bounds(), bg, 0, 0, 255);
    Bitmap greyBg = bg;
    greyBg.ConvertTo(PixelFormat::Grey8);
    BlendMasked(dest, 0, 0, colour, mask, colour.Bounds(), greyBg, 0, 0, 255);
    for (auto [dx, dy, bx, by] : {std::array{INT_MIN, 0, 0, 0}, std::array{INT_MAX, 0, 0, 0},
                                  std::array{0, INT_MIN, 0, INT_MAX},
                                  std::array{0, 0, INT_MIN, INT_MIN}, std::array{8, 0, 0, 0}}) {
        BlendMasked(dest, dx, dy, colour, mask, colour.Bounds(), bg, bx, by, 255);
    }
    BlendMasked(dest, 0, 0, colour, mask, Rect{4, 4, 2, 2}, bg, 0, 0, 255);
    EXPECT_TRUE(dest == untouched);

    // A Grey8 destination is not written either.
    Bitmap greyDest(8, 8, PixelFormat::Grey8);
    BlendMasked(greyDest, 0, 0, colour, mask, colour.Bounds(), bg, 0, 0, 255);
    EXPECT_TRUE(greyDest == Bitmap(8, 8, PixelFormat::Grey8));
}

// The rows go through vector instructions where the processor has them: random pictures,
// masks with runs of clear and opaque pixels and soft edges between, at random places, sizes
// and opacities, in place and not, must still give every byte the rule gives, with each
// instruction set this processor can run.
class VectorBlend : public testing::TestWithParam<VectorSet> {
  protected:
    void SetUp() override {
        // Instruction sets above what this processor supports are skipped rather than run.
        if (GetParam() > BestVectorSet()) {
            GTEST_SKIP() << "this processor lacks the instruction set";
        }
        LimitVectorSetForTesting(GetParam());
    }
    // Raises the limit back to Avx2, the highest of the three sets named here, so the next test is
    // not held to this one's set.
    void TearDown() override { LimitVectorSetForTesting(VectorSet::Avx2); }
};

std::string VectorSetName(const testing::TestParamInfo<VectorSet>& info) {
    switch (info.param) {
        case VectorSet::None:
            return "Scalar";
        case VectorSet::Ssse3:
            return "Ssse3";
        case VectorSet::Avx2:
            return "Avx2";
    }
    // Reached only for a value outside the three named sets.
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(BlendMasked, VectorBlend,
                         testing::Values(VectorSet::None, VectorSet::Ssse3, VectorSet::Avx2),
                         VectorSetName);

TEST_P(VectorBlend, RandomBlendsMatchTheRuleByteForByte) {
    // The fixed seed makes every round repeatable; failures report the round number.
    std::mt19937 random(20261211);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 400; ++round) {
        // Up to five blocks of the widest routine, and the remainders.
        const int w = 1 + below(170), h = 1 + below(4);
        Bitmap colour(w, h, below(2) != 0 ? PixelFormat::Bgr24 : PixelFormat::Bgrx32);
        Bitmap mask(w, h, PixelFormat::Grey8);
        for (int y = 0; y < h; ++y) {
            // Runs of one kind of mask pixel (clear, opaque or soft), long enough to fill the
            // vector routines' blocks now and then.
            int kind = 0, runLeft = 0;
            for (int x = 0; x < w; ++x) {
                colour.SetPixel(x, y, {uint8_t(random()), uint8_t(random()), uint8_t(random())});
                // When a run ends, a new kind is drawn: 0 to 2 clear, 3 to 5 opaque, 6 and 7
                // random. One draw in three gives a run of up to 40 pixels; otherwise the run is
                // one pixel.
                if (runLeft-- == 0) {
                    kind = below(8);
                    runLeft = below(3) == 0 ? below(40) : 0;
                }
                mask.Pixel(x, y)[0] = kind < 3 ? 0 : kind < 6 ? 255 : uint8_t(random());
            }
        }
        // Three destinations in four are Bgrx32, so the fourth-byte check runs often.
        const PixelFormat destFormat = below(4) != 0 ? PixelFormat::Bgrx32 : PixelFormat::Bgr24;
        const bool inPlace = below(2) != 0;
        // One round in three uses an opacity from -20 to 279, which reaches clamping at both ends;
        // the rest use 255.
        const int opacity = below(3) == 0 ? below(300) - 20 : 255;
        // With dx below 8 and dy below 2, the picture always fits, leaving a border that must stay
        // unchanged.
        Bitmap dest(w + 8, h + 2, destFormat);
        for (int y = 0; y < dest.Height(); ++y) {
            for (int x = 0; x < dest.Width(); ++x) {
                for (int i = 0; i < dest.BytesPerPixel(); ++i) {
                    dest.Pixel(x, y)[i] = uint8_t(random());
                }
            }
        }
        const Bitmap before = dest;
        // In place, bg is a copy taken before the blend, so the expected values read the original
        // pixels.
        const Bitmap bg = inPlace ? dest : Background(w + 8, h + 2, PixelFormat::Bgrx32);
        const int dx = below(8), dy = below(2);
        if (inPlace) {
            // Background and destination offsets are equal, so the background pixel for
            // destination (x,y) is bg's (x,y), as the check below reads it.
            BlendMasked(dest, dx, dy, colour, mask, colour.Bounds(), dest, dx, dy, opacity);
        } else {
            BlendMasked(dest, dx, dy, colour, mask, colour.Bounds(), bg, dx, dy, opacity);
        }
        for (int y = 0; y < dest.Height(); ++y) {
            for (int x = 0; x < dest.Width(); ++x) {
                const uint8_t* d = dest.Pixel(x, y);
                const uint8_t* old = before.Pixel(x, y);
                if (!colour.Bounds().Contains(x - dx, y - dy)) {
                    ASSERT_TRUE(std::equal(d, d + dest.BytesPerPixel(), old)) << round;
                    continue;
                }
                const uint8_t* b = bg.Pixel(x, y);
                const uint8_t* c = colour.Pixel(x - dx, y - dy);
                const int m = mask.Pixel(x - dx, y - dy)[0];
                for (int i = 0; i < 3; ++i) {
                    ASSERT_EQ(d[i], Expected(b[i], c[i], m, opacity))
                        << "round " << round << " at " << x << "," << y << " byte " << i;
                }
                if (destFormat == PixelFormat::Bgrx32) {
                    ASSERT_EQ(d[3], old[3]) << "round " << round;  // left alone
                }
            }
        }
    }
}
