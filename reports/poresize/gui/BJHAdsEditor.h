#pragma once
// BJHAdsEditor: the adsorbate property factors of a BJH or Dollimore-Heal report: per
// adsorptive one factor in small-length units (0 to 100) beside its unit label. Opened
// from the report's options editor, whose results follow every committed factor.

#include "reports/framework/gui/AdsParamEditor.h"

class BJHAdsEditor : public AdsParamEditor {
public:
    static constexpr unsigned int kBJHTemplate = 5125;
    static constexpr unsigned int kDHTemplate = 5326;
    static constexpr int kUnitLabel = 11147;

    // Takes the undo snapshot of the table.
    BJHAdsEditor(unsigned int templateId, Hub* hub, const CFileSpec& file, AdsParameters& table,
                 CVXViewFrame* frame, CVXIEditor* owner);
    ~BJHAdsEditor() override;
};
