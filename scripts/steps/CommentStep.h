#pragma once
// The comment (type code 0): a text in the script. It writes no record but takes one
// operator-prompt number, whose text is the comment.

#include "scripts/steps/AnlStep.h"

class CScrAnlCommentStep : public CScrAnlStep {
public:
    CScrAnlCommentStep();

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
    CStr GetReportText() const override;
    std::uint16_t GetRunningCount() const override;
    CStr GetRunningText(int index) const override;

    CStr text;
};
