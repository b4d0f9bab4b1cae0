#include "tests/fuzz/LegacySampleFuzzTargets.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>

#include "sample/document/LegacySampleRecords.h"
#include "sample/reportopt/GasAdsReportOpt.h"

namespace {

using namespace NLegacySample;

constexpr std::size_t kReportBlockOffset = 202;

void Require(bool promise)
{
    if (!promise)
        std::abort();
}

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

void SelectReports(std::span<const std::uint8_t> block, bool method)
{
    const std::vector<ReportTypeMaker> catalogue;
    CGasAdsReportOpt options(static_cast<Hub*>(nullptr), catalogue);
    if (method)
        options.SelectFromOldFormat2(block, CStr(u"N2"));
    else
        options.SelectFromOldFormat3(block, CStr(u"N2"));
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
    return 0;
}

int FuzzMgdFile(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> record = RecordOf(data, size, kMgdRecordSize, true);
    Require(record.size() == kMgdRecordSize);
    if (size < kMgdRecordSize)
        for (std::size_t i = size; i < kMgdRecordSize; ++i)
            Require(record[i] == 0);
    const std::vector<ReportTypeMaker> catalogue;
    CGasAdsReportOpt options(static_cast<Hub*>(nullptr), catalogue);
    options.SelectFromOldFormat1(record);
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
    return seeds;
}

std::vector<std::pair<std::string, std::string>> MakeMgdFileSeeds()
{
    std::vector<std::uint8_t> record(kMgdRecordSize, 0);
    record[0] = 1;
    for (std::size_t i = 20; i < 60; ++i)
        record[i] = static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> shortFile(record.begin(), record.begin() + 700);
    return {{"whole", Bytes(record)}, {"short", Bytes(shortFile)}};
}
