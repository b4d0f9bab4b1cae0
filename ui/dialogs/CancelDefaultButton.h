#pragma once
// For a question dialog whose OK (Yes) gives up or replaces what the user has: Cancel (No)
// becomes its default button and takes the focus, so that Enter keeps things as they are.
// Called from the dialog's OnInitDialog, which then returns false so that the focus stays.

class CVXFormDialog;

void SetCancelAsDefault(CVXFormDialog& dialog);
