#pragma once
// Questions whose Yes gives up, replaces, deletes or discards what the user has (an
// operation under way, a file, the analyser's calibration, a table's rows, stored counts):
// No is their default button, so that a hurried Enter keeps it. Asked and logged as
// CLogMessage asks its questions (over the owner, else the main window); the answer is
// CLogMessage's (Yes, No, Cancel), NoAnswer for a blank text, which is not asked.
// CLogMessage::AskYesNoDefaultNo asks such a question by its string id.

class CStr;
class CWnd;

int AskYesNoDefaultNo(const CStr& text, CWnd* owner = nullptr);
int AskYesNoCancelDefaultNo(const CStr& text, CWnd* owner = nullptr);
// A question whose Yes writes a file and whose No throws typing away: Cancel, which does
// neither, is its default button.
int AskYesNoCancelDefaultCancel(const CStr& text, CWnd* owner = nullptr);
