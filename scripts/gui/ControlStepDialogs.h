#pragma once
// The dialogs of the conditional start (its condition set) and of the comment step.

class CScrAnlCommentStep;
class CScrAnlDoIfStart;
class QWidget;

// The conditional start's dialog (the step's own template): the always box and one
// group of three buttons per condition item, enabled while the box is clear.
bool EditDoIfStart(CScrAnlDoIfStart& step, QWidget* parent, bool editable);
// The comment's text, at most 64 characters (template 30035).
bool EditCommentStep(CScrAnlCommentStep& step, QWidget* parent, bool editable);
