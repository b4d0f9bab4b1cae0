#pragma once
// Hiding and showing a document's window while the document resets part of itself (the
// windows rank above the documents; the program installs the answer). Without one the
// window stays as it is.

#include <functional>

class CWnd;

using SampleWindowVisibility = std::function<void(CWnd* window, bool visible)>;
struct SSampleWindowVisibilityTag;
void SetSampleWindowVisibility(SampleWindowVisibility visibility);
// Does nothing for a null window or without an installed answer.
void ShowSampleWindow(CWnd* window, bool visible);
