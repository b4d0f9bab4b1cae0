// CGasAdsSample: what every factory runs after making the document - attaching it,
// moving files of the older family programs to their newer identities, the adsorptive of
// a sample that never had one chosen, the collected data's gas model - and the notice of
// sections that could not be read.
#include "sample/document/GasAdsSample.h"

#include <set>
#include <sstream>
#include <string>

#include "conditions/adsorptive/AvailableAdsorptives.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/pot/PoAndTDC.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/gas/CompressibilityDataContainer.h"
#include "isotherm/gas/NISTRefProp.h"
#include "sample/degas/DegasCond.h"
#include "sample/document/FamilyIdentities.h"
#include "sample/document/GasAdsSampleDescription.h"
#include "sample/document/UnreadPartsTold.h"
#include "sample/info/GasAdsSmpInfo.h"
#include "sample/log/SampleLog.h"
#include "sample/log/SampleLogKeptRecords.h"
#include "sample/reportopt/GasAdsReportOpt.h"
#include "sample/tube/SampleTube.h"
#include "sample/tube/SampleTubeData.h"
#include "storage/attributes/FileAttr.h"
#include "storage/hub/Hub.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/RunFileSharing.h"
#include "storage/subset/FileErrorGathering.h"
#include "storage/subset/SubsetFile.h"

namespace {

// Which parts of a file (path, captions) hold their defaults instead of the stored record.
constexpr unsigned kSectionsFellBack = 8949;
// A sample log read up to an entry that could not be read (path).
constexpr unsigned kLogPartlyRead = 8950;
// A sample log of which nothing could be read (path).
constexpr unsigned kLogUnreadable = 38401;
constexpr unsigned kSampleLogCaption = 3313;
// The same, for a file open for reading only.
constexpr unsigned kSectionsUnreadable = 36505;
// The name an adsorptive not yet chosen carries.
constexpr unsigned kUnchosenAdsorptiveName = 3202;
// The per-file flag that keeps the Po-and-temperature type through the migration.
constexpr std::int32_t kKeepPoTypeFlag = 1049;

// Captions of the sections, as the document's change record names them.
unsigned SectionCaption(std::uint16_t blockId)
{
    switch (blockId) {
    case 301:
        return 3435;
    case 1021:
        return 8650;
    case 725:
        return 8651;
    case 302:
        return 3436;
    case 304:
        return 3437;
    case CSampleLog::kBlockId:
        return kSampleLogCaption;
    default:
        return kCollectedDataCaption;
    }
}

CStr Text(unsigned id)
{
    return CStr(id);
}

// Whether the file holds a block of the section's parts (the adsorptives of the
// analysis conditions, the report types of the report options...) that cannot be read;
// such a part is put to its defaults, as its section would be.
bool HasUnreadablePart(CSubsetFile& file, const std::set<std::uint16_t>& blocks, const CCoordSubset& section)
{
    bool unreadable = false;
    for (CCoordSubset* part : section.GetChildren()) {
        if (blocks.count(part->GetBlockId()) != 0 && !file.ReadItem(*part, true)) {
            part->SetDefaults();
            unreadable = true;
        }
        unreadable = HasUnreadablePart(file, blocks, *part) || unreadable;
    }
    return unreadable;
}

// What a section and its parts would write, in one string.
std::string StoredForm(const CCoordSubset& section)
{
    std::ostringstream out(std::ios::binary);
    section.Write(out);
    for (const CCoordSubset* part : section.GetChildren())
        out << StoredForm(*part);
    return out.str();
}

// How the file's block of the sample log reads: whole (or not there), up to an entry that
// cannot be read (the log holds the entries before it), or not at all. The log itself is
// not read again (a version-2 log takes its entries from further blocks when opened).
enum class LogRead { Whole, Partly, Not };

LogRead ReadStoredLog(CSubsetFile& file, const std::set<std::uint16_t>& blocks)
{
    if (blocks.count(CSampleLog::kBlockId) == 0)
        return LogRead::Whole;
    CSampleLog probe(static_cast<Hub*>(nullptr));
    if (!file.ReadItem(probe, false))
        return LogRead::Not;
    return probe.HasUnreadEntries() ? LogRead::Partly : LogRead::Whole;
}

// What could not be read, as one text: the parts' names and how the log read.
std::string UnreadPartsText(const CStr& names, bool logPartly, const CSampleLog* log)
{
    const char* logState = !logPartly ? "" : log && log->IsUnreadable() ? "|log unread" : "|log cut";
    return names.ToUtf8() + logState;
}

}  // namespace

void CGasAdsSample::PostOpen(bool read)
{
    if (read)
        Open();
    else
        OpenNoRead();
    if (!IsOpen())
        return;
    MigrateFamilyFile();
    ReplaceUnchosenAdsorptive();
    CompleteCollectedDataGas();
    ReduceCollectedData();
    SettleFallenBackForms();
    TellFallenBackSections();
}

