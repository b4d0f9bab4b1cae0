#pragma once
// CBETReportType: the BET surface-area report (number 103), stored in block 311 of the
// sample's report options. It keeps which pages it writes, how its two plots scale,
// the interpolation table, the report and fit pressure ranges and the switch that makes
// it compute from the table instead of the measured points. A run turns the sample and
// each overlay into one BET calculation; the pages, the result checks, the results other
// reports read and the two graphs of its interactive editor come from those.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "conditions/tables/PressureTable.h"
#include "core/text/Str.h"
#include "reports/framework/ReportType.h"
#include "storage/reflection/VXPoint.h"

class CNumBETCalculation;
class CRSGraphAxisData;
class CRSGraphCurveData;
class CReportGraphData;
class CReportParamTable;
struct SBETCalcInput;

class CBETReportType : public CReportType {
public:
    static constexpr std::uint16_t kReportNumber = 103;
    static constexpr std::uint16_t kBlockId = 311;
    static constexpr std::uint8_t kVersion = 7;
    static constexpr unsigned int kEditorTemplate = 5112;
    static constexpr unsigned int kInteractiveTemplate = 5452;
    static constexpr unsigned int kNameText = 5201;
    // The program option flag that makes the report available; this model sets it at start.
    static constexpr std::uint32_t kOptionIndex = 0;
    static constexpr unsigned int kReportNameText = 5169;
    // The title of the BET plot, on its page and in the interactive editor.
    static constexpr unsigned int kBETGraphTitle = 5202;
    static constexpr int kMaxDataItems = 26;

    enum BaseReportEnum : int { Table = 0, BETPlot = 1, IsothermPlot = 2, SummaryItem = 3 };
    enum FlagEnum : int { AutoX = 0, AutoY = 1, Overlay = 2, Overlay2 = 3, AutoX2 = 4, AutoY2 = 5 };
    enum ScaleEnum : int { Min = 0, Max = 1, Min2 = 2, Max2 = 3 };
    static constexpr int kPageFlagCount = 4;
    static constexpr int kGraphFlagCount = 6;
    static constexpr int kScaleCount = 4;

    CBETReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CBETReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CBETReportType() override;

    // ---- Identity and editors (BETReportType.cpp) ----------------------------------------
    std::uint16_t GetBlockId() const override { return kBlockId; }
    unsigned int GetEditorTemplateId() const override { return kEditorTemplate; }
    std::uint16_t GetReportNumber() const override { return kReportNumber; }
    CStr GetName() const override;
    CStr GetReportName() const override;
    CReportType* CreateInstance(CCoordSubset* owner) const override;
    CStr GetTypeName() const override;
    CStr GetOptionsTitle() const override;
    bool CanEdit() const override { return true; }
    bool HasPointExclusions() const override { return true; }
    int GetInteractivePageCount() override { return 1; }
    unsigned int GetInteractiveTemplateId() const override { return kInteractiveTemplate; }
    void SetLegacySelected(bool selected) override;
    void ForgetReadSummaryFlag() override;
    std::unique_ptr<COldReportConverter> CreateOldConverter() override;

