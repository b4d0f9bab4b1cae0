/*
 * Feeds one byte string to the service-test readers under four file names, and builds whole files
 * to serve as starting inputs. Each input is written to a scratch folder, opened by the class that
 * fits its suffix, read as far as it goes, and then compared with the bytes first written. The
 * seeds go the other way: the same document classes fill new files and save them, and the saved
 * bytes are read back from disk. Both paths hold an SQuietScope for their whole length, because it
 * registers the two libraries they need as well as replacing the logger.
 */
#include "tests/fuzz/ServiceTestFileFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/log/Logger.h"
#include "reports/model/items/ReportModel.h"
#include "scripts/ScriptsLibrary.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/steps/AnlStep.h"
#include "service/ServiceLibrary.h"
#include "service/document/ScrAnalysisCond.h"
#include "service/document/ScrReportOpt.h"
#include "service/document/ScrSample.h"
#include "service/reports/ScrRptList.h"
#include "service/reports/ScrRptLog.h"
#include "service/rows/ScrCollTableData.h"
#include "service/rows/ScrCollectedData.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/manager/FileManager.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzScratchFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path& ScratchFolder()
{
    // Made on the first call and kept until the process ends, so every input reuses one folder and
    // overwrites the files of the one before.
    static const CFuzzScratchFolder folder("vestra-service-test-fuzz-");
    return folder.Path();
}

CFileSpec SpecOf(const fs::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string()));
}

// Swaps the logger for the length of a scope and puts the earlier one back on the way out, early
// returns included.
struct SQuietScope {
    SQuietScope() : saved(CLogger::Replace())
    {
        // A function-local static runs its initialiser once, so the libraries are registered a
        // single time however many inputs the process runs.
        static const bool registered = [] {
            RegisterScriptsLibrary();
            RegisterServiceLibrary();
            return true;
        }();
        (void)registered;
    }
    ~SQuietScope() { CLogger::Replace(saved); }
    std::shared_ptr<CLogger> saved;
};

// Walks the rows and reports of an opened document. The results are dropped: the aim is to run the
// reading code, and the caller checks the file afterwards.
void ReadEverything(CFileManager& manager, const fs::path& input, CScrServiceTestKind kind)
{
    CScrSample document(kind, &manager, SpecOf(input), 3, true);
    // Input that does not open as a document ends here, which is an accepted outcome and not a
    // broken promise.
    if (!document.IsOpen())
        return;
    if (CScrCollectedData* data = document.GetScrCollectedData())
        for (std::uint16_t t = 0; t < CScrCollectedData::kTableCount; ++t) {
            CScrCollTableData& table = data->GetTable(t);
            // The cap bounds the work for one table: with 5000 rows, rows 0 to 4095 are read and
            // the rest are left.
            for (std::uint32_t row = 0; row < table.GetTotalRows() && row < 4096; ++row)
                (void)table.GetRecord(row);
        }
    CReportModel reports;
    document.GenerateReports(reports);
    CReportModel summary;
    document.AddSummaryReport(summary);
    (void)document.GetSelectedReportCount();
}

}  // namespace

