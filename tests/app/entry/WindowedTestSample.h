#pragma once
// A document window needs an editor. TWindowedSample<Sample> shows an empty form over the
// sample in the basic and the section view, so that tests of the main frame's commands
// open real document windows without depending on the samples' own editors.

#include "sample/base/SampleBase.h"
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

}  // namespace windowed_sample
