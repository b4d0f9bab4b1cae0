// The run of the user-defined report: the referenced built-in reports first, then each
// enabled configuration's script on the interpreter's thread; and its pages.
#include "scripting/report/UDRType.h"

#include <algorithm>
#include <vector>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/options/ExportOptions.h"
#include "scripting/python/PythonInstalled.h"
#include "scripting/report/PyScript.h"
#include "scripting/report/UDRReportItems.h"
#include "scripting/udr/UDRApprovalAsk.h"
#include "scripting/udr/UDRScriptRun.h"
#include "scripting/udr/UDRState.h"

namespace NGasAds {

namespace {

constexpr unsigned int kNumberedTitleFormat = 3063;
constexpr unsigned int kNotApprovedFormat = 33600;
constexpr unsigned int kStoppedFormat = 33602;
constexpr int kTitleRow = 3064;
constexpr int kScriptRow = 3065;
constexpr int kOverlaysRow = 33601;
constexpr std::int32_t kTableLeft = 75;
constexpr std::int32_t kTableRight = 775;
// The export options' switch that shows table titles and row names.
constexpr std::size_t kShownSwitch = 0;

struct SCandidate {
    std::uint16_t number;
    const char16_t* key;
};
// In ascending report number.
constexpr SCandidate kCandidates[] = {{103, u"bet"},    {105, u"tplot"}, {106, u"bjhads"},
                                      {107, u"bjhdes"}, {108, u"hk"},    {118, u"dft"},
                                      {120, u"dhads"},  {121, u"dhdes"}, {125, u"nldft"}};

// The last line of a traceback: the error itself ("ZeroDivisionError: division by zero").
CStr LastLine(CStr text)
{
    text.TrimRight();
    const int newline = text.ReverseFind(u'\n');
    CStr last = newline >= 0 ? text.Mid(newline + 1, text.GetLength() - newline - 1) : text;
    return last.Trim();
}

}  // namespace

void CUDRType::PrepareReportResults(GADList& isotherms)
{
    m_reportKeys.clear();
    const CUDRScripts& scripts = *m_state->scripts;
    for (const SCandidate& candidate : kCandidates) {
        const CStr key(candidate.key);
        for (const std::shared_ptr<SUDRConfig>& config : m_state->configs) {
            if (IsInteractive() && config->selected == 0)
                continue;
            if (IsInteractive() && !scripts.HasScript(config->scriptId))
                break;
            if (scripts.ScriptMentionsKey(config->scriptId, key)) {
                m_reportKeys.push_back(SUDRReportKey{candidate.number, key});
                break;
            }
        }
    }
    const GAD* first = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    if (first == nullptr)
        return;
    for (const SUDRReportKey& entry : m_reportKeys) {
        auto* type = dynamic_cast<CReportType*>(first->GetReportType(entry.reportNumber));
        if (type == nullptr || type == this)
            continue;
        type->SetCollectErrors(false);
        type->DoInitReport(isotherms, isotherms.GetCount());
        type->SetCollectErrors(true);
    }
}

std::uint16_t CUDRType::GetIsothermCount(const GADList& isotherms, int index) const
{
    if (index < 0 || index >= kUDRConfigCount || isotherms.GetCount() == 0)
        return 0;
    const SUDRConfig& config = *m_state->configs[static_cast<std::size_t>(index)];
    if (config.enabled == 0)
        return 0;
    const bool overlays = IsInteractive() ? GetShowOverlays() : config.overlays != 0;
    return overlays ? isotherms.GetCount() : 1;
}

std::shared_ptr<CUDRScript> CUDRType::CreateScript(int index, const GADList& isotherms) const
{
    const SUDRConfig& config = *m_state->configs[static_cast<std::size_t>(index)];
    const CStr prefix = config.HasDefaultTitle() ? CStr(LoadFormat(kNumberedTitleFormat) % (index + 1))
                                                 : config.title + CStr(u" : ");
    return std::make_shared<CPyScript>(m_state->outputs[static_cast<std::size_t>(index)], prefix, m_reportKeys,
                                       config.range, isotherms, GetIsothermCount(isotherms, index),
                                       m_state->scripts->GetScriptText(config.scriptId));
}

bool CUDRType::DoInitReport(GADList& isotherms, unsigned int)
{
    ClearErrors();
    if (!IsPythonInstalled()) {
        AddError(kPythonNotInstalledText);
        return false;
    }
    PrepareReportResults(isotherms);
    CStr errors;
    // Scripts refused in this run: asked about and listed once, however many
    // configurations name them.
    std::vector<std::int32_t> refused;
    for (int i = 0; i < kUDRConfigCount; ++i) {
        const SUDRConfig& config = *m_state->configs[static_cast<std::size_t>(i)];
        if (IsInteractive() && config.selected == 0)
            continue;
        m_state->outputs[static_cast<std::size_t>(i)]->Clear();
        if (config.enabled == 0 || !m_state->scripts->HasScript(config.scriptId) ||
            std::find(refused.begin(), refused.end(), config.scriptId) != refused.end())
            continue;
        // A script that came with a sample file runs only once this user agreed to it.
        const CStr name = m_state->scripts->GetScriptName(config.scriptId);
        const SUDRApprovalRequest request{GetFileSpec().GetFullPath(), name,
                                          m_state->scripts->GetScriptText(config.scriptId)};
        if (!ApproveUDRScriptForRun(request, isotherms.MayAskUser())) {
            refused.push_back(config.scriptId);
            AddError(CStr(LoadFormat(kNotApprovedFormat) % name));
            continue;
        }
        const std::shared_ptr<CUDRScript> job = CreateScript(i, isotherms);
        if (RunUDRScript(job, name) != EUDRScriptRun::Ended)
            continue;
        const CStr error = UDRScriptErrorText(*job, name, config.HasDefaultTitle() ? GetName() : config.title);
        if (error.IsEmpty())
            continue;
        // The error page, printed or written to a file, says why the script gave nothing.
        AddError(CStr(LoadFormat(kStoppedFormat) % name.ToWide() % LastLine(job->GetErrorText()).ToWide()));
        if (!errors.IsEmpty())
            errors += CStr(u"\r\n");
        errors += error;
    }
    // A box that takes the keyboard, as every error does; the run is a command the user gave
    // (never a paint or model callback), like the approval question above.
    if (!errors.IsEmpty())
        CLogMessage().Warning(errors);
    return true;
}

CReportDataItemBase* CUDRType::WritePage(int page, CReportModel& model, CReportTypeData* report, GADList&,
                                         CReportDataItemBase* after)
{
    if (IsErrorPage(page))
        return DoError(report, model, after);
    CReportDataItemBase* previous = after;
    return WriteUDROutputItem(*this, UDROutputAt(m_state->outputs, page), model, report, previous);
}

CReportDataItemBase* CUDRType::AddOptionsSummary(CReportTypeData* report, CReportModel& model,
                                                const CExportOptions& options, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    CReportDataItemBase* last = after;
    CReportParamTable table(options.flags[kShownSwitch] != 0, report, &last, GetOptionsTitle(), kTableLeft,
                            kTableRight, model);
    for (int i = 0; i < kUDRConfigCount; ++i) {
        const SUDRConfig& config = *m_state->configs[static_cast<std::size_t>(i)];
        table.AddYesNoRow(CStr(LoadFormat(kNumberedTitleFormat) % (i + 1)), config.enabled != 0);
        if (config.enabled != 0) {
            table.AddRow(kTitleRow, config.title);
            table.AddRow(kScriptRow, m_state->scripts->GetScriptName(config.scriptId));
            table.AddYesNoRow(kOverlaysRow, config.overlays != 0);
        }
        table.AddBlankRow();
    }
    return last;
}

}  // namespace NGasAds
