#include "calc/thickness/ThicknessCurveFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <vector>

#include "isotherm/numeric/NumVectorOfValues.h"
#include "core/quantities/QuantityTypes.h"
#include "isotherm/numeric/NumberPairText.h"
#include "platform/AtomicFile.h"

namespace thickness_file {

namespace {

// The shortest "C" text that reads back to the same double: a simple value looks as
// a default stream writes it ("0.1", "4", "1e-09"), and no digit is lost, so a point
// near a range limit never rounds onto it and drops out when the file is loaded again.
void AppendCurveNumber(std::string& out, double value)
{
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

void ReadCurve(std::istream& in, CNumVector<double>& pressures, CNumVector<double>& thicknesses)
{
    std::vector<double> p;
    std::vector<double> t;
    char line[kMaxLineChars + 1];
    while (true) {
        in.getline(line, sizeof line);
        const std::streamsize got = in.gcount();
        if (got == 0 && !in.good())
            break;
        // A line longer than the buffer leaves the stream failed with the first 999
        // characters read: they are used and the reading ends.
        const bool cut = in.fail() && !in.eof();
        double pressure = 0.0;
        double thickness = 0.0;
        if (ParseNumberPair(std::string_view(line), pressure, thickness) && IsAcceptedPoint(pressure, thickness)) {
            p.push_back(pressure);
            t.push_back(thickness);
        }
        if (cut || !in.good())
            break;
    }
    pressures = ToNumVector(p);
    thicknesses = ToNumVector(t);
}

bool ReadCurveFile(const std::filesystem::path& path, CNumVector<double>& pressures,
                   CNumVector<double>& thicknesses)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
    ReadCurve(in, pressures, thicknesses);
    return true;
}

std::string FormatCurve(const CNumVector<double>& pressures, const CNumVector<double>& thicknesses)
{
    std::string out;
    const unsigned n = std::min(pressures.GetCount(), thicknesses.GetCount());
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
