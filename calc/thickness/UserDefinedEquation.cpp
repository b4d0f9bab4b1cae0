/*
 * Implements the thickness curve given by a user's own points: editing them, storing them with a
 * name, and showing them in reports. Pressures and thicknesses are two parallel vectors in the
 * base class, so each edit that moves points must treat both alike. Every edit ends by rebuilding
 * the interpolation, directly or through SetPoints; without that the curve would answer from
 * earlier points. Writing goes through GetPoints, which shares its capped count with
 * GetStoredSize.
 */
#include "calc/thickness/UserDefinedEquation.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "isotherm/numeric/NumVectorOfValues.h"
#include "calc/thickness/ThicknessTexts.h"
#include "core/io/BinaryIO.h"
#include "core/quantities/QuantityTypes.h"
#include "reports/model/tables/ReportParamTable.h"
#include "storage/reflection/VXPoint.h"

namespace {

// Version 3 stored the name as a fixed 40-byte ANSI field.
constexpr int kAnsiNameBytes = 40;

}  // namespace

// No name id is passed and no points are set; Reset supplies the name and a first point.
UserDefinedEquation::UserDefinedEquation() : Equation(UserTable, 0) {}

void UserDefinedEquation::Reset()
{
    m_name = CStr(thickness_text::UserTableName);
    RebuildInterpolation();
    // One point alone makes no curve: the interpolation stays empty and Evaluate answers -1 until
    // a second is added.
    AppendPoint(DPressureRel::StaticFormatter().GetMinimum(), DThickness::StaticFormatter().GetMinimum());
}

unsigned UserDefinedEquation::StoredPointCount() const
{
    // Only full pairs count, up to the record's limit. The size and the written body both rely on
    // this number, so they agree.
    const unsigned n = std::min(GetPressures().GetCount(), GetThicknesses().GetCount());
    return std::min(n, kMaxStoredPoints);
}

std::size_t UserDefinedEquation::GetStoredSize() const
{
    // The 3 is the version byte and the u16 count. With 18-byte points, two points take 3 + 36 =
    // 39 bytes before the name.
    return 3 + kPointSize * StoredPointCount() + static_cast<std::size_t>(m_name.GetStreamSize());
}

std::uint16_t UserDefinedEquation::ReadBody(std::istream& in)
{
    std::uint16_t count = 0;
    if (!ReadLE(in, count))
        return 0;
    // Points are taken as they arrive, so a count the bytes do not back claims nothing,
    // and a table cut short keeps the points read so far.
    std::vector<double> pressures;
    std::vector<double> thicknesses;
    for (unsigned i = 0; i < count; ++i) {
        CVXPoint point;
        if (!point.ReadBody(in) || in.fail())
            break;
        pressures.push_back(point.X());
        thicknesses.push_back(point.Y());
    }
    // The points are set before the stream is tested, so a table cut short keeps its whole points
    // even though the read reports failure.
    SetPoints(ToNumVector(pressures), ToNumVector(thicknesses));
    if (in.fail())
        return 0;

    // The version decides the form of the name: none below 3, a fixed ANSI field in 3, and a CStr
    // record after that.
    const std::uint8_t version = GetVersionMember();
    if (version < 3)
        m_name = CStr(thickness_text::UserTableName);
    else if (version == 3)
        m_name.ReadAnsi(in, kAnsiNameBytes);
    else
        m_name.Read(in);
    SetType();
    return StreamOk(in);
}

std::uint16_t UserDefinedEquation::WriteBody(std::ostream& out) const
{
    TDynamicTable<CVXPoint> points;
    GetPoints(points);
    // The count comes from the table just filled, so it matches the number of points that follow.
    WriteLE(out, points.GetCount());
    for (const CVXPoint& point : points)
        point.WriteBody(out);
    m_name.Write(out);
    return StreamOk(out);
}

std::wostream& UserDefinedEquation::WriteFormula(std::wostream& out, const UserDefinedEquation& equation)
{
    out << CStr(thickness_text::UserFormulaPrefix).ToWide() << equation.GetName().ToWide();
    // ThicknessFormulaText cuts the text at this null.
    return out << L'\0';
}

