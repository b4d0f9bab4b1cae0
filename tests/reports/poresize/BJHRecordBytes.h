#pragma once
// Stored bytes of BJH and Dollimore-Heal options records, field by field as each
// version lays them out; the graph options, the fixed pore table, the adsorbate
// factors and the columns written from their own stored layouts (the curves and the
// pressure range are the shared ones).

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "calc/thickness/ClosedFormEquations.h"
#include "core/text/Str.h"
#include "tests/reports/framework/ReportRecordBytes.h"

class CBJHRecordBytes : public TReportRecordBytes<CBJHRecordBytes> {
public:
    // The body of the plot options: five flags, the minimum and the maximum point.
    CBJHRecordBytes& PlotBody(std::array<std::uint16_t, 5> flags = {1, 1, 1, 1, 0}, double x1 = 1, double y1 = 1000)
    {
        for (std::uint16_t flag : flags)
            U16(flag);
        return U16(2).F64(0).F64(0).U16(2).F64(x1).F64(y1);
    }
    // A BJH graph's options: version, the plot body with its defaults, the overlay, the
    // axis and (from version 2) the kind.
    CBJHRecordBytes& Graph(std::uint16_t kind, std::uint16_t overlay = 0, std::uint16_t axis = 0,
                           std::uint8_t version = 2)
    {
        U8(version).PlotBody().U16(overlay).U16(axis);
        return version > 1 ? U16(kind) : *this;
    }
    // The fixed pore table: version 1, count, the ignored field, the default element, the elements.
    CBJHRecordBytes& FixedPores(const std::vector<double>& sizes, double defaultSize = 0)
    {
        U8(1).U16(static_cast<std::uint16_t>(sizes.size())).U16(0).F64(defaultSize);
        for (double size : sizes)
            F64(size);
        return *this;
    }
    // The adsorbate factors: version 1 and eight entries, the given ones first.
    CBJHRecordBytes& Adsorbates(const std::vector<std::pair<std::string, double>>& entries)
    {
        U8(1);
        for (std::size_t index = 0; index < 8; ++index) {
            const bool used = index < entries.size();
            U8(0xE0).Text(used ? entries[index].first : std::string()).F64(used ? entries[index].second : 0).F64(0);
        }
        return *this;
    }
    CBJHRecordBytes& Columns(std::array<std::uint16_t, 6> columns)
    {
        U8(1);
        for (std::uint16_t column : columns)
            U16(column);
        return *this;
    }
};
