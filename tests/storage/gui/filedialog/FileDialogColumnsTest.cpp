// The columns of the file dialog's details view: the default set per kind, and the
// visible columns kept in the application profile (here the settings file).
#include "storage/gui/filedialog/FileDialogColumns.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <fstream>
#include <sstream>

#include "tests/storage/gui/selector/SelectorTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace selectortest;
using namespace NFileDialogColumns;

// Turns keys into column numbers so that a failed comparison prints plain integers. A key without
// a column comes out as -1 and is not dropped, so the list keeps its length and an unknown key
// shows up in the comparison.
std::vector<int> Columns(const std::vector<SColumnKey>& keys)
{
    std::vector<int> columns;
    for (const SColumnKey& key : keys)
        columns.push_back(ColumnOfKey(key));
    return columns;
}

std::vector<SColumnKey> Keys(std::initializer_list<int> columns)
{
    std::vector<SColumnKey> keys;
    for (int column : columns)
        keys.push_back(KeyOfColumn(column));
    return keys;
}

class FileDialogColumnsTest : public SelectorTest {
protected:
    // Reads the file anew on each call, so the text is what has reached the disk by then. A file
    // that cannot be opened gives an empty string, and the searches in it then fail.
    std::string SettingsText() const
    {
        std::ifstream in(program / "vestra.INI");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(FileDialogColumnsTest, DefaultColumnsFollowTheKind)
{
    EXPECT_EQ(Columns(DefaultColumns(3, true)), (std::vector<int>{kName, kIdentity, kStatus, kModified}));
    EXPECT_EQ(Columns(DefaultColumns(10, false)), (std::vector<int>{kName, kModified}));
    EXPECT_EQ(Columns(DefaultColumns(4, false)), (std::vector<int>{kName, kIdentity, kModified}));
}

TEST_F(FileDialogColumnsTest, KeysAreTheShellsPropertyKeys)
{
    // The literal values matter because these keys are what the settings file stores: with a
    // changed key, columns saved earlier would no longer be recognised.
    EXPECT_EQ(KeyOfColumn(kName).formatId, QUuid(QStringLiteral("{B725F130-47EF-101A-A5F1-02608C9EEBAC}")));
    EXPECT_EQ(KeyOfColumn(kName).propertyId, 10u);
    EXPECT_EQ(KeyOfColumn(kIdentity).formatId, QUuid(QStringLiteral("{3BA5D24E-A8A5-4D08-9C1F-ED8E3523F1B2}")));
    EXPECT_EQ(KeyOfColumn(kIdentity).propertyId, 9u);
    EXPECT_EQ(KeyOfColumn(kStatus).formatId, QUuid(QStringLiteral("{D73652B0-49BC-4CD1-99BE-8334B872A8C6}")));
    EXPECT_EQ(KeyOfColumn(kStatus).propertyId, 3u);
    // Each direction has its own result for a miss: -1 for a key without a column, and a default
    // key for kCount, one past the last column.
    EXPECT_EQ(ColumnOfKey(SColumnKey()), -1);
    EXPECT_EQ(KeyOfColumn(kCount), SColumnKey());
}

TEST_F(FileDialogColumnsTest, SavedColumnsGoToTheSettingsFileAndComeBack)
{
    EXPECT_TRUE(LoadColumns().empty());
    SaveColumns(Keys({kName, kStatus, kModified}));
    // Checked as text because a round trip alone would still pass if saving and loading both
    // changed their entry names.
    const std::string text = SettingsText();
    EXPECT_NE(text.find("[FileSelector]"), std::string::npos);
    // Entries count from 0, so three columns use the numbers 0 to 2: status is entry 1, and
    // modified is entry 2 with property id 14.
    EXPECT_NE(text.find("ColumnCount=3"), std::string::npos);
    EXPECT_NE(text.find("ColumnUID0={B725F130-47EF-101A-A5F1-02608C9EEBAC}"), std::string::npos);
    EXPECT_NE(text.find("ColumnPID0=10"), std::string::npos);
    EXPECT_NE(text.find("ColumnUID1={D73652B0-49BC-4CD1-99BE-8334B872A8C6}"), std::string::npos);
    EXPECT_NE(text.find("ColumnPID2=14"), std::string::npos);
    EXPECT_EQ(Columns(LoadColumns()), (std::vector<int>{kName, kStatus, kModified}));
}

TEST_F(FileDialogColumnsTest, AtMostTwentyColumnsAreKept)
{
    std::vector<SColumnKey> many;
    for (int i = 0; i < 25; ++i)
        many.push_back(KeyOfColumn(i % kCount));
    SaveColumns(many);
    EXPECT_EQ(LoadColumns().size(), 20u);
    // The count is raised behind SaveColumns, so the stored number alone must not decide how many
    // columns load.
    platform::WriteProfileInt(u"FileSelector", u"ColumnCount", 40);
    EXPECT_EQ(LoadColumns().size(), 20u);
}

TEST_F(FileDialogColumnsTest, AppliedColumnsShowInTheirOrderWithTheNameFirst)
{
    QStandardItemModel model(1, kCount);
    QHeaderView header(Qt::Horizontal);
    header.setModel(&model);
    // The name is not among these keys, yet it must be shown, and first.
    ApplyColumns(header, Keys({kStatus, kIdentity}));
    EXPECT_EQ(Columns(VisibleColumns(header)), (std::vector<int>{kName, kStatus, kIdentity}));
    EXPECT_TRUE(header.isSectionHidden(kSize));
    EXPECT_TRUE(header.isSectionHidden(kModified));

    // Keys the dialog has no column for are passed over.
    std::vector<SColumnKey> keys = Keys({kModified});
    // The unknown key stands in front, so skipping it must not end the loop before the modified
    // column is reached.
    keys.insert(keys.begin(), SColumnKey{QUuid(), 99});
    ApplyColumns(header, keys);
    // Status and identity, shown by the first call, are gone: applying replaces the visible set
    // and does not add to it.
    EXPECT_EQ(Columns(VisibleColumns(header)), (std::vector<int>{kName, kModified}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
