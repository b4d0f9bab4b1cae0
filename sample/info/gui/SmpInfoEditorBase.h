#pragma once
// SmpInfoEditorBase: the editor of a sample's information inside its document window:
// the four user lines (line 1 is the sample identifier), the mass, the comment and the
// method choice. Lines 2 to 4 show their label and field only while switched on. The
// kind of collected data may change only when the sample holds no analysis data or the
// user agrees (message 1820), and the other holders of the file take the new state; a
// refused change puts the old kind back. Choosing a method (control 1169) applies it to
// the sample; it is locked like the import (update mask 39), so a sample with analysis
// data never takes another method's conditions.

#include <cstdint>
#include <memory>

#include "core/text/Str.h"
#include "sample/info/gui/MethodComboReason.h"
#include "storage/gui/editors/VXIEditor.h"

class CMassFieldsSubEditor;
class CMethodCombo;
class CSampleInfoExtras;
class CSampleInformationBase;
class CVXRadioField;
struct zEvent;

class SmpInfoEditorBase : public CVXIEditor {
public:
    static constexpr unsigned kNoDataChangeQuestion = 1820;
    static constexpr unsigned kStateRefusedMessage = 1810;
    static constexpr int kCollectedTypeFirstButton = 1074;
    static constexpr int kMethodCombo = 1169;
    // The registered document whose file the method list offers first (the default method).
    static constexpr std::uint16_t kDefaultMethodId = 338;
    static constexpr std::uint16_t kMethodUpdateMask = 39;

    SmpInfoEditorBase(unsigned int templateId, CVXViewFrame* frame, CSampleInformationBase& info, Hub* hub,
                      const CFileSpec& file);
    ~SmpInfoEditorBase() override;

    void LoadFields() override;
    // After the base: the method combo, which the sample's state greys, says why while the
    // points are entered by hand (a method would replace the settings they were completed
    // with), and no more once they are not.
    void OnItemChanged(const SHubCode& code, CBaseRequest* argument) override;

    // After the radio group committed: keeps or refuses the new kind.
    int OnCollectedTypeChanged(zEvent* event);
    // Asks the holders (and the user); whether the kind may become the value.
    bool ConfirmCollectedTypeChange(std::uint16_t newType);
    // The chosen method applied to the sample; relabels the lines. A method that cannot
    // be applied shows the file error and leaves the method name as it was.
    virtual int OnMethodChosen(zEvent* event);
    // Takes the method file's sections into the sample; on failure the file error and the
    // method name back to previousName. Whether it was applied.
    bool ApplyMethod(const CFileSpec& method, const CStr& previousName);

    CSampleInformationBase& GetInfo() const { return m_info; }
    CMassFieldsSubEditor* GetMassEditor() const { return m_mass; }
    CMethodCombo* GetMethodCombo() const { return m_methodCombo; }

protected:
    // The collected-data radio group, with its update mask.
    void AddCollectedTypeGroup(std::uint16_t updateMask);
    // Labels from the prompts; lines 2..4 shown only while their mode is 0.
    void ApplyLines();
    bool HasControl(int controlId) const;
    // The method combo's reason as the sample's state now stands (asked of the holders).
    void ExplainMethodCombo();

    CVXRadioField* m_collectedType = nullptr;
    std::uint16_t m_rememberedType = 0;

private:
    CSampleInformationBase& m_info;
    CMassFieldsSubEditor* m_mass = nullptr;
    CMethodCombo* m_methodCombo = nullptr;
    CStr m_rememberedMethod;
    CMethodComboReason m_methodReason;
};

// The gas-adsorption sample's information (dialog 5364): the base with the collected
// data kind (update mask 3), the log comment button, the import button (update mask 39),
// the sample tube and the user parameters.
class CGasAdsSmpInfoEditor : public SmpInfoEditorBase {
public:
    static constexpr unsigned kTemplateId = 5364;
    static constexpr int kCommentButton = 501;
    static constexpr std::uint16_t kImportUpdateMask = 39;

    CGasAdsSmpInfoEditor(CVXViewFrame* frame, CSampleInformationBase& info, Hub* hub, const CFileSpec& file);
    ~CGasAdsSmpInfoEditor() override;

    int OnAddComment(zEvent* event);
    // The base's, then the user-parameter fields show the method's parameters.
    int OnMethodChosen(zEvent* event) override;

    CSampleInfoExtras& GetExtras() const { return *m_extras; }

private:
    std::unique_ptr<CSampleInfoExtras> m_extras;
};
