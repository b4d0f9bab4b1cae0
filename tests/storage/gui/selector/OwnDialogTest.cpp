// The program's own selection dialog (kinds 11 and 12), driven as a user would: the file
// list from the folder's attribute cache, its status filter and sorting, typed names and
// patterns, and what OK accepts and refuses.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <fstream>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "tests/storage/gui/selector/SelectorTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace selectortest;

// Runs the selector's own dialog modally and works it with simulated mouse clicks and keys, then
// checks the selection and the directory record. The fixture fills a folder with files that differ
// in status, type and identity, and the steps of a test reach the widgets through Controls. Run
// does not close the dialog, so the steps must, by OK, Cancel, a double click or Return. Status
// filter, sorting and folder stay in the subsystem's record, so a second selector can show that
// they were remembered. This constant is the status bit shown with text 1509.
constexpr int kComplete = 8;

// The dialog's controls while it runs.
struct Controls {
    CFileSelector& selector;

    // Found by id on each call, so no widget pointer is kept from one run to the next.
    QTreeWidget* List() const { return qobject_cast<QTreeWidget*>(selector.GetDlgItem(CFileSelector::kFileListId)); }
    QComboBox* Status() const { return qobject_cast<QComboBox*>(selector.GetDlgItem(CFileSelector::kStatusComboId)); }
    QLineEdit* Name() const { return qobject_cast<QLineEdit*>(selector.GetDlgItem(CFileSelector::kNameEditId)); }
    QLineEdit* Folder() const
    {
        return qobject_cast<QLineEdit*>(selector.GetDlgItem(CFileSelector::kDirectoryFieldId));
    }
    QPushButton* Ok() const { return qobject_cast<QPushButton*>(selector.GetDlgItem(CVXFormDialog::kOkButtonId)); }
    QPushButton* Cancel() const { return qobject_cast<QPushButton*>(selector.GetDlgItem(CVXFormDialog::IDCANCEL)); }

    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < List()->topLevelItemCount(); ++row)
            names << List()->topLevelItem(row)->text(0);
        return names;
    }
    // Column 0 is the name, 1 the description, 3 the status and 4, when the type asks for it, the
    // identity.
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < List()->topLevelItemCount(); ++row)
            texts << List()->topLevelItem(row)->text(column);
        return texts;
    }
    // The rectangle is in coordinates of the viewport, so clicks at this point must be sent to the
    // viewport and not to the tree itself.
    QPoint RowCentre(int row) const { return List()->visualItemRect(List()->topLevelItem(row)).center(); }
    void ClickRow(int row) const { QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(row)); }
    // A press and release come before the double click, as with a real mouse.
    void DoubleClickRow(int row) const
    {
        ClickRow(row);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, RowCentre(row));
    }
    void ClickColumn(int column) const
    {
        QHeaderView* header = List()->header();
        // The middle of the header section, away from the edges, where a press would start
        // resizing. A section at 100 that is 80 wide gives 140.
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    // Replaces the text of the field as a user would: select all, delete, type. Without the first
    // two keys the new text would join what the field already held.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
};

class OwnDialogTest : public SelectorTest {
protected:
    OwnDialogTest()
    {
        folder = MakeFolder("data");
        // The expected lists below are written in ascending order and would not fit a descending
        // one.
        record().SetSortAscending(1);
        MakeDataFile(folder / "alpha.smp", kOwnIdentity, 1, "first run");
        MakeDataFile(folder / "bravo.smp", kOwnIdentity, kComplete, "second run");
        // Status 128 keeps a file out of the list as long as no filter with that bit is chosen.
        MakeDataFile(folder / "charlie.smp", kOwnIdentity, 128, "hidden run");
        // A method among samples: its extension does not fit the pattern of the list.
        MakeDataFile(folder / "delta.mth", kOwnIdentity, 1, "a method");
        // Carries an identity other than the program's own, so it is left out although name and
        // status fit.
        MakeDataFile(folder / "echo.smp", S("Someone Else"), 1, "foreign");
        // Last by name but first by description, so sorting by either column gives a different
        // order.
        MakeDataFile(folder / "foxtrot.smp", kOwnIdentity, 1, "a third run");
    }

    CFileSelectorInfo& record() { return subsystem->GetSelectorInfo(DirectoryCategory::Sample); }

    static SFileSelectType Kind(int kind)
    {
        SFileSelectType type;
        GetFileSelectType(type, kind);
        return type;
    }

    // Runs the selection with the steps; true when it was accepted.
    static bool Run(CFileSelector& selector, const std::function<void(Controls&)>& steps)
    {
        // OnOK returns only when a step has closed the dialog, and its result becomes that of Run.
        return testgui::RunWhileModal([&] { return selector.OnOK(); },
                                      [&](QWidget*) {
                                          Controls controls{selector};
                                          steps(controls);
                                      });
    }

