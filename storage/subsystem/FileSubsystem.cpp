/*
 * Builds and tears down the application-wide file object and answers its lookups of directory
 * records, prototypes and calculation queues. The constructor only reserves an empty place for
 * each directory category; BuildDirectoryInfoTable then makes the records, loads the settings into
 * them and sets the initialised mark, so a lookup made earlier gets the shared empty record.
 * Lookups by file type or library category end in the same record map unless a library supplies
 * its own record. The installed instance is a plain pointer that owns nothing.
 */
#include "storage/subsystem/FileSubsystem.h"

#include "core/calcqueue/CalcQueue.h"
#include "core/settings/ProgramSettings.h"
#include "storage/files/FileTypeData.h"
#include "storage/manager/FileManager.h"
#include "storage/reportservices/ReportTypeList.h"
#include "storage/sections/CoordSubset.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/DirectoryCategories.h"
#include "storage/subsystem/OutputDestinations.h"

namespace {

CFileSubsystem*& CurrentSubsystem()
{
    static CFileSubsystem* current = nullptr;
    return current;
}

}  // namespace

CFileSubsystem::CFileSubsystem(const CStr& programName)
    : CFileSubsystem(programName, GetProgramSettingsFile(), GetProgramSettingsFile())
{
}

CFileSubsystem::CFileSubsystem(const CStr& programName, const CFileSpec& settingsFile,
                               const CFileSpec& alternateSettingsFile)
    : m_fileManager(std::make_unique<CFileManager>(programName, false)),
      m_destinations(&::GetOutputDestinations()),
      m_settings(settingsFile),
      m_alternateSettings(alternateSettingsFile)
{
    // BuildDirectoryInfoTable walks these keys, so a table row whose id is not reserved here gets
    // no record.
    for (std::int32_t id = 1; id <= DirectoryCategory::Count; ++id)
        m_directoryRecords.emplace(id, nullptr);
    for (int index = 0; index < 3; ++index)
        m_calcQueues[index] = std::make_unique<CCalcQueue>(kCalcQueueIds[index]);
}

CFileSubsystem::~CFileSubsystem()
{
    // Only its own installation is undone; another subsystem installed since then stays current.
    if (CurrentSubsystem() == this)
        SetFileSubsystem(nullptr);
    UnregisterMenuHandlers();
    for (std::unique_ptr<CCalcQueue>& queue : m_calcQueues)
        queue.reset();
    // Must run while the directory records still exist, because SaveRecords writes from them.
    SaveSettings();
    for (auto& [id, prototype] : m_prototypes) {
        prototype->SetOwning(true);
        prototype->Clear();
        prototype.reset();
    }
    // This pointer refers to a document owned by the map below, so it is cleared before that
    // document is deleted.
    m_defaultDocument = nullptr;
    for (auto& [id, document] : m_registeredDocuments)
        document.reset();
    // The documents were made with a reference to this manager, so it goes after them.
    m_fileManager.reset();
    m_prototypes.clear();
    m_registeredDocuments.clear();
    m_directoryRecords.clear();
}

bool CFileSubsystem::BuildDirectoryInfoTable()
{
    std::map<std::int32_t, const SDirectoryCategory*> rows;
    for (const SDirectoryCategory& row : GetDirectoryCategoryTable())
        rows.emplace(row.id, &row);
    // A reserved id without a table row is still null here and is erased; erase returns the next
    // entry, so only the keeping branch advances.
    for (auto entry = m_directoryRecords.begin(); entry != m_directoryRecords.end();) {
        const auto row = rows.find(entry->first);
        if (row != rows.end()) {
            const SDirectoryCategory& category = *row->second;
            entry->second = std::make_shared<CFileSelectorInfo>(category.section, category.subDirectory,
                                                                category.pattern, 0, category.message);
        }
        if (entry->second)
            ++entry;
        else
            entry = m_directoryRecords.erase(entry);
    }
    // Needs the finished records: LoadRecords reaches them through GetSelectorInfo, which would
    // otherwise hand it the shared empty record.
    LoadSettings();
    m_initialised = 1;
    return IsInitialised();
}

CFileSelectorInfo& CFileSubsystem::GetSelectorInfo(std::int32_t category)
{
    const auto found = m_directoryRecords.find(category);
    if (found == m_directoryRecords.end() || !found->second)
        return GetEmptySelectorInfo();
    return *found->second;
}

CFileSelectorInfo& CFileSubsystem::GetSelectorInfoForType(std::int32_t fileTypeId)
{
    return GetSelectorInfo(GetDirectoryCategoryOfFileType(fileTypeId));
}

CFileSelectorInfo& CFileSubsystem::GetCategorySelectorInfo(std::int32_t libraryCategory)
{
    if (NLibraries::IsLibraryCategory(libraryCategory))
        return NLibraries::GetLibrarySelectorInfo(libraryCategory);
    return GetSelectorInfoForType(CFileTypeData().FindByCategory(libraryCategory).typeId);
}

CStr CFileSubsystem::GetCategoryDirectory(std::int32_t libraryCategory)
{
    return GetCategorySelectorInfo(libraryCategory).GetLocation();
}

std::unique_ptr<IReportTypeList> CFileSubsystem::RegisterPrototype(std::uint16_t id,
                                                                   std::unique_ptr<IReportTypeList> list)
{
    // The list is moved only when it is stored, so the caller gets null on success and its own
    // list back when the id is taken.
    if (list && m_prototypes.count(id) == 0)
        m_prototypes.emplace(id, std::move(list));
    return list;
}

IReportTypeList* CFileSubsystem::GetPrototype(std::uint16_t id) const
{
    const auto found = m_prototypes.find(id);
    return found == m_prototypes.end() ? nullptr : found->second.get();
}

CCalcQueue* CFileSubsystem::GetCalcQueue(int id) const
{
    // Ids and queues share their index: id 4 is found at index 1 and gives m_calcQueues[1], while
    // id 3 matches nothing.
    for (int index = 0; index < 3; ++index) {
        if (kCalcQueueIds[index] == id)
            return m_calcQueues[index].get();
    }
    return nullptr;
}

CFileSubsystem* GetFileSubsystem()
{
    return CurrentSubsystem();
}

void SetFileSubsystem(CFileSubsystem* subsystem)
{
    CurrentSubsystem() = subsystem;
}
