#include "tests/fuzz/LegacySampleFuzzTargets.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <span>

#include "core/files/FileSpec.h"
#include "core/log/Logger.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "reports/model/reporttypes/OldReportConverter.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "sample/document/LegacySampleRecords.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzScratchFolder.h"
#include "tests/reports/model/options/NumberedReportType.h"

namespace {

using namespace NLegacySample;

// The record a file of these bytes gives: a file shorter than a record cannot be read.
std::vector<std::uint8_t> RecordOf(const std::uint8_t* data, std::size_t size, std::size_t recordSize, bool zeroFill)
{
    std::vector<std::uint8_t> record(recordSize, 0);
    if (size >= recordSize || zeroFill)
        std::memcpy(record.data(), data, std::min(size, recordSize));
    else
        record[0] = kUnreadableType;
    return record;
}

// The mean of finite values lies between their extremes; any value read lies inside the record.
void CheckAverage(const std::vector<std::uint8_t>& record, const SAveragePlace& place)
{
    const double average = Average(record, place);
    if (!std::isfinite(average) || average == 0.0)
        return;
    double low = 0.0;
    double high = 0.0;
    bool first = true;
    bool allFinite = true;
    for (std::size_t at = place.valuesOffset; at + 4 <= record.size(); at += 4) {
        float value;
        std::memcpy(&value, record.data() + at, sizeof value);
        if (!std::isfinite(value)) {
            allFinite = false;
            continue;
        }
        low = first ? value : std::min(low, static_cast<double>(value));
        high = first ? value : std::max(high, static_cast<double>(value));
        first = false;
    }
    if (allFinite && !first)
        Require(average >= low - 1e-6 * std::abs(low) - 1e-30 && average <= high + 1e-6 * std::abs(high) + 1e-30);
}

// A converter that reads every byte it is handed, so that a block reaching past the
// importer's record shows, and checks it got the whole block its form promises.
class CProbingConverter : public COldReportConverter {
public:
    void ConvertFormat1(std::span<const std::uint8_t> bytes) override { Probe(bytes, kMgdRecordSize); }
    void ConvertFormat2(std::span<const std::uint8_t> bytes) override
    {
        Probe(bytes, kRecordSize - kReportBlockOffset);
    }
    void ConvertFormat3(std::span<const std::uint8_t> bytes, CStr& messages) override
    {
        Probe(bytes, kRecordSize - kReportBlockOffset);
        messages.AppendWithSeparator(CStr(u"converted"), CStr(u"\n"));
    }

private:
    static void Probe(std::span<const std::uint8_t> bytes, std::size_t size)
    {
        Require(bytes.size() == size);
        volatile unsigned sum = 0;
        for (std::uint8_t byte : bytes)
            sum = sum + byte;
    }
};

class CProbedReportType : public CNumberedReportType {
public:
    CProbedReportType(CCoordSubset* owner, std::uint16_t number) : CNumberedReportType(owner, number) {}
    std::unique_ptr<COldReportConverter> CreateOldConverter() override { return std::make_unique<CProbingConverter>(); }
    CReportTypeBase* CreateInstance(CCoordSubset* owner) const override
    {
        return new CProbedReportType(owner, GetReportNumber());
    }
};

// The numbers the older formats select from, each type with a converter.
const std::vector<ReportTypeMaker>& ProbedCatalogue()
{
    static const std::vector<ReportTypeMaker> catalogue = [] {
        std::vector<ReportTypeMaker> makers;
        for (std::uint16_t number : {100, 102, 103, 104, 105, 106, 107, 108, 109, 110})
            makers.push_back([number](CCoordSubset* owner) { return new CProbedReportType(owner, number); });
        return makers;
    }();
    return catalogue;
}

void SelectReports(std::span<const std::uint8_t> block, bool method)
{
    CGasAdsReportOpt options(static_cast<Hub*>(nullptr), ProbedCatalogue());
    CStr messages;
    if (method)
        Require(options.SelectFromOldFormat2(block, CStr(u"N2")));
    else
        Require(options.SelectFromOldFormat3(block, CStr(u"N2"), messages));
    // Every type of the list converts, selected or not.
    Require(messages.GetLength() == (method ? 0 : 10 * 10 - 1));
}

const std::filesystem::path& ScratchFolder()
{
    static const CFuzzScratchFolder folder("vestra-legacy-fuzz-");
    return folder.Path();
}

CFileSpec SpecOf(const std::filesystem::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

// One new sample document for the whole run, never saved, reset before each import as the
// import command resets it. The records "come from" a folder below the scratch folder that
// holds no gas-data files, so the readers take the defaults without reading anything.
// Its report types are the probed ones, offered as the program registers the sample
// documents' report types, so that the imports hand them the record.
CGasAdsSample& Document()
{
    static CFileManager manager(CStr(u"4850"), true);
    static const std::unique_ptr<CGasAdsSample> sample = [] {
        const CFileSpec settings = SpecOf(ScratchFolder() / "fuzz.INI");
        CFileSubsystem offering(CStr(u"4850"), settings, settings);
        auto prototypes = std::make_unique<CReportListBase>();
        prototypes->SetOwning(true);
        for (const ReportTypeMaker& make : ProbedCatalogue())
            prototypes->Add(make(nullptr));
        offering.RegisterPrototype(CGasAdsSample::kTypeId, std::move(prototypes));
        CFileSubsystem* const installed = GetFileSubsystem();
        SetFileSubsystem(&offering);
        auto made = CreateGasAdsSample(manager, SpecOf(ScratchFolder() / "target.SMP"), 4);
        SetFileSubsystem(installed);
        Require(made && made->GetGasAdsCollectedData() != nullptr);
        Require(made->GetReportOptions()->GetReportList().GetCount() == static_cast<int>(ProbedCatalogue().size()));
        return made;
    }();
    return *sample;
}

// The import put back or kept the report types' options, never leaving its copy behind.
bool NoReportTypeHoldsACopy(CGasAdsSample& sample)
{
    const CReportListBase& types = sample.GetReportOptions()->GetReportList();
    for (int index = 0; index < types.GetCount(); ++index)
        if (types.GetAt(index)->HasSnapshot())
            return false;
    return true;
}

// The whole import of the record through the document: an answer of 1 leaves the state of
// the record type and no more points than the format holds; an answer of 0 the reset
// document, without points.
void ImportThroughDocument(EReader reader, const std::vector<std::uint8_t>& record)
{
    const std::shared_ptr<CLogger> savedLogger = CLogger::Replace();
    {
        const CAdsorptiveLibraryGuard noLibrary;
        CGasAdsSample& sample = Document();
        sample.SetDefaults();
        CStr errors;
        static const CFileSpec file = SpecOf(ScratchFolder() / "records" / "SI-fuzz");
        const int answer = reader == EReader::Mgd ? sample.ImportMgdRecord(errors, file, record)
                                                  : sample.ImportLegacyRecord(errors, file, reader, record);
        const std::uint16_t points = sample.GetGasAdsCollectedData()->GetPressTable().GetPointCount();
        Require(answer == 0 || answer == 1);
        Require(NoReportTypeHoldsACopy(sample));
        if (answer == 0) {
            Require(sample.GetState() == 8 && points == 0);
        } else {
            Require(sample.GetState() == (reader == EReader::Mgd ? 1 : StateOfRecordType(record[0])));
            Require(points <= (reader == EReader::Mgd ? 1000 : 200));
        }
    }
    CLogger::Replace(savedLogger);
}

std::string Bytes(const std::vector<std::uint8_t>& record)
{
    return std::string(record.begin(), record.end());
}

}  // namespace

int FuzzLegacySample(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> record = RecordOf(data, size, kRecordSize, false);
    Require(record.size() == kRecordSize);
    if (record[0] == kUnreadableType)
        return 0;
    for (const SAveragePlace& place : {kSampleAverage, kKrSampleAverage, kMethodAverage})
        CheckAverage(record, place);
    const std::uint16_t state = StateOfRecordType(record[0]);
    Require(state == 1 || state == 4 || state == 8);
    std::vector<std::uint8_t> method = record;
    MoveConditionWord(record, 1746, 743);
    MoveConditionWord(method, 1739, 727);
    Require(record.size() == kRecordSize && method.size() == kRecordSize);
    const std::span<const std::uint8_t> block(record);
    SelectReports(block.subspan(kReportBlockOffset), false);
    SelectReports(std::span<const std::uint8_t>(method).subspan(kReportBlockOffset), true);
    const std::vector<std::uint8_t> asRead = RecordOf(data, size, kRecordSize, false);
    for (EReader reader : {EReader::LegacySample, EReader::LegacyKrSample, EReader::LegacyMethod})
        ImportThroughDocument(reader, asRead);
    return 0;
}

int FuzzMgdFile(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> record = RecordOf(data, size, kMgdRecordSize, true);
    Require(record.size() == kMgdRecordSize);
    if (size < kMgdRecordSize)
        for (std::size_t i = size; i < kMgdRecordSize; ++i)
            Require(record[i] == 0);
    CGasAdsReportOpt options(static_cast<Hub*>(nullptr), ProbedCatalogue());
    Require(options.SelectFromOldFormat1(record));
    ImportThroughDocument(EReader::Mgd, record);
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeLegacySampleSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    for (std::uint8_t type : {1, 3, 4}) {
        std::vector<std::uint8_t> record(kRecordSize, 0);
        record[0] = type;
        record[kSampleAverage.switchOffset] = 1;
        record[kMethodAverage.switchOffset] = 1;
        const std::int16_t count = 3;
        std::memcpy(record.data() + kSampleAverage.countOffset, &count, sizeof count);
        std::memcpy(record.data() + kMethodAverage.countOffset, &count, sizeof count);
        for (int i = 0; i < 3; ++i) {
            const float value = 1.0f + static_cast<float>(i);
            std::memcpy(record.data() + kSampleAverage.valuesOffset + 4 * i, &value, sizeof value);
        }
        record[1746] = 0x21;
        record[kReportBlockOffset + 25] = 1;
        record[kReportBlockOffset + 27] = 1;
        record[kReportBlockOffset + 52] = 1;
        seeds.emplace_back("record_type_" + std::to_string(type), Bytes(record));
    }
    // Three points in the "SI"/"SK" places (type 3) and in the "SM" places (type 4, hand
    // entered), each with the sample mass, the run fields and an averaged Po of 760.
    const auto putFloat = [](std::vector<std::uint8_t>& bytes, std::size_t at, float value) {
        std::memcpy(bytes.data() + at, &value, sizeof value);
    };
    const auto withPoints = [&](std::uint8_t type, std::size_t count, std::size_t pressures, std::size_t quantities,
                                std::initializer_list<std::size_t> switches, const SAveragePlace& average) {
        std::vector<std::uint8_t> record(kRecordSize, 0);
        record[0] = type;
        putFloat(record, 193, 2.5F);
        record[300] = 3;
        record[301] = 2;
        std::memcpy(record.data() + 302, "06/15/98", 8);
        std::memcpy(record.data() + 311, "10:20:30", 8);
        record[count] = 3;
        for (std::size_t at : switches)
            record[at] = 1;
        record[average.countOffset] = 3;
        for (std::size_t i = 0; i < 3; ++i) {
            putFloat(record, pressures + 4 * i, 76.0F * static_cast<float>(1 + 4 * i));
            putFloat(record, quantities + 4 * i, 5.0F * static_cast<float>(i + 1));
            putFloat(record, average.valuesOffset + 4 * i, 760.0F);
        }
        return record;
    };
    std::vector<std::uint8_t> samplePoints = withPoints(3, 1746, 745, 1750, {694, 695}, kSampleAverage);
    samplePoints[1748] = 3;  // all adsorption
    seeds.emplace_back("sample_points", Bytes(samplePoints));
    seeds.emplace_back("method_entered_points", Bytes(withPoints(4, 1739, 729, 1741, {660}, kMethodAverage)));
    return seeds;
}

std::vector<std::pair<std::string, std::string>> MakeMgdFileSeeds()
{
    std::vector<std::uint8_t> record(kMgdRecordSize, 0);
    record[0] = 1;
    for (std::size_t i = 20; i < 60; ++i)
        record[i] = static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> shortFile(record.begin(), record.begin() + 700);
    // Three points rising and falling, with the sample mass, the saturation pressure and
    // the run fields.
    std::vector<std::uint8_t> points(kMgdRecordSize, 0);
    const auto putFloat = [&points](std::size_t at, float value) { std::memcpy(points.data() + at, &value, 4); };
    std::memcpy(points.data(), "mgd sample", 10);
    std::memcpy(points.data() + 192, "Other analyser", 14);
    std::memcpy(points.data() + 233, "15/06/98", 8);
    points[8334] = 1;
    putFloat(8520, 2.0F);
    putFloat(8524, 760.0F);
    points[8600] = 3;
    const float pressures[] = {100.0F, 700.0F, 300.0F};
    const float quantities[] = {10.0F, 30.0F, 20.0F};
    for (std::size_t i = 0; i < 3; ++i) {
        putFloat(8604 + 4 * i, pressures[i]);
        putFloat(12604 + 4 * i, quantities[i]);
    }
    return {{"whole", Bytes(record)}, {"short", Bytes(shortFile)}, {"points", Bytes(points)}};
}
