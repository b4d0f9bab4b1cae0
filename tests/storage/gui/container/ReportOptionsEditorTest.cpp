// The report-options editor over a stand-in report-options document: the offered report
// types with their marks, the options window of a type, and the header and picture fields
// under the section's limits and the lock mask.
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <set>

#include "core/io/BinaryIO.h"
#include "core/options/OptionFlags.h"
#include "storage/hub/CodeRequest.h"
#include "storage/gui/editors/ROBaseEditor.h"
#include "storage/reportservices/ReportOptionsEditing.h"
#include "storage/reportservices/ReportTypeEditing.h"
#include "storage/reportservices/ReportTypeList.h"
#include "storage/sections/DocumentTypes.h"
#include "storage/subset/SubsetFile.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/storage/gui/container/ContainerTestSupport.h"
#include "ui/fields/choice/VXButtonField.h"

namespace container_test {
namespace VESTRA_TEST_FILE {

// A report type of the report model, as this test stands in for it; flag -1 is always set.
class CLabReportType : public IReportTypeEditing {
public:
    // An editorTemplate of 0 means the type has no options, and a negative optionFlag means it
    // needs no option flag to be offered.
    CLabReportType(const char16_t* name, std::uint16_t number, unsigned int editorTemplate, int optionFlag)
        : m_name(name), m_number(number), m_template(editorTemplate), m_flag(optionFlag) {}

    CStr GetReportName() const override { return m_name; }
    std::uint16_t GetReportNumber() const override { return m_number; }
    // The sign is tested first, so IsOptionSet is never asked about -1.
    bool IsEnabled() const override { return m_flag < 0 || IsOptionSet(m_flag); }
    bool HasOptions() const override { return m_template != 0; }
    unsigned int GetEditorTemplateId() const override { return m_template; }
    // Defined at the end, after TypeOptionsTemplate, which it needs.
    void Edit(CContainer* container) override;

