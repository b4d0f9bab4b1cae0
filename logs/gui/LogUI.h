#pragma once
// CLogUI: the window side of the message log. It keeps the log's file and size limit,
// feeds the error-log window, and shows messages as modeless message windows or as
// message boxes with the answers the reporting code expects.

#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/log/LogUIInterface.h"
#include "logs/gui/ErrorLogWindow.h"

class CLogUI : public CLogUIInterface {
public:
    CLogUI(const CFileSpec& logFile, const CFileSpec& settingsFile);
    ~CLogUI() override;

    CFileSpec GetLogFileSpec() const override;
    std::uint32_t GetLogSizeLimit() const override;
    void AddLine(const CStr& line) override;
    void ShowLogWindow(bool show) override;
    int ShowMessage(const CStr& text, int kind, CWnd* window, int style) override;

    // Lines kept while no error-log window exists (the 100 newest).
    const QStringList& KeptLines() const { return m_keptLines; }
    CErrorLogWindow* LogWindow() const { return m_logWindow.data(); }

private:
    int ShowMessageWindow(const QString& text, CWnd* owner, int style, bool onlyOnce);
    int ShowMessageBox(const QString& text, int kind, CWnd* owner);

    std::unique_ptr<CFileSpec> m_logFile;
    std::uint32_t m_sizeLimit;
    QStringList m_keptLines;
    QPointer<CErrorLogWindow> m_logWindow;
    std::vector<QPointer<QWidget>> m_messageWindows;
};

// Makes CLogUI the display side the logger attaches at start-up.
void InstallLogUI();
