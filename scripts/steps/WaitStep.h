#pragma once
// The wait step (type code 12): holds a script for a time, for the operator,
// or until a pressure or a degas heater reaches a limit or settles, the last
// four optionally with a time-out. It takes one operator-prompt number
// whatever its type.

#include "core/quantities/QuantityTypes.h"
#include "scripts/steps/AnlStep.h"

class CScrAnlWaitStep : public CScrAnlStep {
public:
    enum EWaitType : std::uint16_t {
        kMinutes = 0,
        kSeconds = 1,
        kOperator = 2,
        kPressure = 3,
        kPressureTimeout = 4,
        kPressureStable = 5,
        kPressureStableTimeout = 6,
        kHeater = 7,
        kHeaterTimeout = 8,
        kHeaterStable = 9,
        kHeaterStableTimeout = 10,
    };
    // Heater numbers run from 1; the analyser's selector is the number less 1.
    static constexpr std::uint16_t kHeaterCount = 12;

    // The editor's enabling of a field by the wait type; a condition of the field
    // framework, so it is defined with the editor (scripts/gui/WaitStepEditor.h).
    struct SEnableCond;

    CScrAnlWaitStep();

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
    std::uint16_t GetRunningCount() const override;
    CStr GetRunningText(int index) const override;
    bool GetWaitSeconds(double& seconds) const override;
    bool GetWaitMinutes(double& minutes) const override;

    std::uint16_t waitType;
    double seconds;
    double minutes;
    double pressureTimeout;      // minutes
    double pressureRateTimeout;  // minutes
    DScr4810WaitPressure pressureLimit;
    DScr4810WaitPressure secondPressureLimit;
    std::uint16_t sensor;
    std::uint16_t direction3;
    std::uint16_t direction4;
    DScr4810PressSlope pressureRateLimit;
    double temperatureTimeout;      // minutes
    double temperatureRateTimeout;  // minutes
    DScr4810HeaterTarget heaterTarget;
    DScr4810HeaterTarget secondHeaterTarget;
    std::uint16_t heater;  // 1 to 12
    DScr4810TempSlope temperatureRateLimit;
    CStr prompt;

private:
    // Bodies before version 3 hold the prompt as this many ANSI bytes.
    static constexpr int kAnsiPromptBytes = 128;
};
