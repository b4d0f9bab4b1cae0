#pragma once
// Stored bytes of the DFT options records, field by field: the smoothing, the model,
// the page list with its tables and graphs.

#include <array>
#include <string>
#include <vector>

#include "reports/model/options/GraphAxisOptions.h"
#include "tests/reports/framework/ReportRecordBytes.h"

class CDFTRecordBytes : public TReportRecordBytes<CDFTRecordBytes> {
public:
    // The smoothing, version 3: selected index, the fifteen values, the weighting switch.
    CDFTRecordBytes& Smoothing(std::uint16_t selected = 0, std::uint16_t weighted = 1)
    {
        U8(3).U16(selected);
        for (double value : {0.0, 1e-5, 3.16e-5, 1e-4, 3.16e-4, 0.001, 0.00316, 0.01, 0.0316, 0.1, 0.316, 1.0, 3.16,
                             10.0, 0.2})
            F64(value);
        return U16(weighted);
    }
    // A model, version 2: category, method, geometry, temperature, gas, identifier, type
    // text, description.
    CDFTRecordBytes& Model(std::uint16_t category, const std::string& gas = {}, const std::string& identifier = {},
                           double temperature = 0.0)
    {
        U8(2).U16(category).U16(0).U16(0).F64(temperature);
        return Text(gas).Text(identifier).Text(std::string()).Text(std::string());
    }
    // The list's head: version 1 and the count.
    CDFTRecordBytes& List(std::uint16_t count) { return U8(1).U16(count); }
    // A present entry's mark.
    CDFTRecordBytes& Present() { return U16(0); }
    CDFTRecordBytes& PlainPage(std::uint16_t enabled = 1) { return Present().U8(1).U16(enabled); }
    CDFTRecordBytes& PoreTable(std::array<std::uint16_t, 6> columns = {1, 3, 2, 7, 6, 0}, std::uint16_t enabled = 1)
    {
        Present().U8(2).U16(enabled).U8(1);
        for (std::uint16_t column : columns)
            U16(column);
        return *this;
    }
    // A result graph: switch, plot type, second plot, then the two axes as their own
    // record writes them (their layout is the axis options' own).
    CDFTRecordBytes& Graph(const CGraphAxisOptions& x, const CGraphAxisOptions& y, std::uint16_t secondPlot = 1,
                           std::int16_t plotType = 0, std::uint16_t enabled = 1, std::uint8_t version = 2)
    {
        Present().U8(version).U16(enabled).I16(plotType).U16(secondPlot);
        return Axis(x).Axis(y);
    }
    CDFTRecordBytes& Axis(const CGraphAxisOptions& axis)
    {
        U8(2).U16(axis.autoScale).F64(axis.minimum.GetValue()).F64(axis.maximum.GetValue());
        return U16(axis.axisKind);
    }
};
