#pragma once
// EquationEditor: the base of the editors of the closed-form thickness equations. Each
// edits the three parameters of one equation of a report in place, in fields that
// commit while the user types, shows the formula with the active relative-pressure
// label, and tells the report editor that opened it (its owner) whenever a value is
// committed or the edit is cancelled, so that results shown there follow. An editor
// opened without an owner tells nobody.

#include <cstdint>

#include "calc/thickness/ThicknessFunction.h"
#include "core/units/BaseUnitsNotify.h"
#include "storage/gui/editors/VXIEditor.h"

class Equation;
struct zEvent;

class EquationEditor : public CVXIEditor, public CBaseUnitsNotify {
public:
    ~EquationEditor() override;

    // Restores the snapshot taken when the editor was built, reloads, then tells the owner.
    void RevertChanges() override;
    // Sets the formula labels; nothing in the base.
    virtual void UpdateLabels() {}
    // Any change of the active units may change the relative-pressure label.
    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;
    // A parameter field committed a value: the owner hears of it. 0.
    int OnParameterChanged(zEvent* event);

    Equation& GetEquation() const { return m_equation; }
    // The editor that opened this one; the editor itself when there is none.
    CVXIEditor* GetOwnerEditor() const { return m_owner; }

protected:
    // One parameter field: control, parameter, number format, accepted range.
    struct SParameterField {
        int controlId;
        CThicknessFunction::EField parameter;
        int width;
        int decimals;
        double minimum;
        double maximum;
    };

    EquationEditor(unsigned int templateId, Equation& equation, CVXViewFrame* frame, Hub* hub, const CFileSpec& file,
                   CVXIEditor* owner);
    // The fields in order (the first takes the focus), the labels, the loaded fields and
    // the lock mask: the concrete editor's construction ends here.
    void Build(const SParameterField (&fields)[3]);
    // The dialog item's text: the format filled with the relative-pressure label.
    void SetFormulaLabel(int itemId, unsigned int formatId);

private:
    double* ParameterOf(CThicknessFunction::EField parameter) const;
    void NotifyOwner();

    Equation& m_equation;
    CVXIEditor* m_owner;
};
