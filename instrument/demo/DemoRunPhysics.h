#pragma once
// The simulated analyser's physics of one port's run, read from the port's set-up block:
// the Po it runs over (entered, read from the adsorptive's saturation pressure at the
// bath, measured by the simulated Po tube, 750 to 759 mmHg and a port's more, or
// calculated from the readings of the Psat gas), the bath temperature, the free spaces it
// doses into, and the simulated sample's isotherm. A point's pressure stays below the Po
// the sample condenses at; its dose is what brings the sample to that pressure: the quantity the
// sample adsorbs there plus the gas left in the free space, reckoned with the gas law the
// block asks for, so that the program's reduction gives back a rising, non-negative
// isotherm for every Po, bath temperature and adsorptive.

#include <cstdint>
#include <functional>
#include <vector>

class CDemoRunPhysics {
public:
    // The Po readings a run that measures Po takes (ten, the first step of the run).
    static constexpr int kPoReadings = 10;
    // The highest ratio the simulated pressures reach: a gas at its Po would condense.
    static constexpr float kHighestRatio = 0.998f;

    // setup: the port's whole set-up block; port: 0-based.
    CDemoRunPhysics(const std::uint8_t* setup, int port);

    // Whether the run takes readings over the run (ten, reported as its summary): of the Po
    // tube, or of the Psat gas for a Po calculated from it; or measures Po once over the
    // sample (one reading, reported with the free spaces).
    bool MeasuresPoReadings() const;
    bool MeasuresPoOverSample() const;
    // Whether the readings are the Psat gas's, for a Po calculated from them.
    bool ReadsPsatGas() const;
    // Reading j of the run and the minute it is taken at: the Po tube's 750 + j + port
    // mmHg, or the Psat gas's saturation pressure at the bath (the block's Po without its
    // table) plus j + port mmHg.
    double PoReading(int j) const;
    static std::uint16_t PoReadingMinutes(int port, int j);

    // Po at a minute of the run as the program reckons it from what the run reports.
    double PoAt(std::uint16_t minutes) const;
    // The Po the sample condenses at: PoAt, but for an absolute pressure table (whose block
    // names an entered Po of 1000 mmHg, its targets over 1000) the adsorptive's saturation
    // pressure at the bath (760 mmHg without its table).
    double SamplePoAt(std::uint16_t minutes) const;
    bool HasAbsoluteTable() const;
    // The pressure of a target (a ratio to PoAt) at a minute of the run: below the Po the
    // sample condenses at, where a gas would condense.
    float PressureAt(float target, std::uint16_t minutes) const;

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
    // The gas the free space holds at a pressure (cm3 STP); as a function of the pressure,
    // its gas data read once, for the many pressures a search tries.
    double FreeSpaceGas(double pressure) const;
    std::function<double(double)> FreeSpaceGasAt() const;

    double BathTemperature() const { return m_bath; }
    double Mass() const { return m_mass; }

private:
    double PsatAtBath() const;
    // The readings as the program reads them at a minute: the first before the first
    // reading, the last after the last, on the line between two readings.
    double ReadingAt(std::uint16_t minutes) const;

    const std::uint8_t* m_setup;
    int m_port;
    std::uint8_t m_kind;
    double m_bath;
    double m_mass;
};
