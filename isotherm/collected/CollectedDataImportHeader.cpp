// The header of a text isotherm: which units its two columns hold.

#include <array>
#include <istream>
#include <string>

#include "isotherm/collected/CollectedDataImport.h"
#include "isotherm/numeric/NumberPairText.h"

namespace {

// Choices of GasPressure_T and GasAmountAdsorbed_T.
constexpr std::uint16_t kKilopascal = 32;
constexpr std::uint16_t kMillibar = 33;
constexpr std::uint16_t kMillimetreHg = 34;
constexpr std::uint16_t kMillimolePerGram = 26;
constexpr std::uint16_t kCubicCentimetrePerGram = 27;
// "Relative" converts nothing; its choice is never used.
constexpr std::uint16_t kRelativeChoice = 0;

constexpr std::array<SImportKeyword, 4> kPressureKeywords{{
    {"Relative", kRelativeChoice},
    {"mmHg", kMillimetreHg},
    {"kPa", kKilopascal},
    {"mbar", kMillibar},
}};
// The superscript three is the single byte 0xB3 of the file's code page.
constexpr std::array<SImportKeyword, 3> kQuantityKeywords{{
    {"cm3/g", kCubicCentimetrePerGram},
    {"cm\xB3/g", kCubicCentimetrePerGram},
    {"mmol/g", kMillimolePerGram},
}};

// Whether a line ends between the two positions of the stream.
bool LineEndsBetween(std::istream& in, long long from, long long to)
{
    in.clear();
    in.seekg(from);
    for (long long at = from; at < to; ++at) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof() || c == '\n' || c == '\r')
            return true;
    }
    return false;
}

}  // namespace

SFoundKeyword FindUniqueKeyword(std::istream& in, std::span<const SImportKeyword> keywords)
{
    SFoundKeyword result;
    for (const SImportKeyword& keyword : keywords) {
        const long long position = FindKeyword(in, keyword.keyword, 0);
        if (position < 0)
            continue;
        if (result.found)
            return {};
        const auto length = static_cast<long long>(keyword.keyword.size());
        result = {true, keyword.choice, position - length, position};
    }
    return result;
}

SIsothermTextHeader ReadIsothermTextHeader(std::istream& in)
{
    SIsothermTextHeader header;
    const SFoundKeyword pressure = FindUniqueKeyword(in, kPressureKeywords);
    const SFoundKeyword quantity = FindUniqueKeyword(in, kQuantityKeywords);
    if (!pressure.found || !quantity.found)
        return header;
    header.relative = pressure.choice == kRelativeChoice;
    const bool absoluteNamed = FindKeyword(in, "Absolute", 0) >= 0;
    if (absoluteNamed == header.relative)
        return header;
    if (quantity.start < pressure.position || LineEndsBetween(in, pressure.position, quantity.start))
        return header;

    // The data starts on the line after the pressure keyword's.
    in.clear();
    in.seekg(pressure.position);
    std::string rest;
    std::getline(in, rest);
    header.valid = !in.bad();
    header.pressureChoice = pressure.choice;
    header.quantityChoice = quantity.choice;
    in.clear();
    return header;
}
