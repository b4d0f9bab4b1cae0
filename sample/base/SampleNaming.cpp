// CSampleBase: naming new samples from the identifier control, and the next free name.
#include "sample/base/SampleNaming.h"

#include <algorithm>
#include <optional>

#include "sample/base/SampleBase.h"
#include "sample/info/SampleInformationBase.h"
#include "storage/attributes/FileAttr.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr unsigned kDefaultMethodName = 1833;

// The numbers the identifier template can show: 10^k for k "~", 1 without any.
std::uint64_t IdentifierRange(const CStr& idTemplate)
{
    // A template with three "~" gives 1000. The product stops growing at kMaxSampleNameTries, so
    // five or more "~" all give 100000 and a long template cannot overflow it.
    std::uint64_t range = 1;
    for (char16_t c : idTemplate.Text())
        if (c == u'~' && range < kMaxSampleNameTries)
            range *= 10;
    return range;
}

}  // namespace

// Null also when there is no file subsystem yet, or when the subset registered for the type is not
// a sample document.
CSampleBase* FindDefaultSampleDocument(std::uint16_t typeId)
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? dynamic_cast<CSampleBase*>(files->FindRegisteredSubset(typeId)) : nullptr;
}

std::uint32_t MakeNextSampleFileSpecFrom(CFileSpec& spec, CSampleBase* settings, CSampleBase* templateDocument)
{
    // The two roles are filled separately: settings supplies and advances the number,
    // templateDocument only lends its file name template. Type 0 stands in for either one left
    // out.
    if (!settings)
        settings = FindDefaultSampleDocument(0);
    if (!templateDocument)
        templateDocument = FindDefaultSampleDocument(0);
    if (!settings || !templateDocument)
        return 0;
    // Kept so that a search that finds no free name can hand the caller's own pattern back.
    const CFileSpec asGiven = spec;
    const CStr fileNameTemplate = templateDocument->GetSampleIdSettings().m_fileNameTemplate;
    // The whole identifier is the name, dots and all ("A 1.5-001"); SetName would cut it.
    spec.SetNameFromPath(settings->MakeSampleId(false, fileNameTemplate));
    // Every name of the range may exist: a whole round through it, then give up.
    const std::uint64_t bound =
        std::min<std::uint64_t>(kMaxSampleNameTries, IdentifierRange(settings->GetSampleIdSettings().m_idTemplate));
    // Empty at first, so the first name is always tried. Later it holds the name before the
    // advance: when an advance yields the same name again, the number does not show in it and more
    // tries would never end.
    CFileSpec previous;
    std::uint64_t tries = 0;
    while (spec.Exists() && spec != previous) {
        // With two "~" the bound is 100: the passes with tries 0 to 99 each advance once, and the
        // next pass gives up.
        if (tries++ == bound) {
            spec = asGiven;
            break;
        }
        previous = spec;
        // Each advance also saves the settings document, so numbers passed over here stay used up.
        spec.SetNameFromPath(settings->MakeSampleId(true, fileNameTemplate));
    }
    // Catches the loop that ended on a repeated name, which still names an existing file.
    if (spec.Exists())
        spec = asGiven;
    // The number is returned after a failed search as well, so a caller has to look at spec to
    // learn whether a free name was found.
    return settings->GetSampleIdSettings().m_runningNumber;
}

std::uint32_t MakeNextSampleFileSpec(CFileSpec& spec, std::uint16_t typeId)
{
    CSampleBase* defaultDocument = FindDefaultSampleDocument(typeId);
    if (!defaultDocument)
        return 0;
    return MakeNextSampleFileSpecFrom(spec, defaultDocument, defaultDocument);
}

CStr CSampleBase::MakeSampleId(bool advance, const CStr& fileNameTemplate)
{
    const CStr name = m_sampleIdSettings.MakeFileName(advance, fileNameTemplate);
    // The empty spec stands for the current file, so what is written follows the document's open
    // mode. A mere look at the name (advance false) saves nothing.
    if (advance)
        Save(CFileSpec::Empty());
    return name;
}

void CSampleBase::ApplySampleId(const CStr& id)
{
    const CStr applied = id.IsEmpty() ? m_sampleIdSettings.NextId() : id;
    if (CSampleInformationBase* info = GetSampleInformation())
        for (int line = 1; line <= 3; ++line)
            info->ReplaceIdPlaceholder(line, applied);
}

void CSampleBase::UseDefaultTemplate()
{
    if (CSampleInformationBase* info = GetSampleInformation())
        info->m_methodName = CStr(kDefaultMethodName);
    const CSampleBase* defaultDocument = FindDefaultSampleDocument(GetBlockId());
    // The number is filed under the default document's file, not this document's, so samples made
    // from the same default share one sequence. Without a default document only the method name
    // changes.
    if (defaultDocument)
        m_sampleIdSettings.SetNumberFor(defaultDocument->GetFileSpec(), m_sampleIdSettings.m_runningNumber);
}

