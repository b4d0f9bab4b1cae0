// Opening a sample-sized subset file (a dozen sections and one segment of 10,000
// points) must take well under a millisecond of CPU: documents, file lists and
// dialogs open such files all the time.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/io/BinaryIO.h"
#include "storage/hub/Hub.h"
#include "storage/subset/FileVXI.h"
#include "storage/subset/SeqFileSegment.h"
#include "storage/subset/SubsetFile.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_BENCH_FILE {

namespace {

constexpr int kPoints = 10000;
// Both the writer and the reading benchmark walk this list and derive a section's size from its
// id, so the two stay in step.
constexpr std::uint16_t kSections[] = {300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 338, 705};

// A section of plain filler bytes. Its length is fixed at construction and not taken from the
// stream, so a section must be read back with the size it was written with.
class CSection : public CFileVXI {
public:
    CSection(std::uint16_t id, std::size_t size) : CFileVXI(nullptr), m_id(id), m_bytes(size, 's') {}
    std::uint16_t GetBlockId() const override { return m_id; }
    void SetDefaults() override { m_bytes.assign(m_bytes.size(), '\0'); }
    // One byte more than WriteBody puts out for the body itself.
    std::size_t GetStoredSize() const override { return 1 + m_bytes.size(); }
    std::uint16_t ReadBody(std::istream& in) override { return ReadBytes(in, m_bytes.data(), m_bytes.size()); }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteBytes(out, m_bytes.data(), m_bytes.size());
        return StreamOk(out);
    }

private:
    std::uint16_t m_id;
    std::string m_bytes;
};

// A minimal hub participant: it ignores changes and gives no opinion on requests, so it has no
// influence on the file being written.
class COwner : public CBaseVXI {
public:
    using CBaseVXI::CBaseVXI;
    void OnItemChanged(const SHubCode&, CBaseRequest*) override {}
    int AnswerRequest(const SHubCode&, CBaseRequest&) override { return kNoOpinion; }
};

struct SampleFile {
    // Must stay ahead of spec, whose initialiser builds the path from it. The folder also lives as
    // long as the sample, which keeps the file available to the benchmarks.
    TempFolder folder;
    CFileSpec spec;

    SampleFile() : spec(CStr::FromUtf8((folder / "sample.smp").string()))
    {
        // Declared before the owner and the file that are given its address, so it is destroyed
        // after them.
        Hub hub;
        COwner owner(&hub);
        const SHubCode code = hub.AcquireCode(&owner, 0, spec.GetFullPath(), 4);
        CSubsetFile file(&hub, spec, code, CSubsetFile::kModeCreate);
        for (std::uint16_t id : kSections) {
            // Gives varied sizes from 200 to 600 bytes: 338 % 13 is 0, giving 200, and 309 % 13 is
            // 10, giving 600. The reading benchmark repeats this formula, and both must change
            // together.
            CSection section(id, 200 + 40 * (id % 13));
            file.WriteItem(section);
        }
        // The points: pressure, quantity and time as doubles.
        std::vector<double> points(3 * kPoints);
        // Three doubles to a point, interleaved: point 2 fills entries 6 to 8 with 0.02, 0.04 and
        // 2. The whole array is 240,000 bytes.
        for (int i = 0; i < kPoints; ++i) {
            points[3 * i] = i * 0.01;
            points[3 * i + 1] = i * 0.02;
            points[3 * i + 2] = i;
        }
        auto writer = file.OpenWriteSegment(&owner, 0);
        writer->Write(points.data(), static_cast<std::uint32_t>(points.size() * sizeof(double)));
        writer->Close(CSeqFileSegment::kClosedNormally);
        file.SetAttribute(0, CStr(u"Vestra"));
        file.SetAttribute(4, CStr(u"A sample"));
        // Comes last, once the sections, the closed segment and the attributes are all in place.
        file.Commit();
    }
};

const SampleFile& Sample()
{
    // Built on the first call and shared by both benchmarks. They call this before their loops, so
    // writing the file is never timed.
    static const SampleFile sample;
    return sample;
}

// Header, directory and attributes: what opening a document or peeking at a file costs.
void BM_OpenSubsetFile(benchmark::State& state)
{
    const CFileSpec& spec = Sample().spec;
    for (auto _ : state) {
        // Reading needs neither a hub nor a code here. The file object is local to the pass, so
        // its destruction is timed along with the opening.
        CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeRead);
        benchmark::DoNotOptimize(file.IsDirectoryRead());
    }
}
BENCHMARK(BM_OpenSubsetFile);

// Opening and reading everything: every section and all 10,000 points.
void BM_OpenAndReadSubsetFile(benchmark::State& state)
{
    const CFileSpec& spec = Sample().spec;
    // Allocated once outside the loop, so the passes time the reading and not this allocation.
    std::vector<double> points(3 * kPoints);
    for (auto _ : state) {
        CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeRead);
        for (std::uint16_t id : kSections) {
            CSection section(id, 200 + 40 * (id % 13));
            benchmark::DoNotOptimize(file.LoadItem(section));
        }
        auto reader = file.OpenReadSegment(nullptr, 2000, false);
        // Fetches all the points in one call; the byte count equals what SampleFile wrote.
        reader->Read(points.data(), static_cast<std::uint32_t>(points.size() * sizeof(double)));
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(BM_OpenAndReadSubsetFile);

}  // namespace

}  // namespace VESTRA_BENCH_FILE
