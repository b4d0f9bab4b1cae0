#pragma once
// CPoAndT: the Po-and-temperature model of a run, built by the collected data's Po
// and temperature block from its options and readings and handed to the reduction
// as a shared pointer. A model may refer to gas records and fits it does not own;
// it must not outlive them.

#include "isotherm/models/PoInfo.h"
#include "isotherm/models/TemperatureInfo.h"

class CPoAndT : public CPoInfo, public CTemperatureInfo {
public:
    CPoAndT(double ambientTemperature, double analysisTemperature)
        : m_ambientTemperature(ambientTemperature), m_analysisTemperature(analysisTemperature) {}
    ~CPoAndT() override;

    double GetAmbientTemperature() const override { return m_ambientTemperature; }
    double GetAnalysisTemperature() const override { return m_analysisTemperature; }

protected:
    void SetAnalysisTemperature(double temperature) { m_analysisTemperature = temperature; }

private:
    double m_ambientTemperature;
    double m_analysisTemperature;
};
