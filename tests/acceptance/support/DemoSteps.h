#pragma once
// The steps with which a new user's walks begin, as the README's tour takes them: the Method
// Wizard's mesoporous nitrogen method saved, and a new sample made with it in the Basic
// Editor and saved, then chosen in a standard analysis window. The main window's document window is maximized (MaximizeDocumentWindows).
#include <filesystem>
#include <string>

#include "tests/acceptance/support/ProgramSession.h"

namespace acceptance {

// Types a file name into the file dialog in front: its "File name" field (Alt+N), all of it.
void EnterFileName(ProgramSession& desktop, const std::string& name);

// Options > Method Wizard...: Mesoporous material, Finish; Save As... under fileName ("Meso
// N2.MTH") in the param folder. Returns once the file is there.
void SaveWizardMethod(ProgramSession& desktop, WindowId main, const std::string& fileName);

// File > New Sample (once the main window is in front); Basic Editor: the sample's name, its
// mass unless empty, the first method of the list; Save As... under fileName in the data
// folder. Returns the file once it is there; the sample's window stays open.
std::filesystem::path SaveNewSampleWithMethod(ProgramSession& desktop, WindowId main, const std::string& name,
                                              const std::string& mass, const std::string& fileName);

// Unit 1 > Standard Analysis... (once the main window is in front), Choose... on Port 1, the
// sample's fileName: returns once the analysis window shows it.
void ChooseOnPort1(ProgramSession& desktop, WindowId main, const std::string& fileName);

}  // namespace acceptance
