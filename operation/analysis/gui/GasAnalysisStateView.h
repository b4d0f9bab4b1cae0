#pragma once
// CGasAnalysisStateView: the main view of an analysis window during a run and its review:
// the live graph above the state's status view.

#include "ui/frames/VXView.h"

class CGasAdsStatusView;
class CGasAnalysisStateGraphView;
class CGasReviewState;

class CGasAnalysisStateView : public CVXView {
public:
    // In the frame's view rectangle; registers itself as the state's view.
    CGasAnalysisStateView(CVXViewFrame* frame, CGasReviewState* state);
    // Unregisters, hides the status view and destroys the graph.
    ~CGasAnalysisStateView() override;

    CGasAnalysisStateGraphView* GetGraphView() const { return m_graph; }
    void StopLiveUpdates();
    // The state is left before the view goes: the view lets go of it and of its samples.
    void ForgetState();
    // The graph takes the height the status view leaves; the status view sits below it.
    void OnViewSize(int type, int cx, int cy) override;

private:
    int StatusHeight() const;

    CGasAnalysisStateGraphView* m_graph = nullptr;  // child window
    CVXViewFrame* m_frame;
    CGasReviewState* m_state;               // not owned
    CGasAdsStatusView* m_statusView = nullptr;  // not owned
};
