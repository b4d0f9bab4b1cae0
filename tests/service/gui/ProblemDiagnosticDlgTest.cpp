// Problem Diagnostic driven offscreen: the details shown and stored, the file list with its
// empty last row and the remove buttons, three files added on the empty row, and a package
// made from the dialog and read back with libzip.

#include <gtest/gtest.h>

#include <zip.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "instrument/startup/InstrumentComBase.h"
#include "platform/gui/ControlInfo.h"
#include "service/diagnostics/ProblemDiagnosticData.h"
#include "service/gui/ProblemDiagnosticDlg.h"
#include "tests/service/diagnostics/DiagFixture.h"
#include "tests/support/ModalSteps.h"

namespace VESTRA_TEST_FILE {

using namespace diag_test;

namespace {

// Finds a control by id at any depth below the window; null if there is none.
QWidget* Control(QWidget* window, int id)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == id) return child;
    return nullptr;
}

// Supplies the dialog with a configuration and a countable info file, with no instrument log and
// nothing to shut down.
class CTestSystem final : public CInstrumentComSystem {
public:
    explicit CTestSystem(std::shared_ptr<CInstConfigBase> config) : m_config(std::move(config)) {}
    void Shutdown(bool, bool) override {}
    std::shared_ptr<CInstConfigBase> GetConfig() const override { return m_config; }
    std::shared_ptr<NInstLog::CInstLogBase> GetInstrumentLog() const override { return nullptr; }
    bool WriteInstrumentInfo() override
    {
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before the caller goes on to pack it.
        std::ofstream(m_config->GetInfoFile().GetFullPath().ToUtf8(), std::ios::binary) << "info";
        ++infoWrites;
        return true;
    }
    // Tells the tests whether packaging got as far as writing the instrument information.
    int infoWrites = 0;

private:
    std::shared_ptr<CInstConfigBase> m_config;
};

// Lists the entries in archive order. An archive that does not open gives an empty list, so the
// comparison fails cleanly.
std::vector<std::string> EntryNames(const std::filesystem::path& path)
{
    std::vector<std::string> names;
    int error = 0;
    zip_t* archive = zip_open(path.string().c_str(), ZIP_RDONLY, &error);
    if (!archive) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names.push_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    // The names are already copied into strings; the pointers from zip_get_name belong to the
    // archive and end with it.
    zip_close(archive);
    return names;
}

class ProblemDiagnosticDlgTest : public DiagTest {
protected:
    // Lays out the files a package collects.
    ProblemDiagnosticDlgTest()
    {
        // The serial number 17 reappears in the names the tests expect, such as 17.log and the
        // default archive name, and is written before the objects below are made.
        unit->WriteSetting(CStr(u"Serial"), CStr(u"17"));
        config = std::make_shared<CTestUnit>(1, scheduleFile);
        system = std::make_unique<CTestSystem>(config);
        // An ofstream does not create folders, so this has to come before the log is written.
        std::filesystem::create_directories(hardware);
        std::ofstream(hardware / "17.log", std::ios::binary) << "log";
        std::ofstream(config->GetCalibrationFile().GetFullPath().ToUtf8(), std::ios::binary) << "cal";
        data = std::make_unique<CProblemDiagnosticData>(GetHub(), CFileSpec(CStr::FromUtf8((program.Path() / "probdiag17.dat").string())));
    }

    // Initialised from the base fixture's program folder, which exists by then; the constructor
    // body already uses this path.
    std::filesystem::path hardware = program.Path() / "Hardware";
    std::shared_ptr<CTestUnit> config;
    std::unique_ptr<CTestSystem> system;
    std::unique_ptr<CProblemDiagnosticData> data;
};

}  // namespace

