#pragma once
// What the analyser's two manual-control views share: a placed widget found through its
// prototype's ring, a reading in the user's unit, the rule for showing the vacuum level
// and the unit types whose change re-formats the readings.

#include <cstdint>

#include "core/text/Str.h"

class CMCCtrlBorderText;
class CManualControlViewBase;
class CUnitsType;

// The picture type of the servo valve on both views.
inline constexpr std::uint32_t kServoPicture = 1;

// The widget a prototype placed with the index; null when none has it.
template <class Widget>
Widget* Placed(Widget* prototype, int index)
{
    if (!prototype || index < 0) return nullptr;
    auto* found = prototype->FindByIndex(static_cast<std::uint16_t>(index));
    return found == prototype ? nullptr : static_cast<Widget*>(found);
}

// The value (base units) as the quantity type shows it, one blank and its unit.
template <class Quantity>
CStr WithUnits(double value)
{
    Quantity quantity;
    quantity.SetRawValue(value);
    return quantity.FormatWithUnits();
}

// The vacuum gauge reads only below 950 with the manifold (or degas) pressure below 2;
// service mode shows it always.
inline bool IsVacuumLevelShown(double level, double pressure, bool serviceMode)
{
    return (level < 950 && pressure < 2) || serviceMode;
}

// The gas-pressure and absolute-temperature units: the views ask for every reading again.
bool ReformatsReadings(const CUnitsType& type);

// Gives a placed box a text; a box whose text changed is listed for redrawing.
void SetBoxText(CManualControlViewBase& view, CMCCtrlBorderText* prototype, int index, const CStr& text);
