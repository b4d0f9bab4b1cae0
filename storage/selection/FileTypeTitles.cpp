#include "storage/selection/FileTypeTitles.h"

#include "storage/files/FileTypeData.h"
#include "storage/selection/FileSelectType.h"

namespace {

struct STitles {
    std::int32_t fileType;
    unsigned int openTitle;
    unsigned int saveTitle;
};

// The document kinds a user opens and saves one by one.
constexpr STitles kTitles[] = {
    {FileTypeId::Sample, 1613, 2664},
    {FileTypeId::Method, 2666, 2667},
    {FileTypeId::AnalysisConditions, 2668, 2669},
    {FileTypeId::AdsorptiveProperties, 2670, 2671},
    {FileTypeId::ReportOptions, 2672, 2673},
    {FileTypeId::SampleTube, 2662, 2665},
    {FileTypeId::Degas, 2674, 2675},
    // Service tests are opened in their own windows' lists, several at once, under those
    // lists' titles; a new one is saved one by one.
    {FileTypeId::ServiceTest, 0, 38471},
    {FileTypeId::DegasStationServiceTest, 0, 38471},
};

}  // namespace

unsigned int FileTypeTitleId(const CStr& patternOrPath, bool save)
{
    const std::int32_t fileType = CFileTypeData().FindType(patternOrPath).typeId;
    for (const STitles& titles : kTitles)
        if (titles.fileType == fileType)
            return save ? titles.saveTitle : titles.openTitle;
    return 0;
}

void TitleSelectionForType(SFileSelectType& type, const CStr& patternOrPath, bool save)
{
    if (const unsigned int id = FileTypeTitleId(patternOrPath, save); id != 0)
        type.LoadTitle(id);
}
