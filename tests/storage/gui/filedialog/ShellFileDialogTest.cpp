// The file dialog of the file selection, driven as a user would: what it lists and with
// which columns, what OK accepts and which checks refuse it with which message, the
// columns kept across runs, type changes and the folder kept to the data area.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QAbstractProxyModel>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <fstream>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "storage/cache/AttributeCache.h"
#include "storage/files/FileTypeData.h"
#include "storage/files/ProgramFileKinds.h"
#include "storage/gui/filedialog/FileDialogColumns.h"
#include "storage/gui/filedialog/FileDialogModel.h"
#include "storage/gui/filedialog/ShellFileDialog.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "tests/storage/gui/selector/SelectorTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace selectortest;
using NFileDialogColumns::kIdentity;
using NFileDialogColumns::kModified;
using NFileDialogColumns::kName;
using NFileDialogColumns::kStatus;

// The dialog while it runs.
struct Dialog {
    CShellFileDialog* dialog;

    QTreeView* View() const { return dialog->DetailsView(); }
    QStringList Rows() const
    {
        QStringList names;
        const QModelIndex root = View()->rootIndex();
        for (int row = 0; row < View()->model()->rowCount(root); ++row)
            names << View()->model()->index(row, 0, root).data().toString();
        return names;
    }
    // The rows of the folder model under the view, before the dialog's own filter.
    QStringList FolderRows() const
    {
        auto* filter = qobject_cast<QAbstractProxyModel*>(View()->model());
        const QModelIndex root = filter->mapToSource(View()->rootIndex());
        QStringList names;
        for (int row = 0; row < filter->sourceModel()->rowCount(root); ++row)
            names << filter->sourceModel()->index(row, 0, root).data().toString();
        return names;
    }
    // Waits until the folder's rows have come (the folder model lists in the background).
    bool WaitForRows(const QStringList& names, bool beforeTheFilter = false, int milliseconds = 10000) const
    {
        return QTest::qWaitFor(
            [&] {
                const QStringList rows = beforeTheFilter ? FolderRows() : Rows();
                for (const QString& name : names)
                    if (!rows.contains(name))
                        return false;
                return true;
            },
            milliseconds);
    }
    QString Cell(const QString& name, int column) const
    {
        const QModelIndex root = View()->rootIndex();
        for (int row = 0; row < View()->model()->rowCount(root); ++row)
            if (View()->model()->index(row, 0, root).data().toString() == name)
                return View()->model()->index(row, column, root).data().toString();
        return QString();
    }
    std::vector<int> VisibleColumns() const
    {
        std::vector<int> columns;
        for (const SColumnKey& key : NFileDialogColumns::VisibleColumns(*dialog->DetailsHeader()))
            columns.push_back(NFileDialogColumns::ColumnOfKey(key));
        return columns;
    }
    // Types the name and presses the accept button.
    void Choose(const QString& name) const
    {
        dialog->NameBox()->setText(name);
        QAbstractButton* accept = dialog->AcceptButton();
        if (accept && accept->isEnabled())
            QTest::mouseClick(accept, Qt::LeftButton);
        else
            dialog->accept();  // as Enter in the name box
        QCoreApplication::processEvents();
    }
    bool IsOpen() const { return dialog->isVisible(); }
    void Cancel() const { dialog->reject(); }
};

class ShellFileDialogTest : public SelectorTest {
protected:
    ShellFileDialogTest()
    {
        folder = MakeFolder("data");
        MakeDataFile(folder / "alpha.smp", kOwnIdentity, 1, "first");
        MakeDataFile(folder / "bravo.smp", kOwnIdentity, 8, "complete");
        MakeDataFile(folder / "hidden.smp", kOwnIdentity, 128);
        MakeDataFile(folder / "foreign.smp", S("Stranger"), 1);
        MakeDataFile(folder / "method.mth", kOwnIdentity, 1);
        std::ofstream(folder / "notes.txt") << "text";
        fs::create_directories(folder / "sub");
    }

    static SFileSelectType Kind(int kind)
    {
        SFileSelectType type;
        GetFileSelectType(type, kind);
        return type;
    }
    CStr Start() const { return FolderText(folder) + L"*.smp"; }
    QString Path(const char* name) const { return QString::fromStdString((folder / name).string()); }

    static bool Run(CFileSelector& selector, const std::function<void(Dialog&)>& steps)
    {
        return testgui::RunWhileModal([&] { return selector.OnOK(); },
                                      [&](QWidget* modal) {
                                          auto* dialog = qobject_cast<CShellFileDialog*>(modal);
                                          ASSERT_NE(dialog, nullptr);
                                          Dialog driver{dialog};
                                          steps(driver);
                                      });
    }

    fs::path folder;
};

