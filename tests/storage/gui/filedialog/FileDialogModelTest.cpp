// The file dialog's item filter and attribute lookup: which files a selection shows by
// type, status and identity, where their attributes come from, and the added columns.
#include "storage/gui/filedialog/FileDialogModel.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFileSystemModel>
#include <QPersistentModelIndex>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "core/gui/QtText.h"
#include "storage/gui/filedialog/FileDialogColumns.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/selection/FileStatusTable.h"
#include "storage/subset/Directory.h"
#include "storage/subset/SubsetFile.h"
#include "tests/storage/gui/selector/SelectorTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace selectortest;

class FileDialogModelTest : public SelectorTest {
protected:
    FileDialogModelTest()
    {
        folder = MakeFolder("data");
        GetFileSelectType(type, 3);
    }

    QString Path(const char* name) const { return QString::fromStdString((folder / name).string()); }
    bool Shows(CFileDialogModel& model, const char* name) const { return model.IncludeItem(Path(name), false); }

    SFileSelectType type;
    fs::path folder;
};

// The dialog model over a folder model that lists the test's folder. Proxy indexes last only
// until the proxy changes: the folder's row is looked up afresh each time.
struct ListedFolder {
    ListedFolder(CFileDialogModel& dialogModel, const fs::path& listed)
        : model(dialogModel), path(QString::fromStdString(listed.string()))
    {
        model.setSourceModel(&folders);
        folders.setRootPath(path);
    }
    QModelIndex Root() const { return model.mapFromSource(folders.index(path)); }
    int RowOf(const QString& name) const
    {
        for (int row = 0; row < model.rowCount(Root()); ++row)
            if (model.index(row, 0, Root()).data().toString() == name)
                return row;
        return -1;
    }
    bool WaitForRows(const QStringList& names) const
    {
        return QTest::qWaitFor(
            [&] { return std::all_of(names.begin(), names.end(), [&](const QString& name) { return RowOf(name) >= 0; }); },
            5000);
    }

    CFileDialogModel& model;
    QFileSystemModel folders;
    QString path;
};

TEST_F(FileDialogModelTest, FoldersShortcutsAndOfferedTypesOnly)
{
    MakeDataFile(folder / "run.smp", kOwnIdentity, 1);
    std::ofstream(folder / "notes.txt") << "text";
    std::ofstream(folder / "link.lnk") << "shortcut";
    fs::create_symlink(folder / "run.smp", folder / "alias");
    CFileSelector selector(type, FolderText(folder) + L"*.smp");
    CFileDialogModel model(selector, true);
    EXPECT_TRUE(model.IncludeItem(Path("sub"), true));
    EXPECT_TRUE(Shows(model, "run.smp"));
    EXPECT_FALSE(Shows(model, "notes.txt"));
    EXPECT_TRUE(Shows(model, "link.lnk"));
    EXPECT_TRUE(Shows(model, "alias"));
}