// The stored reduction is only what the program that wrote the file computed; the
// isotherm every consumer sees is the one the sample's sections give, once all of them
// are read and settled.
void CGasAdsSample::ReduceCollectedData()
{
    if (m_collectedData)
        m_collectedData->ReduceWithSample();
}

void CGasAdsSample::MigrateFamilyFile()
{
    CSubsetFile* file = GetFile();
    if (!file || !m_collectedData)
        return;
    const CStr& model = m_collectedData->GetModelText();
    const auto becomes = [this, file](const CStr& identity) {
        SetOptionsFor(identity);
        file->SetAttribute(FileAttrId::Identity, identity);
        file->SetAttribute(FileAttrId::OriginalIdentity, identity);
    };
    if (IsFileOfKind(CStr(kFirstOlderProgram)) && model.Find(CStr(kCorvinaModel)) >= 0) {
        const bool keepPoType = GetFlags().GetFlag(kKeepPoTypeFlag);
        becomes(CStr(kCorvinaIdentity));
        if (m_sampleTube)
            m_sampleTube->GetTubeData().SetFreeSpaceKind(CSampleTubeData::TubeVolumes);
        if (!keepPoType && m_analysisCond && m_analysisCond->PoAndT.PoType == kMeasuredAtIntervalPoType)
            m_analysisCond->PoAndT.PoType = kMeasuredOverSamplePoType;
    }
    if ((IsFileOfKind(CStr(kFirstOlderProgram)) || IsFileOfKind(CStr(kSecondOlderProgram))) &&
        model.Find(CStr(kPalisadeIdentity)) >= 0)
        becomes(CStr(kPalisadeIdentity));
}

void CGasAdsSample::ReplaceUnchosenAdsorptive()
{
    if (!m_adsorptive || m_adsorptive->GetAdsorptiveName() != Text(kUnchosenAdsorptiveName))
        return;
    for (const CFileSpec& spec : ListAdsorptiveFiles()) {
        if (spec.GetName().CompareNoCase(CStr(kDefaultAdsorptiveName)) != 0)
            continue;
        CGasAdsAdsorptiveData library(GetLookupHub(GetHub()), spec, Hub::kReadMode, kAdsorptiveFileBlockId,
                                      CStr(kDefaultAdsorptiveName));
        if (library.IsOpen())
            m_adsorptive->CopyData(library);
        return;
    }
}

void CGasAdsSample::CompleteCollectedDataGas()
{
    if (!m_collectedData || !m_adsorptive)
        return;
    if (m_collectedData->GetPropertyFileName().IsEmpty() && m_collectedData->GetCompressibilityTable().IsEmpty())
        m_collectedData->SetAdsorptivePropertyFile(m_adsorptive->GetFpiFileName(), m_adsorptive->GetCompressibilityData());
    if (m_collectedData->IsModelText8620() && CNISTRefProp::Instance().IsAvailable())
        m_collectedData->SetupRefpropTable(m_adsorptive);
}

// A section whose block (or the block of one of its parts) the file holds but which
// could not be read opened with its defaults: a save would put those over the stored
// record. A block the file does not hold (an older file) loses nothing and is not
// counted.
void CGasAdsSample::NoteFallenBackSections(bool collectedDataLoaded)
{
    m_fallenBack.clear();
    m_fallenBackForms.clear();
    CSubsetFile* file = GetFile();
    if (!file)
        return;
    const std::set<std::uint16_t> blocks = file->GetBlockIds();
    CCoordSubset* const sections[] = {m_sampleInfo.get(), m_sampleTube.get(), m_degasCond.get(),
                                      m_analysisCond.get(), m_reportOptions.get()};
    for (CCoordSubset* section : sections) {
        const std::uint16_t id = section->GetBlockId();
        bool unreadable = false;
        if (blocks.count(id) != 0 && !file->ReadItem(*section, true)) {
            section->SetDefaults();
            unreadable = true;
        }
        if (HasUnreadablePart(*file, blocks, *section) || unreadable)
            NoteFallenBack(*section);
    }
    const bool collectedDataHeld = blocks.count(m_collectedData->GetBlockId()) != 0;
    if ((collectedDataHeld && !collectedDataLoaded) || HasUnreadablePart(*file, blocks, *m_collectedData))
        NoteFallenBack(*m_collectedData);
    // A log read up to an entry that cannot be read keeps the entries before it: the stored
    // block stays while the log is unchanged, and is kept beside the log once the log is
    // written (SampleLogKeptRecords.h).
    m_logPartlyRead = false;
    const std::shared_ptr<CSampleLog> log = GetSampleLog();
    switch (log ? ReadStoredLog(*file, blocks) : LogRead::Whole) {
    case LogRead::Not:
        // Nothing of the stored log can be shown: its page says so where its entries
        // would be, in the words of a log that breaks off at its start.
        log->SetUnreadable();
        m_logPartlyRead = true;
        NoteFallenBack(*log);
        break;
    case LogRead::Partly:
        m_logPartlyRead = true;
        NoteFallenBack(*log);
        break;
    case LogRead::Whole:
        break;
    }
}

