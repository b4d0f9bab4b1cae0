#pragma once
// IReportTypeEditing: what the report-options editor of the file layer does with a
// report type (CReportTypeBase, the report model's base of every report type): offers it
// by name while it is enabled, adds or removes its number in the section's selection,
// and opens its options editor in a child window of the document's window.

#include <cstdint>

#include "core/text/Str.h"

class CContainer;

class IReportTypeEditing {
public:
    virtual ~IReportTypeEditing() = default;

    // The text of its entry in the report list.
    virtual CStr GetReportName() const = 0;
    // The number added to and removed from a section's selected reports.
    virtual std::uint16_t GetReportNumber() const = 0;
    // Whether the program option flag it names is set; only then is it offered.
    virtual bool IsEnabled() const = 0;
    // Whether it has options to edit.
    virtual bool HasOptions() const = 0;
    // The dialog template of its options editor; 0 when it has none.
    virtual unsigned int GetEditorTemplateId() const = 0;
    // Makes its options editor inside the window.
    virtual void Edit(CContainer* container) = 0;
};
