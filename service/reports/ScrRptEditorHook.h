#pragma once
// The way from a service-test report to its editor. The reports (data and summary) are
// model code and their dialogs windows of service/gui, which ranks above them; their Edit
// therefore runs the one editor that the window side installs at start-up
// (core/hooks/HookSlot.h). Without it a report cannot be edited and Edit answers false.

#include <functional>

class CRecordingRegistry;
class CScrRpt;
class CWnd;

// Runs the report's dialog over the report as it is; true when the user confirmed it.
using ScrRptEditor = std::function<bool(CScrRpt& report, CWnd* parent, const CRecordingRegistry* directory)>;
struct SScrRptEditorTag;
ScrRptEditor& ScrRptEditorHook();

// A report's Edit through the installed editor, the report restored when it is cancelled.
bool EditScrRpt(CScrRpt& report, CWnd* parent, const CRecordingRegistry* directory);
