/*
 * Keeps a text in the script and shows it as an operator prompt, without adding anything to the
 * instrument's script buffer. The same text feeds the step list, the report and the running
 * prompt.
 */
#include "scripts/steps/CommentStep.h"

#include "core/text/Format.h"
#include "scripts/steps/StepStringIds.h"
#include "scripts/steps/StepTexts.h"

namespace {

constexpr int kCommentAnsiTextBytes = 64;

}  // namespace

CScrAnlCommentStep::CScrAnlCommentStep() { SetDefaults(); }

void CScrAnlCommentStep::SetDefaults() { text = L"Comment"; }
// One byte more than WriteBody puts out for the text.
std::size_t CScrAnlCommentStep::GetStoredSize() const { return static_cast<std::size_t>(text.GetStreamSize()) + 1; }

// Bodies before version 2 hold the text as a fixed field of 64 ANSI bytes, later ones in the
// stored form that WriteBody produces.
std::uint16_t CScrAnlCommentStep::ReadBody(std::istream& in)
{
    if (GetVersionMember() >= 2)
        ReadStoredText(in, text);
    else
        text.ReadAnsi(in, kCommentAnsiTextBytes);
    return StreamOk(in);
}

std::uint16_t CScrAnlCommentStep::WriteBody(std::ostream& out) const
{
    text.Write(out);
    return StreamOk(out);
}

std::uint8_t CScrAnlCommentStep::GetVersion() const { return 2; }
bool CScrAnlCommentStep::HasEditor() const { return true; }
std::uint16_t CScrAnlCommentStep::GetTypeCode() const { return kStepComment; }
std::unique_ptr<CScrAnlStep> CScrAnlCommentStep::Clone() const { return std::make_unique<CScrAnlCommentStep>(*this); }
void CScrAnlCommentStep::AppendRecords(CScrScript4810&, std::uint16_t, CRecordingRegistry*) const {}
CStr CScrAnlCommentStep::GetName() const { return CStr(kStrCommentName); }
CStr CScrAnlCommentStep::GetDescription() const { return LoadFormat(kFmtCommentList) % text; }
CStr CScrAnlCommentStep::GetReportText() const { return LoadFormat(kFmtCommentReport) % GetDescription(); }
// Must stay in step with GetRunningText: the one number taken here raises the runningNumber of the
// steps that follow by one.
std::uint16_t CScrAnlCommentStep::GetRunningCount() const { return 1; }
CStr CScrAnlCommentStep::GetRunningText(int) const { return text; }
