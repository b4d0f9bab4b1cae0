/*
 * Refreshes a sample's stored SPC values. Compute first checks whether work is due, then hands the
 * calculation to a CGasLibSPCValues that lives for that one call, and refills the section from it.
 * The sample is opened before the section is cleared, so a failed opening costs no stored values.
 */
#include "spc/data/GasLibSPCData.h"

#include "spc/data/GasLibSPCValues.h"
#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVarTable.h"
#include "spc/variables/SPCVariable.h"
#include "storage/attributes/FileAttr.h"
#include "storage/subset/SubsetFile.h"

CGasLibSPCData::CGasLibSPCData(Hub* hub, const CFileSpec& sample)
    : CBaseSPCData(hub, sample, std::make_unique<CGasLibSPCVarTable>(true))
{
    Open();
}

CGasLibSPCData::CGasLibSPCData(Hub* hub) : CBaseSPCData(hub, std::make_unique<CGasLibSPCVarTable>(true)) {}

CGasLibSPCData::~CGasLibSPCData() = default;

void CGasLibSPCData::Compute(const CBaseSPCVarList& list, bool force, bool write)
{
    if (!NeedsRecompute(force, &list))
        return;
    CGasLibSPCValues values(*this);
    if (!values.Open())
        return;
    values.PrepareReports(list);
    SetTimeStamp(values.GetAnalysisEnd());
    Clear();
    for (std::uint16_t i = 0; i < list.GetCount(); ++i) {
        const CBaseSPCVariable* variable = list.GetAt(i);
        double value = 0.0;
        // A null entry or an id that yields nothing is skipped, so the section can hold fewer
        // values than the list has variables.
        if (variable && values.Take(variable->GetId(), value))
            Append(*variable, value);
    }
    if (write)
        MarkClean();
}

int CGasLibSPCData::MarkClean()
{
    CSubsetFile* file = GetFile();
    if (!file)
        return 0;
    file->SetAttribute(FileAttrId::Dirty, CStr(kCleanText));
    file->Commit();
    return Save(CFileSpec::Empty());
}
