/*
 * Drives the script reports and the rows collected for them with arbitrary bytes. The first byte
 * of an input picks the kind of record and the rest is that record. A report or item is read,
 * written, read back and compared, and then shown over a small fixed run, so that odd settings
 * meet known rows. The row inputs work the other way round: the rows themselves are arbitrary,
 * given as a stored section, a stored block or a series of data items. The seeds put the same
 * first byte before current records and before older layouts spliced together from pieces of
 * current ones.
 */
#include "tests/fuzz/ScriptServiceFuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <tuple>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "scripts/steps/AnalyserSteps.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "service/ServiceLibrary.h"
#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptHistogram.h"
#include "service/items/ScrRptTable.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptLog.h"
#include "service/rows/ScrCollDataBlock.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "service/stats/ScrRpt1DStat.h"
#include "service/stats/ScrRpt2DStat.h"
#include "service/summary/ScrRptSummary.h"
#include "service/summary/ScrRptSummaryVar.h"
#include "service/summary/ScrSummarySubRpt.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The first input byte modulo kReports picks the record, so byte 10 means 10 % 9 = 1, a log
// report. Saved inputs depend on these numbers: a changed order, or a new kind that raises
// kReports, gives old inputs another meaning.
enum EReport : std::uint8_t {
    kDataReport = 0,
    kLogReport = 1,
    kStat1D = 2,
    kStat2D = 3,
    kGraph = 4,
    kHistogram = 5,
    kTable = 6,
    kReportList = 7,
    kSummaryReport = 8,
    kReports = 9
};
// Picked in the same way, modulo kRowInputs; saved row inputs depend on this order.
enum ERows : std::uint8_t { kSection = 0, kBlock = 1, kItems = 2, kRowInputs = 3 };

// Every record written here passes both checks, so some callers call it for the checks alone.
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

// Copies the bit pattern instead of converting the value, then writes it low byte first.
std::string Float(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Le32(bits);
}

// A data item of table t with the rows' values.
std::string Item(std::uint16_t t, std::uint16_t values, std::uint16_t last, std::uint16_t segment, std::uint16_t rows)
{
    // Six 16-bit fields, 12 bytes, come before the rows. A row is a 32-bit time and its values, so
    // Item(0, 3, 1, 0, 5) has 12 + 5 * 16 = 92 bytes. Row 2 of it holds the time 120000 and the
    // values 4, 5 and 6.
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
    // The five rows are 0 1 2, 1 2 3, 4 5 6, 9 10 11 and 16 17 18: each column rises, by uneven
    // steps. The recording's name is the one that the version 1 data report seed asks for.
    SSmallRun()
    {
        directory.Add(CStr(u"Continuous")).channels = {0, 1, 2};
        const std::string item = Item(0, 3, 1, 0, 5);
        data.AddDataItem(reinterpret_cast<const std::uint8_t*>(item.data()), item.size());
    }
    CRecordingRegistry directory;
    // Built without a subset to store rows in, so the run stays in memory. The cast names the
    // pointer type for the constructor.
    CScrCollectedData data{static_cast<CCoordSubset*>(nullptr)};
    const ScrColumnList columns{0, 1, 2};
};

// Leaves the record that was read in holder, which owns it, with kept pointing at the same object;
// kept is good only as long as holder lives. The make callable gives a fresh record for each of
// the two reads.
template <class Record, class Make>
void RoundTrip(const std::string& bytes, Make make, Record*& kept, std::unique_ptr<Record>& holder)
{
    holder = make();
    std::istringstream in(bytes, std::ios::binary);
    // The result is ignored on purpose of the test: whatever a refused read leaves must still
    // write and read back.
    holder->Read(in);
    const std::string written = Stored(*holder);
    std::unique_ptr<Record> again = make();
    std::istringstream back(written, std::ios::binary);
    Check(again->Read(back) != 0, "what is written reads back");
    // Compares two written forms, not the input, because a record of an older version is written
    // in the current layout.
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
    // The item gets the run's columns and table 0 directly, so no recording has to be looked up by
    // name here.
    item->FillTable(table, &run.columns, &run.data.GetTable(0));
    item->CollectStatus(&run.columns, &run.data.GetTable(0));
    item->Describe(model, *page, nullptr);
    // Goes over every statistic, including those the record leaves disabled.
    for (std::size_t i = 0; i < Item::kStats; ++i)
        item->FormatLimitText(i, 1);
}

