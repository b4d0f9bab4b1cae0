#include "sample/document/gui/GasAdsSampleInfoTab.h"

#include "sample/document/GasAdsDefaultSample.h"
#include "sample/document/GasAdsMethod.h"
#include "sample/document/GasAdsSample.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/gui/SampleIDEditor.h"
#include "sample/info/gui/SmpInfoEditorBase.h"
#include "storage/gui/container/Container.h"
#include "ui/frames/VXFormView.h"

bool OpenGasAdsSampleInfoTab(CGasAdsSample& sample, CContainer& window)
{
    CGasAdsSmpInfo* info = sample.GetSmpInfo();
    if (!info)
        return false;
    const bool method = dynamic_cast<CGasAdsMethod*>(&sample) != nullptr;
    const bool defaultSample = dynamic_cast<CGasAdsDefaultSample*>(&sample) != nullptr;
    const unsigned templateId = method          ? CGasAdsDefSmpInfoEditor::kMethodTemplate
                                : defaultSample ? CGasAdsDefSmpInfoEditor::kDefaultSampleTemplate
                                                : CGasAdsSmpInfoEditor::kTemplateId;
    if (!GetDialogTemplateSize(templateId).created)
        return false;
    if (method || defaultSample)
        new CGasAdsDefSmpInfoEditor(templateId, &window, sample.GetSampleIdSettings(), *info, info->GetHub(),
                                    info->GetFileSpec());
    else
        new CGasAdsSmpInfoEditor(&window, *info, info->GetHub(), info->GetFileSpec());
    return true;
}
