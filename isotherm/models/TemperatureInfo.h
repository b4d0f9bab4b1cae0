#pragma once
// CTemperatureInfo: the two temperatures of a run (K): the warm part of the sample
// tube, at ambient temperature, and the cold part in the bath.

class CTemperatureInfo {
public:
    virtual double GetAmbientTemperature() const = 0;
    virtual double GetAnalysisTemperature() const = 0;

protected:
    ~CTemperatureInfo() = default;
};
