#include "storage/gui/TabPanel.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetTabPanelFactory(TabPanelFactory factory)
{
    HookSlot<TabPanelFactory, STabPanelFactoryTag>() = std::move(factory);
}

CTabPanel* CreateTabPanel(CVXViewFrame* frame, QWidget* parent)
{
    const TabPanelFactory& factory = HookSlot<TabPanelFactory, STabPanelFactoryTag>();
    return factory ? factory(frame, parent) : nullptr;
}
