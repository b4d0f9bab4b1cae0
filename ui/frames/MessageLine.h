#pragma once
// CMessageLine: a frame's status bar whose message is never cut: a message wider than the
// bar wraps at its words over the lines it needs, and the bar asks for the height that shows
// them (HeightFor), never less than its one line. The message is QStatusBar's own
// (showMessage, currentMessage, messageChanged), shown in a word-wrapping label.

#include <QStatusBar>

class QLabel;

class CMessageLine : public QStatusBar {
public:
    // lineHeight: the bar's height with no message or one that fits on a line.
    CMessageLine(QWidget* parent, int lineHeight);

    // The height that shows the whole current message at this width.
    int HeightFor(int width) const;
    int GetLineHeight() const { return m_lineHeight; }
    // The label that shows the message (hidden while there is none).
    QLabel* GetMessageLabel() const { return m_label; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowText(const QString& text);
    // Where the message's lines go in a bar of this size.
    QRect TextRect(QSize size) const;

    QLabel* m_label;
    int m_lineHeight;
};
