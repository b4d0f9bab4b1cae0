/*
 * Checks how the names of a unit's six gas inlets are stored, edited and saved. Names enter
 * through the dialog's control numbers, and accepting them passes them to the unit's
 * configuration, the manual channel and the unit's file, while cancelling brings back the earlier
 * ones. The record tests work on streams without a file manager; the others go through a real file
 * in a temporary program folder. The fixture switches the process-wide program folder and clears
 * the settings of unit 1, so both are put in order again after each test. A second fixture adds
 * storage faults and a recording logger to show that failed saves are reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "core/log/Logger.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/channels/CommManual.h"
#include "instrument/channels/ManualSnk.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/gas/InstGasConfig.h"
#include "platform/ProgramFolder.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/StorageFaultSeam.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/TempFolder.h"
#include "tests/support/EnvironmentPath.h"

namespace VESTRA_TEST_FILE {

namespace {

// Six empty names: the version byte, then six times the stored empty text.
std::string EmptyNames()
{
    // The lengths are given because the bytes contain zeros, at which a plain literal would end.
    // The whole record is 1 + 6 * 7 = 43 bytes.
    std::string empty("\x01", 1);
    for (int i = 0; i < 6; ++i) empty += std::string("\xE0\x01\x00\x00\x00\x00\x00", 7);
    return empty;
}

// The same record with a name in slot 3: there the fourth byte is 6, the size of the text that
// follows, "He" and its terminator at two bytes each. That gives 1 + 5 * 7 + 13 = 49 bytes.
std::string WithHeOn3()
{
    std::string bytes("\x01", 1);
    for (int i = 0; i < 6; ++i) {
        bytes += i == 3 ? std::string("\xE0\x01\x00\x06\x00\x00\x00\x48\x00\x65\x00\x00\x00", 13)
                        : std::string("\xE0\x01\x00\x00\x00\x00\x00", 7);
    }
    return bytes;
}

// Notes each text change as 80 plus the index, so inlet 3 appears as 83.
class TextSink : public CManualSnk {
public:
    std::vector<int> texts;
    void OnText(int index, const CStr&) override { texts.push_back(80 + index); }
};

class InstGasConfigTest : public ::testing::Test {
protected:
    InstGasConfigTest() : m_savedFolder(platform::ProgramFolder())
    {
        // The settings store stays on the folder it was first used in: the test program's,
        // not this test's (removed at its end).
        GetProgramSettings().ClearSection(u"Unit 1");
        m_savedFolder = platform::ProgramFolder();
        platform::SetProgramFolder(folder.Path());
        std::filesystem::create_directories(folder / "Hardware");
        // Made last, after the section is cleared and the program folder switched, so that it
        // starts from both.
        config = std::make_shared<CInstConfig4810>(1);
    }
    ~InstGasConfigTest() override
    {
        // This body runs before the members are destroyed, so the program folder no longer points
        // at the temporary one when that is removed.
        GetProgramSettings().ClearSection(u"Unit 1");
        // The folder of the tests that run next, as it was.
        platform::SetProgramFolder(m_savedFolder);
    }

    // Asks the current configuration each time, so the path follows when a test replaces config to
    // take up a new serial.
    std::filesystem::path FilePath() const { return config->GetConfigFile().GetFullPath().ToUtf8(); }
    std::string FileBytes() const
    {
        // A file that cannot be opened gives an empty string, not an error.
        std::ifstream in(FilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path m_savedFolder;
    TempFolder folder;
    CFileManager manager{CStr(u"Vestra"), true};
    std::shared_ptr<CInstConfig4810> config;
};

TEST_F(InstGasConfigTest, TheRecordHoldsSixNames)
{
    CInstGasConfig gas(nullptr, config);
    std::ostringstream out;
    gas.Write(out);
    EXPECT_EQ(out.str(), EmptyNames());
    EXPECT_EQ(out.str().size(), 43u);
    // The stored size follows the content: 43 bytes with all names empty, 49 once "He" is in.
    EXPECT_EQ(gas.GetStoredSize(), 43u);

    std::istringstream in(WithHeOn3());
    EXPECT_EQ(gas.Read(in), 1);
    EXPECT_EQ(gas.GetInletName(3), CStr(u"He"));
    std::ostringstream again;
    gas.Write(again);
    EXPECT_EQ(again.str(), WithHeOn3());
    EXPECT_EQ(gas.GetStoredSize(), 49u);
}

TEST_F(InstGasConfigTest, AnUnknownVersionOrACutRecordGivesEmptyNames)
{
    std::string version2 = WithHeOn3();
    version2[0] = 2;
    std::vector<std::string> records = {version2};
    const std::string whole = WithHeOn3();
    // Every cut from 0 to 48 bytes is tried. From 35 bytes on "He" is complete and only later
    // names are missing, yet the read must still give up all six.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) records.push_back(whole.substr(0, cut));
    for (const std::string& bytes : records) {
        CInstGasConfig gas(nullptr, config);
        // A name is set beforehand so that a failed read has something to clear; otherwise the
        // empty names below would prove nothing.
        gas.OnInletChanged(508, CStr(u"N2"));
        std::istringstream in(bytes);
        EXPECT_EQ(gas.Read(in), 0) << bytes.size();
        EXPECT_TRUE(in.fail());
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(gas.GetInletName(i).IsEmpty()) << bytes.size();
    }
}

TEST_F(InstGasConfigTest, ANewUnitCreatesItsFileAndAcceptingSavesAndPushes)
{
    ASSERT_FALSE(std::filesystem::exists(FilePath()));
    CInstGasConfig gas(&manager, config);
    EXPECT_TRUE(gas.IsOpen());
    EXPECT_TRUE(std::filesystem::exists(FilePath()));

    CCommManual manual(nullptr, 6);
    TextSink sink;
    sink.Attach(&manual);
    gas.AttachManual(&manual);
    // Drops whatever attaching has sent, so the count below covers only the accepted change.
    sink.texts.clear();

    gas.AddToConfigDialog(nullptr);
    // Control numbers run on with the inlets: 510 is inlet 3, which makes 513 index 6, one past
    // the last.
    EXPECT_EQ(gas.OnInletChanged(510, CStr(u"He")), 0);
    gas.OnInletChanged(513, CStr(u"Ar"));  // no inlet field
    gas.ApplyConfigDialog();
    // Searched in lower case to show that the lookup ignores case.
    EXPECT_EQ(config->FindInletName(CStr(u"he")), 3);
    EXPECT_EQ(manual.GetText(3), CStr(u"He"));
    EXPECT_EQ(std::count(sink.texts.begin(), sink.texts.end(), 83), 1);
    EXPECT_NE(FileBytes().find(std::string("\x48\x00\x65\x00", 4)), std::string::npos);
}

TEST_F(InstGasConfigTest, CancellingRestoresTheNamesAndWritesNothing)
{
    CInstGasConfig gas(&manager, config);
    gas.OnInletChanged(509, CStr(u"N2"));
    gas.ApplyConfigDialog();
    const std::string saved = FileBytes();
    // Cancelling goes back to the names held at this point, so "N2", accepted before, must return
    // and not the empty name.
    gas.AddToConfigDialog(nullptr);
    gas.OnInletChanged(509, CStr(u"Kr"));
    gas.CancelConfigDialog();
    EXPECT_EQ(gas.GetInletName(2), CStr(u"N2"));
    EXPECT_EQ(FileBytes(), saved);
}

TEST_F(InstGasConfigTest, TheNextStartReadsTheSavedNames)
{
    // The unit's file is named after its serial number.
    GetProgramSettings().WriteString(CStr(u"Unit 1"), CStr(u"Serial"), CStr(u"4850-3"));
    // Made anew because the fixture's configuration was created before the serial was written.
    config = std::make_shared<CInstConfig4810>(1);
    {
        CInstGasConfig gas(&manager, config);
        gas.AddToConfigDialog(nullptr);
        gas.OnInletChanged(510, CStr(u"He"));
        gas.ApplyConfigDialog();
    }
    // A separate manager makes the names come from the file and not from what the first one holds.
    CFileManager next{CStr(u"Vestra"), true};
    CInstGasConfig again(&next, config);
    EXPECT_EQ(again.GetInletName(3), CStr(u"He"));
    // Reading the file is enough to fill the configuration too; no dialog has been accepted on
    // this object.
    EXPECT_EQ(config->FindInletName(CStr(u"He")), 3);
}

// The demo unit's inlet file that tools/run-demo places beside the firmware image: N2 on
// inlet 1 and He on inlet 2, so that a first demo analysis with a measured free space is
// not refused. With VESTRA_WRITE_DEMO_INLETS set the test writes the shipped file anew.
TEST_F(InstGasConfigTest, TheShippedDemoInletFileNamesN2AndHe)
{
    const std::filesystem::path shipped = ShippedDemoFirmware().parent_path() / "DEMO4850.cfg";
    GetProgramSettings().WriteString(CStr(u"Unit 1"), CStr(u"Serial"), CStr(u"DEMO4850"));
    config = std::make_shared<CInstConfig4810>(1);
    if (std::getenv("VESTRA_WRITE_DEMO_INLETS") != nullptr) {
        {
            CInstGasConfig gas(&manager, config);
            gas.AddToConfigDialog(nullptr);
            gas.OnInletChanged(CInstGasConfig::kFirstInletControl, CStr(u"N2"));
            gas.OnInletChanged(CInstGasConfig::kFirstInletControl + 1, CStr(u"He"));
            gas.ApplyConfigDialog();
        }
        std::filesystem::copy_file(FilePath(), shipped, std::filesystem::copy_options::overwrite_existing);
        // The copy below has no overwrite option and would throw if this file were still there.
        std::filesystem::remove(FilePath());
    }
    // The test reads a copy in the temporary folder, so the shipped file itself is not opened by
    // the manager.
    std::filesystem::copy_file(shipped, FilePath());
    CFileManager next{CStr(u"Vestra"), true};
    CInstGasConfig gas(&next, config);
    // Indices count from 0, so the inlet called 1 above is index 0 here.
    EXPECT_EQ(gas.GetInletName(0), CStr(u"N2"));
    EXPECT_EQ(gas.GetInletName(1), CStr(u"He"));
    for (int inlet = 2; inlet < CInstGasConfig::kInletCount; ++inlet)
        EXPECT_TRUE(gas.GetInletName(inlet).IsEmpty()) << inlet;
    EXPECT_EQ(config->FindInletName(CStr(u"He")), 1);
}

} // namespace

namespace {

// The first save of a new unit's file fails at each step a save takes (a write, the
// flush, the final rename): the section stays open, and the next save writes the file
// with every name; a save that fails again is reported, never passed over.
class InstGasConfigSaveFaultTest : public InstGasConfigTest, public ::testing::WithParamInterface<NStorageFaultSeam::EStep> {
protected:
    // Replace puts in a fresh logger and hands back the old one, which is kept for the destructor.
    // The recording UI is therefore attached to the new logger only.
    InstGasConfigSaveFaultTest() : m_savedLogger(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(folder / "test.LOG", kDefaultLogLimit, shown));
    }
    ~InstGasConfigSaveFaultTest() override
    {
        // Disarms a fault that has not fired and restores the logger before the base fixture takes
        // down the folder holding the log.
        NStorageFaultSeam::Reset();
        CLogger::Replace(m_savedLogger);
    }

    std::shared_ptr<LogUIRecord> shown = std::make_shared<LogUIRecord>();

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

TEST_P(InstGasConfigSaveFaultTest, TheSaveAfterAFailedFirstSaveWritesTheFileOrIsReported)
{
    // Armed before construction because the constructor itself makes the first save. It is reset
    // straight after, so that the next save meets no fault.
    NStorageFaultSeam::Arm(GetParam(), 1, ENOSPC);
    CInstGasConfig gas(&manager, config);
    NStorageFaultSeam::Reset();
    EXPECT_TRUE(gas.IsOpen());
    EXPECT_EQ(shown->shown.size(), 1u) << "the failed first save is reported";

    gas.AddToConfigDialog(nullptr);
    gas.OnInletChanged(510, CStr(u"He"));
    gas.ApplyConfigDialog();
    EXPECT_NE(FileBytes().find(std::string("\x48\x00\x65\x00", 4)), std::string::npos) << "the next save wrote the file";

    // A save that fails once more is reported, and the file keeps what it held.
    const std::string saved = FileBytes();
    // Cleared so that the count below covers the second failure alone.
    shown->shown.clear();
    gas.AddToConfigDialog(nullptr);
    gas.OnInletChanged(511, CStr(u"Ar"));
    NStorageFaultSeam::Arm(GetParam(), 1, ENOSPC);
    gas.ApplyConfigDialog();
    NStorageFaultSeam::Reset();
    EXPECT_EQ(shown->shown.size(), 1u);
    // The file must still hold "He" without "Ar", even when only the final rename fails.
    EXPECT_EQ(FileBytes(), saved);
}

// Runs the test once for each step at which a save can fail.
INSTANTIATE_TEST_SUITE_P(Steps, InstGasConfigSaveFaultTest,
                         ::testing::Values(NStorageFaultSeam::EStep::Write, NStorageFaultSeam::EStep::Flush,
                                           NStorageFaultSeam::EStep::Rename));

}  // namespace

}  // namespace VESTRA_TEST_FILE
