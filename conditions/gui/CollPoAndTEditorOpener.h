#pragma once
// Opens a Po and temperature editor of a sample's collected data in a child window of
// the sample's document window. The collected-data view calls it with the form the block
// chooses (CGasCollPoAndTEditor::GetEditorTemplateId), the hub and file of the sample,
// and whether the collected points were entered rather than measured.

class CContainer;
class CFileSpec;
class CGasCollPoAndT;
class Hub;

// An editor of that form already open there is brought forward (restored). Otherwise
// the form is measured; when it can be made, the separate editor (document flag 1044) or
// the combined one opens in a new child window, which is then placed. False only when the
// form cannot be made (nothing opens then).
bool OpenCollPoAndTEditor(CGasCollPoAndT& block, unsigned int templateId, CContainer& container, Hub* hub,
                          const CFileSpec& file, bool entryOnly);
