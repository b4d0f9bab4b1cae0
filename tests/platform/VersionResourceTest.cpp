/*
 * Checks how values are looked up by path in a version block, first in the one the running program
 * carries, then in one filled by hand. A lookup reports success and hands back a pointer and a
 * length, whose unit depends on the value: bytes for the binary ones, characters for strings.
 */
#include "platform/VersionResource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/ProgramFolder.h"
#include "platform/VersionInfo.h"

namespace platform {
namespace VESTRA_TEST_FILE {

namespace {

// The text "(none)" stands for a failed lookup, so a missing string can be compared like a value.
std::u16string QueryString(const VersionBlock& block, std::u16string_view path) {
    const void* value = nullptr;
    std::uint32_t length = 0;
    if (!QueryVersionValue(block, path, &value, &length)) return u"(none)";
    std::u16string text(static_cast<const char16_t*>(value));
    // The length counts the terminating zero: "Tolvane" has 7 characters and reports 8.
    EXPECT_EQ(length, text.size() + 1);
    return text;
}

TEST(VersionResourceTest, ProgramBlockCarriesTheBuildVersion) {
    const ModuleInfo* program = ProgramModule();
    ASSERT_NE(program, nullptr);
    ASSERT_NE(program->versionBlock, nullptr);
    EXPECT_EQ(program->fileName.filename(), ModulePath().filename());
    const VersionBlock& block = *program->versionBlock;

    const void* value = nullptr;
    std::uint32_t length = 0;
    ASSERT_TRUE(QueryVersionValue(block, u"\\", &value, &length));
    ASSERT_EQ(length, 52u);
    FixedFileInfo fixed;
    std::memcpy(&fixed, value, sizeof fixed);
    EXPECT_EQ(fixed.signature, kFixedFileInfoSignature);
    // The major number fills the upper 16 bits and the minor the lower, so 4.2 would give
    // 0x00040002.
    EXPECT_EQ(fixed.fileVersionMS, static_cast<std::uint32_t>(VESTRA_VERSION_MAJOR << 16 | VESTRA_VERSION_MINOR));
    EXPECT_EQ(fixed.fileVersionLS, static_cast<std::uint32_t>(VESTRA_VERSION_PATCH << 16));

    ASSERT_TRUE(QueryVersionValue(block, u"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u);
    // The language 0409 is in the low half and the code page 04B0 in the high half. String paths
    // put the language first, hence 040904B0.
    EXPECT_EQ(*static_cast<const std::uint32_t*>(value), 0x04B00409u);

    EXPECT_EQ(QueryString(block, u"\\StringFileInfo\\040904B0\\ProductName"), u"Vestra 4850");
    EXPECT_EQ(QueryString(block, u"\\StringFileInfo\\040904B0\\ProductVersion"), u"" VESTRA_VERSION_TEXT);
    EXPECT_EQ(QueryString(block, u"\\StringFileInfo\\040904B0\\Comments"), u"(none)");
}

TEST(VersionResourceTest, NamesMatchWithoutRegardToCase) {
    VersionBlock block;
    block.strings.emplace_back(u"\\StringFileInfo\\040904B0\\CompanyName", u"Tolvane");
    EXPECT_EQ(QueryString(block, u"\\stringfileinfo\\040904b0\\companyname"), u"Tolvane");
    // The same two halves in the wrong order name no table.
    EXPECT_EQ(QueryString(block, u"\\StringFileInfo\\04B00409\\CompanyName"), u"(none)");
    // No translation table in this block.
    EXPECT_FALSE(QueryVersionValue(block, u"\\VarFileInfo\\Translation", nullptr, nullptr));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace platform
