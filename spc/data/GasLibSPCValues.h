#pragma once
// CGasLibSPCValues: one working-out of the SPC values of a gas-adsorption sample for
// CGasLibSPCData::Compute. It opens the sample read-only, makes the sample's isotherm
// data item, initialises the reports that the list's variables need, and takes each
// variable's value as the catalogue of ids 100 to 156 says.

#include <array>
#include <cstdint>
#include <memory>

#include "core/time/TimeStamp.h"

class CBaseSPCVarList;

// Id 146: 6 / (area x density) x 10^4, 0 when the product is 0.
double SPCNanoparticleSize(double area, double density);
// Ids 125, 126, 151, 152: 4V/A x 10^4 (not finite for an area of 0).
double SPCAverageWidth(double volume, double area);
class CCoordSubset;
class CGasAdsSample;
class CReportType;
class GADList;

class CGasLibSPCValues {
public:
    // The reports the catalogue reads, by report number.
    enum EReport : int {
        kSummary, kBET, kLangmuir, kTPlot, kBJHAd, kBJHDes, kHK, kDubinin, kMP,
        kAlphaS, kDFTPoreSize, kDFTSurfaceEnergy, kDHAd, kDHDes, kDFTDualModel, kReportCount, kNone = kReportCount
    };

    explicit CGasLibSPCValues(const CCoordSubset& section);
    ~CGasLibSPCValues();
    CGasLibSPCValues(const CGasLibSPCValues&) = delete;
    CGasLibSPCValues& operator=(const CGasLibSPCValues&) = delete;

    // Opens the section's sample file read-only; false when it cannot be opened or the
    // sample holds no data.
    bool Open();
    // Looks the reports up, marks those the list needs and initialises them.
    void PrepareReports(const CBaseSPCVarList& list);
    // The collected data's analysis end.
    CTimeStamp GetAnalysisEnd() const;
    // The value of the id; false when the id gives none for this sample.
    bool Take(std::int16_t id, double& value);

    // The report a catalogue id needs (kNone for the sample's own values); the BET
    // variables also need the summary (NeedsSummaryToo).
    static EReport NeededReport(std::int16_t id);
    static bool NeedsSummaryToo(std::int16_t id);
    // The report number of a catalogue report.
    static std::uint16_t ReportNumber(EReport report);

private:
    bool TakeSampleValue(std::int16_t id, double& value) const;
    bool TakeReportValue(std::int16_t id, double& value);
    bool SummaryPoreVolumes();
    bool SummaryPoreWidths();
    template <class T>
    T* Report(EReport report) const;

    const CCoordSubset& m_section;
    std::unique_ptr<CGasAdsSample> m_sample;
    std::unique_ptr<GADList> m_isotherms;
    std::array<CReportType*, kReportCount> m_reports{};
    std::array<bool, kReportCount> m_ready{};
    // The summary's pore-volume and pore-width calculations are tried until they first
    // succeed, then serve both ids of their pair.
    bool m_poreVolumesDone = false;
    bool m_poreWidthsDone = false;
};
