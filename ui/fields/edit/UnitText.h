#pragma once
// CUnitText: a label that shows a unit and follows the user's active units.
// Either the label of a compound unit, or a text chosen by the active choice of
// one unit type from up to three {choice, string id} pairs; prefix and suffix
// surround it.

#include <array>
#include <cstdint>

#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitsType.h"
#include "core/units/UnitsTypeList.h"
#include "ui/fields/edit/VXStaticField.h"

class CUnitText : public CVXStaticField, public CBaseUnitsNotify {
public:
    // A pair's choice id of 32767 stands for none.
    struct SChoiceText {
        std::uint16_t choiceId = kNoUnitsChoice;
        std::uint16_t stringId = kNoUnitsChoice;
    };

    // The label of a compound unit; labelStyle non-zero takes the labels' second form.
    CUnitText(int controlId, const CUnitsTypeList& compoundUnit, int labelStyle);
    // The text of the pair whose choice is the type's active choice (the first
    // matching pair), empty when none matches.
    CUnitText(int controlId, const CUnitsType& unitType, const std::array<SChoiceText, 3>& choices,
              const CStr& prefix = CStr(), const CStr& suffix = CStr());

    // Shows the label when the attach took the control now.
    bool Attach(IFieldOwner* owner) override;
    // prefix + label + suffix; nothing before the control is taken.
    void Load() override;

    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

private:
    CUnitsType m_unitType;
    std::array<SChoiceText, 3> m_choices;
    CUnitsTypeList m_compoundUnit;
    int m_labelStyle = 0;
    CStr m_prefix;
    CStr m_suffix;
};
