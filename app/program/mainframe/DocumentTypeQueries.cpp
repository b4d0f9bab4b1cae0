// The type a new document gets from the main frame's type groups, with the user's pick
// when several fit its file.

#include "app/program/mainframe/DocumentTypeQueries.h"

#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/NewSampleTypeChoice.h"
#include "storage/manager/FileManager.h"
#include "storage/options/SubsetOptions.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// The static is built empty on the first call and handed out by reference, so SetTypeGroupChooser
// replaces the one chooser that RunTypeGroupChoice reads.
TypeGroupChooser& Chooser()
{
    static TypeGroupChooser chooser;
    return chooser;
}

// A dialog that is not confirmed answers 0, which ChooseDocumentType takes as no group.
std::uint16_t RunTypeGroupChoice(QWidget* parent, bool titled, const std::vector<std::uint16_t>& candidates)
{
    if (const TypeGroupChooser& chooser = Chooser())
        return chooser(titled, candidates);
    CNewSampleTypeChoice dialog(titled, &candidates, parent);
    return dialog.RunModal() ? dialog.GetChosenGroup() : 0;
}

}  // namespace

void SetTypeGroupChooser(TypeGroupChooser chooser)
{
    Chooser() = std::move(chooser);
}

// ---- New documents -----------------------------------------------------------------------

std::uint16_t ChooseDocumentType(CMainFrameBase& frame, const CFileSpec& file, bool titled, bool& chosen)
{
    const CMainFrameBase::TypeGroups& groups = frame.GetTypeGroups();
    std::vector<std::uint16_t> candidates;
    for (const auto& [group, wildcards] : groups) {
        for (const auto& [wildcard, typeId] : wildcards) {
            if (file.HasExtensionOf(wildcard)) {
                candidates.push_back(group);
                // One fitting wildcard is enough: leaving here lists a group once even when
                // several of its wildcards fit.
                break;
            }
        }
    }

    std::uint16_t group = 0;
    // A single group is taken without looking at the extension; the wildcard search below still
    // turns down a file it does not hold. With several groups, no candidate at all also leads to
    // the choice, with an empty list.
    if (groups.size() == 1)
        group = groups.begin()->first;
    else if (candidates.size() == 1)
        group = candidates.front();
    else
        group = RunTypeGroupChoice(&frame, titled, candidates);  // already ascending

    chosen = false;
    const auto wildcards = groups.find(group);
    if (group == 0 || wildcards == groups.end())
        return 0;
    // An extensionless file makes "*", which no group holds.
    const CStr pattern = CStr(u"*") + file.GetExtension();
    // The whole pattern must match, apart from case: "a.smp" gives "*.smp", which meets "*.SMP".
    // Entries with type 0 are passed over.
    for (const auto& [wildcard, typeId] : wildcards->second) {
        if (wildcard.CompareNoCase(pattern) != 0 || typeId == 0)
            continue;
        const auto type = static_cast<std::uint16_t>(typeId);
        // The group's keyed file is opened before the type's attribute text is read from the same
        // manager. Without a file subsystem the type is still answered, only no options are
        // selected.
        if (CFileSubsystem* files = GetFileSubsystem()) {
            CFileManager& manager = files->GetFileManager();
            manager.OpenKeyedFile(group);
            SelectSubsetOptions(manager.GetAttributeText(type));
        }
        chosen = true;
        return type;
    }
    return 0;
}

std::uint16_t ChooseSampleType(CMainFrameBase& frame, bool& chosen)
{
    return ChooseDocumentType(frame, CFileSpec(CStr(u"*.SMP")), false, chosen);
}

std::uint16_t ChooseSampleTypeForFile(CMainFrameBase& frame, bool& chosen)
{
    return ChooseDocumentType(frame, CFileSpec(CStr(u"*.SMP")), true, chosen);
}
