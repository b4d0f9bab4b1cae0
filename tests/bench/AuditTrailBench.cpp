// The audit trail: its report over a 20 MB archive whose last 1,000 lines are from the
// start date on (every line read, decoded, matched and chained, 1,000 rows listed), and
// one message written to the log with its chain step and seal. Then trails of 30,000,
// 250,000 and 1,000,000 lines (a lab's years), sealed as the logger leaves them: the
// report of today (1,000 rows), the report of everything (a row a line), and that report
// in its screen window; each with the peak memory it took, a line and a row. Last, the
// whole of a trail of 1,000,000 rows to each destination as the command sends it: a text
// file, a PDF file (both written a row at a time) and the screen (the model read, its
// window made and a screen of it painted), with the time and peak memory each took. Then
// each command of that window once: Print (to a PDF printer), Save As each kind of file and
// Copy of its table.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "core/log/AuditTrail.h"
#include "core/log/Logger.h"
#include "logs/gui/AuditTrailOutput.h"
#include "logs/gui/AuditTrailReport.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/output/gui/pages/ReportTypeWin.h"
#include "reports/output/gui/frame/ReportFrame.h"
#include "reports/output/gui/pages/ReportTableWin.h"
#include "reports/output/gui/view/RSysSplitterWnd.h"
#include "reports/output/gui/view/RSysView.h"
#include "reports/output/gui/view/ReportPrinter.h"
#include "tests/bench/BenchApplication.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TempFolder.h"
#include "ui/frames/MdiClient.h"

namespace VESTRA_BENCH_FILE {

namespace {


std::u16string U16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Local midnight of 12/31/22, the start of "today" in these trails.
std::int64_t LastDay()
{
    std::tm start{};
    start.tm_year = 122;
    start.tm_mon = 11;
    start.tm_mday = 31;
    start.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&start));
}

void BM_AuditTrailReport20MBArchive(benchmark::State& state)
{
    EnsureBenchApplication();
    TempFolder folder;
    const std::filesystem::path log = folder / "vestra.LOG";
    // 100-character lines, 202 bytes each with the feed: about 104,000 lines in 20 MB;
    // the last 1,000 are dated 12/31/22, the others 01/01/22 to 12/30/22.
    constexpr std::size_t kArchiveBytes = 20u * 1024u * 1024u;
    constexpr int kLines = static_cast<int>(kArchiveBytes / 202);
    NAuditTrail::SSeal seal;
    std::u16string archive;
    archive.reserve(kArchiveBytes / 2 + 1000);
    for (int i = 0; i < kLines; ++i) {
        const bool last = i >= kLines - 1000;
        std::string text = last ? "12/31/22 10:00:00 AM  " : "06/15/22 10:00:00 AM  ";
        text += "message " + std::to_string(i);
        text.resize(100, '.');
        const std::u16string line = U16(text);
        seal.digest = NAuditTrail::ExtendChain(seal.digest, line);
        archive += line;
        archive += u'\n';
    }
    seal.lines = seal.archivedLines = static_cast<std::uint64_t>(kLines);
    seal.archivedDigest = seal.digest;
    archive += NAuditTrail::SealLine(seal.lines, seal.digest) + u"\n";
    std::ofstream(NAuditTrail::ArchivePath(log), std::ios::binary) << "\xFF\xFE" << NAuditTrail::ToUtf16LE(archive);
    std::ofstream(log, std::ios::binary) << "\xFF\xFE";
    NAuditTrail::WriteSeal(log, seal);

    const CFileSpec logSpec(CStr::FromUtf8(log.string()));
    for (auto _ : state) {
        auto model = BuildAuditTrailModel(LastDay(), logSpec);
        benchmark::DoNotOptimize(model.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kArchiveBytes));
}
BENCHMARK(BM_AuditTrailReport20MBArchive)->Unit(benchmark::kMillisecond);

// A sealed trail of that many lines as the program leaves it after a start: every line
// moved into the archive (about 200 bytes a line, as the tester's 250,000 lines took
// 50.9 MB), the last 1,000 of them from 12/31/22; the log holds one line of its own.
// Written once a process for each length.
class CTrailFiles {
public:
    static const CTrailFiles& Of(int lines)
    {
        static std::map<int, std::unique_ptr<CTrailFiles>> trails;
        auto& trail = trails[lines];
        if (!trail)
            trail.reset(new CTrailFiles(lines));
        return *trail;
    }

