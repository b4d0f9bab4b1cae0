/*
 * Stores pore sizes as plain little-endian numbers and lays them out as rows for a report's
 * options. The element class reads and writes a single size, while the table class supplies the
 * defaults and the display rows. Sizes stay in base units in memory and in the record; conversion
 * happens only while the rows are built.
 */
#include "calc/reference/FixedPoreTable.h"

#include <istream>
#include <ostream>

#include "calc/reference/ReferenceTexts.h"
#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/tables/ReportParamTable.h"

CFixedPoreData::~CFixedPoreData() = default;

std::uint16_t CFixedPoreData::ReadBody(std::istream& in)
{
    double read = 0.0;
    if (!ReadLE(in, read))
        return 0;
    // Assigned only after a complete read, so a cut record leaves the previous size in place.
    value = read;
    return StreamOk(in);
}

std::uint16_t CFixedPoreData::WriteBody(std::ostream& out) const
{
    WriteLE(out, value);
    return StreamOk(out);
}

CFixedPoreTable::~CFixedPoreTable() = default;

void CFixedPoreTable::Reset()
{
    // The size comes first because the two assignments below need elements 0 and 1 to exist.
    SetSize(2);
    m_elements[0].value = kDefaultLargest;
    m_elements[1].value = kDefaultSmallest;
}

void CFixedPoreTable::AddOptionsRows(CReportParamTable& table) const
{
    const CBaseUnits& units = GetBaseUnits();
    const CUnitsTypeList poreDimension(BJHPoreDim_T::Instance());
    const CUnitsTypeList smallLength(SmallLength_T::Instance());
    const CUnitsTypeList poreSize = MakeUnitsTypeList(BJHPoreDim_T::Instance(), SmallLength_T::Instance());
    const CStr lengthLabel = units.GetLabel(smallLength, true);

    table.AddRow(static_cast<int>(reference_text::PoreTableTitle), CStr(u" "));
    table.AddRow(CStr(u" "), CStr(LoadFormat(reference_text::PoreUnitsFormat) % units.GetLabel(poreDimension, false).ToWide() %
                                  lengthLabel.ToWide()));
    // Rows are named from 0, so a table of two sizes gives rows "0" and "1". Each passes the same
    // length label that the units row above has already shown.
    for (std::uint16_t i = 0; i < GetCount(); ++i)
        table.AddNumberRow(CStr(MakeFormat(L"%d") % static_cast<int>(i)), 2, units.ToDisplay(GetAt(i).value, poreSize),
                           &lengthLabel);
    table.AddBlankRow();
}
