/*
 * Finds sample files still marked in progress for one unit and hands them out by port. The first
 * ForPort call runs Look, which lists the sample files, drops those already open or not in
 * progress by their header, and opens the rest to match serial and unit number. The matches stay
 * in a map by port for the object's life. Whether a file is open is asked again at each ForPort
 * call, because that can change after the look.
 */
#include "operation/analysis/gui/UnrecordedRunSample.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "instrument/config/InstConfigBase.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "sample/base/SampleBase.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsSample.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/FileErrorGathering.h"
#include "storage/subset/SubsetFile.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// The directory record of the sample files.
constexpr std::int32_t kUnrecordedSampleDirectory = 1;
constexpr int kUnrecordedReadMode = 3;

bool IsSampleFileName(const std::filesystem::path& path)
{
    return CFileSpec(CStr::FromUtf8(path.string())).HasExtensionOf(CStr(u"*.SMP"));
}

// The file's status from its header alone, without reading the sample.
bool HeaderSaysInProgress(const CFileSpec& spec)
{
    const CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeReadOnly);
    // The attribute is text, so the state's number is compared in its decimal form; a file whose
    // directory was not read counts as not in progress.
    return file.IsDirectoryRead() &&
           file.GetAttribute(FileAttrId::Status) == CStr::FromUtf8(std::to_string(CSampleBase::kRunningState));
}

// The sample files of the sample folder, or of each folder of the samples' library, each
// folder's in the order of names.
std::vector<std::filesystem::path> UnrecordedSampleFileNames(CFileSubsystem& files)
{
    const CFileSpec location(files.GetSelectorInfo(kUnrecordedSampleDirectory).GetLocation());
    std::vector<CFileSpec> folders;
    // The location is either a plain folder or a library file that stands for several; a library
    // that cannot be listed gives no samples.
    if (location.GetExtension().CompareNoCase(CStr(u".library-ms")) != 0)
        folders.push_back(location);
    else if (!CFileManager::ListLibraryFolders(location, folders))
        return {};
    std::vector<std::filesystem::path> names;
    for (const CFileSpec& folder : folders) {
        // Errors go into this code instead of being thrown: a folder that cannot be opened adds
        // nothing, and the next is still read.
        std::error_code error;
        std::vector<std::filesystem::path> inFolder;
        for (std::filesystem::directory_iterator it(std::filesystem::path(folder.GetFullPath().ToUtf8()), error), end;
             !error && it != end; it.increment(error))
            if (it->is_regular_file(error) && IsSampleFileName(it->path())) inFolder.push_back(it->path());
        std::sort(inFolder.begin(), inFolder.end());
        // Sorted per folder only: b.SMP of the first folder comes before a.SMP of the second.
        names.insert(names.end(), inFolder.begin(), inFolder.end());
    }
    return names;
}

}  // namespace

CUnrecordedRunSamples::CUnrecordedRunSamples(const CInstConfigBase& unit)
    : m_serial(unit.GetSerial()), m_unitNumber(unit.GetUnitNumber())
{
}

// The file returned stays in the list, so a port asking again gets the same one until something
// opens it, then the next.
CFileSpec CUnrecordedRunSamples::ForPort(int port)
{
    CFileSubsystem* files = GetFileSubsystem();
    if (!files) return CFileSpec();
    if (!m_looked) Look();
    // A sample a window took up since the look is its run's now.
    for (const CFileSpec& spec : m_byPort[port])
        if (files->GetFileManager().FindOpenFile(spec) == nullptr) return spec;
    return CFileSpec();
}

void CUnrecordedRunSamples::Look()
{
    // Set before the search, so that a look that finds nothing is not repeated for every port.
    m_looked = true;
    CFileSubsystem* files = GetFileSubsystem();
    if (!files) return;
    // Looking is quiet: a damaged sample says so when it is opened.
    CFileErrorGathering quiet;
    for (const std::filesystem::path& name : UnrecordedSampleFileNames(*files)) {
        const CFileSpec spec(CStr::FromUtf8(name.string()));
        // The cheap tests come first, so only files in progress by their header are read whole.
        if (files->GetFileManager().FindOpenFile(spec) != nullptr || !HeaderSaysInProgress(spec)) continue;
        const std::unique_ptr<CGasAdsSample> sample = OpenGasAdsSample(spec, kUnrecordedReadMode);
        const CGasAdsCollectedData* data = sample ? sample->GetGasAdsCollectedData() : nullptr;
        if (!data || sample->GetState() != CSampleBase::kRunningState) continue;
        // Port numbers in the sample count from 1 and the map's keys from 0: port 3 is kept under
        // 2.
        if (data->GetSerialNumber() == m_serial && data->GetUnitNumber() == m_unitNumber)
            m_byPort[data->GetPortNumber() - 1].push_back(spec);
    }
}
