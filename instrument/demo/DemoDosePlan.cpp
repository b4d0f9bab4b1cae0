#include "instrument/demo/DemoDosePlan.h"

#include <algorithm>
#include <functional>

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
    std::function<double(double)> freeSpaceGas = physics.FreeSpaceGasAt();

    double operator()(double pressure, double po) const
    {
        return CDemoRunPhysics::AdsorbedPerGram(pressure / po, port) * physics.Mass() + freeSpaceGas(pressure);
    }
};

// The pressure at which a cumulative dose holds the sample at a minute: the dose rises with
// the pressure, up to the highest the simulated pressures reach, where the sample condenses
// whatever more is dosed.
float PressureHolding(const SDoseOfPressure& dose, double dosed, std::uint16_t minutes)
{
    const double po = dose.physics.SamplePoAt(minutes);
    double low = 0.0;
    double high = CDemoRunPhysics::kHighestRatio * po;
    if (dose(high, po) <= dosed)
        return static_cast<float>(high);
    for (int i = 0; i < 60; ++i) {
        const double middle = 0.5 * (low + high);
        (dose(middle, po) < dosed ? low : high) = middle;
    }
    return static_cast<float>(0.5 * (low + high));
}

// The dose that holds the sample at a ratio to the run's Po at a minute.
double DoseAt(const SDoseOfPressure& dose, float ratio, std::uint16_t minutes)
{
    return dose(dose.physics.PressureAt(ratio, minutes), dose.physics.SamplePoAt(minutes));
}

SDemoDosePlan Plan(const std::uint8_t* setup, const CDemoRunPhysics& physics, int port, std::uint16_t most,
                   std::uint16_t count)
{
    SDemoDosePlan plan;
    const SDoseOfPressure dose{physics, port};
    const std::uint32_t rows = std::min(LoadLE<std::uint32_t>(setup + kDoseRowsAt), kDoseRowRoom);
    const std::uint32_t rising = std::min(LoadLE<std::uint32_t>(setup + kDoseRisingRowsAt), rows);
    double dosed = 0.0;
    float pressure = 0.0f;
    for (std::uint32_t i = 0; i < rows; ++i) {
        const bool up = i < rising;
        const float end = LoadLE<float>(setup + kDoseEndAt + 4 * i);
        const float value = LoadLE<float>(setup + kDoseValueAt + 4 * i);
        const auto next = [&] {
            return DemoPointMinutes(port, static_cast<std::uint16_t>(plan.points.size()), count);
        };
        const double step = setup[kDoseFixedAt + i] == 1 ? value * physics.Mass()
                                                         : value / 100.0 * DoseAt(dose, end, next());
        if (!(step > 0.0))
            continue;
        while (plan.points.size() < most) {
            const std::uint16_t minutes = next();
            const double endPressure = std::min<double>(physics.PressureAt(end, minutes),
                                                        CDemoRunPhysics::kHighestRatio * physics.SamplePoAt(minutes));
            if (up ? pressure >= endPressure * (1.0 - 1e-6) : (pressure <= endPressure || dosed <= step))
                break;
            dosed += up ? step : -step;
            pressure = PressureHolding(dose, dosed, minutes);
            plan.points.push_back({pressure, dosed, minutes});
        }
        if (up)
            plan.adsorption = static_cast<std::uint16_t>(plan.points.size());
    }
    return plan;
}

}  // namespace

bool DosesByIncrements(const std::uint8_t* setup)
{
    const std::uint32_t rows = LoadLE<std::uint32_t>(setup + kDoseRowsAt);
    return setup[kDoseByTableAt] == 0 && LoadLE<std::uint16_t>(setup + kTableTargetCountAt) == 0 && rows >= 1 &&
           rows <= kDoseRowRoom;
}

std::uint16_t DemoPointMinutes(int port, std::uint16_t j, std::uint16_t count)
{
    return static_cast<std::uint16_t>(j * (600 / std::max<std::uint16_t>(count, 1)) + port + 40);
}

SDemoDosePlan PlanDemoDoses(const std::uint8_t* setup, const CDemoRunPhysics& physics, int port, std::uint16_t most)
{
    // The minutes of the points follow from their count: a first plan counts them.
    const auto count = static_cast<std::uint16_t>(Plan(setup, physics, port, most, 1).points.size());
    return Plan(setup, physics, port, most, count);
}
