#include "sample/document/SampleReportCatalogue.h"

#include "conditions/tables/TableReportList.h"
#include "storage/reportservices/ReportTypeList.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr std::uint16_t kSampleType = 300;

const IReportTypeList* SamplePrototype()
{
    const CFileSubsystem* files = GetFileSubsystem();
    return files ? files->GetPrototype(kSampleType) : nullptr;
}

}  // namespace

std::vector<ReportTypeMaker> SampleReportCatalogue()
{
    std::vector<ReportTypeMaker> makers;
    const IReportTypeList* prototype = SamplePrototype();
    for (int index = 0; prototype && index < prototype->GetCount(); ++index)
        if (const auto* type = dynamic_cast<const CReportTypeBase*>(prototype->GetAt(index)))
            makers.push_back([type](CCoordSubset* owner) { return type->CreateInstance(owner); });
    return makers;
}

CTableReportList SampleTableReportList()
{
    CTableReportList list;
    const IReportTypeList* prototype = SamplePrototype();
    for (int index = 0; prototype && index < prototype->GetCount(); ++index)
        if (const auto* type = dynamic_cast<const CPointReportType*>(prototype->GetAt(index)))
            list.Add(type);
    return list;
}
