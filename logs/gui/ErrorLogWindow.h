#pragma once
// The error-log window: the message log's lines of this session, newest selected.

#include <QWidget>

class QListWidget;

class CErrorLogWindow : public QWidget {
    Q_OBJECT

public:
    explicit CErrorLogWindow(QWidget* parent = nullptr);

    // Appends the line and selects it; the list keeps at most 100 lines.
    void AddLine(const QString& line);
    QStringList Lines() const;

private:
    QListWidget* m_list;
};
