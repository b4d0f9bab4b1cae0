#pragma once
// Why a sample editor's method combo is greyed while the sample's points are entered by hand:
// a method would replace what they were completed with. The reason follows the sample's
// state: looked up when the editor opens, and moved by each change of the sample's locks.

#include "ui/fields/EnableWithReason.h"

class CBaseRequest;
class CVXField;
class CVXIEditor;
struct SHubCode;

class CMethodComboReason {
public:
    static constexpr unsigned kText = 39809;

    // The sample's state as the editor's holders report it now.
    void ExplainNow(CVXIEditor& editor, CVXField* combo);
    // A change the editor is told of: its own code's new lock mask moves the reason.
    void OnItemChanged(CVXIEditor& editor, CVXField* combo, const SHubCode& code, CBaseRequest* argument);

private:
    CGreyedFieldReason m_reason{0, kText};
};
