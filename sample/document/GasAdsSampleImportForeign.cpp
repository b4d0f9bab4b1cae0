// CGasAdsSample: the readers of the two foreign formats, ".MGD" isotherm files (a
// 19,604-byte record; places: LegacySampleRecords.h) and ".HIsh" high-pressure data sets
// (read by CKelvraSample).
#include <array>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/adsorptive/KelvraGasSource.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "core/files/FileSpec.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "reports/model/reporttypes/ForeignImportRecord.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/GasAdsSampleImportSteps.h"
#include "sample/document/LegacySampleRecords.h"
#include "sample/highpressure/KelvraSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace {

constexpr std::uint16_t kMeasuredState = 1;
constexpr std::uint16_t kHighPressureState = 4;

}  // namespace

int CGasAdsSample::ImportMgdFile(CStr& errorText, const CFileSpec& file)
{
    std::vector<std::uint8_t> record;
    if (!NLegacySample::ReadMgdRecord(file, record)) {
        NSampleImport::AppendFileText(errorText, NSampleImport::kUnreadableFileText, file);
        return 0;
    }
    return ImportMgdRecord(errorText, file, record);
}

int CGasAdsSample::ImportMgdRecord(CStr& errorText, const CFileSpec& file, const std::vector<std::uint8_t>& record)
{
    if (record.size() != NLegacySample::kMgdRecordSize || !AllSectionsOpen())
        return NSampleImport::RefuseDamaged(*this, errorText, file);
    CStr messages;
    const NLegacySample::SSampleTexts texts = NLegacySample::MgdSampleTexts(record);
    m_sampleInfo->ImportLegacyRecord({texts.first, texts.second, texts.third, texts.mass});
    m_adsorptive->ImportOldSampleProperties(record.data(), record.size());
    if (!m_analysisCond->ImportMgd(messages, record))
        return NSampleImport::RefuseDamaged(*this, errorText, file);
    NSampleImport::CKeptReportTypes keptTypes(m_reportOptions->GetReportList());
    m_reportOptions->SelectFromOldFormat1(record);

    GiveAnalysisConditions();
    const auto loadPoints = [&]() {
        return m_collectedData->LoadOldMeasuredPoints(CGasAdsCollectedData::EOldRecordKind::Mgd, record);
    };
    if (!NSampleImport::TakeOldPoints(*m_collectedData, *m_reportOptions, loadPoints))
        return NSampleImport::RefuseDamaged(*this, errorText, file);
    keptTypes.Keep();
    SetState(kMeasuredState);
    NSampleImport::AppendLine(errorText, messages);
    return 1;
}

int CGasAdsSample::ImportHIshFile(CStr& errorText, const CFileSpec& file)
{
    const CKelvraSample reader(file);
    // A file the reader refuses fills nothing: the import fails with the reader's reason.
    if (!reader.IsOk()) {
        NSampleImport::AppendLine(errorText, reader.GetStatusMessage(file));
        return 0;
    }
    if (!AllSectionsOpen())
        return 0;
    CStr messages;
    m_sampleInfo->ImportHIsh(reader);
    m_adsorptive->ImportHIshGas(messages, CKelvraGasSource(reader));
    if (!m_analysisCond->ImportHIsh(messages, reader))
        return NSampleImport::RefuseDamaged(*this, errorText, file);
    GiveAnalysisConditions();
    if (!m_collectedData->LoadPressureVolumeLists(reader.GetPressures(), reader.GetQuantities(),
                                                  static_cast<std::int32_t>(reader.GetMaxPressureIndex())))
        return NSampleImport::RefuseDamaged(*this, errorText, file);
    std::array<std::uint8_t, CKelvraSample::kHeaderBlockSize> analysisBlock{};
    CKelvraSample::ReadHeaderBlock(file.GetFullPath(), analysisBlock);
    m_reportOptions->SelectFromOldFormat4(analysisBlock, {reader.GetPressures(), reader.GetMaxPressureIndex()});
    SetState(kHighPressureState);
    NSampleImport::AppendLine(errorText, messages);
    return 1;
}
