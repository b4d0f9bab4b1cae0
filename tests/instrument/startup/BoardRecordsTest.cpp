/*
 * Checks how board records are read from a configuration block and printed. The tests put bytes at
 * fixed offsets into a zeroed block, or leave it empty, and compare the parsed fields or the
 * report text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "instrument/startup/BoardRecords.h"
#include "instrument/startup/CommStartupFE.h"

namespace VESTRA_TEST_FILE {

namespace {

std::vector<std::uint8_t> Block() { return std::vector<std::uint8_t>(CCommStartupFE::kConfigBlockSize, 0); }

TEST(BoardRecordsTest, FullPartNumberAndSlotAddress) {
    std::vector<std::uint8_t> block = Block();
    // The part field is 15 characters wide and has no terminator here, so reading must stop at its
    // width; "PQ" falls into the revision.
    std::memcpy(block.data() + 89 + 7, "ABCDEFGHIJKLMNOPQ", 17); // runs on into the revision
    // Slot records are 128 bytes apart and numbered from 1, so slot 15 starts at 217 + 1792 =
    // 2009.
    std::uint8_t* slot15 = block.data() + 217 + 14 * 128;
    slot15[0] = 7;
    slot15[24] = 0x00;
    // Low byte first: 00 10 reads as 0x1000.
    slot15[25] = 0x10;
    slot15[28] = 16;
    std::memcpy(slot15 + 29, "last", 4);
    const SBoardRecord backplane = ReadBackplaneRecord(block.data());
    EXPECT_EQ(backplane.part, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(backplane.revision, "PQ");
    const SBoardRecord slot = ReadSlotRecord(block.data(), 15);
    EXPECT_EQ(slot.version, 7u);
    EXPECT_EQ(slot.appInfo, "last");
    EXPECT_EQ(FormatBaseAddress(slot.baseAddress), L"0x00001000");
    EXPECT_EQ(FormatBlockSize(slot.blockSize), L"0x10");
}

TEST(BoardRecordsTest, ReportOfAnEmptyBlock) {
    const std::vector<std::uint8_t> block = Block();
    std::wostringstream out;
    WriteBoardReport(block.data(), out);
    const std::wstring text = out.str();
    const std::wstring head = L"\nBackplane\n   Version:  0\n   Date:     \n   Part #:   \n   Revision: \n"
                              L"   Model #:  \n   Serial #: \n   App info: \n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    const std::wstring slot1 = L"\nSlot 1\n   Version:    0\n   Date:       \n   Part #:     \n   Revision:   \n"
                               L"   Base Addr:  0x00000000\n   Block Size: 0x00\n   App info:   \n";
    EXPECT_EQ(text.substr(head.size(), slot1.size()), slot1);
    int found = 0;
    // The line break after the number keeps "Slot 1" from matching "Slot 10".
    for (int n = 1; n <= 15; ++n) found += text.find(L"\nSlot " + std::to_wstring(n) + L"\n") != std::wstring::npos;
    EXPECT_EQ(found, 15);
    EXPECT_EQ(text.find(L"\nSlot 16\n"), std::wstring::npos);
}

} // namespace

}  // namespace VESTRA_TEST_FILE
