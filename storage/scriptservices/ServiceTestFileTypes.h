#pragma once
// The service-test documents of the two instrument kinds: the service library registers
// their documents' factories, the program's main frame their file types.

#include <array>
#include <cstdint>

// A registered service-test document type and its file pattern.
struct SServiceTestDocumentType {
    std::uint16_t typeId = 0;
    const char16_t* wildcard = u"";
};

// Kind 1 (the degassing station): 1620 "*.SVT-Q38", 1621 "*.SAC-Q38", 1622 "*.SRO-Q38";
// any other kind (the analyser): 1050 "*.SVT", 1052 "*.SAC", 1053 "*.SRO".
const std::array<SServiceTestDocumentType, 3>& GetServiceTestDocumentTypes(std::int32_t kind);
