#pragma once
// CUserDefReportType: the half of a user-defined report type that does not depend on the
// kind of sample: the state shared with the editors (five configurations, five output
// lists, the script list) and the titles of the configurations.

#include <memory>

#include "core/text/Str.h"

struct SUDRState;

class CUserDefReportType {
public:
    explicit CUserDefReportType(std::shared_ptr<SUDRState> state);
    virtual ~CUserDefReportType();

    const std::shared_ptr<SUDRState>& GetStateShared() const { return m_state; }
    // The title of configuration index (0 to 4); the default title for any other index.
    CStr GetConfigTitle(int index) const;

private:
    std::shared_ptr<SUDRState> m_state;
};
