#pragma once
// What the analysis side records in a unit's diagnostic data while it runs analyses: the
// starts and ends of analyses and the nitrogen saturation pressures it measured. The
// diagnostic data of the analyser implements it; the instrument hands it out.

class CInstrumentDiagData {
public:
    virtual ~CInstrumentDiagData() = default;
    virtual void RecordAnalysisStart() = 0;
    virtual void RecordAnalysisEnd() = 0;
    virtual void RecordNitrogenPo(float value) = 0;
};
