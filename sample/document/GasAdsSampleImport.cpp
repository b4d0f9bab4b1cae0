// CGasAdsSample: which reader imports an older or foreign file, and the steps the readers share.
#include "sample/document/GasAdsSample.h"

#include "core/files/FileSpec.h"
#include "core/text/Format.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "reports/model/options/ReportList.h"
#include "sample/document/GasAdsSampleImportSteps.h"
#include "sample/document/LegacySampleRecords.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace {

constexpr unsigned kDamagedFileText = 9700;

}  // namespace

int CGasAdsSample::ImportForeignFile(CStr& errorText, const CFileSpec& file)
{
    SetDefaults();
    switch (NLegacySample::ChooseReader(file)) {
    case NLegacySample::EReader::Mgd: return ImportMgdFile(errorText, file);
    case NLegacySample::EReader::HIsh: return ImportHIshFile(errorText, file);
    case NLegacySample::EReader::LegacySample: return ImportLegacySampleFile(errorText, file);
    case NLegacySample::EReader::LegacyMethod: return ImportLegacyMethodFile(errorText, file);
    case NLegacySample::EReader::LegacyKrSample: return ImportLegacyKrSampleFile(errorText, file);
    case NLegacySample::EReader::None: break;
    }
    NSampleImport::AppendLine(errorText, NLegacySample::UnknownFileText(file));
    return 0;
}

namespace NSampleImport {

int RefuseDamaged(CGasAdsSample& sample, CStr& errorText, const CFileSpec& file)
{
    sample.SetDefaults();
    AppendFileText(errorText, kDamagedFileText, file);
    return 0;
}

bool TakeOldPoints(CGasAdsCollectedData& data, const CGasAdsReportOpt& options, const std::function<bool()>& load)
{
    if (!load())
        return false;
    data.UpdateThermTransCorrection();
    data.GetPressTable().ConvertSelectionsToRanges(options.GetReportList(), true);
    return true;
}

CKeptReportTypes::CKeptReportTypes(const CReportListBase& types) : m_types(types)
{
    for (int index = 0; index < m_types.GetCount(); ++index)
        m_types.GetAt(index)->PushSnapshot();
}

CKeptReportTypes::~CKeptReportTypes()
{
    for (int index = 0; index < m_types.GetCount(); ++index) {
        CReportTypeBase* type = m_types.GetAt(index);
        if (!m_kept)
            type->RestoreSnapshot();
        type->PopSnapshot();
    }
}

void AppendLine(CStr& errorText, const CStr& line)
{
    errorText.AppendWithSeparator(line, CStr(u"\n"));
}

void AppendFileText(CStr& errorText, unsigned formatId, const CFileSpec& file)
{
    AppendLine(errorText,
               CStr(LoadFormat(formatId) % file.GetCompactPath(NLegacySample::kUnknownFilePathChars).ToWide()));
}

}  // namespace NSampleImport
