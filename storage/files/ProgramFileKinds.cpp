#include "storage/files/ProgramFileKinds.h"

#include <map>
#include <system_error>

namespace {

std::map<std::string, SProgramFileKind>& ProgramFileKindRegistry()
{
    static std::map<std::string, SProgramFileKind> registry;
    return registry;
}

}  // namespace

void RegisterProgramFileKind(const std::string& key, SProgramFileKind kind)
{
    ProgramFileKindRegistry()[key] = std::move(kind);
}

const SProgramFileKind* FindProgramFileKind(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    for (const auto& [key, kind] : ProgramFileKindRegistry())
        if (kind.holds && kind.holds(file))
            return &kind;
    return nullptr;
}

void ClearProgramFileKinds()
{
    ProgramFileKindRegistry().clear();
}
