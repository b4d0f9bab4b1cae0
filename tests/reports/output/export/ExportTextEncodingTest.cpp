// The byte forms of the text and ECD exports.
#include <gtest/gtest.h>

#include <string>

#include "reports/output/export/ExportTextEncoding.h"

namespace VESTRA_TEST_FILE {

TEST(ExportTextEncoding, TextIsUtf16LittleEndianAfterTheByteOrderMark)
{
    EXPECT_EQ(EncodeExportText(L""), std::string("\xFF\xFE"));
    EXPECT_EQ(EncodeExportText(L"\r\nHi\u00b5\u2192"),
              std::string("\xFF\xFE\r\0\n\0H\0i\0\xB5\0\x92\x21", 14));
    // Beyond the basic plane: a surrogate pair.
    EXPECT_EQ(EncodeExportText(std::wstring(1, static_cast<wchar_t>(0x1F600))), std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6));
}

TEST(ExportTextEncoding, EcdIsOneByteACharacterWithCrLf)
{
    EXPECT_EQ(EncodeExportEcd(L"a\t10\nbb\t200\n"), "a\t10\r\nbb\t200\r\n");
    EXPECT_EQ(EncodeExportEcd(L"\u00b5m \u00c5\n"), "\xB5m \xC5\r\n");
    // Above 255 there is no single byte: a question mark, the rest still written.
    EXPECT_EQ(EncodeExportEcd(L"\u03b1=1\n"), "?=1\r\n");
    EXPECT_EQ(EncodeExportEcd(L""), "");
}

}  // namespace VESTRA_TEST_FILE
