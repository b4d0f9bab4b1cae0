#pragma once
// Watches the program's progress box while a command runs in the test's thread: the
// labels it shows, in order (a label once while it stays), and a click on its Cancel at
// the first label that begins as cancelAt (none when empty).

#include <QApplication>
#include <QObject>
#include <QProgressDialog>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

class CProgressBoxLabels {
public:
    explicit CProgressBoxLabels(std::string cancelAt = {}) : m_cancelAt(std::move(cancelAt))
    {
        QObject::connect(&m_look, &QTimer::timeout, [this] { Look(); });
        m_look.start(0);
    }
    CProgressBoxLabels(const CProgressBoxLabels&) = delete;
    CProgressBoxLabels& operator=(const CProgressBoxLabels&) = delete;

    // The labels seen; the watch ends at the first call.
    const std::vector<std::string>& Labels()
    {
        m_look.stop();
        return m_labels;
    }

private:
    void Look()
    {
        auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const std::string label = box->labelText().toStdString();
        if (m_labels.empty() || m_labels.back() != label)
            m_labels.push_back(label);
        if (!m_cancelAt.empty() && label.rfind(m_cancelAt, 0) == 0)
            box->cancel();
    }

    std::string m_cancelAt;
    QTimer m_look;
    std::vector<std::string> m_labels;
};
