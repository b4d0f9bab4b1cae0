// The file list selector driven as a user would: Add takes the files selected in the
// folder's list before the selected row of the chosen list, up to the limit (with the
// warning), never a file twice; Remove drops rows; rows move one place; the box makes the
// lists and buttons unusable; after a No to building the folder's cache every file is
// offered.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "core/gui/QtText.h"
#include "platform/gui/VirtualKeys.h"
#include "storage/gui/selector/FileListSelector.h"
#include "storage/gui/selector/SelectedFilesCtrl.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/FileStatusTable.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "tests/storage/gui/selector/SelectorTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace selectortest;

// Runs the list selector as a modal dialog and checks both what its widgets show and what the
// caller's vector of paths holds afterwards. The fixture makes a folder of four sample files, Run
// opens the dialog, and the steps of a test work the widgets through this struct, which finds them
// by id. Run clicks OK itself once the steps are done, so the steps must leave the dialog open.
// The paths and the flag are the caller's own variables, and the tests look at them after Run has
// returned.
struct Controls {
    CFileListSelector& selector;

    // qobject_cast gives null for a missing widget or one of another class, and the steps use the
    // result directly, so each id must belong to the widget class named here.
    QTreeWidget* Files() const { return qobject_cast<QTreeWidget*>(selector.GetDlgItem(CFileSelector::kFileListId)); }
    QListWidget* Chosen() const
    {
        return qobject_cast<QListWidget*>(selector.GetDlgItem(CSelectedFilesCtrl::kControlId));
    }
    QPushButton* Add() const { return qobject_cast<QPushButton*>(selector.GetDlgItem(CFileListSelector::kAddButtonId)); }
    QPushButton* Remove() const
    {
        return qobject_cast<QPushButton*>(selector.GetDlgItem(CFileListSelector::kRemoveButtonId));
    }
    QCheckBox* Box() const { return qobject_cast<QCheckBox*>(selector.GetDlgItem(CFileListSelector::kAllFilesBoxId)); }
    QPushButton* Ok() const { return qobject_cast<QPushButton*>(selector.GetDlgItem(CVXFormDialog::kOkButtonId)); }

    // Selects exactly these rows of the folder's list, as Ctrl+clicks do.
    void SelectFiles(std::initializer_list<int> rows) const
    {
        // Selecting a row does not drop the rows selected before, so without this the earlier
        // selection would be added too.
        Files()->clearSelection();
        for (int row : rows)
            Files()->topLevelItem(row)->setSelected(true);
    }
    void SelectChosen(std::initializer_list<int> rows) const
    {
        Chosen()->clearSelection();
        for (int row : rows)
            Chosen()->item(row)->setSelected(true);
    }
    QStringList ChosenTexts() const
    {
        QStringList texts;
        for (int row = 0; row < Chosen()->count(); ++row)
            texts << Chosen()->item(row)->text();
        return texts;
    }
    // Gives the row numbers in ascending order, whatever order they were selected in, so a test
    // can compare them with a plain list.
    std::vector<int> ChosenSelection() const
    {
        std::vector<int> rows;
        for (int row = 0; row < Chosen()->count(); ++row)
            if (Chosen()->item(row)->isSelected())
                rows.push_back(row);
        return rows;
    }
};

class FileListSelectorTest : public SelectorTest {
protected:
    FileListSelectorTest()
    {
        folder = MakeFolder("data");
        // The tests name files by row number, which holds only in ascending order: 0 is alpha, 1
        // bravo, 2 charlie, 3 delta.
        record().SetSortAscending(1);
        // Each file gets status 1 and its own name as description.
        for (const char* name : {"alpha.smp", "bravo.smp", "charlie.smp", "delta.smp"})
            MakeDataFile(folder / name, kOwnIdentity, 1, name);
        type = Kind12();
    }

    static SFileSelectType Kind12()
    {
        SFileSelectType kind;
        GetFileSelectType(kind, 12);
        return kind;
    }
    // Returns the subsystem's own record, not a copy, so a setting made through it is there for
    // the selector that gets its address.
    CFileSelectorInfo& record() { return subsystem->GetSelectorInfo(DirectoryCategory::Sample); }
    CStr Path(const char* name) const { return Text(folder / name); }

