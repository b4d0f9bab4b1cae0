#pragma once
// Upward hook: the forms of the analysis conditions are windows (conditions/gui) above this
// Qt-free record; the window side installs their makers at start-up. Without them the
// conditions open no form.
//
// inWindow makes the form inside a parent window; inDocumentWindow makes it as the editor
// of the document window of a stand-alone conditions file. Both are given the template the
// record chooses (CGasAdsAnalysisCond::GetEditorTemplateId) and answer whether a form was
// made (false when the template cannot be made).

#include <functional>

class CContainer;
class CGasAdsAnalysisCond;
class CWnd;

struct SAnalysisCondEditorMakers {
    std::function<bool(unsigned int templateId, CGasAdsAnalysisCond& record, CWnd* parent)> inWindow;
    std::function<bool(unsigned int templateId, CGasAdsAnalysisCond& record, CContainer& window)> inDocumentWindow;

    bool IsComplete() const { return inWindow && inDocumentWindow; }
};
struct SAnalysisCondEditorMakersTag;

void SetAnalysisCondEditorMakers(SAnalysisCondEditorMakers makers);
const SAnalysisCondEditorMakers& GetAnalysisCondEditorMakers();
