#pragma once
// CAnalysisCondPages: the option pages that the forms of the analysis conditions open, each
// in a child window of the document window, one per template: a second request shows the
// open page. It keeps the pages that follow the absolute-pressure switch and the lock (the
// tracked ones) until they close, tells them of the switch, and closes them on request.

#include <functional>

class CGasAdsAnalysisCond;
class CGasAdsAnalysisEquilEditor;
class CGasAdsDoseOptEditor;
class CGasAdsPressTableEditor;
class CGasAdsPressureOptEditor;
class CLocalAdsorptiveCombo;
class CPoAndTEditor;
class CVXViewFrame;
class CWnd;
class Editor;
struct zEvent;

class CAnalysisCondPages {
public:
    // The form in whose document window the pages open; both must outlive the pages' use.
    CAnalysisCondPages(Editor& form, CGasAdsAnalysisCond& record);
    ~CAnalysisCondPages();
    CAnalysisCondPages(const CAnalysisCondPages&) = delete;
    CAnalysisCondPages& operator=(const CAnalysisCondPages&) = delete;

    // Each opens its page on the template (or shows the open one).
    void OpenPreparation(unsigned int templateId);
    void OpenFreeSpace(unsigned int templateId);
    void OpenEquilibration(unsigned int templateId);
    void OpenBackfill(unsigned int templateId);
    void OpenPressureOptions(unsigned int templateId, bool track);
    void OpenPressureTable(unsigned int templateId);
    void OpenDosing(unsigned int templateId);
    // The separate form (Po and temperature chosen apart) or the combined one.
    void OpenPoAndT(unsigned int templateId, bool separate);

    // The tracked pages follow the switch.
    void SetAbsolute(bool absolute, bool withPressureTable);
    // The tracked pages close once the current message is handled.
    void CloseTrackedLater();
    // The analysis gas's own editor window (or the open one shown). The form's adsorptive
    // combo is disabled while the window stands and, when it was enabled before, rebuilt and
    // enabled again once the window closes.
    void OpenAnalysisGas(CLocalAdsorptiveCombo* combo, bool comboWasEnabled);
    CWnd* GetAnalysisGasEditor() const { return m_analysisGasEditor; }
    int OnAnalysisGasClosing(zEvent* event);
    // Lock code 4 (a running or finished analysis) freezes the free space and the Po and
    // temperature choices to entered values.
    static void FreezeToEntered(CGasAdsAnalysisCond& record);

    CGasAdsPressTableEditor* GetPressureTable() const { return m_pressureTable; }
    CGasAdsAnalysisEquilEditor* GetEquilibration() const { return m_equilibration; }
    CPoAndTEditor* GetPoAndT() const { return m_poAndT; }
    CGasAdsDoseOptEditor* GetDosing() const { return m_dosing; }
    CGasAdsPressureOptEditor* GetPressureOptions() const { return m_pressureOptions; }

    int OnPageClosing(zEvent* event);

private:
    using PageMaker = std::function<Editor*(CVXViewFrame* child)>;
    // Null when the page was open already or could not be made.
    // titleId: the page's title where its template gives it none (a page without one opened
    // as an untitled window).
    Editor* Open(unsigned int templateId, unsigned int titleId, const PageMaker& make, bool track);

    Editor& m_form;
    CGasAdsAnalysisCond& m_record;
    CGasAdsPressTableEditor* m_pressureTable = nullptr;
    CGasAdsAnalysisEquilEditor* m_equilibration = nullptr;
    CPoAndTEditor* m_poAndT = nullptr;
    CGasAdsDoseOptEditor* m_dosing = nullptr;
    CGasAdsPressureOptEditor* m_pressureOptions = nullptr;
    CWnd* m_analysisGasEditor = nullptr;
    Editor* m_analysisGasForm = nullptr;
    CLocalAdsorptiveCombo* m_analysisGasCombo = nullptr;
    bool m_analysisGasComboWasEnabled = true;
};
