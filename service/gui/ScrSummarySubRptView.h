#pragma once
// CScrSummarySubRptView: the live window of a summary sub-report while a service test runs:
// its result table, worked out again over the summary's variables whenever the run's data
// announce new rows (once any recording table holds rows).

#include "service/gui/ScrStatView.h"
#include "service/summary/ScrSummaryFormula.h"

class CRecordingRegistry;
class CScrCollectedData;
class CScrSummarySubRpt;

class CScrSummarySubRptView : public CScrStatView, public CScrCollDataNotify {
public:
    // Watches the data until destroyed.
    CScrSummarySubRptView(CVXViewFrame* frame, const QRect& rect, const CScrSummarySubRpt& sub,
                          const ScrSummaryVarList& variables, const CRecordingRegistry* directory,
                          CScrCollectedData* data);
    ~CScrSummarySubRptView() override;

    // New rows: the result table is filled again when a table holds rows.
    void OnDataChanged() override;

private:
    const CScrSummarySubRpt& m_sub;
    const ScrSummaryVarList& m_variables;
    const CRecordingRegistry* m_directory;
    CScrCollectedData* m_data;
};
