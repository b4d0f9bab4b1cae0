/*
 * Drives the program through its real windows, by keys where a control has one and by clicks at
 * fixed places of the main window where it has none. Each step waits for the window title, button,
 * file or log entry that shows it took effect before the next one sends input, since keys and
 * clicks go to whatever is in front. The helpers build on one another: a method is saved, a sample
 * filled in and saved, then chosen on Port 1, started and followed in the unit's log to its end,
 * after which its data can be exported or reported. They keep no state of their own: what passes
 * from one to the next is the window left in front and the files in the program folder.
 */
#include "tests/acceptance/support/DemoSampleSteps.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>

#include "tests/acceptance/support/ProgramFiles.h"
#include "tests/support/EnvironmentPath.h"

namespace acceptance {
namespace {

// Places in the main window (1024 x 720 at the first start) of the controls that have no key,
// with its document window maximized.
constexpr int kMaterialListX = 100, kMaterialListY = 76;    // the Method Wizard's first material
constexpr int kFinishX = 401, kFinishY = 287;               // the Method Wizard's "Finish"
constexpr int kSaveAsX = 43, kSaveAsY = 687;                // a document window's "Save As..."
constexpr int kViewListX = 642, kViewListY = 687;           // a sample window's view list
constexpr int kSampleNameX = 232, kSampleNameY = 40;        // Basic Editor: "Sample:"
constexpr int kMassX = 164, kMassY = 163;                   // Basic Editor: "Sample mass:"
constexpr int kMethodX = 232, kMethodY = 93;                // Basic Editor: "Method:"
constexpr int kConditionsTabX = 639, kConditionsTabY = 35;  // All Sections: "Analysis Conditions"
constexpr int kPoPageX = 269, kPoPageY = 269;               // Analysis Conditions: "Po and Temperature (p°)..."
constexpr int kPoPageSelectX = 43, kPoPageSelectY = 688;    // the Po and Temperature page's "Select"
constexpr int kBathX = 453, kBathY = 197;                   // Po and Temperature: "Analysis temperature"
constexpr int kAdsorptiveX = 320, kAdsorptiveY = 107;       // Analysis Conditions: "Adsorptive..."
constexpr int kDosingX = 28, kDosingY = 202;                // Analysis Conditions: "Dosing"
constexpr int kDosingOptionsX = 269, kDosingOptionsY = 236;  // Analysis Conditions: "Dosing Options..."
constexpr int kFirstRowX = 58, kFirstRowY = 69;             // Dosing Options: the first row
constexpr int kDosingSelectX = 43, kDosingSelectY = 688;    // Dosing Options: "Select"
constexpr int kPoX = 88, kPoY = 301;                        // analysis window: the p° field
constexpr int kChoosePort1X = 480, kChoosePort1Y = 90;      // analysis window: "Choose..." of Port 1
constexpr int kStartX = 120, kStartY = 687;                 // a unit window's "Start" above no band
// The same place as a document window's "Save As...", so a click here means Suspend only while the
// Evacuate Port window is in front.
constexpr int kEvacuationSuspendX = 43, kEvacuationSuspendY = 687;  // Evacuate Port: "Suspend" once it runs
constexpr int kHeaderSuspendX = 255, kHeaderY = 34;         // a running analysis window's header: Suspend
// Port 1's "Sample file" field of the analysis window: its text from x to x + width.
constexpr int kSampleFile1X = 80, kSampleFile1Width = 180, kSampleFile1Y = 90;
// A sample window's "Reports", from the main window's bottom edge: a window restored from a
// stored place may be a few pixels shorter than at the first start.
constexpr int kReportsX = 979, kReportsFromBottom = 33;
constexpr int kReportSaveAsX = 950, kReportSaveAsY = 354;   // the report window's "Save As..."

// Places inside the dialogs (from their own top left; each opens centred, at its own size).
constexpr int kSaveTypeX = 303, kSaveTypeY = 386;     // "Save Reports As": "Files of type"
constexpr int kExportTypeX = 178, kExportTypeY = 249;  // "Export": the file type of the folder

std::filesystem::path DataFolder(ProgramSession& desktop) { return desktop.ProgramFolder() / "data"; }

// The height of the window's client area, as xwininfo reads it.
int ClientHeight(ProgramSession& desktop, WindowId window)
{
    // The height is read afresh at each call, because a restored window may differ from the first
    // start's 720.
    std::istringstream info(desktop.Tool({"xwininfo", "-id", std::to_string(window)}));
    for (std::string line; std::getline(info, line);) {
        // "Height:" is 7 characters long, so the number is read from at + 7; std::stoi skips the
        // blanks before it.
        const auto at = line.find("Height:");
        if (at != std::string::npos)
            return std::stoi(line.substr(at + 7));
    }
    // ADD_FAILURE marks the test failed but does not stop it: the steps go on with the first
    // start's height.
    ADD_FAILURE() << "xwininfo shows no height of the main window";
    return 720;
}

// Whether a popup of the program (a menu) is on the screen: a mapped window of the program's
// that the window manager does not manage. ProgramSession goes by the menu's window type,
// which a menu of the menu bar made again after a modal dialog does not carry.
bool ProgramPopupShown(ProgramSession& desktop)
{
    // One window id per line, read as numbers below; when nothing is found the loop does not run
    // and the answer is false.
    std::istringstream windows(desktop.Tool({"xdotool", "search", "--onlyvisible", "--classname", "vestra"}));
    for (WindowId window = 0; windows >> window;) {
        // Gone between the search and the question: not shown.
        const std::optional<std::string> info = desktop.WindowInfo(window);
        // Both are needed: an override-redirect window can exist unmapped, and a mapped one
        // without the flag is an ordinary window or dialog, not a menu.
        if (info && info->find("Override Redirect State: yes") != std::string::npos &&
            info->find("Map State: IsViewable") != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

// The Status window is maximised before Ctrl+N because the wait expects the new sample maximised,
// as do the fixed places that later steps click.
WindowId StartWithANewSampleMaximized(ProgramSession& desktop)
{
    desktop.StartWithTheStatusWindowMaximized();
    desktop.Key("ctrl+n");
    return desktop.WaitForDocumentWindow("Untitled 1", "the new sample in front, maximised, after Ctrl+N");
}

// Opens a window from the unit's menu in at most three attempts. The caller's waitForWindow
// decides what counts as success and must throw StepFailed when its time runs out; another
// exception ends the attempts at once.
void UnitMenuCommand(ProgramSession& desktop, const std::string& itemKeys,
                     const std::function<void(Seconds)>& waitForWindow)
{
    for (int attempt = 0;; ++attempt) {
        desktop.Key("alt+1");
        desktop.Key(itemKeys);
        try {
            // Attempts 0 and 1 get 20 seconds each, attempt 2 the full kStepLimit, so a lost key
            // costs little and a slow window still gets its time.
            waitForWindow(attempt < 2 ? Seconds(20) : kStepLimit);
            return;
        } catch (const StepFailed&) {
            // After the third attempt the wait's own failure is passed on, with the step it names.
            if (attempt >= 2)
                throw;
        }
        // Closes a menu that may still be open; otherwise the next alt+1 would go to that menu.
        desktop.Key("Escape");
    }
}

void WaitForTheWizardsMaterials(ProgramSession& desktop, WindowId main)
{
    // The first material is selected, its text white on the selection: the second one's
    // text, in the enabled colour, is the list shown.
    constexpr int kRowHeight = 11;
    // The row looked at is at y = 76 + 11 = 87, one row below the selected first material.
    desktop.WaitForEnabledButton(main, kMaterialListX, kMaterialListY + kRowHeight,
                                 "the Method Wizard's list of materials shown");
}

// Presses Ctrl+O until a dialog whose title begins with titleStart is in front. titleStart is
// compared as plain text, not as a regular expression.
WindowId OpenTheFileDialogByCtrlO(ProgramSession& desktop, const std::string& titleStart, const std::string& step)
{
    int polls = 0;
    std::optional<WindowId> dialog;
    desktop.WaitUntil(
        [&] {
            dialog = desktop.ActiveWindow();
            // rfind with position 0 can match at the very start only, so it tests the beginning of
            // the title.
            if (dialog && desktop.WindowTitle(*dialog).rfind(titleStart, 0) == 0)
                return true;
            // Pressed at polls 0, 20, 40 and so on: a key lost while the program was busy is made
            // good, and a dialog slow to open has 19 polls before the next press.
            if (polls++ % 20 == 0)
                desktop.Key("ctrl+o");
            return false;
        },
        step);
    // Set by the poll that found the dialog, so it holds a value once the wait has succeeded.
    return *dialog;
}

// Needs a file dialog in front. Ctrl+A selects the proposed name so that the typed one replaces
// it. Nothing is awaited after Return: the caller waits for the file or window that it expects.
void EnterFileName(ProgramSession& desktop, const std::string& name)
{
    desktop.Key("alt+n ctrl+a");
    desktop.Type(name);
    desktop.Key("Return");
}

// Opens a menu and chooses an item where the menu may not be recognised by its window type alone.
// itemKeys are sent only once a menu is seen, as they would otherwise reach the window behind it.
void MenuCommandAfterDialogs(ProgramSession& desktop, const std::string& altKey, const std::string& itemKeys,
                             const std::string& step)
{
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            if (desktop.MenuOpen() || ProgramPopupShown(desktop))
                return true;
            // The check above comes first in each poll, so altKey is not pressed again on a menu
            // already seen open, which could close it.
            if (polls++ % 10 == 0)
                desktop.Key(altKey);
            return false;
        },
        step + " (the menu of " + altKey + ")");
    desktop.Key(itemKeys);
}

// Leaves the method stored as "Meso N2.MTH" in the param folder and its window open; that window
// has used up the title "Untitled 1", which is why the sample made next is awaited as "Untitled
// 2".
void SaveTheWizardsMesoporousMethod(ProgramSession& desktop, WindowId main)
{
    desktop.MenuCommand("alt+o", "m", "Options > Method Wizard...");
    desktop.WaitForDocumentWindow("Method Wizard", "the Method Wizard");
    WaitForTheWizardsMaterials(desktop, main);
    desktop.ClickInWindow(main, kMaterialListX, kMaterialListY);
    // The click gives the list the focus; Home, then Down, picks the second material whichever row
    // the click hit.
    desktop.Key("Home Down alt+n");
    FinishAndSaveTheWizardsMethod(desktop, main, "Meso N2.MTH");
}

// Needs the Method Wizard in front with its choices made. Finish is clicked only once enabled, and
// fileName must carry its extension, as it is both typed and looked for unchanged.
void FinishAndSaveTheWizardsMethod(ProgramSession& desktop, WindowId main, const std::string& fileName)
{
    desktop.ClickWhenEnabled(main, kFinishX, kFinishY, "the Method Wizard's Finish enabled");
    desktop.WaitForDocumentWindow("Untitled 1", "the new method's window after Finish");
    desktop.ClickWhenEnabled(main, kSaveAsX, kSaveAsY, "Save As... of the new method's window");
    desktop.WaitForActiveWindow("^Save Method File$", "the save dialog of the method");
    EnterFileName(desktop, fileName);
    desktop.WaitForFile(desktop.ProgramFolder() / "param" / fileName, "the method saved");
}

void FillANewSampleInTheBasicEditor(ProgramSession& desktop, WindowId main, const std::string& name,
                                    const std::string& mass)
{
    // The file can be on the disk before its save dialog has closed; Ctrl+N must not be sent to
    // that dialog.
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the method's save");
    desktop.Key("ctrl+n");
    desktop.WaitForDocumentWindow("Untitled 2", "the new sample's window after Ctrl+N");
    // Home picks the first view, the Basic Editor, whatever view the window opened with.
    desktop.ChooseInList(main, kViewListX, kViewListY, "Home Return", "the view list of the new sample's window");
    // The editor is built once the list has closed: its fields are there when its sample
    // mass is shown.
    desktop.WaitForEnabledButton(main, kMassX, kMassY, "the Basic Editor's Sample mass shown");
    desktop.ClickInWindow(main, kSampleNameX, kSampleNameY);
    desktop.Key("ctrl+a");
    desktop.Type(name);
    desktop.ClickInWindow(main, kMassX, kMassY);
    desktop.Key("ctrl+a");
    desktop.Type(mass);
    // Takes the focus out of the mass field, so the entry is complete before the list of methods
    // opens.
    desktop.Key("Tab");
    // Down goes one entry on from the one selected, without Home: the choice depends on the new
    // sample's initial entry and on the methods saved before.
    desktop.ChooseInList(main, kMethodX, kMethodY, "Down Return", "the Basic Editor's list of methods");
}

// name comes without extension: "Manifold 400" is saved as data/Manifold 400.SMP. The same bare
// name serves the later steps, which add ".SMP" or ".TXT" themselves.
void SaveTheSampleAs(ProgramSession& desktop, WindowId main, const std::string& name)
{
    desktop.ClickWhenEnabled(main, kSaveAsX, kSaveAsY, "Save As... of the sample's window");
    desktop.WaitForActiveWindow("^Save Sample File$", "the save dialog of the sample");
    EnterFileName(desktop, name + ".SMP");
    desktop.WaitForFile(DataFolder(desktop) / (name + ".SMP"), "the sample saved");
}

// Stops before the save, so that a caller can still change the analysis conditions of "Untitled 2"
// and have them saved with the sample.
void FillANewSampleOfTheWizardsMesoporousMethod(ProgramSession& desktop, WindowId main, const std::string& name)
{
    SaveTheWizardsMesoporousMethod(desktop, main);
    FillANewSampleInTheBasicEditor(desktop, main, name);
}

void MakeSampleOfTheWizardsMesoporousMethod(ProgramSession& desktop, WindowId main, const std::string& name)
{
    FillANewSampleOfTheWizardsMesoporousMethod(desktop, main, name);
    SaveTheSampleAs(desktop, main, name);
}

// Returns the main window because the later helpers need it for their clicks, which are counted
// from its top left corner.
WindowId StartWithASampleOfTheWizardsMesoporousMethod(ProgramSession& desktop, const std::string& name)
{
    const WindowId main = desktop.StartWithTheStatusWindowMaximized();
    MakeSampleOfTheWizardsMesoporousMethod(desktop, main, name);
    return main;
}

// Opens a page by its button on Analysis Conditions. pageTitle must be the whole title between the
// brackets, as "Analysis Adsorptive" for "[Analysis Adsorptive]".
void OpenAnAnalysisConditionsPage(ProgramSession& desktop, WindowId main, int buttonX, int buttonY,
                                  const std::string& pageTitle)
{
    // The places of the view list and the tab as the scenarios that open pages found them.
    constexpr int kListX = 642, kListY = 689, kTabX = 640, kTabY = 37;
    // Home, then Down, is the second view whichever one was shown before.
    desktop.ChooseInList(main, kListX, kListY, "Home Down Return", "All Sections in the sample window's view list");
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            if (desktop.ActiveWindowTitle().find("[" + pageTitle + "]") != std::string::npos)
                return true;
            // Tab and button are clicked together every 20th poll, since clicks made before the
            // sections are built have no effect. The title is checked first, so no click falls on
            // the page once its title is seen.
            if (polls++ % 20 == 0) {
                desktop.ClickInWindow(main, kTabX, kTabY);
                desktop.ClickInWindow(main, buttonX, buttonY);
            }
            return false;
        },
        "the " + pageTitle + " page after All Sections > Analysis Conditions");
}

void OpenThePoAndTemperaturePage(ProgramSession& desktop, WindowId main)
{
    // Basic Editor, All Sections
    desktop.ChooseInList(main, kViewListX, kViewListY, "Home Down Return", "All Sections in the sample window's view list");
    // The sections are built once the list has closed.
    desktop.ClickWhenEnabled(main, kConditionsTabX, kConditionsTabY, "the Analysis Conditions tab shown");
    // Waiting for the button to show also proves that the tab's contents have replaced the section
    // shown before.
    desktop.ClickWhenEnabled(main, kPoPageX, kPoPageY, "Po and Temperature (p°)... of Analysis Conditions shown");
    desktop.WaitForDocumentWindow("p° and Temperature Options", "the Po and Temperature page");
}

// sampleWindow is the title the sample has at that moment: "Untitled 2" before its save, a pattern
// for its file name after it.
void SelectOnThePoAndTemperaturePage(ProgramSession& desktop, WindowId main, const std::string& sampleWindow)
{
    desktop.ClickWhenEnabled(main, kPoPageSelectX, kPoPageSelectY, "Select of the Po and Temperature page");
    desktop.WaitForDocumentWindow(sampleWindow, "the sample's window after the page's Select");
}

// Chooses a p° option and types the bath temperature that goes with it. It works on the sample
// before its save only, as it waits for "Untitled 2" at the end.
void ChoosePoOptionAtBath(ProgramSession& desktop, WindowId main, int optionX, int optionY, const std::string& option,
                          const std::string& bath)
{
    OpenThePoAndTemperaturePage(desktop, main);
    desktop.ClickWhenEnabled(main, optionX, optionY, "\"" + option + "\" shown");
    // The option must be chosen first: the temperature field takes text only once the option has
    // enabled it.
    desktop.ClickWhenEnabled(main, kBathX, kBathY, "the analysis temperature enabled by \"" + option + "\"");
    desktop.Key("ctrl+a");
    desktop.Type(bath);
    SelectOnThePoAndTemperaturePage(desktop, main, "Untitled 2");
}

// Needs the page in front with something changed on it, since the question after Close is awaited.
void CloseThePageKeepingItsChanges(ProgramSession& desktop, WindowId main, const std::string& page)
{
    desktop.Key("alt+c");
    const WindowId keep = desktop.WaitForBoxInFront(main, "the question after Close on " + page);
    desktop.Key("Return");
    // Waits for this very window to go, by its id, so that the next keys do not reach the
    // question.
    desktop.WaitUntil([&] { return !desktop.IsMapped(keep); }, "the question gone after Yes on " + page);
}

void TypeTheMaximumManifoldPressure(ProgramSession& desktop, WindowId main, const std::string& pressure)
{
    OpenAnAnalysisConditionsPage(desktop, main, kAdsorptiveX, kAdsorptiveY, "Analysis Adsorptive");
    desktop.Key("alt+p ctrl+a");
    desktop.Type(pressure);
    // Moves the focus out of the field, so the typed pressure is complete before the page is
    // closed.
    desktop.Key("Tab");
    desktop.Screenshot("manifold-" + pressure);
    CloseThePageKeepingItsChanges(desktop, main, "the Adsorptive page");
}

// Sets the dosing to one row of relative pressure and amount. Analysis Conditions must be on the
// screen already, because the clicks go straight to its Dosing option and button.
void DoseInOneRow(ProgramSession& desktop, WindowId main, const std::string& relativePressure,
                  const std::string& amount)
{
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            if (desktop.ActiveWindowTitle().find("[Dosing Options]") != std::string::npos)
                return true;
            // Dosing is clicked before its button in each round; a repeated round starts from the
            // option again, so either click may have been lost.
            if (polls++ % 20 == 0) {
                desktop.ClickInWindow(main, kDosingX, kDosingY);
                desktop.ClickInWindow(main, kDosingOptionsX, kDosingOptionsY);
            }
            return false;
        },
        "the Dosing Options page after Dosing and Dosing Options...");
    desktop.ClickInWindow(main, kFirstRowX, kFirstRowY);
    desktop.Key("alt+e");
    desktop.WaitForActiveWindow("^Edit Dosing Row$", "the row's dialog after Edit...");
    desktop.Key("alt+p ctrl+a");
    desktop.Type(relativePressure);
    desktop.Key("alt+a Tab ctrl+a");
    desktop.Type(amount);
    desktop.Screenshot("dosing-row");
    desktop.Key("Return");
    // The row's dialog must have closed before Select is clicked on the page behind it.
    desktop.WaitUntil([&] { return desktop.ActiveWindowTitle().find("[Dosing Options]") != std::string::npos; },
                      "the Dosing Options page again after OK");
    desktop.ClickWhenEnabled(main, kDosingSelectX, kDosingSelectY, "Select of the Dosing Options page");
    desktop.WaitForDocumentWindow("Untitled 2", "the sample's window after the page's Select");
}

