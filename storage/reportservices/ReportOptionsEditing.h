#pragma once
// IReportOptionsEditing: what the report-options editor of the file layer does with a
// report-options section (CReportOptionsBase, the report model's section): offers its
// report list with the selection, binds the header and picture options, and edits the
// overlay-file list.

#include <cstdint>

#include "core/text/Str.h"

class IReportTypeList;
class CWnd;

// The members the editor's fields are bound to.
struct SReportHeaderOptions {
    std::uint8_t headerOn = 0;
    CStr headerText;   // the options' description
    CStr headerTitle;  // the title page headers show while headerOn is set
    std::uint8_t pictureOn = 0;
    CStr pictureFile;
    double pictureWidth = 0;
    double pictureHeight = 0;
};

class IReportOptionsEditing {
public:
    virtual ~IReportOptionsEditing() = default;

    // The report types offered.
    virtual IReportTypeList& GetReportList() = 0;
    virtual bool IsReportSelected(int index) const = 0;
    // Adds the report number when it is known and not yet selected.
    virtual void AddSelectedReport(std::int32_t reportNumber) = 0;
    virtual void RemoveSelectedReport(std::int32_t reportNumber) = 0;

    // Whether the header text and the picture may be used at all.
    virtual bool AllowsHeaderText() const = 0;
    virtual bool AllowsPicture() const = 0;
    virtual SReportHeaderOptions& GetHeaderOptions() = 0;

    // Edits the overlay-file list in its dialog; true when the list changed.
    virtual bool EditOverlayFiles(CWnd* parent) = 0;
};
