#pragma once
// The service-test documents of the two instrument kinds, and the hook through which
// the service-test subsystem registers them with the main frame and the document
// registry. Without an installed registrar nothing is registered: the script library
// is still stored, only the service-test documents cannot be opened.

#include <array>
#include <cstdint>
#include <functional>

// A registered service-test document type and its file pattern.
struct SServiceTestDocumentType {
    std::uint16_t typeId = 0;
    const char16_t* wildcard = u"";
};

// Kind 1 (the degassing station): 1620 "*.SVT-Q38", 1621 "*.SAC-Q38", 1622 "*.SRO-Q38";
// any other kind (the analyser): 1050 "*.SVT", 1052 "*.SAC", 1053 "*.SRO".
const std::array<SServiceTestDocumentType, 3>& GetServiceTestDocumentTypes(std::int32_t kind);

using ServiceTestFileTypesRegistrar = std::function<void(std::int32_t kind)>;
// Upward hook: the service-test subsystem (service/) ranks far above; not part of the program yet.
void SetServiceTestFileTypesRegistrar(ServiceTestFileTypesRegistrar registrar);
// Registers the service-test document types of the kind through the installed registrar.
void RegisterServiceTestFileTypes(std::int32_t kind);