    // OnOK does not return while the dialog is open; the steps run in the meantime. A failed
    // ASSERT in the steps leaves only their lambda, so OK is still clicked and the dialog closes.
    static bool Run(CFileListSelector& selector, const std::function<void(Controls&)>& steps)
    {
        return testgui::RunWhileModal([&] { return selector.OnOK(); },
                                      [&](QWidget*) {
                                          Controls controls{selector};
                                          steps(controls);
                                          QTest::mouseClick(controls.Ok(), Qt::LeftButton);
                                      });
    }

    fs::path folder;
    // Kind 12, shared by the tests except the last, which fills a type of kind 11 for itself.
    SFileSelectType type;
};

TEST_F(FileListSelectorTest, AddStopsAtTheLimitWithTheWarningAndDisablesAdd)
{
    std::vector<CStr> paths;
    for (int i = 1; i <= 9; ++i)
        paths.push_back(S(("/elsewhere/run" + std::to_string(i) + ".smp").c_str()));
    // The last argument is the limit: with 9 paths listed and 10 allowed, one place is free. The
    // tests that pass -1 run without a limit.
    CFileListSelector selector(type, paths, nullptr, FolderText(folder) + L"*.smp", &record(), 10);
    EXPECT_TRUE(Run(selector, [&](Controls& dialog) {
        ASSERT_EQ(dialog.Chosen()->count(), 9);
        EXPECT_TRUE(dialog.Add()->isEnabled());
        EXPECT_FALSE(dialog.Box()->isVisible()) << "a limit hides the box";
        // Three files for one free place: alpha is taken, bravo and charlie are left out.
        dialog.SelectFiles({0, 1, 2});
        QTest::mouseClick(dialog.Add(), Qt::LeftButton);
        EXPECT_EQ(dialog.Chosen()->count(), 10);
        // A full list can only shrink, so Add goes off while Remove stays usable.
        EXPECT_FALSE(dialog.Add()->isEnabled());
        EXPECT_TRUE(dialog.Remove()->isEnabled());
    }));
    ASSERT_EQ(paths.size(), 10u);
    // The first row was selected: the one path taken goes before it.
    EXPECT_EQ(paths[0].ToUtf8(), Path("alpha.smp").ToUtf8());
    EXPECT_EQ(paths[1].ToUtf8(), "/elsewhere/run1.smp");
    // Comparing the whole vector also proves that the warning came once, not once for each file
    // left out.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"No more than 10 files can be chosen."});
}

