#pragma once
// What the conversion of a high-pressure sample file reads of its importer: the gas
// named in the file, its molecular weight and the file's real-gas flag.

#include "core/text/Str.h"

class CHighPressureGasSource {
public:
    virtual ~CHighPressureGasSource() = default;
    virtual CStr GetAdsorptiveName() const = 0;
    virtual double GetMolecularWeight() const = 0;
    // 0 when the file treats the gas as ideal.
    virtual int GetRealGasFlag() const = 0;
};
