#pragma once
// Stored bytes of BET options records, field by field as each version lays them out:
// the obsolete title block, scale points, pressure ranges and the default five-row
// interpolation table, for the record tests and the fuzz seeds.

#include <sstream>
#include <string>

#include "conditions/tables/PressureTable.h"
#include "tests/support/LittleEndianBytes.h"

class CBETRecordBytes : public TLittleEndianBytes<CBETRecordBytes> {
public:
    // The title block of records before version 7: two 80-byte texts, u32, u16, u16.
    CBETRecordBytes& Titles() { return Ansi("Title", 80).Ansi("", 80).U32(0).U16(0).U16(0); }
    // A scale point: its stored tag 2, then x and y.
    CBETRecordBytes& Point(double x, double y) { return U16(2).F64(x).F64(y); }
    // A pressure range: version 2, lower, upper, kind (1 relative).
    CBETRecordBytes& Range(double lower, double upper, std::uint16_t kind = 1)
    {
        return U8(2).F64(lower).F64(upper).U16(kind);
    }
    // The five default rows (0.05, 0.125, 0.2, 0.275, 0.35), table kind 0, in the table's own
    // stored form.
    CBETRecordBytes& DefaultTable()
    {
        static const CTableReportList noReports;
        CPressureTable table(noReports);
        table.SetPressureMode(0);
        for (double pressure : {0.05, 0.125, 0.2, 0.275, 0.35})
            table.InsertRow(CPressureData(0.0, pressure));
        std::ostringstream out;
        table.Write(out);
        return Raw(out.str());
    }
    // The version byte and what every version holds before its pressure range: the title
    // block below version 7; graph flags 0, 1, 0, ... (six from version 4, else three);
    // page flags all 1 (four from version 4, else three); Min (0, 0) and Max (1, 50), from
    // version 4 also Min2 (0, 0) and Max2 (1, 900); from version 2 the default table.
    static CBETRecordBytes Head(std::uint8_t version)
    {
        const int graphWords = version >= 4 ? 6 : 3;
        const int pageWords = version >= 4 ? 4 : 3;
        CBETRecordBytes bytes;
        bytes.U8(version);
        if (version < 7)
            bytes.Titles();
        for (int i = 0; i < graphWords; ++i)
            bytes.U16(static_cast<std::uint16_t>(i % 2));
        for (int i = 0; i < pageWords; ++i)
            bytes.U16(1);
        bytes.Point(0, 0).Point(1, 50);
        if (version >= 4)
            bytes.Point(0, 0).Point(1, 900);
        if (version >= 2)
            bytes.DefaultTable();
        return bytes;
    }
};
