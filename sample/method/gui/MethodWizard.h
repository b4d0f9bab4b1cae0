#pragma once
// CMethodWizard: the window in which a new method is made page by page. Its pages are
// CMethodView form views, one shown at a time; each wizard makes its own pages
// (CreateViews) and supplies Finish. A view counts as a page when it holds fields other
// than its two tab stops.

#include <vector>

#include "ui/frames/VXViewFrame.h"

class CVXBaseView;

class CMethodWizard : public CVXViewFrame {
public:
    // Opens the frame with the framework's default position and size; false (and the
    // frame deleted) when its pages could not be made.
    bool Create();

    // Next page, or on the last page finish when the wizard can; a finished wizard closes.
    // An invalid entry (on the page for Next, on any page for Finish) stops it with the
    // field's message, on its page.
    void NextOrFinish();
    // The previous page; nothing on the first.
    void Back();

    std::vector<CVXBaseView*> GetPages() const;
    CVXBaseView* GetCurrentPage() const;
    bool IsFirstPage() const;
    bool IsLastPage() const;
    // Shows the first page alone (the others hidden).
    void ShowFirstPageOnly();
    // Posts the close of the frame's window; it closes as any document window does.
    void PostClose();

    // True when the new method was made.
    virtual bool Finish() = 0;
    virtual bool CanFinish() { return true; }

private:
    void MoveBy(int step);
    // The current page takes the keyboard: its first field.
    void FocusCurrentPage();
    bool RefusedByEntries();

    int m_current = 0;
};
