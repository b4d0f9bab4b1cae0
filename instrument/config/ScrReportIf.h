#pragma once
// CScrReportIf: the yes/no conditions of an instrument unit that instrument scripts and
// the service-test reports test (index -> 0 or 1), filled by the model class on first
// use. CScrInstrumentSpecificLibraries: the per-model script libraries a configuration
// may load; no configuration here loads any.

#include <map>

class CScrReportIf {
public:
    using Conditions = std::map<int, short>;

    virtual ~CScrReportIf() = default;
    virtual void RegisterConditionNames() = 0;
    virtual void FillConditions() = 0;

protected:
    Conditions m_conditions;
};

class CScrInstrumentSpecificLibraries {
public:
    virtual ~CScrInstrumentSpecificLibraries() = default;
    virtual void InitLibraries() = 0;
};
