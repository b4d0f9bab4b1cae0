#include "reports/poresize/gui/BJHAdsEditor.h"

#include <memory>

#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "ui/fields/edit/UnitText.h"

BJHAdsEditor::BJHAdsEditor(unsigned int templateId, Hub* hub, const CFileSpec& file, AdsParameters& table,
                           CVXViewFrame* frame, CVXIEditor* owner)
    : AdsParamEditor(templateId, hub, file, table, frame, owner, CUnitsTypeList(SmallLength_T::Instance()),
                     CUnitsTypeList())
{
    PushSnapshot();
    if (auto* label = AddField(std::make_unique<CUnitText>(kUnitLabel, CUnitsTypeList(SmallLength_T::Instance()), 0)))
        label->Attach(this);
    SetRange(0, 0.0, 100.0);
}

BJHAdsEditor::~BJHAdsEditor() = default;
