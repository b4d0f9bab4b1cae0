/*
 * Checks, queries and orders a gas pattern held as two parallel vectors, where one index pairs an
 * intensity with its mass. The vectors may differ in length, so the methods bound their indexes by
 * both. SortByIntensity moves zero slots behind the positive peaks, which matters to
 * RelativeIntensity because it stops at the first zero.
 */
#include "isotherm/massspec/MassSpecTableEntry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool SameValues(const CNumVector<double>& a, const CNumVector<double>& b)
{
    return a.GetCount() == b.GetCount() && std::equal(a.begin(), a.end(), b.begin());
}

double ValueOr0(const CNumVector<double>& values, unsigned i)
{
    return i < values.GetCount() ? values[i] : 0.0;
}

}  // namespace

SMassSpecTableEntry::SMassSpecTableEntry() : intensities(SlotCount), masses(SlotCount)
{
}

const SMassSpecTableEntry& SMassSpecTableEntry::Empty()
{
    static const SMassSpecTableEntry empty;
    return empty;
}

bool SMassSpecTableEntry::IsValid() const
{
    if (name.IsEmpty())
        return false;
    const unsigned slots = std::max(intensities.GetCount(), masses.GetCount());
    // Mass 0 with intensity 12 fails, while mass 28 with intensity 0 passes.
    for (unsigned i = 0; i < slots; ++i) {
        if (ValueOr0(masses, i) == 0.0 && ValueOr0(intensities, i) != 0.0)
            return false;
    }
    return true;
}

double SMassSpecTableEntry::RelativeIntensity(double mass) const
{
    if (masses.IsEmpty())
        return 0.0;
    double sum = 0.0;
    double matched = 0.0;
    // Intensities 100, 50, 0, 25 sum to 150: the 25 lies past the zero and is ignored, and the
    // mass of the second slot yields 50 / 150, about 0.33.
    for (unsigned i = 0; i < intensities.GetCount() && intensities[i] != 0.0; ++i) {
        sum += intensities[i];
        if (i < masses.GetCount() && std::fabs(masses[i] - mass) <= MassTolerance)
            matched = intensities[i];
    }
    return sum != 0.0 ? matched / sum : 0.0;
}

void SMassSpecTableEntry::SortByIntensity()
{
    const unsigned pairs = std::min(intensities.GetCount(), masses.GetCount());
    // Insertion sort that moves both vectors in step; the strict comparison below leaves ties in
    // place.
    for (unsigned i = 1; i < pairs; ++i) {
        const double intensity = intensities[i];
        const double mass = masses[i];
        unsigned j = i;
        for (; j > 0 && intensities[j - 1] < intensity; --j) {
            intensities[j] = intensities[j - 1];
            masses[j] = masses[j - 1];
        }
        intensities[j] = intensity;
        masses[j] = mass;
    }
}

bool SMassSpecTableEntry::operator==(const SMassSpecTableEntry& other) const
{
    return name.Compare(other.name) == 0 && SameValues(intensities, other.intensities) &&
           SameValues(masses, other.masses);
}