TEST_F(ShellFileDialogTest, ListsTheOfferedFilesWithTheirIdentityAndStatus)
{
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, Start());
    const bool accepted = Run(selector, [&](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"sub", "alpha.smp", "bravo.smp"}));
        // The files the dialog leaves out have reached the folder model too.
        ASSERT_TRUE(d.WaitForRows({"hidden.smp", "foreign.smp"}, true));
        const QStringList rows = d.Rows();
        EXPECT_FALSE(rows.contains("hidden.smp"));   // status 128
        EXPECT_FALSE(rows.contains("foreign.smp"));  // an identity the selection does not know
        EXPECT_FALSE(rows.contains("method.mth"));   // another type
        EXPECT_FALSE(rows.contains("notes.txt"));
        EXPECT_EQ(d.Cell("alpha.smp", kIdentity), ToQString(kOwnIdentity));
        EXPECT_EQ(d.Cell("bravo.smp", kStatus), ToQString(CStr(1509u)));
        EXPECT_EQ(d.VisibleColumns(), (std::vector<int>{kName, kIdentity, kStatus, kModified}));
        EXPECT_EQ(d.dialog->viewMode(), QFileDialog::Detail);
        EXPECT_EQ(d.dialog->windowTitle(), ToQString(CStr(1613u)));
        EXPECT_EQ(d.dialog->AcceptButton()->text(), ToQString(CStr(2421u)));
        EXPECT_EQ(d.dialog->selectedNameFilter(), ToQString(CStr(1331u)) + QStringLiteral(" (*.SMP)"));
        d.Choose(QStringLiteral("alpha.smp"));
    });
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(selector.IsCancelled());
    EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(folder / "alpha.smp")}));
    EXPECT_TRUE(messages.All().empty()) << messages.Texts().front();
}

TEST_F(ShellFileDialogTest, ATypedPatternFiltersTheViewAndKeepsTheDialogOpen)
{
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, Start());
    Run(selector, [](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"alpha.smp", "bravo.smp"}));
        d.Choose(QStringLiteral("al*"));
        EXPECT_TRUE(d.IsOpen());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.Rows().contains("bravo.smp"); }, 10000));
        EXPECT_TRUE(d.Rows().contains("alpha.smp"));
        d.Cancel();
    });
}

TEST_F(ShellFileDialogTest, CancelChoosesNothing)
{
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, Start());
    EXPECT_FALSE(Run(selector, [](Dialog& d) { d.Cancel(); }));
    EXPECT_TRUE(selector.IsCancelled());
    EXPECT_TRUE(selector.GetSelection().empty());
}

TEST_F(ShellFileDialogTest, TheVisibleColumnsAreSavedOnOkAndRestoredNextTime)
{
    SFileSelectType type = Kind(3);
    CFileSelector first(type, Start());
    Run(first, [](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"alpha.smp"}));
        d.dialog->DetailsHeader()->setSectionHidden(kIdentity, true);
        d.dialog->DetailsHeader()->setSectionHidden(NFileDialogColumns::kSize, false);
        d.Choose(QStringLiteral("alpha.smp"));
    });
    // The size column, shown again, comes last.
    EXPECT_EQ(platform::GetProfileInt(u"FileSelector", u"ColumnCount", 0), 4);
    EXPECT_EQ(platform::GetProfileString(u"FileSelector", u"ColumnUID1", u""),
              u"{D73652B0-49BC-4CD1-99BE-8334B872A8C6}");
    EXPECT_EQ(platform::GetProfileInt(u"FileSelector", u"ColumnPID1", 0), 3);
    EXPECT_EQ(platform::GetProfileString(u"FileSelector", u"ColumnUID3", u""),
              u"{B725F130-47EF-101A-A5F1-02608C9EEBAC}");
    EXPECT_EQ(platform::GetProfileInt(u"FileSelector", u"ColumnPID3", 0), 12);

    CFileSelector second(type, Start());
    Run(second, [](Dialog& d) {
        EXPECT_EQ(d.VisibleColumns(), (std::vector<int>{kName, kStatus, kModified, NFileDialogColumns::kSize}));
        d.Cancel();
    });
}

TEST_F(ShellFileDialogTest, TheShownColumnsStayWhenAFileComesWhileTheDialogIsOpen)
{
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, Start());
    Run(selector, [&](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"alpha.smp"}));
        d.dialog->DetailsHeader()->setSectionHidden(kIdentity, true);
        d.dialog->DetailsHeader()->setSectionHidden(NFileDialogColumns::kSize, false);
        // The folder model takes the new file in and sorts its rows again.
        QObject steps;
        int sorted = 0;
        QObject::connect(d.View()->model(), &QAbstractItemModel::layoutChanged, &steps, [&] { ++sorted; });
        MakeDataFile(folder / "charlie.smp", kOwnIdentity);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sorted > 0 && d.Rows().contains("charlie.smp"); }, 10000));
        EXPECT_EQ(d.VisibleColumns(), (std::vector<int>{kName, kStatus, kModified, NFileDialogColumns::kSize}));
        d.Cancel();
    });
}

TEST_F(ShellFileDialogTest, OkIsRefusedWithTheProgramsMessages)
{
    struct Case {
        const char* what;
        int kind;
        std::uint32_t statusMask;
        const char* typed;
        CStr message;
    } cases[] = {
        {"identity", 3, 0, "foreign.smp", CStr(LoadFormat(1418) % S("foreign.smp") % S("Stranger"))},
        {"status", 3, 1, "bravo.smp", CStr(1523u)},
        {"type", 5, 0, "notes.txt", CStr(1423u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        SFileSelectType type = Kind(c.kind);
        CFileSelector selector(type, Start(), nullptr, c.statusMask);
        const bool accepted = Run(selector, [&](Dialog& d) {
            ASSERT_TRUE(d.WaitForRows({"alpha.smp"}));
            d.Choose(QString::fromLatin1(c.typed));
            EXPECT_TRUE(d.IsOpen());
            d.Cancel();
        });
        EXPECT_FALSE(accepted);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message.ToUtf8()});
    }
}

