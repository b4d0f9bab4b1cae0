#include "ui/wizard/WizzardHostFrame.h"

#include "ui/frames/VXViewFrame.h"

SWizzardViewRect GetWizzardViewRect(CVXViewFrame* frame)
{
    if (auto* host = dynamic_cast<IWizzardHostFrame*>(frame))
        return host->GetViewRect();
    return {};
}
