#include "sample/ports/gui/PortChangeReport.h"

#include "platform/Messages.h"
#include "platform/WindowHandles.h"
#include "ui/frames/VXFormView.h"
#include "ui/frames/VXViewFrame.h"

void ReportViewErrorState(CVXBaseView* view)
{
    auto* form = dynamic_cast<CVXFormView*>(view);
    if (CVXViewFrame* frame = form ? form->GetFrame() : nullptr)
        frame->SetViewError(form->HasActiveError(), form);
}

void PostPortSamplesChanged()
{
    if (CWnd* main = platform::GetMainWnd())
        platform::PostMessage(main, kPortSamplesChangedMessage);
}