    fs::path folder;
};

TEST_F(OwnDialogTest, ListsTheFolderFromItsCacheWithoutHiddenOrForeignFiles)
{
    SFileSelectType type = Kind(11);
    // Asks for the column with index 4 and must be set before the selector is built from the type.
    type.SetColumn5(1);
    CFileSelector selector(type, CStr(), &record());
    const bool accepted = Run(selector, [](Controls& dialog) {
        // Three of the six files remain; the one with status 128, the method and the foreign one
        // are missing.
        EXPECT_EQ(dialog.Names(), (QStringList{"alpha.smp", "bravo.smp", "foxtrot.smp"}));
        EXPECT_EQ(dialog.Column(1), (QStringList{"first run", "second run", "a third run"}));
        const QString entered = ToQString(CStr(1506u));
        EXPECT_EQ(dialog.Column(3), (QStringList{entered, ToQString(CStr(1509u)), entered}));
        EXPECT_EQ(dialog.Column(4), QStringList(3, ToQString(kOwnIdentity)));
        QTreeWidgetItem* header = dialog.List()->headerItem();
        EXPECT_EQ(header->text(0), ToQString(CStr(1636u)));
        EXPECT_EQ(header->text(3), ToQString(CStr(1639u)));
        EXPECT_EQ(header->text(4), ToQString(CStr(1640u)));
        EXPECT_EQ(dialog.selector.GetWindowText(), CStr(1603u));
        EXPECT_EQ(dialog.Ok()->text(), ToQString(CStr(2425u)));
        EXPECT_FALSE(dialog.Folder()->isHidden());
        QTest::mouseClick(dialog.Cancel(), Qt::LeftButton);
    });
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(selector.IsCancelled());
    // Cancel must not leave files behind from the rows that were listed.
    EXPECT_TRUE(selector.GetSelection().empty());
}

TEST_F(OwnDialogTest, AFolderOfThousandsOfFilesListsQuicklyFromItsCache)
{
    const fs::path big = MakeFolder("big");
    // Composed once and then copied, so all the files have the same attributes and differ only in
    // name.
    MakeDataFile(big / "template.smp", kOwnIdentity, 1, "a sample");
    constexpr int kFiles = 3000;
    for (int i = 0; i < kFiles; ++i) {
        char name[32];
        // Four digits with leading zeros, s0000 to s2999, make the order by name the same as the
        // order by number.
        std::snprintf(name, sizeof name, "s%04d.smp", i);
        fs::copy_file(big / "template.smp", big / name);
    }
    // Left in the folder, it would be file 3001 and upset the counts below.
    fs::remove(big / "template.smp");
    // The first look fills the folder's cache; later looks read the cache.
    FileListing primed;
    // Both condition lists are empty, so nothing is filtered out and all 3000 files enter the
    // cache.
    ASSERT_EQ(Manager().ListFolderAttributes(CFileSpec(FolderText(big)), primed, {}, {}), 0);
    ASSERT_EQ(primed.size(), static_cast<std::size_t>(kFiles));

    // A new run of the program: its file manager knows the folder only from its database.
    SetFileSubsystem(nullptr);
    // The new subsystem is built first, then the assignment destroys the old one, which is why the
    // old one was unregistered before this line.
    subsystem = std::make_unique<CFileSubsystem>(S("4850"), settingsFile, settingsFile);
    SetFileSubsystem(subsystem.get());
    subsystem->BuildDirectoryInfoTable();
    // The identity condition belongs to a file manager, so the new one has to be given it again.
    Manager().SetAttributeList({SFileAttr(0, kOwnIdentity, 1)});

    SFileSelectType type = Kind(12);
    CFileSelector selector(type, FolderText(big) + L"*.smp", &record());
    QElapsedTimer clock;
    clock.start();
    // Stays -1 if the steps do not run; without the check for 0 or more, that would pass as a very
    // fast listing.
    qint64 listed = -1;
    Run(selector, [&](Controls& dialog) {
        // Read before anything else, so the time covers opening and filling the list but not the
        // checks.
        listed = clock.elapsed();
        EXPECT_EQ(dialog.List()->topLevelItemCount(), kFiles);
        EXPECT_EQ(dialog.List()->topLevelItem(0)->text(0), QStringLiteral("s0000.smp"));
        QTest::mouseClick(dialog.Cancel(), Qt::LeftButton);
    });
    EXPECT_GE(listed, 0);
    EXPECT_LT(listed, 2000) << "listing " << kFiles << " files took " << listed << " ms";
}

