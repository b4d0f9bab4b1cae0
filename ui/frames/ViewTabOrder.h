#pragma once
// Puts a view's tab stop first or last in the view's tab order. A view built from a dialog
// template keeps its order in the template instance; any other view's order is the focus
// chain of its child widgets.

class QWidget;

void PlaceTabStop(QWidget* view, QWidget* tabStop, int controlId, bool first);
