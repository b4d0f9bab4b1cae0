#pragma once
// A shown report form for the DFT model and smoothing editors: a view over a dialog built
// from a template written here (the model editor's four controls, the smoothing controls
// and a spare edit that takes the focus), an observer that counts what it hears, and the
// message log's shown texts.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QStringList>
#include <filesystem>
#include <memory>

#include "calc/dft/gui/ModelSpecChangeNotify.h"
#include "core/log/Logger.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "resources/StyleFlags.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "ui/views/VXBaseView.h"

namespace dfttest {

using namespace res::style;

constexpr int kTypeList = 111;
constexpr int kGeometryList = 112;
constexpr int kGeometryLabel = 113;
constexpr int kModelList = 114;
constexpr int kValueList = 10010;
constexpr int kUserValue = 10011;
constexpr int kWeighting = 10012;
constexpr int kSpareEdit = 200;

// Counts the hooks the entries reach.
class CountingObserver : public CModelSpecChangeNotify {
public:
    void OnModelChanged() override { ++modelChanged; }
    void OnValueChanged() override { ++valueChanged; }
    void OnCandidateChosen() override { ++candidateChosen; }
    int Total() const { return modelChanged + valueChanged + candidateChosen; }

    int modelChanged = 0;
    int valueChanged = 0;
    int candidateChosen = 0;
};

class FormView : public CVXBaseView {
public:
    FormView() : CVXBaseView(9000), form(260, 150)
    {
        const std::uint32_t combo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
        form.Add("ComboBox", kTypeList, u"", {10, 10, 100, 80}, combo)
            .Add("ComboBox", kGeometryList, u"", {10, 28, 100, 80}, combo)
            .Add("Static", kGeometryLabel, u"Geometry", {115, 30, 60, 8}, SS_LEFT)
            .Add("ComboBox", kModelList, u"", {10, 46, 140, 80}, combo)
            .Add("ComboBox", kValueList, u"", {10, 70, 100, 120}, combo)
            .Add("Edit", kUserValue, u"", {115, 70, 60, 14}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL)
            .Add("Button", kWeighting, u"Weighted", {10, 90, 100, 10}, BS_AUTOCHECKBOX | WS_TABSTOP)
            .Add("Edit", kSpareEdit, u"", {10, 110, 60, 14}, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL);
        testgui::EnsureDialogFonts();
        instance = platform::BuildDialogTemplate(form.dialog, &dialog);
    }
    ~FormView() override { UnsubclassFields(); }
    QWidget* GetWnd() const override { return const_cast<QDialog*>(&dialog); }
    void SetModified(bool value) override
    {
        CVXBaseView::SetModified(value);
        if (value)
            ++modifiedCalls;
    }

    // Attaches the editors' fields and shows the form.
    bool Open() { return instance && InitFields() && testgui::ShowActive(&dialog); }
    QComboBox* Combo(int id) const { return qobject_cast<QComboBox*>(GetDlgItem(id)); }
    QStringList Items(int id) const
    {
        QStringList items;
        if (QComboBox* combo = Combo(id))
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
        return items;
    }
    // As the user picks an entry.
    void Pick(int id, int index) const { Combo(id)->setCurrentIndex(index); }

    testgui::TestTemplate form;
    QDialog dialog;
    std::unique_ptr<platform::DialogTemplateInstance> instance;
    int modifiedCalls = 0;
};

// Keeps what the message log shows while it lives.
class ShownMessages {
public:
    ShownMessages() : m_saved(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(
            std::filesystem::temp_directory_path() / "vestra-dft-editors.LOG", kDefaultLogLimit, record));
    }
    ~ShownMessages() { CLogger::Replace(m_saved); }

    std::shared_ptr<LogUIRecord> record = std::make_shared<LogUIRecord>();

private:
    std::shared_ptr<CLogger> m_saved;
};

}  // namespace dfttest
