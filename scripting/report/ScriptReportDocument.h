#pragma once
// What the script report output needs of a script report document (*.PYRPT): its file,
// its busy flag, the report its errors go to and the script job it makes for a run. The
// job's first control set carries the outputs' header settings (report title, picture).

#include <memory>

class CFileSpec;
class CReport;
class CUDRScript;

class IUDRScriptReportDocument {
public:
    virtual ~IUDRScriptReportDocument() = default;
    virtual const CFileSpec& GetFileSpec() const = 0;
    // Set while the document's script runs.
    virtual void SetBusy(bool busy) = 0;
    // The report that collects the run's errors and writes the error table.
    virtual CReport& GetReport() = 0;
    // The job of one run of the document's script; none when there is nothing to run.
    virtual std::shared_ptr<CUDRScript> PrepareScript() = 0;
};
