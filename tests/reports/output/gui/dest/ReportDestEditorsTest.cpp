// The destination forms and dialogs, driven through their widgets: which controls the
// choices and switches unlock, the file name and type rules, the copies range, Cancel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>

#include "reports/model/dest/PdfLibraryPresent.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "reports/output/gui/dest/CopiesSpinField.h"
#include "reports/output/gui/dest/InstallReportDestinations.h"
#include "reports/output/gui/dest/ReportDestDlg.h"
#include "reports/output/gui/dest/ReportDestSubEditor.h"
#include "storage/gui/ReportDestEditing.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/TempFolder.h"
#include "ui/fields/VXField.h"

namespace VESTRA_TEST_FILE {

using Record = CReportDest;

namespace {

// Runs the dialog modally with the steps; a dialog the steps leave open is cancelled.
bool RunDialog(CVXFormDialog& dialog, const std::function<void(CVXFormDialog&)>& steps)
{
    // The result is that of RunModal: true once OK has closed the dialog, false after Cancel. The
    // steps run while the dialog is open, so they see its live widgets.
    return testgui::RunWhileModal([&] { return dialog.RunModal(); }, [&](QWidget*) {
        steps(dialog);
        // Without this a dialog that refused OK would stay open and the test would never end. It
        // also turns a refusal into a false result, which the tests rely on.
        if (QWidget* still = QApplication::activeModalWidget())
            QTest::keyClick(still, Qt::Key_Escape);
    });
}

QWidget* Item(CVXFormDialog& dialog, int id)
{
    QWidget* widget = dialog.GetDlgItem(id);
    // A missing control is noted as a failure and null is still returned, so the callers below
    // have to cope with null.
    EXPECT_NE(widget, nullptr) << id;
    return widget;
}

// A click as the user makes it; quick clicks one after the other would make a double click.
void Click(CVXFormDialog& dialog, int id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Item(dialog, id)))
        button->click();
}

bool Enabled(CVXFormDialog& dialog, int id)
{
    // A missing control counts as disabled. A test that expects "disabled" still fails then,
    // because Item has already noted the missing control.
    QWidget* widget = Item(dialog, id);
    return widget && widget->isEnabled();
}

QComboBox* Combo(CVXFormDialog& dialog, int id)
{
    return qobject_cast<QComboBox*>(Item(dialog, id));
}