TEST_F(ShellFileDialogTest, AMissingFileIsCreatedOnlyWhenTheUserAgrees)
{
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, Start());
    int asked = 0;
    messages.Answer([&](const std::string&) { return ++asked == 1 ? 2 : 0; });  // cancel, then OK
    EXPECT_TRUE(Run(selector, [](Dialog& d) {
        d.Choose(QStringLiteral("newrun.smp"));
        EXPECT_TRUE(d.IsOpen());
        d.Choose(QStringLiteral("newrun.smp"));
    }));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(messages.Texts().front(), CStr(LoadFormat(1501) % S("newrun.smp")).ToUtf8());
    EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(folder / "newrun.smp")}));
}

// Open or create: a new name typed into the name box is taken by the Open button (a mouse
// user has no other way to make a file), and several files are still chosen in the list.
TEST_F(ShellFileDialogTest, OpenOrCreateTakesANewNameByItsOpenButton)
{
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, Start());
    EXPECT_TRUE(Run(selector, [](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"alpha.smp"}));
        QLineEdit* name = d.dialog->NameBox();
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("newrun.smp"));
        QAbstractButton* open = d.dialog->AcceptButton();
        ASSERT_TRUE(open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton);
    }));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{CStr(LoadFormat(1501) % S("newrun.smp")).ToUtf8()});
    EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(folder / "newrun.smp")}));

    CFileSelector several(type, Start());
    // The files as the list shows them (sorted by whatever column the user sorted last),
    // picked in that order.
    QStringList picked;
    EXPECT_TRUE(Run(several, [&picked](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"alpha.smp", "bravo.smp"}));
        QTreeView* view = d.View();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            const QModelIndex index = view->model()->index(row, 0, root);
            if (index.data().toString().endsWith(QLatin1String(".smp"))) {
                picked << index.data().toString();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  view->visualRect(index).center());
            }
        }
        ASSERT_EQ(picked.size(), 2);
        EXPECT_EQ(d.dialog->NameBox()->text(), QStringLiteral("\"%1\" \"%2\"").arg(picked[0], picked[1]));
        ASSERT_TRUE(d.dialog->AcceptButton()->isEnabled());
        QTest::mouseClick(d.dialog->AcceptButton(), Qt::LeftButton);
    }));
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(Utf8(several.GetSelection()), Utf8({Text(folder / picked[0].toStdString()), Text(folder / picked[1].toStdString())}));
}

// Names typed in quote marks are the choice, whichever rows the view selected as they were
// typed (here it holds only the first).
TEST_F(ShellFileDialogTest, EveryNameTypedInQuotesIsChosen)
{
    SFileSelectType type = Kind(3);
    CFileSelector several(type, Start());
    EXPECT_TRUE(Run(several, [](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"alpha.smp", "bravo.smp"}));
        QLineEdit* name = d.dialog->NameBox();
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("\"bravo.smp\" \"alpha.smp\""));
        QTreeView* view = d.View();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            const QModelIndex index = view->model()->index(row, 0, root);
            if (index.data().toString() == QLatin1String("bravo.smp"))
                view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        d.dialog->accept();  // as Enter in the name box
    }));
    EXPECT_EQ(Utf8(several.GetSelection()), Utf8({Text(folder / "bravo.smp"), Text(folder / "alpha.smp")}));
}

// A list of files started without a document: accepting without choosing takes every file
// the dialog lists; once the user picks a file, only the picked ones.
TEST_F(ShellFileDialogTest, AnEmptySelectionTakesEveryListedFileUntilTheUserChooses)
{
    SFileSelectType type = Kind(7);
    type.SetReportDestination(0);  // the destination's own dialog is another test's
    const auto selectedNames = [](Dialog& d) {
        QStringList names;
        for (const QModelIndex& index : d.View()->selectionModel()->selectedRows())
            names << index.data().toString();
        names.sort();
        return names;
    };

    CFileSelector all(type, Start());
    all.SetEmptySelectsAll();
    EXPECT_TRUE(Run(all, [&](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"alpha.smp", "bravo.smp"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return selectedNames(d).size() == 2; }, 10000));
        EXPECT_EQ(selectedNames(d), (QStringList{"alpha.smp", "bravo.smp"}));  // no folder, no hidden file
        ASSERT_TRUE(d.dialog->AcceptButton()->isEnabled());
        QTest::mouseClick(d.dialog->AcceptButton(), Qt::LeftButton);
    }));
    std::vector<std::string> chosen = Utf8(all.GetSelection());
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, Utf8({Text(folder / "alpha.smp"), Text(folder / "bravo.smp")}));

    CFileSelector picked(type, Start());
    picked.SetEmptySelectsAll();
    EXPECT_TRUE(Run(picked, [&](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"alpha.smp", "bravo.smp"}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return selectedNames(d).size() == 2; }, 10000));
        QTreeView* view = d.View();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            const QModelIndex index = view->model()->index(row, 0, root);
            if (index.data().toString() == QLatin1String("bravo.smp"))
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
        }
        EXPECT_EQ(selectedNames(d), QStringList{"bravo.smp"});
        QTest::mouseClick(d.dialog->AcceptButton(), Qt::LeftButton);
    }));
    EXPECT_EQ(Utf8(picked.GetSelection()), Utf8({Text(folder / "bravo.smp")}));

    // Without the mode nothing is chosen for the user.
    CFileSelector plain(type, Start());
    Run(plain, [&](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"alpha.smp", "bravo.smp"}));
        QTest::qWait(200);
        EXPECT_TRUE(selectedNames(d).isEmpty());
        d.Cancel();
    });
}

