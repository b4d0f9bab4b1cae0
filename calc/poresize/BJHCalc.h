#pragma once
// The BJH / Dollimore-Heal engine: a mesopore size distribution from one
// branch of an isotherm, in the pore-length formulation. The isotherm is
// walked from high to low relative pressure; each step forms a group of pores
// whose core empties by capillary evaporation (Kelvin equation) while the film
// thins in the groups found before. Everything is computed in the constructor;
// failure is only a status. The results within the diameter range are two
// distributions, of pore area (m²/g) and of pore volume (cm³/g).

#include <cstdint>

#include "calc/poresize/PoreDistribution.h"
#include "isotherm/numeric/NumVector.h"

class CThicknessFunction;

class CBJHCalc {
public:
    enum ECorrection : std::int32_t { Standard = 0, KrukJaroniecSayari = 1, Faas = 2 };

    enum EStatus : std::int32_t {
        Computed = 0,
        TooFewPoints = 1,
        TooFewAfterFilter = 2,
        NoGroup = 3,
        NoGroupInRange = 4,
        NoThicknessFunction = 5,
        BadPropertyFactor = 6,
        BadDensityFactor = 7,
        NotComputed = 8,
    };

    struct SInput {
        CNumVector<double> relativePressures;
        CNumVector<double> quantities;  // cm³/g STP
        const CThicknessFunction* thickness = nullptr;  // not owned
        std::uint8_t bjh = 1;                           // 0 Dollimore-Heal
        std::uint8_t adsorption = 0;                    // rising pressures, reversed here
        ECorrection correction = Standard;
        double densityConversion = 1.0;  // liquid volume per volume of gas at STP
        double propertyFactor = 1.0;     // A, Å
        double openFraction = 0.0;       // f, pores open at both ends
        double maxDiameter = 1.0;        // Å
        double minDiameter = 1.0;        // Å
    };

    CBJHCalc();
    explicit CBJHCalc(const SInput& input);

    std::int32_t GetStatus() const { return m_status; }
    int GetGroupCount() const { return m_groupCount; }
    unsigned GetGroupsInRange() const { return m_groupsInRange; }
    unsigned GetFirstGroupInRange() const { return m_firstInRange; }
    double GetTotalArea() const { return m_cumulativeArea; }
    double GetTotalVolume() const { return m_cumulativeVolume; }

    // The groups in range (boundaries and pressures: one more, from the first
    // group's upper boundary on).
    void GetMeanDiameters(CNumVector<double>& out) const;
    void GetBoundaryDiameters(CNumVector<double>& out) const;
    void GetBoundaryPressures(CNumVector<double>& out) const;
    void GetIncrementalArea(CNumVector<double>& out) const;
    void GetIncrementalVolume(CNumVector<double>& out) const;

    void GetCumulativeArea(CNumVector<double>& out, bool fromFirst) const;
    void GetCumulativeVolume(CNumVector<double>& out, bool fromFirst) const;
    bool GetAreaDensity(CNumVector<double>& out, bool smooth) const;
    bool GetVolumeDensity(CNumVector<double>& out, bool smooth) const;
    bool GetAreaLogDensity(CNumVector<double>& out, bool smooth) const;
    bool GetVolumeLogDensity(CNumVector<double>& out, bool smooth) const;

    const CBJHPoreDistribution& GetAreaDistribution() const { return m_areaDistribution; }
    const CBJHPoreDistribution& GetVolumeDistribution() const { return m_volumeDistribution; }

private:
    bool Prepare(const SInput& input);
    double KelvinRadius(double p) const;
    double KelvinPressure(double diameter) const;
    double Thickness(double p) const;
    void DollimoreHealPass();
    void StandardPass();
    void FaasPass();
    void ResultStage();
    void CopyRange(const CNumVector<double>& from, unsigned count, CNumVector<double>& out) const;

    ECorrection m_correction = Standard;
    std::uint8_t m_bjh = 1;
    std::uint8_t m_adsorption = 1;
    double m_propertyFactor = 1.0;
    double m_densityConversion = 1.0;
    double m_maxDiameter = 1.0;
    double m_minDiameter = 1.0;
    double m_openFraction = 1.0;
    double m_cumulativeArea = -1.0;
    double m_cumulativeVolume = -1.0;
    std::int32_t m_status = NotComputed;
    int m_groupCount = 0;
    unsigned m_groupsInRange = 0;
    unsigned m_firstInRange = 0;
    int m_endOfRange = 0;
    const CThicknessFunction* m_thickness = nullptr;
    CNumVector<double> m_pressures;
    CNumVector<double> m_quantities;
    CNumVector<double> m_boundaries;
    CNumVector<double> m_boundaryPressures;
    CNumVector<double> m_meanDiameters;
    CNumVector<double> m_lengths;
    CBJHPoreDistribution m_areaDistribution;
    CBJHPoreDistribution m_volumeDistribution;
};

// 2 (t(P) − A / ln P): the pore diameter of a relative pressure without
// corrections (Å). 0 without a thickness function or for P not inside (0, 1).
double BJHPoreDiameter(double relativePressure, double propertyFactor, const CThicknessFunction* thickness);
