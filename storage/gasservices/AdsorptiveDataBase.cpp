#include "storage/gasservices/AdsorptiveDataBase.h"

#include <utility>

#include "core/hooks/HookSlot.h"

CAdsorptiveDataBase::~CAdsorptiveDataBase() = default;

void SetAdsorptiveFileReader(AdsorptiveFileReader reader)
{
    HookSlot<AdsorptiveFileReader>() = std::move(reader);
}

std::unique_ptr<CAdsorptiveDataBase> ReadAdsorptiveFile(CFileManager& manager, const CFileSpec& file, int codeMode,
                                                        std::uint16_t subsetId, const CStr& defaultName)
{
    const AdsorptiveFileReader& reader = HookSlot<AdsorptiveFileReader>();
    return reader ? reader(manager, file, codeMode, subsetId, defaultName) : nullptr;
}
