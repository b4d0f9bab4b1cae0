/*
 * Fills, stores and prints a table of saturation pressure and temperature pairs, whose list lives
 * in the CPsatVsT base. Read takes the version byte, puts it in the version member and hands over
 * to ReadBody, which picks the layout by that member, so the member must be set first. The writers
 * walk the pairs by index: the binary record and the XML carry the stored values, the report rows
 * the user's units.
 */
#include "isotherm/psat/PsatVsTDC.h"

#include <pugixml.hpp>

#include <istream>
#include <ostream>

#include "core/data/DynamicTable.h"
#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/xml/XmlElementWriter.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTablePlace.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "storage/reflection/VXPoint.h"

namespace {

// Nitrogen around its normal boiling point: Psat (mmHg), T (K).
constexpr NPsatVsT::SElement kNitrogen[] = {
    {600.193, 75.4},  {634.512, 75.85}, {674.383, 76.35}, {720.42, 76.9},   {742.119, 77.15},
    {759.833, 77.35}, {777.867, 77.55}, {805.525, 77.85}, {853.268, 78.35}, {903.122, 78.85},
};

// The form of versions 0 and 1: a table of points, x = Psat and y = T.
using CLegacyPointTable = TDynamicTableDC<CVXPoint, 0, 1>;

// Report table layout and texts.
constexpr std::uint16_t kReportColumns = 3;
constexpr std::int32_t kReportLeft = 75;
constexpr std::int32_t kReportRight = 775;
constexpr unsigned kTitleId = 3232;
constexpr unsigned kPressureTitleId = 3233;
constexpr unsigned kTemperatureTitleId = 3234;

}  // namespace

CPsatVsTDC::CPsatVsTDC()
{
    // Inside a constructor this virtual call reaches this class's version, even when a derived
    // object is being built.
    SetDefaults();
}

CPsatVsTDC::~CPsatVsTDC() = default;

void CPsatVsTDC::SetDefaults()
{
    // Without this the defaults would be added behind the pairs already held.
    Clear();
    for (const NPsatVsT::SElement& pair : kNitrogen)
        Add(pair.psat, pair.temperature);
}

std::size_t CPsatVsTDC::GetStoredSize() const
{
    // One version byte and the u32 count make 5, and each pair adds two 8-byte doubles: the ten
    // defaults take 165 bytes.
    return 5 + 16 * static_cast<std::size_t>(GetCount());
}

std::uint16_t CPsatVsTDC::Read(std::istream& in)
{
    // The general rule, but version 0 is a layout of its own.
    std::uint8_t version = 0;
    const bool gotByte = ReadLE(in, version);
    SetVersionMember(version);
    if (gotByte && version <= CurrentVersion) {
        if (const std::uint16_t result = ReadBody(in))
            return result;
    }
    // Reached on a missing byte, a newer version or a failed body. ReadBody may have left the
    // table empty or part filled, so the defaults replace whatever is there.
    in.setstate(std::ios::failbit);
    SetDefaults();
    return 0;
}

std::uint16_t CPsatVsTDC::ReadBody(std::istream& in)
{
    if (GetVersionMember() < 2) {
        CLegacyPointTable points;
        const bool read = points.ReadBody(in) != 0;
        // The points were read into a table of their own, so a failed read leaves this one empty
        // rather than mixed.
        Clear();
        if (read) {
            for (const CVXPoint& point : points)
                Add(point.X(), point.Y());
        }
        return StreamOk(in);
    }

    std::uint32_t count = 0;
    // The old pairs are cleared only after the count has arrived.
    if (!ReadLE(in, count))
        return 0;
    Clear();
    // Pairs past the tenth are read (they belong to the record) but not kept.
    for (std::uint32_t i = 0; i < count; ++i) {
        double psat = 0;
        double temperature = 0;
        // A pair is added only when both halves were read. The break also ends the loop early when
        // a damaged count promises far more pairs than the stream holds.
        if (!ReadLE(in, psat) || !ReadLE(in, temperature))
            break;
        Add(psat, temperature);
    }
    return StreamOk(in);
}

std::uint16_t CPsatVsTDC::WriteBody(std::ostream& out) const
{
    WriteLE(out, static_cast<std::uint32_t>(GetCount()));
    for (int i = 0; i < GetCount() && !out.fail(); ++i) {
        WriteLE(out, GetPsat(i));
        WriteLE(out, GetTemperature(i));
    }
    return StreamOk(out);
}

void CPsatVsTDC::WriteXml(pugi::xml_node parent) const
{
    if (!parent)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        pugi::xml_node point = parent.append_child("point");
        // No unit conversion here: the numbers are the stored mmHg and K.
        point.append_child("saturationPressure").text().set(FormatXmlNumber(GetPsat(i)).c_str());
        point.append_child("temperature").text().set(FormatXmlNumber(GetTemperature(i)).c_str());
    }
}

CStr CPsatVsTDC::WriteReportRows(const SReportTablePlace& place, bool showTitles) const
{
    const CStr tableTitle(kTitleId);
    CReportColumnTable table(showTitles, &place.page, place.linkSlot, tableTitle, kReportColumns, kReportLeft,
                             kReportRight, place.model);
    // The first column carries the row numbers and has no title.
    table.SetColumnTitle(0, CStr());
    table.SetColumnTitle(1, CStr(LoadFormat(kPressureTitleId) % DPoPress::StaticFormatter().GetUnitsText()));
    table.SetColumnTitle(2, CStr(LoadFormat(kTemperatureTitleId) %
                                 DPsatTemperature::StaticFormatter().GetUnitsText()));
    for (std::uint16_t column = 0; column < kReportColumns; ++column)
        table.GetColumnInfo(column)->SetAlignment(kColumnAlignRight);

    DPoPress pressure;
    DPsatTemperature temperature;
    for (int i = 0; i < GetCount(); ++i) {
        // The raw value is the stored one; GetSecondText below gives it in the units named in the
        // column titles.
        pressure.SetRawValue(GetPsat(i));
        temperature.SetRawValue(GetTemperature(i));
        table.AddText(0, CStr(MakeFormat(CStr(u"%d")) % (i + 1)));
        table.AddText(1, pressure.GetSecondText());
        table.AddText(2, temperature.GetSecondText());
    }
    return tableTitle;
}
