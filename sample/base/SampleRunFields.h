#pragma once
// The run record of a sample as the sample base forwards it: the analysis start and end
// times, the instrument's number, kind code and serial number, and a mark. The fields
// belong to the collected data, which ranks above the sample base; the collected-data
// section offers them through this interface.

#include <cstdint>

#include "core/text/Str.h"

class ISampleRunFields {
public:
    virtual CStr GetRunStartText() const = 0;
    virtual CStr GetRunEndText() const = 0;
    virtual void SetRunStart(std::int64_t time) = 0;
    virtual void SetRunEnd(std::int64_t time) = 0;
    virtual std::uint16_t GetRunInstrumentNumber() const = 0;
    virtual void SetRunInstrumentNumber(std::uint16_t number) = 0;
    virtual std::uint8_t GetRunInstrumentKind() const = 0;
    virtual void SetRunInstrumentKind(std::uint8_t code) = 0;
    virtual CStr GetRunSerialNumber() const = 0;
    virtual void SetRunSerialNumber(const CStr& text) = 0;
    virtual std::uint16_t GetRunMark() const = 0;
    virtual void SetRunMark(std::uint16_t mark) = 0;

protected:
    ~ISampleRunFields() = default;
};
