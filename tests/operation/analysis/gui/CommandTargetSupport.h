#pragma once
// A target of the operator commands that offers every command for every port and carries
// none out, over any class that is a CAnalysisStateInterface.

#include <utility>

#include "operation/analysis/AnalysisStateInterface.h"

template <class Base = CAnalysisStateInterface>
class TAllCommandsOffered : public Base {
public:
    template <class... Args>
    explicit TAllCommandsOffered(Args&&... args) : Base(std::forward<Args>(args)...)
    {
    }
    void CancelPorts() override {}
    void SuspendPorts() override {}
    void ResumePorts() override {}
    void ContinuePorts() override {}
    bool IsCommandApplicable(int, int) override { return true; }
    bool IsCancelOffered() override { return true; }
    bool IsSuspendResumeOffered() override { return true; }
    bool IsContinueOffered() override { return true; }
};
