#pragma once
// The pressure transducer whose range bounds what an analysis kind measures: a pressure at
// or above its full scale reads as the scale's end, not as itself, so no target there is
// measured. The krypton kind reads its points on the 10-Torr manifold transducer alone. The
// standard and high kinds read the 1000-Torr transducers (the manifold's and each port's),
// which the adsorptive's maximum manifold pressure bounds first unless it is set above
// 1000 mmHg; the micropore kind hands over from its low-range transducer to the 1000-Torr
// ones above the low range.

#include "operation/analysis/AnalysisKind.h"

// The 10-Torr transducer's full scale (mmHg).
inline constexpr double kTenTorrFullScale = 10.0;
// The 1000-Torr transducers' full scale (mmHg): the manifold's, each port's and the p°
// tube's, which reads p° (or the Psat gas's saturation pressure) at the bath.
inline constexpr double kThousandTorrFullScale = 1000.0;

// The full scale (mmHg) of the transducer that bounds the kind's points.
constexpr double AnalysisTransducerFullScale(EAnalysisKind kind)
{
    return kind == EAnalysisKind::Krypton ? kTenTorrFullScale : kThousandTorrFullScale;
}

// Whether a pressure (mmHg) lies at or beyond a full scale (0: none). A target at the full
// scale itself counts, though its float may lie a rounding below.
constexpr bool AtTransducerEnd(double pressure, double fullScale)
{
    constexpr double kRounding = 1e-6;
    return fullScale > 0.0 && pressure >= fullScale * (1.0 - kRounding);
}