// The graph, histogram and table items: written into a page and described, then their
// curves, bins or rows filled again over the small run.
template <class Item>
void ShowRowsItem(const std::string& bytes)
{
    Item* item = nullptr;
    std::unique_ptr<Item> holder;
    RoundTrip<Item>(bytes, [] { return std::make_unique<Item>(kAnalyserKind); }, item, holder);
    SSmallRun run;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    // What Generate returns is passed on to Describe, so the description follows the generated
    // output.
    CReportDataItemBase* last =
        item->Generate(SScrItemOutput{model, *page, nullptr, &run.columns, &run.data.GetTable(0), CStr()});
    item->Describe(model, *page, last);
    // Chosen at compile time, because tables have columns and rows while graphs and histograms
    // have axes. Each way builds its target first, since the filling call needs the table or graph
    // to be there.
    if constexpr (std::is_same_v<Item, CScrRptTable>) {
        CReportDataItemBase* previous = nullptr;
        const auto table = item->AddColumns(*page, &previous, model, &run.columns);
        item->FillRows(*table, &run.columns, &run.data.GetTable(0));
    } else {
        CReportGraphData* graph = page->AddGraphItem();
        item->AddAxes(*graph, model);
        if constexpr (std::is_same_v<Item, CScrRptGraph>)
            item->FillCurves(*graph, &run.columns, &run.data.GetTable(0));
        else
            item->FillBins(*graph, &run.columns, &run.data.GetTable(0));
    }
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
    // Here the recording directory is passed too, so the report finds its columns by itself,
    // unlike the single items above.
    report->Generate(SScrRptOutput{model, *page, nullptr, &run.directory, &run.data, nullptr});
    report->CollectStatus(&run.directory, &run.data);
    report->HasOutput(&run.data);
    report->AddToReport(model, *page, nullptr);
    // Compares the stored forms after the report has run, so the copy must match its present state
    // and not only what was read.
    Check(Stored(*report->Clone()) == Stored(*report), "a copy holds the same record");
}

// Every report of the list over the small run.
void ShowList(const std::string& bytes)
{
    CScrRptList* list = nullptr;
    std::unique_ptr<CScrRptList> holder;
    RoundTrip<CScrRptList>(bytes, [] { return std::make_unique<CScrRptList>(kAnalyserKind); }, list, holder);
    SSmallRun run;
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    // Each report is run on the same page and model, one after another, before the list describes
    // itself.
    for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
        list->GetAt(i)->Generate(SScrRptOutput{model, *page, nullptr, &run.directory, &run.data, nullptr});
        list->GetAt(i)->CollectStatus(&run.directory, &run.data);
    }
    list->AddToReport(model, *page, nullptr);
    list->CountEnabled();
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
    // A refused section is not dropped: it must still write, read back and let its rows be asked
    // for.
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
    // Nothing is promised for a refused block, so the checks below are for blocks that read.
    if (block.Read(in) == 0)
        return;
    // Each row takes one 32-bit time and its 32-bit values: 5 rows of 3 values use 5 * 4 * 4 = 80
    // bytes.
    Check(block.GetUsed() == block.GetRowCount() * (block.GetValuesPerRecord() + 1u) * 4u, "a block holds its rows");
    const std::string written = Stored(block);
    for (std::uint32_t r = 0; r < block.GetRowCount(); ++r)
        Check(block.GetRow(r) != nullptr, "every row of a block is there");
    // The row count itself is the first index outside the block and must give null.
    Check(block.GetRow(block.GetRowCount()) == nullptr, "no row past the last");
}

void ExerciseItems(const std::string& bytes)
{
    CScrCollectedData data(static_cast<CCoordSubset*>(nullptr));
    std::size_t at = 0;
    // Moves on by at least the two length bytes each time, so the loop ends even when every length
    // is 0. A single byte left at the end is ignored.
    while (at + 2 <= bytes.size()) {
        // Each byte goes through an unsigned type first; a plain char of 0xFF could be -1 and
        // would spoil the length.
        const std::size_t length =
            static_cast<std::uint8_t>(bytes[at]) | static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8;
        at += 2;
        // A length beyond the input is cut to the bytes that are left.
        const std::size_t n = std::min(length, bytes.size() - at);
        // A copy of exactly the item's bytes, so that a read past it is caught.
        const std::vector<std::uint8_t> item(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                             bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        // An empty item is delivered as a null pointer with size 0.
        data.AddDataItem(item.empty() ? nullptr : item.data(), item.size());
        at += n;
    }
    // Called for the checks inside it; the bytes are not needed.
    Stored(data);
    ReadEveryRow(data);
}

std::string LengthPrefixed(const std::string& item)
{
    // The prefix has 16 bits, so an item must stay below 65536 bytes for its length to be true.
    return Le16(static_cast<std::uint16_t>(item.size())) + item;
}

}  // namespace

