// The audit trail: its report over a 20 MB archive whose last 1,000 lines are from the
// start date on (every line read, decoded, matched and chained, 1,000 rows listed), and
// one message written to the log with its chain step and seal.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "core/log/AuditTrail.h"
#include "core/log/Logger.h"
#include "logs/gui/AuditTrailReport.h"
#include "reports/model/items/ReportModel.h"
#include "tests/bench/BenchApplication.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {


std::u16string U16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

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

    std::tm start{};
    start.tm_year = 122;
    start.tm_mon = 11;
    start.tm_mday = 31;
    start.tm_isdst = -1;
    const std::int64_t from = static_cast<std::int64_t>(std::mktime(&start));
    const CFileSpec logSpec(CStr::FromUtf8(log.string()));
    for (auto _ : state) {
        auto model = BuildAuditTrailModel(from, logSpec);
        benchmark::DoNotOptimize(model.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kArchiveBytes));
}
BENCHMARK(BM_AuditTrailReport20MBArchive)->Unit(benchmark::kMillisecond);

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
