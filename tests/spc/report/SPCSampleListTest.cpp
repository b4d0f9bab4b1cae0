// The sample list's stored form (versions 2 and 1) against bytes built here.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "spc/report/SPCSampleList.h"
#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Compares the sample list's stored bytes with images put together field by field, and feeds it
// old, oversized and cut records. SpecImage and TextImage give the bytes of one path or text, and
// FileTable joins them into the table that both versions end with. The version byte at the front
// decides whether a text stands between the flag and that table.
std::string SpecImage(const CFileSpec& spec)
{
    std::ostringstream out;
    spec.Write(out);
    return out.str();
}

std::string TextImage(const CStr& text)
{
    std::ostringstream out;
    text.Write(out);
    return out.str();
}

const CFileSpec kA(CStr(u"/data/a.SMP"));
const CFileSpec kB(CStr(u"/data/b.SMP"));

// The count of 2 covers the two real files only; an empty spec is stored ahead of them and is not
// counted.
std::string FileTable()
{
    return CLittleEndianBytes().U8(1).U16(2).U16(0).Raw(SpecImage(CFileSpec())).Raw(SpecImage(kA)).Raw(SpecImage(kB)).Str();
}

TEST(SPCSampleList, VersionTwoIsTheFlagAndTheFileTable)
{
    CSPCSampleList list;
    list.SetAllSamples(true);
    list.GetFiles().Append(kA);
    list.GetFiles().Append(kB);
    const std::string expected = CLittleEndianBytes().U8(2).U16(1).Raw(FileTable()).Str();
    std::ostringstream out;
    ASSERT_TRUE(list.Write(out));
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(list.GetStoredSize(), expected.size());
}

TEST(SPCSampleList, VersionOneDropsItsText)
{
    // The old text lies between the flag and the table, so it must be read past even though it is
    // dropped, or the table would start at the wrong byte.
    const std::string bytes = CLittleEndianBytes().U8(1).U16(0).Raw(TextImage(CStr(u"old"))).Raw(FileTable()).Str();
    CSPCSampleList list;
    std::istringstream in(bytes);
    ASSERT_TRUE(list.Read(in));
    EXPECT_FALSE(list.GetAllSamples());
    ASSERT_EQ(list.GetFiles().GetCount(), 2);
    EXPECT_EQ(list.GetFiles()[1].GetFullPath(), kB.GetFullPath());
}

TEST(SPCSampleList, ACountBeyondTheBytesFailsAndACutRecordFails)
{
    // The table announces 65535 files and then ends, so the read has to fail and leave the list
    // empty.
    const std::string oversized = CLittleEndianBytes().U8(2).U16(0).U8(1).U16(0xFFFF).U16(0).Str();
    CSPCSampleList list;
    std::istringstream in(oversized);
    EXPECT_FALSE(list.Read(in));
    EXPECT_EQ(list.GetFiles().GetCount(), 0);

    const std::string whole = CLittleEndianBytes().U8(2).U16(1).Raw(FileTable()).Str();
    // Tries every shorter length, from no bytes at all to one byte short, so a cut inside any
    // field must be noticed. Each attempt gets a new list.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        CSPCSampleList cut;
        std::istringstream part(whole.substr(0, length));
        EXPECT_FALSE(cut.Read(part)) << length;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
