/*
 * Runs the program's start and stop once in a temporary folder and checks what they leave behind.
 * The log is read back from disk as UTF-16, first while the program runs and again after the stop.
 * Between the two the main window is made and its title and registered handle are checked.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <fstream>
#include <iterator>
#include <string>

#include "app/StartUp.h"
#include "core/log/LogMessage.h"
#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"
#include "platform/WindowHandles.h"
#include "tests/support/TempFolder.h"

namespace {
std::u16string ReadUtf16(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::u16string text;
    // Low byte first: the bytes FF FE become 0xFEFF. An odd last byte is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}
}  // namespace

TEST(StartUp, OpensTheLogBesideTheProgramAndTitlesTheMainWindow) {
    TempFolder folder;
    ASSERT_TRUE(StartProgram(folder / "vestra"));
    EXPECT_EQ(platform::ProgramFolder(), folder.Path());

    // Read before StopProgram, so the start line must already have reached the disk.
    const std::u16string log = ReadUtf16(folder / "vestra.LOG");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), u'\xFEFF');
    EXPECT_NE(log.find(u" started\n"), std::u16string::npos);

    auto window = CreateMainWindow();
    EXPECT_EQ(window->windowTitle(), QString(VESTRA_PRODUCT_NAME " " VESTRA_VERSION_TEXT));
    EXPECT_NE(platform::GetMainWnd(), nullptr);

    StopProgram();
    // The handle must be gone although `window` is still in scope.
    EXPECT_EQ(platform::GetMainWnd(), nullptr);
    EXPECT_NE(ReadUtf16(folder / "vestra.LOG").find(u" stopped\n"), std::u16string::npos);
}
