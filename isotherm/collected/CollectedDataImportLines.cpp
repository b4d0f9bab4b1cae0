// The data lines of a text isotherm: each line is either text to skip or exactly one
// point; the first line that is neither refuses the whole file, so that a mistyped
// number is never read as a part of itself nor a point silently left out.

#include <istream>
#include <string>
#include <string_view>

#include "isotherm/collected/CollectedDataImport.h"
#include "isotherm/numeric/NumberPairText.h"
#include "isotherm/numeric/NumberTableLines.h"

namespace {

SIsothermLineFault ImportLineFault(EIsothermLineFault kind, std::size_t line, std::string_view token = {})
{
    return {kind, line, std::string(token)};
}

// The point of one line that holds a number; a fault when it holds no point.
SIsothermLineFault ReadImportPoint(const std::vector<std::string_view>& tokens, std::size_t line, bool relative,
                                   double mostQuantity, double& pressure, double& quantity)
{
    using enum EIsothermLineFault;
    if (!ParseWholeNumber(tokens[0], pressure))
        return ImportLineFault(NotANumber, line, tokens[0]);
    if (tokens.size() < 2)
        return ImportLineFault(OneNumber, line);
    if (!ParseWholeNumber(tokens[1], quantity))
        return ImportLineFault(NotANumber, line, tokens[1]);
    for (std::size_t i = 2; i < tokens.size(); ++i)
        if (BeginsLikeNumber(tokens[i]))
            return ImportLineFault(MoreThanTwoNumbers, line, tokens[i]);
    if (relative && !(pressure > 0.0 && pressure <= 1.0))
        return ImportLineFault(RelativeOutOfRange, line, tokens[0]);
    if (!relative && !(pressure > 0.0))
        return ImportLineFault(PressureNotAbove0, line, tokens[0]);
    // The quantity is the user's: the reduction reproduces it, so a slip here would be
    // reported as the sample's isotherm (an infinite surface area, a negative capacity).
    if (quantity < 0.0)
        return ImportLineFault(QuantityNegative, line, tokens[1]);
    if (quantity > mostQuantity)
        return ImportLineFault(QuantityTooLarge, line, tokens[1]);
    return {};
}

}  // namespace

SIsothermTextPoints ReadIsothermTextPoints(std::istream& in, bool relative, std::size_t maxPoints,
                                           double mostQuantity)
{
    SIsothermTextPoints points;
    std::size_t line = LineNumberAtStreamPosition(in);
    std::string text;
    long long position = 0;
    for (;; ++line) {
        const ETableLineRead read = ReadTableLine(in, text, position);
        if (read == ETableLineRead::End)
            break;
        if (read == ETableLineRead::TooLong) {
            points.fault = ImportLineFault(EIsothermLineFault::LineTooLong, line);
            return points;
        }
        const std::vector<std::string_view> tokens = SplitTableLine(text);
        bool holdsNumber = false;
        for (const std::string_view token : tokens)
            holdsNumber = holdsNumber || BeginsLikeNumber(token);
        if (!holdsNumber)
            continue;  // blank, or words: a second header line, a remark
        double pressure = 0.0;
        double quantity = 0.0;
        points.fault = ReadImportPoint(tokens, line, relative, mostQuantity, pressure, quantity);
        if (points.fault.kind == EIsothermLineFault::None && points.pressures.size() == maxPoints)
            points.fault = ImportLineFault(EIsothermLineFault::TooManyPoints, line);
        if (points.fault.kind != EIsothermLineFault::None)
            return points;
        points.pressures.push_back(pressure);
        points.quantities.push_back(quantity);
    }
    if (points.pressures.empty())
        points.fault = ImportLineFault(EIsothermLineFault::NoPoints, 0);
    return points;
}
