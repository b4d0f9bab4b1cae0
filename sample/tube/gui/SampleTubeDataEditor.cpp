/*
 * Connects the controls of a tube view to the tube data through member copies. The constructor
 * fills the copies, then creates fields bound to them, with the layout picked from the tube type
 * and the section's flags. A commit in one field stores the whole set of copies through
 * StoreIntoTube, and Reload runs the other way. The blank import writes to the tube directly and
 * then reloads, so that copies and tube agree again.
 */
#include "sample/tube/gui/SampleTubeDataEditor.h"

#include <QWidget>
#include <array>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/options/OptionFlags.h"
#include "platform/gui/WindowText.h"
#include "sample/info/gui/TemplateControls.h"
#include "sample/tube/SampleTubeData.h"
#include "sample/tube/gui/BlankFreeSpaceImport.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/CoordSubset.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/fields/choice/VXCheckField.h"
#include "ui/fields/choice/VXRadioField.h"
#include "ui/fields/edit/VXNumericEditField.h"
#include "ui/views/VXBaseView.h"

namespace {

constexpr std::int32_t kFlagNoOtherSeal1 = 1024;
constexpr std::int32_t kFlagNoOtherSeal2 = 1025;
constexpr std::int32_t kFlagCheckSealText = 1039;
constexpr std::int32_t kFlagBlankTemplateOlderModels = 7180;
constexpr std::int32_t kFlagNonIdeality = 7181;
constexpr unsigned kCheckSealText = 7606;

}  // namespace

CSampleTubeDataEditor::CSampleTubeDataEditor(CSampleTubeData& tube, CVXBaseView* owner)
    : CSubEditor(owner), m_tube(tube)
{
    // The copies are filled before a field is bound to them, so the fields start from the tube's
    // values.
    TakeFromTube();
    if (ViewTemplateHasControl(owner, kTubeOption))
        AddField(new CVXCheckField(kTubeOption, &m_tubeOption));
    if (ViewTemplateHasControl(owner, kOmitCorrection))
        AddField(new CVXCheckField(kOmitCorrection, &m_omitCorrection));
    // This loop must stay ahead of the switch: the fields built below attach their own handlers,
    // and a later loop would attach a second one to them.
    for (CVXField* field : m_fields)
        field->AddClickHandler(this, &CSampleTubeDataEditor::OnCommitted, static_cast<std::uint32_t>(field->GetControlId()));

    switch (m_tube.GetTubeType()) {
    case CSampleTubeData::TubeVolumes:
        BuildTubeVolumes();
        break;
    case CSampleTubeData::BlankFreeSpaces:
        // With the older-models flag set, this tube type gets neither the nonideality field nor
        // its label, because BuildBlankTube then sees false and a type other than
        // OtherBlankFreeSpaces.
        BuildBlankTube(!Flag(kFlagBlankTemplateOlderModels));
        // The last seal button is disabled only if the older-models flag is clear and both
        // no-other-seal flags are set. m_seal is null when the template has no seal group.
        if (!Flag(kFlagBlankTemplateOlderModels) && Flag(kFlagNoOtherSeal1) && Flag(kFlagNoOtherSeal2) && m_seal)
            m_seal->EnableButton(kSealLastButton, false);
        break;
    default:
        BuildBlankTube(false);
        // The nonideality field is built without its label and then disabled unless the flag
        // allows it. It may be absent, since AddNumber skips controls the template lacks.
        if (!Flag(kFlagNonIdeality)) {
            if (CVXField* field = FindField(kNonIdeality))
                field->Disable();
            if (m_owner)
                m_owner->ShowField(kNonIdealityLabel, false);
        }
        if (Flag(kFlagCheckSealText) && m_owner)
            if (QWidget* button = m_owner->GetDlgItem(kSealOtherButton))
                platform::SetWindowText(button, ToQString(CStr(kCheckSealText)));
        break;
    }
}

CSampleTubeDataEditor::~CSampleTubeDataEditor() = default;