// The filter of a registered type lists that type's files in the folder, also files that
// carry no status (adsorptive files have none) and whose folder's attribute cache lists
// them.
TEST_F(ShellFileDialogTest, ARegisteredTypesFilterListsItsFiles)
{
    const fs::path param = MakeFolder("param");
    const QStringList gases = {"Ar.ADP", "CO2.ADP", "He.ADP", "Kr.ADP", "N2.ADP", "O2.ADP"};
    for (const QString& gas : gases)
        MakeDataFile(param / gas.toStdString(), kOwnIdentity, std::nullopt, "adsorptive");
    MakeDataFile(param / "m1.mth", kOwnIdentity, 1);
    FileListing listed;
    ASSERT_EQ(Manager().ListFolderAttributes(CFileSpec(FolderText(param)), listed, {}, {}), CAttributeCache::ListDone);
    ASSERT_EQ(listed.size(), 7u);
    ASSERT_TRUE(fs::exists(param / "ORXDIR.DB3"));

    // The filters of the program's Open: each document type, all of them, every file.
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, Start());
    selector.AddTypeFilter(FileTypeId::Sample);
    selector.AddTypeFilter(FileTypeId::AdsorptiveProperties);
    selector.AddTypeFilter(FileTypeId::Method);
    selector.AddCombinedFilter(S("Program files"));
    selector.GetFilterList().AddAllFilesFilter();
    Run(selector, [&](Dialog& d) {
        d.dialog->setDirectory(QString::fromStdString(param.string()));
        auto* types = d.dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        const int adsorptive = types->findText(QStringLiteral("(*.ADP)"), Qt::MatchEndsWith);
        ASSERT_GT(adsorptive, 0);
        types->setFocus();
        while (types->currentIndex() < adsorptive)
            QTest::keyClick(types, Qt::Key_Down);
        EXPECT_EQ(selector.GetFilterList().currentPattern, S("*.ADP"));
        EXPECT_TRUE(d.WaitForRows(gases));
        EXPECT_FALSE(d.Rows().contains("m1.mth"));
        EXPECT_FALSE(d.Rows().contains("alpha.smp"));
        d.Cancel();
    });
}

TEST_F(ShellFileDialogTest, ANameGetsTheCurrentTypesExtension)
{
    struct Case {
        const char* typed;
        const char* chosen;
    } cases[] = {{"plain", "plain.smp"}, {"odd.xyz", "odd.xyz.smp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SFileSelectType type = Kind(3);
        CFileSelector selector(type, Start());
        EXPECT_TRUE(Run(selector, [&](Dialog& d) {
            d.Choose(QString::fromLatin1(c.typed));
            // A completed name goes back into the name box and OK is pressed once more.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.IsOpen(); }, 10000));
        }));
        EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(folder / c.chosen)}));
    }
}

TEST_F(ShellFileDialogTest, ReplacingAnExistingFileFollowsTheKind)
{
    // With restricted accounts a sample save may not replace a file.
    SetOption(kUserAccountsOption);
    SFileSelectType save = Kind(15);
    EXPECT_EQ(save.allowOverwrite, 0);
    CFileSelector refused(save, Start());
    EXPECT_FALSE(Run(refused, [](Dialog& d) {
        d.Choose(QStringLiteral("alpha.smp"));
        EXPECT_TRUE(d.IsOpen());
        d.Cancel();
    }));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{CStr(LoadFormat(1503) % S("alpha.smp")).ToUtf8()});
    ClearOption(kUserAccountsOption);

    // Kind 2 asks.
    messages.Clear();
    SFileSelectType plain = Kind(2);
    CFileSelector asked(plain, Start());
    EXPECT_TRUE(Run(asked, [](Dialog& d) {
        EXPECT_TRUE(d.dialog->IsSaveDialog());
        EXPECT_EQ(d.dialog->AcceptButton()->text(), ToQString(CStr(2422u)));
        d.Choose(QStringLiteral("alpha.smp"));
    }));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{CStr(LoadFormat(1502) % Text(folder / "alpha.smp")).ToUtf8()});
    // Yes replaces the file: Enter keeps it.
    EXPECT_EQ(messages.All().back().style, CLogUIInterface::kNoDefault);
    EXPECT_EQ(Utf8(asked.GetSelection()), Utf8({Text(folder / "alpha.smp")}));
}