void UserDefinedEquation::WriteParameterTable(CReportParamTable& table) const
{
    table.AddRow(static_cast<int>(thickness_text::UserTable), CStr(L" "));
    // The report lists every pair, without the limit that applies to a stored record.
    const unsigned n = std::min(GetPressures().GetCount(), GetThicknesses().GetCount());
    for (unsigned i = 0; i < n; ++i) {
        const TFormattedNumeric<double> pressure(DPressureRel::StaticFormatter(), GetPressures()[i]);
        const TFormattedNumeric<double> thickness(DThickness::StaticFormatter(), GetThicknesses()[i]);
        // Rows are numbered from 1, so index 0 is labelled "1: " and its pressure.
        const CStr name = CStr(std::to_wstring(i + 1).c_str()) + L": " + pressure.FormatWithUnits();
        table.AddRow(name, thickness.FormatWithUnits());
    }
}

void UserDefinedEquation::AppendPoint(double pressure, double thickness)
{
    // The pressure count sets the new length of both vectors and the slot the point goes into.
    const unsigned n = GetPressures().GetCount();
    Pressures().Resize(n + 1);
    Thicknesses().Resize(n + 1);
    Pressures()[n] = pressure;
    Thicknesses()[n] = thickness;
    RebuildInterpolation();
}

void UserDefinedEquation::InsertPoint(double pressure, double thickness, int index)
{
    const unsigned n = GetPressures().GetCount();
    // Only the place of an existing point is accepted, so an index equal to the count is refused;
    // AppendPoint adds at the end.
    if (index < 0 || static_cast<unsigned>(index) >= n)
        return;
    Pressures().Resize(n + 1);
    Thicknesses().Resize(n + 1);
    // Moving from the end down copies each value before its slot is overwritten. With 3 points and
    // index 1, slot 2 goes to 3 and slot 1 to 2, which frees slot 1.
    for (unsigned i = n; i > static_cast<unsigned>(index); --i) {
        Pressures()[i] = Pressures()[i - 1];
        Thicknesses()[i] = Thicknesses()[i - 1];
    }
    Pressures()[index] = pressure;
    Thicknesses()[index] = thickness;
    RebuildInterpolation();
}

void UserDefinedEquation::DeletePoint(int index)
{
    const unsigned n = GetPressures().GetCount();
    // This also refuses any index on an empty table, so n - 1 below cannot wrap around.
    if (index < 0 || static_cast<unsigned>(index) >= n)
        return;
    // Later points move down one place: with 3 points and index 0, slot 1 goes to 0 and slot 2 to
    // 1, and the spare last slot is then cut off.
    for (unsigned i = static_cast<unsigned>(index); i + 1 < n; ++i) {
        Pressures()[i] = Pressures()[i + 1];
        Thicknesses()[i] = Thicknesses()[i + 1];
    }
    Pressures().Resize(n - 1);
    Thicknesses().Resize(n - 1);
    // When fewer than two points are left, this empties the interpolation.
    RebuildInterpolation();
}

void UserDefinedEquation::ClearPoints()
{
    SetPoints(CNumVector<double>(), CNumVector<double>());
}

void UserDefinedEquation::SetPressureAt(double value, int index)
{
    if (index < 0 || static_cast<unsigned>(index) >= GetPressures().GetCount())
        return;
    // The point keeps its place in the table, whatever its new pressure.
    Pressures()[index] = value;
    RebuildInterpolation();
}

void UserDefinedEquation::SetThicknessAt(double value, int index)
{
    if (index < 0 || static_cast<unsigned>(index) >= GetThicknesses().GetCount())
        return;
    Thicknesses()[index] = value;
    RebuildInterpolation();
}

void UserDefinedEquation::GetPoints(TDynamicTable<CVXPoint>& points) const
{
    // Clearing first makes the result replace the caller's points rather than add to them.
    points.Clear();
    const unsigned n = StoredPointCount();
    for (unsigned i = 0; i < n; ++i)
        points.Append(CVXPoint(GetPressures()[i], GetThicknesses()[i]));
}
