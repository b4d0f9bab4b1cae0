/*
 * Converts thickness curves between paired number vectors and text files. Loading runs from
 * ReadCurveFile through ReadCurve to the number-table reader, which calls CurvePointRange to judge
 * each pair; saving runs from WriteCurveFile through FormatCurve. A refused text is reported
 * through its fault, which CurveRefusal turns into a message for the user.
 */
#include "calc/thickness/ThicknessCurveFile.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "isotherm/numeric/NumVectorOfValues.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "isotherm/numeric/NumberTableLines.h"
#include "platform/AtomicFile.h"

namespace thickness_file {

namespace {

constexpr unsigned kCurveNotLoaded = 39742;       // %1% the file
constexpr unsigned kTableKeepsItsPoints = 39743;
constexpr unsigned kRelativePressureRange = 39881;  // %1% the pressure
constexpr unsigned kThicknessRange = 39882;         // %1% the thickness

// The pressure is tested first, so when IsAcceptedPoint then fails the thickness must be the
// cause. Index 0 goes with the pressure and 1 with the thickness: (1.0, 5) gives 0, (0.5, 0) gives
// 1. The negated test also refuses a NaN pressure.
STablePairRange CurvePointRange(double pressure, double thickness)
{
    if (!(pressure > 0.0 && pressure < 1.0))
        return {0, kRelativePressureRange};
    if (!IsAcceptedPoint(pressure, thickness))
        return {1, kThicknessRange};
    return {};
}

// The shortest "C" text that reads back to the same double: a simple value looks as
// a default stream writes it ("0.1", "4", "1e-09"), and no digit is lost, so a point
// near a range limit never rounds onto it and drops out when the file is loaded again.
void AppendCurveNumber(std::string& out, double value)
{
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

}  // namespace

bool IsAcceptedPoint(double pressure, double thickness)
{
    return pressure > 0.0 && pressure < 1.0 && thickness > 0.0 &&
           thickness < DThickness::StaticFormatter().GetMaximum();
}

STableLineFault ReadCurve(std::istream& in, CNumVector<double>& pressures, CNumVector<double>& thicknesses)
{
    const SNumberTable table = ReadWholeNumberTable(in, CurvePointRange);
    // Leaving before the assignments keeps the caller's vectors as they were.
    if (table.fault.kind != ETableLineFault::None)
        return table.fault;
    pressures = ToNumVector(table.first);
    thicknesses = ToNumVector(table.second);
    return {};
}

bool ReadCurveFile(const std::filesystem::path& path, CNumVector<double>& pressures, CNumVector<double>& thicknesses,
                   STableLineFault& fault)
{
    std::string text;
    if (!ReadTableFile(path, text))
        return false;
    std::istringstream in(std::move(text));
    // A refused text still returns true, so the caller must look at the fault as well as the
    // result.
    fault = ReadCurve(in, pressures, thicknesses);
    return true;
}

CStr CurveRefusal(const CStr& name, const STableLineFault& fault)
{
    return CStr(LoadFormat(kCurveNotLoaded) % name.ToWide()) + CStr(u"\n\n") + TableLineFaultText(fault) +
           CStr(u"\n\n") + CStr(kTableKeepsItsPoints);
}

std::string FormatCurve(const CNumVector<double>& pressures, const CNumVector<double>& thicknesses)
{
    std::string out;
    const unsigned n = std::min(pressures.GetCount(), thicknesses.GetCount());
    // This is only a guess at the line length; longer lines make the string grow.
    out.reserve(std::size_t{n} * 24);
    for (unsigned i = 0; i < n; ++i) {
        AppendCurveNumber(out, pressures[i]);
        out += '\t';
        AppendCurveNumber(out, thicknesses[i]);
        out += "\r\n";
    }
    return out;
}

bool WriteCurveFile(const std::filesystem::path& path, const CNumVector<double>& pressures,
                    const CNumVector<double>& thicknesses)
{
    return platform::WriteFileAtomically(path, FormatCurve(pressures, thicknesses));
}

}  // namespace thickness_file
