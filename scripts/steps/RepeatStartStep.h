#pragma once
// The repeat start (type code 4): repeats its block a counted number of times, or until
// a pressure is stable or the outgas rate is low (at most a number of times each). The
// repeat stop closes the block; repeat blocks may nest.

#include "core/quantities/QuantityTypes.h"
#include "scripts/steps/AnlStep.h"

class CScrAnlRepeatStart : public CScrAnlStep {
public:
    enum ERepeatKind : std::uint16_t { kCounted = 0, kPressureStable = 1, kOutgasLow = 2 };

    CScrAnlRepeatStart();

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override;
    bool HasEditor() const override;
    std::uint16_t GetTypeCode() const override;
    std::unique_ptr<CScrAnlStep> Clone() const override;
    void AppendRecords(CScrScript4810& script, std::uint16_t runningNumber,
                       CRecordingRegistry* registry) const override;
    CStr GetName() const override;
    CStr GetDescription() const override;
    bool IsRepeatStart() const override;
    std::unique_ptr<CScrAnlStep> CreateClosingStep() const override;

    std::uint16_t repeatCount;
    std::uint16_t maxPressureRepeats;
    std::uint16_t maxOutgasRepeats;
    std::uint16_t repeatKind;
    std::uint16_t pressureSource;  // 0 to 15
    std::uint16_t outgasSource;    // 0 analysis port, 1 degas port
    DScr4810PressSlope pressureRateLimit;
    DScr4810VacSlope outgasRateLimit;
    std::uint16_t pressureA;
    std::uint16_t outgasA;
    std::uint16_t pressureB;
    std::uint16_t outgasB;
};

// The repeat conditions' names of their pressure and outgas sources; empty past them.
CStr RepeatPressureSourceName(std::uint16_t source);
CStr RepeatOutgasSourceName(std::uint16_t source);

// A limit as the instrument's single-precision float: NaN stays NaN and values beyond
// the float range give ±infinity (a plain conversion of those is undefined).
float ToSingle(double value);
