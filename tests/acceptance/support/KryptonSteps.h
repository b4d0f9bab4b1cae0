#pragma once
// The steps of a krypton analysis from a fresh installation that the krypton scenarios walk:
// krypton on a free inlet, the Method Wizard's nonporous krypton method, samples of it, and a
// sample chosen on Port 1 of the krypton analysis window (Unit 1 > Analysis with the 10-Torr
// Transducer...). The main window is the one ProgramSession::WaitForDocumentWindow returned,
// with its document windows maximized.
#include <initializer_list>
#include <string>

#include "tests/acceptance/support/ProgramSession.h"

namespace acceptance {

// The krypton analysis window's name in the main window's title.
inline constexpr const char* kKryptonWindow = "Unit 1 - Krypton analysis";

// Unit 1 > Configure... (its key "c"): "Kr" typed on inlet 3, OK; returns once the
// configuration has closed.
void PutKryptonOnInlet3(ProgramSession& desktop);
// Options > Method Wizard...: Nonporous, Next >, Krypton, Finish; Save As... "Kr BET.MTH".
void SaveTheWizardsKryptonMethod(ProgramSession& desktop, WindowId main);
// File > New Sample; Basic Editor: "Kr glass", 0.5000 g, the first method listed (the krypton
// one); saved under each file name in turn ("Kr glass.SMP", ...), the first with the window's
// Save As..., each further one with File > Save As... (the window's button says "Save" once
// the sample has its file).
void SaveAKryptonSampleAs(ProgramSession& desktop, WindowId main, std::initializer_list<const char*> fileNames);
// Unit 1 > Analysis with the 10-Torr Transducer... (its key "1"): returns once the window is in
// front.
void OpenTheKryptonAnalysisWindow(ProgramSession& desktop);
// The krypton window in front: Choose... of Port 1, "<fileName>" typed; returns once the window
// is in front again (`which` names the choice in the steps: "the sample", "the second sample").
void ChooseOnKryptonPort1(ProgramSession& desktop, WindowId main, const std::string& fileName,
                          const std::string& which);

}  // namespace acceptance
