#pragma once
// The caller's side of one script run: checks that the interpreter is installed, posts the
// job and waits for it while the program's windows keep working; the script is stopped on
// request or at the time limit ("ScriptTimeLimit"), and abandoned when it does not stop.

#include <memory>

class CStr;
class CUDRScript;

enum class EUDRScriptRun {
    NotInstalled,  // nothing posted: message 1770 is the caller's to report
    Refused,       // the interpreter is held by an abandoned script (told to the user)
    Abandoned,     // the script did not stop in time (told to the user); read nothing
    Ended,         // the job's results may be read
};

EUDRScriptRun RunUDRScript(const std::shared_ptr<CUDRScript>& job, const CStr& scriptName);

// What the user reads about a run that ended in an interpreter error: which script of which
// report, then its traceback; empty when the run had no error.
CStr UDRScriptErrorText(const CUDRScript& job, const CStr& scriptName, const CStr& reportName);
