#include "scripting/report/UserDefReportType.h"

#include <utility>

#include "core/log/LogMessage.h"
#include "reports/model/reporttypes/Report.h"
#include "scripting/python/PythonInstalled.h"
#include "scripting/udr/UDRScript.h"
#include "scripting/udr/UDRScriptRun.h"
#include "scripting/udr/UDRState.h"

CUserDefReportType::CUserDefReportType(std::shared_ptr<SUDRState> state) : m_state(std::move(state)) {}

CUserDefReportType::~CUserDefReportType() = default;

CStr CUserDefReportType::GetConfigTitle(int index) const
{
    if (index < 0 || index >= kUDRConfigCount || !m_state)
        return CStr(NGasAds::SUDRConfig::kDefaultTitleText);
    const std::shared_ptr<SUDRConfigBase> config = m_state->GetConfigs()[static_cast<std::size_t>(index)];
    return config ? config->title : CStr(NGasAds::SUDRConfig::kDefaultTitleText);
}

bool CUserDefReportType::RunSingleScript(CReport& report, const std::shared_ptr<CUDRScript>& job,
                                         const CStr& scriptName, const CStr& reportName)
{
    if (!IsPythonInstalled()) {
        report.AddError(kPythonNotInstalledText);
        return false;
    }
    if (!job)
        return false;
    // A refused or abandoned run has nothing to read (the user was told already).
    if (RunUDRScript(job, scriptName) != EUDRScriptRun::Ended)
        return false;
    if (const CStr errors = UDRScriptErrorText(*job, scriptName, reportName); !errors.IsEmpty())
        CLogMessage().Warning(errors);
    return true;
}
