#pragma once
// The simulated analyser's physics of one port's run, read from the port's set-up block:
// the Po it runs over (entered, or the adsorptive's saturation pressure at the bath, measured
// by the simulated Po tube or calculated from the readings of the Psat gas), the bath
// temperature, the free spaces it doses into, and the simulated
// sample's isotherm. A point's pressure stays below the Po the sample condenses at; its
// dose is what brings the sample to that pressure: the quantity the
// sample adsorbs there plus the gas left in the free space, reckoned with the gas law the
// block asks for, so that the program's reduction gives back a rising, non-negative
// isotherm for every Po, bath temperature and adsorptive. The adsorptive's saturation
// pressure at the bath is that of the relation the program reduces the run with: its
// property grid in the block, where the grid knows it; else its saturation table (beyond the
// table's ends along the line of its end entries). The block holds no relation of the Psat
// gas: the analyser knows the gas its Psat tube holds, and where that gas is the block's Psat
// gas (its relation fits the block's table) and the block's grid knows the adsorptive's
// saturation, the tube reads that relation's saturation
// pressure at the bath and a Po calculated from it is the adsorptive's at the temperature
// that relation gives the reading, as the program reckons them with the two gases' property
// files. Else a Po calculated from the Psat gas goes by the two saturation tables alone.

#include <cstdint>
#include <span>

#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/numeric/PsatVsT.h"

class CDemoRunPhysics {
public:
    // The highest ratio the simulated pressures reach: a gas at its Po would condense.
    static constexpr float kHighestRatio = 0.998f;
    // The temperature of the analyser's warm zone (K): its manifold's.
    static constexpr double kAmbientTemperature = 298.0;

    // setup: the port's set-up block (what it lacks reads as zero); port: 0-based;
    // psatTubeGas: the relation of the gas the Psat tube holds (none: the block's tables
    // alone). The physics keeps what it reads: the block and the relation may go before it does.
    CDemoRunPhysics(std::span<const std::uint8_t> setup, int port,
                    const CGasCompressibilityBase* psatTubeGas = nullptr);

    // Whether the run takes readings with its points (a reading as it starts and one with
    // each point): of the Po tube, or of the Psat gas for a Po calculated from it; or
    // measures Po once over the sample (one reading, reported with the free spaces).
    bool MeasuresPoReadings() const;
    bool MeasuresPoOverSample() const;
    // Whether the readings are the Psat gas's, for a Po calculated from them.
    bool ReadsPsatGas() const;
    // What the run reads, whenever and on whichever port: the Po tube the adsorptive's
    // saturation pressure at the bath; the Psat gas its own there (the block's Po without
    // its table); 760 mmHg without a relation, grid or table to go by. A pressure at or above
    // the p° transducer's full scale reads as the scale's end: a run that reads p° then takes
    // no reading (neither with its points nor over the sample) and goes by the block's p°.
    double PoReading() const;

    // The Po the run runs over, steady through the run, as the program reckons it from
    // what the run reports.
    double PoAt() const;
    // The Po the sample condenses at: PoAt, but for an absolute pressure table (whose block
    // names an entered Po of 1000 mmHg, its targets over 1000) the adsorptive's saturation
    // pressure at the bath (760 mmHg without its table).
    double SamplePoAt() const;
    bool HasAbsoluteTable() const { return m_absoluteTable; }
    // The highest pressure a point reaches: below the Po the sample condenses at, where a
    // gas would condense (for an entered Po, below the adsorptive's saturation pressure at
    // the bath too), below the full scale of the 1000-Torr transducers that read it (each by
    // kHighestRatio), and no higher than the manifold takes with the adsorptive (its maximum
    // manifold pressure in the block; none when the block names none).
    double HighestPressure() const;
    // The pressure of a target (a ratio to PoAt), up to the highest pressure.
    float PressureAt(float target) const;
    // The pressure a target asks for (a ratio to PoAt, unbounded), and whether the run can
    // dose to it and measure it: a target above the highest pressure, or at or above the
    // full scale of the transducer the run reads its points on (which reads the scale's
    // end there), is not reached, and gives no point.
    double TargetPressure(float target) const;
    bool Reaches(float target) const;
    // Whether the transducer the run reads its points on reads a pressure (mmHg) as itself:
    // below its full scale, where one bounds the run.
    bool ReadsPressure(double pressure) const;

    // Whether the block asks for the free spaces to be measured, and the values the run
    // measures on its port (cm3 STP).
    bool MeasuresFreeSpace() const;
    static float MeasuredWarmFreeSpace(int port);
    static float MeasuredColdFreeSpace(int port);

    // The simulated sample's isotherm: cm3 STP adsorbed per gram at relative pressure x.
    static double AdsorbedPerGram(double x, int port);
    // The cumulative quantity dosed (cm3 STP) that holds the sample at a pressure whose
    // ratio to the Po of its moment is x.
    double QuantityDosed(double pressure, double x) const;
    // The gas the free space holds at a pressure (cm3 STP).
    double FreeSpaceGas(double pressure) const;

    double BathTemperature() const { return m_bath; }
    double Mass() const { return m_mass; }

private:
    int m_port;
    std::uint8_t m_kind;
    double m_bath;
    double m_mass;
    // The Po of the kinds that take it from the block or the Psat gas, or of a kind whose p°
    // reading lies beyond the p° transducer (0: the others).
    double m_fixedPo;
    // Whether the run would read p° (or the Psat gas) at or above the p° transducer's full
    // scale: it reads none then.
    bool m_poBeyondScale = false;
    double m_psatAtBath;
    // Whether the block's grid or table gave it (else it is the 760 mmHg taken without them).
    bool m_psatKnown = false;
    // What the Psat gas reads, for a Po calculated from it (the block's Po standing in for a
    // reading beyond the p° transducer).
    double m_psatGasReading;
    // The pressure in the p° tube: the Psat gas's saturation pressure at the bath for a Po
    // calculated from it, else the adsorptive's.
    double m_tubePressure = 0.0;
    bool m_absoluteTable;
    // The maximum manifold pressure (mmHg; 0: none named).
    double m_manifold;
    // The full scale of the transducer the run reads its points on, where it bounds them
    // (mmHg; 0: none): the 10-Torr transducer's for an adsorptive with the krypton mark.
    double m_fullScale;
    bool m_measuresFreeSpace;
    float m_enteredWarm;
    float m_enteredCold;
    // The gas law the block asks for: the nonideality factor, or the property grid (read
    // whatever the block asks: its saturation relation counts either way).
    bool m_usesNonidealityFactor;
    float m_nonidealityFactor;
    // The free-space factor and nonideality correction the program reduces a run's points
    // with: the gas the free space holds by the nonideality factor, as the program reckons
    // it, so that a point reduces to what the analyser said the sample holds.
    double m_freeSpaceFactor;
    double m_nonidealityCorrection;
    CGasCompressibilityTable m_gas;
};
