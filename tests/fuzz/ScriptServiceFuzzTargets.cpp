#include "tests/fuzz/ScriptServiceFuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "scripts/steps/AnalyserSteps.h"
#include "service/ServiceLibrary.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptLog.h"
#include "service/rows/ScrCollDataBlock.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/stats/ScrRpt2DStat.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/RecordingRegistry.h"

namespace {

enum EReport : std::uint8_t { kDataReport = 0, kLogReport = 1, kStat1D = 2, kStat2D = 3, kReports = 4 };
enum ERows : std::uint8_t { kSection = 0, kBlock = 1, kItems = 2, kRowInputs = 3 };

void Check(bool promise, const char* what)
{
    if (!promise) {
        std::fprintf(stderr, "script service: %s\n", what);
        std::abort();
    }
}

std::string Stored(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    Check(record.Write(out) != 0, "a record writes");
    Check(out.str().size() == record.GetStoredSize(), "the stored size is what is written");
    return out.str();
}

std::string Le16(std::uint16_t value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string Le32(std::uint32_t value)
{
    return Le16(static_cast<std::uint16_t>(value)) + Le16(static_cast<std::uint16_t>(value >> 16));
}

std::string Float(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Le32(bits);
}

// A data item of table t with the rows' values.
std::string Item(std::uint16_t t, std::uint16_t values, std::uint16_t last, std::uint16_t segment, std::uint16_t rows)
{
    std::string item = Le16(t) + Le16(values) + Le16(last) + Le16(segment) + Le16(rows) + Le16(0);
    for (std::uint16_t r = 0; r < rows; ++r) {
        item += Le32(60000u * r);
        for (std::uint16_t v = 0; v < values; ++v)
            item += Float(static_cast<float>(r * r + v));
    }
    return item;
}

// A small run: table 0 with five rows of three values, recording "Continuous" of
// columns 0, 1, 2.
struct SSmallRun {
    SSmallRun()
    {
        directory.Add(CStr(u"Continuous")).channels = {0, 1, 2};
        const std::string item = Item(0, 3, 1, 0, 5);
        data.AddDataItem(reinterpret_cast<const std::uint8_t*>(item.data()), item.size());
    }
    CRecordingRegistry directory;
    CScrCollectedData data{static_cast<CCoordSubset*>(nullptr)};
    const ScrColumnList columns{0, 1, 2};
};

template <class Record, class Make>
void RoundTrip(const std::string& bytes, Make make, Record*& kept, std::unique_ptr<Record>& holder)
{
    holder = make();
    std::istringstream in(bytes, std::ios::binary);
    holder->Read(in);
    const std::string written = Stored(*holder);
    std::unique_ptr<Record> again = make();
    std::istringstream back(written, std::ios::binary);
    Check(again->Read(back) != 0, "what is written reads back");
    Check(Stored(*again) == written, "what reads back writes the same bytes");
    kept = holder.get();
}

template <class Item>
void ShowItem(const std::string& bytes)
{
    Item* item = nullptr;
    std::unique_ptr<Item> holder;
    RoundTrip<Item>(bytes, [] { return std::make_unique<Item>(kAnalyserKind); }, item, holder);
    SSmallRun run;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;
    CReportParamTable table(page, &last, u"T", 75, 775, model);
    item->FillTable(table, &run.columns, &run.data.GetTable(0));
    item->CollectStatus(&run.columns, &run.data.GetTable(0));
    item->Describe(model, *page, nullptr);
    for (std::size_t i = 0; i < Item::kStats; ++i)
        item->FormatLimitText(i, 1);
}

template <class Report, class Make>
void ShowReport(const std::string& bytes, Make make)
{
    Report* report = nullptr;
    std::unique_ptr<Report> holder;
    RoundTrip<Report>(bytes, make, report, holder);
    SSmallRun run;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    report->Generate(SScrRptOutput{model, *page, nullptr, &run.directory, &run.data, nullptr});
    report->CollectStatus(&run.directory, &run.data);
    report->HasOutput(&run.data);
    report->AddToReport(model, *page, nullptr);
    Check(Stored(*report->Clone()) == Stored(*report), "a copy holds the same record");
}

void ReadEveryRow(CScrCollectedData& data)
{
    for (std::uint16_t t = 0; t < CScrCollectedData::kTableCount; ++t) {
        CScrCollTableData& table = data.GetTable(t);
        // Only the rows of the block in memory are there without a file; none may be read
        // past its buffer.
        const std::uint32_t total = std::min<std::uint32_t>(table.GetTotalRows(), 20000);
        for (std::uint32_t n = 0; n < total; ++n)
            if (const std::uint8_t* row = table.GetRecord(n))
                static_cast<void>(row[(table.GetValuesPerRecord() + 1u) * 4u - 1u]);
        table.FindRecordAt(0);
    }
}

void ExerciseSection(const std::string& bytes)
{
    CScrCollectedData data(static_cast<CCoordSubset*>(nullptr));
    std::istringstream in(bytes, std::ios::binary);
    data.Read(in);
    const std::string written = Stored(data);
    CScrCollectedData again(static_cast<CCoordSubset*>(nullptr));
    std::istringstream back(written, std::ios::binary);
    Check(again.Read(back) != 0, "the written section reads back");
    Check(Stored(again) == written, "the section reads back the same");
    ReadEveryRow(data);
}

void ExerciseBlock(const std::string& bytes)
{
    CScrCollDataBlock block(2000, 0, nullptr);
    std::istringstream in(bytes, std::ios::binary);
    if (block.Read(in) == 0)
        return;
    Check(block.GetUsed() == block.GetRowCount() * (block.GetValuesPerRecord() + 1u) * 4u, "a block holds its rows");
    const std::string written = Stored(block);
    for (std::uint32_t r = 0; r < block.GetRowCount(); ++r)
        Check(block.GetRow(r) != nullptr, "every row of a block is there");
    Check(block.GetRow(block.GetRowCount()) == nullptr, "no row past the last");
}

void ExerciseItems(const std::string& bytes)
{
    CScrCollectedData data(static_cast<CCoordSubset*>(nullptr));
    std::size_t at = 0;
    while (at + 2 <= bytes.size()) {
        const std::size_t length =
            static_cast<std::uint8_t>(bytes[at]) | static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8;
        at += 2;
        const std::size_t n = std::min(length, bytes.size() - at);
        // A copy of exactly the item's bytes, so that a read past it is caught.
        const std::vector<std::uint8_t> item(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                             bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        data.AddDataItem(item.empty() ? nullptr : item.data(), item.size());
        at += n;
    }
    Stored(data);
    ReadEveryRow(data);
}

std::string LengthPrefixed(const std::string& item)
{
    return Le16(static_cast<std::uint16_t>(item.size())) + item;
}

}  // namespace

int FuzzScriptReports(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    RegisterAnalyserSteps();
    RegisterServiceLibrary();
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % kReports) {
    case kDataReport:
        ShowReport<CScrRptData>(bytes, [] { return std::make_unique<CScrRptData>(kAnalyserKind); });
        break;
    case kLogReport:
        ShowReport<CScrRptLog>(bytes, [] { return std::make_unique<CScrRptLog>(); });
        break;
    case kStat1D:
        ShowItem<CScrRpt1DStat>(bytes);
        break;
    default:
        ShowItem<CScrRpt2DStat>(bytes);
        break;
    }
    // The other targets of the replay run register makers of their own.
    CScrRptItem::SetMaker(CScrRpt1DStat::kKind, nullptr);
    CScrRptItem::SetMaker(CScrRpt2DStat::kKind, nullptr);
    return 0;
}

int FuzzScriptRows(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % kRowInputs) {
    case kSection:
        ExerciseSection(bytes);
        break;
    case kBlock:
        ExerciseBlock(bytes);
        break;
    default:
        ExerciseItems(bytes);
        break;
    }
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeScriptReportsSeeds()
{
    RegisterAnalyserSteps();
    RegisterServiceLibrary();
    std::vector<std::pair<std::string, std::string>> seeds;
    CScrRpt1DStat stat1(kAnalyserKind);
    stat1.choice.column = 1;
    stat1.settings.enabled.fill(1);
    stat1.settings.sets[0].upperOn[0] = 1;
    stat1.settings.sets[1].lowerOn[2] = 1;
    stat1.settings.decimals[0] = CStr(u"3");
    CScrRpt2DStat stat2(kAnalyserKind);
    stat2.choice.xMode = kScr2DColumn;
    stat2.choice.xColumn = 0;
    stat2.choice.yColumn = 2;
    stat2.settings.enabled.fill(1);
    stat2.settings.sets[0].upperOn[12] = 1;
    CScrRptData report(kAnalyserKind);
    report.InsertItem(0, std::make_unique<CScrRpt1DStat>(kAnalyserKind));
    {
        std::istringstream in(Stored(stat1), std::ios::binary);
        report.InsertItem(1, std::make_unique<CScrRpt1DStat>(kAnalyserKind));
        report.GetItems()[1]->Read(in);
    }
    {
        std::istringstream in(Stored(stat2), std::ios::binary);
        report.InsertItem(2, std::make_unique<CScrRpt2DStat>(kAnalyserKind));
        report.GetItems()[2]->Read(in);
    }
    seeds.emplace_back("data-report", std::string(1, kDataReport) + Stored(report));
    seeds.emplace_back("data-report-version-1",
                       std::string(1, kDataReport) + "\x01" + std::string("Old").append(61, '\0') +
                           std::string("Continuous").append(54, '\0') + Le16(1) + Le16(0));
    seeds.emplace_back("log-report", std::string(1, kLogReport) + Stored(CScrRptLog()));
    seeds.emplace_back("log-report-version-1",
                       std::string(1, kLogReport) + "\x01" + std::string("Log").append(61, '\0') + Le16(1));
    seeds.emplace_back("stat-1d", std::string(1, kStat1D) + Stored(stat1));
    seeds.emplace_back("stat-1d-version-1", std::string(1, kStat1D) + "\x01" + Le16(1) + Le16(1) + Le16(1) +
                                                Le16(1) + Le16(1) + Le16(1) + std::string("Old").append(61, '\0'));
    seeds.emplace_back("stat-1d-version-7", std::string(1, kStat1D) + "\x07" + Le32(2) + Stored(stat1).substr(20));
    seeds.emplace_back("stat-2d", std::string(1, kStat2D) + Stored(stat2));
    std::string old2d = std::string("\x01") + Le16(0) + Le16(0) + Le16(2) + Le16(1) + std::string(8, '\0');
    old2d += std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8);
    for (int i = 0; i < 11; ++i)
        old2d += Le16(1);
    seeds.emplace_back("stat-2d-version-1", std::string(1, kStat2D) + old2d + std::string("Old").append(61, '\0'));
    seeds.emplace_back("stat-2d-version-9", std::string(1, kStat2D) + "\x09" + Le32(0) + Stored(stat2).substr(20));
    return seeds;
}

