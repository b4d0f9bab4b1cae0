#include "conditions/gui/AnalysisCondEditorRegistration.h"

#include "conditions/analysiscond/AnalysisCondEditorMaker.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/gui/GasAdsAdsorptiveDataEditor.h"
#include "conditions/gui/GasAdsAnalysisCondEditor.h"
#include "conditions/gui/PTAnalysisCondEditor.h"
#include "platform/gui/Wnd.h"
#include "storage/gui/container/Container.h"
#include "storage/options/SubsetOptions.h"
#include "ui/frames/VXFormView.h"

namespace {
// Capability: the program's own analyser models, whose form keeps the pressure table on a page.
constexpr std::int32_t kFlagOwnModelForm = 1028;

bool MakeIn(unsigned int templateId, CGasAdsAnalysisCond& record, CVXViewFrame* frame)
{
    // A template that cannot be made gives the framework's message and no form.
    if (!frame || !GetDialogTemplateSize(templateId).created)
        return false;
    if (record.GetFlags().GetFlag(kFlagOwnModelForm))
        new CGasAdsAnalysisCondEditor(templateId, record, frame);
    else
        new CPTAnalysisCondEditor(templateId, record, frame);
    return true;
}
}  // namespace

void RegisterAnalysisCondEditors()
{
    // The conditions' gases open their own adsorptive form (with the mixture button).
    RegisterGasAdsAdsorptiveEditors();
    SetAnalysisCondEditorMakers(
        {[](unsigned int templateId, CGasAdsAnalysisCond& record, CWnd* parent) {
             return MakeIn(templateId, record, dynamic_cast<CVXViewFrame*>(parent ? parent->GetWidget() : nullptr));
         },
         [](unsigned int templateId, CGasAdsAnalysisCond& record, CContainer& window) {
             return MakeIn(templateId, record, &window);
         }});
}
