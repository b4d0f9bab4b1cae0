#pragma once
// Steps of the SPC windows' tests inside a running dialog: its controls by id, a click as
// the user gives it and a combo box choice.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <QWidget>

#include "platform/gui/DialogTemplateInstance.h"

namespace spc_gui_test {

inline QWidget* ControlOf(QWidget* window, int id)
{
    const platform::DialogTemplateInstance* controls = platform::DialogTemplateInstance::FromHost(window);
    return controls ? controls->GetDlgItem(id) : nullptr;
}

inline void ClickIn(QWidget* window, int id)
{
    QWidget* control = ControlOf(window, id);
    ASSERT_NE(control, nullptr) << id;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
}

inline void Choose(QWidget* window, int comboId, int index)
{
    auto* combo = qobject_cast<QComboBox*>(ControlOf(window, comboId));
    ASSERT_NE(combo, nullptr) << comboId;
    combo->setCurrentIndex(index);
}

}  // namespace spc_gui_test
