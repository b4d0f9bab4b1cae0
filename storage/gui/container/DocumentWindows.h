#pragma once
// The document windows as the stored sections open them: installs the factory that
// CCoordSubset::OpenWindow uses, which makes a CContainer owning the document. The
// application installs it at start-up (tests install it themselves).

class CContainer;
class CCoordSubset;
class CFileSpec;

void InstallDocumentWindowFactory();

// The window for the document, which then owns it; null (and the document stays the
// caller's) when the window could not be made.
CContainer* MakeDocumentWindow(CCoordSubset& document);

// The top-level window that shows the file's document (windows closing left out); null
// when none does.
CContainer* FindDocumentWindow(const CFileSpec& file);
