#pragma once
// SMassSpecTableEntry: one gas's fragmentation pattern as the mass spectrometer sees
// it: up to ten mass numbers and the relative peak heights that belong to them. A
// slot with mass 0 and intensity 0 is empty.

#include "core/text/Str.h"
#include "isotherm/numeric/NumVector.h"

struct SMassSpecTableEntry {
    static constexpr unsigned SlotCount = 10;
    // Masses closer than this to a mass asked for count as that mass.
    static constexpr double MassTolerance = 1e-6;

    // An empty name and ten zero slots.
    SMassSpecTableEntry();

    // The entry handed out for every index outside a list.
    static const SMassSpecTableEntry& Empty();

    // The name is set and no slot carries an intensity at mass 0. Slots past the
    // shorter vector count as mass 0 or intensity 0.
    bool IsValid() const;

    // The intensity at mass divided by the sum of the intensities, both taken over
    // the slots before the first zero intensity; the last matching slot wins. 0 when
    // no slot matches, the sum is 0 or there are no masses.
    double RelativeIntensity(double mass) const;

    // Orders the (intensity, mass) pairs by intensity, largest first; equal
    // intensities keep their order.
    void SortByIntensity();

    // Same name (case-sensitive) and the same vectors, length and values.
    bool operator==(const SMassSpecTableEntry& other) const;
    bool operator!=(const SMassSpecTableEntry& other) const { return !(*this == other); }

    CStr name;
    CNumVector<double> intensities;
    CNumVector<double> masses;
};