bool CSampleTubeDataEditor::Flag(std::int32_t id) const
{
    // A tube without a section reads as having every flag clear, so the conditions on negated
    // flags hold for it.
    const CCoordSubset* section = m_tube.GetSection();
    return section != nullptr && section->GetFlags().GetFlag(id);
}

CVXNumericEditField<double>* CSampleTubeDataEditor::AddNumber(int controlId, TFormattedNumeric<double>& value,
                                                              int unitsLabel)
{
    // Null means that the template has no such control or that the field was refused. Callers may
    // ignore the result, as the handler is already attached on success.
    if (!ViewTemplateHasControl(m_owner, controlId))
        return nullptr;
    auto* field = new CVXNumericEditField<double>(controlId, value, 0, unitsLabel);
    // A refused field still belongs to this method, so it is deleted here.
    if (!AddField(field)) {
        delete field;
        return nullptr;
    }
    field->AddCommitHandler(this, &CSampleTubeDataEditor::OnCommitted, static_cast<std::uint32_t>(controlId));
    return field;
}

void CSampleTubeDataEditor::BuildTubeVolumes()
{
    AddNumber(kTubeVolume, m_tubeVolume);
    if (ViewTemplateHasControl(m_owner, kStemFirstButton)) {
        auto* stem = new CVXRadioField(kStemFirstButton, kStemLastButton, &m_stemSize);
        if (AddField(stem))
            stem->AddClickHandler(this, &CSampleTubeDataEditor::OnCommitted, kStemFirstButton);
    }
    // The tables need both the tube's own mark and service mode. StoreIntoTube consults the same
    // member, so hidden tables are not written back.
    m_withVolumeTables = m_tube.GetHasVolumeTables() != 0 && IsOptionSet(kServiceModeOption);
    if (!m_withVolumeTables) {
        // The hidden range, 200 to 225, is wider than the twelve number fields, 201 to 212, so the
        // controls around them disappear too.
        if (m_owner)
            for (int id = kVolumeTablesFirst; id <= kVolumeTablesLast; ++id)
                if (QWidget* control = m_owner->GetDlgItem(id))
                    control->hide();
        return;
    }
    // Control ids run by kind and then by stem size: kind 2 (ambient correction) with size 1 is
    // 201 + 3 * 2 + 1 = 208.
    for (int kind = 0; kind < 4; ++kind)
        for (int size = 0; size < 3; ++size)
            AddNumber(kAmbientVolumesFirst + 3 * kind + size, m_volumes[kind][size]);
}

void CSampleTubeDataEditor::BuildBlankTube(bool nonIdealityLabel)
{
    AddNumber(kBlankAmbient, m_blankAmbient, kBlankAmbientUnits);
    AddNumber(kBlankAnalysis, m_blankAnalysis, kBlankAnalysisUnits);
    // A true argument both forces the field and ties it to its label. OtherBlankFreeSpaces gets
    // the field either way, with 0 in place of the label.
    if (m_tube.GetTubeType() == CSampleTubeData::OtherBlankFreeSpaces || nonIdealityLabel)
        AddNumber(kNonIdeality, m_nonIdeality, nonIdealityLabel ? kNonIdealityLabel : 0);
    AddSealGroup();
    if (ViewTemplateHasControl(m_owner, kImportButton)) {
        auto* button = new CVXButtonField(kImportButton);
        if (AddField(button))
            button->AddClickHandler(this, &CSampleTubeDataEditor::OnImportBlankFreeSpace, kImportButton);
    }
}

void CSampleTubeDataEditor::AddSealGroup()
{
    if (!ViewTemplateHasControl(m_owner, kSealFirstButton))
        return;
    auto* seal = new CVXRadioField(kSealFirstButton, kSealLastButton, &m_sealType);
    if (!AddField(seal))
        return;
    // Set only after the field is accepted, so a non-null m_seal can be used without further
    // tests.
    m_seal = seal;
    m_seal->AddClickHandler(this, &CSampleTubeDataEditor::OnCommitted, kSealFirstButton);
}

