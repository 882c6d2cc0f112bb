#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>

#include "media/blend_masked.h"
#include "platform/bitmap.h"

using namespace media;

namespace {

// A full-frame sprite layer as the screens use them: mostly clear or opaque, with soft
// anti-aliased borders a few pixels wide around each shape.
void MakeLayer(platform::Bitmap& colour, platform::Bitmap& mask) {
    const int w = colour.Width(), h = colour.Height();
    for (int y = 0; y < h; ++y) {
        uint8_t* c = colour.Row(y);
        uint8_t* m = mask.Row(y);
        for (int x = 0; x < w; ++x) {
            c[3 * x] = static_cast<uint8_t>(x);
            c[3 * x + 1] = static_cast<uint8_t>(y);
            c[3 * x + 2] = static_cast<uint8_t>(x ^ y);
            // Shapes of 160x120 cells, half of them covered; a 4-pixel ramp at each edge.
            const int cx = x % 160, cy = y % 120;
            const bool inside = ((x / 160 + y / 120) % 2) == 0;
            const int edge = std::min({cx, 159 - cx, cy, 119 - cy});
            int value = inside ? 255 : 0;
            if (inside && edge < 4) {
                value = 64 * edge + 32;
            }
            m[x] = static_cast<uint8_t>(value);
        }
    }
}

// Processor time of this thread, in nanoseconds: the machines these run on are shared, so
// wall time would count other programs' turns.
double ThreadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e9 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec);
}

}  // namespace

// The sprite blend over a whole 1280x960 frame, in place as the forms do it, and a plain copy
// of the same frame's rows taken turn about with it: copy_ratio is the blend's processor
// time over the copy's.
static void BM_BlendMasked1280x960(benchmark::State& state) {
    platform::Bitmap frame(1280, 960, platform::PixelFormat::Bgrx32);
    platform::Bitmap copy(1280, 960, platform::PixelFormat::Bgrx32);
    platform::Bitmap colour(1280, 960, platform::PixelFormat::Bgr24);
    platform::Bitmap mask(1280, 960, platform::PixelFormat::Grey8);
    frame.Fill({30, 60, 90});
    MakeLayer(colour, mask);
    double blendNs = 0, copyNs = 0;
    for (auto _ : state) {
        const double start = ThreadCpuNs();
        BlendMasked(frame, 0, 0, colour, mask, mask.Bounds(), frame, 0, 0, 255);
        benchmark::DoNotOptimize(frame.Row(0));
        benchmark::ClobberMemory();
        const double blended = ThreadCpuNs();
        copy.CopyRect(copy.Bounds(), frame, frame.Bounds());
        benchmark::DoNotOptimize(copy.Row(0));
        benchmark::ClobberMemory();
        blendNs += blended - start;
        copyNs += ThreadCpuNs() - blended;
    }
    state.SetItemsProcessed(state.iterations() * 1280 * 960);
    state.counters["blend_us"] = blendNs / 1000.0 / static_cast<double>(state.iterations());
    state.counters["copy_us"] = copyNs / 1000.0 / static_cast<double>(state.iterations());
    state.counters["copy_ratio"] = copyNs > 0 ? blendNs / copyNs : 0;
}
BENCHMARK(BM_BlendMasked1280x960);
