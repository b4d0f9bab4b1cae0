#pragma once
// A test seam of the subset-file layer: counts the writes, flushes and renames that
// reach the disk and can make one of them fail as the system would (no space, file
// too large, I/O error), so tests can break a save at every step it takes. Unarmed,
// it only counts.

namespace NStorageFaultSeam {

enum class EStep { Write, Flush, Rename };

// The n-th step of the kind from now (1: the next one) fails with the system error
// number; the counters start again from 0.
void Arm(EStep step, int n, int error);
// No fault armed; the counters start again from 0.
void Reset();
// The steps of the kind since the last Arm or Reset.
int Count(EStep step);
// Whether the armed fault failed its step since the last Arm.
bool Fired();

// Called by the file layer before each step: the error to fail it with, or 0.
int Inject(EStep step);

}  // namespace NStorageFaultSeam
