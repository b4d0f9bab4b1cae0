/*
 * Offers adsorptive files in a combo and, while its flag is set, opens a candidate file to compare
 * its stored short name, case-sensitively, with two gases.
 */
#include "sample/method/gui/MethodAdsorptiveCombo.h"

#include "core/files/FileSpec.h"
#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "isotherm/adsorptive/AdsorptiveLibraryFiles.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

CFileSelectorInfo& AdsorptiveCategory()
{
    // The base class needs a selector reference even without a file subsystem, so an empty one
    // stands in.
    CFileSubsystem* files = GetFileSubsystem();
    return files ? files->GetCategorySelectorInfo(kAdsorptiveLibraryCategory) : GetEmptySelectorInfo();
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
    // An unreadable file gives an empty name and is turned down here.
    const std::string name = ReadAdsorptiveName(spec).ToUtf8();
    return name == "N2" || name == "Kr";
}

CStr ReadAdsorptiveName(const CFileSpec& file)
{
    const std::unique_ptr<CAdsorptiveDataSubset> record = ReadAdsorptiveFile(file);
    return record ? record->GetData().shortName : CStr();
}
