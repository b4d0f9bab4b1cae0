// The bitmap parts drawing uses, checked against the bytes, and the shared bitmap files.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "reports/model/header/BitmapFile.h"
#include "reports/model/header/BitmapFileCache.h"
#include "reports/model/header/ReportImageData.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Stores the value lowest byte first, whatever the byte order of the machine: 54 at offset 10
// becomes 36 00 00 00 in hex. All four bytes at to at + 3 must already exist, as nothing here
// grows the vector.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A 2 x 2 bitmap of 24 bits: 14-byte file header, 40-byte information header, bits at 54,
// rows of (2 x 24 + 31) / 32 x 4 = 8 bytes, 70 bytes in all.
std::vector<std::uint8_t> TwoByTwo()
{
    std::vector<std::uint8_t> bytes(70, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, 70);
    Put32(bytes, 10, 54);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, 2);
    Put32(bytes, 22, 2);
    bytes[26] = 1;
    bytes[28] = 24;
    return bytes;
}

CStr Spill(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a test opens the path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    return CStr::FromUtf8(path.string());
}

TEST(BitmapFile, PartsOnlyWhenTheHeaderFitsTheBytes)
{
    struct Case {
        const char* what;
        std::size_t at;      // where to change the bitmap (0: nowhere)
        std::uint32_t value;
        std::size_t size;    // bytes kept
        bool sound;
    };
    // Each row breaks one rule of a 70-byte file. Two rows of 8 bytes from 54 need all 70 bytes,
    // so 69 is one short. 0xFFFFFFFE is a height of -2, two rows stored top-down, and stays sound.
    // At 8 bits a colour table of 256 x 4 = 1024 bytes would have to fit before the bits.
    const Case cases[] = {
        {"sound", 0, 0, 70, true},
        {"bits past the end", 10, 200, 70, false},
        {"bits inside the header", 10, 20, 70, false},
        {"rows cut short", 0, 0, 69, false},
        {"information larger than the file", 14, 2000, 70, false},
        {"bit count 7", 28, 7, 70, false},
        {"width 0", 18, 0, 70, false},
        {"top-down rows", 22, 0xFFFFFFFEu, 70, true},
        {"8 bits without room for the colour table", 28, 8, 70, false},
        {"file header only", 0, 0, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = TwoByTwo();
        if (c.at != 0)
            Put32(bytes, c.at, c.value);
        // Cut only after the change, so Put32 has the full 70 bytes to write into.
        bytes.resize(c.size);
        const SBitmapParts parts = FindBitmapParts(bytes);
        // The pointers lead into the caller's vector, not to a copy, and both are null when any
        // check fails.
        EXPECT_EQ(parts.info, c.sound ? bytes.data() + 14 : nullptr);
        EXPECT_EQ(parts.bits, c.sound ? bytes.data() + 54 : nullptr);
    }
}

TEST(BitmapFileCache, ItemsOfOneFileShareItsBytes)
{
    TempFolder folder;
    const CStr path = Spill(folder / "logo.bmp", TwoByTwo());
    CBitmapFileCache& cache = CBitmapFileCache::Instance();
    auto first = std::make_unique<CReportImageData>();
    auto second = std::make_unique<CReportImageData>();
    ASSERT_TRUE(first->LoadFile(path));
    ASSERT_TRUE(second->LoadFile(path));
    EXPECT_EQ(cache.CountOf(path), 0);  // registered on first drawing use

    // The first request for the parts registers the path, and the second item must then get the
    // very same address.
    const std::uint8_t* info = first->GetBitmapInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(second->GetBitmapInfo(), info);
    EXPECT_EQ(second->GetBits(), info + 40);
    EXPECT_EQ(cache.CountOf(path), 2);

    // Destroying an item gives up its registration, but the bytes stay where they are while
    // another item still counts on them.
    first.reset();
    EXPECT_EQ(cache.CountOf(path), 1);
    EXPECT_EQ(second->GetBitmapInfo(), info);

    // Another file lets the old one go.
    const CStr other = Spill(folder / "other.emf", {1, 0, 0, 0});
    ASSERT_TRUE(second->LoadFile(other));
    EXPECT_EQ(cache.CountOf(path), 0);
    EXPECT_EQ(second->GetBitmapInfo(), nullptr);  // a metafile has no bitmap
}

TEST(BitmapFileCache, UnreadableOrDamagedBitmapDrawsNothing)
{
    TempFolder folder;
    std::vector<std::uint8_t> damaged = TwoByTwo();
    Put32(damaged, 10, 0x7FFFFFFF);
    const CStr path = Spill(folder / "bad.bmp", damaged);
    CReportImageData file;
    // Loading succeeds although the bits offset points far past the end; the damage shows only
    // when the parts are asked for.
    ASSERT_TRUE(file.LoadFile(path));
    EXPECT_EQ(file.GetBits(), nullptr);
    std::filesystem::remove(folder / "bad.bmp");

    CReportImageData held;
    // Data set directly has no path, so the parts must point into the item's own buffer.
    held.SetBitmapData(damaged);
    EXPECT_EQ(held.GetBitmapInfo(), nullptr);
    held.SetBitmapData(TwoByTwo());
    ASSERT_NE(held.GetBitmapInfo(), nullptr);
    EXPECT_EQ(held.GetBits(), held.GetData().data() + 54);

    CBitmapFileCache& cache = CBitmapFileCache::Instance();
    const CStr missing = CStr::FromUtf8((folder / "missing.bmp").string());
    // A path that can't be read is still counted, so each Register needs its Release even when
    // Find gives no parts.
    cache.Register(missing);
    EXPECT_EQ(cache.CountOf(missing), 1);
    EXPECT_EQ(cache.Find(missing).info, nullptr);
    cache.Release(missing);
    EXPECT_EQ(cache.CountOf(missing), 0);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