TEST_F(ProblemDiagnosticDlgTest, DetailsFilesAndPackage)
{
    // Field 0 belongs to control 2500 and field 1 to control 2503. This one is set before the
    // dialog is made, to be shown on opening.
    data->GetUserFields()[0] = CStr(u"Ann");
    CProblemDiagnosticDlg dialog(nullptr, *data, *system, nullptr);
    const std::filesystem::path archive = program.Path() / "p.zip";
    const bool ok = testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* window) {
        auto* name = qobject_cast<QLineEdit*>(Control(window, 2500));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QString("Ann"));
        auto* list = qobject_cast<QListWidget*>(Control(window, CProblemDiagnosticDlg::kFileList));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 1);  // the empty row alone

        // Three files added on the empty row land in reverse order; the empty row stays selected.
        list->setCurrentRow(0);
        // The empty row starts at 0 and is pushed down to 3, leaving C, B, A and the empty row.
        dialog.InsertFiles({CStr(u"/d/A.SMP"), CStr(u"/d/B.SMP"), CStr(u"/d/C.SMP")});
        // Fatal on a wrong count, because item() returns null for a missing row and is
        // dereferenced below.
        ASSERT_EQ(list->count(), 4);
        EXPECT_EQ(list->item(0)->text(), QString("/d/C.SMP"));
        EXPECT_EQ(list->item(2)->text(), QString("/d/A.SMP"));
        EXPECT_EQ(list->item(3)->text(), QString());
        EXPECT_EQ(list->currentRow(), 3);
        EXPECT_FALSE(Control(window, CProblemDiagnosticDlg::kRemoveFile)->isEnabled());
        // Off although three files are listed: both remove buttons depend on the selected row, not
        // on the count.
        EXPECT_FALSE(Control(window, CProblemDiagnosticDlg::kRemoveAllFiles)->isEnabled());
        list->setCurrentRow(1);
        EXPECT_TRUE(Control(window, CProblemDiagnosticDlg::kRemoveFile)->isEnabled());
        // Takes out B at row 1. A moves up into its place, so the selection stays at row 1 on a
        // file.
        dialog.OnRemoveFile();
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(list->currentRow(), 1);
        dialog.OnRemoveAllFiles();
        EXPECT_EQ(list->count(), 1);

        auto* problem = qobject_cast<QPlainTextEdit*>(Control(window, 2503));
        ASSERT_NE(problem, nullptr);
        problem->setPlainText("a\nb");
        // Packs while the dialog is still open, before OK is clicked.
        EXPECT_TRUE(dialog.CreatePackageAt(CFileSpec(CStr::FromUtf8(archive.string()))));
        QTest::mouseClick(Control(window, 1), Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    // The line break must survive the way from the edit to the stored field.
    EXPECT_EQ(data->GetUserFields()[1].ToUtf8(), "a\nb");
    EXPECT_EQ(system->infoWrites, 1);
    // The order counts as well as the names. The list was emptied before packing, so no sample
    // file is expected.
    EXPECT_EQ(EntryNames(archive),
              (std::vector<std::string>{"UserInformation.TXT", "vestra.INI", "info17.dat", "17.log", "cal17.dat"}));
    // The text file is in the archive but must not stay behind in the Hardware folder, where the
    // next package would ask about it.
    EXPECT_FALSE(std::filesystem::exists(hardware / "UserInformation.TXT"));
}

// Answering No must stop the package before anything is written: no archive and no instrument
// information.
TEST_F(ProblemDiagnosticDlgTest, LeftOverUserInformationIsAskedAbout)
{
    std::ofstream(hardware / "UserInformation.TXT") << "old";
    CProblemDiagnosticDlg dialog(nullptr, *data, *system, nullptr);
    const std::filesystem::path archive = program.Path() / "p.zip";
    // Set before the dialog runs, because the question comes up inside CreatePackageAt.
    shown->answer = CLogMessage::No;
    testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget* window) {
        EXPECT_FALSE(dialog.CreatePackageAt(CFileSpec(CStr::FromUtf8(archive.string()))));
        QTest::mouseClick(Control(window, 2), Qt::LeftButton);
    });
    EXPECT_FALSE(std::filesystem::exists(archive));
    // Shows that the refusal came with a message and was not silent.
    ASSERT_FALSE(shown->shown.empty());
    EXPECT_EQ(system->infoWrites, 0);
}

// The dialog is not run; the default name is available once it is constructed.
TEST_F(ProblemDiagnosticDlgTest, DefaultArchiveNamesTheUnitAndToday)
{
    CProblemDiagnosticDlg dialog(nullptr, *data, *system, nullptr);
    const std::string name = dialog.DefaultArchive().GetFileName().ToUtf8();
    // rfind from position 0 matches only at the start. The rest of the name depends on the day, so
    // just this prefix and the extension are checked.
    EXPECT_EQ(name.rfind("Problem diagnostic 17 ", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".zip");
}

}  // namespace VESTRA_TEST_FILE
