#pragma once
// The child window of a document window that holds the editor of one form: an editor
// that opens a sub-editor shows the child already holding that form, else makes one.

class CContainer;

// The index of the child holding the form (shown and brought forward; existed set), or of
// a new child asked for by owner; -1 when the form cannot be built or no child could be
// made.
int OpenChildWindow(CContainer& container, unsigned int templateId, const void* owner, bool& existed);
