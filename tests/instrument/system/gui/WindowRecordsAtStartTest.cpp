// The analysis and service-test windows' records in the unit's file, as the unit's start
// finds them with the real windows: a block whose header and length match its entry but
// whose bytes the window's record refuses is named by the start's one question with the
// unit's other records. No keeps the file byte for byte and nothing more is said (no file
// error where the window reads it); Yes stores that record anew alone; the next start asks
// nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "app/mainframe/MainFrameBase.h"
#include "core/log/LogMessage.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "service/gui/ServiceTestController.h"
#include "service/gui/ServiceTestWizard.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/system/gui/UnitFrameFixture.h"
#include "tests/storage/subset/RawBlocks.h"
#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using Bytes = CLittleEndianBytes;

// A stored file name: marker 0xE0, form 1, then the text.
std::string Spec(const std::string& path) { return Bytes().U8(0xE0).U16(1).Text(path).Str(); }

// A report destination as a reset one stores it: version 6, output switch 0, destination 0,
// one copy, the file "*.RPT", export switch, file type and export choice 0.
std::string Destination() { return Bytes().U8(6).U16(0).U16(0).U16(1).Raw(Spec("*.RPT")).Zeros(6).Str(); }

// An analysis window's record: version 2; its samples (version 1, body version 1, not ready,
// six empty ports, the closing byte); destinations B and A; Po and bath temperature; the
// state id (-1: none) and what follows it.
std::string AnalysisRecord(std::uint8_t closing, double po, double bath,
                           const std::string& state = Bytes().I16(-1).Str())
{
    Bytes bytes;
    bytes.U8(2).U8(1).U8(1).U16(0);
    for (int port = 0; port < 6; ++port) bytes.Raw(Spec(""));
    return bytes.U8(closing).Raw(Destination()).Raw(Destination()).F64(po).F64(bath).Raw(state).Str();
}

// A run under way (state 2) whose saved run reads version 2 (it must be 1), then its six
// tables of six ports (zeros).
std::string RunOfVersionTwo() { return Bytes().I16(2).U16(2).Zeros(72).Str(); }

// A service-test window's record: version 3; its samples (one port, the file name given as
// its text's bytes); its destination; the file counter; the state id (0: the start).
std::string ServiceRecord(const std::string& portFile, std::uint16_t counter)
{
    return Bytes().U8(3).U8(1).U8(1).U16(0).U8(0xE0).U16(1).Raw(portFile).Raw(Destination()).U16(counter).U16(0).Str();
}

