/*
 * Puts the user parameters on a form, bound directly to the list's elements. A template with the
 * first switch control gets editable rows; one without it gets static names, and
 * ShowUserParameters then hides the rows marked hidden.
 */
#include "sample/gui/UserParameterFields.h"

#include <cstdint>
#include <memory>

#include "core/units/UnitsTypeList.h"
#include "sample/info/UserParameter.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/edit/VXTextEditField.h"
#include "ui/views/SubEditor.h"
#include "ui/views/VXBaseView.h"

using namespace user_parameter_ids;

namespace {

constexpr int kNameLength = 16;
constexpr int kValueWidth = 9;
constexpr int kValuePrecision = 3;
constexpr double kLowest = -1000.0;
constexpr double kHighest = 1000.0;

CVXNumericEditField<double>* AddValueField(CSubEditor& fields, int row, CUserParameter& parameter)
{
    auto field = std::make_unique<CVXNumericEditField<double>>(kFirstValue + row, &parameter.value, kValueWidth,
                                                                kValuePrecision, 0, 0, CUnitsTypeList());
    field->SetRange(kLowest, kHighest);
    CVXNumericEditField<double>* raw = field.get();
    // The view takes the field over through release, so raw, saved beforehand, is returned only if
    // AddField accepted it.
    return fields.AddField(field.release()) ? raw : nullptr;
}

}  // namespace

CSubEditor* CreateUserParameterFields(CUserParameterList& parameters, CVXBaseView& view)
{
    // A template without the first name control has no place for the parameters, so nothing is
    // built.
    if (view.GetDlgItem(kFirstName) == nullptr)
        return nullptr;
    const bool editable = view.GetDlgItem(kFirstSwitch) != nullptr;
    auto* fields = new CSubEditor(&view);
    for (int row = 0; row < kRows; ++row) {
        // A row beyond the table's count binds its default element.
        CUserParameter& parameter = parameters.GetAt(static_cast<std::uint16_t>(row));
        if (!editable) {
            // The static field has no data bound to it; ShowUserParameters sets its text later.
            fields->AddField(new CVXStaticField(kFirstName + row));
            AddValueField(*fields, row, parameter);
            continue;
        }
        // A ticked box means hidden, so the name and value can be edited only while it is clear.
        auto* check = new CVXCheckField(kFirstSwitch + row, &parameter.hidden);
        if (!fields->AddField(check))
            continue;
        auto* name = new CVXTextEditField(kFirstName + row, &parameter.name, kNameLength);
        if (fields->AddField(name))
            check->EnableWhenUnchecked(name);
        if (CVXField* value = AddValueField(*fields, row, parameter))
            check->EnableWhenUnchecked(value);
    }
    view.InitFields();
    if (!editable)
        ShowUserParameters(parameters, view);
    return fields;
}

void ShowUserParameters(const CUserParameterList& parameters, CVXBaseView& view)
{
    bool anyShown = false;
    for (int row = 0; row < kRows; ++row) {
        // A row missing from the template is skipped and does not count towards the caption.
        if (view.GetDlgItem(kFirstName + row) == nullptr)
            continue;
        const CUserParameter& parameter = parameters.GetAt(static_cast<std::uint16_t>(row));
        const bool shown = parameter.hidden == 0;
        if (CVXField* name = view.FindField(kFirstName + row))
            name->SetText(parameter.name);
        view.ShowField(kFirstName + row, shown);
        view.ShowField(kFirstValue + row, shown);
        anyShown = anyShown || shown;
    }
    // One visible row is enough to keep the caption: with two rows hidden and one shown it stays,
    // with all hidden it goes.
    view.ShowField(kCaption, anyShown);
}
