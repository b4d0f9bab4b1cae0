#pragma once
// The sub-reports of the DFT report types: each one page of the report, switched on or
// off by the user, stored inside the report type's options. The result tables (pore
// result, isotherm, surface-energy result) and the goodness-of-fit graphs are here; the
// result graph has a file of its own (DFTResultGraph.h).

#include <cstdint>
#include <memory>
#include <vector>

#include "reports/model/reporttypes/BaseReport.h"
#include "reports/poresize/PoreColumns.h"

class CDFTCalc;
class CDFTReportType;
class CRSGraphCurveData;
class CReportColumnTable;
class CReportDataItemBase;
class CReportGraphData;
class CReportModel;
class CReportTypeData;
class GADList;

// The fits of a run: the sample's first, then each overlay's.
using CDFTResults = std::vector<std::shared_ptr<CDFTCalc>>;

class CDFTSubReport : public CBaseReport {
public:
    explicit CDFTSubReport(unsigned int nameId);
    ~CDFTSubReport() override;

    CStr GetTypeName() const override { return CStr(u"CDFTSubReport"); }
    // Writes the page below `after` and answers its last item; nothing here.
    virtual CReportDataItemBase* Generate(const CDFTReportType& type, const GADList& isotherms,
                                          const CDFTResults& results, CReportTypeData* page, CReportModel& model,
                                          CReportDataItemBase* after);
    // Whether the page draws the overlay samples.
    virtual bool OverlaysSamples() const { return false; }
};

// The fit summary, the pore summary and the distribution in the chosen columns.
// Stored form, version 2: the u16 switch, then the column choice's own record (16 bytes
// with the version). A version-1 record holds the switch only; the columns take their
// defaults.
class CDFTPoreResultTable : public CDFTSubReport {
public:
    static constexpr unsigned int kNameId = 7431;
    static constexpr unsigned int kColumnChooser = 1382;

    CDFTPoreResultTable();
    ~CDFTPoreResultTable() override;

    CStr GetTypeName() const override { return CStr(u"CDFTPoreResultTable"); }
    bool CanEdit() const override { return true; }

    void SetDefaults() override;
    std::uint8_t GetVersion() const override { return 2; }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

    // The column chooser over the choice, under the program's main window, titled with
    // the table's name. False when the user cancelled (the choice is as it was); the
    // editor that asked marks itself changed on true.
    bool EditColumns();

    // The positions of the choice that show a column (a value past the ten counts too).
    std::uint16_t CountColumns() const;
    // Model rows, pore summary, then the distribution in the chosen columns.
    CReportDataItemBase* Generate(const CDFTReportType& type, const GADList& isotherms, const CDFTResults& results,
                                  CReportTypeData* page, CReportModel& model, CReportDataItemBase* after) override;
    // One column per chosen position, titled, with the result's series in display units;
    // a series shorter than the bins (the derivatives below two bins) gives what it has.
    void WriteColumns(CReportColumnTable& table, const CDFTCalc& result) const;
    CPoreColumns& GetColumns() { return *m_columns; }
    const CPoreColumns& GetColumns() const { return *m_columns; }

private:
    friend void RegisterDFTSubReportDescriptions();
    std::unique_ptr<CPoreColumns> m_columns;
};

// The fit summary and the measured and fitted isotherm point by point.
class CDFTIsothermTable : public CDFTSubReport {
public:
    static constexpr unsigned int kNameId = 7400;
    CDFTIsothermTable();
    CStr GetTypeName() const override { return CStr(u"CDFTIsothermTable"); }
    CReportDataItemBase* Generate(const CDFTReportType& type, const GADList& isotherms, const CDFTResults& results,
                                  CReportTypeData* page, CReportModel& model, CReportDataItemBase* after) override;
};

// The fit summary, the total surface area and the adsorption-energy distribution.
class CDFTSurfaceEnergyResultTable : public CDFTSubReport {
public:
    static constexpr unsigned int kNameId = 7430;
    CDFTSurfaceEnergyResultTable();
    CStr GetTypeName() const override { return CStr(u"CDFTSurfaceEnergyResultTable"); }
    CReportDataItemBase* Generate(const CDFTReportType& type, const GADList& isotherms, const CDFTResults& results,
                                  CReportTypeData* page, CReportModel& model, CReportDataItemBase* after) override;
};

// The measured and fitted isotherm over a logarithmic or a linear pressure axis (fixed
// when made, not stored).
class CDFTGoodnessOfFitGraph : public CDFTSubReport {
public:
    static constexpr unsigned int kLogNameId = 7396;
    static constexpr unsigned int kLinearNameId = 7397;
    // The curves: the sample's measured and fitted isotherm, the dual sample's.
    enum ECurve : int { Measured = 0, Fitted = 1, DualMeasured = 2, DualFitted = 3 };
    explicit CDFTGoodnessOfFitGraph(bool logPressureAxis);
    CStr GetTypeName() const override { return CStr(u"CDFTGoodnessOfFitGraph"); }
    bool HasLogPressureAxis() const { return m_logPressureAxis; }
    // The graph of the sample's fit (and the dual sample's), the deviation as subtitle.
    CReportDataItemBase* Generate(const CDFTReportType& type, const GADList& isotherms, const CDFTResults& results,
                                  CReportTypeData* page, CReportModel& model, CReportDataItemBase* after) override;
    // An empty curve of the kind over two new columns, styled by kind.
    static CRSGraphCurveData* AddFitCurve(CReportModel& model, CReportGraphData& graph, const CStr& title, int kind);

private:
    bool m_logPressureAxis;
};

// The fit's deviation and the distribution's roughness against the smoothing value, in
// the interactive editor; not a report page.
class CDFTGoodnessVsSmoothing : public CDFTSubReport {
public:
    static constexpr unsigned int kNameId = 7440;
    explicit CDFTGoodnessVsSmoothing(CDFTReportType* reportType);
    CStr GetTypeName() const override { return CStr(u"CDFTGoodnessVsSmoothing"); }
    CDFTReportType* GetReportType() const { return m_reportType; }

private:
    CDFTReportType* m_reportType;
};

// Registers the descriptions of the pore columns and of the DFT pages (the result
// graph's too). Once at start-up; a repeated call changes nothing.
void RegisterDFTSubReportDescriptions();