class WindowRecordsAtStartTest : public ::testing::Test, public mainframe_test::FrameSurroundings {
protected:
    WindowRecordsAtStartTest()
    {
        unitframe_test::ShowFrameForUnits(*frame);
        std::filesystem::create_directories(folder.Path() / "Hardware");
        files = unitframe_test::ServiceFileLayer(folder.Path(), settingsFile);
        schedule = std::filesystem::path(loop.config->GetScheduleFile().GetFullPath().ToUtf8());
    }
    ~WindowRecordsAtStartTest() override
    {
        StopSystem();
        SetFileSubsystem(nullptr);
        files.reset();
        unitframe_test::ReleaseFrameForUnits();
    }
    // The unit starts (its windows made and their records read), the start's questions
    // answered `answer`, and runs a few seconds.
    void StartSystem(int answer)
    {
        shown->texts.clear();
        shown->answer = answer;
        system = new CInstrumentSystem4810(nullptr, nullptr, loop.config);
        system->Setup(new CInstrument(&loop.link, loop.config));
        unitframe_test::RunFor(loop, 3);
    }
    void StopSystem()
    {
        delete system;
        system = nullptr;
        QApplication::processEvents();
    }
    std::string ScheduleBytes() const
    {
        std::ifstream in(schedule, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    CFileSpec Spec() const { return CFileSpec(CStr::FromUtf8(schedule.string())); }

    CAnalysisWizard* PortWindow(int port) const
    {
        for (const auto& controller : system->GetControllers())
            if (auto* standard = dynamic_cast<CStandardAnalysisController*>(controller.get()))
                return standard->GetPortController(port)->GetAnalysisWizard();
        return nullptr;
    }
    CServiceTestWizard* ServiceWindow(int kind) const
    {
        CServiceTestController* controller = unitframe_test::ServiceTestControllerOf(*system, kind);
        return controller ? controller->GetServiceTestWizard() : nullptr;
    }

    demotest::UnitLoop loop{1, true, u"DEMO4850"};
    std::unique_ptr<CMainFrameBase> frame = std::make_unique<CMainFrameBase>();
    CFileSpec settingsFile{CStr::FromUtf8((folder.Path() / "files.INI").string())};
    std::unique_ptr<CFileSubsystem> files;
    std::filesystem::path schedule;
    CInstrumentSystem4810* system = nullptr;
};

}  // namespace

// For each kind of window, a damaged record beside a sound one of the same kind: port 1's
// analysis record whose samples' closing byte reads 0 (it must be 1), or that holds a run
// under way whose saved run is of a version no run writes, beside port 2's whole with p°
// 742.5 mmHg; the service test's record (block 1055) whose port file's text length
// reads 0x40000000 (past the block's end), beside the degassing-station service test's
// (1049) whole with file counter 7.
TEST_F(WindowRecordsAtStartTest, AWindowsRecordThatRefusesItsBytesIsNamedByTheStartsOneQuestion)
{
    const std::string window =
        "- a record of the unit's analysis, evacuation or service windows (their last choices or a run under way)\n";
    const struct {
        const char* what;
        std::uint16_t block;
        std::string refused;
        std::uint16_t soundBlock;
        std::string sound;
        // Whether the sound record's window took its stored value.
        std::function<bool()> tookSound;
        std::string anew;  // stored anew after Yes: the window's defaults
    } cases[] = {
        {"an analysis window's record", 1359, AnalysisRecord(0, 760.0, 77.3), 1360, AnalysisRecord(1, 742.5, 77.3),
         [this] { return PortWindow(1)->GetPagePo().GetValue() == 742.5; }, AnalysisRecord(1, 760.0, 77.3)},
        {"an analysis window's record of a run", 1359, AnalysisRecord(1, 760.0, 77.3, RunOfVersionTwo()), 1360,
         AnalysisRecord(1, 742.5, 77.3), [this] { return PortWindow(1)->GetPagePo().GetValue() == 742.5; },
         AnalysisRecord(1, 760.0, 77.3)},
        {"a service-test window's record", 1055, ServiceRecord(Bytes().U8(0xE0).U16(1).U32(0x40000000).Str(), 0), 1049,
         ServiceRecord(Bytes().Text("").Str(), 7), [this] { return ServiceWindow(1)->GetFileCounter() == 7; },
         ServiceRecord(Bytes().Text("").Str(), 0)},
    };
    ASSERT_EQ(cases[0].refused.size(), 154u);
    ASSERT_EQ(cases[1].refused.size(), 228u);
    ASSERT_EQ(cases[2].sound.size(), 54u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(schedule);
        // A sound file as the unit stores it, then the two records written over theirs.
        StartSystem(CLogMessage::No);
        ASSERT_TRUE(shown->texts.empty()) << shown->texts.front();
        StopSystem();
        {
            CSubsetFile file(nullptr, Spec(), SHubCode(), CSubsetFile::kModeReadWrite);
            test_support::CRawBlock sound(c.soundBlock, c.sound);
            test_support::CRawBlock damaged(c.block, c.refused);
            ASSERT_TRUE(file.WriteItem(sound) && file.WriteItem(damaged) && file.Commit());
            ASSERT_TRUE(file.GetMismatchedBlocks().empty());
        }
        const std::string kept = ScheduleBytes();

        StartSystem(CLogMessage::No);
        ASSERT_EQ(shown->texts.size(), 1u) << shown->texts.back();
        EXPECT_EQ(shown->texts[0].find("Part of the file " + schedule.string() +
                                       ", where this unit keeps its diagnostics and other records, cannot be read: the "
                                       "file's list of what it holds gives a wrong place or length, or the stored "
                                       "bytes are damaged, for\n" +
                                       window + "These start from zero;"),
                  0u)
            << shown->texts[0];
        EXPECT_TRUE(c.tookSound());
        EXPECT_TRUE(ScheduleBytes() == kept) << "the file kept byte for byte";
        StopSystem();
        EXPECT_EQ(shown->texts.size(), 1u);
        EXPECT_TRUE(ScheduleBytes() == kept) << "the file kept byte for byte";

        StartSystem(CLogMessage::Yes);
        ASSERT_EQ(shown->texts.size(), 1u) << shown->texts.back();
        EXPECT_EQ(shown->texts[0].find("Part of the file " + schedule.string()), 0u) << shown->texts[0];
        EXPECT_TRUE(c.tookSound());
        StopSystem();
        EXPECT_EQ(test_support::StoredBlockBytes(Spec(), c.block), c.anew);
        EXPECT_EQ(test_support::StoredBlockBytes(Spec(), c.soundBlock), c.sound);

        StartSystem(CLogMessage::No);
        EXPECT_TRUE(shown->texts.empty()) << shown->texts.front();
        StopSystem();
        EXPECT_EQ(test_support::StoredBlockBytes(Spec(), c.block), c.anew);
    }
}

}  // namespace VESTRA_TEST_FILE
