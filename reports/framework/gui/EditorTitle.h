#pragma once
// The titles of the report editors whose dialog caption is a format: the caption read
// from the form, and a title that becomes the view's title and its window's text.

#include "core/text/Str.h"

class CVXBaseView;

// The caption of the dialog template; empty when the template is not there.
CStr TemplateCaption(unsigned int templateId);
// The view's title and, when the view has a window, its window text.
void ShowEditorTitle(CVXBaseView& view, const CStr& title);
