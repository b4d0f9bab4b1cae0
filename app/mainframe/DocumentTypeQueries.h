#pragma once
// What the main frame's document-type queries ask outside the frame's tables: the pick
// between several program families (type groups) that fit a new document's file. The
// frame's own query functions are members of CMainFrameBase (DocumentTypeQueries.cpp).

#include <cstdint>
#include <functional>
#include <vector>

// Runs the choice among the candidate groups (ascending) and answers the picked group, 0
// when none was picked. titled: the choice is for an existing file.
using TypeGroupChooser = std::function<std::uint16_t(bool titled, const std::vector<std::uint16_t>& candidates)>;

// Tests answer the choice here; an empty chooser puts back the default, which runs the
// choice dialog (CNewSampleTypeChoice) over the main frame.
void SetTypeGroupChooser(TypeGroupChooser chooser);
