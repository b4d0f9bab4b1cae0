#pragma once
// What the report option editors' tests do to a form as a user would: tick and untick
// boxes, type into fields and move on, and read back the controls' states and the fields'
// error codes.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/fields/VXField.h"
#include "ui/views/VXBaseView.h"

namespace report_editor_test {

inline QWidget* Control(const CVXBaseView& view, int id)
{
    return view.GetDlgItem(id);
}

inline bool IsEnabled(const CVXBaseView& view, int id)
{
    QWidget* control = Control(view, id);
    return control != nullptr && control->isEnabled();
}

inline bool IsChecked(const CVXBaseView& view, int id)
{
    auto* box = qobject_cast<QAbstractButton*>(Control(view, id));
    return box != nullptr && box->isChecked();
}

// Clicks the button near its left edge: a check box or radio button takes clicks on its
// mark and its text only, and a short text leaves the middle of a wide box empty.
inline void Click(const CVXBaseView& view, int id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Control(view, id)))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Clicks the box when it does not show the state yet.
inline void SetCheck(const CVXBaseView& view, int id, bool checked)
{
    if (IsChecked(view, id) != checked)
        Click(view, id);
}

// Replaces the field's text as typed keys (the field sees every keystroke).
inline void Type(const CVXBaseView& view, int id, const std::string& text)
{
    auto* edit = qobject_cast<QLineEdit*>(Control(view, id));
    if (edit == nullptr)
        return;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
}

// Types, then moves the focus to another field so that the value is committed.
inline void Enter(const CVXBaseView& view, int id, const std::string& text, int leaveTo)
{
    Type(view, id, text);
    if (QWidget* next = Control(view, leaveTo))
        next->setFocus();
    QApplication::processEvents();
}

inline std::string Text(const CVXBaseView& view, int id)
{
    auto* edit = qobject_cast<QLineEdit*>(Control(view, id));
    return edit != nullptr ? edit->text().toStdString() : std::string("(no edit)");
}

inline int ErrorCode(const CVXBaseView& view, int id)
{
    const CVXField* field = view.FindField(id);
    return field != nullptr ? field->GetErrorCode() : -1;
}

// The ids among ids whose control's enabled state is not the expected one.
inline std::vector<int> EnabledOtherThan(const CVXBaseView& view, const std::vector<int>& ids, bool enabled)
{
    std::vector<int> wrong;
    for (int id : ids)
        if (IsEnabled(view, id) != enabled)
            wrong.push_back(id);
    return wrong;
}

}  // namespace report_editor_test
