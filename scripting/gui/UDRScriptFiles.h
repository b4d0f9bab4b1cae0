#pragma once
// ImportScriptFiles: the file dialog for script files (*.PY) and the reading of the files
// chosen in it (ReadScriptFiles). The dialog of a sub-editor may be replaced (tests).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scripting/udr/UDRScriptImport.h"

class QWidget;

// The chosen paths (at most maxFiles), or nothing when the dialog was cancelled.
using ScriptFileChooser =
    std::function<std::optional<std::vector<std::string>>(const CStr& title, int maxFiles, QWidget* parent)>;

// The program's file dialog: several files when maxFiles is above 1, in the scripts folder.
std::optional<std::vector<std::string>> ChooseScriptFiles(const CStr& title, int maxFiles, QWidget* parent);

// Runs the chooser (ChooseScriptFiles when empty) and reads the files; Cancelled when the
// dialog was cancelled.
SScriptFilesRead ImportScriptFiles(const CStr& title, int maxFiles, QWidget* parent,
                                   const ScriptFileChooser& chooser = {});
