#pragma once
// A service-test report's editor over an undo snapshot, for the windows that hold report
// lists: the data report's dialog or the summary's editor; a log report has none and
// answers false. Cancel restores the report; true only when the user confirmed.

class CRecordingRegistry;
class CScrRpt;
class QWidget;

bool EditScrRpt(CScrRpt& report, QWidget* parent, const CRecordingRegistry* directory);
