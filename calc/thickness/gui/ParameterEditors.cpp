/*
 * Five concrete editors that differ only in dialog template, field table and formula labels. Each
 * constructor hands its equation to EquationEditor and then calls Build with rows of control,
 * parameter, width, decimals, minimum and maximum. Build binds the fields and calls back into the
 * class's own UpdateLabels, which also runs again on unit changes. The row order is significant,
 * because the first row receives the focus.
 */
#include "calc/thickness/gui/ParameterEditors.h"

#include "calc/thickness/ClosedFormEquations.h"
#include "calc/thickness/gui/ThicknessEditorIds.h"

using namespace thickness_editor;
using P = CThicknessFunction::EField;

namespace {

// Controls of the Halsey form.
constexpr int kHalseyB = 11260, kHalseyA = 11261, kHalseyC = 11262, kHalseyLabel = 11263;
// Controls of the Harkins-Jura form, which the Kruk-Jaroniec-Sayari editor shares.
constexpr int kHarkinsA = 11270, kHarkinsC = 11271, kHarkinsB = 11272, kHarkinsLabel = 11273;
// Controls of the carbon-black form.
constexpr int kCarbonC = 11200, kCarbonB = 11201, kCarbonA = 11202, kCarbonLabel = 11203, kCarbonSquareLabel = 11204;
// Controls of the Broekhoff-de Boer form.
constexpr int kBroekhoffA = 100, kBroekhoffB = 101, kBroekhoffC = 102, kBroekhoffLabel = 103;

}  // namespace

HalseyEditor::HalseyEditor(HalseyEquation& equation, CVXViewFrame* frame, Hub* hub, const CFileSpec& file,
                           CVXIEditor* owner)
    : EquationEditor(HalseyDialog, equation, frame, hub, file, owner)
{
    // The rows follow the form, not the parameter numbers: b comes first and takes the focus. The
    // range of a stops at -0.01, so it can be neither zero nor positive.
    Build({{kHalseyB, P::Param1, 11, 3, -1.0, 99999.0},
           {kHalseyA, P::Param0, 11, 3, -100.0, -0.01},
           {kHalseyC, P::Param2, 11, 3, 0.01, 1.0}});
}

void HalseyEditor::UpdateLabels()
{
    SetFormulaLabel(kHalseyLabel, HalseyFormula);
}

HarkinsEditor::HarkinsEditor(HarkinsEquation& equation, CVXViewFrame* frame, Hub* hub, const CFileSpec& file,
                             CVXIEditor* owner)
    : EquationEditor(HarkinsDialog, equation, frame, hub, file, owner)
{
    // All three minimums are above zero. The widths fit the largest values: 9999.0000 takes nine
    // characters and 10.000 takes six.
    Build({{kHarkinsB, P::Param1, 9, 4, 0.0001, 9999.0},
           {kHarkinsA, P::Param0, 9, 4, 0.0001, 9999.0},
           {kHarkinsC, P::Param2, 6, 3, 0.01, 10.0}});
}

void HarkinsEditor::UpdateLabels()
{
    SetFormulaLabel(kHarkinsLabel, HarkinsFormula);
}

KrukJaroniecSayariEditor::KrukJaroniecSayariEditor(KrukJaroniecSayariEquation& equation, CVXViewFrame* frame,
                                                   Hub* hub, const CFileSpec& file, CVXIEditor* owner)
    : EquationEditor(KjsDialog, equation, frame, hub, file, owner)
{
    // The Harkins-Jura control ids are reused with one more decimal for b, whose minimum of
    // 0.00001 is the smallest step five decimals can show. Here c ends at 1.0 rather than 10.0.
    Build({{kHarkinsB, P::Param1, 10, 5, 0.00001, 9999.0},
           {kHarkinsA, P::Param0, 9, 4, 0.0001, 9999.0},
           {kHarkinsC, P::Param2, 6, 4, 0.01, 1.0}});
}

void KrukJaroniecSayariEditor::UpdateLabels()
{
    // Label control and format string are both those of the Harkins-Jura editor, so a change to
    // that string shows in both dialogs.
    SetFormulaLabel(kHarkinsLabel, HarkinsFormula);
}

CarbonEditor::CarbonEditor(CCarbonEquation& equation, CVXViewFrame* frame, Hub* hub, const CFileSpec& file,
                           CVXIEditor* owner)
    : EquationEditor(CarbonDialog, equation, frame, hub, file, owner)
{
    // The fields run c, b, a, so c has the focus. The upper limit 9999.9999 is the largest number
    // that fits nine characters with four decimals.
    Build({{kCarbonC, P::Param2, 9, 4, 0.0001, 9999.9999},
           {kCarbonB, P::Param1, 9, 4, 0.0001, 9999.9999},
           {kCarbonA, P::Param0, 9, 4, 0.0001, 9999.9999}});
}

void CarbonEditor::UpdateLabels()
{
    SetFormulaLabel(kCarbonLabel, CarbonFormula);
    // This form has a second formula label, and both contain the relative-pressure label, so they
    // must be refreshed together.
    SetFormulaLabel(kCarbonSquareLabel, CarbonSquareFormula);
}

BroekhoffEditor::BroekhoffEditor(BroekhoffDeBoerEquation& equation, CVXViewFrame* frame, Hub* hub,
                                 const CFileSpec& file, CVXIEditor* owner)
    : EquationEditor(BroekhoffDialog, equation, frame, hub, file, owner)
{
    // The sign of a is fixed by its range: it ends at -0.0001, so neither zero nor a positive
    // value is accepted, while b must be positive.
    Build({{kBroekhoffA, P::Param0, 9, 4, -9999.9999, -0.0001},
           {kBroekhoffB, P::Param1, 9, 4, 0.0001, 9999.9999},
           {kBroekhoffC, P::Param2, 9, 4, -9999.9999, 0.0001}});
}

void BroekhoffEditor::UpdateLabels()
{
    SetFormulaLabel(kBroekhoffLabel, BroekhoffFormula);
}
