/*
 * Shared machinery for editors that change three equation parameters in place. A concrete editor's
 * constructor passes its field table to Build, which binds each number field straight to a member
 * of the equation, so a commit needs no copying back. Commits and reverts both end in NotifyOwner,
 * while unit changes only refresh the formula labels. The snapshot pushed at construction is what
 * a later revert goes back to.
 */
#include "calc/thickness/gui/EquationEditor.h"

#include <memory>

#include "calc/thickness/Equation.h"
#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "platform/gui/WindowText.h"
#include "ui/fields/edit/VXNumericEditField.h"

EquationEditor::EquationEditor(unsigned int templateId, Equation& equation, CVXViewFrame* frame, Hub* hub,
                               const CFileSpec& file, CVXIEditor* owner)
    : CVXIEditor(templateId, frame, &equation, hub, file), m_equation(equation), m_owner(owner ? owner : this)
{
    // Taken before any field exists, so it holds the values from before the first edit.
    PushSnapshot();
}

EquationEditor::~EquationEditor() = default;

// Called from the derived constructor's body, not from the base constructor: a virtual call made
// while the base is being constructed would reach the empty UpdateLabels here.
void EquationEditor::Build(const SParameterField (&fields)[3])
{
    for (const SParameterField& each : fields) {
        auto field = std::make_unique<CVXNumericEditField<double>>(each.controlId, ParameterOf(each.parameter),
                                                                   each.width, each.decimals);
        field->SetRange(each.minimum, each.maximum);
        field->SetCommitOnChange(true);
        field->AddCommitHandler(this, &EquationEditor::OnParameterChanged, static_cast<std::uint32_t>(each.controlId),
                                static_cast<std::uint32_t>(each.controlId));
        CVXNumericEditField<double>* added = AddField(std::move(field));
        // Only the first field added finds no current field, so the table's order decides the
        // focus.
        if (added && !GetCurrentField())
            SetCurrentField(added);
    }
    UpdateLabels();
    InitFields();
    RequestLockMask();
}

double* EquationEditor::ParameterOf(CThicknessFunction::EField parameter) const
{
    switch (parameter) {
    case CThicknessFunction::Param0:
        return &m_equation.a;
    case CThicknessFunction::Param1:
        return &m_equation.b;
    // Param2 and any other value end up at c, so the result is never null.
    default:
        return &m_equation.c;
    }
}

void EquationEditor::SetFormulaLabel(int itemId, unsigned int formatId)
{
    if (QWidget* item = GetDlgItem(itemId))
        platform::SetWindowText(item, ToQString(CStr(LoadFormat(formatId) % RelativePressureLabel().ToWide())));
}

void EquationEditor::RevertChanges()
{
    // The old values must be back before the owner recomputes, or it would show the cancelled
    // ones.
    CVXIEditor::RevertChanges();
    NotifyOwner();
}

void EquationEditor::OnUnitChanged(const CUnitsType&, std::uint16_t)
{
    UpdateLabels();
}

void EquationEditor::OnUnitsChanged()
{
    UpdateLabels();
}

int EquationEditor::OnParameterChanged(zEvent*)
{
    NotifyOwner();
    return 0;
}

void EquationEditor::NotifyOwner()
{
    // With no owner given, m_owner is the editor itself, and this test stops it from notifying
    // itself.
    if (m_owner != this)
        m_owner->OnResultsChanged();
}
