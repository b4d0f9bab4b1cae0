#pragma once
// The points of a run dosed by increments (the set-up block's dose form): row by row the
// simulated analyser doses its increment and takes a point where the sample settles, up
// the adsorption rows until each row's end ratio, then takes gas away by the increments of
// the desorption rows down to theirs. A point's dose is the sum of the increments so far;
// its pressure is the one at which that dose holds the sample (CDemoRunPhysics). An
// increment that would carry the manifold past the highest pressure a point reaches doses
// only what holds the sample there: the rest stays out, and the rising rows end. A dose that
// would carry the sample to the full scale of the 10-Torr transducer a krypton run reads is
// not given (the transducer reads the scale's end there, not the pressure): the rising rows
// end at the last point below it. (The 1000-Torr transducers' full scale lies above the
// highest pressure.)

#include <cstdint>
#include <vector>

class CDemoRunPhysics;

struct SDemoDose {
    float pressure = 0.0f;       // mmHg
    double dosed = 0.0;          // cm3 STP, cumulative
    // False for the end of a rising row the run cannot reach (its pressure the one the end
    // asks for): no point, the analyser names it as a target not reached.
    bool reached = true;
};

struct SDemoDosePlan {
    // The run's points in order, with the ends of rising rows not reached where they fall.
    std::vector<SDemoDose> points;
    std::uint16_t adsorption = 0;  // entries of the adsorption rows
};

// Whether the block doses by increments: its dosing byte says so and it holds no pressure
// targets but one to ten dose rows.
bool DosesByIncrements(const std::uint8_t* setup);

// The points of the block's dose rows on a port, at most `most` stored (the ends not reached,
// which store none, do not count). A row of type 0 doses its
// amount per gram times the sample's mass; a row of another type its percentage of the dose
// that holds the sample at the row's end ratio. A row that doses nothing is passed over.
SDemoDosePlan PlanDemoDoses(const std::uint8_t* setup, const CDemoRunPhysics& physics, int port, std::uint16_t most);
