#pragma once
// Stored bytes of Langmuir options records, field by field as each version lays them out,
// for the record tests and the fuzz seeds.

#include <initializer_list>
#include <sstream>
#include <string>

#include "conditions/tables/PressureTable.h"
#include "tests/support/LittleEndianBytes.h"

class CLangmuirRecordBytes : public TLittleEndianBytes<CLangmuirRecordBytes> {
public:
    // The title block of records before version 7: two 80-byte texts, u32, u16, u16.
    CLangmuirRecordBytes& Titles() { return Ansi("Title", 80).Ansi("", 80).U32(0).U16(0).U16(0); }
    // A stored pair: its coordinate count 2, then the two values.
    CLangmuirRecordBytes& Pair(double first, double second) { return U16(2).F64(first).F64(second); }
    // A pressure range: version 2, lower, upper, kind (1 relative).
    CLangmuirRecordBytes& Range(double lower, double upper, std::uint16_t kind = 0)
    {
        return U8(2).F64(lower).F64(upper).U16(kind);
    }
    // A report-pressure table in its own stored form, one row per (measured, pressure).
    CLangmuirRecordBytes& Table(std::initializer_list<std::pair<double, double>> rows, std::uint16_t kind = 1)
    {
        static const CTableReportList noReports;
        CPressureTable table(noReports);
        table.SetSize(0);
        table.SetPressureMode(kind);
        for (const auto& [measured, pressure] : rows) {
            CPressureData row(measured);
            *row.GetColumn(NPressureData::correctedPressure) = pressure;
            table.InsertRow(row, table.GetCount());
        }
        std::ostringstream out;
        table.Write(out);
        return Raw(out.str());
    }
    CLangmuirRecordBytes& DefaultTable()
    {
        return Table({{38, 38}, {76, 76}, {114, 114}, {152, 152}, {190, 190}, {228, 228}});
    }
    // The version byte and what every version holds before its pressure range: the title
    // block below version 7; from version 4 the twelve plot flag bytes (Langmuir x, y,
    // overlay 0, 0, 1; isotherm overlay 1, x 0, y 1) and the page words 1, 1, 1, 0, else
    // the three Langmuir flags (0, 0, 1) and the words 1, 1, 7; the Langmuir pairs x (5, 800)
    // and y (2, 40), from version 4 the isotherm pairs x (10, 700) and y (0, 300); from
    // version 2 the default table.
    static CLangmuirRecordBytes Head(std::uint8_t version)
    {
        CLangmuirRecordBytes bytes;
        bytes.U8(version);
        if (version < 7)
            bytes.Titles();
        if (version >= 4)
            bytes.U16(0).U16(0).U16(1).U16(1).U16(0).U16(1).U16(1).U16(1).U16(1).U16(0);
        else
            bytes.U16(0).U16(0).U16(1).U16(1).U16(1).U16(7);
        bytes.Pair(5, 800).Pair(2, 40);
        if (version >= 4)
            bytes.Pair(10, 700).Pair(0, 300);
        if (version >= 2)
            bytes.DefaultTable();
        return bytes;
    }
};
