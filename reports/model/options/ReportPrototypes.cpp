/*
 * Keeps one ordered list of report prototypes per document type and turns a list into makers for a
 * section's report list. Makers hold the prototype's pointer, so the prototype must outlive them.
 */
#include "reports/model/options/ReportPrototypes.h"

#include <map>

#include "reports/model/reporttypes/ReportTypeBase.h"

namespace {

// Never destroyed: report types that end after the static objects still forget
// themselves here.
std::map<int, std::vector<const CReportTypeBase*>>& Prototypes()
{
    static auto* prototypes = new std::map<int, std::vector<const CReportTypeBase*>>;
    return *prototypes;
}

}  // namespace

void RegisterReportPrototype(int documentType, const CReportTypeBase* prototype)
{
    if (prototype != nullptr)
        Prototypes()[documentType].push_back(prototype);
}

void ClearReportPrototypes(int documentType)
{
    Prototypes().erase(documentType);
}

void ForgetReportPrototype(const CReportTypeBase* prototype)
{
    // Searches every document type, since one prototype may be registered under several.
    for (auto& [type, prototypes] : Prototypes())
        std::erase(prototypes, prototype);
}

const std::vector<const CReportTypeBase*>& GetReportPrototypes(int documentType)
{
    // An unknown type gets an empty list here, so the reference is valid until
    // ClearReportPrototypes erases that type.
    return Prototypes()[documentType];
}

std::vector<ReportTypeMaker> ReportPrototypeMakers(int documentType)
{
    std::vector<ReportTypeMaker> makers;
    for (const CReportTypeBase* prototype : GetReportPrototypes(documentType))
        makers.push_back([prototype](CCoordSubset* owner) { return prototype->CreateInstance(owner); });
    return makers;
}
