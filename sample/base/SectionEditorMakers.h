#pragma once
// The editors of a sample section (its window, its form in a document window, its short
// form inside the simple sample editors) are windows, which rank above the section: the
// window side installs their makers at start-up and the section's editor operations hand
// the work to them. Without makers no editor opens.

#include <functional>

#include "core/hooks/HookSlot.h"

class CContainer;
class CVXBaseView;
class CWnd;

template <class Section>
struct TSectionEditorMakers {
    // The section's editor in a window of its own under the parent; whether it opened.
    std::function<bool(Section& section, CWnd* parent)> inWindow;
    // The section's editor as the view of a document window.
    std::function<bool(Section& section, CContainer& window)> inDocumentWindow;
    // A document's own first tab in its window's section layout (a sample's information).
    std::function<bool(Section& section, CContainer& window)> inSectionLayout;
    // The short form on the owner's control (a label control id or 0); whether it was made.
    std::function<bool(Section& section, CVXBaseView* owner, int controlId, int labelId)> novice;
};

// One set of makers per section class.
template <class Section>
struct TSectionEditorMakersTag;

template <class Section>
TSectionEditorMakers<Section>& SectionEditorMakers()
{
    return HookSlot<TSectionEditorMakers<Section>, TSectionEditorMakersTag<Section>>();
}