namespace {

// What the user typed about an existing sample and a method does not carry: the sample's
// lines (its name, operator...), comment and code, and its mass. The method brings the
// lines' prompts and modes, its conditions and its identifier settings.
class CTypedInformation {
public:
    // Copies by value, because the load that follows may overwrite the section these values come
    // from.
    explicit CTypedInformation(const CSampleInformationBase& info)
        : m_mass(info.m_mass), m_comment(info.m_comment), m_code(info.m_codeText)
    {
        for (int line = 0; line < CSampleInformationBase::kLineCount; ++line)
            m_lines[line] = info.m_description[line];
    }

    // A line the user left empty takes the method's (its "$" becomes the next identifier).
    void PutBack(CSampleInformationBase& info) const
    {
        for (int line = 0; line < CSampleInformationBase::kLineCount; ++line)
            if (!m_lines[line].IsEmpty())
                info.m_description[line] = m_lines[line];
        if (!m_comment.IsEmpty())
            info.m_comment = m_comment;
        if (!m_code.IsEmpty())
            info.m_codeText = m_code;
        // Unlike the texts, the mass has no empty case here: the sample's own mass replaces the
        // method's every time.
        info.m_mass = m_mass;
    }

private:
    CSampleMass m_mass;
    CStr m_lines[CSampleInformationBase::kLineCount];
    CStr m_comment;
    CStr m_code;
};

}  // namespace

// The order matters: the typed values are copied before the load, put back after it, then the
// identifier settings are chosen, and the placeholders are filled last. A failed load returns
// before any identifier setting is touched.
bool CSampleBase::InitFromTemplate(const CFileSpec& methodFile, bool newSample)
{
    CSampleInformationBase* typedInfo = newSample ? nullptr : GetSampleInformation();
    const std::optional<CTypedInformation> typed =
        typedInfo ? std::optional<CTypedInformation>(std::in_place, *typedInfo) : std::nullopt;
    if (LoadSectionsFrom(methodFile, 0) == 0)
        return false;
    // Uses the pointer fetched before the load, so LoadSectionsFrom has to refill the information
    // section and not replace the object.
    if (typed)
        typed->PutBack(*typedInfo);
    const CSampleBase* defaultDocument = FindDefaultSampleDocument(GetBlockId());
    if (defaultDocument && defaultDocument->GetFileSpec() == methodFile) {
        UseDefaultTemplate();
    } else {
        CFileManager* manager = GetFileManager();
        if (CSampleInformationBase* info = GetSampleInformation(); info && manager)
            info->m_methodName = manager->GetFileAttribute(methodFile, FileAttrId::Description);
        CFileSpec target;
        // Only a new sample whose method file has no number yet gets the "*.SMP" pattern as
        // target; in the other cases the target stays empty.
        if (newSample && !m_sampleIdSettings.HasNumberFor(methodFile))
            target = CFileSpec(CStr(u"*.SMP"));
        const NewSampleIDControl settings = MakeSampleIdSettings(target, methodFile);
        m_sampleIdSettings.CopyStoredValues(settings);
        // With both flags set the method runs its own sequence, filed under the method file.
        // Otherwise the default document's template and sequence take over; when there is no
        // default document, the values copied from the method stand.
        if (m_sampleIdSettings.m_numberingFlag != 0 && m_sampleIdSettings.m_directoryFlag != 0) {
            m_sampleIdSettings.SetNumberFor(methodFile, m_sampleIdSettings.m_runningNumber);
        } else if (defaultDocument) {
            m_sampleIdSettings.m_idTemplate = defaultDocument->GetSampleIdSettings().m_idTemplate;
            m_sampleIdSettings.SetNumberFor(defaultDocument->GetFileSpec(), m_sampleIdSettings.m_runningNumber);
        }
    }
    // Has to come last: the method's lines may have brought new "$" placeholders, and the next
    // identifier depends on the settings chosen above.
    ApplySampleId(CStr());
    return true;
}

void CSampleBase::CopySampleIdSettings(const NewSampleIDControl& other)
{
    m_sampleIdSettings.m_idTemplate = other.m_idTemplate;
    // Only the template and the number are taken over; the number is filed under this document's
    // own file and not the other's.
    m_sampleIdSettings.SetNumberFor(GetFileSpec(), other.m_runningNumber);
}

void CSampleBase::ResetIdDirectory()
{
    m_sampleIdSettings.m_directory = SampleDataDirectory();
}

void CSampleBase::SetSampleInfoText2(const CStr& text)
{
    if (CSampleInformationBase* info = GetSampleInformation())
        info->SetDescription(2, text);
}

void CSampleBase::SetSampleInfoText3(const CStr& text)
{
    if (CSampleInformationBase* info = GetSampleInformation())
        info->SetDescription(3, text);
}

CStr CSampleBase::GetSampleInfoText2() const
{
    const CSampleInformationBase* info = GetSampleInformation();
    return info ? info->GetDescription(2) : CStr();
}
