#include "media/blend_row_vector.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VIMBARO_VECTOR_BLEND 1
#endif

namespace media {

namespace {

// Read by every blend, on the fade threads as well as the GUI thread.
std::atomic<VectorSet>& Ceiling() {
    static std::atomic<VectorSet> ceiling{VectorSet::Avx2};
    return ceiling;
}

}  // namespace

void LimitVectorSetForTesting(VectorSet ceiling) {
    Ceiling().store(ceiling, std::memory_order_relaxed);
}

#ifdef VIMBARO_VECTOR_BLEND

namespace {

// SSSE3 (byte shuffles) is on every x86-64 processor of the last fifteen years; the row
// routine is picked only where the processor reports it.
#define VIMBARO_SSSE3 __attribute__((target("ssse3")))

// Four pixels of the picture in four-byte lanes, the fourth byte zero.
template <int ColourBpp>
VIMBARO_SSSE3 inline __m128i LoadColour(const uint8_t* colour) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colour));
    if constexpr (ColourBpp == 3) {
        const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
        return _mm_shuffle_epi8(bytes, spread);
    } else {
        return _mm_and_si128(bytes, _mm_set1_epi32(0x00FFFFFF));
    }
}

// (d * k) >> 8 for the sixteen bytes of d, k in 16-bit lanes (low and high eight bytes).
VIMBARO_SSSE3 inline __m128i Scale(__m128i d, __m128i kLow, __m128i kHigh) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), kLow), 8);
    const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), kHigh), 8);
    return _mm_packus_epi16(low, high);
}

// The weights and rule of one row, four pixels at a time.
struct Blend4 {
    bool inPlace;
    int opacity;
    __m128i weightScale, one, fourthBytes, perPixel;

    VIMBARO_SSSE3 Blend4(bool inPlace_, int opacity_)
        : inPlace(inPlace_),
          opacity(opacity_),
          weightScale(_mm_set1_epi16(static_cast<int16_t>(opacity_ + 1))),
          one(_mm_set1_epi16(1)),
          fourthBytes(_mm_set1_epi32(static_cast<int>(0xFF000000u))),
          perPixel(_mm_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3)) {}

    // The scalar rule b ± ((|c - b| * k) >> 8): only one of the two saturated differences
    // is non-zero per byte, and the result stays between b and c. The weight
    // k = ((m * (opacity + 1)) >> 8) + 1 fits 16 bits, and so does |c - b| * k. The fourth
    // byte of dest is kept; clear pixels of an in-place blend are not written.
    template <int ColourBpp>
    VIMBARO_SSSE3 void Run(uint8_t* d, const uint8_t* background, const uint8_t* colour,
                           const uint8_t* mask) const {
        uint32_t m4;
        std::memcpy(&m4, mask, 4);
        if (m4 == 0 && inPlace) {
            return;
        }
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(background));
        const __m128i keep = _mm_and_si128(
            inPlace ? b : _mm_loadu_si128(reinterpret_cast<const __m128i*>(d)), fourthBytes);
        const __m128i c =
            _mm_or_si128(LoadColour<ColourBpp>(colour), _mm_and_si128(b, fourthBytes));
        __m128i out = c;
        if (m4 != 0xFFFFFFFFu || opacity != 255) {
            const __m128i m = _mm_shuffle_epi8(_mm_cvtsi32_si128(static_cast<int>(m4)), perPixel);
            const __m128i zero = _mm_setzero_si128();
            const __m128i kLow = _mm_add_epi16(
                _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(m, zero), weightScale), 8), one);
            const __m128i kHigh = _mm_add_epi16(
                _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(m, zero), weightScale), 8), one);
            const __m128i up = Scale(_mm_subs_epu8(c, b), kLow, kHigh);
            const __m128i down = Scale(_mm_subs_epu8(b, c), kLow, kHigh);
            out = _mm_sub_epi8(_mm_add_epi8(b, up), down);
        }
        out = _mm_or_si128(_mm_andnot_si128(fourthBytes, out), keep);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
    }
};