int FuzzScriptReports(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Registered on every call and not just once, because the end of this function takes item
    // makers away again. An empty input returns before this and changes nothing.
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
    case kStat2D:
        ShowItem<CScrRpt2DStat>(bytes);
        break;
    case kGraph:
        ShowRowsItem<CScrRptGraph>(bytes);
        break;
    case kHistogram:
        ShowRowsItem<CScrRptHistogram>(bytes);
        break;
    case kTable:
        ShowRowsItem<CScrRptTable>(bytes);
        break;
    case kReportList:
        ShowList(bytes);
        break;
    case kSummaryReport:
        ShowReport<CScrRptSummary>(bytes, [] { return std::make_unique<CScrRptSummary>(kAnalyserKind); });
        break;
    default:
        break;
    }
    // The other targets of the replay run register makers of their own.
    CScrRptItem::SetMaker(CScrRpt1DStat::kKind, nullptr);
    CScrRptItem::SetMaker(CScrRpt2DStat::kKind, nullptr);
    CScrRptItem::SetMaker(CScrRptTable::kKind, nullptr);
    CScrRptItem::SetMaker(CScrRptGraph::kKind, nullptr);
    CScrRptItem::SetMaker(CScrRptHistogram::kKind, nullptr);
    return 0;
}

int FuzzScriptRows(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no byte to pick the record with.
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
    // The modulo leaves only kItems for this branch.
    default:
        ExerciseItems(bytes);
        break;
    }
    return 0;
}