std::vector<std::pair<std::string, std::string>> MakeScriptRowsSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    CScrCollectedData data(static_cast<CCoordSubset*>(nullptr));
    data.SetInstrumentText(CStr(u"Unit 1: DEMO4850"));
    data.SetOptionMap({{1, 2}, {7, 1}});
    for (const std::string& item : {Item(0, 3, 0, 0, 4), Item(5, 1, 1, 0, 2), Item(0, 3, 1, 0, 6)})
        data.AddDataItem(reinterpret_cast<const std::uint8_t*>(item.data()), item.size());
    seeds.emplace_back("section", std::string(1, kSection) + Stored(data));
    seeds.emplace_back("block", std::string(1, kBlock) + Stored(*data.GetTable(0).GetLoadedBlock()));
    seeds.emplace_back("block-too-large", std::string(1, kBlock) + "\x01" + Le16(1000) + Le16(20) + std::string(64, '\1'));
    std::string items = std::string(1, kItems);
    for (const std::string& item : {Item(0, 2, 0, 0, 3), Item(0, 2, 0, 0, 5), Item(0, 2, 1, 0, 6), Item(0, 3, 0, 1, 2),
                                    Item(7, 45, 0, 0, 3), Item(200, 1, 0, 0, 1)})
        items += LengthPrefixed(item);
    items += LengthPrefixed(Item(1, 4, 0, 0, 3).substr(0, 30));  // cut short
    items += LengthPrefixed(std::string(5, '\0'));
    seeds.emplace_back("data-items", items);
    return seeds;
}