    CFileSpec LogSpec() const { return CFileSpec(CStr::FromUtf8(m_log.string())); }
    std::int64_t archiveBytes = 0;

private:
    explicit CTrailFiles(int lines) : m_log(m_folder / "vestra.LOG")
    {
        NAuditTrail::SSeal seal;
        std::ofstream archive(NAuditTrail::ArchivePath(m_log), std::ios::binary);
        archive << "\xFF\xFE";
        for (int i = 0; i < lines - 1; ++i) {
            std::string text = i >= lines - 1001 ? "12/31/22 10:00:00 AM  " : "06/15/22 10:00:00 AM  ";
            text += "Unit 1: analysis of sample " + std::to_string(i) + " started on port 2, N2 at 77.35 K";
            text.resize(99, ' ');
            const std::u16string line = U16(text);
            seal.digest = NAuditTrail::ExtendChain(seal.digest, line);
            archive << NAuditTrail::ToUtf16LE(line + u"\n");
        }
        seal.lines = seal.archivedLines = static_cast<std::uint64_t>(lines - 1);
        seal.archivedDigest = seal.digest;
        archive << NAuditTrail::ToUtf16LE(NAuditTrail::SealLine(seal.lines, seal.digest) + u"\n");
        archiveBytes = static_cast<std::int64_t>(archive.tellp());
        const std::u16string own = U16("12/31/22 11:00:00 AM  Program started");
        seal.digest = NAuditTrail::ExtendChain(seal.digest, own);
        ++seal.lines;
        std::ofstream(m_log, std::ios::binary) << "\xFF\xFE" << NAuditTrail::ToUtf16LE(own + u"\n");
        NAuditTrail::WriteSeal(m_log, seal);
    }

    TempFolder m_folder;
    std::filesystem::path m_log;
};

// The report from `from` on over a trail of state.range(0) lines: time, the peak memory
// it took over the process's before, and that peak a line and a row.
void RunTrailReport(benchmark::State& state, std::int64_t from)
{
    const int lines = static_cast<int>(state.range(0));
    const CTrailFiles& trail = CTrailFiles::Of(lines);
    const CFileSpec logSpec = trail.LogSpec();
    std::size_t rows = 0;
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        auto model = BuildAuditTrailModel(from, logSpec);
        CReportTypeData* report = model->GetReportTypeAt(0);
        benchmark::DoNotOptimize(report);
        rows = 0;
        for (auto& node : report->GetItems())
            if (auto* table = dynamic_cast<CReportTableData*>(node.GetObject()))
                rows = table->GetColumn(0)->GetRowCount();
    }
    const double peak = static_cast<double>(growth.Bytes());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.counters["peak_B_per_line"] = peak / lines;
    state.counters["peak_B_per_row"] = rows > 0 ? peak / static_cast<double>(rows) : 0.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * trail.archiveBytes);
}

