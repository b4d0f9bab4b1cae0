#pragma once
// ISummaryResults: what the summary page reads from the pore-size and micropore report
// types of the same sample (BJH and Dollimore-Heal, DFT, HK, Dubinin, MP). Those report
// types implement it beside CReportType; a report list entry that does not counts as
// absent on the page. Every value is that of the type's last calculation, in base units
// (m2/g, cm3/g, Angstrom, relative pressure). A type answers only its own group; the
// others keep the neutral answers below.

#include <cstdint>

#include "core/text/Str.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class GADList;

class ISummaryResults {
public:
    virtual ~ISummaryResults();

    // The last calculation gave the sample's own (the first isotherm's) results. A run that
    // failed for the sample has only its lines on the error page: none of the values below
    // is a result then.
    virtual bool HasSampleResults() const { return true; }

    // ---- Pore-size distributions (BJH and DH, both branches) ----
    virtual double GetCumulativeArea() const { return 0.0; }
    virtual double GetCumulativeVolume() const { return 0.0; }
    virtual double GetAverageWidth() const { return 0.0; }
    // The two bounds of the distribution's range, each formatted with its unit.
    virtual CStr GetRangeLowerText() const { return {}; }
    virtual CStr GetRangeUpperText() const { return {}; }
    // BJH adsorption, asked of a fresh copy: the width of the pore that fills at the
    // relative pressure with the adsorptive.
    virtual double ComputePoreSizeAtPressure(double /*relativePressure*/, const CStr& /*adsorptive*/)
    {
        return 0.0;
    }

    // ---- DFT models: their own block of the summary page ----
    virtual bool IsSummaryBlockOn() const { return false; }
    // Writes the block below `after`, numbering its items from itemBase; the last item.
    virtual CReportDataItemBase* WriteSummaryBlock(CReportTypeData* /*page*/, CReportModel& /*model*/,
                                                   std::uint32_t /*itemBase*/, GADList& /*isotherms*/,
                                                   CReportDataItemBase* after)
    {
        return after;
    }

    // ---- HK ----
    virtual double GetHKPoreVolume() const { return 0.0; }
    virtual double GetHKPressure() const { return 0.0; }
    virtual double GetHKMedianWidth() const { return 0.0; }

    // ---- Dubinin: two analyses, each enabled by one of its option flags ----
    enum EDubininAnalysis : int { FirstFlagAnalysis = 0, SecondFlagAnalysis = 1 };
    virtual bool IsDubininAnalysisOn(EDubininAnalysis) const { return false; }
    virtual double GetDubininArea(EDubininAnalysis) const { return 0.0; }
    // The pore volume of the first-flag analysis, the second result of the other.
    virtual double GetDubininValue(EDubininAnalysis) const { return 0.0; }

    // ---- MP ----
    virtual double GetMPArea() const { return 0.0; }
    virtual double GetMPVolume() const { return 0.0; }
    // 10000 x volume / area, 0 without an area.
    virtual double GetMPLength() const { return 0.0; }
    // The widths at the first and the last step of the distribution.
    virtual double GetMPFirstWidth() const { return 0.0; }
    virtual double GetMPLastWidth() const { return 0.0; }
};