    // Counts the calls of Edit, which lets a test tell a reused options window from a newly made
    // one.
    int edits = 0;

private:
    CStr m_name;
    std::uint16_t m_number;
    unsigned int m_template;
    int m_flag;
};

namespace {

using namespace res::style;

constexpr std::uint16_t kOptionsId = 1762;
constexpr unsigned int kOptionsForm = 9762;
constexpr unsigned int kTypeOptionsForm = 9771;

const res::DialogTemplate& OptionsTemplate()
{
    // Built on the first call and kept until the program ends, so the reference returned below
    // stays valid for every editor made from it.
    static testgui::TestTemplate form = [] {
        testgui::TestTemplate t(200, 150, u"");
        t.dialog.id = kOptionsForm;
        t.dialog.style.value = DS_SETFONT | DS_CONTROL | WS_CHILD;
        // The ids are the ones CROBaseEditor declares, since the editor under test and the tests
        // both reach the controls by id.
        t.Add("ComboBox", CROBaseEditor::kReportFileId, u"", {4, 4, 150, 60}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)
            .Add("ListBox", CROBaseEditor::kReportListId, u"", {4, 22, 120, 60}, LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP)
            .Add("Button", CROBaseEditor::kOptionsButtonId, u"&Options", {130, 22, 60, 14}, BS_PUSHBUTTON | WS_TABSTOP)
            .Add("Button", CROBaseEditor::kHeaderCheckId, u"&Header", {4, 88, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP)
            .Add("Edit", CROBaseEditor::kHeaderTextId, u"", {70, 86, 120, 14}, WS_BORDER | WS_TABSTOP)
            .Add("Button", CROBaseEditor::kPictureCheckId, u"&Picture", {4, 108, 60, 10}, BS_AUTOCHECKBOX | WS_TABSTOP)
            .Add("Edit", CROBaseEditor::kPictureFileId, u"", {70, 106, 120, 14}, WS_BORDER | WS_TABSTOP);
        return t;
    }();
    return form.dialog;
}

const res::DialogTemplate& TypeOptionsTemplate()
{
    static testgui::TestTemplate form = [] {
        testgui::TestTemplate t(100, 30, u"");
        // The same id is what a test passes to FindChild to find the window that
        // CLabReportType::Edit made.
        t.dialog.id = kTypeOptionsForm;
        t.dialog.style.value = DS_SETFONT | DS_CONTROL | WS_CHILD;
        t.Add("Edit", 100, u"", {4, 4, 90, 14}, WS_BORDER | WS_TABSTOP);
        return t;
    }();
    return form.dialog;
}

// Owns its types through unique_ptr, so a pointer from GetAt is good only until Clear or the end
// of the list.
class CLabReportList : public IReportTypeList {
public:
    int GetCount() const override { return static_cast<int>(types.size()); }
    CLabReportType* GetAt(int index) const override
    {
        // An index outside 0 to GetCount() - 1 gives null; with three types, 3 and -1 both do. The
        // sign is checked before the cast to size_t.
        return index >= 0 && index < GetCount() ? types[static_cast<std::size_t>(index)].get() : nullptr;
    }
    // Nothing to switch: the vector owns its entries in any case.
    void SetOwning(bool) override {}
    void Clear() override { types.clear(); }

    std::vector<std::unique_ptr<CLabReportType>> types;
};

// The document and the report options in one object: the window opens it as a CCoordSubset, while
// the editor works on its list, selection and header through IReportOptionsEditing. Only the
// header text goes through ReadBody and WriteBody; the selection and the other header fields live
// in memory.
class CLabReportOptions : public CCoordSubset, public IReportOptionsEditing {
public:
    CLabReportOptions(CFileManager& manager, const CFileSpec& spec, int codeMode)
        : CCoordSubset(&manager, spec, codeMode, 1)
    {
        list.types.push_back(std::make_unique<CLabReportType>(u"BET", 10, kTypeOptionsForm, -1));
        list.types.push_back(std::make_unique<CLabReportType>(u"Langmuir", 11, 0, -1));
        // Offered only while option flag 27 is set; the first test expects it to be missing from
        // the list.
        list.types.push_back(std::make_unique<CLabReportType>(u"Hidden", 12, 0, 27));
        // The defaults go in before Open, so that they cannot overwrite anything opening brings
        // in.
        SetDefaults();
        Open();
    }
    std::uint16_t GetBlockId() const override { return kOptionsId; }
    void SetDefaults() override { header = SReportHeaderOptions(); }
    std::size_t GetStoredSize() const override { return 1 + static_cast<std::size_t>(header.headerText.GetStreamSize()); }
    std::uint16_t ReadBody(std::istream& in) override
    {
        // Must mirror WriteBody, which writes this one string and nothing else.
        header.headerText.Read(in);
        return in.good() ? 1 : 0;
    }
    std::uint16_t WriteBody(std::ostream& out) const override
    {
        header.headerText.Write(out);
        return StreamOk(out);
    }
    int CreateEditors(CContainer* container) override;

    CLabReportList& GetReportList() override { return list; }
    bool IsReportSelected(int index) const override
    {
        const CLabReportType* type = list.GetAt(index);
        // The index is a place in the list, but the set holds report numbers: index 1 is Langmuir,
        // number 11, which is selected from the start. An index without a type counts as not
        // selected.
        return type && selected.contains(type->GetReportNumber());
    }
    // Takes a report number, not a list index. Adding one twice or removing an absent one leaves
    // the set unchanged.
    void AddSelectedReport(std::int32_t id) override { selected.insert(id); }
    void RemoveSelectedReport(std::int32_t id) override { selected.erase(id); }
    bool AllowsHeaderText() const override { return allowsHeader; }
    bool AllowsPicture() const override { return allowsPicture; }
    SReportHeaderOptions& GetHeaderOptions() override { return header; }
    bool EditOverlayFiles(CWnd*) override { return false; }

    void AnnounceLockMask(std::uint16_t mask)
    {
        // The request is a local passed by address, so it lasts only until Notify returns.
        CodeRequest change(0, CodeRequest::kLockMaskChanged);
        change.SetMask(mask);
        GetHub()->Notify(this, GetFileKey(), &change);
    }

    CLabReportList list;
    std::set<std::int32_t> selected{11};
    SReportHeaderOptions header;
    // Static because the window builds its own document: a test sets these before Open, with no
    // object at hand yet. The fixture's destructor puts them back.
    static inline bool allowsHeader = true;
    static inline bool allowsPicture = true;
};

class CLabOptionsEditor : public CROBaseEditor {
public:
    CLabOptionsEditor(CContainer* container, CLabReportOptions& section)
        : CROBaseEditor(OptionsTemplate(), &section, container) {}

    // Null if the form's control under this id is not a QListWidget.
    QListWidget* List() const { return qobject_cast<QListWidget*>(GetDlgItem(kReportListId)); }
    QWidget* Control(int id) const { return GetDlgItem(id); }
};

int CLabReportOptions::CreateEditors(CContainer* container)
{
    // The pointer is not kept here; the fixture gets the editor back from the window's
    // GetCurrentEditor.
    new CLabOptionsEditor(container, *this);
    return 1;
}

// Each test starts with lab.rpo written to disk and then calls Open, which fills window, editor
// and section. The tests drive the widgets through editor and check the results in section.
class ReportOptionsEditorTest : public ContainerTest {
protected:
    ReportOptionsEditorTest()
    {
        // The fixture is constructed anew for each test, but the registration outlasts it, so only
        // the first one registers the type.
        if (!IsDocumentTypeRegistered(kOptionsId))
            RegisterDocumentType(
                kOptionsId,
                [](CFileManager& fileManager, const CFileSpec& spec, int codeMode) -> std::unique_ptr<CCoordSubset> {
                    return std::make_unique<CLabReportOptions>(fileManager, spec, codeMode);
                },
                1);
        {
            // The inner scope destroys this document before a test opens the file; the window then
            // works on another object, made by the factory above.
            CLabReportOptions made(manager, SpecOf("lab.rpo"), 4);
            made.Save(CFileSpec::Empty());
            made.GetFile()->Commit();
        }
    }
    ~ReportOptionsEditorTest() override
    {
        // Statics outlive the test, so a limit one test lowers would otherwise reach the next.
        CLabReportOptions::allowsHeader = true;
        CLabReportOptions::allowsPicture = true;
    }

    void Open()
    {
        window = OpenWindow("lab.rpo");
        ASSERT_TRUE(window);
        editor = dynamic_cast<CLabOptionsEditor*>(window->GetCurrentEditor());
        section = dynamic_cast<CLabReportOptions*>(window->GetDocument());
        ASSERT_TRUE(editor && section);
    }

    static QStringList Entries(QListWidget* list)
    {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? " [x]" : " [ ]");
        return entries;
    }

    // QPointer turns null when the window is destroyed; the two plain pointers below do not, so
    // use them only while the window is open.
    QPointer<CContainer> window;
    CLabOptionsEditor* editor = nullptr;
    CLabReportOptions* section = nullptr;
};

TEST_F(ReportOptionsEditorTest, OffersTheReportTypesWithTheirMarks)
{
    Open();
    // Langmuir's mark comes from the initial selection {11}.
    EXPECT_EQ(Entries(editor->List()), (QStringList{"BET [ ]", "Langmuir [x]"}));

    // The user ticks BET and unticks Langmuir.
    QListWidget* list = editor->List();
    list->setFocus();
    // Home makes row 0 current, so that Space toggles BET and adds 10 to the set.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(section->selected, (std::set<std::int32_t>{10, 11}));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(section->selected, (std::set<std::int32_t>{10}));
    EXPECT_TRUE(window->IsModified());
}

TEST_F(ReportOptionsEditorTest, TheOptionsButtonOpensOneWindowForTheChosenType)
{
    Open();
    QListWidget* list = editor->List();
    EXPECT_FALSE(editor->GetOptionsButton()->IsEnabled());
    // Item views take mouse clicks on their viewport, and visualItemRect is in viewport
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    EXPECT_TRUE(editor->GetOptionsButton()->IsEnabled());

    Click(editor->GetOptionsButton());
    ASSERT_EQ(window->GetChildCount(), 1);
    // FindChild answers with a position, so 0 is the first child, not a failure.
    EXPECT_EQ(window->FindChild(kTypeOptionsForm), 0);
    EXPECT_EQ(section->list.types[0]->edits, 1);

    // Again: the same window is shown, none is made.
    Click(editor->GetOptionsButton());
    EXPECT_EQ(window->GetChildCount(), 1);
    EXPECT_EQ(section->list.types[0]->edits, 1);

    // Langmuir has no options.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(1)).center());
    EXPECT_FALSE(editor->GetOptionsButton()->IsEnabled());
}

TEST_F(ReportOptionsEditorTest, HeaderAndPictureStayWithinWhatTheSectionAllows)
{
    // Set before Open so that the limit already holds while the editor is built.
    CLabReportOptions::allowsPicture = false;
    Open();
    QWidget* pictureFile = editor->Control(CROBaseEditor::kPictureFileId);
    EXPECT_FALSE(pictureFile->isEnabled());
    EXPECT_TRUE(editor->Control(CROBaseEditor::kHeaderTextId)->isEnabled() ==
                (section->header.headerOn != 0));

    // Ticking the picture box enables its fields; a lock-mask change takes that back.
    auto* box = qobject_cast<QAbstractButton*>(editor->Control(CROBaseEditor::kPictureCheckId));
    ASSERT_TRUE(box);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(pictureFile->isEnabled());
    // The mask has no bit set, so it is the notice itself, not a lock, that makes the editor apply
    // the section's limit again.
    section->AnnounceLockMask(0);
    EXPECT_FALSE(pictureFile->isEnabled());
}

// The text field under the title switch edits the title that page headers show; the
// options' description stays as it was.
TEST_F(ReportOptionsEditorTest, TheTitleFieldEditsTheHeaderTitle)
{
    Open();
    // A copy, so the last check compares against the text from before the typing.
    const CStr description = section->header.headerText;
    auto* title = qobject_cast<QLineEdit*>(editor->Control(CROBaseEditor::kHeaderTextId));
    ASSERT_TRUE(title);
    // A click toggles the switch, so it is made only when the field is still disabled.
    if (!title->isEnabled())
        QTest::mouseClick(qobject_cast<QAbstractButton*>(editor->Control(CROBaseEditor::kHeaderCheckId)),
                          Qt::LeftButton);
    ASSERT_TRUE(title->isEnabled());
    title->setFocus();
    // With everything selected, the typed text replaces the old title instead of joining it.
    title->selectAll();
    QTest::keyClicks(title, "Lab 3");
    // The title is checked only after the focus has left the field and pending events have run.
    editor->List()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(section->header.headerTitle, CStr(u"Lab 3"));
    EXPECT_EQ(section->header.headerText, description);
}

}  // namespace

void CLabReportType::Edit(CContainer* container)
{
    // Counted on each call, so a second click that only shows the existing window leaves it at 1.
    ++edits;
    auto* editor = new Editor(TypeOptionsTemplate(), container, nullptr);
    editor->setWindowTitle(QStringLiteral("Options"));
}

}  // namespace VESTRA_TEST_FILE
}  // namespace container_test
