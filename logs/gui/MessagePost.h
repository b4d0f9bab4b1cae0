#pragma once
// CMessagePost: a modeless message window. It stays open beside the work until the
// user closes it and deletes itself then.

#include <QDialog>

class CMessagePost : public QDialog {
    Q_OBJECT

public:
    // style selects the layout: non-zero the standard one, zero the compact one.
    CMessagePost(const QString& text, int style, QWidget* owner);

    const QString& Text() const { return m_text; }
    int Style() const { return m_style; }

private:
    QString m_text;
    int m_style;
};
