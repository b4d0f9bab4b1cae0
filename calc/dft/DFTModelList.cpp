/*
 * Builds the process-wide list of kernel headers and answers searches over it by index. At
 * start-up LoadDFTModels finds the folder and LoadInstance passes it to Load, which sorts the
 * files, reads each candidate's header and appends the valid ones. The list owns its entries
 * through raw pointers. Searches run from the front, so the load order decides between equal
 * matches.
 */
#include "calc/dft/DFTModelList.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"

namespace {

constexpr unsigned int kNoModelsWarning = 3351;

// ".DF2", ".df3", ".DF2X": 2 or 3 for a kernel file's extension, 0 for any other.
int KernelFileKind(CStr extension)
{
    if (extension.GetLength() < 4)
        return 0;
    extension.MakeUpper();
    if (extension.Find(u'.') != 0 || extension.Find(u'D') != 1 || extension.Find(u'F') != 2)
        return 0;
    if (extension.Find(u'3') == 3)
        return DFTFileDF3;
    if (extension.Find(u'2') == 3)
        return DFTFileDF2;
    return 0;
}

}  // namespace

// The vector would release only the pointers, not the specifications they point to.
CDFTModelList::~CDFTModelList()
{
    for (CDFTModelSpec* spec : *this)
        delete spec;
}

CDFTModelList& CDFTModelList::Instance()
{
    static CDFTModelList list;
    return list;
}

CDFTModelList& CDFTModelList::LoadInstance(const CStr& folder)
{
    CDFTModelList& list = Instance();
    list.Load(folder);
    return list;
}

// Nothing is cleared first, so loading the same folder twice lists its kernels twice.
bool CDFTModelList::Load(const CStr& folder)
{
    // The directory order differs between file systems, and IndexOf takes the first
    // match: the files are taken in name order without regard to case, so every
    // machine lists and picks the same kernel.
    std::vector<CStr> paths;
    // With the error code, a folder that cannot be read ends the loop instead of throwing; paths
    // gathered so far are still used and the result stays true.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.ToUtf8(), ec), end; !ec && it != end; it.increment(ec))
        paths.push_back(CStr::FromUtf8(it->path().string()));
    std::vector<CFileSpec> files(paths.begin(), paths.end());
    std::stable_sort(files.begin(), files.end(), [](const CFileSpec& a, const CFileSpec& b) {
        return a.GetFileName().CompareNoCase(b.GetFileName()) < 0;
    });

    bool allRead = true;
    for (const CFileSpec& file : files) {
        const int kind = KernelFileKind(file.GetExtension());
        if (kind == 0 || file.IsEmpty())
            continue;
        auto spec = std::make_unique<CDFTModelSpec>();
        static_cast<CDFTModelSpecBase&>(*spec) = CDFTModelSpecBase(file.GetFullPath());
        // The kind is set after the assignment, which would otherwise overwrite it with the
        // DFTFileNone of the freshly read header.
        spec->SetFileKind(kind);
        if (spec->IsValidHeader())
            push_back(spec.release());
        else
            allRead = false;
    }
    return allRead;
}

int CDFTModelList::IndexOf(const CDFTModelSpecBase& spec) const
{
    for (std::size_t i = 0; i < size(); ++i)
        if ((*this)[i]->IsSameModel(spec))
            return static_cast<int>(i);
    return -1;
}

bool CDFTModelList::HasKind(const CDFTModelSpecBase& spec) const
{
    return std::any_of(begin(), end(),
                       [&](const CDFTModelSpec* entry) { return entry != nullptr && entry->IsSameKind(spec); });
}

// The first match of another geometry is only remembered while the search goes on. If entry 3 is a
// fitting cylinder and entry 5 a fitting slit, asking for a slit gives 5; without entry 5 it gives
// 3. A temperature of 0 or below switches the temperature test off.
int CDFTModelList::IndexOfFitting(std::int32_t category, const CStr& gas, double temperature,
                                  std::int32_t geometry) const
{
    int fallback = -1;
    for (std::size_t i = 0; i < size(); ++i) {
        const CDFTModelSpec* entry = (*this)[i];
        if (entry == nullptr || entry->GetCategory() != category || !entry->IsGas(gas) ||
            (temperature > 0.0 && !entry->IsNearTemperature(temperature)))
            continue;
        if (entry->GetGeometry() == geometry)
            return static_cast<int>(i);
        if (fallback < 0)
            fallback = static_cast<int>(i);
    }
    return fallback;
}

void LoadDFTModels(const CFileSpec& program)
{
    CFileSpec folder;
    folder.SetDirectory(program.GetLocation() + CStr(L"models/"));
    if (folder.DirectoryExists())
        CDFTModelList::LoadInstance(folder.GetLocation());
    else
        CLogMessage().Warning(kNoModelsWarning);
}
