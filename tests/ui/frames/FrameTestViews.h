#pragma once
// A small view frame for the frame tests: views that own a few edit fields and the two
// invisible tab stops, hosted in a frame that records its closing and destroying steps.

#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/ControlInfo.h"
#include "ui/fields/FieldOwner.h"
#include "ui/fields/VXField.h"
#include "ui/frames/VXFrameInterface.h"
#include "ui/frames/VXTabField.h"
#include "ui/frames/VXViewFrame.h"

namespace testframes {

class EditField : public CVXField {
public:
    using CVXField::CVXField;
    bool Attach(IFieldOwner* owner) override { return AttachDlgControl(owner); }
};

// A hosted view with `editCount` edits (ids 100, 101, ...) in a column.
class TestView : public QWidget, public IFieldOwner, public CVXFrameInterface {
public:
    TestView(CVXViewFrame* frame, int editCount, QRect rect) : QWidget(frame), CVXFrameInterface(frame) {
        setGeometry(rect);
        for (int i = 0; i < editCount; ++i) {
            auto* edit = new QLineEdit(this);
            edit->setGeometry(10, 10 + 30 * i, 100, 22);
            platform::SetControlInfo(edit, 100 + i, platform::ControlClass::Edit, 0);
            edits.push_back(edit);
            auto field = std::make_unique<EditField>(100 + i);
            field->Attach(this);
            fields.push_back(std::move(field));
        }
        show();
    }
    ~TestView() override { fields.clear(); }

    // IFieldOwner
    QWidget* GetWnd() const override { return const_cast<TestView*>(this); }
    QWidget* GetDlgItem(int id) const override {
        for (QWidget* child : findChildren<QWidget*>())
            if (platform::ControlIdOf(child) == id) return child;
        return nullptr;
    }
    CVXField* GetCurrentField() const override { return current; }
    void SetCurrentField(CVXField* field) override { current = field; }
    void SetModified(bool) override {}
    void ShowMessage(const CStr&) override { ++messages; }
    void OnFieldError(CVXField*) override {}
    void OnFieldErrorCleared(CVXField*) override {}
    void CheckControlSize(QWidget*) override {}

    // CVXFrameInterface
    bool ActivateView() override {
        if (!current) current = First();
        if (!current) return false;
        current->SetFocus();
        return true;
    }
    void FocusFirstField() override { current = First(); }
    void FocusLastField() override { current = Last(); }
    void CreateTabStops() override {
        if (!Find(kLeadingTabStopId))
            fields.insert(fields.begin(),
                          std::make_unique<CVXTabField>(this, this, kLeadingTabStopId, palette().color(QPalette::Button)));
        if (!Find(kTrailingTabStopId))
            fields.push_back(std::make_unique<CVXTabField>(this, this, kTrailingTabStopId, palette().color(QPalette::Button)));
    }
    QWidget* GetViewWindow() const override { return const_cast<TestView*>(this); }
    bool AcceptsFocus() const override {
        std::vector<const CVXField*> list;
        for (const auto& field : fields) list.push_back(field.get());
        return !list.empty() && !HoldsOnlyTabStops(list);
    }
    bool ProcessMnemonic(QChar key) override {
        mnemonics.push_back(key);
        return key == takesMnemonic;
    }

    CVXField* Find(int id) const {
        for (const auto& field : fields)
            if (field->GetControlId() == id) return field.get();
        return nullptr;
    }
    CVXField* First() const {
        for (const auto& field : fields)
            if (field->IsActive()) return field.get();
        return nullptr;
    }
    CVXField* Last() const {
        for (auto it = fields.rbegin(); it != fields.rend(); ++it)
            if ((*it)->IsActive()) return it->get();
        return nullptr;
    }

    std::vector<QLineEdit*> edits;
    std::vector<std::unique_ptr<CVXField>> fields;
    CVXField* current = nullptr;
    int messages = 0;
    std::vector<QChar> mnemonics;
    QChar takesMnemonic;
};

// A frame whose views are made by a test-given function; it logs its steps and events.
class TestFrame : public CVXViewFrame {
public:
    explicit TestFrame(std::function<bool(TestFrame*)> makeViews, std::vector<std::string>* log)
        : m_makeViews(std::move(makeViews)), m_log(log) {
        AddFrameClosingHandler(this, &TestFrame::OnFrameEvent, 0);
    }
    // A frame deleted directly raises its destroyed event from the base destructor, when
    // this part is gone: it must not be called then.
    ~TestFrame() override { RemoveHandlers(this, kEventFrameClosing, 0); }

    bool CreateViews() override { return m_makeViews(this); }
    bool CanClose() override {
        m_log->push_back("can close");
        return allowClose;
    }
    void OnClosing() override { m_log->push_back("closing"); }
    void OnDestroying() override { m_log->push_back("destroying"); }

    // Adds a view of `edits` edits below the last one and gives it its tab stops.
    TestView* AddTestView(int edits) {
        auto* view = new TestView(this, edits, QRect(0, nextTop, 200, 20 + 30 * std::max(edits, 1)));
        nextTop += view->height();
        AddView(view);
        view->CreateTabStops();
        return view;
    }

    bool allowClose = true;
    int nextTop = 0;

private:
    int OnFrameEvent(zEvent* event) {
        std::string entry = "event " + std::to_string(event->id);
        // Handlers of the closing event see the views still registered.
        if (event->id == kFrameClosingId)
            entry += std::count(GetViews().begin(), GetViews().end(), nullptr) == 0 ? " views" : " no views";
        m_log->push_back(entry);
        return 0;
    }

    std::function<bool(TestFrame*)> m_makeViews;
    std::vector<std::string>* m_log;
};

}  // namespace testframes
