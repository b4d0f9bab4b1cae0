#pragma once
// What the report-options editor of the file layer needs of the report-options
// section, which the report subsystem defines: its report list and selection, the
// header and picture options the editor binds, and the overlay-file list.

#include <cstdint>

#include "core/text/Str.h"

class CReportListBase;
class CWnd;

// The members the editor's fields are bound to.
struct SReportHeaderOptions {
    std::uint8_t headerOn = 0;
    CStr headerText;
    std::uint8_t pictureOn = 0;
    CStr pictureFile;
    double pictureWidth = 0;
    double pictureHeight = 0;
};

class CReportOptionsBase {
public:
    virtual ~CReportOptionsBase();

    // The report types offered (report-type framework).
    virtual CReportListBase& GetReportList() = 0;
    virtual bool IsReportSelected(int index) const = 0;
    // Adds the report id when it is known and not yet selected.
    virtual void AddSelectedReport(std::int32_t reportId) = 0;
    virtual void RemoveSelectedReport(std::int32_t reportId) = 0;

    // Whether the header text and the picture may be used at all.
    virtual bool AllowsHeaderText() const = 0;
    virtual bool AllowsPicture() const = 0;
    virtual SReportHeaderOptions& GetHeaderOptions() = 0;

    // Edits the overlay-file list in its dialog; true when the list changed.
    virtual bool EditOverlayFiles(CWnd* parent) = 0;
};

// A user-defined report type shown as a document: it previews its reports itself when
// the document window's reports button is pressed.
class IUserDefinedReport {
public:
    virtual ~IUserDefinedReport();
    virtual void PreviewReports() = 0;
};
