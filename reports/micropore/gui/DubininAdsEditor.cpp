/*
 * Builds the affinity table editor: the constructor passes empty unit lists to the base, takes the
 * undo snapshot, then limits value 0 to 0..100.
 */
#include "reports/micropore/gui/DubininAdsEditor.h"

#include "core/units/UnitsTypeList.h"

DubininAdsEditor::DubininAdsEditor(unsigned int templateId, Hub* hub, const CFileSpec& file, AdsParameters& table,
                                   CVXViewFrame* frame, CVXIEditor* owner)
    : AdsParamEditor(templateId, hub, file, table, frame, owner, CUnitsTypeList(), CUnitsTypeList())
{
    PushSnapshot();
    SetRange(0, 0.0, 100.0);
}

DubininAdsEditor::~DubininAdsEditor() = default;
