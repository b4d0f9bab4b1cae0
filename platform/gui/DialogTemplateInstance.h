#pragma once
// A dialog template built into a host widget (a dialog or a form view): the controls by id,
// their order (the template's order, which is the tab order, as the z-order is on Windows),
// the base units the rectangles were converted with, and the dialog's keyboard mnemonics.
// Made by BuildDialogTemplate (platform/gui/DialogTemplateBuilder.h). The host owns the
// widgets; the instance only watches them.
//
// A dialog window (a host that is a window) keeps the size it shows at while it is shown,
// as a dialog frame without a sizing border does: its controls sit at fixed places, so a
// larger window would only show empty room and a smaller one would cut them. A template
// with a sizing border (WS_THICKFRAME) may grow but not shrink below that size; its window
// lays its controls out again on resize. Sizes set while the window is hidden are free.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "platform/gui/DialogUnits.h"
#include "resources/ResourceModule.h"

class QWidget;

class QKeyEvent;

namespace platform {

class DialogTemplateInstance : public QObject {
public:
    // The template must outlive the instance (the resource module's templates live for the
    // whole process).
    DialogTemplateInstance(const res::DialogTemplate& dialogTemplate, QWidget* host, const DialogBaseUnits& units);
    ~DialogTemplateInstance() override;

    // The instance built into a host; null when there is none.
    static DialogTemplateInstance* FromHost(const QWidget* host);

    const res::DialogTemplate& Template() const { return m_template; }
    QWidget* Host() const;
    QString Caption() const;
    const DialogBaseUnits& BaseUnits() const { return m_units; }
    QRect MapDialogRect(const res::Rect& rect) const { return m_units.ToPixels(rect); }

    // The first control with the id, in control order; null when there is none (or it is gone).
    QWidget* GetDlgItem(int controlId) const;
    // The live controls in control order.
    std::vector<QWidget*> Controls() const;
    // The controls the template made tab stops (WS_TABSTOP), in template order.
    std::vector<QWidget*> TemplateTabStops() const;

    // The next (or previous) control after `from` that is a tab stop now, enabled and visible,
    // wrapping round; `from` itself when there is no other, the first (last) one for a `from`
    // that is not a control of this instance. Focus inside a control counts as that control.
    QWidget* GetNextTabItem(QWidget* from, bool previous = false) const;

    // Adds a control made by the program (the view's invisible tab stops): at the top of the
    // order (the first tab stop) or at the bottom (the last). The tab order follows.
    enum class Position { Top, Bottom };
    void AddControl(QWidget* widget, int controlId, Position position);

    // Moves the controls, in the order given, to follow `after` in the control order (and so
    // in the tab order; at the end when `after` is none of them); a widget that is no control
    // of this instance is left out.
    void PlaceAfter(QWidget* after, const std::vector<QWidget*>& controls);

    // Checks the radio button checkId and unchecks every other button with an id in
    // firstId..lastId, as the program's change: no click is reported.
    void CheckRadioButton(int firstId, int lastId, int checkId);

    // A label that is the caption of a control of its own (a button without text of its
    // own beside it): the label's letter acts as the control's, which takes the focus and is
    // clicked, instead of moving the focus to the next tab stop.
    void SetCaptionLabel(QWidget* label, QWidget* control);

    // An Alt+letter mnemonic typed in the dialog: a caption label acts as its control (see
    // SetCaptionLabel); another label or group box moves the focus to the next tab stop after it; a button takes the focus and is clicked; when several controls
    // share the letter, the focus moves to the next of them. False when no enabled, visible
    // control has it.
    bool ProcessMnemonic(QChar character);

    // Enter or Esc that reached a form shown inside another window (a dialog has its own):
    // Enter clicks the focused push button, else the template's default push button; Esc
    // clicks the Cancel button (id 2). False when no visible, enabled button takes the key.
    bool ProcessDialogKey(const QKeyEvent& key);

    // The control that is or contains the widget; null when none is.
    QWidget* ControlContaining(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend std::unique_ptr<DialogTemplateInstance> BuildDialogTemplate(const res::DialogTemplate&, QWidget*, QString*);

    struct Control {
        QPointer<QWidget> widget;
        int id = 0;
        bool templateTabStop = false;
        // The control this label is the caption of (SetCaptionLabel); none for most.
        QPointer<QWidget> captionOf;
    };

    void Append(QWidget* widget, int controlId, bool templateTabStop);
    void ChainTabOrder();
    std::vector<QWidget*> MnemonicTargets(QChar character) const;
    void Activate(QWidget* control);
    // The control a caption label stands for; null for any other control.
    QWidget* CaptionedControl(const QWidget* label) const;
    void HoldShownSize(QEvent::Type type);

    const res::DialogTemplate& m_template;
    QPointer<QWidget> m_host;
    DialogBaseUnits m_units;
    std::vector<Control> m_controls;
    // The host's own limits while the shown size holds it.
    QSize m_freeMinimum;
    QSize m_freeMaximum;
    bool m_holdingSize = false;
};

}  // namespace platform