TEST_F(OwnDialogTest, TheStatusFilterNarrowsTheListAndIsRemembered)
{
    SFileSelectType type = Kind(11);
    CFileSelector selector(type, CStr(), &record());
    Run(selector, [](Controls& dialog) {
        // Looked up by its text, so the test does not depend on the place of the entry in the box.
        const int complete = dialog.Status()->findText(ToQString(CStr(1509u)));
        ASSERT_GE(complete, 0);
        dialog.Status()->setCurrentIndex(complete);
        // Choosing the entry refilters the list at once; bravo is the only file with status 8.
        EXPECT_EQ(dialog.Names(), QStringList{"bravo.smp"});
        // 128 joins the others once a filter with its bit is chosen: no entry has it.
        dialog.ClickRow(0);
        QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
    });
    EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(folder / "bravo.smp")}));
    // The choice made in the box has reached the record, where the next selector finds it.
    EXPECT_EQ(record().GetStatusFilter(), static_cast<std::uint32_t>(kComplete));

    // The next selection of the category opens with that filter.
    CFileSelector again(type, CStr(), &record());
    Run(again, [](Controls& dialog) {
        EXPECT_EQ(dialog.Status()->currentText(), ToQString(CStr(1509u)));
        EXPECT_EQ(dialog.Names(), QStringList{"bravo.smp"});
        QTest::mouseClick(dialog.Cancel(), Qt::LeftButton);
    });
}

TEST_F(OwnDialogTest, SortingByAColumnIsKeptInTheRecord)
{
    SFileSelectType type = Kind(11);
    CFileSelector selector(type, CStr(), &record());
    Run(selector, [](Controls& dialog) {
        ASSERT_EQ(dialog.Names(), (QStringList{"alpha.smp", "bravo.smp", "foxtrot.smp"}));
        dialog.ClickColumn(1);  // description, ascending
        // By description the order is a third run, first run, second run.
        EXPECT_EQ(dialog.Names(), (QStringList{"foxtrot.smp", "alpha.smp", "bravo.smp"}));
        // A second click on the same column turns the order round, and this is the state that OK
        // then stores.
        dialog.ClickColumn(1);  // descending
        EXPECT_EQ(dialog.Names(), (QStringList{"bravo.smp", "alpha.smp", "foxtrot.smp"}));
        dialog.ClickRow(0);
        QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
    });
    EXPECT_EQ(record().GetSortColumn(), 1);
    EXPECT_EQ(record().GetSortAscending(), 0);

    CFileSelector again(type, CStr(), &record());
    Run(again, [](Controls& dialog) {
        // No click this time: column 1 and descending order come from the record.
        EXPECT_EQ(dialog.Names(), (QStringList{"bravo.smp", "alpha.smp", "foxtrot.smp"}));
        EXPECT_TRUE(dialog.List()->header()->isSortIndicatorShown());
        EXPECT_EQ(dialog.List()->header()->sortIndicatorSection(), 1);
        QTest::mouseClick(dialog.Cancel(), Qt::LeftButton);
    });
}

TEST_F(OwnDialogTest, ADoubleClickedRowIsChosen)
{
    SFileSelectType type = Kind(12);
    CFileSelector selector(type, CStr(), &record());
    // Row 1 is bravo. The double click alone accepts the dialog, so no click on OK follows.
    EXPECT_TRUE(Run(selector, [](Controls& dialog) { dialog.DoubleClickRow(1); }));
    EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(folder / "bravo.smp")}));
    EXPECT_EQ(record().GetLocationSpec().GetLocation().ToUtf8(), FolderText(folder).ToUtf8());
}

TEST_F(OwnDialogTest, SeveralRowsOrEveryRowWhenNothingIsSelected)
{
    SFileSelectType type = Kind(12);
    CFileSelector several(type, CStr(), &record());
    EXPECT_TRUE(Run(several, [](Controls& dialog) {
        dialog.ClickRow(0);
        // With Ctrl held, row 1 joins row 0; a plain click would replace it.
        QTest::mouseClick(dialog.List()->viewport(), Qt::LeftButton, Qt::ControlModifier, dialog.RowCentre(1));
        QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
    }));
    EXPECT_EQ(Utf8(several.GetSelection()), Utf8({Text(folder / "alpha.smp"), Text(folder / "bravo.smp")}));

    CFileSelector all(type, FolderText(folder) + L"*.smp", &record());
    all.GetSelectType();  // a multi-select kind: OK without a selection takes every file
    EXPECT_TRUE(Run(all, [](Controls& dialog) {
        // OK must be usable although no row is selected, since here that means every listed file.
        EXPECT_TRUE(dialog.Ok()->isEnabled());
        QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
    }));
    // The three files the list shows, not all six in the folder.
    EXPECT_EQ(all.GetSelection().size(), 3u);
}

