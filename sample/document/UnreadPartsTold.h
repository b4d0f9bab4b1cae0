#pragma once
// Who has told the user what could not be read of a sample file. The file is told about
// once while any document that read it so is open: the reports, a run or a second window
// that open the file again while the first one holds it say nothing more. A run, which
// opens at Start the file chosen for it, is not told again what it heard at the choice,
// even once that document has closed.

#include <string>

class CFileSpec;

// Notes that the document read the file with these parts unread (what: a text naming
// them); whether it is the one to tell the user: no other open document noted the same,
// and, for a run's opening, this was never told before.
bool NoteUnreadPartsTold(const void* document, const CFileSpec& file, const std::string& what, bool runOpening);
// The document closes: it holds the telling no more.
void ForgetUnreadPartsTold(const void* document);
