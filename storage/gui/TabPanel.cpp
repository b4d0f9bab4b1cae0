#include "storage/gui/TabPanel.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetTabPanelFactory(TabPanelFactory factory)
{
    HookSlot<TabPanelFactory>() = std::move(factory);
}

CTabPanel* CreateTabPanel(CVXViewFrame* frame, QWidget* parent)
{
    const TabPanelFactory& factory = HookSlot<TabPanelFactory>();
    return factory ? factory(frame, parent) : nullptr;
}
