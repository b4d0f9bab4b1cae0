#pragma once
// Opening the gas-adsorption sample information's own editor: the editor is a window,
// which ranks above the section, so the window side installs the opener at start-up.
// Without one no editor opens.

#include <functional>

class CGasAdsSmpInfo;
class CWnd;

// Opens the editor under the parent window unless one is open; whether one is open.
using SmpInfoEditorOpener = std::function<bool(CGasAdsSmpInfo& info, CWnd* parent)>;
struct SSmpInfoEditorOpenerTag;

// Upward hook: installed by the sample information's window side (sample/info/gui).
void SetSmpInfoEditorOpener(SmpInfoEditorOpener opener);
const SmpInfoEditorOpener& GetSmpInfoEditorOpener();
