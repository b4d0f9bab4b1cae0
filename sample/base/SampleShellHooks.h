#pragma once
// What the sample documents ask of the program's main window and report output, which
// rank above them: whether a document window shows a file with unsaved changes and which
// document it shows, and the output of a finished report model. The application installs
// them at start-up; without them no file counts as shown, and a report has nowhere to go
// (the output answers false).

#include <cstdint>
#include <functional>
#include <memory>

class CCoordSubset;
class CFileSpec;
class CReportDest;
class CReportModel;

struct SSampleShellHooks {
    // A document window shows the file and reports modified data.
    std::function<bool(const CFileSpec& file)> isShownModified;
    // The document a document window shows for the file; null when none does.
    std::function<CCoordSubset*(const CFileSpec& file)> shownDocument;

    bool IsComplete() const { return isShownModified && shownDocument; }
};
struct SSampleShellHooksTag;

// Upward hook: installed by the application (app/), read by the sample documents.
void SetSampleShellHooks(SSampleShellHooks hooks);
const SSampleShellHooks& GetSampleShellHooks();

// Shows, prints or exports the model by the destination (the report frame keeps its own
// owner of the model); false when the user ended the run there (Cancel where a report file
// is there already), so that a caller going through several samples stops.
using SampleReportOutput =
    std::function<bool(std::shared_ptr<CReportModel> model, CReportDest* destination, const CFileSpec& file)>;
struct SSampleReportOutputTag;
// Upward hook: the report windows (reports/output/gui) show, print or write a report.
void SetSampleReportOutput(SampleReportOutput output);
const SampleReportOutput& GetSampleReportOutput();
