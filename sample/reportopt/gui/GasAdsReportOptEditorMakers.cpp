/*
 * Registers three callables that build the gas-adsorption report options' editors: one in a window
 * of its own, one in a given document window, one as the short form on an owner's combo. They are
 * kept in the shared SectionEditorMakers slot for this section type, so a request made before
 * installation finds none of them.
 */
#include "sample/reportopt/gui/GasAdsReportOptEditorMakers.h"

#include "sample/base/SectionEditorMakers.h"
#include "sample/gui/SectionEditorWindow.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/reportopt/gui/GasAdsReportOptEditor.h"
#include "storage/gui/container/Container.h"
#include "ui/frames/VXFormView.h"

namespace {
constexpr unsigned kTemplate = CGasAdsReportOptEditor::kTemplateId;
}

void InstallGasAdsReportOptEditorMakers()
{
    auto& makers = SectionEditorMakers<CGasAdsReportOpt>();
    makers.inWindow = [](CGasAdsReportOpt& options, CWnd* parent) {
        // The template is tested first, so one that cannot be created is answered with false
        // before a window is opened.
        if (!GetDialogTemplateSize(kTemplate).created)
            return false;
        return OpenSectionEditorWindow(options, parent, static_cast<int>(kTemplate), [&options](CContainer& child) {
            new CGasAdsReportOptEditor(kTemplate, options, &child);
        });
    };
    makers.inDocumentWindow = [](CGasAdsReportOpt& options, CContainer& window) {
        if (!GetDialogTemplateSize(kTemplate).created)
            return false;
        new CGasAdsReportOptEditor(kTemplate, options, &window);
        return true;
    };
    makers.novice = [](CGasAdsReportOpt& options, CVXBaseView* owner, int comboId, int) {
        return CreateNoviceReportsEditor(owner, options, comboId) != nullptr;
    };
}
