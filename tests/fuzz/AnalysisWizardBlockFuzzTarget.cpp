/*
 * Reads arbitrary bytes as the analysis wizard's block into a full set of wizard parts, writes an
 * accepted block out and reads that into a second, separate set. The record works on parts owned
 * by the Wizard struct and asks it, through a callback, to make the run state. The seeds are
 * written by the same record in several states, then altered or cut.
 */
#include "tests/fuzz/AnalysisWizardBlockFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "core/quantities/QuantityTypes.h"
#include "operation/analysis/gui/AnalysisState.h"
#include "operation/analysis/gui/AnalysisWizardRecord.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzLoggerScope.h"

namespace {

// The wizard's parts and the run state the block may make, as the wizard keeps them.
struct Wizard {
    // Members are built in this order and destroyed in reverse, so the parts and the state must
    // stay declared before the record that points to them. The callback holds this, so a Wizard
    // must not be moved.
    std::shared_ptr<CGasAnalysisSamplesData> samples = std::make_shared<CGasAnalysisSamplesData>(6);
    CReportDest destinationA;
    CReportDest destinationB;
    DPoPress po;
    DBathTemp bath;
    std::unique_ptr<CAnalysisState> state;
    CAnalysisWizardRecord record{nullptr, CFileSpec(), 1359,
                                 CAnalysisWizardRecord::SParts{samples, &destinationA, &destinationB, &po, &bath},
                                 [this](int) -> CWizzardState* {
                                     // The struct keeps ownership and the record gets a plain
                                     // pointer; a second call destroys the state made before.
                                     state = std::make_unique<CAnalysisState>(nullptr, nullptr, samples, destinationA,
                                                                              destinationB, nullptr, nullptr,
                                                                              EAnalysisKind::Standard);
                                     return state.get();
                                 }};
};

std::string Written(Wizard& wizard)
{
    std::ostringstream out;
    Check(wizard.record.Write(out) != 0, "a block read writes");
    return out.str();
}

}  // namespace

int FuzzAnalysisWizardBlock(const std::uint8_t* data, std::size_t size)
{
    // Missing sample files named in the block are reported through the message log.
    const CFuzzLoggerScope logger;
    Wizard wizard;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (wizard.record.Read(in) == 0)
        return 0;
    // Hands the state made during the read back to the record before it is written. The pointer is
    // null when the callback was not called.
    wizard.record.SetCurrent(wizard.record.GetStateId(), wizard.state.get());
    const std::string bytes = Written(wizard);
    Check(bytes.size() == wizard.record.GetStoredSize(), "the block has its stored size");
    Wizard again;
    std::istringstream second(bytes);
    Check(again.record.Read(second) != 0, "the written block reads");
    Check(again.record.GetStateId() == wizard.record.GetStateId(), "the written block keeps its state");
    return 0;
}

std::vector<std::pair<std::string, std::string>> MakeAnalysisWizardBlockSeeds()
{
    std::vector<std::pair<std::string, std::string>> seeds;
    for (std::int16_t id : {std::int16_t{-1}, std::int16_t{1}, std::int16_t{2}, std::int16_t{3}}) {
        Wizard wizard;
        wizard.record.SetDefaults();
        wizard.samples->AssignFileToPort(2, CFileSpec(CStr(u"/data/port3.SMP")));
        wizard.po.SetRawValue(760.0);
        wizard.bath.SetRawValue(77.35);
        // Only id 2 gets a run state; the other ids pass a null pointer.
        if (id == 2)
            wizard.state = std::make_unique<CAnalysisState>(nullptr, nullptr, wizard.samples, wizard.destinationA,
                                                            wizard.destinationB, nullptr, nullptr,
                                                            EAnalysisKind::Standard);
        wizard.record.SetCurrent(id, wizard.state.get());
        std::ostringstream out;
        wizard.record.Write(out);
        seeds.emplace_back("seed-state-" + std::to_string(id + 1), out.str());
    }
    // Index 2 is the block with id 2, named seed-state-3, so the order of the ids above matters.
    // Only the version byte changes; the body keeps its layout.
    std::string v1 = seeds[2].second;
    v1[0] = 1;
    seeds.emplace_back("seed-version-1", v1);
    // Dropping the last 9 bytes makes the input end before the block does.
    seeds.emplace_back("seed-run-cut", seeds[2].second.substr(0, seeds[2].second.size() - 9));
    return seeds;
}
