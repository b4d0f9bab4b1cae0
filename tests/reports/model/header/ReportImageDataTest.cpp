// The picture item: what LoadFile makes of a file, and its record in every form.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "reports/model/header/ReportImageData.h"
#include "tests/reports/model/header/HeaderTestSupport.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// The temporary stream closes the file at the end of its statement, so the bytes are written out
// before the path is handed back. Binary mode keeps line-end bytes as given.
CStr WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return CStr::FromUtf8(path.string());
}

// Raw format without a declaration leaves just the element, so tests can compare the whole string.
std::string XmlOf(const CReportImageData& image)
{
    pugi::xml_document doc;
    image.WriteXml(doc);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

}  // namespace

TEST(ReportImageData, LoadFileTellsBitmapFromMetafile)
{
    TempFolder folder;
    CReportImageData image;
    const CStr bitmap = WriteFile(folder / "logo.bmp", std::string("BM").append(60, '\0'));
    ASSERT_TRUE(image.LoadFile(bitmap));
    EXPECT_EQ(image.GetImageKind(), kImageBitmapFile);
    EXPECT_EQ(image.GetPath(), bitmap);

    const CStr metafile = WriteFile(folder / "logo.emf", std::string("\x01\x00\x00\x00", 4));
    ASSERT_TRUE(image.LoadFile(metafile));
    EXPECT_EQ(image.GetImageKind(), kImageMetafile);

    // A file that cannot be opened keeps the picture the item has.
    image.SetBitmapData({'B', 'M'});
    const CStr missing = CStr::FromUtf8((folder / "none.bmp").string());
    EXPECT_FALSE(image.LoadFile(missing));
    EXPECT_EQ(image.GetImageKind(), kImageBitmapData);
    EXPECT_EQ(image.GetData(), (std::vector<std::uint8_t>{'B', 'M'}));
    // The metafile's path was dropped when SetBitmapData ran, and the failed load has not put the
    // missing file's path in its place.
    EXPECT_TRUE(image.GetPath().IsEmpty());
}

TEST(ReportImageData, RecordOfEveryKind)
{
    TempFolder folder;
    const CStr path = WriteFile(folder / "logo.bmp", "BM");
    CReportImageData none, data, file;
    data.SetBitmapData({1, 2, 3});
    ASSERT_TRUE(file.LoadFile(path));
    // After the marker and version 18 comes a kind byte that decides the rest: 0 ends the record,
    // 1 is followed by a length and the bytes, 2 by the file's path without the file's contents.
    EXPECT_EQ(RecordOf(none), ItemBaseRecord(none, 0x0B).U16(0x1D05).U16(18).U8(0).str());
    EXPECT_EQ(RecordOf(data), ItemBaseRecord(data, 0x0B).U16(0x1D05).U16(18).U8(1).U32(3).U8(1).U8(2).U8(3).str());
    EXPECT_EQ(RecordOf(file), ItemBaseRecord(file, 0x0B).U16(0x1D05).U16(18).U8(2).Str(path.Text()).str());

    for (const CReportImageData* source : {&none, &data, &file}) {
        CReportImageData read;
        std::istringstream in(RecordOf(*source));
        ASSERT_TRUE(read.Read(in));
        EXPECT_EQ(read.GetImageKind(), source->GetImageKind());
        EXPECT_EQ(read.GetPath(), source->GetPath());
        EXPECT_EQ(read.GetData(), source->GetData());
        EXPECT_EQ(RecordOf(read), RecordOf(*source));
    }
    EXPECT_EQ(XmlOf(none), "<image/>");
    // The XML marks bitmap data by its type alone and leaves the bytes out; a bitmap file adds its
    // path as the element's text.
    EXPECT_EQ(XmlOf(data), "<image type=\"bitmapdata\"/>");
    EXPECT_EQ(XmlOf(file), "<image type=\"bitmapfile\">" + path.ToUtf8() + "</image>");
}

TEST(ReportImageData, OlderRecordHoldsBitmapDataWithoutAKindByte)
{
    CReportImageData source;
    // Version 17 has the length straight after the version, here 2 for 'B' and 'M'. A reader
    // expecting a kind byte would take the low byte of that length for a kind.
    std::istringstream in(ItemBaseRecord(source, 0x0B).U16(0x1D05).U16(17).U32(2).U8('B').U8('M').str());
    CReportImageData read;
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.GetVersionRead(), 17);
    EXPECT_EQ(read.GetImageKind(), kImageBitmapData);
    EXPECT_EQ(read.GetData(), (std::vector<std::uint8_t>{'B', 'M'}));
}

TEST(ReportImageData, BrokenRecordsAreRefused)
{
    CReportImageData source;
    const std::string base = ItemBaseRecord(source, 0x0B).U16(0x1D05).U16(18).str();
    // The second record gives kind 1 and the length 0x7FFFFFFF, or 2,147,483,647, but only two
    // bytes follow, so the stored length cannot be relied on until the bytes have been read.
    const std::string records[] = {
        base + std::string("\x04", 1),                           // unknown kind
        base + std::string("\x01\xFF\xFF\xFF\x7F\x01\x02", 7),  // data shorter than its length
        base,                                                  // no kind byte
    };
    for (const std::string& record : records) {
        CReportImageData read;
        // A picture of one byte, 9, that must still be there after the refused read.
        read.SetBitmapData({9});
        std::istringstream in(record);
        EXPECT_FALSE(read.Read(in));
        EXPECT_EQ(read.GetData(), std::vector<std::uint8_t>{9});
    }
}

}  // namespace VESTRA_TEST_FILE