void CGasAdsSample::NoteFallenBack(const CCoordSubset& section)
{
    m_fallenBack.push_back(section.GetBlockId());
    m_fallenBackForms[section.GetBlockId()] = StoredForm(section);
}

// Opening settles the defaults further (the library's adsorptive for one never chosen,
// the collected data's gas model and reduction): what counts as unchanged is the
// section as the user first sees it.
void CGasAdsSample::SettleFallenBackForms()
{
    const std::shared_ptr<CSampleLog> log = GetSampleLog();
    const CCoordSubset* const sections[] = {m_sampleInfo.get(),   m_sampleTube.get(),    m_degasCond.get(),
                                            m_analysisCond.get(), m_reportOptions.get(), m_collectedData.get(),
                                            log.get()};
    for (const CCoordSubset* section : sections)
        if (section && m_fallenBackForms.count(section->GetBlockId()) != 0)
            m_fallenBackForms[section->GetBlockId()] = StoredForm(*section);
}

bool CGasAdsSample::WrittenOrKept(CCoordSubset* section, CSubsetFile* target)
{
    if (!section)
        return false;
    const auto fellBack = m_fallenBackForms.find(section->GetBlockId());
    // A log block that does not even load as its directory lists it is written anew (its
    // stored bytes go into the kept block first): kept, it would fail every save.
    if (target == GetFile() && fellBack != m_fallenBackForms.end() && fellBack->second == StoredForm(*section) &&
        (section->GetBlockId() != CSampleLog::kBlockId || SampleLogBlockLoads(*target)))
        return true;
    return section->WriteToFile(target) != 0;
}

CStr CGasAdsSample::FallenBackNames() const
{
    CStr names;
    for (std::uint16_t id : m_fallenBack) {
        if (id == CSampleLog::kBlockId && m_logPartlyRead)
            continue;
        if (!names.IsEmpty())
            names += CStr(u", ");
        names += Text(SectionCaption(id));
    }
    return names;
}

void CGasAdsSample::TellFallenBackSections() const
{
    if (m_fallenBack.empty() || !IsHeldForWriting())
        return;
    const CStr path = GetFileSpec().GetFullPath();
    const CStr names = FallenBackNames();
    CStr text = names.IsEmpty() ? CStr() : CStr(LoadFormat(kSectionsFellBack) % path.ToWide() % names.ToWide());
    if (m_logPartlyRead) {
        if (!text.IsEmpty())
            text += CStr(u"\n\n");
        const std::shared_ptr<CSampleLog> log = GetSampleLog();
        text += CStr(LoadFormat(log && log->IsUnreadable() ? kLogUnreadable : kLogPartlyRead) % path.ToWide());
    }
    // A run opens the file it was given once more at Start, the reports open it again:
    // the user heard the first time what could not be read, and is not told the same again.
    if (NoteUnreadPartsTold(this, GetFileSpec(), UnreadPartsText(names, m_logPartlyRead, GetSampleLog().get()),
                            GetFileMode() == kRunFileRunningMode))
        CLogMessage().Warning(text);
}

void CGasAdsSample::TellReadErrors(const CFileErrorGathering& errors) const
{
    if (errors.IsEmpty())
        return;
    // A log read up to a damaged entry gives no error; one that could not be read at all
    // gives its block's error, which the log's own text says in words.
    const CStr names = FallenBackNames();
    const std::shared_ptr<CSampleLog> log = GetSampleLog();
    const bool logUnread = m_logPartlyRead && log && log->IsUnreadable();
    if (names.IsEmpty() && !(logUnread && errors.AllAbout(CSampleLog::kBlockId))) {
        errors.ShowFirst();
        return;
    }
    // Opened for writing, the opening has told it (TellFallenBackSections).
    if (IsHeldForWriting() ||
        !NoteUnreadPartsTold(this, GetFileSpec(), UnreadPartsText(names, m_logPartlyRead, log.get()), false))
        return;
    const CStr path = GetFileSpec().GetFullPath();
    CStr text = names.IsEmpty() ? CStr() : CStr(LoadFormat(kSectionsUnreadable) % path.ToWide() % names.ToWide());
    if (logUnread) {
        if (!text.IsEmpty())
            text += CStr(u"\n\n");
        text += CStr(LoadFormat(kLogUnreadable) % path.ToWide());
    }
    CLogMessage().Warning(text);
}