// A save or open dialog opens with the focus in the name box and the proposed name
// selected, so a name typed at once replaces it and Enter takes it, whether the proposed
// file exists (the folder view selects it while it lists the folder) or not.
TEST_F(ShellFileDialogTest, AFileDialogTakesTheNameTypedAtOnce)
{
    struct Case {
        int kind;
        const char* proposed;
        const char* typed;
    } cases[] = {{2, "000-000.smp", "Meso N2.smp"},
                 {2, "alpha.smp", "Meso N2.smp"},
                 {15, "000-001.smp", "Meso N2.smp"},
                 {3, "000-001.smp", "alpha.smp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        SFileSelectType type = Kind(c.kind);
        CFileSelector selector(type, FolderText(folder) + S(c.proposed));
        EXPECT_TRUE(Run(selector, [&](Dialog& d) {
            ASSERT_EQ(d.dialog->IsSaveDialog(), c.kind != 3);
            ASSERT_TRUE(d.WaitForRows({"alpha.smp"}));
            // Keys reach the dialog once its window is active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(d.dialog));
            QCoreApplication::processEvents();
            QWidget* focus = d.dialog->focusWidget();
            ASSERT_EQ(focus, d.dialog->NameBox());
            EXPECT_EQ(d.dialog->NameBox()->selectedText(), QString::fromLatin1(c.proposed));
            QTest::keyClicks(focus, QString::fromLatin1(c.typed));
            QTest::keyClick(focus, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.IsOpen(); }, 10000));
        }));
        EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(folder / c.typed)}));
    }
}

// A listed folder's names show whole: the name column takes the width they need, even
// when the dialog's remembered layout had it narrow.
TEST_F(ShellFileDialogTest, TheNameColumnShowsTheNamesWhole)
{
    const fs::path deep = folder / "deep";
    fs::create_directories(deep);
    MakeDataFile(deep / "Mesoporous silica reference.smp", kOwnIdentity, 1);
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, Start());
    Run(selector, [&](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"deep"}));
        QHeaderView* header = d.View()->header();
        header->resizeSection(kName, 60);
        d.dialog->setDirectory(QString::fromStdString(deep.string()));
        ASSERT_TRUE(d.WaitForRows({"Mesoporous silica reference.smp"}));
        const int needed = d.View()->fontMetrics().horizontalAdvance(QStringLiteral("Mesoporous silica reference.smp"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return header->sectionSize(kName) > needed; }, 5000))
            << header->sectionSize(kName) << " pixels for a name of " << needed;
        d.Cancel();
    });
}

TEST_F(ShellFileDialogTest, ChangingTheTypeChangesThePatternAndTheRecord)
{
    const fs::path param = MakeFolder("param");
    MakeDataFile(param / "m1.mth", kOwnIdentity, 1);
    CFileSelectorInfo& samples = subsystem->GetSelectorInfo(DirectoryCategory::Sample);
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, Start(), &samples);
    selector.AddTypeFilter(FileTypeId::Sample);
    selector.AddTypeFilter(FileTypeId::Method);
    EXPECT_TRUE(Run(selector, [&](Dialog& d) {
        auto* types = d.dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 2);
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        ASSERT_EQ(types->currentIndex(), 1);
        EXPECT_EQ(selector.GetFilterList().currentPattern, S("*.MTH"));
        d.Choose(QString::fromStdString((param / "m1.mth").string()));
    }));
    EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(param / "m1.mth")}));
    EXPECT_EQ(selector.GetSelectorInfo(), &subsystem->GetSelectorInfoForType(FileTypeId::Method));
}

// The folder model changes under the shown and painted dialog in every way a user meets:
// a sort on an added column, files coming while the folder is listed, a change of type and
// a full path typed into another folder, each followed by painting the list and its
// header. No added column's cell may outlive the row it belongs to.
TEST_F(ShellFileDialogTest, TheAddedColumnsFollowEveryFolderChangeWhilePainted)
{
    const fs::path other = MakeFolder("other");
    MakeDataFile(other / "older.smp", kOwnIdentity, 1);
    SFileSelectType type = Kind(2);
    CFileSelector selector(type, Start());
    selector.GetFilterList().Add(S("Samples"), S("*.SMP"));
    selector.GetFilterList().Add(S("Text"), S("*.TXT"));
    const QString typed = QString::fromStdString((other / "report.txt").string());
    EXPECT_TRUE(Run(selector, [&](Dialog& d) {
        QTreeView* view = d.View();
        QHeaderView* header = view->header();
        const auto paint = [&] {
            QCoreApplication::processEvents();
            view->viewport()->repaint();
            header->viewport()->repaint();
        };
        const auto paintFor = [&](int ms) {
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < ms) {
                paint();
                QTest::qWait(5);
            }
        };
        ASSERT_TRUE(d.WaitForRows({"alpha.smp", "bravo.smp"}));
        paint();
        // A sort on each added column, the rows chosen across every column.
        for (int column : {kIdentity, kStatus}) {
            header->setSortIndicator(column, Qt::DescendingOrder);
            paint();
            view->selectAll();
            paint();
        }
        // Files come while the folder is listed, sorted by an added column.
        for (const char* name : {"charlie.smp", "delta.smp", "echo.smp"}) {
            MakeDataFile(folder / name, kOwnIdentity, 1);
            paintFor(50);
        }
        ASSERT_TRUE(d.WaitForRows({"charlie.smp", "delta.smp", "echo.smp"}));
        view->selectAll();
        paint();
        // The type changes to text and back.
        auto* types = d.dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        types->setFocus();
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) {
            QTest::keyClick(types, key);
            paintFor(30);
        }
        ASSERT_EQ(types->currentIndex(), 1);
        // The full path of a new file in another folder, typed over the name.
        QLineEdit* name = d.dialog->NameBox();
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : typed) {
            QTest::keyClicks(name, QString(character));
            paint();
        }
        paintFor(100);
        QTest::keyClick(name, Qt::Key_Return);
        paintFor(50);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.IsOpen(); }, 10000));
    }));
    EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({Text(other / "report.txt")}));
}