int FuzzServiceTestFile(const std::uint8_t* data, std::size_t size)
{
    SQuietScope quiet;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    struct SInput {
        const char* name;
        int what;  // 0 document kind 0, 1 document kind 1, 2 conditions, 3 report options
    };
    for (const SInput input : {SInput{"input.SVT", 0}, SInput{"input.SVT-Q38", 1}, SInput{"input.SAC", 2},
                               SInput{"input.SRO", 3}}) {
        // The names are fixed, so each input replaces the last one. The suffix differs for each
        // pass although the bytes are the same.
        const fs::path path = ScratchFolder() / input.name;
        {
            // The inner block closes the stream, and so flushes it, before a reader opens the
            // path. Truncation matters too: without it a short input would keep the tail of a
            // longer one.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        // Made anew for each pass and declared before the document that takes its address, so it
        // outlives that document.
        CFileManager manager(CStr(u"4850"), true);
        if (input.what < 2) {
            ReadEverything(manager, path,
                           input.what == 0 ? CScrServiceTestKind::kAnalyser : CScrServiceTestKind::kDegasStation);
        } else if (input.what == 2) {
            CScrAnalysisCond conditions(CScrServiceTestKind::kAnalyser, &manager, SpecOf(path), 3);
            (void)conditions.GetScript().GetStepCount();
        } else {
            CScrReportOpt options(CScrServiceTestKind::kAnalyser, &manager, SpecOf(path), 3);
            (void)options.GetList().CountEnabled();
        }
        // The branch's document is already destroyed here, so a write made by its destructor would
        // be caught as well as one made while reading.
        Check(SlurpFile(path) == bytes, "reading never changes the file");
    }
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeServiceTestFileSeeds()
{
    // Has to come before the first use of the step lambda, which looks up prototypes by code.
    SQuietScope quiet;
    std::vector<std::pair<std::string, std::string>> seeds;
    CFileManager manager(CStr(u"4850"), true);
    // Returns a clone, so the prototype itself is not put into a script. The result is null when
    // the code gives no object or one that is not a CScrAnlStep.
    auto step = [](std::uint16_t code) {
        auto* prototype = dynamic_cast<CScrAnlStep*>(GetInstrumentFileNames(0).GetObject(code));
        return prototype ? prototype->Clone() : nullptr;
    };
    struct SSeed {
        CScrServiceTestKind kind;
        const char* file;
        const char* name;
        std::uint16_t state;
    };
    for (const SSeed seed : {SSeed{CScrServiceTestKind::kAnalyser, "seed.SVT", "document-analyser", 8},
                             SSeed{CScrServiceTestKind::kDegasStation, "seed.SVT-Q38", "document-station", 8},
                             SSeed{CScrServiceTestKind::kAnalyser, "finished.SVT", "document-finished", 1}}) {
        const CScrServiceTestKind kind = seed.kind;
        const fs::path path = ScratchFolder() / seed.file;
        // A file left by an earlier call would otherwise be there when the document opens, and the
        // seed would depend on it. The error_code overload keeps a failed removal from throwing.
        std::error_code ignored;
        fs::remove(path, ignored);
        {
            // The document lives in its own block, so it is gone before the file is read back as a
            // seed.
            CScrSample document(kind, &manager, SpecOf(path), 10, true);
            document.GetAnalysisCond()->GetScript().InsertStep(step(kStepComment), 0);
            std::unique_ptr<CScrRpt> report = std::make_unique<CScrRptLog>();
            document.GetScrReportOpt()->GetList().InsertAt(report, 0);
            const std::uint8_t item[] = {0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0x10, 0x27, 0, 0, 0, 0, 0x80, 0x3F};
            document.GetScrCollectedData()->AddDataItem(item, sizeof item);
            document.SetState(seed.state);
            // Saving comes last, after the step, report, row and state are in. The seed is then
            // read from path, so this relies on the empty file spec meaning the file the document
            // was opened with.
            document.Save(CFileSpec());
        }
        seeds.emplace_back(seed.name, SlurpFile(path));
    }
    const fs::path sac = ScratchFolder() / "seed.SAC";
    const fs::path sro = ScratchFolder() / "seed.SRO";
    std::error_code ignored;
    fs::remove(sac, ignored);
    fs::remove(sro, ignored);
    {
        // Both section objects share this block and are destroyed before their files are read
        // below.
        CScrAnalysisCond conditions(CScrServiceTestKind::kAnalyser, &manager, SpecOf(sac), 10);
        conditions.GetScript().InsertStep(step(kStepComment), 0);
        conditions.Save(CFileSpec());
        CScrReportOpt options(CScrServiceTestKind::kAnalyser, &manager, SpecOf(sro), 10);
        std::unique_ptr<CScrRpt> report = std::make_unique<CScrRptLog>();
        options.GetList().InsertAt(report, 0);
        options.Save(CFileSpec());
    }
    seeds.emplace_back("conditions", SlurpFile(sac));
    seeds.emplace_back("report-options", SlurpFile(sro));
    return seeds;
}
