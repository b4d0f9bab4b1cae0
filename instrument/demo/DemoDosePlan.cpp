#include "instrument/demo/DemoDosePlan.h"

#include <algorithm>

#include "instrument/demo/DemoRunPhysics.h"
#include "scripts/records/LittleEndianBytes.h"

namespace {

// The set-up block's dose form.
constexpr std::uint32_t kDoseByTableAt = 218;
constexpr std::uint32_t kDoseFixedAt = 220;
constexpr std::uint32_t kDoseValueAt = 236;
constexpr std::uint32_t kDoseEndAt = 276;
constexpr std::uint32_t kDoseRisingRowsAt = 316;
constexpr std::uint32_t kDoseRowsAt = 320;
constexpr std::uint32_t kDoseRowRoom = 10;
constexpr std::uint32_t kTableTargetCountAt = 12220;

// What holds the sample at a pressure: its uptake at the pressure's ratio to the Po it
// condenses at, plus the free space's gas.
struct SDoseOfPressure {
    const CDemoRunPhysics& physics;
    int port;

    double operator()(double pressure, double po) const
    {
        return CDemoRunPhysics::AdsorbedPerGram(pressure / po, port) * physics.Mass() + physics.FreeSpaceGas(pressure);
    }
};

// The pressure at which a cumulative dose holds the sample: the dose rises with the
// pressure, up to the highest the simulated pressures reach (where the sample condenses,
// or the manifold's limit), which no more dosed passes. There the dose is what holds the
// sample at that pressure: gas the manifold cannot take is not dosed, so dosed is cut back
// to it. The Po is steady through the run.
float PressureHolding(const SDoseOfPressure& dose, double& dosed)
{
    const double po = dose.physics.SamplePoAt();
    double low = 0.0;
    double high = dose.physics.HighestPressure();
    if (const double atHighest = dose(high, po); atHighest <= dosed) {
        dosed = atHighest;
        return static_cast<float>(high);
    }
    for (int i = 0; i < 60; ++i) {
        const double middle = 0.5 * (low + high);
        (dose(middle, po) < dosed ? low : high) = middle;
    }
    return static_cast<float>(0.5 * (low + high));
}

// The dose that holds the sample at a ratio to the run's Po.
double DoseAt(const SDoseOfPressure& dose, float ratio)
{
    return dose(dose.physics.PressureAt(ratio), dose.physics.SamplePoAt());
}

}  // namespace

SDemoDosePlan PlanDemoDoses(const std::uint8_t* setup, const CDemoRunPhysics& physics, int port, std::uint16_t most)
{
    SDemoDosePlan plan;
    const SDoseOfPressure dose{physics, port};
    const std::uint32_t rows = std::min(LoadLE<std::uint32_t>(setup + kDoseRowsAt), kDoseRowRoom);
    const std::uint32_t rising = std::min(LoadLE<std::uint32_t>(setup + kDoseRisingRowsAt), rows);
    double dosed = 0.0;
    float pressure = 0.0f;
    // The points stored: a row's end not reached stores none, so it takes no room.
    std::uint16_t stored = 0;
    for (std::uint32_t i = 0; i < rows; ++i) {
        const bool up = i < rising;
        const float end = LoadLE<float>(setup + kDoseEndAt + 4 * i);
        const float value = LoadLE<float>(setup + kDoseValueAt + 4 * i);
        const double step =
            setup[kDoseFixedAt + i] == 1 ? value * physics.Mass() : value / 100.0 * DoseAt(dose, end);
        if (!(step > 0.0))
            continue;
        // PressureAt stays below the Po the sample condenses at.
        const double endPressure = physics.PressureAt(end);
        while (stored < most) {
            if (up ? pressure >= endPressure * (1.0 - 1e-6) : (pressure <= endPressure || dosed <= step))
                break;
            double next = dosed + (up ? step : -step);
            const float settled = PressureHolding(dose, next);
            // A dose that would carry the sample to the full scale of the transducer the run
            // reads, which reads the scale's end there, is not given: the row stops at its
            // last point below it.
            if (!physics.ReadsPressure(settled))
                break;
            dosed = next;
            pressure = settled;
            plan.points.push_back({pressure, dosed});
            ++stored;
        }
        // A rising row whose end lies past the highest pressure or the transducer's full
        // scale stopped there: its end is a target not reached.
        if (up && !physics.Reaches(end) && stored < most)
            plan.points.push_back({static_cast<float>(physics.TargetPressure(end)), dosed, false});
        if (up)
            plan.adsorption = static_cast<std::uint16_t>(plan.points.size());
    }
    return plan;
}

bool DosesByIncrements(const std::uint8_t* setup)
{
    const std::uint32_t rows = LoadLE<std::uint32_t>(setup + kDoseRowsAt);
    return setup[kDoseByTableAt] == 0 && LoadLE<std::uint16_t>(setup + kTableTargetCountAt) == 0 && rows >= 1 &&
           rows <= kDoseRowRoom;
}
