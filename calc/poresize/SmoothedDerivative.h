#pragma once
// The derivative of a measured curve y(x) whose x spans decades (pore widths,
// pore diameters), without the noise of point-to-point differences: the curve
// is resampled through a spline on 200 equal steps of log10 x, differentiated
// by the nine-point least-squares slope and evaluated through a second spline
// at the wanted positions.

template <class T>
class CNumVector;

// out gets one value per position: dy/dx, or dy/dlog10 x with perDecade. With
// ascending false the sequences run from large to small x; the result then
// refers to x in that stored order (it is negated). False, with a 0 per
// position, when the curve has fewer than two points, differing lengths, a value
// that is not a finite number or no real spread in log10 x (less than a billionth of
// a decade between its ends: sizes that differ only by rounding), or gives no finite grid.
bool SmoothedDerivative(const CNumVector<double>& x, const CNumVector<double>& y, const CNumVector<double>& positions,
                        CNumVector<double>& out, bool ascending, bool perDecade);
