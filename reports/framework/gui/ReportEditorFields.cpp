/*
 * Adds check boxes and numeric ranges to a view, leaving out fields whose control the dialog
 * template lacks. AddRange builds on AddNumber and Tie, and each step accepts the null that a
 * left-out field gives.
 */
#include "reports/framework/gui/ReportEditorFields.h"

#include "resources/ResourceModule.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/minmax/VXMinMaxSubEditor.h"

namespace report_editor {

bool HasControl(const CVXBaseView& view, int controlId)
{
    const res::DialogTemplate* form = res::FindDialog(static_cast<unsigned int>(view.GetTemplateId()));
    return form != nullptr && form->FindControl(controlId) != nullptr;
}

CVXCheckField* AddCheck(CVXBaseView& view, int controlId, std::uint16_t* member, CVXCheckField* enabler)
{
    // The enabler must have been added earlier, since its pointer is needed here; if its own
    // control is absent, the box is added without any dependency.
    CVXCheckField* box = AddIfPresent(view, std::make_unique<CVXCheckField>(controlId, member));
    if (box != nullptr && enabler != nullptr)
        enabler->EnableWhenChecked(box, true);
    return box;
}

NumberField* AddNumber(CVXBaseView& view, const SNumber& number)
{
    auto field = std::make_unique<NumberField>(number.control, number.member, number.width, number.decimals,
                                               number.prompt, number.units, number.unit);
    NumberField* added = AddIfPresent(view, std::move(field));
    if (added != nullptr)
        added->SetRange(number.minimum, number.maximum);
    return added;
}

void AddRange(CVXBaseView& view, CVXCheckField* automatic, const SNumber& minimum, const SNumber& maximum, bool tied,
              bool offWithBox)
{
    NumberField* low = AddNumber(view, minimum);
    NumberField* high = AddNumber(view, maximum);
    // Either end may be missing on its own; the one that exists still follows the automatic box.
    if (automatic != nullptr)
        for (NumberField* field : {low, high})
            if (field != nullptr)
                automatic->EnableWhenUnchecked(field, offWithBox);
    if (tied)
        Tie(view, low, high);
}

void Tie(CVXBaseView& view, NumberField* minimum, NumberField* maximum)
{
    // With a gap of 0 the ends may be equal: 5 and 5 pass, 6 and 5 do not.
    if (minimum != nullptr && maximum != nullptr)
        new CVXMinMaxSubEditor<double>(&view, minimum, maximum, 0.0);
}

}  // namespace report_editor
