#pragma once
// CReportType: the base of every report type (summary, isotherm, BET, ...). A report
// type is a section of the sample's report options; it keeps the report's own
// settings - here the pressure range of the isotherm points it uses - and answers its
// report number to the point tables, so that they give an exclusion bit to the report
// types that leave single points out.
//
// A report run asks it, in this order, how many isotherms it wants (GetDataItemCount),
// to compute its results over them (DoInitReport), its page count and each page's
// title. The interactive flag of the report part (IsOverlay) is set while the report
// is shown in an interactive window.

#include <cstdint>

#include "conditions/tables/TableReportList.h"
#include "isotherm/range/PressureRange.h"
#include "reports/model/reporttypes/ReportTypeBase.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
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
    // A new default report type of the same class, owned by the section.
    virtual CReportType* CreateNew(CCoordSubset* owner) const = 0;
    // Computes the results over the first `count` isotherms; false when the report
    // cannot be generated.
    virtual bool DoInitReport(GADList& isotherms, unsigned int count) = 0;
    // Writes page `page` of the report onto the report page below `after` (none: at the
    // top); the last item written.
    virtual CReportDataItemBase* WritePage(int page, CReportModel& model, CReportTypeData* report, GADList& isotherms,
                                           CReportDataItemBase* after);

    // Whether single isotherm points can be left out of this report.
    virtual bool HasPointExclusions() const { return false; }
    bool TakesPointExclusions() const override { return HasPointExclusions(); }

    // Outside an interactive window only the first isotherm is used unless this answers true.
    virtual bool UsesAllDataItems() const { return false; }
    // 0 for no isotherms; else all of them or one, by UsesAllDataItems (by the
    // show-overlays flag in an interactive window).
    virtual int GetDataItemCount(const GADList& isotherms) const;
    // The title of the report number's page, with " - k+1" after page 0.
    virtual CStr GetPageTitle(int page) const;

    virtual void SetShowOverlays(bool show) { m_showOverlays = show ? 1 : 0; }
    virtual void SetShowImportedData(bool show) { m_showImportedData = show ? 1 : 0; }
    bool GetShowOverlays() const { return m_showOverlays != 0; }
    bool GetShowImportedData() const { return m_showImportedData != 0; }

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
