/*
 * Composes a label from the active units and composes it again on each units notification. The
 * constructors only store what to show; Load builds the text, and an empty compound list is what
 * sends it to the choice pairs.
 */
#include "ui/fields/edit/UnitText.h"

#include <vector>

#include "core/units/BaseUnits.h"

CUnitText::CUnitText(int controlId, const CUnitsTypeList& compoundUnit, int labelStyle)
    : CVXStaticField(controlId), m_compoundUnit(), m_labelStyle(labelStyle) {
    // A list's copy reverses its order; adding back to front keeps the label's order.
    std::vector<const CUnitsType*> types;
    for (const CUnitsType& type : compoundUnit) types.push_back(&type);
    for (auto type = types.rbegin(); type != types.rend(); ++type) m_compoundUnit.Add(**type);
}

CUnitText::CUnitText(int controlId, const CUnitsType& unitType, const std::array<SChoiceText, 3>& choices,
                     const CStr& prefix, const CStr& suffix)
    : CVXStaticField(controlId), m_unitType(unitType), m_choices(choices), m_prefix(prefix), m_suffix(suffix) {}

bool CUnitText::Attach(IFieldOwner* owner) {
    // Read before the base call, which may take the window; a repeated attach then leaves the text
    // alone.
    const bool hadWindow = GetWindow() != nullptr;
    if (!CVXStaticField::Attach(owner)) return false;
    if (!hadWindow) Load();
    return true;
}

void CUnitText::Load() {
    // A units notification may come before attach; the Load made on attaching catches up.
    if (!GetWindow()) return;
    CStr text;
    if (m_compoundUnit.IsEmpty()) {
        const std::uint16_t active = GetBaseUnits().GetActiveChoice(m_unitType);
        for (const SChoiceText& pair : m_choices) {
            // Unused pairs keep kNoUnitsChoice and are skipped, even if the active choice has that
            // same value.
            if (pair.choiceId != kNoUnitsChoice && pair.choiceId == active) {
                text = CStr(static_cast<unsigned int>(pair.stringId));
                break;
            }
        }
    } else {
        GetBaseUnits().BuildLabel(text, m_compoundUnit, m_labelStyle != 0);
    }
    SetText(m_prefix + text + m_suffix);
}

void CUnitText::OnUnitChanged(const CUnitsType&, std::uint16_t) { Load(); }

void CUnitText::OnUnitsChanged() { Load(); }
