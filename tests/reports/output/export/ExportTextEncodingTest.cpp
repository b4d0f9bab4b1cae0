// The byte forms of the text and ECD exports.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "reports/output/export/ExportTextEncoding.h"
#include "reports/output/export/ExportTextStream.h"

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

// A long text through the stream comes out as the whole text's bytes: the buffer's
// boundaries (every 16,384 characters) split no character and no line end.
TEST(ExportTextStream, ALongTextComesOutAsItsWholeBytes)
{
    // 40,000 characters: "ab\n" over and over, a smiling face (beyond the basic plane)
    // as the 16,384th and an alpha as the 32,768th.
    std::wstring text;
    std::string utf16 = "\xFF\xFE";
    std::string ecd;
    for (int i = 0; i < 40000; ++i) {
        if (i == 16383) {
            text += static_cast<wchar_t>(0x1F600);
            utf16 += std::string("\x3D\xD8\x00\xDE", 4);
            ecd += '?';
            continue;
        }
        if (i == 32767) {
            text += L'\u03b1';
            utf16 += std::string("\xB1\x03", 2);
            ecd += '?';
            continue;
        }
        const char c = "ab\n"[i % 3];
        text += static_cast<wchar_t>(c);
        utf16 += c;
        utf16 += '\0';
        ecd += c == '\n' ? "\r\n" : std::string(1, c);
    }
    for (const auto& [form, expected] : {std::pair{EExportTextForm::kText, utf16}, std::pair{EExportTextForm::kEcd, ecd}}) {
        std::ostringstream bytes;
        {
            CExportTextStream out(bytes, form);
            // In pieces of odd lengths, as rows come.
            for (std::size_t at = 0; at < text.size(); at += 7)
                out << text.substr(at, 7);
        }
        EXPECT_EQ(bytes.str(), expected);
    }
    // An empty text file is its mark alone; an empty ECD file empty.
    std::ostringstream mark;
    { CExportTextStream out(mark, EExportTextForm::kText); }
    EXPECT_EQ(mark.str(), "\xFF\xFE");
    std::ostringstream none;
    { CExportTextStream out(none, EExportTextForm::kEcd); }
    EXPECT_EQ(none.str(), "");
}

}  // namespace VESTRA_TEST_FILE
