#pragma once
// The record start (type code 1): starts a named recording of chosen channels at a
// sampling interval until the record stop. Record blocks never nest.

#include "scripts/steps/RecordingStep.h"

class CScrAnlRecordStart : public CScrAnlRecordingStep {
public:
    CScrAnlRecordStart();

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override;
    std::uint16_t GetTypeCode() const override;
    std::unique_ptr<CScrAnlStep> Clone() const override;
    void AppendRecords(CScrScript4810& script, std::uint16_t runningNumber,
                       CRecordingRegistry* registry) const override;
    bool MayInsert(Steps steps, std::size_t position) const override;
    CStr GetName() const override;
    CStr GetDescription() const override;
    CStr GetDetails() const override;
    CStr GetReportText() const override;
    bool IsRecordStart() const override;
    std::unique_ptr<CScrAnlStep> CreateClosingStep() const override;

    double intervalSeconds;
};
