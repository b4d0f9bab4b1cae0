#pragma once
// CMethodView: one page of a method wizard, a form view over a dialog template with the
// wizard's navigation buttons: Cancel (2), Back (2602, only when the template has it)
// and Next or Finish (1). The wizard adds the page's other fields.

#include "ui/frames/VXFormView.h"

class CMethodWizard;
struct zEvent;

class CMethodView : public CVXFormView {
public:
    static constexpr int kCancelId = 2;
    static constexpr int kBackId = 2602;
    static constexpr int kNextId = 1;

    CMethodView(CMethodWizard* wizard, unsigned int templateId);

    int OnCancel(zEvent* event);
    int OnBack(zEvent* event);
    int OnNext(zEvent* event);

private:
    CMethodWizard* m_wizard;
};
