#pragma once
// Opens the free-space page of a sample's collected data in a child window of the
// sample's document window, over the collected data's free-space block, in the layout the
// block chooses (CGasCollFreespace::GetEditorTemplateId). The interactive isotherm editor
// builds its own page on the same class; this is the page on its own.

class CContainer;
class CFileSpec;
class CGasAdsCollectedData;
class Hub;

// A page of that layout already open there is brought forward (restored). False only when
// the layout cannot be made (nothing opens then).
bool OpenCollFreespaceEditor(CGasAdsCollectedData& data, CContainer& container, Hub* hub, const CFileSpec& file);