TEST_F(FileDialogModelTest, StatusesByMask)
{
    MakeDataFile(folder / "entered.smp", kOwnIdentity, 1);
    MakeDataFile(folder / "complete.smp", kOwnIdentity, 8);
    MakeDataFile(folder / "hidden.smp", kOwnIdentity, 128);
    MakeDataFile(folder / "large.smp", kOwnIdentity, 256);
    // A data file without a status (as adsorptive files are) has status 0, as its own
    // attribute block reads; a file whose attributes cannot be read has none (255) and is
    // listed whatever the mask, marked as damaged.
    MakeDataFile(folder / "nostatus.smp", kOwnIdentity, std::nullopt);
    std::ofstream(folder / "broken.smp") << "not a data file";
    struct Case {
        std::uint32_t mask;
        const char* name;
        bool shown;
    } cases[] = {
        {0, "entered.smp", true},    {0, "complete.smp", true},  {0, "hidden.smp", false},
        {0, "nostatus.smp", true},   {0, "broken.smp", true},   {0, "large.smp", true},
        {1, "entered.smp", true},    {1, "complete.smp", false}, {1, "nostatus.smp", false},
        {16, "large.smp", true},     {256, "large.smp", true},   {256, "entered.smp", false},
        {0x180, "hidden.smp", true}, {1, "broken.smp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " mask " + std::to_string(c.mask));
        CFileSelector selector(type, FolderText(folder) + L"*.smp", nullptr, c.mask);
        CFileDialogModel model(selector, true);
        EXPECT_EQ(Shows(model, c.name), c.shown);
    }
}

// A program whose status list names 128 ("Incomplete": a run cut short) lists such
// samples without a mask, like complete ones; a status it does not name stays hidden.
TEST_F(FileDialogModelTest, AStatusTheProgramNamesIsListed)
{
    MakeDataFile(folder / "cut.smp", kOwnIdentity, 128);
    MakeDataFile(folder / "complete.smp", kOwnIdentity, 1);
    const SFileStatusEntry program[] = {{1505, 0, {}}, {1506, 1, {}}, {1509, 8, {}}, {36104, 128, {}}, {0, -1, {}}};
    SetFileStatusTable(program);
    for (const std::uint32_t mask : {0u, 128u}) {
        SCOPED_TRACE(mask);
        CFileSelector selector(type, FolderText(folder) + L"*.smp", nullptr, mask);
        CFileDialogModel model(selector, true);
        EXPECT_TRUE(Shows(model, "cut.smp"));
        EXPECT_EQ(Shows(model, "complete.smp"), mask == 0);
    }
    SetFileStatusTable({});
    CFileSelector selector(type, FolderText(folder) + L"*.smp");
    CFileDialogModel model(selector, true);
    EXPECT_FALSE(Shows(model, "cut.smp"));
}

TEST_F(FileDialogModelTest, IdentitiesByTheSelectionsConditions)
{
    MakeDataFile(folder / "own.smp", kOwnIdentity, 1);
    MakeDataFile(folder / "related.smp", kRelatedIdentity, 1);
    MakeDataFile(folder / "none.smp", CStr(), 1);
    MakeDataFile(folder / "stranger.smp", S("Stranger"), 1);
    MakeDataFile(folder / "guest.smp", S("Guest"), 1);

    CFileSelector selector(type, FolderText(folder) + L"*.smp");
    selector.ExcludeIdentitiesOfKind(2);
    selector.AddIncludeIdentity(S("GUEST"));
    CFileDialogModel model(selector, true);
    EXPECT_TRUE(Shows(model, "own.smp"));
    EXPECT_FALSE(Shows(model, "related.smp"));
    EXPECT_TRUE(Shows(model, "none.smp"));
    EXPECT_FALSE(Shows(model, "stranger.smp"));
    EXPECT_TRUE(Shows(model, "guest.smp"));

    // Without the item filter every row stays.
    CFileDialogModel columnsOnly(selector, false);
    QFileSystemModel folders;
    columnsOnly.setSourceModel(&folders);
    EXPECT_FALSE(columnsOnly.FiltersItems());
}

TEST_F(FileDialogModelTest, AFolderWithoutACacheIsReadFileByFileAndKeepsNoCache)
{
    const fs::path elsewhere = MakeFolder("elsewhere");
    MakeDataFile(elsewhere / "away.smp", kOwnIdentity, 8);
    CFileSelector selector(type, FolderText(folder) + L"*.smp", nullptr, 8);
    CFileDialogModel model(selector, true);
    const SItemAttributes& away = model.AttributesOf(QString::fromStdString((elsewhere / "away.smp").string()));
    EXPECT_EQ(away.identity, kOwnIdentity);
    EXPECT_EQ(away.GetStatus(), 8u);
    EXPECT_FALSE(fs::exists(elsewhere / "ORXDIR.DB3"));

    // The folder the selection starts in is read through its cache once prepared.
    MakeDataFile(folder / "here.smp", kOwnIdentity, 2);
    model.PrepareFolder(QString::fromStdString(folder.string()));
    EXPECT_TRUE(fs::exists(folder / "ORXDIR.DB3"));
    EXPECT_EQ(model.AttributesOf(Path("here.smp")).GetStatus(), 2u);
    // A file that is not a data file has no attributes.
    std::ofstream(folder / "broken.smp") << "not a data file";
    const SItemAttributes& broken = model.AttributesOf(Path("broken.smp"));
    EXPECT_FALSE(broken.known);
    EXPECT_FALSE(broken.hasStatus);
    EXPECT_EQ(broken.GetStatus(), 255u);
    EXPECT_EQ(broken.damage, SItemAttributes::kNotDataFile);
    // A text kind (a thickness curve) is no data file by nature: nothing is damaged.
    std::ofstream(folder / "curve.thk") << "0.1\t4\r\n";
    EXPECT_EQ(model.AttributesOf(Path("curve.thk")).damage, SItemAttributes::kNotDamaged);
    // A data file cut short, in the folder read through its cache: its parts cannot be
    // read, and neither preparing the folder nor reading its files shows a box.
    MakeDataFile(folder / "cut.smp", kOwnIdentity, 1);
    fs::resize_file(folder / "cut.smp", fs::file_size(folder / "cut.smp") / 2);
    messages.Clear();
    CFileDialogModel fresh(selector, true);
    fresh.PrepareFolder(QString::fromStdString(folder.string()));
    EXPECT_EQ(fresh.AttributesOf(Path("cut.smp")).damage, SItemAttributes::kPartsUnreadable);
    EXPECT_EQ(fresh.AttributesOf(Path("here.smp")).damage, SItemAttributes::kNotDamaged);
    EXPECT_TRUE(messages.All().empty()) << messages.Texts().front();
}

// A data file whose attribute block no longer matches the directory (its length bytes
// overwritten, or the file cut off inside it) opens with no attributes: read through the
// folder's cache it is not taken for a file of no identity and no status, but listed as
// damaged, its list entry alone unreadable (which leaves it to be opened), with no box.
TEST_F(FileDialogModelTest, AFileWhoseListEntryCannotBeReadIsListedDamaged)
{
    MakeDataFile(folder / "entry.smp", kOwnIdentity, 8);
    std::uint32_t offset = 0;
    {
        CSubsetFile file(nullptr, CFileSpec(CStr::FromUtf8((folder / "entry.smp").string())), SHubCode(),
                         CSubsetFile::kModeReadOnly);
        ASSERT_TRUE(file.IsDirectoryRead());
        offset = file.GetDirectory()->FindEntry(100).offset;
    }
    std::string bytes;
    {
        std::ifstream in(folder / "entry.smp", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), offset + 18u);
    bytes.replace(offset + 14, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    std::ofstream(folder / "entry.smp", std::ios::binary | std::ios::trunc) << bytes;
    MakeDataFile(folder / "sound.smp", kOwnIdentity, 8);
    messages.Clear();
    CFileSelector selector(type, FolderText(folder) + L"*.smp");
    CFileDialogModel model(selector, true);
    model.PrepareFolder(QString::fromStdString(folder.string()));
    const SItemAttributes& entry = model.AttributesOf(Path("entry.smp"));
    EXPECT_EQ(entry.damage, SItemAttributes::kListEntryUnreadable);
    EXPECT_TRUE(Shows(model, "entry.smp"));
    EXPECT_EQ(model.AttributesOf(Path("sound.smp")).damage, SItemAttributes::kNotDamaged);
    EXPECT_EQ(model.AttributesOf(Path("sound.smp")).identity, kOwnIdentity);
    EXPECT_TRUE(messages.All().empty()) << messages.Texts().front();
}

// A file whose name holds backslashes is one file of its folder: its attributes are its
// own, not those of the file its name would name as a path.
TEST_F(FileDialogModelTest, ANameWithBackslashesIsReadAsItStands)
{
    const fs::path deep = MakeFolder("x/y/data");
    MakeDataFile(program / "x" / "inside.smp", kOwnIdentity, 1);
    fs::rename(program / "x" / "inside.smp", deep / "..\\..\\evil.smp");
    MakeDataFile(program / "x" / "evil.smp", S("Stranger"), 128);
    CFileSelector selector(type, FolderText(deep) + L"*.smp");
    CFileDialogModel model(selector, true);
    const QString path = QString::fromStdString((deep / "..\\..\\evil.smp").string());
    EXPECT_EQ(model.AttributesOf(path).identity, kOwnIdentity);
    EXPECT_EQ(model.AttributesOf(path).GetStatus(), 1u);
    EXPECT_TRUE(model.IncludeItem(path, false));
}

TEST_F(FileDialogModelTest, AddedColumnsShowTheIdentityAndTheStatusText)
{
    MakeDataFile(folder / "run.smp", kOwnIdentity, 8);
    CFileSelector selector(type, FolderText(folder) + L"*.smp");
    CFileDialogModel model(selector, true);
    const ListedFolder listed(model, folder);
    const auto root = [&] { return listed.Root(); };
    const auto rowOf = [&](const QString& name) { return listed.RowOf(name); };
    ASSERT_TRUE(listed.WaitForRows({"run.smp"}));
    const int row = rowOf(QStringLiteral("run.smp"));
    EXPECT_EQ(model.columnCount(root()), NFileDialogColumns::kCount);
    const QModelIndex identity = model.index(row, NFileDialogColumns::kIdentity, root());
    const QModelIndex status = model.index(row, NFileDialogColumns::kStatus, root());
    ASSERT_TRUE(identity.isValid());
    EXPECT_EQ(identity.data().toString(), ToQString(kOwnIdentity));
    EXPECT_EQ(status.data().toString(), ToQString(CStr(1509u)));
    EXPECT_EQ(model.headerData(NFileDialogColumns::kIdentity, Qt::Horizontal).toString(), ToQString(CStr(1640u)));
    EXPECT_EQ(model.headerData(NFileDialogColumns::kStatus, Qt::Horizontal).toString(), ToQString(CStr(1639u)));
    // A cell of an added column stands for its row's file.
    EXPECT_EQ(model.mapToSource(status), model.mapToSource(model.index(row, 0, root())));
    EXPECT_EQ(status.sibling(row, 0), model.index(row, 0, root()));
    EXPECT_EQ(model.parent(status), root());
}

// A cell of an added column that a view keeps (its selection, its current cell) stays on its
// file and in its column whatever the rows do: sorted by each column, the filter asked
// again, files coming and going.
TEST_F(FileDialogModelTest, AKeptCellOfAnAddedColumnFollowsItsFile)
{
    MakeDataFile(folder / "bravo.smp", kOwnIdentity, 8);
    MakeDataFile(folder / "alpha.smp", kOwnIdentity, 1);
    CFileSelector selector(type, FolderText(folder) + L"*.smp");
    CFileDialogModel model(selector, true);
    ListedFolder listed(model, folder);
    const auto root = [&] { return listed.Root(); };
    const auto rowOf = [&](const QString& name) { return listed.RowOf(name); };
    ASSERT_TRUE(listed.WaitForRows({"alpha.smp", "bravo.smp"}));
    model.sort(NFileDialogColumns::kName);
    const QPersistentModelIndex status(model.index(rowOf("bravo.smp"), NFileDialogColumns::kStatus, root()));
    const QPersistentModelIndex identity(model.index(rowOf("bravo.smp"), NFileDialogColumns::kIdentity, root()));
    const auto stillOnBravo = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(status.isValid());
        EXPECT_EQ(status.column(), NFileDialogColumns::kStatus);
        EXPECT_EQ(status.row(), rowOf("bravo.smp"));
        EXPECT_EQ(status.data().toString(), ToQString(CStr(1509u)));
        EXPECT_EQ(status.parent(), root());
        EXPECT_EQ(identity.column(), NFileDialogColumns::kIdentity);
        EXPECT_EQ(identity.row(), rowOf("bravo.smp"));
        EXPECT_EQ(QFileInfo(listed.folders.filePath(model.mapToSource(status))).fileName(), QStringLiteral("bravo.smp"));
    };
    for (int column : {NFileDialogColumns::kStatus, NFileDialogColumns::kIdentity, NFileDialogColumns::kName}) {
        model.sort(column, Qt::DescendingOrder);
        stillOnBravo("sorted");
        model.sort(column, Qt::AscendingOrder);
        stillOnBravo("sorted back");
    }
    model.sort(NFileDialogColumns::kStatus, Qt::DescendingOrder);
    model.PrepareFolder(listed.path);
    stillOnBravo("filtered again");
    MakeDataFile(folder / "aardvark.smp", kOwnIdentity, 1);
    MakeDataFile(folder / "zulu.smp", kOwnIdentity, 8);
    ASSERT_TRUE(listed.WaitForRows({"aardvark.smp", "zulu.smp"}));
    stillOnBravo("files came");
    fs::remove(folder / "alpha.smp");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowOf("alpha.smp") < 0; }, 5000));
    stillOnBravo("a file went");
    fs::remove(folder / "bravo.smp");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowOf("bravo.smp") < 0; }, 5000));
    EXPECT_FALSE(status.isValid()) << "its file went";
    EXPECT_FALSE(identity.isValid());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
