#pragma once
// DubininAdsEditor: the affinity coefficients of the Dubinin report: per adsorptive one
// coefficient without unit (0 to 100). Opened from the report's options editor, whose
// results follow every committed coefficient.

#include "reports/framework/gui/AdsParamEditor.h"

class DubininAdsEditor : public AdsParamEditor {
public:
    // Takes the undo snapshot of the table.
    DubininAdsEditor(unsigned int templateId, Hub* hub, const CFileSpec& file, AdsParameters& table,
                     CVXViewFrame* frame, CVXIEditor* owner);
    ~DubininAdsEditor() override;
};
