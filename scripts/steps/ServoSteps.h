#pragma once
// The two set-servo steps: the analysis servo (type code 7, record 7) and the
// degas servo (type code 6, record 9). The degas step is hidden while this
// build has no degas side (option flag 17).

#include "core/quantities/QuantityTypes.h"
#include "scripts/steps/AnlStep.h"

class CScrAnlAnalysisSetServoStep : public CScrAnlStep {
public:
    CScrAnlAnalysisSetServoStep();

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
    CStr GetDetails() const override;
    CStr GetReportText() const override;

    std::uint16_t servoOn;    // 0 off, 1 on
    std::uint16_t direction;  // 0 dose, 1 evacuate
    DScrServoTarget target;
    DScrMaxServoRate maximumRate;
    double minutes;
    std::uint16_t checkBox;  // the editor's check box 15156
};

class CScrAnlDegasSetServoStep : public CScrAnlStep {
public:
    CScrAnlDegasSetServoStep();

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
    bool MayInsert(Steps steps, std::size_t position) const override;
    CStr GetName() const override;
    CStr GetDetails() const override;
    CStr GetReportText() const override;

    std::uint16_t servoOn;
    DScrServoTarget target;
    DScrMaxServoRate maximumRate;
    double minutes;
};

// name, ": ", details: the report text of steps that name themselves first.
CStr NamedReportText(const CScrAnlStep& step, const CStr& entries);