    // ---- Stored form (BETReportType.cpp) -------------------------------------------------
    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return kVersion; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // ---- Options listing, XML, editors (BETReportTypeOptions.cpp) -------------------------
    CReportDataItemBase* AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                           const CExportOptions& options, CReportDataItemBase* after) override;
    void WriteXml(CXmlElementWriter& writer, pugi::xml_node reportOptions) const override;

    // ---- Options ------------------------------------------------------------------------
    std::uint16_t GetPageFlag(BaseReportEnum which) const { return m_pageFlags[which]; }
    void SetPageFlag(BaseReportEnum which, std::uint16_t on) { m_pageFlags[which] = on; }
    std::uint16_t GetGraphFlag(FlagEnum which) const { return m_graphFlags[which]; }
    void SetGraphFlag(FlagEnum which, std::uint16_t on) { m_graphFlags[which] = on; }
    const CVXPoint& GetScalePoint(ScaleEnum which) const { return m_scale[which]; }
    void SetScalePoint(ScaleEnum which, const CVXPoint& point) { m_scale[which] = point; }
    CPressureTable& GetReportTable() { return m_table; }
    const CPressureTable& GetReportTable() const { return m_table; }
    double GetFitLower() const { return m_fitLower; }
    double GetFitUpper() const { return m_fitUpper; }
    // Through the relative-pressure quantity's setter, which holds a value that shows as
    // a limit to that limit.
    void SetFitBounds(double lower, double upper);
    // As the interactive editor moves the fit range: stored without a range check.
    void SetFitRange(double lower, double upper);
    std::uint16_t GetUseTable() const { return m_useTable; }
    void SetUseTable(std::uint16_t on) { m_useTable = on; }
    // The members the options page binds its fields to.
    std::uint16_t* PageFlagMember(BaseReportEnum which) { return &m_pageFlags[which]; }
    std::uint16_t* GraphFlagMember(FlagEnum which) { return &m_graphFlags[which]; }
    CVXPoint& ScaleMember(ScaleEnum which) { return m_scale[which]; }
    double* FitLowerMember() { return &m_fitLower; }
    double* FitUpperMember() { return &m_fitUpper; }
    std::uint16_t& UseTableMember() { return m_useTable; }

    // ---- The run over the isotherms (BETReportTypeRun.cpp) --------------------------------
    bool UsesAllDataItems() const override;  // (BETPlot and Overlay) or (IsothermPlot and Overlay2)
    bool DoInitReport(GADList& isotherms, unsigned int count) override;
    // The calculation of the data index; past the list or empty: one shared empty
    // calculation (status 1, all results 0, cross-section 1).
    const CNumBETCalculation& GetCalculation(int index) const;
    // The engine's input for one isotherm, with that isotherm's own sample's options.
    void BuildCalcInput(SBETCalcInput& input, const GAD& isotherm);
    // Whether the report pressure table can be used with the isotherm (adds 5150 when not).
    bool CheckTableCoverage(const GAD& isotherm);
    bool IsInitialised() const { return m_initialised; }
    bool HasErrorPage() const override { return m_errorPage; }
    bool IsDataItemFailed(int index) const;

    // ---- Pages (BETReportTypePages.cpp) -----------------------------------------------------
    int GetPageCount() const override;
    CStr GetPageTitle(int page) const override;
    CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                   CReportDataItemBase* after) override;
    // The BET curve of data index d on the BET plot (fitted points, the other set linked,
    // the fit line); the isotherm curve with its linked BET model curve. The first curve.
    CRSGraphCurveData* AddBETCurve(CReportGraphData& graph, CReportModel& model, const CStr& caption, int index);
    CRSGraphCurveData* AddIsothermCurve(CReportGraphData& graph, CReportModel& model, const CStr& caption,
                                        int index);
    // The results of data index d as the table page shows them (the interactive page too).
    void AddResultRows(CReportParamTable& results, int index) const;

    // ---- Results and checks (BETReportTypeResults.cpp) -------------------------------------
    void ExportResults(SReportResults& results, int index) override;  // AddResults
    double GetSurfaceArea() const;
    // The BET area of any isotherm with its own sample's options; the calculation is dropped.
    double CalcSurfaceArea(const GAD& isotherm) override;
    // Each answers true when the check fails; with a table it adds its two-line row.
    bool CheckBETConstant(CReportParamTable* table = nullptr) const;
    bool CheckCorrelation(CReportParamTable* table = nullptr) const;
    bool CheckSurfaceArea(CReportParamTable* table = nullptr) const;
    bool CheckFitRange(CReportParamTable* table = nullptr) const;
    bool SupportsValidation() const override { return true; }
    CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                              CReportDataItemBase* after) override;  // AddCheckTable
    bool ValidationFailed(GADList& isotherms) override;                              // HasCheckFailures

    // ---- Graphs of the interactive editor (BETReportTypeGraphs.cpp) ------------------------
    int BuildBETGraph(CReportModel& model, CReportGraphData& graph, GADList& isotherms);
    int BuildRouquerolGraph(CReportModel& model, CReportGraphData& graph, GADList& isotherms);
    int RefreshBETGraph(CReportGraphData& graph, GADList& isotherms);
    int RefreshRouquerolGraph(CReportGraphData& graph, GADList& isotherms);
    void FillBETCurve(CRSGraphCurveData* curve, int index) const;
    void FillRouquerolCurve(CRSGraphCurveData* curve, int index) const;
    static void SetBETAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, bool isotherm);
    static void SetRouquerolAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y);

private:
    friend class COldBETReportConverter;
    friend void RegisterBETReportTypeDescription();

    // ---- Options (stored) ----
    std::uint16_t m_pageFlags[kPageFlagCount] = {};
    std::uint16_t m_graphFlags[kGraphFlagCount] = {};
    CVXPoint m_scale[kScaleCount];
    CPressureTable m_table;
    double m_fitLower = 0.0;
    double m_fitUpper = 0.0;
    std::uint16_t m_useTable = 0;

    // ---- Run-time members (not stored) ----
    std::vector<std::shared_ptr<CNumBETCalculation>> m_calculations;
    bool m_errorPage = false;
    std::array<std::uint8_t, kMaxDataItems> m_failed{};
    // Table page, BET plot page, isotherm page: each written once per object.
    std::array<std::uint8_t, 3> m_pagePending{1, 1, 1};
    CStr m_sampleHeader;
    std::array<CStr, kMaxDataItems - 1> m_overlayHeaders;
    CStr m_overlayNote;
    bool m_initialised = false;

    // ---- Page writing (BETReportTypePages.cpp) ----
    // What a page index shows: the error page, a BaseReportEnum page, or nothing.
    static constexpr int kErrorPage = -1;
    static constexpr int kNoPage = -2;
    int PageKind(int page) const;
    CReportDataItemBase* WriteTablePage(CReportModel& model, CReportTypeData* report, CReportDataItemBase* after);
    CReportDataItemBase* WriteBETPlotPage(CReportModel& model, CReportTypeData* report, const GADList& isotherms,
                                          CReportDataItemBase* after);
    CReportDataItemBase* WriteIsothermPage(CReportModel& model, CReportTypeData* report, const GADList& isotherms,
                                           CReportDataItemBase* after);
    // The isotherm's caption, marked when its data set failed.
    CStr CurveCaption(const GADList& isotherms, int index) const;
    int CurveCount(const GADList& isotherms) const;
};

// The captions of the three enumerations; any other value gives the text of 3433.
CStr BETPageFlagCaption(int value);
CStr BETGraphFlagCaption(int value);
CStr BETScaleCaption(int value);

// Registers the member description of the BET options (type caption 3403). Once at start-up.
void RegisterBETReportTypeDescription();
