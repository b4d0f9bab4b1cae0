/*
 * Turns the stored Po and temperature option numbers into text ids, report texts, editor labels
 * and the combined choice. The functions keep no state and take plain ints, so values outside the
 * enums can arrive; the name and report lookups answer those with the no-value text or an empty
 * string, and the combined choice falls back to 5. Texts that name the unit get it from
 * PoUnitLabel at each call.
 */
#include "conditions/pot/PoTempOptions.h"

#include <array>

#include "conditions/ConditionTextIds.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"

namespace {

// Both arrays are indexed by the PoEnum value, so their order must follow the enum: option 7
// displays 8756 and reports 6234.
constexpr std::array<unsigned int, 9> kPoDisplayIds{3460, 8750, 8751, 8752, 8753, 8754, 8755, 8756, 8757};
constexpr std::array<unsigned int, 9> kPoReportIds{6232, 6330, 8260, 6236, 6235, 6331, 8259, 6234, 8261};
constexpr unsigned int kMeasureIntervalFlaggedText = 6334;
constexpr unsigned int kTempEnteredText = 6232;
constexpr unsigned int kTempCalculatedMessage = 6333;
constexpr unsigned int kFirstPoLabel = 6260;
constexpr unsigned int kPort3AltLabel = 6253;

// Guards both arrays although it measures only the display one; the two must keep the same length.
bool IsPoOption(int poType)
{
    return poType >= 0 && poType < static_cast<int>(kPoDisplayIds.size());
}

}  // namespace

unsigned int PoTypeDisplayTextId(int poType)
{
    return IsPoOption(poType) ? kPoDisplayIds[static_cast<std::size_t>(poType)] : kConditionNoValueText;
}

unsigned int TempTypeDisplayTextId(int temperatureType)
{
    switch (temperatureType) {
    case 0: return 3460;
    case 1: return 3461;
    default: return kConditionNoValueText;
    }
}

CStr PoTypeReportText(int poType, bool flag1032)
{
    if (!IsPoOption(poType))
        return CStr();
    if (poType == static_cast<int>(PoEnum::MeasureInterval) && flag1032)
        return CStr(kMeasureIntervalFlaggedText);
    return CStr(kPoReportIds[static_cast<std::size_t>(poType)]);
}

CStr TempTypeReportText(int temperatureType)
{
    switch (temperatureType) {
    case 0: return CStr(kTempEnteredText);
    case 1: return CStr(LoadFormat(kTempCalculatedMessage) % PoUnitLabel().ToWide());
    default: return CStr();
    }
}

// Temperature option 0 with Po option 7 gives 3; temperature option 1 with Po option 1 gives 1. A
// pair without a choice of its own, such as 1 with 5, also gives 5, so the stored pair cannot
// always be recovered from the result.
int GetPoTempMode(int temperatureType, int poType)
{
    if (temperatureType == 0) {
        switch (poType) {
        case 1: return 4;
        case 2: return 10;
        case 3: return 7;
        case 4: return 6;
        case 5: return 8;
        case 6: return 9;
        case 7: return 3;
        default: return 5;
        }
    }
    if (temperatureType == 1) {
        switch (poType) {
        case 0: return 2;
        case 1: return 1;
        case 2: return 0;
        default: return 5;
        }
    }
    return 5;
}

CStr FormatPoTypeLabel(int poType, bool port3Wording)
{
    // The id is 6260 plus the option, with no range check here: option 4 loads 6264. Only option 3
    // can switch to 6253.
    const unsigned int id = (port3Wording && poType == static_cast<int>(PoEnum::MeasurePort3))
                                ? kPort3AltLabel
                                : kFirstPoLabel + static_cast<unsigned int>(poType);
    const std::wstring unit = PoUnitLabel().ToWide();
    return CStr(LoadFormat(id) % unit % unit % unit % unit);
}

CStr PoUnitLabel()
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(GasPo_T::Instance()), false);
}