void OpenTheStandardAnalysisWindow(ProgramSession& desktop, WindowId main)
{
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front before the analysis");
    desktop.MenuCommand("alt+1", "y", "Unit 1 > Standard Analysis...");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "the analysis window");
    // The title can change before the window's contents are drawn; the callers click Choose... at
    // once and rely on this wait.
    desktop.WaitForEnabledButton(main, kChoosePort1X, kChoosePort1Y, "Choose... of Port 1 shown");
}

// fileName is typed as given, extension included. Nothing is awaited after it, so a caller can
// look for another outcome than the one ChooseOnPort1 expects.
void TypeTheChoiceOfPort1(ProgramSession& desktop, WindowId main, const std::string& fileName)
{
    OpenTheStandardAnalysisWindow(desktop, main);
    desktop.ClickInWindow(main, kChoosePort1X, kChoosePort1Y);
    desktop.WaitForActiveWindow("^Choose Sample Files$", "the sample choice of Port 1");
    EnterFileName(desktop, fileName);
}

void ChooseOnPort1(ProgramSession& desktop, WindowId main, const std::string& name)
{
    TypeTheChoiceOfPort1(desktop, main, name + ".SMP");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis", "the analysis window with the sample on Port 1");
    // The title is the same with and without a sample, so only the text in Port 1's field shows
    // that the choice arrived.
    desktop.WaitForFieldText(main, kSampleFile1X, kSampleFile1Y, kSampleFile1Width,
                             "the chosen sample shown on Port 1");
}

