#pragma once
// A shown test form for the choice-field tests: the small test view with check boxes and
// radio buttons made as a dialog template makes them, an edit with a number field,
// and a recorder of the events the fields raise.

#include <QButtonGroup>
#include <QTest>
#include <string>
#include <vector>

#include "platform/gui/ButtonControls.h"
#include "platform/gui/ControlInfo.h"
#include "resources/StyleFlags.h"
#include "tests/ui/support/TestFields.h"
#include "ui/events/EventServer.h"

namespace choicetest {

inline QCheckBox* AddCheckBox(testui::TestView& view, int id, int y) {
    using platform::CheckBoxControl;
    auto* box = new CheckBoxControl(CheckBoxControl::Behaviour::Automatic, &view.dialog);
    box->setText(QStringLiteral("Box"));
    box->setGeometry(150, y, 100, 20);
    platform::SetControlInfo(box, id, platform::ControlClass::Button, res::style::BS_AUTOCHECKBOX);
    return box;
}

inline QRadioButton* AddRadio(testui::TestView& view, int id, int y) {
    auto* radio = new platform::RadioButtonControl(true, &view.dialog);
    radio->setText(QStringLiteral("Radio"));
    radio->setGeometry(150, y, 100, 20);
    platform::SetControlInfo(radio, id, platform::ControlClass::Button, res::style::BS_AUTORADIOBUTTON);
    // One exclusive group of automatic radio buttons, as the template builder makes it.
    auto* group = view.dialog.findChild<QButtonGroup*>(QStringLiteral("radios"), Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(&view.dialog);
        group->setObjectName(QStringLiteral("radios"));
    }
    group->addButton(radio);
    return radio;
}

// Logs "kind id param" of every event it hears, with a note of the watched value.
struct Recorder {
    const int* watched = nullptr;
    std::vector<std::string> log;
    int OnEvent(zEvent* e) {
        std::string line = std::to_string(e->id) + " " + std::to_string(e->param);
        if (watched) line += " value " + std::to_string(*watched);
        log.push_back(line);
        return 0;
    }
};

// Clicks a check box or radio button on its mark (a click beside a short text misses it).
inline void ClickMark(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

using testui::AttachAndLoad;
using testui::ShowAndActivate;

}  // namespace choicetest
