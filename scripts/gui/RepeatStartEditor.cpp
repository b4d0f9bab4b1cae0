/*
 * Builds the whole form in the constructor. The radio group of the repeat kind is added first,
 * because each later field is tied to one of its buttons as soon as it is added. From then on the
 * links and the bindings to the step do the work, and no method of this class has to run.
 */
#include "scripts/gui/RepeatStartEditor.h"

#include <memory>

#include "scripts/steps/RepeatStartStep.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace {

// Makes a whole-number field with its limits already set and hands its ownership to the caller,
// which passes it on to AddField. The width has to hold the maximum: 4 digits for 9999, 2 for 99.
std::unique_ptr<CVXNumericEditField<std::uint16_t>> Count(int controlId, std::uint16_t* member, int width,
                                                          std::uint16_t minimum, std::uint16_t maximum,
                                                          int label = 0, int unit = 0)
{
    auto field = std::make_unique<CVXNumericEditField<std::uint16_t>>(controlId, member, width, 0, label, unit);
    field->SetRange(minimum, maximum);
    return field;
}

}  // namespace

CScrAnlRepeatStartEditor::CScrAnlRepeatStartEditor(QWidget* parent, CScrAnlRepeatStart& step, bool editable)
    : CScrStepDialog(parent, kTemplateId, step, editable)
{
    auto* kind = AddField(std::make_unique<CVXRadioField>(kFirstKindId, kFirstKindId + 2, &step.repeatKind));
    // Turns a kind into its button by adding it to 15100, so kind 2 is button 15102. The kind
    // values must therefore follow the order of the buttons. A field that could not be added is
    // passed over.
    const auto forKind = [kind](CVXField* field, int repeatKind) {
        if (field && kind)
            kind->EnableWhenSelected(field, kFirstKindId + repeatKind);
    };
    using Repeat = CScrAnlRepeatStart;
    forKind(AddField(Count(15099, &step.repeatCount, 4, 1, 9999)), Repeat::kCounted);
    forKind(AddField(Count(15103, &step.maxPressureRepeats, 4, 1, 9999)), Repeat::kPressureStable);
    // Sixteen buttons, so the stored source runs from 0 to 15.
    forKind(AddField(std::make_unique<CVXRadioField>(15104, 15119, &step.pressureSource)), Repeat::kPressureStable);
    forKind(AddField(std::make_unique<CVXNumericEditField<double>>(15121, step.pressureRateLimit, 15120, 15122)),
            Repeat::kPressureStable);
    forKind(AddField(Count(15124, &step.pressureA, 4, 1, 1000, 15123, 15125)), Repeat::kPressureStable);
    forKind(AddField(Count(15126, &step.pressureB, 2, 11, 99, 15127)), Repeat::kPressureStable);
    // The outgas fields have members of their own, so entries made for one kind are not
    // overwritten by those for another.
    forKind(AddField(Count(15142, &step.maxOutgasRepeats, 4, 1, 9999)), Repeat::kOutgasLow);
    forKind(AddField(std::make_unique<CVXRadioField>(15128, 15129, &step.outgasSource)), Repeat::kOutgasLow);
    forKind(AddField(std::make_unique<CVXNumericEditField<double>>(15132, step.outgasRateLimit, 15130, 15134)),
            Repeat::kOutgasLow);
    forKind(AddField(Count(15137, &step.outgasA, 4, 1, 1000, 15135, 15136)), Repeat::kOutgasLow);
    forKind(AddField(Count(15141, &step.outgasB, 2, 11, 99, 15140)), Repeat::kOutgasLow);
}