QStringList Items(QComboBox* combo)
{
    QStringList texts;
    // A null combo box gives an empty list, which then fails the comparison instead of crashing.
    for (int i = 0; combo && i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QString Text(unsigned int id)
{
    // Expected texts are fetched by number, so the tests need not repeat the wording of the list
    // items.
    return QString::fromStdString(CStr(id).ToUtf8());
}

void TypeInto(CVXFormDialog& dialog, int id, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(Item(dialog, id));
    // This leaves only TypeInto. The steps that called it go on.
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // The old text is removed with keystrokes first. Otherwise the new text would be added to the
    // name or number already there.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

class ReportDestEditorsTest : public ::testing::Test {
protected:
    ReportDestEditorsTest()
    {
        testgui::EnsureDialogFonts();
    }

    // The closing slash lets a file name be appended directly, and the location read back from a
    // record is expected to have it too.
    CStr FolderText() const { return CStr::FromUtf8(folder.Path().string() + "/"); }
    Record InFolder(std::uint16_t destination, std::uint16_t fileType, std::uint16_t outputSwitch = 1)
    {
        // Every record starts with the name Out.rep, whatever its file type, so a changed
        // extension shows that the dialog has adjusted the name.
        return Record(destination, CFileSpec(FolderText() + CStr(u"Out.rep")), outputSwitch, 1, fileType, 1);
    }

    TempFolder folder;
};

}  // namespace

TEST_F(ReportDestEditorsTest, OutputSwitchUnlocksTheChoiceAndEachChoiceItsFields)
{
    // The output switch starts at 0, so at first every choice and field has to be locked.
    Record record = InFolder(kDestinationScreen, kFileTypeReport, 0);
    CReportDestDlg dialog(nullptr, record, true, false);
    const auto& ids = CReportDestSubEditor::kReportIds;
    EXPECT_TRUE(RunDialog(dialog, [&](CVXFormDialog& d) {
        EXPECT_FALSE(Enabled(d, ids.printer));
        EXPECT_FALSE(Enabled(d, ids.copiesEdit));
        EXPECT_FALSE(Enabled(d, ids.directory));

        Click(d, ids.switchBox);
        EXPECT_TRUE(Enabled(d, ids.printer));
        // The choice is still the screen, which needs neither copies nor a file, so both groups
        // stay locked although the switch is on.
        EXPECT_FALSE(Enabled(d, ids.copiesEdit));
        EXPECT_FALSE(Enabled(d, ids.fileType));

        Click(d, ids.printer);
        EXPECT_TRUE(Enabled(d, ids.copiesEdit));
        EXPECT_TRUE(Enabled(d, ids.copiesUpDown));
        EXPECT_TRUE(Enabled(d, ids.copiesLabel));
        EXPECT_FALSE(Enabled(d, ids.directory));

        Click(d, ids.file);
        EXPECT_FALSE(Enabled(d, ids.copiesEdit));
        EXPECT_TRUE(Enabled(d, ids.directory));
        EXPECT_TRUE(Enabled(d, ids.fileType));
        EXPECT_TRUE(Enabled(d, ids.fileLabel));

        // Switching off locks the file settings again, whatever is chosen.
        Click(d, ids.switchBox);
        EXPECT_FALSE(Enabled(d, ids.directory));
        EXPECT_FALSE(Enabled(d, ids.fileType));
        // Switched on once more before OK, so that the record ends with switch 1 and the file as
        // its destination.
        Click(d, ids.switchBox);
        Click(d, CVXFormDialog::kOkButtonId);
    }));
    EXPECT_EQ(record.GetOutputSwitch(), 1);
    EXPECT_EQ(record.GetDestination(), kDestinationFile);
}

TEST_F(ReportDestEditorsTest, FileTypeListAndExtensions)
{
    Record record = InFolder(kDestinationFile, kFileTypeReport);
    CReportDestDlg dialog(nullptr, record, false, false);
    EXPECT_TRUE(RunDialog(dialog, [&](CVXFormDialog& d) {
        QComboBox* types = Combo(d, CReportDestSubEditor::kReportIds.fileType);
        ASSERT_NE(types, nullptr);
        // PDF output is part of the program: its item stands before the text file's.
        EXPECT_EQ(Items(types), (QStringList{Text(1805), Text(1806), Text(3336), Text(1808), Text(1807)}));
        EXPECT_EQ(types->currentIndex(), 0);
        types->setFocus();
        // One step down the list goes from the report type to the spreadsheet. The choice is made
        // by key, as a user would make it.
        QTest::keyClick(types, Qt::Key_Down);
        EXPECT_EQ(types->currentIndex(), 1);
        Click(d, CVXFormDialog::kOkButtonId);
    }));
    EXPECT_EQ(record.GetFileType(), kFileTypeSpreadsheet);
    // Only the extension follows the new type. The stem "Out" stays.
    EXPECT_EQ(record.GetFileSpec().GetFileName(), CStr(u"Out.xls"));
}

TEST_F(ReportDestEditorsTest, PdfIsOfferedAndKeptAsChosen)
{
    Record withPdf = InFolder(kDestinationFile, kFileTypePdf);
    CReportDestDlg offered(nullptr, withPdf, false, false);
    // The steps never press OK, so RunDialog cancels the dialog. Its result does not matter here,
    // only what the list shows.
    RunDialog(offered, [&](CVXFormDialog& d) {
        QComboBox* types = Combo(d, CReportDestSubEditor::kReportIds.fileType);
        EXPECT_TRUE(Items(types).contains(Text(1808)));
        EXPECT_EQ(types->currentText(), Text(1808));
    });
}

TEST_F(ReportDestEditorsTest, ExportFormNeverWritesReportFiles)
{
    // The record asks for the report type, which the export list does not have. The form has to
    // fall back to its first item, the spreadsheet, and OK then stores that type and its
    // extension.
    Record record = InFolder(kDestinationFile, kFileTypeReport);
    CExportDestDlg dialog(nullptr, record, false);
    // The choices are added before the dialog runs, so the list is already filled when the steps
    // look at it.
    dialog.GetExportEditor()->AddExportChoice(CStr(u"All reports"), 0, true);
    EXPECT_TRUE(RunDialog(dialog, [&](CVXFormDialog& d) {
        QComboBox* types = Combo(d, CReportDestSubEditor::kExportIds.fileType);
        // The same list as in the report form, less its first item, 1805.
        EXPECT_EQ(Items(types), (QStringList{Text(1806), Text(3336), Text(1808), Text(1807)}));
        EXPECT_EQ(types->currentText(), Text(1806));
        EXPECT_EQ(Items(Combo(d, CExportDestSubEditor::kExportChoiceId)), QStringList{"All reports"});
        Click(d, CVXFormDialog::kOkButtonId);
    }));
    EXPECT_EQ(record.GetFileType(), kFileTypeSpreadsheet);
    EXPECT_EQ(record.GetFileSpec().GetExtension(), CStr(u".xls"));
}

TEST_F(ReportDestEditorsTest, TypedNameKeepsItsStem)
{
    struct Case {
        const char* typed;
        const char16_t* fileName;
    };
    // The name always ends in .xls: a missing extension is added, one in capitals is written
    // small, and a correct one is not doubled. A folder typed before the name, as in "sub/Report",
    // is dropped, and the record keeps its own folder. Each case gets a fresh record and dialog,
    // so none sees the name left by another.
    for (const Case& c : {Case{"Report.xls", u"Report.xls"}, Case{"sub/Report", u"Report.xls"},
                          Case{"Run.XLS", u"Run.xls"}, Case{"Batch", u"Batch.xls"}}) {
        Record record = InFolder(kDestinationFile, kFileTypeSpreadsheet);
        CReportDestDlg dialog(nullptr, record, false, false);
        EXPECT_TRUE(RunDialog(dialog, [&](CVXFormDialog& d) {
            TypeInto(d, CReportDestSubEditor::kFileNameId, QString::fromUtf8(c.typed));
            Click(d, CVXFormDialog::kOkButtonId);
        })) << c.typed;
        EXPECT_EQ(record.GetFileSpec().GetFileName(), CStr(c.fileName)) << c.typed;
        EXPECT_EQ(record.GetFileSpec().GetLocation(), FolderText()) << c.typed;
    }
}

TEST_F(ReportDestEditorsTest, FileInAMissingFolderIsRefused)
{
    // The folder "missing" is never created, so the name typed below is in order and only its
    // place is not.
    Record record(kDestinationFile, CFileSpec(FolderText() + CStr(u"missing/Out.rep")), 1, 1, kFileTypeReport, 1);
    CReportDestDlg dialog(nullptr, record, false, false);
    // False is expected because OK is refused and RunDialog then cancels the dialog that is still
    // open.
    EXPECT_FALSE(RunDialog(dialog, [&](CVXFormDialog& d) {
        TypeInto(d, CReportDestSubEditor::kFileNameId, "Report");
        Click(d, CVXFormDialog::kOkButtonId);
        // Refused: still open, with the name field in error.
        EXPECT_NE(QApplication::activeModalWidget(), nullptr);
        CVXField* name = d.FindField(CReportDestSubEditor::kFileNameId);
        ASSERT_NE(name, nullptr);
        // The error has to sit on the name field itself, where the user can correct it.
        EXPECT_EQ(name->GetErrorCode(), CVXField::kErrorRefusedChar);
    }));
}

TEST_F(ReportDestEditorsTest, WildcardNameNeedsAnOptionalName)
{
    Record record(kDestinationFile, CFileSpec(FolderText() + CStr(u"*.rep")), 1, 1, kFileTypeReport, 1);
    // The last argument is true here, where the other report dialogs built from a single record
    // pass false. It lets OK through although no file name is given.
    CReportDestDlg dialog(nullptr, record, false, true);
    EXPECT_TRUE(RunDialog(dialog, [&](CVXFormDialog& d) {
        EXPECT_FALSE(Enabled(d, CReportDestSubEditor::kFileNameId));
        // The wildcard is not shown as a name: the field is empty and locked. The record must
        // still hold *.rep after OK, so the empty field may not be written back.
        EXPECT_EQ(qobject_cast<QLineEdit*>(Item(d, CReportDestSubEditor::kFileNameId))->text(), QString());
        Click(d, CVXFormDialog::kOkButtonId);
    }));
    EXPECT_EQ(record.GetFileSpec().GetFileName(), CStr(u"*.rep"));
}

TEST_F(ReportDestEditorsTest, CopiesStayWithinOneToTen)
{
    Record record = InFolder(kDestinationPrinter, kFileTypeReport);
    // One below the upper limit: the first step reaches 10 and the second must have no effect.
    record.SetCopies(9);
    CReportDestDlg dialog(nullptr, record, true, false);
    const auto& ids = CReportDestSubEditor::kReportIds;
    EXPECT_TRUE(RunDialog(dialog, [&](CVXFormDialog& d) {
        auto* upDown = qobject_cast<platform::UpDownControl*>(Item(d, ids.copiesUpDown));
        ASSERT_NE(upDown, nullptr);
        upDown->Step(+1);
        upDown->Step(+1);
        auto* edit = qobject_cast<QLineEdit*>(Item(d, ids.copiesEdit));
        EXPECT_EQ(edit->text(), "10");

        // The arrows cannot go past 10 but typing can, so OK has to check the number again. The
        // dialog stays open after the refusal, and the same run goes on with a valid 3.
        TypeInto(d, ids.copiesEdit, "11");
        Click(d, CVXFormDialog::kOkButtonId);
        EXPECT_NE(QApplication::activeModalWidget(), nullptr) << "eleven copies were accepted";
        TypeInto(d, ids.copiesEdit, "3");
        Click(d, CVXFormDialog::kOkButtonId);
    }));
    EXPECT_EQ(record.GetCopies(), 3);
}

TEST_F(ReportDestEditorsTest, CancelPutsBothRecordsBack)
{
    Record report = InFolder(kDestinationScreen, kFileTypeReport);
    Record exportDest = InFolder(kDestinationFile, kFileTypeReport);
    exportDest.SetExportChoice(2);
    // Copies are taken before the dialog is built, because it is given the records themselves and
    // not these copies.
    const Record reportBefore = report;
    const Record exportBefore = exportDest;
    CReportDestDlg dialog(nullptr, report, exportDest);
    EXPECT_FALSE(RunDialog(dialog, [&](CVXFormDialog& d) {
        // One change is made in each form, so both records are put to the test.
        Click(d, CReportDestSubEditor::kReportIds.printer);
        Click(d, CReportDestSubEditor::kExportIds.switchBox);
        // 2 is the id of the Cancel button.
        Click(d, 2);
    }));
    EXPECT_TRUE(report == reportBefore);
    EXPECT_TRUE(exportDest == exportBefore);
}

TEST_F(ReportDestEditorsTest, InstalledDialogsServeTheFileLayer)
{
    // From here on the storage functions reach the real forms and dialogs. The test calls only
    // those functions and never names a dialog class.
    InstallReportDestinations();
    std::unique_ptr<IReportDestEditing> destination = MakeReportDest(CFileSpec(FolderText()));
    // The storage side hands out an interface. The cast makes sure that a full record stands
    // behind it, since the comparison below needs one.
    ASSERT_NE(dynamic_cast<Record*>(destination.get()), nullptr);
    const Record before = *dynamic_cast<Record*>(destination.get());

    const auto run = [&] { return RunExportDestDialog(nullptr, *destination, false, CStr(u"As chosen")); };
    // Escape must give false and leave the record equal to the copy made before.
    EXPECT_FALSE(testgui::RunWhileModal(run, [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); }));
    EXPECT_TRUE(*dynamic_cast<Record*>(destination.get()) == before);
    // The factory and the two runners outlive this test, so they are taken out again. Later tests
    // would otherwise run with them installed.
    SetReportDestSubEditorFactory(nullptr);
    SetReportDestDialogRunner(nullptr);
    SetExportDestDialogRunner(nullptr);
}

TEST_F(ReportDestEditorsTest, ExportSwitchUnlocksTheExportChoice)
{
    Record report = InFolder(kDestinationScreen, kFileTypeReport);
    Record exportDest = InFolder(kDestinationFile, kFileTypeText);
    // Only the export switch is off. The report's own switch stays at 1, so the two forms start
    // out different.
    exportDest.SetExportSwitch(0);
    CReportDestDlg dialog(nullptr, report, exportDest);
    dialog.GetExportEditor()->AddExportChoice(CStr(u"Tables"), 5, false);
    const auto& ids = CReportDestSubEditor::kExportIds;
    EXPECT_TRUE(RunDialog(dialog, [&](CVXFormDialog& d) {
        EXPECT_FALSE(Enabled(d, CExportDestSubEditor::kExportChoiceId));
        EXPECT_FALSE(Enabled(d, ids.directory));
        Click(d, ids.switchBox);
        EXPECT_TRUE(Enabled(d, CExportDestSubEditor::kExportChoiceId));
        EXPECT_TRUE(Enabled(d, ids.directory));
        // The export goes to a file, so the copies stay locked even with the switch on.
        EXPECT_FALSE(Enabled(d, ids.copiesEdit));
        // The report's own form stays as its switch says.
        EXPECT_TRUE(Enabled(d, CReportDestSubEditor::kReportIds.printer));
        Click(d, CVXFormDialog::kOkButtonId);
    }));
    EXPECT_EQ(exportDest.GetExportSwitch(), 1);
    EXPECT_EQ(exportDest.GetFileType(), kFileTypeText);
    // The type was text from the start and nobody touched the list, yet the name began as Out.rep.
    // OK alone must bring the extension in line with the type.
    EXPECT_EQ(exportDest.GetFileSpec().GetExtension(), CStr(u".txt"));
}

}  // namespace VESTRA_TEST_FILE
