#pragma once
// CAnalysisEvacNotify: what the confirmation dialog of a port evacuation tells its wizard -
// the operator's answer to the question of one command type (0 cancel, 1 suspend, 2 resume,
// 3 continue). It holds the dialog while one is open.

class CAnalysisEvacMonDlg;

class CAnalysisEvacNotify {
public:
    virtual ~CAnalysisEvacNotify() = default;
    virtual void OnConfirm(bool confirmed, int type) = 0;

protected:
    CAnalysisEvacMonDlg* monitorDialog = nullptr;
};
