#pragma once
// CAnalysisStateInterface: the operator commands of a running window's state (an analysis
// or a service test). The header's command prompt calls them with the ports the operator
// ticked marked in the sample list's in-use flags. Commands: 0 cancel, 1 suspend,
// 2 resume, 3 continue.

class CAnalysisStateInterface {
public:
    virtual ~CAnalysisStateInterface() = default;

    virtual void CancelPorts() = 0;
    virtual void SuspendPorts() = 0;
    virtual void ResumePorts() = 0;
    virtual void ContinuePorts() = 0;
    // Whether the command applies to the port as it stands.
    virtual bool IsCommandApplicable(int command, int port) = 0;
    // Whether the command's prompt lets the operator choose ports.
    virtual bool IsCancelOffered() = 0;
    virtual bool IsSuspendResumeOffered() = 0;
    virtual bool IsContinueOffered() = 0;
};
