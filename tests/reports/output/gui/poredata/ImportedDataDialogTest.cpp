// The imported-data dialog as the report options run it: a file imported through the
// chooser seam, sets deleted, the import refused at 25 sets, Cancel and OK; and the
// clipboard import with its prefix question.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <fstream>
#include <string>

#include "core/log/Logger.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/output/gui/poredata/ImportedDataDialog.h"
#include "reports/output/gui/poredata/InstallImportedDataDialogs.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"
#include "ui/fields/choice/VXButtonField.h"

namespace VESTRA_TEST_FILE {

namespace {

CImportedPoreDataSet NamedSet(const char16_t* name)
{
    CImportedPoreDataSet set;
    set.name = CStr(name);
    set.sizes = {100, 50};
    set.increments = {0.1};
    return set;
}

QAbstractButton* Button(QWidget* dialog, const char* text)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->text() == QString::fromUtf8(text))
            return button;
    return nullptr;
}

QStringList Names(QWidget* dialog)
{
    QStringList names;
    auto* list = dialog->findChild<QListWidget*>();
    for (int i = 0; list && i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// The messages shown while it lives, kept in a logger of its own.
struct SShownMessages {
    SShownMessages() : saved(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(
            std::make_unique<FakeLogUI>(std::filesystem::temp_directory_path() / "vestra-poredata-test.LOG",
                                        kDefaultLogLimit, record));
    }
    ~SShownMessages() { CLogger::Replace(saved); }
    std::shared_ptr<CLogger> saved;
    std::shared_ptr<LogUIRecord> record = std::make_shared<LogUIRecord>();
};

class ImportedDataDialogTest : public ::testing::Test {
protected:
    ImportedDataDialogTest()
    {
        InstallImportedDataDialogs();
        std::ofstream(file.string()) << "A (nm, cm3/g, incremental)\n10 0.1\n5 0.2\n"
                                        "B (nm, cm3/g, cumulative)\n2 0.1\n5 0.2\n10 0.3\n"
                                        "C (nm, cm3/g, incremental)\n10 0.1\n5 0.1\n7 0.1\n";
        CImportedDataDialog::SetDefaultFileChooser([this](CStr& path) {
            path = CStr::FromUtf8(file.string());
            return true;
        });
        list.Append(NamedSet(u"Old"));
    }
    ~ImportedDataDialogTest() override
    {
        CImportedDataDialog::SetDefaultFileChooser({});
        SetImportedDataEditRunner({});
        SetImportedDataClipboardRunner({});
    }

    TempFolder folder;
    std::filesystem::path file = folder / "pores.txt";
    CImportedPoreDataSetList list;
};

}  // namespace

TEST_F(ImportedDataDialogTest, ImportsDeletesAndCancelPutsTheListBack)
{
    CStr message;
    EXPECT_FALSE(testgui::RunWhileModal([&] { return list.EditImportedData(nullptr); }, [&](QWidget* dialog) {
        EXPECT_EQ(Names(dialog), QStringList{"Old"});
        QTest::mouseClick(Button(dialog, "&Import File..."), Qt::LeftButton);
        EXPECT_EQ(Names(dialog), (QStringList{"Old", "A", "B"}));
        message = CImportedDataDialog::GetRunning()->GetLastMessage();

        // Two of three selected, then deleted.
        auto* box = dialog->findChild<QListWidget*>();
        box->clearSelection();
        box->item(0)->setSelected(true);
        box->item(2)->setSelected(true);
        QApplication::processEvents();
        QTest::mouseClick(Button(dialog, "&Delete"), Qt::LeftButton);
        EXPECT_EQ(Names(dialog), QStringList{"A"});
        EXPECT_EQ(list.GetCount(), 1);
        QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
    }));
    // The problem of set C came as one report naming the file.
    EXPECT_GE(message.Find(CStr::FromUtf8(file.string())), 0);
    EXPECT_GE(message.Find(CStr(3115u)), 0);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0).name, CStr(u"Old"));
}

// "0.1l0" was read as 0.1 and the sets imported without a word: the file is refused
// whole, the list shows what it held, and the report names the file, the line and the token.
TEST_F(ImportedDataDialogTest, AFileWithATokenThatIsNoNumberImportsNothing)
{
    std::ofstream(file.string()) << "A (nm, cm3/g, incremental)\n10 0.1\n5 0.2\n"
                                    "B (nm, cm3/g, incremental)\n10 0.1\n0.1l0 0.2\n";
    CStr message;
    EXPECT_TRUE(testgui::RunWhileModal([&] { return list.EditImportedData(nullptr); }, [&](QWidget* dialog) {
        QTest::mouseClick(Button(dialog, "&Import File..."), Qt::LeftButton);
        EXPECT_EQ(Names(dialog), QStringList{"Old"});
        message = CImportedDataDialog::GetRunning()->GetLastMessage();
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    }));
    EXPECT_EQ(message.ToUtf8(), "Importing pore data from " + file.string() +
                                    ":\n\nLine 6: '0.1l0' is not a number.\n\nNothing was imported: the list of "
                                    "imported data sets is unchanged.");
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0).name, CStr(u"Old"));
}

