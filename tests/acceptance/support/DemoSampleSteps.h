#pragma once
// The steps of a new user's demo analysis that several scenarios walk: the Method Wizard's
// mesoporous method and a sample of it, its standard analysis started on port 1, the sample's
// reports saved as text and its collected data exported as text. Each waits for what the user
// sees after it, as ProgramSession's own steps do. The main window is the one
// ProgramSession::WaitForDocumentWindow returned, with its document windows maximized.
#include <filesystem>
#include <functional>
#include <string>

#include "tests/acceptance/support/ProgramSession.h"

namespace acceptance {

// The program started, the unit's status window maximized, and Ctrl+N: a new sample's window
// "Untitled 1" in front, maximized; returns the main window.
WindowId StartWithANewSampleMaximized(ProgramSession& desktop);

// Ctrl+O until a file dialog whose title starts with titleStart is in front ("Open", "Open
// Sample File"): a key pressed while a window just made is still being laid out may go unheard,
// and a user then presses it again. Returns the dialog.
WindowId OpenTheFileDialogByCtrlO(ProgramSession& desktop, const std::string& titleStart, const std::string& step);

// Types a file name into the file dialog in front: its "File name" field (Alt+N), all of it.
void EnterFileName(ProgramSession& desktop, const std::string& name);

// A menu command by its keys, as ProgramSession::MenuCommand, that also sees a menu of the
// menu bar made again after a modal dialog (which X sees as no menu): the menu's key is
// pressed again while no popup of the program has opened.
void MenuCommandAfterDialogs(ProgramSession& desktop, const std::string& altKey, const std::string& itemKeys,
                             const std::string& step);

// A command of the Unit 1 menu by its keys, and the window it opens (waitForWindow waits for
// it within the limit it is given). After its first opening the menu's popup is made again and
// X sees it as a normal window, not a menu, so it cannot be waited for; a key typed before the
// menu is up is lost: as a user whose window did not come, this closes the menu (Esc) and tries
// again, twice at most.
void UnitMenuCommand(ProgramSession& desktop, const std::string& itemKeys,
                     const std::function<void(Seconds)>& waitForWindow);

// Waits until the Method Wizard's first page shows its list of materials.
void WaitForTheWizardsMaterials(ProgramSession& desktop, WindowId main);
// The Method Wizard's page in front: its Finish, once enabled, and the new method's window's
// Save As...: the method saved as "<fileName>" in param/.
void FinishAndSaveTheWizardsMethod(ProgramSession& desktop, WindowId main, const std::string& fileName);
// Options > Method Wizard...: the mesoporous method saved as "Meso N2.MTH".
void SaveTheWizardsMesoporousMethod(ProgramSession& desktop, WindowId main);
// Ctrl+N: a new sample in the Basic Editor, the name and the mass (grams) typed, the first
// method listed.
void FillANewSampleInTheBasicEditor(ProgramSession& desktop, WindowId main, const std::string& name,
                                    const std::string& mass = "0.1234");
// The sample window's Save As...: "<name>.SMP" in data/.
void SaveTheSampleAs(ProgramSession& desktop, WindowId main, const std::string& name);
// The first two above: the wizard's method saved, and a new sample "<name>" of it filled in.
void FillANewSampleOfTheWizardsMesoporousMethod(ProgramSession& desktop, WindowId main, const std::string& name);
// The three above: the wizard's method and a sample "<name>.SMP" of it.
void MakeSampleOfTheWizardsMesoporousMethod(ProgramSession& desktop, WindowId main, const std::string& name);
// The program started with its status window maximized, then the one above; returns the main
// window.
WindowId StartWithASampleOfTheWizardsMesoporousMethod(ProgramSession& desktop, const std::string& name);

// A new sample's window in front, maximised: All Sections > Analysis Conditions and the page
// button at (buttonX, buttonY) of that tab; returns once the page whose title holds
// "[pageTitle]" is in front. The clicks are made again until the page is there (the view is
// built after the view list closes).
void OpenAnAnalysisConditionsPage(ProgramSession& desktop, WindowId main, int buttonX, int buttonY,
                                  const std::string& pageTitle);

// The sample window in front: All Sections > Analysis Conditions > Po and Temperature (p°)...;
// returns once the page is in front.
void OpenThePoAndTemperaturePage(ProgramSession& desktop, WindowId main);
// That page's "Select", which keeps what the page shows; returns once the sample's window
// (its title a regular expression) is in front again.
void SelectOnThePoAndTemperaturePage(ProgramSession& desktop, WindowId main, const std::string& sampleWindow);

// The Po and Temperature page, opened from the sample window in front: the p° option at
// (optionX, optionY) (its name "option"), the analysis temperature "bath" typed, Select;
// returns once the sample's window "Untitled 2" is in front again.
void ChoosePoOptionAtBath(ProgramSession& desktop, WindowId main, int optionX, int optionY, const std::string& option,
                          const std::string& bath);

// The page in front: Close, and Yes (Enter) to keep what was typed for the sample's save;
// returns once the question has gone.
void CloseThePageKeepingItsChanges(ProgramSession& desktop, WindowId main, const std::string& page);
// The sample window in front: All Sections > Analysis Conditions > Adsorptive..., its maximum
// manifold pressure typed (Alt+P), then the page closed keeping it.
void TypeTheMaximumManifoldPressure(ProgramSession& desktop, WindowId main, const std::string& pressure);
// The sample window in front (its page list on Analysis Conditions): Dosing, Dosing Options...,
// the first row edited to dose by a fixed amount (cm³/g) up to the relative pressure, Select;
// returns once the sample's window "Untitled 2" is in front again.
void DoseInOneRow(ProgramSession& desktop, WindowId main, const std::string& relativePressure,
                  const std::string& amount);

// Unit 1 > Standard Analysis... from the main window in front; returns once the analysis window
// shows Port 1's Choose... .
void OpenTheStandardAnalysisWindow(ProgramSession& desktop, WindowId main);
// That, then Port 1's Choose... and "<fileName>" typed into its file dialog (the program may
// take it or refuse it).
void TypeTheChoiceOfPort1(ProgramSession& desktop, WindowId main, const std::string& fileName);
// Unit 1 > Standard Analysis...: Choose... "<name>.SMP" on Port 1; returns once the analysis
// window shows it: its name in Port 1's "Sample file" field (the window's title is the same
// before the choice and after it).
void ChooseOnPort1(ProgramSession& desktop, WindowId main, const std::string& name);
// The "Start" of the unit's window in front (the analysis, krypton and evacuation windows keep
// it at one place; "Next >" after a run), clicked once it is enabled: a click on a Start not yet
// enabled by the step before is lost.
void ClickStartWhenEnabled(ProgramSession& desktop, WindowId main, const std::string& step);
// Waits until that Start is enabled: for its key (Alt+S) as for a click.
void WaitForStartEnabled(ProgramSession& desktop, WindowId main, const std::string& step);
// The analysis window in front: its p° field, once enabled (an entered p°), all of it typed over.
void TypeThePoOfTheRun(ProgramSession& desktop, WindowId main, const std::string& po);
// The sample on Port 1 (ChooseOnPort1), Start clicked once enabled, and the question Start asks
// (the step that names it) answered Yes: the run to its end (AnswerYesAndRunToItsEnd).
void StartOnPort1AndAnswerYes(ProgramSession& desktop, WindowId main, const std::string& name,
                              const std::string& question);
// After Start: its question (the step that names it) in front, Yes, and the run of "<name>.SMP"
// on port 1 to its end, as the unit's log says.
void AnswerYesAndRunToItsEnd(ProgramSession& desktop, WindowId main, const std::string& name,
                             const std::string& question);
// The same, then Start, up to the run's live window.
void StartAnalysisOnPort1(ProgramSession& desktop, WindowId main, const std::string& name);
// The same, then the run to its end, as the unit's log says, and Next >: the analysis window
// ready for the next run, the sample the user's again.
void AnalyseOnPort1ToItsEnd(ProgramSession& desktop, WindowId main, const std::string& name);

// The realistic demo sample, written as the README tells a user to (the build's
// tools/demosample), as "Silica demo.SMP" in data/; its path.
std::filesystem::path WriteTheDemoSample(ProgramSession& desktop);

// The program started, the run of a new sample "<name>.SMP" of the wizard's mesoporous method
// started on port 1, and the program killed once the run has written the sample file four
// times (points stored); returns the sample file.
std::filesystem::path KillTheProgramDuringARunOnPort1(ProgramSession& desktop, const std::string& name);

// Waits until the file has been written the given number of times more (a run's sample file
// is written with each point), up to five minutes.
void WaitForFileWrites(ProgramSession& desktop, const std::filesystem::path& file, int times,
                       const std::string& step);

// A window of the program's other than the main window in front (a command's question).
bool QuestionInFront(ProgramSession& desktop, WindowId main);
// Waits until such a window is in front (the program's questions carry its name as their
// title, as the main window does); returns it.
WindowId WaitForQuestionInFront(ProgramSession& desktop, WindowId main, const std::string& step);
// Waits until the main window is mapped and in front again (a question answered).
void WaitForMainInFront(ProgramSession& desktop, WindowId main, const std::string& step);
// Presses the command's keys until its question is in front: the header offers the command
// once the analyser has reported the port's run, a moment after the window shows the run.
void AskByKeys(ProgramSession& desktop, WindowId main, const std::string& keys, const std::string& step);

// The running analysis window's header: its Suspend pressed once the header offers it (pressed
// again until the question comes), the question "Suspend Analysis" answered with OK (Enter),
// and the unit's log telling the suspend of port <port>'s run.
void SuspendFromTheHeader(ProgramSession& desktop, WindowId main, int port);
// Unit 1 > Evacuate Port..., Start, the evacuation of port 1 under way (the unit's log), its
// Suspend, and Enter (Yes) on the question "Suspend the evacuation of port 1?". A suspended
// evacuation stays under way however long a scenario takes; a running one of the demo
// analyser ends within seconds.
void StartAndSuspendAnEvacuationOfPort1(ProgramSession& desktop, WindowId main);

// The number of points the program's message (the program's log, vestra.LOG, keeps the
// messages the user saw) says a run interrupted while it was not running keeps: 0 where it says
// the run ended before any point (on slow cores a run's sample file may be written several
// times before its first point), -1 until it said either.
int PointsKeptAsTold(ProgramSession& desktop);

// Ctrl+Q as a user gives it: again when the first, given while the program was still starting,
// changed nothing (the program's end after that second Ctrl+Q is checked for status 0).
void QuitByCtrlQ(ProgramSession& desktop);

// File > Open of "<name>.SMP", its Reports (the ones its method ticks), saved with the report
// window's Save As as "<name> reports.TXT" in data/; the text.
std::string SaveSampleReportsAsText(ProgramSession& desktop, WindowId main, const std::string& name);

// File > Export... of "<name>.SMP" with Collected data ticked, to a text file ("<name>.TXT" in
// data/); the text.
std::string ExportCollectedDataAsText(ProgramSession& desktop, const std::string& name);

}  // namespace acceptance
