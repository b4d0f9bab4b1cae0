#pragma once
// A control made in code taking the place of a dialog template's placeholder control: same
// parent, rectangle, font, control id and tab order; the placeholder is hidden and deleted
// later.

class QWidget;

namespace platform {

// The control must be a child of the placeholder's parent; it is shown.
void ReplacePlaceholder(QWidget* placeholder, QWidget* control);

}  // namespace platform
