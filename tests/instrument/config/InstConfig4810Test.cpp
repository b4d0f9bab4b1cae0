/*
 * Checks CInstConfig4810: port count and hardware conditions, pressure range code, inlet names,
 * port marks, busy flags, and the stored form of its file list. Each test builds a fresh
 * configuration for unit 1 and changes it through its setters. Recording observers and holders
 * attached to it then show who is told and how often. The settings section and the port-count
 * option are shared by the whole program, so MakeConfig empties the one and PortOptionGuard resets
 * the other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/options/OptionFlags.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/IniFile.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/config/InstConfigData.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace VESTRA_TEST_FILE {

namespace {

// Holds the program-wide option for one scope. The destructor clears it whatever it was before, so
// later cases start with the option off even when a check fails midway. Declared ahead of the
// configuration, the guard also outlives it.
class PortOptionGuard {
public:
    explicit PortOptionGuard(bool on) { on ? SetOption(CInstConfig4810::kPortCountOption) : ClearOption(CInstConfig4810::kPortCountOption); }
    ~PortOptionGuard() { ClearOption(CInstConfig4810::kPortCountOption); }
};

// The callback gives a port number and no hint whether an analysis or a degas port is meant, so
// tests use a separate object for each kind.
class RecordingPorts : public CPortNotify {
public:
    using CPortNotify::CPortNotify;
    void OnPortChanged(int port) override { ports.push_back(port); }
    std::vector<int> ports;
};

// Records each busy message, including its order, so that a repeated or a missing one is noticed.
class BusyHolder : public CInstConfigData {
public:
    using CInstConfigData::CInstConfigData;
    void OnConfigBusy(bool busy) override { heard.push_back(busy); }
    std::vector<bool> heard;
};

// Unit 1's section is emptied first because values left by another test would change the new
// configuration. The result is a shared_ptr because holders are constructed from one.
std::shared_ptr<CInstConfig4810> MakeConfig()
{
    GetProgramSettings().ClearSection(u"Unit 1");
    return std::make_shared<CInstConfig4810>(1);
}

}  // namespace

TEST(InstConfig4810Test, ConditionsFromThePortCountAndOptions)
{
    struct Case { bool option17; int reported; short c0, c1, c2; int ports; };
    // With the option on, the reported count is used: 3 ports meet condition 0 but not 1 and 2, 6
    // ports meet all three, 1 port meets none. With the option off the report of 3 is ignored and
    // the unit counts as having 6 ports.
    const Case cases[] = {
        {true, 3, 1, 0, 0, 3},
        {false, 3, 1, 1, 1, 6},
        {true, 6, 1, 1, 1, 6},
        {true, 1, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        PortOptionGuard option(c.option17);
        auto config = MakeConfig();
        EXPECT_EQ(config->GetNumPorts(), c.option17 ? 2 : 6);  // before the analyser reports
        config->SetNumPorts(static_cast<std::uint8_t>(c.reported));
        EXPECT_EQ(config->GetNumPorts(), c.ports);
        // The hardware is described before the first GetConditions call, because a condition keeps
        // the first value entered for it.
        config->SetHas1Torr(true);
        const auto& conditions = config->GetConditions();
        EXPECT_EQ(conditions.at(0), c.c0) << c.reported;
        EXPECT_EQ(conditions.at(1), c.c1) << c.reported;
        EXPECT_EQ(conditions.at(2), c.c2) << c.reported;
        EXPECT_EQ(conditions.at(6), 1);  // degas ports
        EXPECT_EQ(conditions.at(3), 0);
        EXPECT_EQ(conditions.at(4), 0);
        EXPECT_EQ(conditions.at(5), 1);
        EXPECT_EQ(conditions.at(7), 0);
        // Together with the numbers 0 to 7 read above, this proves that no further condition was
        // entered.
        EXPECT_EQ(conditions.size(), 8u);
    }
    // The construction entered the eight hardware-option names.
    const auto captions = GetInstrumentFileNames(kAnalyserKind).GetStepCaptions();
    // ASSERT, because the lines below index up to 7. The captions run over consecutive text
    // numbers, 30135 + 7 = 30142, and the first and last stand for the row.
    ASSERT_GE(captions.size(), 8u);
    EXPECT_EQ(captions[0], CStr(30135u));
    EXPECT_EQ(captions[7], CStr(30142u));
}

// Code 9 wins as soon as the 1 Torr gauge, the 100 mT gauge or option A is present, whatever the
// 10 Torr flag says. Without these, 10 Torr gives 10 and nothing at all gives 8.
TEST(InstConfig4810Test, PressureRangeCode)
{
    struct Case { bool has1Torr, has100mT, optionA, has10Torr; int code; };
    const Case cases[] = {
        {false, false, false, false, 8}, {false, false, false, true, 10}, {true, false, false, false, 9},
        {false, true, false, true, 9},   {false, false, true, true, 9},   {true, true, true, true, 9},
    };
    for (const Case& c : cases) {
        auto config = MakeConfig();
        config->SetHas1Torr(c.has1Torr);
        config->SetHas100mT(c.has100mT);
        config->SetHasOptionA(c.optionA);
        config->SetHas10Torr(c.has10Torr);
        EXPECT_EQ(config->GetPressureRangeCode(), c.code);
        // Option A raises the code to 9 but doesn't count as a low-pressure gauge: the fifth case
        // has code 9 and still expects false here.
        EXPECT_EQ(config->HasLowPressureGauge(), c.has1Torr || c.has100mT);
    }
}

TEST(InstConfig4810Test, InletNames)
{
    auto config = MakeConfig();
    config->SetInletName(0, u"N2");
    config->SetInletName(3, u"He");
    config->SetInletName(6, u"Ar");  // no inlet 6
    EXPECT_EQ(config->GetInletName(3), CStr(u"He"));
    EXPECT_TRUE(config->GetInletName(6).IsEmpty());
    // 0xFFFF is what -1 becomes as a 16-bit index; it reads as an empty name like any other inlet
    // that doesn't exist.
    EXPECT_TRUE(config->GetInletName(0xFFFF).IsEmpty());
    EXPECT_EQ(config->FindInletName(u"he"), 3);
    EXPECT_EQ(config->FindInletName(u"n2"), 0);
    // An unknown name gives 0, the same answer as for inlet 0 with "N2" above. A caller who must
    // tell the two apart has to ask HasInletName.
    EXPECT_EQ(config->FindInletName(u"Kr"), 0);
    EXPECT_TRUE(config->HasInletName(u"n2"));
    EXPECT_FALSE(config->HasInletName(u"Kr"));
    // Unset inlets have empty names, yet an empty name is not reported as present.
    EXPECT_FALSE(config->HasInletName(u""));
    config->SetAnalysisGasName(u"N2");
    config->SetSecondAnalysisGasName(u"Ar");
    // Clears the first gas name and leaves the second, which the last check confirms.
    config->ClearAnalysisGasName();
    EXPECT_TRUE(config->GetAnalysisGasName().IsEmpty());
    EXPECT_EQ(config->GetSecondAnalysisGasName(), CStr(u"Ar"));
}

// Follows one port mark through everything that depends on it: the port observers, the busy state,
// and the holders that hear of it.
TEST(InstConfig4810Test, PortMarksTellObserversAndHolders)
{
    auto config = MakeConfig();
    BusyHolder holder(config);
    holder.Attach();
    RecordingPorts first(*config);
    RecordingPorts second(*config);
    RecordingPorts degas(*config);
    first.AttachAnalysisPorts();
    second.AttachAnalysisPorts();
    degas.AttachDegasPorts();

    config->SetAnalysisPortInUse(3);
    EXPECT_EQ(first.ports, std::vector<int>{3});
    EXPECT_EQ(second.ports, std::vector<int>{3});
    EXPECT_TRUE(degas.ports.empty());
    EXPECT_TRUE(config->IsBusy());
    EXPECT_FALSE(config->IsIdle());
    // An analysis port makes the unit busy and not idle, but the degas side stays idle.
    EXPECT_TRUE(config->IsDegasIdle());
    EXPECT_EQ(holder.heard, std::vector<bool>{true});
    EXPECT_EQ(config->CountAnalysisPortsInUse(), 1);

    config->ClearAnalysisPortInUse(3);
    // Setting and clearing both report the bare port number, so an observer has to ask the
    // configuration which of the two happened.
    EXPECT_EQ(first.ports, (std::vector<int>{3, 3}));
    EXPECT_FALSE(config->IsBusy());
    EXPECT_TRUE(config->IsIdle());
    EXPECT_EQ(holder.heard, (std::vector<bool>{true, false}));

    // 11 is the last degas port; 12 is tried below as the first index outside.
    config->SetDegasPortInUse(11);
    EXPECT_EQ(degas.ports, std::vector<int>{11});
    EXPECT_TRUE(config->AnyDegasPortInUse());
    EXPECT_FALSE(config->IsDegasIdle());
    EXPECT_TRUE(config->IsBusy());
    config->ClearDegasPortInUse(11);

    // Indices outside the ports read as free and change nothing.
    const std::size_t heard = holder.heard.size();
    // Valid analysis ports are 0 to 5, so -1 and 6 are the nearest wrong values on either side.
    for (int index : {-1, 6, 100}) {
        config->SetAnalysisPortInUse(index);
        EXPECT_FALSE(config->IsAnalysisPortInUse(index));
    }
    for (int index : {-1, 12, 1000}) {
        config->SetDegasPortInUse(index);
        EXPECT_FALSE(config->IsDegasPortInUse(index));
    }
    EXPECT_FALSE(config->IsBusy());
    EXPECT_EQ(first.ports.size(), 2u);
    // The two calls are the setting and clearing of port 11; the wrong indices added none.
    EXPECT_EQ(degas.ports.size(), 2u);
    EXPECT_EQ(holder.heard.size(), heard);
}

TEST(InstConfig4810Test, BusyFlagsInTheirOrder)
{
    auto config = MakeConfig();
    BusyHolder holder(config);
    holder.Attach();
    config->SetAnalysisWizardBusy(2);
    EXPECT_TRUE(config->IsBusy());
    EXPECT_FALSE(config->IsIdle());
    EXPECT_TRUE(config->IsDegasIdle());
    config->SetAnalysisWizardBusy(4);  // no such kind
    config->ClearAnalysisWizardBusy(2);
    // Also proves that kind 4 was not stored: clearing kind 2 alone is enough to end the busy
    // state.
    EXPECT_FALSE(config->IsBusy());
    config->SetBusy();  // reserves both calibration flags
    EXPECT_TRUE(config->IsAnalysisCalibrationBusy());
    EXPECT_TRUE(config->IsDegasCalibrationBusy());
    EXPECT_FALSE(config->IsIdle());
    EXPECT_FALSE(config->IsDegasIdle());
    config->ClearBusy();
    EXPECT_FALSE(config->IsBusy());
    config->SetDegasCalibrationBusy();
    EXPECT_TRUE(config->IsBusy());
    // IsIdle speaks for the analysis side, so a degas calibration makes the unit busy while IsIdle
    // stays true.
    EXPECT_TRUE(config->IsIdle());
    config->ClearDegasCalibrationBusy();
    // Three set and clear pairs give six messages. SetBusy raises two flags but is heard once, and
    // kind 4 is not heard at all.
    const std::vector<bool> expected = {true, false, true, false, true, false};
    EXPECT_EQ(holder.heard, expected);
}

TEST(InstConfig4810Test, ObserverSlots)
{
    auto config = MakeConfig();
    RecordingPorts twice(*config);
    twice.AttachAnalysisPorts();
    twice.AttachAnalysisPorts();
    config->SetAnalysisPortInUse(1);
    EXPECT_EQ(twice.ports, (std::vector<int>{1, 1}));  // two slots, two calls
    // Gives up one of the two slots, so port 2 is reported once.
    twice.DetachAnalysisPorts();
    config->SetAnalysisPortInUse(2);
    EXPECT_EQ(twice.ports, (std::vector<int>{1, 1, 2}));  // the second slot stays

    // Twelve slots: a thirteenth observer is left out.
    std::vector<std::unique_ptr<RecordingPorts>> many;
    // The observer above still holds one slot, so 11 of these 12 fit: many[10] takes the last one
    // and many[11] is left out.
    for (int i = 0; i < 12; ++i) {
        many.push_back(std::make_unique<RecordingPorts>(*config));
        many.back()->AttachAnalysisPorts();
    }
    config->SetAnalysisPortInUse(0);
    EXPECT_TRUE(many[10]->ports.size() == 1u);
    EXPECT_TRUE(many[11]->ports.empty());
    many.clear();

    // An observer destroyed while it holds two slots leaves both.
    {
        RecordingPorts gone(*config);
        gone.AttachDegasPorts();
        gone.AttachDegasPorts();
    }
    config->SetDegasPortInUse(0);  // would call the destroyed observer
    RecordingPorts after(*config);
    after.AttachDegasPorts();
    config->SetDegasPortInUse(5);
    EXPECT_EQ(after.ports, std::vector<int>{5});
}

// The announced size, the bytes written and the way back are checked against each other, for an
// empty list and for one file.
TEST(InstConfig4810Test, FileListStoredForm)
{
    auto config = MakeConfig();
    auto& list = config->GetFileList();
    EXPECT_EQ(list.GetStoredSize(), 95u);
    std::ostringstream empty;
    ASSERT_TRUE(list.Write(empty));
    EXPECT_EQ(empty.str().size(), 95u);
    // Bytes 1 and 2 hold the element count. The explicit length is needed because the literal
    // consists of zeros.
    EXPECT_EQ(std::string(empty.str().substr(1, 2)), std::string("\0\0", 2));

    list.Append(CFileSpec(u"/tmp/a.sst"));
    // One file adds 187 - 95 = 92 bytes. The stored size must match what Write puts out, which is
    // checked below.
    EXPECT_EQ(list.GetStoredSize(), 187u);
    std::ostringstream one;
    ASSERT_TRUE(list.Write(one));
    const std::string bytes = one.str();
    ASSERT_EQ(bytes.size(), 187u);
    // A count of 1 is stored low byte first.
    EXPECT_EQ(bytes[1], '\x01');
    EXPECT_EQ(bytes[2], '\x00');

    // Read back: the count is kept; the images carry no file, so the elements are defaults.
    TDynamicTable<CFileSpec, 0> read;
    std::istringstream in(bytes);
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.GetCount(), 1);
    EXPECT_TRUE(read[0].GetFullPath().IsEmpty());

    // A table cut short is refused.
    TDynamicTable<CFileSpec, 0> cut;
    // 150 of the 187 bytes are there, so the stream ends before the table does and Read must
    // report failure.
    std::istringstream shortIn(bytes.substr(0, 150));
    EXPECT_FALSE(cut.Read(shortIn));
    // Access past the end answers the default element; erase past the end changes nothing.
    EXPECT_TRUE(read[5].GetFullPath().IsEmpty());
    EXPECT_FALSE(read.Erase(3));
    EXPECT_EQ(read.GetCount(), 1);
}

}  // namespace VESTRA_TEST_FILE
