// CGasAdsSample: the new-sample-id control and file of a new sample made from a method
// or from the default sample.
#include "sample/document/GasAdsSample.h"

#include "sample/base/SampleNaming.h"
#include "sample/base/SampleShellHooks.h"
#include "sample/document/GasAdsDocumentTypes.h"
#include "sample/document/GasAdsMethod.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr int kEditMode = 4;
constexpr std::int32_t kSampleCategory = 1;

CStr SampleDirectory()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? files->GetCategoryDirectory(kSampleCategory) : CStr();
}

// The method a document window shows for the file: its running number moves there, in
// the copy the user sees and saves.
CGasAdsMethod* ShownMethod(const CFileSpec& file)
{
    const auto& shownDocument = GetSampleShellHooks().shownDocument;
    return shownDocument ? dynamic_cast<CGasAdsMethod*>(shownDocument(file)) : nullptr;
}

// Otherwise the method is opened here for editing, so that its running number can be
// stored; null when it cannot be had.
std::unique_ptr<CGasAdsMethod> OpenMethod(const CFileSpec& file)
{
    auto method = OpenGasAdsMethod(file, kEditMode, true);
    if (!method || !method->IsOpen())
        return nullptr;
    return method;
}

}  // namespace

NewSampleIDControl CGasAdsSample::MakeNewSampleIdControl(CFileSpec& newSample, const CFileSpec& templateFile)
{
    NewSampleIDControl control;
    control.m_idTemplate = CStr();
    control.m_fileNameTemplate = CStr();
    control.m_directory = CStr();
    const bool extensionGiven = !newSample.GetExtension().IsEmpty();
    newSample = CFileSpec();
    if (templateFile.HasExtensionOf(CStr(u"*.MTH"))) {
        std::unique_ptr<CGasAdsMethod> opened;
        CGasAdsMethod* method = ShownMethod(templateFile);
        if (!method) {
            opened = OpenMethod(templateFile);
            method = opened.get();
        }
        if (!method)
            return control;
        NewSampleIDControl& settings = method->GetSampleIdSettings();
        control.CopyStoredValues(settings);
        CFileSpec spec;
        spec.SetDirectory(settings.m_directoryFlag != 0 ? settings.m_directory : SampleDirectory());
        spec.SetExtension(CStr(u"SMP"));
        std::uint32_t number = 0;
        if (settings.m_directoryFlag != 0 && settings.m_numberingFlag != 0) {
            number = MakeNextSampleFileSpecFrom(spec, method, method);
            if (extensionGiven && method->IsWritable()) {
                settings.m_runningNumber = number + 1;
                method->Save(CFileSpec());
            }
        } else {
            number = MakeNextSampleFileSpecFrom(spec, nullptr, nullptr);
        }
        newSample = spec;
        control.m_runningNumber = number;
        return control;
    }
    CSampleBase* defaultSample = FindDefaultSampleDocument(0);
    if (defaultSample && templateFile == defaultSample->GetFileSpec()) {
        CFileSpec spec;
        spec.SetDirectory(SampleDirectory());
        spec.SetExtension(CStr(u"SMP"));
        control.CopyStoredValues(defaultSample->GetSampleIdSettings());
        control.m_runningNumber = MakeNextSampleFileSpec(spec, defaultSample->GetBlockId());
        newSample = spec;
    }
    return control;
}

NewSampleIDControl CGasAdsSample::MakeSampleIdSettings(const CFileSpec& target, const CFileSpec& source)
{
    CFileSpec newSample = target;
    return MakeNewSampleIdControl(newSample, source);
}
