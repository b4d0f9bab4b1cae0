#pragma once
// The choice of a run's reports before they are shown: the document is model code and
// the dialog (template 1254 with the report list) a window of service/gui, which ranks
// above it and installs the one chooser at start-up (core/hooks/HookSlot.h). Without it
// nothing can be chosen and the choice answers false.

#include <functional>

class CRecordingRegistry;
class CScrRptList;

// Runs the dialog over the list as it is; true when the user confirmed it (the caller
// restores the list otherwise).
using ScrReportItemSelector = std::function<bool(CScrRptList& list, const CRecordingRegistry* directory)>;
struct SScrReportItemSelectorTag;
ScrReportItemSelector& ScrReportItemSelectorHook();
