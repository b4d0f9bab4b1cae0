#pragma once
// The run-once scope: while at least one instrument operation (an analysis, a degas run, a
// service test, a calibration) is under way, the program is registered to start once at the
// user's next logon, so that a restart of the computer in the middle of the operation brings
// it back. The registration is counted over all operations in progress: the first to start
// writes it, the last to end removes it. User-interface thread only.

// Counts one more operation; the first one registers the program.
void EnterRunOnceScope();
// Counts one operation less; the last one removes the registration. Without an operation
// counted it does nothing (an unmatched leave never makes the count negative).
void LeaveRunOnceScope();
// Whether an operation is counted.
bool IsInRunOnceScope();
// For a window whose operation comes and goes: counts it while running, once; held says
// whether the window's operation is counted now and follows running.
void HoldRunOnceScope(bool& held, bool running);
// Forgets the count (at program end); the next use starts again from none. The registration
// itself stays as it is, so a program ended in the middle of an operation comes back.
void DestroyRunOnceScope();
inline void ReleaseRunOnceScope() { DestroyRunOnceScope(); }

// At every start, once the program knows it is the only copy: removes the registration, which
// has served its purpose (the desktop does not remove it after starting the program).
void ClearRunOnceRegistration();

// The close check: true when no operation is counted; otherwise asks the Yes/No question
// (string 1988 when stringId is 0) and is true only on Yes.
bool MayCloseInRunOnceScope(unsigned int stringId = 0);

// The string asked when closing while operations run.
inline constexpr unsigned int kRunOnceCloseQuestionId = 1988;