TEST_F(ShellFileDialogTest, RestrictedAccountsStayInTheDataArea)
{
    SetOption(kUserAccountsOption);
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, Start());
    Run(selector, [&](Dialog& d) {
        const QString data = QString::fromStdString(folder.string());
        const QString sub = QString::fromStdString((folder / "sub").string());
        d.dialog->setDirectory(QStringLiteral("/"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.dialog->directory().absolutePath() == data; }, 10000));
        d.dialog->setDirectory(sub);
        // The folder check follows the move as a queued call: it runs here.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(d.dialog->directory().absolutePath(), sub);
        d.Cancel();
    });
    ClearOption(kUserAccountsOption);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{CStr(3690u).ToUtf8()});
}

TEST_F(ShellFileDialogTest, AFolderSelectionGivesTheFolder)
{
    SFileSelectType type = Kind(13);
    CFileSelector selector(type, FolderText(folder) + L"*.*");
    EXPECT_TRUE(Run(selector, [&](Dialog& d) {
        EXPECT_TRUE(d.dialog->NameBox()->isHidden());
        d.dialog->selectFile(QString::fromStdString((folder / "sub").string()));
        d.dialog->accept();
    }));
    EXPECT_EQ(Utf8(selector.GetSelection()), Utf8({FolderText(folder / "sub")}));
}

}  // namespace

namespace {

// A sample cut short (its directory gone) and a file of the type that is no data file:
// both are listed with the mark "damaged", without a box while the list is built, and
// choosing one says what is wrong and keeps the dialog open for another choice.
TEST_F(ShellFileDialogTest, ADamagedFileIsListedWithItsMarkAndChoosingItSaysWhatIsWrong)
{
    MakeDataFile(folder / "cut.smp", kOwnIdentity, 1);
    fs::resize_file(folder / "cut.smp", fs::file_size(folder / "cut.smp") / 2);
    std::ofstream(folder / "garbage.smp") << "not a data file";
    for (const auto& [name, what] : {std::pair{"cut.smp", 36504u}, std::pair{"garbage.smp", 36503u}}) {
        SCOPED_TRACE(name);
        SFileSelectType type = Kind(3);
        CFileSelector selector(type, Start());
        messages.Clear();
        const bool accepted = Run(selector, [&](Dialog& d) {
            ASSERT_TRUE(d.WaitForRows({"alpha.smp", "cut.smp", "garbage.smp"}));
            EXPECT_TRUE(messages.All().empty()) << messages.Texts().front();
            EXPECT_EQ(d.Cell(QString::fromLatin1(name), kIdentity), ToQString(CStr(36501u)));
            EXPECT_EQ(d.Cell("alpha.smp", kIdentity), ToQString(kOwnIdentity));
            d.Choose(QString::fromLatin1(name));
            EXPECT_TRUE(d.IsOpen());
            d.Cancel();
        });
        EXPECT_FALSE(accepted);
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{CStr(LoadFormat(36502) % Text(folder / name) % CStr(what)).ToUtf8()});
    }
}

// Names typed together that do not all stand between their own quote marks are refused by
// what was typed, the dialog staying open with the line as it was: a name typed outside the
// marks (one name or two, the dialog cannot tell) and a pair of marks holding no name.
TEST_F(ShellFileDialogTest, TypedNamesOutsideOrWithoutQuoteMarksAreRefusedByWhatWasTyped)
{
    struct Case {
        const char* typed;
        CStr message;
    } const cases[] = {
        {"\"alpha.smp\" bravo.smp \"hidden.smp\"", CStr(LoadFormat(39202) % S("bravo.smp"))},
        {"G4 abs.smp \"alpha.smp\"", CStr(LoadFormat(39202) % S("G4 abs.smp"))},
        {"\"alpha.smp\" \"bravo.smp\" tail", CStr(LoadFormat(39202) % S("tail"))},
        {"\"\" \"\"", CStr(39203u)},
        {"\"alpha.smp\" \"  \"", CStr(39203u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.Clear();
        SFileSelectType type = Kind(3);
        CFileSelector selector(type, Start());
        const bool accepted = Run(selector, [&](Dialog& d) {
            ASSERT_TRUE(d.WaitForRows({"alpha.smp", "bravo.smp"}));
            d.Choose(QString::fromLatin1(c.typed));
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.dialog->NameBox()->text(), QString::fromLatin1(c.typed));
            d.Cancel();
        });
        EXPECT_FALSE(accepted);
        EXPECT_EQ(selector.GetSelection().size(), 0u);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message.ToUtf8()});
    }
}