namespace {

// The unit window's button bar stands above its last-point band, one line per port it shows
// and a header line (12 pixels each) and 10 more: the standard analysis window's band shows
// one port, the krypton window's five; the Evacuate Port window has none.
int StartY(ProgramSession& desktop, WindowId main)
{
    constexpr int kLine = 12;
    // The title is read at the call, so the unit window must be in front by then; a title read too
    // early gives the height for another window.
    const std::string title = desktop.WindowTitle(main);
    // Five ports and the header make 6 lines: 6 * 12 + 10 = 82, so Start is at y = 687 - 82 = 605.
    if (title.find("[Unit 1 - Krypton") != std::string::npos)
        return kStartY - (6 * kLine + 10);
    // One port and the header: 2 * 12 + 10 = 34, so y = 653. Without a closing bracket the text
    // also matches the live window "[Unit 1 - Analysis, port 1", whose button is then found at the
    // same place.
    if (title.find("[Unit 1 - Analysis") != std::string::npos)
        return kStartY - (2 * kLine + 10);
    return kStartY;
}

}  // namespace

void WaitForStartEnabled(ProgramSession& desktop, WindowId main, const std::string& step)
{
    desktop.WaitForEnabledButton(main, kStartX, StartY(desktop, main), step);
}

// StartY is worked out once, before the wait begins: the wait covers a disabled button, not a
// window still to come.
void ClickStartWhenEnabled(ProgramSession& desktop, WindowId main, const std::string& step)
{
    desktop.ClickWhenEnabled(main, kStartX, StartY(desktop, main), step);
}