// A file a Windows editor saved in UTF-8 with a byte-order mark gave the first set the
// mark in its name and its units as unknown: the mark is read as one, the text as UTF-8;
// a size out of range refuses the file naming its line, and the list keeps what it held.
TEST_F(ImportedDataDialogTest, AByteOrderMarkIsReadAsOneAndAPointOutOfRangeImportsNothing)
{
    struct SCase {
        const char* name;
        std::string bytes;
        QStringList names;
        std::string message;  // after "Importing pore data from <file>:\n\n"
    };
    const SCase cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF" "Rock (\xC2\xB5m, cm\xC2\xB3/g, incremental)\r\n10 0.1\r\n5 0.2\r\n",
         {"Old", "Rock"}, ""},
        {"size -1", "A (nm, cm3/g, incremental)\n10 0.1\n-1 0.2\n", {"Old"},
         "Line 3: The pore size -1 is not above 0.\n\nNothing was imported: the list of imported data sets is "
         "unchanged."},
    };
    for (const SCase& c : cases) {
        std::ofstream(file.string(), std::ios::binary) << c.bytes;
        CStr message;
        QStringList names;
        EXPECT_TRUE(testgui::RunWhileModal([&] { return list.EditImportedData(nullptr); }, [&](QWidget* dialog) {
            QTest::mouseClick(Button(dialog, "&Import File..."), Qt::LeftButton);
            names = Names(dialog);
            message = CImportedDataDialog::GetRunning()->GetLastMessage();
            QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
        })) << c.name;
        EXPECT_EQ(names, c.names) << c.name;
        const std::string heading = "Importing pore data from " + file.string() + ":\n\n";
        EXPECT_EQ(message.ToUtf8(), c.message.empty() ? std::string() : heading + c.message) << c.name;
        ASSERT_EQ(list.GetCount(), static_cast<int>(c.names.size())) << c.name;
        if (list.GetCount() == 2) {
            EXPECT_EQ(list.GetAt(1).name, CStr(u"Rock"));
            EXPECT_DOUBLE_EQ(list.GetAt(1).sizes[0], 100000.0);  // a diameter of 10 µm in Å
            list.RemoveAt({1});
        }
    }
}

// A folder opens as a file and its read threw out of the import: like a missing file it
// is told naming it, and the list keeps what it held.
TEST_F(ImportedDataDialogTest, AFileThatCannotBeReadIsToldAndImportsNothing)
{
    const SShownMessages messages;
    const auto record = messages.record;
    std::filesystem::create_directory(folder / "folder.txt");
    for (const char* name : {"missing.txt", "folder.txt"}) {
        file = folder / name;
        record->shown.clear();
        QStringList names;
        EXPECT_TRUE(testgui::RunWhileModal([&] { return list.EditImportedData(nullptr); }, [&](QWidget* dialog) {
            QTest::mouseClick(Button(dialog, "&Import File..."), Qt::LeftButton);
            names = Names(dialog);
            QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
        })) << name;
        EXPECT_EQ(names, QStringList{"Old"}) << name;
        ASSERT_EQ(record->shown.size(), 1u) << name;
        EXPECT_EQ(record->shown.front().text.rfind("File " + file.string() + ": error ", 0), 0u)
            << record->shown.front().text;
        ASSERT_EQ(list.GetCount(), 1) << name;
        EXPECT_EQ(list.GetAt(0).name, CStr(u"Old")) << name;
    }
}

TEST_F(ImportedDataDialogTest, OkKeepsTheImportedSets)
{
    EXPECT_TRUE(testgui::RunWhileModal([&] { return list.EditImportedData(nullptr); }, [&](QWidget* dialog) {
        QTest::mouseClick(Button(dialog, "&Import File..."), Qt::LeftButton);
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    }));
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(2).name, CStr(u"B"));
}

TEST_F(ImportedDataDialogTest, TheImportIsOffAtTwentyFiveSets)
{
    for (int i = 1; i < 25; ++i)
        list.Append(NamedSet(u"More"));
    EXPECT_FALSE(testgui::RunWhileModal([&] { return list.EditImportedData(nullptr); }, [&](QWidget* dialog) {
        EXPECT_FALSE(Button(dialog, "&Import File...")->isEnabled());
        EXPECT_TRUE(Button(dialog, "&Delete")->isEnabled());
        QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
    }));
    EXPECT_EQ(list.GetCount(), 25);
}

TEST_F(ImportedDataDialogTest, PastedIntrusionCyclesAskForAPrefix)
{
    QGuiApplication::clipboard()->setText(
        "Intrusion for Cycle 1\nPore Radius (um)   Incremental Intrusion (mL/g)\n0.5 0.2\n0.25 0.3\n");
    EXPECT_TRUE(testgui::RunWhileModal([&] { return list.ImportFromClipboard(nullptr); }, [&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        EXPECT_TRUE(edit->text().isEmpty());
        QTest::keyClicks(edit, "Rock");
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    }));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0).name, CStr(u"Old"));
    EXPECT_EQ(list.GetAt(1).name, CStr(u"Rock : Intrusion for Cycle 1"));

    QGuiApplication::clipboard()->setText(QString());
    EXPECT_FALSE(list.ImportFromClipboard(nullptr));
    EXPECT_EQ(list.GetCount(), 2);
}

}  // namespace VESTRA_TEST_FILE