void CSampleTubeDataEditor::TakeFromTube()
{
    m_tubeOption = m_tube.GetTubeOption();
    m_omitCorrection = m_tube.GetOmitCorrectionVolumes();
    m_stemSize = m_tube.GetStemSize();
    m_sealType = m_tube.GetSealType();
    m_tubeVolume.SetRawValue(m_tube.GetTubeVolume());
    m_blankAmbient.SetRawValue(m_tube.GetBlankWarmFreeSpace());
    m_blankAnalysis.SetRawValue(m_tube.GetBlankColdFreeSpace());
    m_nonIdeality.SetRawValue(m_tube.GetNonidealityFactor());
    const CSampleTubeData::SSystemData& tables = m_tube.GetSystemData();
    // The row order gives the kind index its meaning. It must match the rows in StoreIntoTube and
    // the order of the control ids.
    const std::array<const std::array<double, 3>*, 4> rows{&tables.ambientVolumes, &tables.analysisVolumes,
                                                           &tables.ambientCorrectionVolumes,
                                                           &tables.analysisCorrectionVolumes};
    for (int kind = 0; kind < 4; ++kind)
        for (int size = 0; size < 3; ++size)
            m_volumes[kind][size].SetRawValue((*rows[kind])[size]);
}

void CSampleTubeDataEditor::StoreIntoTube()
{
    // Values without a field on this template are written too, as they were last taken from the
    // tube. Code that changes the tube elsewhere must call Reload, or the next commit puts the old
    // values back.
    m_tube.SetTubeOption(m_tubeOption);
    m_tube.SetOmitCorrectionVolumes(m_omitCorrection);
    m_tube.SetStemSize(m_stemSize);
    m_tube.SetSealType(m_sealType);
    m_tube.SetTubeVolume(m_tubeVolume.GetValue());
    m_tube.SetBlankFreeSpaces(m_blankAmbient.GetValue(), m_blankAnalysis.GetValue());
    m_tube.SetNonidealityFactor(m_nonIdeality.GetValue());
    if (m_withVolumeTables) {
        // Starting from the tube's present tables keeps whatever the four rows do not cover.
        CSampleTubeData::SSystemData tables = m_tube.GetSystemData();
        const std::array<std::array<double, 3>*, 4> rows{&tables.ambientVolumes, &tables.analysisVolumes,
                                                         &tables.ambientCorrectionVolumes,
                                                         &tables.analysisCorrectionVolumes};
        for (int kind = 0; kind < 4; ++kind)
            for (int size = 0; size < 3; ++size)
                (*rows[kind])[size] = m_volumes[kind][size].GetValue();
        m_tube.SetVolumeTables(tables);
    }
}

int CSampleTubeDataEditor::OnCommitted(zEvent*)
{
    StoreIntoTube();
    return 0;
}

void CSampleTubeDataEditor::Reload()
{
    // The copies must be refreshed first, because each field loads from its copy.
    TakeFromTube();
    for (CVXField* field : m_fields)
        field->Load();
}

int CSampleTubeDataEditor::OnImportBlankFreeSpace(zEvent*)
{
    const BlankFreeSpaceReader& reader = GetBlankFreeSpaceReader();
    CFileSpec chosen;
    // The reader is tested first, so the user is not asked for a file that nothing could read.
    if (!reader || !ChooseBlankSampleFile(chosen))
        return 1;
    SBlankFreeSpace values;
    if (!reader(chosen, values))
        return 1;
    m_tube.SetBlankFreeSpaces(values.ambient, values.analysis);
    m_tube.SetNonidealityFactor(values.nonIdeality);
    // Without this reload the copies would still hold the former free spaces, and the next commit
    // would write them over the imported ones.
    Reload();
    if (m_owner)
        m_owner->SetModified(true);
    return 1;
}
