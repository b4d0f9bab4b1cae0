#pragma once
// Keeps what Windows' focus messages carry and Qt's focus events do not: the window that lost
// the focus (for the one gaining it), and a control that keeps the focus while it is disabled
// or hidden. Qt moves the focus away from a control that is disabled; Windows leaves it there.
// So the focus is parked quietly on an invisible sink beside the control, the control hears
// nothing, and it hears that it lost the focus only when the focus really moves on (or gets
// it back quietly when it is enabled again first).

#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

class ControlAdapter;

// A focus change for a popup or the menu bar, which leaves the control's focus as it is.
inline bool IsMenuFocusReason(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

class FocusTracker : public QObject {
public:
    // The tracker of the running QApplication, watching every focus change from now on.
    static FocusTracker& Instance();

    // The widget that lost the focus last, which is the one losing it while a focus-in is
    // delivered; a parked control stands for its sink.
    QWidget* LastFocusLost() const;

    // Moves the focus from the adapter's widget to its sink without telling the adapter.
    void Park(ControlAdapter* adapter);
    // Whether the adapter's control keeps the focus on the sink now.
    bool IsParked(const ControlAdapter* adapter) const;
    // Gives a parked control the focus back, quietly.
    void Unpark(ControlAdapter* adapter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusTracker();
    QWidget* SinkFor(QWidget* control);

    QPointer<QWidget> m_lastLost;
    QPointer<ControlAdapter> m_parked;
    QPointer<QWidget> m_parkedWidget;
    QPointer<QWidget> m_sink;
};

}  // namespace platform
