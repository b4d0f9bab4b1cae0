#pragma once
// The pieces the report option editors build their forms from: fields made only for the
// controls their template holds, plot switches that enable their option boxes, automatic
// switches that keep their axis range off while checked, and range pairs tied as minimum
// and maximum.

#include <cstdint>
#include <memory>

#include "core/units/UnitsTypeList.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/views/VXBaseView.h"

class CVXCheckField;

namespace report_editor {

using NumberField = CVXNumericEditField<double>;

// Whether the view's dialog template holds the control.
bool HasControl(const CVXBaseView& view, int controlId);

// Adds the field when its control exists; null (the field dropped) otherwise.
template <class Field>
Field* AddIfPresent(CVXBaseView& view, std::unique_ptr<Field> field)
{
    if (!field || !HasControl(view, field->GetControlId()))
        return nullptr;
    return view.AddField(std::move(field));
}

// A check box over a 16-bit member; with an enabler it is enabled while the enabler is
// checked (and off with it). Null without its control.
CVXCheckField* AddCheck(CVXBaseView& view, int controlId, std::uint16_t* member, CVXCheckField* enabler = nullptr);

// One number of a range: its control, the member, the fixed format, the labels, the unit
// and the accepted range (in base units).
struct SNumber {
    int control;
    double* member;
    int width;
    int decimals;
    int prompt;
    int units;
    CUnitsTypeList unit;
    double minimum;
    double maximum;
};

// A numeric field over a plain member with its own format and range; null without its
// control.
NumberField* AddNumber(CVXBaseView& view, const SNumber& number);

// The minimum and maximum of one axis, enabled while the automatic box is not checked
// (and, with offWithBox, off while the box is) and, when tied, kept in order (the field
// just edited in error state 5 while the minimum exceeds the maximum).
void AddRange(CVXBaseView& view, CVXCheckField* automatic, const SNumber& minimum, const SNumber& maximum,
              bool tied, bool offWithBox = true);

// A range end dragged on a graph (display units) as the quantity Q's base value: held to
// the quantity's range first, since SetClamped keeps a value shown outside it unchanged
// and the fields would then hold a value they refuse.
template <class Q>
double DraggedValue(double display)
{
    const auto& format = Q::StaticFormatter();
    const double low = format.ToDisplay(format.GetMinimum());
    const double high = format.ToDisplay(format.GetMaximum());
    Q value;
    return value.SetClamped(display < low ? low : (display > high ? high : display));
}

// Ties two fields as minimum and maximum (gap 0) when both exist.
void Tie(CVXBaseView& view, NumberField* minimum, NumberField* maximum);

}  // namespace report_editor
