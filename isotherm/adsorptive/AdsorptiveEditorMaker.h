#pragma once
// Upward hook: the adsorptive editors are windows (isotherm/gui) above this Qt-free record;
// the editors' module installs their makers at start-up.
//
// inWindow makes the editor of a subset on a form inside a parent window (null when the
// form cannot be made); inDocumentWindow makes it as the editor of the document window
// of a stand-alone adsorptive file (false when none was made). Both are given the form
// id the subset asks for (CAdsorptiveDataSubset::GetFormId and the family's own forms).

#include <functional>

class CAdsorptiveDataSubset;
class CContainer;
class CWnd;

struct SAdsorptiveEditorMakers {
    std::function<CWnd*(unsigned int formId, CAdsorptiveDataSubset& subset, CWnd* parent)> inWindow;
    std::function<bool(unsigned int formId, CAdsorptiveDataSubset& subset, CContainer& window)> inDocumentWindow;

    bool IsComplete() const { return inWindow && inDocumentWindow; }
};
struct SAdsorptiveEditorMakersTag;

void SetAdsorptiveEditorMakers(SAdsorptiveEditorMakers makers);
const SAdsorptiveEditorMakers& GetAdsorptiveEditorMakers();
