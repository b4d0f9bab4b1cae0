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
    // The five default rows (0.05, 0.125, 0.2, 0.275, 0.35) in the table's own stored form.
    CBETRecordBytes& DefaultTable()
    {
        static const CTableReportList noReports;
        CPressureTable table(noReports);
        for (double pressure : {0.05, 0.125, 0.2, 0.275, 0.35})
            table.InsertRow(CPressureData(0.0, pressure));
        std::ostringstream out;
        table.Write(out);
        return Raw(out.str());
    }
};