TEST_F(FileListSelectorTest, NewPathsGoBeforeTheSelectedRowAndAFileChosenAlreadyIsSkipped)
{
    // The third path is a file of the listed folder, so that one selected file is already chosen.
    std::vector<CStr> paths{S("/x/one.smp"), S("/x/two.smp"), Path("bravo.smp")};
    CFileListSelector selector(type, paths, nullptr, FolderText(folder) + L"*.smp", &record(), -1);
    EXPECT_TRUE(Run(selector, [&](Controls& dialog) {
        // Row 1 is two.smp, and what is added must land directly before it.
        dialog.SelectChosen({1});
        dialog.SelectFiles({1, 3});  // bravo (listed already) and delta
        QTest::mouseClick(dialog.Add(), Qt::LeftButton);
        EXPECT_EQ(dialog.ChosenTexts(),
                  (QStringList{"/x/one.smp", QString::fromStdString(Path("delta.smp").ToUtf8()), "/x/two.smp",
                               QString::fromStdString(Path("bravo.smp").ToUtf8())}));
        EXPECT_EQ(dialog.ChosenSelection(), std::vector<int>{1}) << "exactly the inserted rows are selected";

        // After the insertion the rows are one, delta, two, bravo, so rows 0 and 2 are the two
        // files from /x.
        dialog.SelectChosen({0, 2});
        QTest::mouseClick(dialog.Remove(), Qt::LeftButton);
    }));
    // The caller's vector takes over the rows left, in the order of the list.
    EXPECT_EQ(Utf8(paths), Utf8({Path("delta.smp"), Path("bravo.smp")}));
    // Skipping a file that is already listed gives no message, unlike running into the limit.
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(FileListSelectorTest, RowsMoveOnePlaceAndNotPastEitherEnd)
{
    std::vector<CStr> paths{S("/x/a.smp"), S("/x/b.smp"), S("/x/c.smp")};
    CFileListSelector selector(type, paths, nullptr, FolderText(folder) + L"*.smp", &record(), -1);
    EXPECT_TRUE(Run(selector, [&](Controls& dialog) {
        // Needed for its class name, by which the window that receives the move message is found.
        CSelectedFilesCtrl* chosen = dialog.selector.GetSelectedFiles();
        // One move: the key and row sent, the whole order expected afterwards, and the row where
        // the moved entry should then be selected.
        struct SMove {
            int key;
            int row;
            QStringList after;
            int selected;
        };
        // The moves share one dialog, so each starts from the order the last one left: a b c stays
        // twice, then becomes b a c, then b c a.
        const SMove moves[] = {
            {platform::VK_UP, 0, {"/x/a.smp", "/x/b.smp", "/x/c.smp"}, 0},    // first row up: nothing
            {platform::VK_DOWN, 2, {"/x/a.smp", "/x/b.smp", "/x/c.smp"}, 0},  // last row down: nothing
            {platform::VK_DOWN, 0, {"/x/b.smp", "/x/a.smp", "/x/c.smp"}, 1},
            {platform::VK_UP, 2, {"/x/b.smp", "/x/c.smp", "/x/a.smp"}, 1},
        };
        for (const SMove& move : moves) {
            dialog.SelectChosen({move.row});
            platform::PostMessage(CVXFancyListCtrl::FindMessageWindow(chosen->GetClassName()),
                                  CVXFancyListCtrl::MoveEntryMessage(), move.key, move.row);
            // A posted message only waits in the queue; the list has to handle it before its rows
            // are read.
            QCoreApplication::processEvents();
            EXPECT_EQ(dialog.ChosenTexts(), move.after) << move.key << " " << move.row;
            // The two refused moves leave a.smp on top, so this skips them; their selected value
            // is not compared.
            if (move.after[0] != "/x/a.smp") {
                EXPECT_EQ(dialog.ChosenSelection(), std::vector<int>{move.selected});
            }
        }
        // Ctrl+Down on the selected row, as the user moves it.
        dialog.Chosen()->setFocus();
        dialog.SelectChosen({0});
        // Selecting an item does not make it the current one in Qt, so both are set before the key
        // is pressed.
        dialog.Chosen()->setCurrentRow(0);
        QTest::keyClick(dialog.Chosen(), Qt::Key_Down, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // From b c a, moving row 0 down one place gives c b a.
        EXPECT_EQ(dialog.ChosenTexts(), (QStringList{"/x/c.smp", "/x/b.smp", "/x/a.smp"}));
    }));
    EXPECT_EQ(Utf8(paths), Utf8({S("/x/c.smp"), S("/x/b.smp"), S("/x/a.smp")}));
}

TEST_F(FileListSelectorTest, WithoutALimitTheTickedBoxDisablesBothListsAndButtons)
{
    std::vector<CStr> paths{S("/x/a.smp")};
    // Starting at 1 opens the dialog with the box ticked. The address is handed over, so the
    // answer comes back in this same variable.
    std::uint8_t everyFile = 1;
    CFileListSelector selector(type, paths, &everyFile, FolderText(folder) + L"*.smp", &record(), -1);
    EXPECT_TRUE(Run(selector, [&](Controls& dialog) {
        ASSERT_TRUE(dialog.Box()->isVisible());
        EXPECT_TRUE(dialog.Box()->isChecked());
        // A failure reports a position in this order: 0 the folder's list, 1 the chosen list, 2
        // Add, 3 Remove.
        const std::vector<QWidget*> controls{dialog.Files(), dialog.Chosen(), dialog.Add(), dialog.Remove()};
        for (std::size_t i = 0; i < controls.size(); ++i)
            EXPECT_FALSE(controls[i]->isEnabled()) << "control " << i;
        // Unticking must bring back the same four controls.
        QTest::mouseClick(dialog.Box(), Qt::LeftButton);
        for (std::size_t i = 0; i < controls.size(); ++i)
            EXPECT_TRUE(controls[i]->isEnabled()) << "control " << i;
    }));
    // Written back on OK as the box was left, so the 1 has become 0.
    EXPECT_EQ(everyFile, 0);
}

// SPC's sample choice (kind 11) over a folder of 150 samples of status 2 whose cache is not
// made yet: No to the cache's question (asked once 101 files are read) leaves 49 files
// unread. The list still offers all 150, the 49 by their names alone (no description),
// under every status filter, since nobody knows their status; every one can be chosen.
TEST_F(FileListSelectorTest, AfterANoToTheCachesQuestionEveryFileIsOffered)
{
    struct SCase {
        const char* what;
        std::uint32_t statusFilter;
        int rows;
    };
    // Rows expected are the files read that pass the filter plus the 49 unread ones: 101 + 49 for
    // filters 0 and 2, and 0 + 49 for filter 1, since each file has status 2.
    const SCase cases[] = {
        {"any status: 101 read and 49 by name", 0, 150},
        {"status 2: the same", 2, 150},
        {"status 1: none of the 101 read, the 49 by name", 1, 49},
    };
    // Each question gets the answer 1, the No that this test is about, without waiting for a user.
    messages.Answer([](const std::string&) { return 1; });
    SFileSelectType sampleKind;
    GetFileSelectType(sampleKind, 11);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder of its own: its cache is made at this case's listing.
        const fs::path samples = MakeFolder("data/" + std::to_string(c.statusFilter));
        // The names run from s1000 to s1149, all with four digits, and each file has status 2 and
        // the same description.
        for (int i = 0; i < 150; ++i)
            MakeDataFile(samples / ("s" + std::to_string(1000 + i) + ".smp"), kOwnIdentity, 2, "described");
        // The selector gets its filter from the record, so it has to be set before the dialog
        // opens.
        record().SetStatusFilter(c.statusFilter);
        // Drops the question of the case before, since exactly one is expected below.
        messages.Clear();
        std::vector<CStr> paths;
        std::uint8_t everyFile = 0;
        CFileListSelector selector(sampleKind, paths, &everyFile, FolderText(samples) + L"*.smp", &record(), -1);
        EXPECT_TRUE(Run(selector, [&](Controls& dialog) {
            QTreeWidget* files = dialog.Files();
            ASSERT_EQ(files->topLevelItemCount(), c.rows);
            // Columns: name, description, modified, status. A file read shows its own
            // description and status; one listed by its name shows neither.
            int byName = 0;
            const QString statusTwo = ToQString(GetFileStatusText(2));
            for (int row = 0; row < files->topLevelItemCount(); ++row) {
                const QTreeWidgetItem* item = files->topLevelItem(row);
                // The description tells the two sorts of row apart: the files that were read carry
                // this text, the others have an empty column.
                const bool read = item->text(1) == QStringLiteral("described");
                byName += read ? 0 : 1;
                EXPECT_EQ(item->text(3), read ? statusTwo : QString()) << item->text(0).toStdString();
            }
            // The same number in each case, because the status filter does not remove files whose
            // status is unknown.
            EXPECT_EQ(byName, 49);
            files->selectAll();
            QTest::mouseClick(dialog.Add(), Qt::LeftButton);
        }));
        // Asked once in each case, and not again for the files after the 101st.
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{CStr(1395u).ToUtf8()});
        ASSERT_EQ(paths.size(), static_cast<std::size_t>(c.rows));
        // A file listed by name alone must still come back as the full path of a file on disk.
        for (const CStr& path : paths)
            EXPECT_TRUE(CFileSpec(path).Exists()) << path.ToUtf8();
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
