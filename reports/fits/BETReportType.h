#pragma once
// CBETReportType: the BET surface-area report (number 103), stored in block 311 of the
// sample's report options. This part holds its options: which pages it writes, how its
// two plots scale, the interpolation table, the report and fit pressure ranges and the
// switch that makes it compute from the table instead of the measured points; their
// stored record in every version, and the converter of the oldest formats' settings.
//
// The run over the isotherms, the pages and the checks are not here yet: the type
// computes nothing (DoInitReport false) and fails no check.

#include <cstdint>
#include <memory>

#include "conditions/tables/PressureTable.h"
#include "reports/framework/ReportType.h"
#include "storage/reflection/VXPoint.h"

class CBETReportType : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 103;
    static constexpr std::uint16_t kBlockId = 311;
    static constexpr std::uint8_t kVersion = 7;
    static constexpr unsigned int kEditorTemplate = 5112;
    static constexpr unsigned int kNameText = 5201;
    static constexpr unsigned int kReportNameText = 5169;

    enum BaseReportEnum : int { Table = 0, BETPlot = 1, IsothermPlot = 2, SummaryItem = 3 };
    enum FlagEnum : int { AutoX = 0, AutoY = 1, Overlay = 2, Overlay2 = 3, AutoX2 = 4, AutoY2 = 5 };
    enum ScaleEnum : int { Min = 0, Max = 1, Min2 = 2, Max2 = 3 };
    static constexpr int kPageFlagCount = 4;
    static constexpr int kGraphFlagCount = 6;
    static constexpr int kScaleCount = 4;

    CBETReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CBETReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CBETReportType() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetReportName() const override;
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }

    // The checks come with the calculation; until then nothing fails.
    bool ValidationFailed(GADList&) override { return false; }
    // Nothing is computed yet, so the report is not generated.
    bool DoInitReport(GADList&, unsigned int) override { return false; }

    void SetLegacySelected(bool selected) override;
    std::unique_ptr<COldReportConverter> CreateOldConverter() override;

    // ---- Stored form --------------------------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options ------------------------------------------------------------------------
    std::uint16_t GetPageFlag(BaseReportEnum which) const { return m_pageFlags[which]; }
    void SetPageFlag(BaseReportEnum which, std::uint16_t on) { m_pageFlags[which] = on; }
    std::uint16_t GetGraphFlag(FlagEnum which) const { return m_graphFlags[which]; }
    void SetGraphFlag(FlagEnum which, std::uint16_t on) { m_graphFlags[which] = on; }
    const CVXPoint& GetScalePoint(ScaleEnum which) const { return m_scale[which]; }
    void SetScalePoint(ScaleEnum which, const CVXPoint& point) { m_scale[which] = point; }
    CPressureTable& GetReportTable() { return m_table; }
    const CPressureTable& GetReportTable() const { return m_table; }
    double GetFitLowerBound() const { return m_fitLower; }
    double GetFitUpperBound() const { return m_fitUpper; }
    void SetFitBounds(double lower, double upper);
    std::uint16_t GetUseTable() const { return m_useTable; }
    void SetUseTable(std::uint16_t on) { m_useTable = on; }

private:
    friend class COldBETReportConverter;

    void Construct();

    std::uint16_t m_pageFlags[kPageFlagCount] = {};
    std::uint16_t m_graphFlags[kGraphFlagCount] = {};
    CVXPoint m_scale[kScaleCount];
    CPressureTable m_table;
    double m_fitLower = 0.0;
    double m_fitUpper = 0.0;
    std::uint16_t m_useTable = 0;
};

// The captions of the three enumerations; any other value gives the text of 3433.
CStr BETPageFlagCaption(int value);
CStr BETGraphFlagCaption(int value);
CStr BETScaleCaption(int value);
