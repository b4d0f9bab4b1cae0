#pragma once
// The method wizard over a program folder of the test's own: adsorptive files in the
// adsorptive folder "param" (nitrogen, krypton, argon), a Methods library whose first
// folder receives new methods, the warnings caught, and the wizard opened in an MDI area
// and driven through its real controls.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QtTest/QTest>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"
#include "platform/ShellLibrary.h"
#include "sample/method/gui/GasMethodWizard.h"
#include "sample/method/gui/MethodView.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/selection/Libraries.h"
#include "storage/subsystem/RegisteredDocumentSource.h"
#include "tests/isotherm/gui/AdsorptiveFileSupport.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/base/SampleBaseTestSupport.h"
#include "tests/storage/gui/combos/ComboTestSupport.h"
#include "ui/fields/edit/VXStaticField.h"
#include "ui/fields/lists/VXCheckListBoxField.h"
#include "ui/frames/MdiClient.h"

namespace method_wizard_test {

using combo_test::S;

constexpr std::int32_t kMethodCategory = 3;

// The program's default document, whose identifier settings name new files: the next
// method is "000-012".
class CDefaultDocumentSource final : public IRegisteredDocumentSource {
public:
    explicit CDefaultDocumentSource(CFileSpec file) : m_file(std::move(file)) {}
    CFileSpec GetDefaultDocumentFile() const override { return m_file; }
    std::unique_ptr<CCoordSubset> CreateFirstRegisteredDocument(CFileManager& manager, const CFileSpec& file,
                                                                 int) override
    {
        auto document = std::make_unique<sample_base_test::CTestSample>(manager, file, 4);
        NewSampleIDControl& settings = document->GetSampleIdSettings();
        settings.m_idTemplate = CStr(u"~~~-~~~");
        settings.m_fileNameTemplate = CStr(u"$");
        settings.m_runningNumber = 12;
        return document;
    }
    std::unique_ptr<CCoordSubset> CreateNextRegisteredDocument(CFileManager&, const CFileSpec&, int) override
    {
        return nullptr;
    }

private:
    CFileSpec m_file;
};

class MethodWizardTest : public combo_test::CombosTest {
protected:
    MethodWizardTest()
    {
        std::filesystem::create_directories(methods);
        SetViewFrameMdiArea(&area);
        area.resize(1000, 800);
        testgui::ShowActive(&area);
    }
    ~MethodWizardTest() override
    {
        CloseWindows();
        SetViewFrameMdiArea(nullptr);
        NLibraries::ClearLibraries();
    }

    void CloseWindows()
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        Settle();
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // New methods go into the first folder of the Methods library.
    void UseMethodLibrary()
    {
        platform::ShellLibrary shellLibrary;
        ASSERT_TRUE(shellLibrary.AddFolder(methods));
        const std::filesystem::path libraryFile = program / "Methods.library-ms";
        ASSERT_EQ(shellLibrary.Save(libraryFile), platform::ShellLibraryStatus::Ok);
        library.SetLibraryPath(sample_base_test::SpecOf(libraryFile).GetFullPath());
        NLibraries::ClearLibraries();
        ASSERT_TRUE(NLibraries::AddLibraryRecord(kMethodCategory, NLibraries::SLibraryEntry{library, 1}));
        CDefaultDocumentSource source(Spec(program / "vestra.SMP"));
        ASSERT_TRUE(subsystem->CreateRegisteredSubsets(source));
    }

    // An adsorptive file: the record's short name, the cached description and name.
    void WriteGas(const char* fileName, const char* description, const char* shortName)
    {
        combo_test::WriteAdsorptiveFile(param / fileName, shortName, 0, description, shortName);
    }
    void WriteGases()
    {
        WriteGas("AR.ADP", "Argon", "Ar");
        WriteGas("N2.ADP", "Nitrogen", "N2");
        WriteGas("KR.ADP", "Krypton", "Kr");
    }

    // Opens the wizard as the main frame does; null when its frame went at once.
    CGasMethodWizard* Open()
    {
        auto* wizard = new CGasMethodWizard;
        if (!wizard->Create())
            return nullptr;
        return wizard;
    }

    CMethodView* Page(CGasMethodWizard* wizard, int index) const
    {
        return dynamic_cast<CMethodView*>(wizard->GetPages().at(static_cast<std::size_t>(index)));
    }
    QWidget* Control(CGasMethodWizard* wizard, int page, int id) const { return Page(wizard, page)->GetDlgItem(id); }
    void Click(CGasMethodWizard* wizard, int page, int id) const
    {
        auto* button = qobject_cast<QAbstractButton*>(Control(wizard, page, id));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A click on the material's line of the list.
    void ChooseMaterial(CGasMethodWizard* wizard, int material) const
    {
        auto* list = qobject_cast<QListWidget*>(Control(wizard, 0, CGasMethodWizard::kMaterialListId));
        ASSERT_NE(list, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, listtest::ItemCentre(list, material));
    }
    // A click on the check mark of the report list's entry.
    void ToggleReport(CGasMethodWizard* wizard, int entry) const
    {
        auto* list = qobject_cast<QListWidget*>(Control(wizard, 1, CGasMethodWizard::kReportListId));
        ASSERT_NE(list, nullptr);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualItemRect(list->item(entry));
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect mark = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, mark.center());
    }
    // The user picks the adsorptive by its description from the combo.
    void ChooseAdsorptive(CGasMethodWizard* wizard, const char* description) const
    {
        auto* combo = qobject_cast<QComboBox*>(Control(wizard, 1, CGasMethodWizard::kAdsorptiveComboId));
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(QString::fromUtf8(description));
        ASSERT_GE(index, 0) << description;
        combo->setCurrentIndex(index);
    }
    // The listed report items, each with its check mark.
    static std::vector<std::pair<int, bool>> Reports(CGasMethodWizard* wizard)
    {
        std::vector<std::pair<int, bool>> items;
        CVXCheckListBoxField* list = wizard->GetReportList();
        for (int i = 0; i < list->GetCount(); ++i)
            items.emplace_back(static_cast<int>(list->GetItemData(i)), list->IsItemChecked(i));
        return items;
    }
    std::vector<std::string> AdsorptiveItems(CGasMethodWizard* wizard) const
    {
        return combo_test::Items(qobject_cast<QComboBox*>(Control(wizard, 1, CGasMethodWizard::kAdsorptiveComboId)));
    }

    std::filesystem::path methods = program / "methods";
    CFileSelectorInfo library{CStr(u"LibraryDirectoryInfo"), CStr(), CStr(u"*.*"), 0, 1943};
    sample_base_test::CMessageCatcher messages;
    QMdiArea area;
};

inline std::string Text(unsigned id) { return CStr(id).ToUtf8(); }

}  // namespace method_wizard_test
