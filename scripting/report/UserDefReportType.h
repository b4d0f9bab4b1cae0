#pragma once
// CUserDefReportType: the half of a user-defined report type that does not depend on the
// kind of sample: the state shared with the editors (five configurations, five output
// lists, the script list) and the titles of the configurations.

#include <memory>

#include "core/text/Str.h"

class CReport;
class CUDRScript;
struct SUDRState;

class CUserDefReportType {
public:
    explicit CUserDefReportType(std::shared_ptr<SUDRState> state);
    virtual ~CUserDefReportType();

    const std::shared_ptr<SUDRState>& GetStateShared() const { return m_state; }
    // The title of configuration index (0 to 4); the default title for any other index.
    CStr GetConfigTitle(int index) const;

    // Runs one script job on the interpreter's thread and waits for it (the script
    // report output's run; the report's configurations run through the same wait). Not
    // installed: message 1770 on the report. The job's error text is shown as a warning that
    // names the script and the report. True when the job ran to its end (its outputs may be
    // read).
    static bool RunSingleScript(CReport& report, const std::shared_ptr<CUDRScript>& job,
                                const CStr& scriptName = CStr(), const CStr& reportName = CStr());

private:
    std::shared_ptr<SUDRState> m_state;
};
