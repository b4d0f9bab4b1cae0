#pragma once
// CReportType: the base of every report type (summary, isotherm, BET, ...). A report
// type is a section of the sample's report options; it keeps the report's own
// settings - here the pressure range of the isotherm points it uses - and answers its
// report number to the point tables, so that they give an exclusion bit to the report
// types that leave single points out.
//
// A report run asks it, in this order, how many isotherms it wants (GetDataItemCount),
// to compute its results over them (DoInitReport), its page count and each page's
// title, then to write each page (WritePage). The interactive flag of the report part
// (IsInteractive) is set while the report is shown in an interactive window.

#include <cstdint>
#include <functional>
#include <memory>

#include "conditions/tables/TableReportList.h"
#include "isotherm/range/PressureRange.h"
#include "reports/model/reporttypes/ReportTypeBase.h"

class CRSGraphAxisData;
class CRSGraphCurveData;
class CReportDataItemBase;
class CReportGraphData;
class CPressureTable;
class CReportModel;
class CReportParamTable;
class CVXPoint;
template <class T, int N>
class TDynamicTableBase;
class CReportTypeData;
class CVXBaseView;
class GAD;
class GADList;

class CReportType : public CReportTypeBase, public CPointReportType {
public:
    CReportType(CCoordSubset* owner, std::uint32_t optionIndex);
    CReportType(Hub* hub, const CFileSpec& spec, int codeMode, std::uint32_t optionIndex);
    ~CReportType() override;

    // ---- What every report type answers ------------------------------------------------
    unsigned int GetEditorTemplateId() const override = 0;
    std::uint16_t GetReportNumber() const override = 0;
    CStr GetName() const override = 0;
    CStr GetReportName() const override { return GetName(); }
    // Whether single isotherm points can be left out of this report.
    virtual bool HasPointExclusions() const { return false; }
    bool TakesPointExclusions() const override { return HasPointExclusions(); }
    // A new default report type of the same class, owned by the section. The one
    // creation virtual: the report list and the sample's report catalogue make every
    // sample's own report types with it, so a type without it would be missing there.
    CReportType* CreateInstance(CCoordSubset* owner) const override = 0;

