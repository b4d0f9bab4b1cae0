#pragma once
// The announcement with which an item editor tells the other holders of its document's
// code that it changed their data: a kind-6 CodeRequest, sent before the editor marks
// itself modified, so that a window that shows the same data can take the change first.

#include <cstdint>

class CVXIEditor;

inline constexpr std::int32_t kEditorDataChanged = 6;

// Sends the announcement for the editor's code (nothing while the editor holds none).
void AnnounceEditorChange(CVXIEditor& editor);
