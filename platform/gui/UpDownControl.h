#pragma once
// The up-down control ("msctls_updown32"): a pair of arrow buttons that step a position
// within a range and, when asked to, show the position as the text of a buddy edit control
// and take arrow keys typed into it. The range runs from lower to upper; the up arrow steps
// towards upper, also when upper is the smaller one.

#include <QWidget>

class QToolButton;

namespace platform {

class UpDownControl : public QWidget {
    Q_OBJECT

public:
    struct Options {
        bool setBuddyInt = false;   // UDS_SETBUDDYINT: the buddy shows the position
        bool wrap = false;          // UDS_WRAP: stepping past an end continues at the other
        bool arrowKeys = false;     // UDS_ARROWKEYS: Up and Down in the buddy step
        bool thousands = true;      // without UDS_NOTHOUSANDS: digit grouping in the buddy text
    };

    UpDownControl(Qt::Orientation orientation, QWidget* parent);

    void SetOptions(const Options& options) { m_options = options; }
    const Options& GetOptions() const { return m_options; }

    void SetRange(int lower, int upper);
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }

    // The position; with a number-showing buddy, read from the buddy's text first.
    int Pos();
    // Sets the position as the program: no notification; updates the buddy's text.
    void SetPos(int pos);

    void SetBuddy(QWidget* buddy);
    QWidget* Buddy() const { return m_buddy; }

    // Steps as clicking an arrow does: +1 towards upper, -1 towards lower.
    void Step(int direction);

signals:
    // Before the position changes by a user step; setting *refuse keeps it unchanged.
    void deltaPos(int pos, int delta, bool* refuse);
    // After a user step changed the position.
    void positionChanged(int pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowInBuddy();

    Options m_options;
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
    QWidget* m_buddy = nullptr;
    QToolButton* m_up;
    QToolButton* m_down;
};

}  // namespace platform