void TypeThePoOfTheRun(ProgramSession& desktop, WindowId main, const std::string& po)
{
    desktop.ClickWhenEnabled(main, kPoX, kPoY, "the analysis window's p° enabled for the entered p°");
    desktop.Key("ctrl+a");
    desktop.Type(po);
}

// Starts where Start has been clicked and a question is due. Yes is given by its own key, alt+y,
// so the answer does not depend on the box's default button.
void AnswerYesAndRunToItsEnd(ProgramSession& desktop, WindowId main, const std::string& name,
                             const std::string& question)
{
    desktop.WaitForBoxInFront(main, question);
    desktop.Screenshot("start-question");
    desktop.Key("alt+y");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis, port 1", "the run's live window after Yes");
    // The sample's file name is part of the entry, as in "Manifold 400.SMP on port 1 finished.",
    // so another sample's end does not count. A whole run takes longer than a step, hence the
    // limit of 600 seconds.
    desktop.WaitForUnitLog(name + ".SMP on port 1 finished.", "the end of the run", Seconds(600));
    desktop.Screenshot("run-ended");
}

void StartOnPort1AndAnswerYes(ProgramSession& desktop, WindowId main, const std::string& name,
                              const std::string& question)
{
    ChooseOnPort1(desktop, main, name);
    ClickStartWhenEnabled(desktop, main, "Start with the sample on Port 1");
    AnswerYesAndRunToItsEnd(desktop, main, name, question);
}

