// Starting an SPC report after its editor closed with OK.
#include "core/calcqueue/CalcQueue.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "reports/model/items/ReportModel.h"
#include "spc/report/SPCPrint.h"
#include "spc/report/SPCReport.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

const CStr kAskKey(u"AskAboutSPCWrite");
const CStr kWriteKey(u"WriteSPCRecalc");

// A function-local static is constructed on first use, so the question can be set even during
// static initialisation.
SPCWriteQuestion& WriteQuestion()
{
    static SPCWriteQuestion question;
    return question;
}

}  // namespace

void CSPCReport::SetWriteQuestion(SPCWriteQuestion question)
{
    WriteQuestion() = std::move(question);
}

// Without recalculation writeRecalculated keeps the value it already has.
void CSPCReport::DecideWriteBack()
{
    if (recalculate == 0)
        return;
    // Read afresh: the settings file is the program folder's at the time of the run.
    CIniFile settings(GetProgramSettingsFile());
    int ask = 1;
    int write = 1;
    settings.GetInt(CIniFile::Public, kAskKey, ask, 1);
    settings.GetInt(CIniFile::Public, kWriteKey, write, 1);
    // Ask 0 means an earlier answer stands; any stored write value other than 0 counts as 1.
    if (ask == 0) {
        writeRecalculated = write != 0 ? 1 : 0;
        return;
    }
    // With nobody to ask, nothing is written back and the stored settings stay untouched.
    if (!WriteQuestion()) {
        writeRecalculated = 0;
        return;
    }
    const SSPCWriteAnswer answer = WriteQuestion()();
    // A yes with "don't ask again" stores 0 and 1, so the next run takes the ask == 0 branch and
    // sets writeRecalculated to 1 without asking.
    settings.WriteString(CIniFile::Public, kAskKey, CStr(answer.dontAskAgain ? u"0" : u"1"));
    settings.WriteString(CIniFile::Public, kWriteKey, CStr(answer.write ? u"1" : u"0"));
    writeRecalculated = answer.write ? 1 : 0;
}

bool CSPCReport::Run(std::unique_ptr<CSPCReport> report)
{
    if (!report)
        return false;
    report->DecideWriteBack();
    CFileSubsystem* files = GetFileSubsystem();
    CCalcQueue* queue = files ? files->GetCalcQueue(kCalcQueueId) : nullptr;
    if (!queue)
        return false;
    // The report is moved away here, so the write-back decision has to come before this line.
    return queue->Push(new CSPCPrint(std::move(report), std::make_shared<CReportModel>()));
}