// Sixteen pixels at a time, where a whole run of clear pixels (blended in place) needs no
// work at all; then four at a time; the last few by the scalar rule.
template <int ColourBpp>
VIMBARO_SSSE3 void BlendRowSsse3(uint8_t* dest, const uint8_t* background, const uint8_t* colour,
                                 const uint8_t* mask, int n, int opacity) {
    const Blend4 blend(dest == background, opacity);
    // A 16-byte load of 24-bit pixels reaches two pixels past the four it uses.
    const int lookAhead = ColourBpp == 3 ? 2 : 0;
    int i = 0;
    for (; i + 16 + lookAhead <= n; i += 16) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i));
        if (blend.inPlace && _mm_movemask_epi8(_mm_cmpeq_epi8(m, _mm_setzero_si128())) == 0xFFFF) {
            continue;
        }
        for (int j = i; j < i + 16; j += 4) {
            blend.Run<ColourBpp>(dest + 4 * j, background + 4 * j, colour + ColourBpp * j,
                                 mask + j);
        }
    }
    for (; i + 4 + lookAhead <= n; i += 4) {
        blend.Run<ColourBpp>(dest + 4 * i, background + 4 * i, colour + ColourBpp * i, mask + i);
    }
    for (; i < n; ++i) {
        const unsigned k = BlendWeight(mask[i], opacity);
        if (k != 1 || !blend.inPlace) {
            BlendPixel(dest + 4 * i, background + 4 * i, colour + ColourBpp * i, k);
        }
    }
}

// AVX2 (on most x86-64 processors since 2013): eight pixels per step, picked where the
// processor reports it.
#define VIMBARO_AVX2 __attribute__((target("avx2")))

// Eight pixels of the picture in four-byte lanes, the fourth byte zero. A 24-bit picture is
// read as two 16-byte loads, twelve bytes apart, which reach four bytes past the 24 used.
template <int ColourBpp>
VIMBARO_AVX2 inline __m256i LoadColour8(const uint8_t* colour) {
    if constexpr (ColourBpp == 3) {
        const __m256i bytes = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(colour + 12),
                                                  reinterpret_cast<const __m128i*>(colour));
        const __m256i spread =
            _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3,
                             4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
        return _mm256_shuffle_epi8(bytes, spread);
    } else {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colour));
        return _mm256_and_si256(bytes, _mm256_set1_epi32(0x00FFFFFF));
    }
}

// The weights and rule of one row, eight pixels at a time.
struct Blend8 {
    bool inPlace;
    __m128i weightScale, one;
    __m256i fourthBytes, lowPixels, highPixels;

    VIMBARO_AVX2 Blend8(bool inPlace_, int opacity)
        : inPlace(inPlace_),
          weightScale(_mm_set1_epi16(static_cast<int16_t>(opacity + 1))),
          one(_mm_set1_epi16(1)),
          fourthBytes(_mm256_set1_epi32(static_cast<int>(0xFF000000u))),
          // Each 16-bit weight spread over the four channels of its pixel: the low half of a
          // 128-bit lane holds pixels 0, 1 (and 4, 5 in the upper lane), the high half 2, 3
          // (and 6, 7).
          lowPixels(_mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 8, 9, 8, 9, 8,
                                     9, 8, 9, 10, 11, 10, 11, 10, 11, 10, 11)),
          highPixels(_mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 12, 13, 12,
                                      13, 12, 13, 12, 13, 14, 15, 14, 15, 14, 15, 14, 15)) {}

    // b + sign(c - b) * ((|c - b| * k) >> 8) per channel, in 16-bit lanes: the same value
    // as the scalar rule, since |c - b| * k stays below 65536.
    VIMBARO_AVX2 static __m256i Mix(__m256i b, __m256i c, __m256i k) {
        const __m256i difference = _mm256_sub_epi16(c, b);
        const __m256i step =
            _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_abs_epi16(difference), k), 8);
        return _mm256_add_epi16(b, _mm256_sign_epi16(step, difference));
    }

    // Any eight pixels. The picture's fourth byte is taken from the background, so that it
    // blends to itself; the fourth byte of dest is kept.
    template <int ColourBpp>
    VIMBARO_AVX2 void Run(uint8_t* d, const uint8_t* background, const uint8_t* colour,
                          const uint8_t* mask) const {
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(background));
        const __m256i c =
            _mm256_or_si256(LoadColour8<ColourBpp>(colour), _mm256_and_si256(b, fourthBytes));
        const __m128i m =
            _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(mask)));
        const __m256i k = _mm256_broadcastsi128_si256(
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(m, weightScale), 8), one));
        const __m256i zero = _mm256_setzero_si256();
        const __m256i low = Mix(_mm256_unpacklo_epi8(b, zero), _mm256_unpacklo_epi8(c, zero),
                                _mm256_shuffle_epi8(k, lowPixels));
        const __m256i high = Mix(_mm256_unpackhi_epi8(b, zero), _mm256_unpackhi_epi8(c, zero),
                                 _mm256_shuffle_epi8(k, highPixels));
        __m256i out = _mm256_packus_epi16(low, high);
        if (!inPlace) {
            out = _mm256_blendv_epi8(out, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d)),
                                     fourthBytes);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), out);
    }

    // Eight pixels whose mask is all opaque at full opacity: the picture itself.
    template <int ColourBpp>
    VIMBARO_AVX2 void Opaque(uint8_t* d, const uint8_t* colour) const {
        const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
        const __m256i out =
            _mm256_or_si256(LoadColour8<ColourBpp>(colour), _mm256_and_si256(old, fourthBytes));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), out);
    }
};

