#pragma once
// The way from a data report to its editor. The report is model code and its dialog a
// window of service/gui, which ranks above it; CScrRptData::Edit therefore runs the one
// editor that the window side installs at start-up (core/hooks/HookSlot.h). Without it
// the report cannot be edited and Edit answers false.

#include <functional>

class CRecordingRegistry;
class CScrRptData;
class CWnd;

// Runs the data report's dialog over the report as it is; true when the user confirmed it.
using ScrRptDataEditor = std::function<bool(CScrRptData& report, CWnd* parent, const CRecordingRegistry* directory)>;
struct SScrRptDataEditorTag;
ScrRptDataEditor& ScrRptDataEditorHook();
