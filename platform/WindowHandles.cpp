/*
 * Two file-local pointers hold the windows; a setter replaces its pointer without deleting the old
 * window, and getters return the current value.
 */
#include "platform/WindowHandles.h"

namespace platform {
namespace {
CWnd* g_mainWindow = nullptr;
CWnd* g_desktopWindow = nullptr;
}  // namespace

CWnd* GetMainWnd() { return g_mainWindow; }
void SetMainWnd(CWnd* window) { g_mainWindow = window; }
CWnd* GetDesktopWindow() { return g_desktopWindow; }
void SetDesktopWindow(CWnd* window) { g_desktopWindow = window; }

}  // namespace platform
