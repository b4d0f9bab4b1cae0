#pragma once
// The view of the unit's status window among the system's windows (null before it opens).
#include "instrument/system/InstrumentSystem4810.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/gui/frames/InstrumentSimpleFrame.h"

inline const CFullStatusView* UnitStatusView(const CInstrumentSystem4810& system)
{
    for (const auto& controller : system.GetControllers())
        if (auto* window = dynamic_cast<CInstrumentSimpleFrame*>(controller->GetFrame()))
            if (auto* view = dynamic_cast<const CFullStatusView*>(window->GetMainView()))
                return view;
    return nullptr;
}
