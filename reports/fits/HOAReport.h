#pragma once
// CHOAReport: the isosteric heat of adsorption of one material from its adsorption
// isotherms measured at several bath temperatures, one sample file each. For every
// quantity adsorbed that at least two samples contribute, the pressure at which each of
// them adsorbs it is located on its isotherm, ln P is fitted against 1/T (an isostere) and
// the heat is -R times the slope. The report is made over its editor, computed, produced
// into a report document and discarded; nothing of it is stored.

#include <cstdint>
#include <vector>

#include "core/data/DynamicTable.h"
#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "reports/model/graph/LinearFitRecord.h"
#include "storage/reflection/VXPoint.h"

class CPressureTableBase;
class CReportDataItemBase;
class CReportGraphData;
class CReportHeaderData;
class CReportModel;
class CReportTypeData;
class IHOAReportEditor;

// One sample file of the report.
class CHOASampleData {
public:
    CFileSpec file;
    double temperature = 0.0;              // DBathTemp, K
    TDynamicTableBase<double, 0> quantities;  // DVolumeAds ticked for it, in the editor's order

    double GetTemperature() const { return temperature; }
    // The table's default entry (0) out of range.
    double GetQuantity(int index) const;
};

// One isostere: the points (1/T, ln P) of the samples that contribute its quantity.
class CHOAIsostere {
public:
    // The gas constant, kJ/(mol K).
    static constexpr double kGasConstant = 0.00831441;

    double quantity = 0.0;  // DVolumeAds, cm3/g STP
    TDynamicTableBase<CVXPoint, 0> points;
    SLinearFit fit;

    // DHeatOfAdsorption, kJ/mol; 0 when the fit is not valid.
    double GetHeatOfAdsorption() const;
    double GetHeatUncertainty() const;
};

class CHOAReport {
public:
    // The codes AddIsosterePoints answers; the gathered text is the next string.
    static constexpr int kNoQuantityOnIsotherm = 7200;

    explicit CHOAReport(IHOAReportEditor* editor);
    virtual ~CHOAReport();
    CHOAReport(const CHOAReport&) = delete;
    CHOAReport& operator=(const CHOAReport&) = delete;

    // Processes every sample, fits the isosteres; false (after warning) without isosteres.
    virtual bool Calculate();
    // Builds the pages the editor asks for and hands the document to the report output;
    // a document for the screen is made again in the units chosen later.
    void Generate();
    // The pages the editor asks for, into the model; titled when it goes to the screen.
    // False when a page could not be made.
    bool FillDocument(CReportModel& model, bool onScreen);
    // Quiet: what goes wrong with samples is not told again (a remake of a report made).
    void SetQuiet(bool quiet) { m_quiet = quiet; }
    // By sample, whether it added points in the last Calculate.
    const std::vector<bool>& GetContributions() const { return m_contributed; }

    // Reads one sample and adds its points; false when it added none. Texts of failures
    // that are not shown at once are appended to texts.
    bool ProcessSample(const CFileSpec& file, int sample, std::vector<CStr>& texts);
    // Locates the sample's quantities on its adsorption points (pressure column 3,
    // quantity column 4) and appends the isostere points; 0, or kNoQuantityOnIsotherm.
    int AddIsosterePoints(int sample, const CPressureTableBase& adsorption, int count);

    // Pages.
    static CStr GetPageTitle(int page);
    virtual void FillHeader(CReportHeaderData& header);
    virtual int WritePage(int page, CReportModel& model, CReportTypeData& report, int value);
    virtual int WriteTablePage(CReportModel& model, CReportTypeData& report, int value,
                               const TDynamicTableBase<CHOAIsostere, 0>& isosteres, unsigned titleId);
    virtual int WriteIsostereGraph(CReportModel& model, CReportTypeData& report, int value);
    virtual int WriteHeatGraph(CReportModel& model, CReportTypeData& report, int value);
    // False when the curve could not be made.
    bool AddIsostereCurve(const CHOAIsostere& isostere, CReportModel& model, CReportGraphData& graph);
    bool AddHeatCurve(CReportModel& model, CReportGraphData& graph);

    const TDynamicTableBase<CHOASampleData, 0>& GetSamples() const { return m_samples; }
    const TDynamicTableBase<CHOAIsostere, 0>& GetIsosteres() const { return m_isosteres; }
    TDynamicTableBase<CHOAIsostere, 0>& GetIsosteres() { return m_isosteres; }

private:
    TDynamicTableBase<CHOASampleData, 0> m_samples;
    TDynamicTableBase<CHOAIsostere, 0> m_isosteres;
    IHOAReportEditor* m_editor;
    bool m_quiet = false;
    std::vector<bool> m_contributed;

    void Warn(const CStr& text) const;
};

// Pressures at which the isotherm (quantities against pressures, in stored order) adsorbs
// each target: 0 below the first quantity, the first pressure at it; the first target
// above the last quantity and all after it are not handled. The number handled.
int InterpolatePressuresAtQuantities(int count, const double* pressures, const double* quantities, int targetCount,
                                     const double* targets, double* results);

// Removes the isosteres of fewer than two points and fits a line through each other one.
void FitIsosteres(TDynamicTableBase<CHOAIsostere, 0>& isosteres);

// How well a bath temperature is known, K, and the largest share of a heat that the
// temperatures' uncertainty alone may leave uncertain (see HOAIsosteres.cpp).
constexpr double kHOABathTemperatureUncertainty = 0.01;
constexpr double kHOALargestRelativeHeatUncertainty = 0.1;
// The relative uncertainty of the isostere's slope (and so of its heat) that the
// uncertainty of its samples' bath temperatures alone gives; infinite when its points do
// not span two temperatures.
double HeatUncertaintyFromTemperatures(const CHOAIsostere& isostere);
// Removes the isosteres whose temperatures lie too close together for a heat: those whose
// heat the temperatures alone leave more uncertain than the largest share. Answers the
// quantities removed, with the span of their temperatures (K) and the span needed.
struct SCloseTemperatures {
    std::vector<double> quantities;
    double span = 0.0;
    double needed = 0.0;
};
SCloseTemperatures RemoveIsosteresOfCloseTemperatures(TDynamicTableBase<CHOAIsostere, 0>& isosteres);
