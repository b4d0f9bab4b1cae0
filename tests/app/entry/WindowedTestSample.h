#pragma once
// A document window needs an editor. TWindowedSample<Sample> shows an empty form over the
// sample in the basic and the section view, so that tests of the main frame's commands
// open real document windows without depending on the samples' own editors.

#include <map>
#include <memory>

#include "sample/base/SampleBase.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/VXIEditor.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace windowed_sample {

class CEmptySampleEditor : public CVXIEditor {
public:
    CEmptySampleEditor(CContainer* container, CSampleBase& sample)
        : CVXIEditor(Form(), container, &sample, sample.GetHub(), sample.GetFileSpec())
    {
        InitFields();
    }

private:
    static const res::DialogTemplate& Form()
    {
        static testgui::TestTemplate form = [] {
            testgui::TestTemplate t(80, 20, u"");
            t.dialog.style.value = res::style::DS_SETFONT | res::style::DS_CONTROL | res::style::WS_CHILD;
            return t;
        }();
        return form.dialog;
    }
};

template <class Sample>
class TWindowedSample : public Sample {
public:
    using Sample::Sample;
    int CreateBasicEditor(CContainer* container) override { return CreateEditors(container); }
    int CreateEditors(CContainer* container) override
    {
        new CEmptySampleEditor(container, *this);
        return 1;
    }
};

// The document types with windowed samples of class Sample (opened with reading) in the
// place of the program's sample type; the other types as saved.
template <class Sample>
void UseWindowedSamples(const std::map<std::uint16_t, SDocumentType>& saved)
{
    ClearDocumentTypes();
    RegisterDocumentType(
        Sample::kTypeId,
        [](CFileManager& manager, const CFileSpec& spec, int mode) -> std::unique_ptr<CCoordSubset> {
            auto sample = std::make_unique<TWindowedSample<Sample>>(manager, spec, mode);
            sample->PostOpen(true);
            return sample;
        },
        3);
    for (const auto& [id, type] : saved)
        RegisterDocumentType(id, type.factory, type.rank);
}

// The document types as saved.
inline void RestoreDocumentTypes(const std::map<std::uint16_t, SDocumentType>& saved)
{
    ClearDocumentTypes();
    for (const auto& [id, type] : saved)
        RegisterDocumentType(id, type.factory, type.rank);
}

}  // namespace windowed_sample
