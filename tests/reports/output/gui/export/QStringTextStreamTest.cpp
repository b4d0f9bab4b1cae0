// The clipboard's text gathered straight into its UTF-16 form.
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "reports/output/gui/export/QStringTextStream.h"

namespace VESTRA_TEST_FILE {

// 40,000 characters in pieces of seven, past two of the stream's 16,384-character
// buffers, with a character beyond the basic plane across the first boundary.
TEST(QStringTextStream, ALongTextArrivesWholeAsUtf16)
{
    std::wstring text;
    std::u16string expected;
    for (int i = 0; i < 40000; ++i) {
        if (i == 16383) {
            text += static_cast<wchar_t>(0x1F600);
            expected += u"\xD83D\xDE00";
            continue;
        }
        const char c = "ab\r\n"[i % 4];
        text += static_cast<wchar_t>(c);
        expected += static_cast<char16_t>(c);
    }
    QString gathered;
    {
        CQStringTextStream out(gathered);
        for (std::size_t at = 0; at < text.size(); at += 7)
            out << text.substr(at, 7);
    }
    EXPECT_EQ(gathered.size(), 40001);
    EXPECT_EQ(gathered.toStdU16String(), expected);
}

}  // namespace VESTRA_TEST_FILE
