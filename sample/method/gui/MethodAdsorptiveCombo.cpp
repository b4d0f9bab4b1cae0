#include "sample/method/gui/MethodAdsorptiveCombo.h"

#include "core/files/FileSpec.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {
constexpr std::int32_t kAdsorptiveCategory = 0;

CFileSelectorInfo& AdsorptiveCategory()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? files->GetCategorySelectorInfo(kAdsorptiveCategory) : GetEmptySelectorInfo();
}
}  // namespace

CMethodAdsorptiveCombo::CMethodAdsorptiveCombo(int controlId, CStr* adsorptiveName)
    : CFileSelectComboField(controlId, AdsorptiveCategory(), adsorptiveName, CStr(u"*.ADP"), false, CStr())
{
    SetShowBrowse(false);
}

CMethodAdsorptiveCombo::~CMethodAdsorptiveCombo() = default;

bool CMethodAdsorptiveCombo::AcceptFile(const CFileSpec& spec)
{
    if (!m_nitrogenOrKryptonOnly)
        return true;
    const std::string name = ReadAdsorptiveName(spec).ToUtf8();
    return name == "N2" || name == "Kr";
}

CStr ReadAdsorptiveName(const CFileSpec& file)
{
    const std::unique_ptr<CAdsorptiveDataSubset> record = ReadAdsorptiveFile(file);
    return record ? record->GetData().shortName : CStr();
}
