#pragma once
// CTabPanel: the tab strip over a document window's editors, one tab per editor,
// hosted as a view of the window's frame. The report subsystem supplies it through
// SetTabPanelFactory; without a factory a document window has no tab strip.

#include <functional>

#include "ui/frames/VXFrameInterface.h"

class CVXViewFrame;
class QWidget;

class CTabPanel : public CVXFrameInterface {
public:
    using CVXFrameInterface::CVXFrameInterface;

    // Appends a tab captioned with the editor's window text.
    virtual void AddTab(QWidget* editor) = 0;
    // Shows or clears the tab's error mark.
    virtual void SetTabError(int index, bool error) = 0;
    // Gives every tab one width so that the tabs fill the strip; returns the spare width.
    virtual int FitTabs() = 0;
};

// Makes a tab strip in the parent window for the frame; null when none can be made.
using TabPanelFactory = std::function<CTabPanel*(CVXViewFrame* frame, QWidget* parent)>;
struct STabPanelFactoryTag;
// Upward hook: the tab strip is a window of the report side; not part of the program yet.
void SetTabPanelFactory(TabPanelFactory factory);
CTabPanel* CreateTabPanel(CVXViewFrame* frame, QWidget* parent);
