#pragma once
// CPortLogWatch: what the operation channel tells a watcher of the analysis ports' sample
// logs (the script log monitors, which live above the instrument side): the sample log a
// port's run writes into, or none.

#include <memory>

class CSampleLog;

class CPortLogWatch {
public:
    virtual ~CPortLogWatch() = default;
    // Null: the port runs no sample.
    virtual void SetPortSample(int port, const std::shared_ptr<CSampleLog>& log) = 0;
};