namespace {

// The graph, histogram and table items, current and of every older version.
void AddRowsItemSeeds(std::vector<std::pair<std::string, std::string>>& seeds)
{
    CScrRptGraph graph(kAnalyserKind);
    graph.shown = {1, 1, 1, 1, 0, 0, 0};
    graph.column = {2, 0, 1, 2, 1, 1, 1};
    graph.rows.step = 2;
    graph.rows.countMode = 0;
    graph.rows.firstCount = 3;
    // A current record starts with 1 version byte and a 19-byte show-if record, which is why the
    // body begins at 20. The older layouts below reuse pieces of this body by offset, so a change
    // to the current layout calls for new offsets here.
    const std::string graphBody = Stored(graph).substr(20);  // after the version and the show-if record
    const std::string window = graphBody.substr(0, 32);      // row window, symbols, lines
    // Three letters and 61 zero bytes fill the 64-byte title field of the older layouts.
    const std::string ansiTitle = std::string("Old").append(61, '\0');
    // Three series of three 16-bit fields and then six blocks of 8 zero bytes: 18 + 48 = 66 bytes.
    std::string threeSeries;
    for (int part = 0; part < 3; ++part)
        threeSeries += Le16(static_cast<std::uint16_t>(part)) + Le16(1) + Le16(2);
    for (int part = 0; part < 6; ++part)
        threeSeries += std::string(8, '\0');
    seeds.emplace_back("graph", std::string(1, kGraph) + Stored(graph));
    // Rebuilds the current record with one field changed: 32 bytes of window and 154 more lead to
    // offset 186 of the body, where the 2 replaces two bytes, and the rest follows from 188.
    seeds.emplace_back("graph-x-column", std::string(1, kGraph) + "\x06" + Stored(graph).substr(1, 19) + window +
                                             graphBody.substr(32, 154) + Le16(2) + graphBody.substr(188));
    seeds.emplace_back("graph-version-1",
                       std::string(1, kGraph) + "\x01" + window + threeSeries + Le16(0) + ansiTitle + Le16(1));
    // Takes the first 186 bytes and the last 14 of the current body, and puts two 16-bit fields
    // and the fixed-width title between them.
    seeds.emplace_back("graph-version-3", std::string(1, kGraph) + "\x03" + graphBody.substr(0, 186) + Le16(1) +
                                              Le16(0) + ansiTitle + graphBody.substr(graphBody.size() - 14));
    // A 32-bit value stands here in place of the 19-byte show-if record; the body is the current
    // one.
    seeds.emplace_back("graph-version-5", std::string(1, kGraph) + "\x05" + Le32(1) + graphBody);

    CScrRptHistogram histogram(kAnalyserKind);
    histogram.shown = {1, 0, 1, 0, 0, 0};
    histogram.column = {0, 1, 2, 1, 1, 1};
    histogram.binCount = 10;
    histogram.maximum = 20.0;
    // The minimum of -1 has no logarithm, so the scale has to cope with a limit it cannot use.
    CScrRptHistogram logarithmic(kAnalyserKind);
    logarithmic.linear = 0;
    logarithmic.minimum = -1.0;
    const std::string histogramBody = Stored(histogram).substr(20);
    seeds.emplace_back("histogram", std::string(1, kHistogram) + Stored(histogram));
    seeds.emplace_back("histogram-logarithmic", std::string(1, kHistogram) + Stored(logarithmic));
    // The first 12 and the last 32 bytes of the current body, with the fixed-width title between
    // them.
    seeds.emplace_back("histogram-version-1", std::string(1, kHistogram) + "\x01" + histogramBody.substr(0, 12) +
                                                  ansiTitle + histogramBody.substr(histogramBody.size() - 32));
    seeds.emplace_back("histogram-version-3", std::string(1, kHistogram) + "\x03" + Le32(2) + histogramBody);

    CScrRptTable table(kAnalyserKind);
    table.kind = {1, 2, 3, 2, 0, 2, 2, 2};
    // Column 9 does not exist in the small run, which has only 0, 1 and 2.
    table.column = {0, 2, 0, 9, 0, 1, 0, 0};
    table.rows.step = 2;
    const std::string tableBody = Stored(table).substr(20);
    seeds.emplace_back("table", std::string(1, kTable) + Stored(table));
    // Keeps the first 60 bytes of the body and ends with the fixed-width title.
    seeds.emplace_back("table-version-1", std::string(1, kTable) + "\x01" + tableBody.substr(0, 60) + ansiTitle);
    seeds.emplace_back("table-version-4", std::string(1, kTable) + "\x04" + Le32(0) + tableBody);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeScriptReportsSeeds()
{
    // The makers may have been taken away by an earlier FuzzScriptReports run, so they are
    // registered again before the records are built.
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
        // The report owns its items, so the statistic goes in as a copy made through its stored
        // bytes; stat1 itself is still needed for its own seeds below.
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
    // The title and the recording name are 64-byte fields, 3 + 61 and 10 + 54, followed by two
    // 16-bit fields.
    seeds.emplace_back("data-report-version-1",
                       std::string(1, kDataReport) + "\x01" + std::string("Old").append(61, '\0') +
                           std::string("Continuous").append(54, '\0') + Le16(1) + Le16(0));
    seeds.emplace_back("log-report", std::string(1, kLogReport) + Stored(CScrRptLog()));
    seeds.emplace_back("log-report-version-1",
                       std::string(1, kLogReport) + "\x01" + std::string("Log").append(61, '\0') + Le16(1));
    seeds.emplace_back("stat-1d", std::string(1, kStat1D) + Stored(stat1));
    seeds.emplace_back("stat-1d-version-1", std::string(1, kStat1D) + "\x01" + Le16(1) + Le16(1) + Le16(1) +
                                                Le16(1) + Le16(1) + Le16(1) + std::string("Old").append(61, '\0'));
    // Stored(stat1) is cut at 20 to drop the version and the show-if record, and a 32-bit value
    // takes the place of the latter.
    seeds.emplace_back("stat-1d-version-7", std::string(1, kStat1D) + "\x07" + Le32(2) + Stored(stat1).substr(20));
    seeds.emplace_back("stat-2d", std::string(1, kStat2D) + Stored(stat2));
    std::string old2d = std::string("\x01") + Le16(0) + Le16(0) + Le16(2) + Le16(1) + std::string(8, '\0');
    // The length is given because the literal starts with a zero byte and would otherwise add
    // nothing.
    old2d += std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8);
    for (int i = 0; i < 11; ++i)
        old2d += Le16(1);
    seeds.emplace_back("stat-2d-version-1", std::string(1, kStat2D) + old2d + std::string("Old").append(61, '\0'));
    seeds.emplace_back("stat-2d-version-9", std::string(1, kStat2D) + "\x09" + Le32(0) + Stored(stat2).substr(20));
    AddRowsItemSeeds(seeds);

    // A summary over column 0: the mean, the largest change and a slope; a judged sum.
    auto summary = std::make_unique<CScrRptSummary>(kAnalyserKind);
    for (const auto& [symbol, family, stat] : {std::tuple{u"A", 0u, 0}, std::tuple{u"B", 0u, 6}, std::tuple{u"C", 1u, 0}}) {
        auto variable = std::make_unique<CScrRptSummaryVar>(kAnalyserKind);
        variable->symbolName = CStr(symbol);
        variable->family = family;
        variable->stat1D = static_cast<std::uint16_t>(stat);
        variable->show = 1;
        summary->variables.push_back(std::move(variable));
    }
    auto sub = std::make_unique<CScrSummarySubRpt>(kAnalyserKind);
    // Uses the three symbols defined just above, so the formula has a variable behind every name.
    sub->formula = CStr(u"A*2+B-C^2");
    // The second bound is switched off and the other three are on.
    sub->boundOn = {1, 0, 1, 1};
    sub->bounds = {-5, 0, 100, 50};
    summary->subReports.push_back(std::move(sub));
    summary->subReports.push_back(std::make_unique<CScrSummarySubRpt>(kAnalyserKind));
    // Has to be stored here, because the summary is moved into the list further down.
    seeds.emplace_back("summary", std::string(1, kSummaryReport) + Stored(*summary));
    std::ostringstream shortName(std::ios::binary);
    CStr(u"S").Write(shortName);
    // Both counts state 4294967295 entries and only four bytes follow, so a reader must not
    // reserve room by the count.
    seeds.emplace_back("summary-huge-counts", std::string(1, kSummaryReport) + "\x01" + shortName.str() +
                                                  "\x01" + Le32(0xFFFFFFFFu) + Le32(0xFFFFFFFFu) + Le32(0));
    CScrRptList list(kAnalyserKind);
    std::unique_ptr<CScrRpt> entry = std::make_unique<CScrRptLog>();
    // The list takes the report out of the pointer it is given, so entry is filled anew before
    // each insertion.
    list.InsertAt(entry, 0);
    entry = report.Clone();
    list.InsertAt(entry, 1);
    entry = std::move(summary);
    list.InsertAt(entry, 2);
    seeds.emplace_back("report-list", std::string(1, kReportList) + Stored(list));
    // States two entries: the first, of kind 1, has a whole record, while the second is only the
    // kind number 7 with nothing behind it.
    seeds.emplace_back("report-list-unknown-kind", std::string(1, kReportList) + "\x01" + Le16(2) + Le16(1) +
                                                       Stored(CScrRptData(kAnalyserKind)) + Le16(7));
    return seeds;
}

std::vector<std::pair<std::string, std::string>> MakeScriptRowsSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    CScrCollectedData data(static_cast<CCoordSubset*>(nullptr));
    data.SetInstrumentText(CStr(u"Unit 1: DEMO4850"));
    data.SetOptionMap({{1, 2}, {7, 1}});
    // Table 0 gets its 4 and 6 rows from two items with one for table 5 between them, so a table's
    // rows need not arrive together.
    for (const std::string& item : {Item(0, 3, 0, 0, 4), Item(5, 1, 1, 0, 2), Item(0, 3, 1, 0, 6)})
        data.AddDataItem(reinterpret_cast<const std::uint8_t*>(item.data()), item.size());
    seeds.emplace_back("section", std::string(1, kSection) + Stored(data));
    // Needs the rows added above, as the block is reached through a pointer that is not tested.
    seeds.emplace_back("block", std::string(1, kBlock) + Stored(*data.GetTable(0).GetLoadedBlock()));
    // The two numbers call for over 80000 bytes of rows, whichever of them is the row count, and
    // 64 bytes follow.
    seeds.emplace_back("block-too-large", std::string(1, kBlock) + "\x01" + Le16(1000) + Le16(20) + std::string(64, '\1'));
    std::string items = std::string(1, kItems);
    // The fourth item brings table 0 a new segment and three values a row instead of two.
    for (const std::string& item : {Item(0, 2, 0, 0, 3), Item(0, 2, 0, 0, 5), Item(0, 2, 1, 0, 6), Item(0, 3, 0, 1, 2),
                                    Item(7, 45, 0, 0, 3), Item(200, 1, 0, 0, 1)})
        items += LengthPrefixed(item);
    // The whole item has 12 + 3 * 20 = 72 bytes. The 30 kept end 2 bytes short of the first row's
    // end, while its header still states 3 rows.
    items += LengthPrefixed(Item(1, 4, 0, 0, 3).substr(0, 30));  // cut short
    // Five bytes are fewer than the 12 of an item header.
    items += LengthPrefixed(std::string(5, '\0'));
    seeds.emplace_back("data-items", items);
    return seeds;
}
