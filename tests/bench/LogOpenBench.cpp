// Opening a message log of 1,000,000 lines (99 characters and the feed: 200 MB) that is
// far over its 400 KB limit, as the program does at its start: a log without a seal file
// (one an older version wrote) has its lines counted to start the chain after them; one
// with a seal chained from its first line has every cut line chained into the archive's
// digest. Either way all but the newest 400 KB go to the archive and the log is
// rewritten. Time and the peak memory the opening took over the process's before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/log/AuditCut.h"
#include "core/log/AuditTrail.h"
#include "core/log/Logger.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

namespace fs = std::filesystem;

constexpr int kLogLines = 1000000;

// The log written once a process, with the seal that chains all its lines.
class CLongLog {
public:
    static const CLongLog& Get()
    {
        static const CLongLog log;
        return log;
    }

    const fs::path& Path() const { return m_path; }
    const std::string& ChainedSeal() const { return m_chainedSeal; }
    std::int64_t Bytes() const { return m_bytes; }

private:
    CLongLog()
    {
        NAuditTrail::SSeal seal;
        std::ofstream out(m_path, std::ios::binary);
        out << "\xFF\xFE";
        for (int i = 0; i < kLogLines; ++i) {
            std::string text = "06/15/22 10:00:00 AM  Unit 1: analysis of sample " + std::to_string(i) +
                               " started on port 2, N2 at 77.35 K";
            text.resize(99, ' ');
            const std::u16string line(text.begin(), text.end());
            seal.digest = NAuditTrail::ExtendChain(seal.digest, line);
            out << NAuditTrail::ToUtf16LE(line + u"\n");
        }
        m_bytes = static_cast<std::int64_t>(out.tellp());
        seal.lines = kLogLines;
        m_chainedSeal = NAuditTrail::SealText(seal);
    }

    TempFolder m_folder;
    fs::path m_path = m_folder / "long.LOG";
    std::string m_chainedSeal;
    std::int64_t m_bytes = 0;
};

// state.range(0): 1 when the log has its seal file.
void BM_LogOpenNeedingATrim(benchmark::State& state)
{
    const CLongLog& source = CLongLog::Get();
    const bool sealed = state.range(0) != 0;
    TempFolder folder;
    const fs::path log = folder / "vestra.LOG";
    std::int64_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const fs::path& old : {NAuditTrail::ArchivePath(log), NAuditTrail::SealPath(log), NAuditTrail::CutMarkerPath(log)}) {
            std::error_code ec;
            fs::permissions(old, fs::perms::owner_write, fs::perm_options::add, ec);
            fs::remove(old, ec);
        }
        fs::copy_file(source.Path(), log, fs::copy_options::overwrite_existing);
        if (sealed)
            std::ofstream(NAuditTrail::SealPath(log), std::ios::binary) << source.ChainedSeal();
        auto logger = std::make_unique<CLogger>();
        peak_resident::CPeakGrowth growth;
        state.ResumeTiming();

        const bool open = logger->AttachUI(std::make_unique<FakeLogUI>(log, kDefaultLogLimit, std::make_shared<LogUIRecord>()));

        state.PauseTiming();
        peak = std::max(peak, growth.Bytes());
        if (!open || fs::file_size(log) > kDefaultLogLimit + 2)
            state.SkipWithError("the log was not opened and cut");
        logger.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["log_MB"] = static_cast<double>(source.Bytes()) / (1024.0 * 1024.0);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * source.Bytes());
}
BENCHMARK(BM_LogOpenNeedingATrim)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
