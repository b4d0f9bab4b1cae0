#pragma once
// The folder browser of the window side: a non-native file dialog in directory mode.
// Tests (and a caller that needs another browser) install their own picker in its place.

#include <functional>
#include <optional>

#include "core/text/Str.h"

class QWidget;

// The chosen folder, or nothing when the user cancelled. title and acceptText may be empty
// (the dialog's own); startFolder is where the browser opens.
using FolderPicker = std::function<std::optional<CStr>(QWidget* parent, const CStr& title, const CStr& acceptText,
                                                       const CStr& startFolder)>;
// A test seam; an empty picker restores the file dialog.
struct SFolderPickerSeam;
void SetFolderPicker(FolderPicker picker);
std::optional<CStr> PickFolder(QWidget* parent, const CStr& title, const CStr& acceptText, const CStr& startFolder);