// For a sample that Start runs without a question: the live window is awaited directly, so a
// question in its way makes this step fail.
void StartAnalysisOnPort1(ProgramSession& desktop, WindowId main, const std::string& name)
{
    ChooseOnPort1(desktop, main, name);
    ClickStartWhenEnabled(desktop, main, "Start of the analysis window with the sample on Port 1");
    desktop.WaitForDocumentWindow("Unit 1 - Analysis, port 1", "the run's live window after Start");
}

void AnalyseOnPort1ToItsEnd(ProgramSession& desktop, WindowId main, const std::string& name)
{
    StartAnalysisOnPort1(desktop, main, name);
    desktop.WaitForUnitLog(name + ".SMP on port 1 finished.", "the end of the run", Seconds(600));
    // The button may take a moment to follow the log's last entry: pressed again while the
    // run's window stays (a second press meets the new set-up's disabled Start).
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            // The closing bracket tells the set-up window "[Unit 1 - Analysis]" from the finished
            // run's "[Unit 1 - Analysis, port 1".
            if (desktop.ActiveWindowTitle().ends_with("[Unit 1 - Analysis]"))
                return true;
            if (polls++ % 15 == 0)
                desktop.ClickInWindow(main, kStartX, StartY(desktop, main));
            return false;
        },
        "the analysis window for the next run after Next >");
}

