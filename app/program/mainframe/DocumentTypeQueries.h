#pragma once
// The type a new document gets from the main frame's type groups: the pick between
// several program families (type groups) that fit a new document's file. The frame's own
// table queries are members of CMainFrameBase (DocumentTypeTable.cpp).

#include <cstdint>
#include <functional>
#include <vector>

class CFileSpec;
class CMainFrameBase;

// The type a new document of the file gets: from the type group the file's extension
// fits (the only group, or the user's pick among several); 0 and chosen false when none.
// A type found opens the group's keyed file and selects the type's options.
std::uint16_t ChooseDocumentType(CMainFrameBase& frame, const CFileSpec& file, bool titled, bool& chosen);
// The same for a sample file, new or existing.
std::uint16_t ChooseSampleType(CMainFrameBase& frame, bool& chosen);
std::uint16_t ChooseSampleTypeForFile(CMainFrameBase& frame, bool& chosen);

// Runs the choice among the candidate groups (ascending) and answers the picked group, 0
// when none was picked. titled: the choice is for an existing file.
using TypeGroupChooser = std::function<std::uint16_t(bool titled, const std::vector<std::uint16_t>& candidates)>;

// Tests answer the choice here; an empty chooser puts back the default, which runs the
// choice dialog (CNewSampleTypeChoice) over the main frame.
void SetTypeGroupChooser(TypeGroupChooser chooser);
