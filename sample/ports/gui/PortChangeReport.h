#pragma once
// What follows every change of a port in the sample selection editor: the owner view
// passes its error state on to its frame (a view whose frame shows a wizard keeps its
// buttons in step that way), and the main window hears that the samples of the operation
// changed (window message 1425), so the windows that show the operation update.

class CVXBaseView;

inline constexpr unsigned kPortSamplesChangedMessage = 1425;

// The view's frame learns whether the view still has a field in error; nothing for a view
// without a frame (a dialog).
void ReportViewErrorState(CVXBaseView* view);
// Posts message 1425 to the main window; nothing while there is none.
void PostPortSamplesChanged();