std::filesystem::path WriteTheDemoSample(ProgramSession& desktop)
{
    const std::filesystem::path sample = desktop.ProgramFolder() / "data" / "Silica demo.SMP";
    // The sample is written by the demosample tool from the build folder, not through the
    // program's windows, so this needs VESTRA_BUILD_DIR to point to a build that has it.
    desktop.Tool({(PathFromEnvironment("VESTRA_BUILD_DIR") / "tools" / "demosample" / "demosample").string(),
                  sample.string()});
    return sample;
}

std::filesystem::path KillTheProgramDuringARunOnPort1(ProgramSession& desktop, const std::string& name)
{
    const WindowId main = StartWithASampleOfTheWizardsMesoporousMethod(desktop, name);
    const std::filesystem::path sample = DataFolder(desktop) / (name + ".SMP");
    StartAnalysisOnPort1(desktop, main, name);
    // Points come and the sample file is written with each.
    WaitForFileWrites(desktop, sample, 4, "the sample file written with the run's points");
    desktop.Screenshot("before-the-kill");
    // No Ctrl+Q comes before this, so the program has no chance to end the run; what the file
    // holds is what was written while points came.
    desktop.StopProgram();
    return sample;
}

// Waits until the file has been seen changed at least the given number of times from now on. The
// file must exist at the call, as last_write_time throws for a missing one.
void WaitForFileWrites(ProgramSession& desktop, const std::filesystem::path& file, int times,
                       const std::string& step)
{
    int writes = 0;
    auto written = std::filesystem::last_write_time(file);
    desktop.WaitUntil(
        [&] {
            const auto now = std::filesystem::last_write_time(file);
            // A change of the time counts as one write, so two writes between two polls count
            // once: the real number may be higher, not lower.
            if (now != written) {
                written = now;
                ++writes;
            }
            return writes >= times;
        },
        step, Seconds(300));
}

