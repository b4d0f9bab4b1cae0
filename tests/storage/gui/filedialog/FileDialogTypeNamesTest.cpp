// The file dialog's Type column: the program's data files by their type's caption, other
// files by their extension alone (never by reading them: a folder of thousands of files
// would take seconds to list).
#include "storage/gui/filedialog/FileDialogTypeNames.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QMimeDatabase>
#include <fstream>

#include "core/gui/QtText.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

QString TypeOf(const std::filesystem::path& file)
{
    return FileDialogTypeNames()->type(QFileInfo(QString::fromStdString(file.string())));
}

TEST(FileDialogTypeNames, DataFilesByTheirTypeOthersByTheirExtensionOnly)
{
    TempFolder folder;
    std::ofstream(folder / "run.smp") << "x";
    std::ofstream(folder / "N2.ADP") << "x";
    // PNG content under a name that says nothing: only reading the file would tell.
    std::ofstream(folder / "picture.qqq", std::ios::binary) << "\x89PNG\r\n\x1a\n";
    std::ofstream(folder / "picture.png", std::ios::binary) << "\x89PNG\r\n\x1a\n";
    std::filesystem::create_directories(folder / "sub");

    EXPECT_EQ(TypeOf(folder / "run.smp"), ToQString(CStr(1331u)));
    EXPECT_EQ(TypeOf(folder / "N2.ADP"), ToQString(CStr(1332u)));
    const QMimeType png = QMimeDatabase().mimeTypeForName(QStringLiteral("image/png"));
    EXPECT_EQ(TypeOf(folder / "picture.png"), png.comment());
    EXPECT_NE(TypeOf(folder / "picture.qqq"), png.comment());
    EXPECT_FALSE(TypeOf(folder / "sub").isEmpty());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