// Thirty-two pixels at a time, sorted by their mask: eight clear pixels blended in place
// need no work, eight opaque ones at full opacity are a copy, the rest take the rule; then
// eight at a time; the last few by the scalar rule.
template <int ColourBpp>
VIMBARO_AVX2 void BlendRowAvx2(uint8_t* dest, const uint8_t* background, const uint8_t* colour,
                               const uint8_t* mask, int n, int opacity) {
    const Blend8 blend(dest == background, opacity);
    const int lookAhead = ColourBpp == 3 ? 2 : 0;
    const __m256i clearByte = _mm256_setzero_si256();
    const __m256i opaqueByte = _mm256_set1_epi8(static_cast<char>(0xFF));
    int i = 0;
    for (; i + 32 + lookAhead <= n; i += 32) {
        // The processor's own prefetch loses the picture's track at every run of clear
        // pixels, which are skipped without reading it: ask for it two blocks ahead.
        const int ahead = ColourBpp * (i + 64), last = ColourBpp * (n - 1);
        _mm_prefetch(reinterpret_cast<const char*>(colour + std::min(ahead, last)), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(colour + std::min(ahead + 64, last)),
                     _MM_HINT_T0);
        const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + i));
        const auto clear =
            static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(m, clearByte)));
        if (blend.inPlace && clear == 0xFFFFFFFFu) {
            continue;
        }
        const auto opaque =
            opacity == 255
                ? static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(m, opaqueByte)))
                : 0u;
        for (int g = 0; g < 4; ++g) {
            const int j = i + 8 * g;
            if (blend.inPlace && ((clear >> (8 * g)) & 0xFF) == 0xFF) {
                continue;
            }
            if (((opaque >> (8 * g)) & 0xFF) == 0xFF) {
                blend.Opaque<ColourBpp>(dest + 4 * j, colour + ColourBpp * j);
            } else {
                blend.Run<ColourBpp>(dest + 4 * j, background + 4 * j, colour + ColourBpp * j,
                                     mask + j);
            }
        }
    }
    for (; i + 8 + lookAhead <= n; i += 8) {
        blend.Run<ColourBpp>(dest + 4 * i, background + 4 * i, colour + ColourBpp * i, mask + i);
    }
    for (; i < n; ++i) {
        const unsigned k = BlendWeight(mask[i], opacity);
        if (k != 1 || !blend.inPlace) {
            BlendPixel(dest + 4 * i, background + 4 * i, colour + ColourBpp * i, k);
        }
    }
}

}  // namespace

VectorSet BestVectorSet() {
    static const VectorSet best = __builtin_cpu_supports("avx2")    ? VectorSet::Avx2
                                  : __builtin_cpu_supports("ssse3") ? VectorSet::Ssse3
                                                                    : VectorSet::None;
    return best;
}

BlendRowFn PickVectorBlendRow(int destBpp, int backgroundBpp, int colourBpp, int maskBpp) {
    const VectorSet set = std::min(BestVectorSet(), Ceiling().load(std::memory_order_relaxed));
    if (set == VectorSet::None || destBpp != 4 || backgroundBpp != 4 || maskBpp != 1 ||
        (colourBpp != 3 && colourBpp != 4)) {
        return nullptr;
    }
    if (set == VectorSet::Avx2) {
        return colourBpp == 3 ? &BlendRowAvx2<3> : &BlendRowAvx2<4>;
    }
    return colourBpp == 3 ? &BlendRowSsse3<3> : &BlendRowSsse3<4>;
}

#else

VectorSet BestVectorSet() {
    return VectorSet::None;
}

BlendRowFn PickVectorBlendRow(int, int, int, int) {
    return nullptr;
}

#endif

}  // namespace media
