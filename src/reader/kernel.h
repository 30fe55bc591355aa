// Which kernel the reader's stages take (window.h says what a kernel is).
// Each file of the list builds its kernel only where the build targets its
// machine, and then names it RAYTALLY_KERNEL; where none does, the portable
// kernel is taken, which any build has.  A kernel that a processor may lack
// builds only beside the one it stands in for, and names itself
// RAYTALLY_WIDE_KERNEL: the reader asks the processor once, and takes it
// where it can.  The knobs (knobs.h) may keep every kernel but the portable
// one out, or the wide ones.
//
// A new kernel is a file in kernels/ and its line here.

#pragma once

#include "../knobs.h"

#include "kernels/avx2.h"
#include "kernels/neon.h"
#include "kernels/portable.h"
#include "kernels/sse2.h"

#ifndef RAYTALLY_KERNEL
#define RAYTALLY_KERNEL portable
#endif

namespace {

using kernel = RAYTALLY_KERNEL;

// Runs stage(k) with the kernel the processor takes: the wide one where it
// can, else the build's.
template <class F>
RAYTALLY_INLINE auto with_kernel(F stage) {
#ifdef RAYTALLY_WIDE_KERNEL
	if (RAYTALLY_WIDE_KERNEL::usable)
		return RAYTALLY_WIDE_KERNEL::run(stage);
#endif
	return kernel::run(stage);
}

}  // namespace
