#pragma once
// CReportTypeBase: a report type as the report-options editor uses it. The report-type
// framework derives its report types from it. The report lists of the file layer hand
// out the framework's CReportType; the framework installs, at start-up, how one is seen
// as a CReportTypeBase (normally the plain conversion of a derived class). Until it does,
// a report list offers nothing to the editor.
//
// Header-only, free of windows: report types are model objects.

#include <cstdint>
#include <functional>
#include <utility>

#include "core/hooks/HookSlot.h"
#include "core/text/Str.h"

class CContainer;
class CReportType;

class CReportTypeBase {
public:
    virtual ~CReportTypeBase() = default;

    // The text of its entry in the report list.
    virtual CStr GetName() const = 0;
    // The id added to and removed from a section's selected reports.
    virtual std::int32_t GetId() const = 0;
    // Whether its options block has options to edit.
    virtual bool HasOptions() const = 0;
    // The dialog template of its options editor; 0 when it has none.
    virtual unsigned int GetOptionsTemplateId() const = 0;
    // The program option flag under which it is offered; -1: always offered.
    virtual int GetOptionFlag() const { return -1; }
    // Makes its options editor inside the window (a child window of the document's).
    virtual void Edit(CContainer* container) = 0;
};

using ReportTypeView = std::function<CReportTypeBase*(CReportType* type)>;

inline void SetReportTypeView(ReportTypeView view)
{
    HookSlot<ReportTypeView>() = std::move(view);
}

// The report type as the editor sees it; null without a view or for a null type.
inline CReportTypeBase* AsReportTypeBase(CReportType* type)
{
    const ReportTypeView& view = HookSlot<ReportTypeView>();
    return view && type ? view(type) : nullptr;
}
