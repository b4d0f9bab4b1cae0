/*
 * Picks one of two constant tables by instrument kind. Every value but 1, including 0 and
 * negatives, gets the analyser's rows, so an unknown kind is not reported.
 */
#include "storage/scriptservices/ServiceTestFileTypes.h"

#include <utility>


namespace {

constexpr std::array<SServiceTestDocumentType, 3> kAnalyserTypes = {{
    {1050, u"*.SVT"},
    {1052, u"*.SAC"},
    {1053, u"*.SRO"},
}};

constexpr std::array<SServiceTestDocumentType, 3> kDegasStationTypes = {{
    {1620, u"*.SVT-Q38"},
    {1621, u"*.SAC-Q38"},
    {1622, u"*.SRO-Q38"},
}};

}  // namespace

const std::array<SServiceTestDocumentType, 3>& GetServiceTestDocumentTypes(std::int32_t kind)
{
    return kind == 1 ? kDegasStationTypes : kAnalyserTypes;
}
