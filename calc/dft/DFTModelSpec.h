#pragma once
// The DFT model a report uses, as a stored record: the kernel header (category,
// method, geometry, bath temperature and the four texts) without the file kind, path
// and valid flag, so that the kernel can be found again in the model library.

#include <array>

#include "calc/dft/DFTModelSpecBase.h"
#include "core/data/DataContainer.h"

class CDFTModelSpecEdit;
class CModelSpecChangeNotify;
class CVXBaseView;

class CDFTModelSpec : public CDataContainer, public CDFTModelSpecBase {
public:
    CDFTModelSpec();
    // A copy of the other's header (none: the defaults); no editor.
    explicit CDFTModelSpec(const CDFTModelSpec* other);
    CDFTModelSpec(const CDFTModelSpec& other);
    CDFTModelSpec& operator=(const CDFTModelSpec& other);
    ~CDFTModelSpec() override;

    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    std::uint8_t GetVersion() const override { return 2; }

    // String 3340 for a porosity model, 3341 for any other category.
    CStr GetCategoryText() const;

    // The model editor over the process-wide model library in the owner view (which owns
    // it), on the controls: DFT-type list, geometry list, geometry label, model list. The
    // editor is remembered until it is destroyed; null without an owner view. Defined with
    // the editor (calc/dft/gui), so this record stays free of the window side.
    CDFTModelSpecEdit* CreateEditor(CVXBaseView* owner, const std::array<int, 4>& controlIds,
                                    CModelSpecChangeNotify* observer, bool showDFTType, bool onlyDF3);

    CDFTModelSpecEdit* GetEditor() const { return m_editor; }
    void SetEditor(CDFTModelSpecEdit* editor) { m_editor = editor; }

private:
    CDFTModelSpecEdit* m_editor = nullptr;  // not owned; the editor clears it
};
