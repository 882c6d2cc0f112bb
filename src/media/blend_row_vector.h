#pragma once

#include "media/blend_masked.h"

namespace media {

// The vector instruction sets the row blend can use, narrowest first.
enum class VectorSet { None, Ssse3, Avx2 };

// The widest set this processor has.
VectorSet BestVectorSet();

// Lets a test hold the row blend to a narrower set than the processor has, so that every
// routine this processor can run is compared with the scalar rule.
void LimitVectorSetForTesting(VectorSet ceiling);

// The row blend with vector instructions, for the combinations the screens draw most: a
// 32-bit frame over a 32-bit background, a 24- or 32-bit picture and a one-byte mask, with the
// widest set allowed. Every pixel comes out exactly as the scalar rule makes it. nullptr where this
// processor or this combination has no vector routine.
BlendRowFn PickVectorBlendRow(int destBpp, int backgroundBpp, int colourBpp, int maskBpp);

}  // namespace media