// A file the program writes that is no data file (a stand-in kind here, whose files begin
// "CALB") is listed under a sample's name with its kind, not as damaged, and choosing it says
// what it is and keeps the dialog open.
TEST_F(ShellFileDialogTest, AProgramFileOfAnotherKindIsListedAndRefusedByItsKind)
{
    SProgramFileKind kind;
    kind.kindName = 39200;
    kind.listMark = 39204;
    kind.holds = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::string start(4, '\0');
        return in.read(start.data(), 4) && start == "CALB";
    };
    RegisterProgramFileKind("test calibration", kind);
    std::ofstream(folder / "k-cal.smp", std::ios::binary) << "CALB" << std::string(636, '\x01');
    std::ofstream(folder / "garbage.smp") << "not a data file";
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, Start());
    messages.Clear();
    const bool accepted = Run(selector, [&](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"alpha.smp", "k-cal.smp", "garbage.smp"}));
        EXPECT_TRUE(messages.All().empty());
        EXPECT_EQ(d.Cell("k-cal.smp", kIdentity), ToQString(CStr(39204u)));
        EXPECT_EQ(d.Cell("k-cal.smp", kStatus), QString());
        EXPECT_EQ(d.Cell("garbage.smp", kIdentity), ToQString(CStr(36501u)));
        d.Choose(QStringLiteral("k-cal.smp"));
        EXPECT_TRUE(d.IsOpen());
        d.Cancel();
    });
    ClearProgramFileKinds();
    EXPECT_FALSE(accepted);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{CStr(LoadFormat(39206) % Text(folder / "k-cal.smp") % CStr(39200u)).ToUtf8()});
}

// A Linux file named "..\..\evil.smp" is one file of the folder: choosing it (by its
// name) gives that file's path, never <folder>/../../evil.smp, which exists too (a file
// of another program that the selection would refuse).
TEST_F(ShellFileDialogTest, ANameWithBackslashesIsOneFileOfTheFolder)
{
    const fs::path deep = MakeFolder("x/y/data");
    // Made beside and moved in: a file specification cannot name it.
    MakeDataFile(program / "x" / "inside.smp", kOwnIdentity, 1);
    fs::rename(program / "x" / "inside.smp", deep / "..\\..\\evil.smp");
    MakeDataFile(program / "x" / "evil.smp", S("Stranger"), 1);
    MakeDataFile(deep / "plain.smp", kOwnIdentity, 1);
    ASSERT_TRUE(fs::exists(deep / ".." / ".." / "evil.smp"));
    SFileSelectType type = Kind(3);
    CFileSelector selector(type, FolderText(deep) + L"*.smp");
    const bool accepted = Run(selector, [&](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows({"plain.smp"}));
        d.Choose(QStringLiteral("..\\..\\evil.smp"));
    });
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(messages.All().empty()) << messages.Texts().front();
    ASSERT_EQ(selector.GetSelection().size(), 1u);
    EXPECT_EQ(selector.GetFirstSelection(), Text(deep / "..\\..\\evil.smp"));
}

// A time for files written long ago: a file stamped within the second its folder's cache
// reads it is read again at the next look (a later write in that second would not show).
std::filesystem::file_time_type LongAgo()
{
    return std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1600000000)));
}

// A folder of many data files whose cache is still to be built.
class ManyFilesDialogTest : public ShellFileDialogTest {
protected:
    static constexpr int kFiles = 350;

    ManyFilesDialogTest()
    {
        many = MakeFolder("many");
        for (int i = 0; i < kFiles; ++i) {
            const std::string name = "s" + std::to_string(1000 + i) + ".smp";
            MakeDataFile(many / name, kOwnIdentity, 8);
            fs::last_write_time(many / name, LongAgo());
            names << QString::fromStdString(name);
        }
        // Every question is answered, and where it was asked from noted.
        messages.Answer([this](const std::string& text) {
            if (text == CStr(kBuildQuestion).ToUtf8()) {
                auto* dialog = qobject_cast<CShellFileDialog*>(QApplication::activeModalWidget());
                askedInsideCallback.push_back(!dialog || dialog->Model()->InCallback());
            }
            return answer;
        });
    }

    std::vector<QWidget*> QuestionOwners() const
    {
        std::vector<QWidget*> owners;
        for (const auto& shown : messages.All())
            if (shown.text == CStr(kBuildQuestion).ToUtf8())
                owners.push_back(shown.owner);
        return owners;
    }
    int CachedFiles()
    {
        int cached = 0;
        for (const QString& name : names)
            cached += Manager().GetCachedRecord(CFileSpec(Text(many / name.toStdString()))).fileName.IsEmpty() ? 0 : 1;
        return cached;
    }
    // Lists the folder in the dialog and checks that every file is listed with its identity.
    void ListEveryFile(QWidget*& shownDialog)
    {
        SFileSelectType type = Kind(3);
        CFileSelector selector(type, FolderText(many) + L"*.smp");
        Run(selector, [&](Dialog& d) {
            shownDialog = d.dialog;
            ASSERT_TRUE(d.WaitForRows(names, false, 60000));
            EXPECT_EQ(d.Rows().size(), kFiles);
            EXPECT_EQ(d.Cell(names.back(), kIdentity), ToQString(kOwnIdentity));
            EXPECT_EQ(d.Cell(names.front(), kStatus), ToQString(CStr(1509u)));
            d.Cancel();
        });
    }

