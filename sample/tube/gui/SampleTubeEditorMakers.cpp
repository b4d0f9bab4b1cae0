#include "sample/tube/gui/SampleTubeEditorMakers.h"

#include "sample/base/SectionEditorMakers.h"
#include "sample/gui/SectionEditorWindow.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/gui/SampleTubeEditor.h"
#include "storage/gui/container/Container.h"
#include "ui/frames/VXFormView.h"

void InstallSampleTubeEditorMakers()
{
    auto& makers = SectionEditorMakers<CSampleTube>();
    makers.inWindow = [](CSampleTube& tube, CWnd* parent) {
        const int templateId = tube.GetEditorTemplateId();
        if (!GetDialogTemplateSize(static_cast<unsigned>(templateId)).created)
            return false;
        return OpenSectionEditorWindow(tube, parent, templateId, [&tube, templateId](CContainer& child) {
            new CSampleTubeEditor(static_cast<unsigned>(templateId), tube, &child);
        });
    };
    makers.inDocumentWindow = [](CSampleTube& tube, CContainer& window) {
        const int templateId = tube.GetEditorTemplateId();
        if (!GetDialogTemplateSize(static_cast<unsigned>(templateId)).created)
            return false;
        new CSampleTubeEditor(static_cast<unsigned>(templateId), tube, &window);
        return true;
    };
    makers.novice = [](CSampleTube& tube, CVXBaseView* owner, int comboId, int) {
        return owner && new CNoviceSampleTubeEditor(owner, tube, comboId);
    };
}
