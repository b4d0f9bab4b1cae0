#pragma once
// For the tests of the section editors: a program folder with a file subsystem (from the
// section tests), a document over a real file with the per-file flags a test chooses, whose
// window shows the editor of one of its sections, and the messages the user was shown.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/Editor.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/platform/gui/GuiTestSupport.h"
#include "tests/sample/tube/SectionFileFixture.h"
#include "ui/fields/VXField.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/VXFormView.h"

namespace section_editors {

using section_files::CDocumentRoot;

// A document holding one section of the type; its window shows that section's editor.
template <class Section>
class CSectionDocument : public CDocumentRoot {
public:
    template <class... Args>
    CSectionDocument(Hub* hub, const CFileSpec& spec, const std::vector<std::int32_t>& flags, Args&&... args)
        : CDocumentRoot(hub, spec, flags), section(this, std::forward<Args>(args)...)
    {
    }
    int CreateEditors(CContainer* container) override { return section.CreateEditors(container); }

    Section section;
};

class SectionEditorTest : public section_files::SectionFileTest {
protected:
    SectionEditorTest() : m_savedLogger(CLogger::Replace())
    {
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(program / "test.LOG", kDefaultLogLimit, record));
        SetViewFrameMdiArea(&area);
        area.resize(1000, 800);
        testgui::ShowActive(&area);
    }
    ~SectionEditorTest() override
    {
        CloseWindows();
        SetViewFrameMdiArea(nullptr);
        CLogger::Replace(m_savedLogger);
    }

    // The windows go before the documents they show: a fixture that owns a document calls
    // this in its own destructor.
    void CloseWindows()
    {
        for (QMdiSubWindow* sub : area.subWindowList())
            delete sub;
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The document's window; its first editor is the section's.
    template <class Document>
    Editor* OpenWindow(Document& document)
    {
        auto* window = new CContainer(&document, false);
        EXPECT_TRUE(window->CreateFrame());
        window->GetSubWindow()->show();
        // Room for the whole form, so that clicks land where a user would click.
        window->GetSubWindow()->resize(900, 700);
        QApplication::processEvents();
        view = window->GetEditors().empty() ? nullptr : window->GetEditors().front();
        return view;
    }

    template <class Widget = QWidget>
    Widget* Control(int id) const
    {
        return view ? qobject_cast<Widget*>(view->GetDlgItem(id)) : nullptr;
    }
    bool Shows(int id) const
    {
        QWidget* control = Control(id);
        return control && control->isVisible();
    }
    bool Enabled(int id) const
    {
        QWidget* control = Control(id);
        return control && control->isEnabled();
    }
    // Types the text into the field's edit and leaves it, as a user does.
    void Type(int id, const char* text)
    {
        auto* edit = Control<QLineEdit>(id);
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        if (CVXField* field = view->FindField(id))
            field->OnKillFocus(nullptr);
    }
    std::string Shown(int id) const
    {
        auto* edit = Control<QLineEdit>(id);
        return edit ? edit->text().toStdString() : "<none>";
    }
    void Click(int id)
    {
        auto* button = Control<QAbstractButton>(id);
        ASSERT_NE(button, nullptr) << id;
        // As a user's click: the button toggles, then reports the click.
        button->click();
        QApplication::processEvents();
    }
    bool SawMessage(const std::string& part) const
    {
        for (const ShownMessage& message : record->shown)
            if (message.text.find(part) != std::string::npos)
                return true;
        return false;
    }

    QMdiArea area;
    Editor* view = nullptr;
    std::shared_ptr<LogUIRecord> record = std::make_shared<LogUIRecord>();

private:
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace section_editors