TEST_F(OwnDialogTest, ATypedPatternFiltersTheListAndDoesNotClose)
{
    SFileSelectType type = Kind(11);
    // Kind 11 has no name field unless this is set before the selector is built.
    type.withNameField = 1;
    CFileSelector selector(type, CStr(), &record());
    EXPECT_TRUE(Run(selector, [](Controls& dialog) {
        Controls::Type(dialog.Name(), QStringLiteral("b*"));
        // Because of the wildcard, Return applies the text as a filter and keeps the dialog open.
        QTest::keyClick(dialog.Name(), Qt::Key_Return);
        // Lets pending events run, so that a dialog about to close would be gone before it is
        // checked.
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialog.selector.GetWnd() && dialog.selector.GetWnd()->isVisible());
        EXPECT_EQ(dialog.Names(), QStringList{"bravo.smp"});
        // A name typed in full is taken.
        Controls::Type(dialog.Name(), QStringLiteral("bravo.smp"));
        QTest::keyClick(dialog.Name(), Qt::Key_Return);
    }));
    EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(folder / "bravo.smp")}));
}

TEST_F(OwnDialogTest, ANameTypedWithAFolderMovesTheListToThatFolder)
{
    const fs::path other = MakeFolder("other");
    MakeDataFile(other / "zulu.smp", kOwnIdentity, 1, "elsewhere");
    SFileSelectType type = Kind(11);
    type.withNameField = 1;
    CFileSelector selector(type, CStr(), &record());
    Run(selector, [&](Controls& dialog) {
        Controls::Type(dialog.Name(), ToQString(Text(other / "zulu.smp")));
        // Leaving the field splits the typed path: the name stays, the folder moves to the folder
        // field, and the list is read again from there.
        QTest::keyClick(dialog.Name(), Qt::Key_Tab);
        EXPECT_EQ(dialog.Name()->text(), QStringLiteral("zulu.smp"));
        EXPECT_EQ(dialog.Folder()->text(), ToQString(FolderText(other)));
        EXPECT_EQ(dialog.Names(), QStringList{"zulu.smp"});
        QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
    });
    // The field held only the name when OK was clicked, so the folder in this path is the one the
    // dialog moved to.
    EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(other / "zulu.smp")}));
    // The record follows to the new folder as well.
    EXPECT_EQ(record().GetLocationSpec().GetLocation().ToUtf8(), FolderText(other).ToUtf8());
}

TEST_F(OwnDialogTest, OkRefusesFilesTheSelectionDoesNotAllow)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // dialog reads it.
    std::ofstream(folder / "broken.smp") << "not a data file";
    MakeDataFile(folder / "queued.smp", kOwnIdentity, 16, "queued");
    struct Case {
        const char* name;
        // 1 allows only files of status 1; 0 sets no restriction, so the last case is refused for
        // its absence alone.
        std::uint32_t statusMask;
        std::uint8_t mustExist;
        unsigned int message;
        // Whether the message names the file by its full path or just as typed.
        bool withPath;
    } cases[] = {
        {"bravo.smp", 1, 0, 1519, false},    // complete, where only "entered" is allowed
        {"queued.smp", 1, 0, 1518, false},   // another status
        {"broken.smp", 1, 0, 1404, false},   // cannot be opened
        {"missing.smp", 0, 1, 1504, true},   // must exist
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        SFileSelectType type = Kind(11);
        type.withNameField = 1;
        type.SetMustExist(c.mustExist);
        CFileSelector selector(type, CStr(), &record(), c.statusMask);
        const QString name = QString::fromLatin1(c.name);
        const bool accepted = Run(selector, [&](Controls& dialog) {
            Controls::Type(dialog.Name(), name);
            QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
            // A wrongly accepted dialog would close by now, so finding it still visible shows that
            // OK was refused.
            QCoreApplication::processEvents();
            EXPECT_TRUE(dialog.selector.GetWnd() && dialog.selector.GetWnd()->isVisible());
            // Ends the run after the refusal; without it the modal dialog would stay open and OnOK
            // would not return.
            QTest::mouseClick(dialog.Cancel(), Qt::LeftButton);
        });
        EXPECT_FALSE(accepted);
        const CStr named = c.withPath ? Text(folder / c.name) : S(c.name);
        // The whole vector is compared, so each refusal shows one message and no other.
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{CStr(LoadFormat(c.message) % named).ToUtf8()});
    }
}

TEST_F(OwnDialogTest, AnAllowedTypedFileIsTaken)
{
    SFileSelectType type = Kind(11);
    type.withNameField = 1;
    // Mask 1 admits alpha, whose status is 1.
    CFileSelector selector(type, CStr(), &record(), 1);
    EXPECT_TRUE(Run(selector, [](Controls& dialog) {
        // Typed without an extension; the selection below has .smp added and the folder in front.
        Controls::Type(dialog.Name(), QStringLiteral("alpha"));
        QTest::mouseClick(dialog.Ok(), Qt::LeftButton);
    }));
    EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(folder / "alpha.smp")}));
    EXPECT_TRUE(messages.All().empty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
