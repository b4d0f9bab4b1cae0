#pragma once
// The analysis port's volume as the free-space block keeps it. Programs with option
// 7182 hand over (and their version-4 records stored) the port volume together with
// the port's own dead volume of 2.77 cm3, which the measured free spaces never held.

// The value less the dead volume; 0.0 when there was no port volume (not above 0).
inline double CorrectedPortVolume(double handedOver)
{
    constexpr double kPortDeadVolume = 2.77;
    return handedOver > 0 ? handedOver - kPortDeadVolume : 0.0;
}