    static constexpr unsigned kBuildQuestion = 1395;
    fs::path many;
    QStringList names;
    int answer = 0;
    std::vector<bool> askedInsideCallback;
};

// The cache of a folder the dialog opens in is built by a handler of the dialog's own once
// it is up, which asks every 101 files read whether to go on, over the dialog; never the
// model's filter, sorting or cells (a box from inside them runs the filter again from inside
// itself). The files are listed once it is built; opened again, the dialog asks nothing.
TEST_F(ManyFilesDialogTest, AFirstBuildAsksFromTheDialogItselfEvery101Files)
{
    QWidget* shown = nullptr;
    ListEveryFile(shown);
    EXPECT_EQ(askedInsideCallback, std::vector<bool>(3, false));  // before the 102nd, 203rd, 304th file
    EXPECT_EQ(QuestionOwners(), std::vector<QWidget*>(3, shown));
    EXPECT_EQ(CachedFiles(), kFiles);

    messages.Clear();
    ListEveryFile(shown);
    EXPECT_EQ(askedInsideCallback.size(), 3u);
    EXPECT_EQ(QuestionOwners().size(), 0u);
}

// No stops the build: the files it did not reach are read from their own header, asking
// nothing, and listed all the same.
TEST_F(ManyFilesDialogTest, NoStopsTheBuildAndEveryFileIsStillListed)
{
    answer = 1;
    QWidget* shown = nullptr;
    ListEveryFile(shown);
    EXPECT_EQ(askedInsideCallback, std::vector<bool>{false});
    EXPECT_EQ(QuestionOwners(), std::vector<QWidget*>{shown});
    EXPECT_EQ(CachedFiles(), 101);
}

// A No holds for the folder through the rest of the selection: OK lists the folder once more
// for the selector, which takes what is cached and asks nothing; every file chosen (most of
// them read from their own header) reaches the selection.
TEST_F(ManyFilesDialogTest, ANoHoldsForTheFolderUntilTheSelectionEnds)
{
    answer = 1;
    SFileSelectType type = Kind(7);
    type.SetReportDestination(0);
    CFileSelector selector(type, FolderText(many) + L"*.smp");
    EXPECT_TRUE(Run(selector, [&](Dialog& d) {
        ASSERT_TRUE(d.WaitForRows(names, false, 60000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.dialog));
        EXPECT_EQ(d.Cell(names.back(), kIdentity), ToQString(kOwnIdentity));
        d.View()->setFocus();
        d.View()->selectAll();
        QTest::mouseClick(d.dialog->AcceptButton(), Qt::LeftButton);
    }));
    EXPECT_EQ(QuestionOwners().size(), 1u);
    EXPECT_EQ(selector.GetSelection().size(), static_cast<std::size_t>(kFiles));
    EXPECT_EQ(CachedFiles(), 101);

    // The No belonged to that selection: the next one asks again.
    messages.Clear();
    answer = 0;
    QWidget* shown = nullptr;
    ListEveryFile(shown);
    EXPECT_EQ(QuestionOwners().size(), 2u);  // before the 102nd and the 203rd file still to read
    EXPECT_EQ(CachedFiles(), kFiles);
}

// The dialog writes the files chosen in its list into its name box as far as a line holds
// (32767 characters): with more chosen than that, OK takes every chosen row, not the names
// cut off in the box.
TEST_F(ShellFileDialogTest, MoreFilesChosenThanTheNameBoxHoldsAreAllTaken)
{
    const fs::path longNames = MakeFolder("long");
    std::vector<std::string> expected;
    for (int i = 0; i < 180; ++i) {
        const std::string name = "n" + std::to_string(1000 + i) + std::string(185, 'a') + ".smp";
        MakeDataFile(longNames / name, kOwnIdentity, 8);
        fs::last_write_time(longNames / name, LongAgo());
        expected.push_back(Text(longNames / name).ToUtf8());
    }
    SFileSelectType type = Kind(7);
    type.SetReportDestination(0);
    CFileSelector selector(type, FolderText(longNames) + L"*.smp");
    EXPECT_TRUE(Run(selector, [&](Dialog& d) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.Rows().size() == 180; }, 60000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.dialog));
        d.View()->setFocus();
        d.View()->selectAll();
        QLineEdit* nameBox = d.dialog->NameBox();
        ASSERT_EQ(nameBox->text().size(), nameBox->maxLength()) << "the chosen names fill the box";
        QTest::mouseClick(d.dialog->AcceptButton(), Qt::LeftButton);
    }));
    std::vector<std::string> chosen = Utf8(selector.GetSelection());
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, expected);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{CStr(1395u).ToUtf8()});  // the folder's first build
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
