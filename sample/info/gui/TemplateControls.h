#pragma once
// Whether a view's dialog template holds a control: the editors build only the fields
// whose controls their template has, so one editor serves several templates.

class CVXBaseView;

bool ViewTemplateHasControl(const CVXBaseView* view, int controlId);
