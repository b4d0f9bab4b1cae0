/*
 * Checks how version information is read from a module's block, using the program's own module and
 * small ones built here. Load has to succeed before a text can be had: it needs a valid signature
 * and a translation, which names the sub-block that strings are looked up in. A module without a
 * block empties the object, while a null module or one without a file name leaves the earlier
 * contents in place. Strings are asked for by index or by name and copied into a buffer of the
 * caller's size.
 */
#include "core/version/FileVersionInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/VersionInfo.h"

namespace VESTRA_TEST_FILE {

namespace {

// A module whose block has one translation and the given values of it.
struct TestModule {
    explicit TestModule(std::uint32_t translation, std::u16string subBlock = u"040904B0") {
        block.fixed.signature = platform::kFixedFileInfoSignature;
        // Major version in the high 16 bits, minor in the low: 2.3.
        block.fixed.fileVersionMS = 0x00020003;
        block.translations.push_back(translation);
        block.strings.emplace_back(u"\\StringFileInfo\\" + subBlock + u"\\ProductName", u"Vestra 4850");
        block.strings.emplace_back(u"\\StringFileInfo\\" + subBlock + u"\\CompanyName", u"Tolvane");
        // The module points into this same object, so a copied TestModule would still refer to the
        // block of the one it was copied from.
        module.versionBlock = &block;
    }
    platform::VersionBlock block;
    platform::ModuleInfo module{"/opt/vestra/vestra", nullptr};
};

std::u16string Text(const char16_t* buffer) { return buffer; }

TEST(FileVersionInfoTest, EmptyUntilLoaded) {
    CFileVersionInfo info;
    EXPECT_FALSE(info.IsValid());
    EXPECT_EQ(info.GetFixedInfo().signature, 0u);
    char16_t buffer[16];
    EXPECT_FALSE(info.GetString(9, buffer, 16));
}

TEST(FileVersionInfoTest, ReadsTheProgramsOwnBlock) {
    CFileVersionInfo info;
    ASSERT_TRUE(info.Load(platform::ProgramModule()));
    EXPECT_EQ(info.GetTranslationCount(), 1);
    EXPECT_EQ(info.GetFixedInfo().fileVersionMS,
              static_cast<std::uint32_t>(VESTRA_VERSION_MAJOR << 16 | VESTRA_VERSION_MINOR));
    char16_t buffer[64];
    ASSERT_TRUE(info.GetString(9, buffer, 64));  // ProductName
    EXPECT_EQ(Text(buffer), u"" VESTRA_PRODUCT_NAME);
    ASSERT_TRUE(info.GetString(3, buffer, 64));  // FileVersion
    EXPECT_EQ(Text(buffer), u"" VESTRA_VERSION_TEXT);
    EXPECT_FALSE(info.GetString(0, buffer, 64));  // no Comments
}

TEST(FileVersionInfoTest, SubBlockIsLanguageThenCodePageInUpperCaseHex) {
    // 0x0409 in the low half (language), 0x04B0 in the high half (code page).
    TestModule english(0x04B00409, u"040904B0");
    CFileVersionInfo info;
    ASSERT_TRUE(info.Load(&english.module));
    // A null buffer with size 0 only asks whether the value exists.
    EXPECT_TRUE(info.GetStringValue(u"ProductName", nullptr, 0));

    // The translation still yields 040904B0, but the strings lie under 04B00409: loading works and
    // the lookup finds nothing.
    TestModule swapped(0x04B00409, u"04B00409");
    ASSERT_TRUE(info.Load(&swapped.module));
    EXPECT_FALSE(info.GetStringValue(u"ProductName", nullptr, 0));

    TestModule german(0x04E40407, u"040704E4");
    ASSERT_TRUE(info.Load(&german.module));
    char16_t buffer[16];
    ASSERT_TRUE(info.GetString(1, buffer, 16));
    EXPECT_EQ(Text(buffer), u"Tolvane");
}

TEST(FileVersionInfoTest, ModuleWithoutVersionBlockAnswersFalse) {
    CFileVersionInfo info;
    ASSERT_TRUE(info.Load(platform::ProgramModule()));
    platform::ModuleInfo bare{"/opt/vestra/plugin.so", nullptr};
    // The failed load has to wipe what the program's block left, or the checks below would see the
    // old version.
    EXPECT_FALSE(info.Load(&bare));
    EXPECT_FALSE(info.IsValid());
    EXPECT_EQ(info.GetFixedInfo().signature, 0u);
    char16_t buffer[16];
    for (int index = 0; index < CFileVersionInfo::kStringNameCount; ++index) {
        EXPECT_FALSE(info.GetString(index, buffer, 16)) << index;
    }
}

TEST(FileVersionInfoTest, InvalidRecordOrMissingTranslationsAnswerFalse) {
    TestModule badSignature(0x04B00409);
    // The rest of this block is good, so only the signature can make the load fail.
    badSignature.block.fixed.signature = 0xFEEF04BC;
    TestModule noTranslations(0x04B00409);
    noTranslations.block.translations.clear();
    for (TestModule* module : {&badSignature, &noTranslations}) {
        CFileVersionInfo info;
        EXPECT_FALSE(info.Load(&module->module));
        EXPECT_FALSE(info.IsValid());
        // The block itself holds 0x00020003; a refused record must not show through.
        EXPECT_EQ(info.GetFixedInfo().fileVersionMS, 0u);
        EXPECT_FALSE(info.GetStringValue(u"ProductName", nullptr, 0));
    }
}

TEST(FileVersionInfoTest, NullModuleOrNoFileNameChangesNothing) {
    CFileVersionInfo info;
    ASSERT_TRUE(info.Load(platform::ProgramModule()));
    TestModule unnamed(0x04B00409);
    unnamed.module.fileName.clear();
    EXPECT_FALSE(info.Load(nullptr));
    EXPECT_FALSE(info.Load(&unnamed.module));
    EXPECT_TRUE(info.IsValid());
    EXPECT_TRUE(info.GetString(9, nullptr, 0));
}

TEST(FileVersionInfoTest, CopiesAtMostSizeMinusOneCharacters) {
    TestModule module(0x04B00409);
    CFileVersionInfo info;
    ASSERT_TRUE(info.Load(&module.module));
    char16_t buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // Size 4 leaves room for three characters and the terminator, so "Vestra 4850" is cut to "Ves"
    // and the call still answers true.
    ASSERT_TRUE(info.GetStringValue(u"ProductName", buffer, 4));
    EXPECT_EQ(Text(buffer), u"Ves");
    EXPECT_EQ(buffer[4], u'#');  // beyond the given size

    // A real buffer of size 0 fails, having no room even for the terminator, unlike the null
    // buffer that only asks.
    EXPECT_FALSE(info.GetStringValue(u"ProductName", buffer, 0));
    EXPECT_FALSE(info.GetStringValue(nullptr, buffer, 8));
}

TEST(FileVersionInfoTest, IndexOutsideTheNamesLeavesTheBufferAlone) {
    TestModule module(0x04B00409);
    CFileVersionInfo info;
    ASSERT_TRUE(info.Load(&module.module));
    char16_t buffer[4] = {u'a', u'b', u'c', u'\0'};
    EXPECT_FALSE(info.GetString(13, buffer, 4));
    EXPECT_FALSE(info.GetString(-1, buffer, 4));
    // Not even a terminator is written on failure, so the old text is whole.
    EXPECT_EQ(Text(buffer), u"abc");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
