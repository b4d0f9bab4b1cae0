/*
 * Checks that a stored wizard block survives a round trip: read it into one wizard, write it out,
 * read that into a second wizard and compare the two. The first input byte becomes the run state
 * that a channel reports before each wizard is built, and the remaining bytes are the block. A
 * block that the first read refuses ends the run without a check; once one is accepted, every
 * later step must succeed. The seeds are put together from the same record writers, with the run
 * state byte in front.
 */
#include "tests/fuzz/ServiceWizardRecordFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "core/io/BinaryIO.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "sample/ports/OperationSamplesData.h"
#include "service/gui/ScrAnlMon.h"
#include "service/gui/ServiceTestWizard.h"
#include "service/gui/ServiceTestWizardRecord.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzLoggerScope.h"

namespace {

// A unit without a data file: the wizard's block lives in memory only.
class CNoFileConfig : public CInstConfigBase {
public:
    CNoFileConfig() : CInstConfigBase(1, CStr(), CStr(u"Unit %d"), 0) {}
    CFileSpec GetScheduleFile() const override { return CFileSpec(); }
};

// A wizard over a channel that last reported the run state.
struct SWizard {
    explicit SWizard(signed char runState)
    {
        // The status message is only a header, zero except for the run state in byte 4. It is
        // delivered before the wizard is constructed, so the channel already holds the state by
        // then.
        std::vector<std::uint8_t> status(CScrCommTransport::kHeaderSize, 0);
        status[4] = static_cast<std::uint8_t>(runState);
        channel.ReceiveMessage(11, status.data(), static_cast<std::uint32_t>(status.size()));
        wizard = std::make_unique<CUserDiagWizard>(2, &channel, config);
    }
    CServiceTestWizardRecord& Record() { return *wizard->GetRecord(); }

    // Member order matters: the wizard is given the address of channel, and members are destroyed
    // in reverse, so the wizard goes first.
    CScrCommTransport channel{nullptr, 4};
    std::shared_ptr<CNoFileConfig> config = std::make_shared<CNoFileConfig>();
    std::unique_ptr<CServiceTestWizard> wizard;
};

}  // namespace

int FuzzServiceWizardRecord(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // Sample files named in the block are reported through the message log.
    const CFuzzLoggerScope logger;
    // The byte is taken as signed, so 0xFF gives the run state -1.
    const auto runState = static_cast<signed char>(data[0]);
    SWizard first(runState);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    if (first.Record().Read(in) == 0)
        return 0;
    // A block of an older version restores nothing: it writes back as the current one.
    first.Record().SetCurrent(first.Record().GetStateId(), first.Record().GetReadState());
    std::ostringstream out;
    Check(first.Record().Write(out) != 0, "a block read writes");
    const std::string bytes = out.str();
    // Compares the bytes really written with the size the record computes for itself, so the two
    // cannot drift apart.
    Check(bytes.size() == first.Record().GetStoredSize(), "the block has its stored size");
    // Uses the same run state as the first wizard, so a difference found below comes from the
    // block and not from the channel.
    SWizard again(runState);
    std::istringstream second(bytes);
    Check(again.Record().Read(second) != 0, "the written block reads");
    Check(again.wizard->GetFileCounter() == first.wizard->GetFileCounter(), "the counter is kept");
    Check(again.Record().GetStateId() == first.Record().GetStateId(), "the state is kept");
    // Only the presence of a saved run is compared, not its contents.
    Check((again.Record().GetReadState() != nullptr) == (first.Record().GetReadState() != nullptr),
          "a run is taken up again");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeServiceWizardRecordSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    // Builds a block in the order it is read: version byte, samples, report destination, file
    // counter, state id and, if asked for, the run's saved state.
    const auto block = [](std::uint16_t state, bool withRun) {
        CServiceTestSamplesData samples(1050, 1);
        samples.SetSample(0, nullptr);
        std::ostringstream out;
        out.put(3);
        samples.Write(out);
        CReportDest(2, CFileSpec(CStr(u"/data/diag/*.RPT")), 1, 2, 0, 0).Write(out);
        WriteLE(out, std::uint16_t{12});
        WriteLE(out, state);
        if (withRun) {
            // The saved state has a fixed size, so it is filled with zeros first and then a few
            // bytes are set.
            std::string saved(CScrAnlMon::kSavedStateSize, '\0');
            saved[0] = saved[2] = saved[8] = 1;
            out << saved;
        }
        return out.str();
    };
    seeds.emplace_back("seed-state-1", std::string(1, '\0') + block(1, false));
    seeds.emplace_back("seed-no-state", std::string(1, '\0') + block(0xFFFF, false));
    // This seed and the next hold the same block and differ only in the leading run state, 1 here
    // and 0 there.
    seeds.emplace_back("seed-run-going-on", std::string(1, '\1') + block(2, true));
    seeds.emplace_back("seed-run-idle", std::string(1, '\0') + block(2, true));
    const std::string run = block(2, true);
    // Drops the last 100 bytes, so the block ends inside its final part, the saved state.
    seeds.emplace_back("seed-run-cut", std::string(1, '\1') + run.substr(0, run.size() - 100));
    seeds.emplace_back("seed-version-2", std::string(1, '\0') + "\x02\x07\x00");
    return seeds;
}