// Goes by the window alone, not by its title: a mapped active window other than the main one
// counts. The document windows live inside the main window and so are not taken for questions.
bool QuestionInFront(ProgramSession& desktop, WindowId main)
{
    const std::optional<WindowId> active = desktop.ActiveWindow();
    return active && *active != main && desktop.IsMapped(*active);
}

WindowId WaitForQuestionInFront(ProgramSession& desktop, WindowId main, const std::string& step)
{
    WindowId question = 0;
    desktop.WaitUntil(
        [&] {
            const std::optional<WindowId> active = desktop.ActiveWindow();
            if (!active || *active == main || !desktop.IsMapped(*active))
                return false;
            // Kept from the same reading that passed the test, so the returned window is the one
            // checked even if another comes to the front afterwards.
            question = *active;
            return true;
        },
        step);
    return question;
}

void WaitForMainInFront(ProgramSession& desktop, WindowId main, const std::string& step)
{
    // With no active window the optional is empty and equals no id, so the wait goes on.
    desktop.WaitUntil([&] { return desktop.ActiveWindow() == main && desktop.IsMapped(main); }, step);
}

// port serves the messages only: the click goes to the header of the live window in front, which
// the caller must have chosen.
void SuspendFromTheHeader(ProgramSession& desktop, WindowId main, int port)
{
    const std::string step = " of port " + std::to_string(port) + "'s run";
    desktop.WaitUntil([&] { return desktop.ShowsColouredIcon(main, kHeaderSuspendX, kHeaderY); },
                      "Suspend offered in the header" + step);
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            // Looks for the question anywhere on the screen, not just in front, so that Suspend is
            // not clicked again while the question is still coming up.
            if (!desktop.FindWindows("^Suspend Analysis").empty())
                return true;
            if (polls++ % 10 == 0)
                desktop.ClickInWindow(main, kHeaderSuspendX, kHeaderY);
            return false;
        },
        "the question \"Suspend Analysis\" after Suspend" + step);
    // Existing is not enough for Return, which goes to the active window.
    desktop.WaitForActiveWindow("^Suspend Analysis", "the question \"Suspend Analysis\" in front" + step);
    desktop.Key("Return");
    desktop.WaitForNoWindow("^Suspend Analysis", "the question \"Suspend Analysis\" answered" + step);
    desktop.WaitForUnitLog("Suspend requested for", "the suspend" + step);
}

void StartAndSuspendAnEvacuationOfPort1(ProgramSession& desktop, WindowId main)
{
    desktop.MenuCommand("alt+1", "e", "Unit 1 > Evacuate Port...");
    desktop.WaitForDocumentWindow("Evacuate port - Unit 1.*", "the Evacuate Port window");
    ClickStartWhenEnabled(desktop, main, "Start of the Evacuate Port window");
    // Suspend takes its place in the button bar once the evacuation runs, so the log entry is
    // awaited before it is clicked.
    desktop.WaitForUnitLog("Evacuation of port 1 started.", "the evacuation started after Start");
    desktop.ClickWhenEnabled(main, kEvacuationSuspendX, kEvacuationSuspendY, "Suspend of the running evacuation");
    WaitForQuestionInFront(desktop, main, "the question \"Suspend the evacuation of port 1?\" after Suspend");
    // Accepts the question's default answer and returns at once; the caller waits for the effect
    // of the suspend.
    desktop.Key("Return");
}

