#pragma once
// The free-space model of a run: the warm free space (the whole tube at ambient
// temperature), the cold free space (the sample part in the bath), the
// free-space factor of the warm and cold split and the analysis port's volume,
// which the getters add on request. Free spaces are gas volumes reduced to
// 273.15 K (cm3). The subclasses differ only in how the values are obtained.

class CTemperatureInfo;

class CFreeSpace {
public:
    CFreeSpace(double warm, double cold, double factor, double portVolume)
        : m_warm(warm), m_cold(cold), m_factor(factor), m_portVolume(portVolume)
    {
    }
    virtual ~CFreeSpace() = default;

    double GetWarmFreeSpace(bool withPortVolume) const { return m_warm + (withPortVolume ? m_portVolume : 0.0); }
    double GetColdFreeSpace(bool withPortVolume) const { return m_cold + (withPortVolume ? m_portVolume : 0.0); }
    double GetFreeSpaceFactor() const { return m_factor; }
    double GetPortVolume() const { return m_portVolume; }

protected:
    double m_warm = 0.0;
    double m_cold = 0.0;
    double m_factor = 0.0;
    double m_portVolume = 0.0;
};

// Warm and cold free space as entered in the analysis conditions.
class CEnteredFreeSpace : public CFreeSpace {
public:
    CEnteredFreeSpace(double warm, double cold, double factor, double portVolume)
        : CFreeSpace(warm, cold, factor, portVolume)
    {
    }
};

// Warm and cold free space as the analyser measured them.
class CMeasuredFreeSpace : public CFreeSpace {
public:
    CMeasuredFreeSpace(double warm, double cold, double factor, double portVolume)
        : CFreeSpace(warm, cold, factor, portVolume)
    {
    }
};

// The blank tube's free spaces less the sample's own volume (mass / density),
// reduced at the ambient and at the analysis temperature of the run.
class CCalculatedFreeSpace : public CFreeSpace {
public:
    CCalculatedFreeSpace(const CTemperatureInfo& temperatures, double blankWarm, double blankCold, double mass,
                         double density, double factor, double portVolume);
};
