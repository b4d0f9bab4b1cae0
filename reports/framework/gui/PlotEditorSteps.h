#pragma once
// Steps the plot-options editors of the pore-size and micropore reports share.

#include <functional>
#include <initializer_list>

class CPlotData;
class CVXField;
class CVXIEditor;

// A display switch was clicked: when both display flags of the plot are now off, the
// other one is set again and its field reloaded, so that the plot keeps one.
void KeepOneDisplayFlag(CPlotData& plot, int clickedFlag, CVXField* otherField);
// The editor's revert with the data-kind lists kept from marking the editor modified
// while the restored plot is loaded; refresh runs before the lists mark again.
void RevertWithQuietLists(CVXIEditor& editor, std::initializer_list<CVXField*> lists,
                          const std::function<void()>& refresh);