    // Writes page `page` into the report and answers the last item written. The base
    // writes a table naming the first isotherm's sample file; every report type
    // writes its own page.
    virtual CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report,
                                           GADList& isotherms, CReportDataItemBase* after);

    // Outside an interactive window only the first isotherm is used unless this answers true.
    virtual bool UsesAllDataItems() const { return false; }
    // 0 for no isotherms; else all of them or one, by UsesAllDataItems (by the
    // show-overlays flag in an interactive window).
    virtual int GetDataItemCount(const GADList& isotherms) const;
    // The title of the report number's page, with " - k+1" after page 0.
    virtual CStr GetPageTitle(int page) const;

    // Opens the options editor through the installed maker when the type's editor form
    // (GetEditorTemplateId) is in the resource module; without either nothing opens.
    void Edit(CContainer* window) override;
    // The form of the interactive page's editor; 0 when the page needs none of its own.
    virtual unsigned int GetInteractiveTemplateId() const { return 0; }
    // Opens the page's editor through the installed maker, beside the sample's isotherm
    // report (number 102, from the first isotherm's sample); 0 without either, and 0 when
    // the type names an interactive form the resource module does not hold.
    int OpenInteractiveEditor(CContainer* window, int page, const std::shared_ptr<GADList>& isotherms) override;

    virtual void SetShowOverlays(bool show) { m_showOverlays = show ? 1 : 0; }
    virtual void SetShowImportedData(bool show) { m_showImportedData = show ? 1 : 0; }

    // ---- The validation report ---------------------------------------------------------
    // The table of the report's checks in the validation report; nothing here (the
    // item to follow is answered).
    virtual CReportDataItemBase* WriteValidationTable(CReportModel& model, CReportTypeData* report,
                                                      GADList& isotherms, CReportDataItemBase* after);
    // Whether the report takes part in the validation report.
    virtual bool SupportsValidation() const { return false; }
    // Whether its checks fail over the list; report types that do not validate say false.
    virtual bool ValidationFailed(GADList& isotherms) = 0;

    // Computes the results over the first `count` isotherms; false when the report
    // cannot be generated.
    virtual bool DoInitReport(GADList& isotherms, unsigned int count) = 0;
    // The surface area of any isotherm by this report's method and that isotherm's own
    // sample's options, for the reports and dialogs that need an area; 0 from a type
    // that computes none.
    virtual double CalcSurfaceArea(const GAD&) { return 0.0; }

    // ---- What every report type's pages use --------------------------------------------
    // A curve over two new data-set columns (x on axis xAxis, y on yAxis) in the
    // standard colour and symbol of curveIndex; with fitLine a fit line in the light
    // shade; with a mode other than 0 a second curve linked after it. In an
    // interactive window mode 1 marks the second curve as the points left out, and
    // the other modes style overlays apart from the sample (baseIndex). The first curve.
    CRSGraphCurveData* AddGraphCurve(CReportGraphData& graph, CReportModel& model, const CStr& title,
                                     std::uint16_t xAxis, std::uint16_t yAxis, std::uint16_t curveIndex,
                                     std::uint16_t mode, bool fitLine, std::uint16_t baseIndex);
    // Initialises the report over the list; when that fails, a centred
    // "<title> not generated." line below the item to follow. The item to follow, or
    // the notice.
    CReportDataItemBase* InitOrNotGenerated(GADList& isotherms, CReportTypeData* report,
                                            CReportDataItemBase* after);
    // The conditions table of a validation page: the not-generated line when the run
    // cannot be initialised, else a table titled title across the page (75 to 775) that
    // fill fills, closed by a blank row. The last item written.
    CReportDataItemBase* WriteConditionsTable(CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                              CReportDataItemBase* after, const CStr& title,
                                              const std::function<void(CReportParamTable&)>& fill);
    // The report points of the list's first isotherm (the sample) in relative pressure;
    // false, with the table left empty, when there is no sample or it has no points.
    bool GetSampleRelativePoints(const GADList& isotherms, TDynamicTableBase<CVXPoint, 0>& points) const;
    // The "failed validation" line when the validation report covers this report and
    // its checks fail; else the item to follow.
    CReportDataItemBase* AddValidationNotice(GADList& isotherms, CReportTypeData* report,
                                             CReportDataItemBase* after);
    // Whether the sample of the list's first isotherm lists this report, selects it and
    // the validation report, and the validation report covers it.
    bool IsValidated(const GADList& isotherms) const;
    // ---- The isotherm graph of the interactive editors ---------------------------------
    // Quantity adsorbed (axis id 2) against relative or absolute pressure (axis id 1). x
    // kind 0 is relative, 1 absolute pressure (any other fills curves as relative).
    // The plain graph: per isotherm j curves 2j (the first branch) and 2j + 1 (the other);
    // only the first isotherm unless overlays.
    void AddIsothermGraph(CReportModel& model, CReportGraphData& graph, const GADList& isotherms,
                          bool adsorptionFirst, bool relative, bool overlays);
    // The curves of every cycle of the isotherms below GetDataItemCount, in pairs, empty.
    void AddIsothermSetGraph(CReportModel& model, CReportGraphData& graph, const GADList& isotherms, int xKind,
                             bool linear);
    // Both titles; nothing when either axis is missing.
    static void SetIsothermAxisTitles(CRSGraphAxisData* x, CRSGraphAxisData* y, bool absolute);
    // Re-titles both axes; an axis whose title changed gets its scaling reset.
    static void UpdateIsothermAxes(CRSGraphAxisData* x, CRSGraphAxisData* y, int xKind, bool linear);
    void RefreshIsothermCurves(CReportGraphData& graph, const GADList& isotherms, int xKind, int count,
                               bool adsorptionFirst);
    void RefreshIsothermSetCurves(CReportGraphData& graph, const GADList& isotherms, int xKind, int count);
    void UpdateIsothermGraph(CReportGraphData& graph, const GADList& isotherms, int xKind, int count,
                             bool adsorptionFirst);
    void UpdateIsothermSetGraph(CReportGraphData& graph, const GADList& isotherms, int xKind, bool linear);
    // Replaces the curve's values by the branch's points of the cycle (0: the first, over
    // the isotherm's own range, one value pair per point of the branch; a desorption
    // branch of a single point stays empty). Nothing without a curve.
    void FillIsothermCurve(CRSGraphCurveData* curve, const GAD& isotherm, int xKind, int index, int cycle,
                           bool adsorption);

    bool GetShowOverlays() const { return m_showOverlays != 0; }
    bool GetShowImportedData() const { return m_showImportedData != 0; }

    // The pressure-range dialog over the range and the sample's points (this report's
    // exclusions), parented to the editor view's window; with a table (the BET report's
    // interpolation table) the dialog also edits it and its switch. Cancel leaves all of
    // them, and the sample's exclusions, as they were.
    void EditPressureRange(CVXBaseView* editor, CPressureRange& range, CPressureTable* table,
                           std::uint16_t& tableSwitch);
    // The same over the report type's own range.
    void EditPressureRange(CVXBaseView* editor, CPressureTable* table, std::uint16_t& tableSwitch);

    CPressureRange* GetPressureRange() override { return &m_pressureRange; }
    const CPressureRange* GetPressureRange() const override { return &m_pressureRange; }

private:
    friend void RegisterReportTypeDescription();

    CPressureRange m_pressureRange{0.0, 1.0, 1};
    std::uint8_t m_showOverlays = 1;
    std::uint8_t m_showImportedData = 1;
};

// The page title of a report number (empty for a number without one), page from 0.
CStr ReportPageTitle(std::uint16_t reportNumber, int page);

// Registers the member description of CReportType: its pressure range, named
// "Range (Pressure)" (strings 3566 and 3514). Called once at start-up.
void RegisterReportTypeDescription();
