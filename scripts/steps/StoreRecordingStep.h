#pragma once
// The store recording (type code 3): stores the current values of a named recording's
// channels once, with three texts the running script shows for prompt codes 0x21 to
// 0x23.

#include <array>

#include "scripts/steps/RecordingStep.h"

class CScrAnlStoreRecording : public CScrAnlRecordingStep {
public:
    CScrAnlStoreRecording();

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override;
    std::uint16_t GetTypeCode() const override;
    std::unique_ptr<CScrAnlStep> Clone() const override;
    void AppendRecords(CScrScript4810& script, std::uint16_t runningNumber,
                       CRecordingRegistry* registry) const override;
    CStr GetName() const override;
    CStr GetDescription() const override;
    CStr GetDetails() const override;
    CStr GetReportText() const override;
    CStr GetPromptText(int code) const override;

    std::array<CStr, 3> texts;
};
