/*
 * Cuts the analyser's fixed-layout board records into fields and prints them as text. The
 * backplane and the slots share their first 24 bytes and differ after that, so each reader takes
 * the common part first and then its own. The readers trust their caller for the block's size and
 * the slot number: neither is checked here.
 */
#include "instrument/startup/BoardRecords.h"

#include <cstdio>
#include <cstring>
#include <ostream>

#include "core/text/Str.h"
#include "instrument/startup/CommStartupFE.h"

namespace {

// A text field: its bytes up to the first zero, at most its width.
std::string Field(const std::uint8_t* record, std::size_t offset, std::size_t width) {
    const char* text = reinterpret_cast<const char*>(record + offset);
    // A field that fills its width has no closing zero, so the search for one stops at the width.
    return std::string(text, strnlen(text, width));
}

// The fields lie end to end: 1 + 6 + 15 + 2 = 24 bytes, so what differs between the records starts
// at offset 24.
void ReadCommon(const std::uint8_t* record, SBoardRecord& out) {
    out.version = record[0];
    out.date = Field(record, 1, 6);
    out.part = Field(record, 7, 15);
    out.revision = Field(record, 22, 2);
}

std::wstring Wide(const std::string& text) { return CStr::FromUtf8(text).ToWide(); }

// The format must take exactly one unsigned long, hence the l in both formats below.
std::wstring Hex(const char* format, unsigned long value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return Wide(text);
}

} // namespace

SBoardRecord ReadBackplaneRecord(const std::uint8_t* configBlock) {
    const std::uint8_t* record = configBlock + CCommStartupFE::kBackplaneOffset;
    SBoardRecord out;
    ReadCommon(record, out);
    out.model = Field(record, 24, 4);
    out.serial = Field(record, 28, 4);
    // The last field ends at byte 32 + 96 = 128, the same end as in a slot record (29 + 99).
    out.appInfo = Field(record, 32, 96);
    return out;
}

SBoardRecord ReadSlotRecord(const std::uint8_t* configBlock, int slot) {
    // Slots count from 1: slot 1 lies at kSlotsOffset itself and slot 3 two records further on.
    // Slot 0 would turn into a huge unsigned factor.
    const std::uint8_t* record =
        configBlock + CCommStartupFE::kSlotsOffset + CCommStartupFE::kBoardRecordBytes * static_cast<unsigned>(slot - 1);
    SBoardRecord out;
    ReadCommon(record, out);
    out.baseAddress = CCommStartupFE::ReadU32(record + 24);
    out.blockSize = record[28];
    out.appInfo = Field(record, 29, 99);
    return out;
}

std::wstring FormatBaseAddress(std::uint32_t value) { return Hex("0x%08lX", value); }
// At least two digits: 5 gives 0x05 and 64 gives 0x40.
std::wstring FormatBlockSize(unsigned value) { return Hex("0x%02lX", value); }

void WriteBoardReport(const std::uint8_t* configBlock, std::wostream& out) {
    const SBoardRecord backplane = ReadBackplaneRecord(configBlock);
    out << L"\nBackplane\n"
        << L"   Version:  " << backplane.version << L"\n"
        << L"   Date:     " << Wide(backplane.date) << L"\n"
        << L"   Part #:   " << Wide(backplane.part) << L"\n"
        << L"   Revision: " << Wide(backplane.revision) << L"\n"
        << L"   Model #:  " << Wide(backplane.model) << L"\n"
        << L"   Serial #: " << Wide(backplane.serial) << L"\n"
        << L"   App info: " << Wide(backplane.appInfo) << L"\n";
    // Each slot is printed, an empty one too, with zeros and blank texts where its record holds
    // zeros.
    for (int slot = 1; slot <= kBoardSlots; ++slot) {
        const SBoardRecord record = ReadSlotRecord(configBlock, slot);
        out << L"\nSlot " << slot << L"\n"
            << L"   Version:    " << record.version << L"\n"
            << L"   Date:       " << Wide(record.date) << L"\n"
            << L"   Part #:     " << Wide(record.part) << L"\n"
            << L"   Revision:   " << Wide(record.revision) << L"\n"
            << L"   Base Addr:  " << FormatBaseAddress(record.baseAddress) << L"\n"
            << L"   Block Size: " << FormatBlockSize(record.blockSize) << L"\n"
            << L"   App info:   " << Wide(record.appInfo) << L"\n";
    }
}
