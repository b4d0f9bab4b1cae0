// What the user is told after a text isotherm import.

#include <array>

#include "core/text/Format.h"
#include "core/text/Str.h"
#include "isotherm/collected/CollectedDataImport.h"
#include "isotherm/numeric/NumberPairText.h"

namespace {

// Builds the texts for the outcome of a text isotherm import from numbered texts, and leaves
// showing them to the caller. There are two separate paths: IsothermImportRefusal words the first
// faulty line, while IsothermImportMessage compares the points read with the points stored.
// CGasAdsCollectedData::ImportText uses one of them per import, since it returns straight after a
// refusal. An empty result from IsothermImportMessage means that no warning is due.
constexpr unsigned kNotImported = 8129;      // %1% the file
constexpr unsigned kNotAllImported = 8130;   // %1% the file
constexpr unsigned kSummaryTitle = 8131;
constexpr unsigned kFormatIntro = 8132;
constexpr unsigned kFormatIntroEnd = 8133;
constexpr std::array<unsigned, 7> kFormatRules{8134, 8135, 8136, 8137, 8138, 8139, 8140};
constexpr unsigned kReadCount = 8141;        // %1%
constexpr unsigned kStoredCount = 8142;      // %1%
constexpr unsigned kExcessCount = 8143;      // %1%
constexpr unsigned kExcessHint = 8144;
constexpr unsigned kExcessHintEnd = 8145;
constexpr unsigned kNothingStored = 8146;
constexpr unsigned kRefusedLine = 39150;       // %1% the line, %2% what is wrong there
constexpr unsigned kNotANumber = 39151;        // %1% the token
constexpr unsigned kOneNumber = 39152;
constexpr unsigned kMoreThanTwoNumbers = 39153;  // %1% the third number
constexpr unsigned kRelativeOutOfRange = 39154;  // %1% the pressure
constexpr unsigned kPressureNotAbove0 = 39155;   // %1% the pressure
constexpr unsigned kLineTooLong = 39156;         // %1% the longest line
constexpr unsigned kTooManyPoints = 39157;       // %1% the most points
constexpr unsigned kNoPoints = 39158;
constexpr unsigned kNothingImported = 39159;
constexpr unsigned kQuantityNegative = 39860;  // %1% the quantity
constexpr unsigned kQuantityTooLarge = 39861;  // %1% the quantity, %2% the most taken
// One line left over is the turning point that belongs to both branches: no warning.
constexpr std::size_t kExcessWorthWarning = 2;

const CStr kBreak(u"\n");
const CStr kGap(u"\n\n");

// Serves texts with a single placeholder. The texts with two, kRefusedLine and kQuantityTooLarge,
// chain their arguments on LoadFormat in the order of the placeholders.
CStr Filled(unsigned id, const CStr& text) { return CStr(LoadFormat(id) % text.ToWide()); }
CStr Filled(unsigned id, std::size_t count) { return CStr(LoadFormat(id) % count); }

// A token of the file's bytes (its ANSI code page) as the user reads it.
CStr FileToken(const std::string& token)
{
    CStr text;
    text = token;
    return text;
}

// Gives the reason alone, without the line number. NoPoints yields an empty text because it
// belongs to no line; IsothermImportRefusal words it separately.
CStr LineFaultText(const SIsothermLineFault& fault, std::size_t maxPoints, const CStr& mostQuantity)
{
    switch (fault.kind) {
    case EIsothermLineFault::NotANumber:
        return Filled(kNotANumber, FileToken(fault.token));
    case EIsothermLineFault::OneNumber:
        return CStr(kOneNumber);
    case EIsothermLineFault::MoreThanTwoNumbers:
        return Filled(kMoreThanTwoNumbers, FileToken(fault.token));
    case EIsothermLineFault::RelativeOutOfRange:
        return Filled(kRelativeOutOfRange, FileToken(fault.token));
    case EIsothermLineFault::PressureNotAbove0:
        return Filled(kPressureNotAbove0, FileToken(fault.token));
    case EIsothermLineFault::QuantityNegative:
        return Filled(kQuantityNegative, FileToken(fault.token));
    case EIsothermLineFault::QuantityTooLarge:
        // The token comes first and the limit second: a quantity of 12000 in a cm3/g file gives
        // "12000" and "10000 cm3/g".
        return CStr(LoadFormat(kQuantityTooLarge) % FileToken(fault.token).ToWide() % mostQuantity.ToWide());
    case EIsothermLineFault::LineTooLong:
        return Filled(kLineTooLong, NNumberPairText::MaxLineLength);
    case EIsothermLineFault::TooManyPoints:
        return Filled(kTooManyPoints, maxPoints);
    case EIsothermLineFault::NoPoints:
    case EIsothermLineFault::None:
        break;
    }
    return CStr();
}

// Needs stored to be no larger than read, because the unsigned difference would wrap around. Both
// branches that call it ensure this.
CStr Summary(std::size_t read, std::size_t stored)
{
    return Filled(kReadCount, read) + kBreak + Filled(kStoredCount, stored) + kBreak +
           Filled(kExcessCount, read - stored);
}

}  // namespace

CStr IsothermImportMessage(const CStr& name, bool headerValid, std::size_t read, std::size_t stored)
{
    // Tested first because ImportText passes 0 read and 0 stored for an invalid header, which
    // would otherwise end in the branch for nothing stored.
    if (!headerValid) {
        CStr text = Filled(kNotImported, name) + kGap + CStr(kFormatIntro) + kBreak + CStr(kFormatIntroEnd) + kGap;
        for (const unsigned rule : kFormatRules)
            text += CStr(rule) + kBreak;
        return text;
    }
    // Must come before the test on the excess: with 1 point read and 0 stored, 1 >= 0 + 2 is false
    // and the lost import would go unreported.
    if (stored == 0)
        return Filled(kNotImported, name) + kGap + CStr(kSummaryTitle) + kGap + Summary(read, stored) + kGap +
               CStr(kNothingStored);
    // With 38 points stored, 40 read gives a warning and 39 does not. Adding to stored, instead of
    // subtracting it from read, avoids an unsigned wrap.
    if (read >= stored + kExcessWorthWarning)
        return Filled(kNotAllImported, name) + kGap + CStr(kSummaryTitle) + kGap + Summary(read, stored) + kGap +
               CStr(kExcessHint) + kBreak + CStr(kExcessHintEnd);
    return CStr();
}

CStr IsothermImportRefusal(const CStr& name, const SIsothermLineFault& fault, std::size_t maxPoints,
                           const CStr& mostQuantity)
{
    const CStr where = fault.kind == EIsothermLineFault::NoPoints
                           ? CStr(kNoPoints)
                           : CStr(LoadFormat(kRefusedLine) % fault.line %
                                  LineFaultText(fault, maxPoints, mostQuantity).ToWide());
    return Filled(kNotImported, name) + kGap + where + kGap + CStr(kNothingImported);
}
