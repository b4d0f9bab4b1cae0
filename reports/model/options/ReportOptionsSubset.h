#pragma once
// The report-options section of a sample, method or default-sample file (block 304):
// the base's selection, texts, logo and overlays, plus the sample tube's inside
// diameter and the thermal-transpiration switch that the collected data uses when it
// recomputes pressures, and the imported pore-size distributions.
//
// Stored record, version 4: the base body (layout 3), then f64 inside diameter, i16
// thermal-transpiration switch and the imported data sets' list record. Versions 2
// and 3 have no list record (the imported sets stay as they were); version 1 has its
// own older layout (ReadVersion1). A record that breaks off, a damaged imported list or a
// version byte it does not read gives the defaults (the imported sets of a damaged list
// are gone, never half read), and the read fails.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/model/options/ReportOptionsBase.h"

class CReportOptionsSubset : public CReportOptionsBase {
public:
    static constexpr std::uint8_t kVersion = 4;
    static constexpr std::uint16_t kTypeId = 304;
    static constexpr double kDefaultInsideDiameter = 9.53;
    static constexpr double kMinInsideDiameter = 1.0;
    static constexpr double kMaxInsideDiameter = 12.0;

    // The section of a document; the report list holds what the catalogue makes for it.
    CReportOptionsSubset(CCoordSubset* parent, const std::vector<ReportTypeMaker>& catalogue);
    // A root section bound to no file.
    CReportOptionsSubset(Hub* hub, const std::vector<ReportTypeMaker>& catalogue);
    // The root section of a stand-alone report-options file (*.RPO), attached to it and
    // read from its own block (the report types' blocks follow with ReadFromFile).
    CReportOptionsSubset(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag,
                         const std::vector<ReportTypeMaker>& catalogue);
    // A stand-alone report-options file bound through the hub in the open mode.
    CReportOptionsSubset(Hub* hub, const CFileSpec& spec, int openMode, const std::vector<ReportTypeMaker>& catalogue)
        : CReportOptionsBase(hub, spec, openMode)
    {
        m_reports.Build(catalogue, this);
    }
    ~CReportOptionsSubset() override;

    std::uint16_t GetTypeId() const { return kTypeId; }
    std::uint16_t GetBlockId() const override { return GetTypeId(); }

    double GetInsideDiameterOfTube() const { return m_insideDiameter; }
    // Stores only 1.0 <= diameter <= 12.0; false and no change otherwise.
    bool SetInsideDiameterOfTube(double diameter);
    std::int16_t GetUseThermTransCorrection() const { return m_useThermTrans; }
    void SetUseThermTransCorrection(std::int16_t on) { m_useThermTrans = on; }
    CImportedPoreDataSetList& GetImportedPoreDataSets() { return m_imported; }
    // The analysis adsorptive of the document is now the named gas: every report type
    // that follows it (the HK parameter table, the summary's single-point pressure)
    // hears of it.
    void OnAdsorptiveChanged(const CStr& adsorptiveName);
    const CImportedPoreDataSetList& GetImportedPoreDataSets() const { return m_imported; }

    // ---- Stored form -------------------------------------------------------------------
    // The base's blocks; a root section then marks its file as a report-options file
    // (attribute 0 the registered text of type 304, 1 "V01.00", 2 "ROpts", 4 the
    // description) and commits it.
    int WriteToFile(CSubsetFile* file) override;
    // The base defaults, diameter 9.53 and the switch off; the imported sets stay. A
    // root section holding its file for writing (mode 4) also marks the file
    // (attributes 0 when empty, 1 and 2).
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    bool AcceptsNewerVersion(std::uint8_t) const override { return false; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    friend void RegisterReportOptionsSubsetDescription();

    // The version-1 layout: selection, fixed 8-bit texts, diameter and switch, two
    // dropped words, the overlays and the old report-list block. Afterwards the title
    // is shown and the logo is not; the smoothing switch and imported sets stay. The
    // selected types carry the legacy mark (every other type's mark is cleared first,
    // as the marks outlive one read), and the types derive from the marks.
    std::uint16_t ReadVersion1(std::istream& in);
    // The overlay selector offers the files the main frame lists for sample documents.
    void SetOverlaySelection();
    // A stored diameter outside the accepted range (or not a number) would spoil every
    // corrected pressure: the default takes its place.
    void TakeStoredDiameter(double diameter);

    double m_insideDiameter = kDefaultInsideDiameter;
    std::int16_t m_useThermTrans = 0;
    CImportedPoreDataSetList m_imported;
};

// Registers the member description of CReportOptionsSubset (the base part, the
// diameter, the switch and the imported sets). Called once at start-up.
void RegisterReportOptionsSubsetDescription();
