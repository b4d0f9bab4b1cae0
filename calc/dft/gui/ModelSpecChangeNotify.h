#pragma once
// CModelSpecChangeNotify: what the DFT model and smoothing editors tell the report editor
// that shows them. Each notification is a pair: the entry the editors call and the hook a
// derived editor overrides to follow the change (an interactive editor recalculates). The
// DFT report editors implement it; here the hooks do nothing and each entry calls its
// hook and answers 0.

class CModelSpecChangeNotify {
public:
    virtual ~CModelSpecChangeNotify();

    // The model choice changed (model, kind, or the smoothing's weighting).
    virtual void OnModelChanged();
    virtual int NotifyModelChanged();
    // The user's own smoothing value was edited.
    virtual void OnValueChanged();
    virtual int NotifyValueChanged();
    // Another smoothing value was chosen.
    virtual void OnCandidateChosen();
    virtual int NotifyCandidateChosen();
};
