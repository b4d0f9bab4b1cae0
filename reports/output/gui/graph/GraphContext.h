#pragma once
// CContext: what a window's owner adds to the window's context menu and which of the menu's
// commands it handles itself (an interactive report editor adds its own items to its graphs).

class QMenu;

class CContext {
public:
    virtual ~CContext() = default;
    // Adds the owner's items to menu after the added ones already there; the new count.
    virtual int AddMenuItems(QMenu* menu, int added) { return added; }
    // True when the owner handled the command.
    virtual bool HandleCommand(unsigned commandId, long argument) { return false; }
};
