#pragma once
// Stored bytes of the sample-log, options, reference-isotherm and validation report
// records, field by field as each version lays them out, for the record tests and the
// fuzz seeds.

#include <cstdint>
#include <initializer_list>

#include "tests/support/LittleEndianBytes.h"

class CSampleReportRecordBytes : public TLittleEndianBytes<CSampleReportRecordBytes> {
public:
    // The title block of the older records: two empty stored texts and the 8 bytes after
    // them (22 bytes).
    CSampleReportRecordBytes& Titles() { return Text(std::u16string()).Text(std::u16string()).U32(0).U16(0).U16(0); }
    // The report options' old list block with `count` + 1 empty stored texts.
    CSampleReportRecordBytes& ListBlock(std::uint16_t count)
    {
        U8(1).U16(count).U8(0).U8(0);
        for (int text = 0; text <= count; ++text)
            Text(std::u16string());
        return *this;
    }
    CSampleReportRecordBytes& Flags(std::initializer_list<std::int16_t> flags)
    {
        for (std::int16_t flag : flags)
            I16(flag);
        return *this;
    }
    // The version byte, then the titles when the version carries them.
    static CSampleReportRecordBytes Head(std::uint8_t version, bool titles)
    {
        CSampleReportRecordBytes bytes;
        bytes.U8(version);
        if (titles)
            bytes.Titles();
        return bytes;
    }
};