// Reads from the program's log what it said about an interrupted run: the number of points kept, 0
// when it was interrupted before any point, -1 when neither message is there. An entry ending
// "keeps the 12 points" gives 12.
int PointsKeptAsTold(ProgramSession& desktop)
{
    static const std::regex told("interrupted while the program was not running.*keeps the ([0-9]+) points");
    static const std::regex none("interrupted while the program was not running, before any point was measured");
    std::smatch match;
    const std::string log = ReadProgramText(desktop.ProgramFolder() / "vestra.LOG");
    // The search stops at the first match, so with several interrupted runs in one log the
    // earliest counts. The match points into log, which therefore has to be a named string that
    // outlives it.
    if (std::regex_search(log, match, told))
        return std::stoi(match[1]);
    return std::regex_search(log, none) ? 0 : -1;
}

// Quits as a user does, pressing Ctrl+Q a second time if the program still runs after 20 seconds,
// as the first key may have been lost. ASSERT_EQ allows only a void function here, and its failure
// leaves this function, not the calling test.
void QuitByCtrlQ(ProgramSession& desktop)
{
    desktop.Key("ctrl+q");
    try {
        desktop.WaitForProgramExit("the program ending after Ctrl+Q", Seconds(20));
        return;
    } catch (const StepFailed&) {
    }
    desktop.Key("ctrl+q");
    ASSERT_EQ(desktop.WaitForProgramExit("the program ending after a second Ctrl+Q"), 0);
}

void AskByKeys(ProgramSession& desktop, WindowId main, const std::string& keys, const std::string& step)
{
    int polls = 0;
    desktop.WaitUntil(
        [&] {
            if (QuestionInFront(desktop, main))
                return true;
            // Repeated every tenth poll for a lost key; the check before it keeps the keys from
            // being typed into the question itself.
            if (polls++ % 10 == 0)
                desktop.Key(keys);
            return false;
        },
        step);
}

std::string SaveSampleReportsAsText(ProgramSession& desktop, WindowId main, const std::string& name)
{
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front before Ctrl+O");
    desktop.Key("ctrl+o");
    desktop.WaitForActiveWindow("^Open Sample File$", "the open dialog after Ctrl+O");
    EnterFileName(desktop, name + ".SMP");
    const std::string window = ".*/" + name + "\\.SMP";
    desktop.WaitForDocumentWindow(window, "the sample's window");
    // Counted from the bottom edge: at a height of 720 the button is at y = 720 - 33 = 687.
    desktop.ClickWhenEnabled(main, kReportsX, ClientHeight(desktop, main) - kReportsFromBottom,
                             "Reports of the sample's window");
    desktop.WaitForActiveWindow("^Select Reports$", "the report choice after the sample's Reports");
    desktop.Key("Return");
    desktop.WaitForDocumentWindow("Report of " + window, "the sample's report window");
    desktop.ClickWhenEnabled(main, kReportSaveAsX, kReportSaveAsY, "Save As... of the report window");
    const WindowId save = desktop.WaitForActiveWindow("^Save Reports As$", "the report window's Save As dialog");
    // Report, Excel, XML, Text
    desktop.ChooseInList(save, kSaveTypeX, kSaveTypeY, "Home Down Down Down Return", "the report file types");
    // The added " reports" keeps this file apart from the exported data, which is saved as name +
    // ".TXT" in the same folder.
    EnterFileName(desktop, name + " reports.TXT");
    const auto file = DataFolder(desktop) / (name + " reports.TXT");
    desktop.WaitForFile(file, "the reports saved as text");
    // The report window back in front shows that the save dialog has closed; the text is read only
    // after that.
    desktop.WaitForDocumentWindow("Report of " + window, "the report window after the save");
    return ReadProgramText(file);
}

std::string ExportCollectedDataAsText(ProgramSession& desktop, const std::string& name)
{
    MenuCommandAfterDialogs(desktop, "alt+f", "e", "File > Export...");
    desktop.WaitForActiveWindow("^Export Reports$", "the file choice of File > Export...");
    EnterFileName(desktop, name + ".SMP");
    // The closing $ matters: without it the title "Export Reports" of the file choice just left
    // would match too.
    const WindowId options = desktop.WaitForActiveWindow("^Export$", "the export options");
    desktop.Key("alt+c");  // Collected data
    desktop.ChooseInList(options, kExportTypeX, kExportTypeY, "End Return", "the export's file types");  // Text, the last
    desktop.Key("Return");
    const auto file = DataFolder(desktop) / (name + ".TXT");
    desktop.WaitForFile(file, "the collected data exported as text");
    desktop.WaitForNoWindow("^Export$", "the export options closed");
    // Leaves the main window in front, where SaveSampleReportsAsText can go on with its Ctrl+O.
    desktop.WaitForActiveWindow(kMainWindowTitle, "the main window in front after the export");
    return ReadProgramText(file);
}

}  // namespace acceptance