void BM_AuditTrailReportToday(benchmark::State& state)
{
    EnsureBenchApplication();
    RunTrailReport(state, LastDay());
}
BENCHMARK(BM_AuditTrailReportToday)->Arg(30000)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_AuditTrailReportEverything(benchmark::State& state)
{
    EnsureBenchApplication();
    RunTrailReport(state, 0);
}
BENCHMARK(BM_AuditTrailReportEverything)->Arg(30000)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The report of everything in its screen window (the page the report frame shows): the
// window made, its table laid out and one screen of it painted.
void BM_AuditTrailReportWindow(benchmark::State& state)
{
    EnsureBenchApplication();
    const int lines = static_cast<int>(state.range(0));
    const CFileSpec logSpec = CTrailFiles::Of(lines).LogSpec();
    std::shared_ptr<CReportModel> model = BuildAuditTrailModel(0, logSpec);
    CReportTypeData* report = model->GetReportTypeAt(0);
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        auto page = std::make_unique<CReportTypeWin>(CReportTypeWin::kWholePage);
        page->Create(CStr(u"page"), {0, 0, 1000, 700}, nullptr);
        page->AttachReport(report);
        QImage screen(1000, 700, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&screen);
        page->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(screen.bits());
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    const double peak = static_cast<double>(growth.Bytes());
    state.counters["rows"] = lines;
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.counters["peak_B_per_row"] = peak / lines;
}
BENCHMARK(BM_AuditTrailReportWindow)->Arg(30000)->Arg(250000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The peak memory over the process's before, in all and a row.
void CountPeak(benchmark::State& state, const peak_resident::CPeakGrowth& growth, double rows)
{
    const double peak = static_cast<double>(growth.Bytes());
    state.counters["rows"] = rows;
    state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
    state.counters["peak_B_per_row"] = rows > 0 ? peak / rows : 0.0;
}

// The whole trail to a file of the kind, a row at a time, as File > Audit Trail Report...
// writes it for a text or PDF destination.
template <EAuditTrailWrite (*Write)(const std::filesystem::path&, std::int64_t, const std::filesystem::path&,
                                    const SAuditTrailSteps&)>
void RunTrailToFile(benchmark::State& state, const char* name)
{
    EnsureBenchApplication();
    const int lines = static_cast<int>(state.range(0));
    const std::filesystem::path log(CTrailFiles::Of(lines).LogSpec().GetFullPath().ToUtf8());
    TempFolder out;
    const std::filesystem::path target = out / name;
    std::uintmax_t bytes = 0;
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        if (Write(target, 0, log, {}) != EAuditTrailWrite::kWritten)
            state.SkipWithError("the report was not written");
        bytes = std::filesystem::file_size(target);
    }
    CountPeak(state, growth, lines);
    state.counters["file_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void BM_AuditTrailToTextFile(benchmark::State& state)
{
    RunTrailToFile<&WriteAuditTrailText>(state, "audit-trail.TXT");
}
BENCHMARK(BM_AuditTrailToTextFile)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AuditTrailToPdfFile(benchmark::State& state)
{
    RunTrailToFile<&WriteAuditTrailPdf>(state, "audit-trail.PDF");
}
BENCHMARK(BM_AuditTrailToPdfFile)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole trail to the screen: the model read, the report's page made with its table
// laid out, and a screen of it painted.
void BM_AuditTrailToScreen(benchmark::State& state)
{
    EnsureBenchApplication();
    const int lines = static_cast<int>(state.range(0));
    const CFileSpec logSpec = CTrailFiles::Of(lines).LogSpec();
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        std::shared_ptr<CReportModel> model = BuildAuditTrailModel(0, logSpec);
        auto page = std::make_unique<CReportTypeWin>(CReportTypeWin::kWholePage);
        page->Create(CStr(u"page"), {0, 0, 1000, 700}, nullptr);
        page->AttachReport(model->GetReportTypeAt(0));
        QImage screen(1000, 700, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&screen);
        page->render(&painter);
        painter.end();
        benchmark::DoNotOptimize(screen.bits());
    }
    CountPeak(state, growth, lines);
}
BENCHMARK(BM_AuditTrailToScreen)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The commands of the report window of the whole trail of state.range(0) rows, each once:
// Print (to a PDF printer), Save As each kind of file, and Copy of the table; the window
// is made (and its table laid out) before the timing.
enum EWindowCommand { kPrint, kSaveRep, kSaveText, kSaveXls, kSaveXml, kSavePdf, kCopy };

void RunWindowCommand(benchmark::State& state, EWindowCommand command)
{
    EnsureBenchApplication();
    const int lines = static_cast<int>(state.range(0));
    const CFileSpec logSpec = CTrailFiles::Of(lines).LogSpec();
    TempFolder out;
    QMdiArea area;
    area.resize(1000, 700);
    SetViewFrameMdiArea(&area);
    auto* frame = new CReportFrame();
    if (!frame->Create(&area, BuildAuditTrailReport(0, logSpec).model, CReportFrame::kToScreen)) {
        state.SkipWithError("the report window could not be made");
        SetViewFrameMdiArea(nullptr);
        return;
    }
    CRSysView& view = *frame->GetView();
    const char* names[] = {"print.pdf", "trail.REP", "trail.TXT", "trail.XLS", "trail.XML", "trail.PDF", ""};
    const std::filesystem::path file = out / names[command];
    PrinterSetUpSeam() = PrintToPdfFile(QString::fromStdString(file.string()));
    CReportTableWin* table = nullptr;
    if (CReportTypeWin* page = view.GetSplitter() ? view.GetSplitter()->GetBottomPage() : nullptr)
        for (CReportDataItemViewBase* each : page->GetViews())
            if (auto* found = dynamic_cast<CReportTableWin*>(each))
                table = found;
    peak_resident::CPeakGrowth growth;
    for (auto _ : state) {
        if (command == kPrint)
            view.Print();
        else if (command == kCopy)
            table->OnCommand(CReportTableWin::kCopyCommand, platform::CommandSource::Menu);
        else
            view.Export(CFileSpec(CStr::FromUtf8(file.string())));
    }
    PrinterSetUpSeam() = {};
    CountPeak(state, growth, lines);
    if (command != kCopy)
        state.counters["file_MB"] = std::filesystem::exists(file) ? static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0) : -1.0;
    for (QMdiSubWindow* sub : area.subWindowList())
        delete sub;
    QApplication::processEvents();
    SetViewFrameMdiArea(nullptr);
}

void BM_AuditTrailWindowPrint(benchmark::State& state) { RunWindowCommand(state, kPrint); }
void BM_AuditTrailWindowSaveRep(benchmark::State& state) { RunWindowCommand(state, kSaveRep); }
void BM_AuditTrailWindowSaveText(benchmark::State& state) { RunWindowCommand(state, kSaveText); }
void BM_AuditTrailWindowSaveXls(benchmark::State& state) { RunWindowCommand(state, kSaveXls); }
void BM_AuditTrailWindowSaveXml(benchmark::State& state) { RunWindowCommand(state, kSaveXml); }
void BM_AuditTrailWindowSavePdf(benchmark::State& state) { RunWindowCommand(state, kSavePdf); }
void BM_AuditTrailWindowCopy(benchmark::State& state) { RunWindowCommand(state, kCopy); }
BENCHMARK(BM_AuditTrailWindowPrint)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AuditTrailWindowSaveRep)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AuditTrailWindowSaveText)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AuditTrailWindowSaveXls)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AuditTrailWindowSaveXml)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AuditTrailWindowSavePdf)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AuditTrailWindowCopy)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AuditTrailLoggedLine(benchmark::State& state)
{
    TempFolder folder;
    CLogger logger;
    logger.AttachUI(std::make_unique<FakeLogUI>(folder / "vestra.LOG", kDefaultLogLimit, std::make_shared<LogUIRecord>()));
    const CStr text(u"Pump started on port 1; the sample tube is in place");
    for (auto _ : state)
        logger.WriteLine(text);
}
BENCHMARK(BM_AuditTrailLoggedLine)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
