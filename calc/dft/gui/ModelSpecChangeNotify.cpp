/*
 * Forwards each notification to its overridable hook and returns 0. The hooks are empty here, so a
 * derived class overrides just those it needs.
 */
#include "calc/dft/gui/ModelSpecChangeNotify.h"

CModelSpecChangeNotify::~CModelSpecChangeNotify() = default;

void CModelSpecChangeNotify::OnModelChanged() {}

int CModelSpecChangeNotify::NotifyModelChanged()
{
    OnModelChanged();
    return 0;
}

void CModelSpecChangeNotify::OnValueChanged() {}

int CModelSpecChangeNotify::NotifyValueChanged()
{
    OnValueChanged();
    return 0;
}

void CModelSpecChangeNotify::OnCandidateChosen() {}

int CModelSpecChangeNotify::NotifyCandidateChosen()
{
    OnCandidateChosen();
    return 0;
}
