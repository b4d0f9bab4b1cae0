#pragma once
// The editor of a section of a document in a child window of the document's window: a
// second request for the same editor shows the open one.

#include <functional>

class CContainer;
class CCoordSubset;
class CWnd;
class QWidget;

// The document window that holds the widget; null outside one.
CContainer* DocumentWindowAround(QWidget* widget);
CContainer* DocumentWindowAround(CWnd* window);

// make builds the editor in the new child window. False when there is no document window
// around parent or no child window could be made.
bool OpenSectionEditorWindow(CCoordSubset& section, CWnd* parent, int templateId,
                             const std::function<void(CContainer& child)>& make);
