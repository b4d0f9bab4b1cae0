/*
 * Reads a conditions file straight into the live record and then asks whether it may stay, with
 * snapshots of the five sections as the way back. TakeChosenConditionsFile turns the three
 * outcomes into what the form shows and whether it counts as modified.
 */
#include "conditions/gui/ConditionsFileLoad.h"

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "core/files/FileSpec.h"
#include "core/log/LogMessage.h"
#include "sample/info/EnteredPointsGuard.h"
#include "storage/gui/combos/FileSelectComboField.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/Editor.h"

EConditionsFileLoad LoadConditionsFileAsked(CGasAdsAnalysisCond& record, const CFileSpec& file,
                                            const CStr& heldDescription)
{
    // The file's blocks are read into the record and its four adsorptives: each is kept as
    // it was until the change stands.
    CCoordSubset* const kept[] = {&record, &record.PrepBackfillAdsorptive, &record.PsatAdsorptive,
                                  &record.TermBackfillAdsorptive, &record.AnalysisAdsorptive};
    // Pushed before the load, because the load overwrites these sections in place. Each push is
    // matched by the pop below, whatever the outcome.
    for (CCoordSubset* section : kept)
        section->PushSnapshot();
    EConditionsFileLoad result = EConditionsFileLoad::Unread;
    if (record.Load(file, kConditionLibraryReadOnly)) {
        // By the time the question is asked the record already holds the file's values. The lambda
        // is the undo, and a false result means the sections are back as they were.
        const bool taken = KeepEnteredPointsOrApply(record.AnalysisAdsorptive.GetEnteredPointsGuard(), [&] {
            for (CCoordSubset* section : kept)
                section->RestoreSnapshot();
            // Must follow the restore: the snapshot was taken after the combo had written the new
            // description, so restoring alone would bring that one back.
            record.Description = heldDescription;
        });
        result = taken ? EConditionsFileLoad::Taken : EConditionsFileLoad::Kept;
    }
    for (CCoordSubset* section : kept)
        section->PopSnapshot();
    return result;
}

void TakeChosenConditionsFile(Editor& form, CFileSelectComboField* combo, CGasAdsAnalysisCond& record,
                              const CStr& heldDescription)
{
    CFileSpec file;
    if (combo == nullptr || !combo->GetSelectedFile(file))
        return;
    const EConditionsFileLoad load = LoadConditionsFileAsked(record, file, heldDescription);
    if (load == EConditionsFileLoad::Unread) {
        // The combo has written the file's description into the record.
        form.SetModified(true);
        CLogMessage().FileError(record.GetLastError(), file);
        return;
    }
    // Kept, the combo shows the conditions held again.
    if (CContainer* container = form.GetContainer())
        container->RefreshAll();
    else
        form.LoadFields();
    // After Kept the pages are refreshed but the form is not marked, as nothing in the record
    // differs from before the choice.
    if (load == EConditionsFileLoad::Taken)
        form.SetModified(true);
}
