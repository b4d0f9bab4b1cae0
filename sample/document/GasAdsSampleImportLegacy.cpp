// CGasAdsSample: the readers of the family's older sample ("SI"), krypton sample ("SK") and
// method ("SM") files. Each reads the file's 3072-byte record and lets the sections take
// their parts of it in a fixed order; record places: LegacySampleRecords.h.
#include <array>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/freespace/GasAdsFreespace.h"
#include "core/files/FileSpec.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/legacy/LegacyGasData.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/GasAdsSampleImportSteps.h"
#include "sample/document/LegacySampleRecords.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace {

using namespace NLegacySample;
using EKind = CGasAdsCollectedData::EOldRecordKind;

// Where each format keeps its averaging, the condition word the sections read for records
// of a type other than 1, and its condition block.
struct SFormat {
    EKind kind;
    SAveragePlace average;
    std::size_t moveFrom;
    std::size_t moveTo;
    std::size_t conditions;
    std::size_t gasCode;
};

constexpr SFormat kSampleFormat{EKind::Sample, kSampleAverage, 1746, 743, kSampleConditions, kSampleGasCode};
constexpr SFormat kKrSampleFormat{EKind::KrSample, kKrSampleAverage, 1746, 743, kKrSampleConditions,
                                  kKrSampleGasCode};
constexpr SFormat kMethodFormat{EKind::Method, kMethodAverage, 1739, 727, kMethodConditions, kMethodGasCode};

const SFormat& FormatOf(EReader reader)
{
    switch (reader) {
    case EReader::LegacyKrSample: return kKrSampleFormat;
    case EReader::LegacyMethod: return kMethodFormat;
    default: return kSampleFormat;
    }
}

// The krypton records name their adsorptive by a code of their own.
CStr KrSampleGasName(std::uint8_t code)
{
    switch (code) {
    case 0: return CStr(u"N2");
    case 1: return CStr(u"Kr");
    default: return CStr(u"OTH");
    }
}

CSampleInformationBase::SLegacyRecord SampleRecordOf(const SSampleTexts& texts)
{
    return {texts.first, texts.second, texts.third, texts.mass};
}

// A free space the method record leaves 0 takes the conditions' current value.
void FillFreeSpace(std::vector<std::uint8_t>& record, std::size_t offset, double current)
{
    if (SingleAt(record, offset) == 0.0F)
        PutSingle(record, offset, static_cast<float>(current));
}

}  // namespace

int CGasAdsSample::ImportLegacySampleFile(CStr& errorText, const CFileSpec& file)
{
    return ImportLegacyRecord(errorText, file, EReader::LegacySample, ReadLegacyRecord(file));
}

int CGasAdsSample::ImportLegacyKrSampleFile(CStr& errorText, const CFileSpec& file)
{
    return ImportLegacyRecord(errorText, file, EReader::LegacyKrSample, ReadLegacyRecord(file));
}

int CGasAdsSample::ImportLegacyMethodFile(CStr& errorText, const CFileSpec& file)
{
    return ImportLegacyRecord(errorText, file, EReader::LegacyMethod, ReadLegacyRecord(file));
}

int CGasAdsSample::ImportLegacyRecord(CStr& errorText, const CFileSpec& file, EReader reader,
                                      std::vector<std::uint8_t> record)
{
    if (record.size() != kRecordSize || record[0] == kUnreadableType) {
        NSampleImport::AppendFileText(errorText, NSampleImport::kUnreadableFileText, file);
        return 0;
    }
    if (!AllSectionsOpen())
        return 0;
    const SFormat& format = FormatOf(reader);
    const std::uint8_t type = record[0];
    const double average = Average(record, format.average);
    MoveConditionWord(record, format.moveFrom, format.moveTo);
    const std::uint8_t gasCode = record[format.gasCode];
    CStr messages;

    m_sampleInfo->ImportLegacyRecord(SampleRecordOf(LegacySampleTexts(record)));
    bool conditionsTaken = false;
    const std::span<const std::uint8_t> whole(record);
    if (reader == EReader::LegacyMethod) {
        std::array<std::uint8_t, NLegacyGas::MethodRecordSize> gasData{};
        // The gas-data file names the method table's user-defined gas for the conversion below.
        ReadLegacyMethodGasData(file, gasData);
        FillFreeSpace(record, kMethodWarmFreeSpace, m_analysisCond->FreeSpace.WarmFreeSpace.GetValue());
        FillFreeSpace(record, kMethodColdFreeSpace, m_analysisCond->FreeSpace.ColdFreeSpace.GetValue());
        m_adsorptive->ImportOldMethodGas(messages, gasCode, SingleAt(record, kMethodHardSphere));
        conditionsTaken = m_analysisCond->ImportSm(messages, type, whole.subspan(format.conditions), average);
    } else if (reader == EReader::LegacyKrSample) {
        m_adsorptive->SelectByName(messages, KrSampleGasName(gasCode));
        conditionsTaken = m_analysisCond->ImportSk(messages, type, whole.subspan(format.conditions), average);
    } else {
        std::array<std::uint8_t, NLegacyGas::SampleRecordSize> gasData{};
        // The gas-data file names the sample table's user-defined gas for the conversion below.
        ReadLegacyGasData(file, gasData);
        m_adsorptive->ImportOldSampleGas(messages, gasCode);
        conditionsTaken = m_analysisCond->ImportSi(messages, type, whole.subspan(format.conditions), average, gasCode,
                                                   record[kEvacuationByte]);
    }
    if (!conditionsTaken)
        return NSampleImport::RefuseDamaged(*this, errorText, file);
    const CStr title = TextAt(record, kReportTitleOffset, kReportTitleWidth);
    const std::span<const std::uint8_t> reportBlock = whole.subspan(kReportBlockOffset);
    NSampleImport::CKeptReportTypes keptTypes(m_reportOptions->GetReportList());
    // The report types keep some settings per gas: they take them for the file's adsorptive.
    const CStr adsorptive = m_adsorptive->GetAdsorptiveName();
    if (reader == EReader::LegacyMethod)
        m_reportOptions->SelectFromOldFormat2(reportBlock, title, adsorptive);
    else
        m_reportOptions->SelectFromOldFormat3(reportBlock, title, messages, adsorptive);

    GiveAnalysisConditions();
    const auto loadPoints = [&]() {
        if (type == kPointsType)
            return m_collectedData->LoadOldMeasuredPoints(format.kind, record);
        if (type == kEnteredType && reader != EReader::LegacyKrSample)
            return m_collectedData->LoadOldEnteredPoints(format.kind, record);
        return true;
    };
    if (!NSampleImport::TakeOldPoints(*m_collectedData, *m_reportOptions, loadPoints))
        return NSampleImport::RefuseDamaged(*this, errorText, file);
    keptTypes.Keep();
    if (const std::uint16_t state = StateOfRecordType(type); state != GetState())
        SetState(state);
    NSampleImport::AppendLine(errorText, messages);
    return 1;
}
