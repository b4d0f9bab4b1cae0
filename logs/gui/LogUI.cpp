#include "logs/gui/LogUI.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/log/LogSizeLimit.h"
#include "logs/gui/ErrorLogWindow.h"
#include "logs/gui/MessagePost.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"

namespace {
constexpr int kMaxKeptLines = 100;

// Only one message box at a time: a request while one is open answers 0 unseen.
bool g_messageBoxOpen = false;

QWidget* WidgetOf(CWnd* window) { return window ? window->GetWidget() : nullptr; }
}  // namespace

CLogUI::CLogUI(const CFileSpec& logFile, const CFileSpec& settingsFile)
    : m_logFile(std::make_unique<CFileSpec>(logFile)), m_sizeLimit(ReadLogSizeLimit(settingsFile)) {}

CLogUI::~CLogUI() {
    delete m_logWindow.data();
    for (auto& window : m_messageWindows) delete window.data();
}

CFileSpec CLogUI::GetLogFileSpec() const { return *m_logFile; }

std::uint32_t CLogUI::GetLogSizeLimit() const { return m_sizeLimit; }

void CLogUI::AddLine(const CStr& line) {
    const QString text = ToQString(line);
    if (m_logWindow) {
        m_logWindow->AddLine(text);
        return;
    }
    m_keptLines << text;
    while (m_keptLines.size() > kMaxKeptLines) m_keptLines.removeFirst();
}

void CLogUI::ShowLogWindow(bool show) {
    if (!m_logWindow) {
        m_logWindow = new CErrorLogWindow(WidgetOf(platform::GetMainWnd()));
        for (const QString& line : m_keptLines) m_logWindow->AddLine(line);
        m_keptLines.clear();
    }
    m_logWindow->setVisible(show);
}

int CLogUI::ShowMessage(const CStr& text, int kind, CWnd* window, int style) {
    CWnd* mainWindow = platform::GetMainWnd();
    if (!mainWindow && !window) return 0;
    if (kind == 0) return 0;
    if (mainWindow && mainWindow->IsIconic()) mainWindow->Restore();
    const QString message = ToQString(text);
    if (kind == 1 || kind == 2) return ShowMessageWindow(message, window, style, kind == 1);
    return ShowMessageBox(message, kind, window ? window : mainWindow);
}

int CLogUI::ShowMessageWindow(const QString& text, CWnd* owner, int style, bool onlyOnce) {
    std::erase_if(m_messageWindows, [](const QPointer<QWidget>& w) { return w.isNull(); });
    if (onlyOnce) {
        for (const auto& open : m_messageWindows)
            if (static_cast<CMessagePost*>(open.data())->Text() == text) return 0;
    }
    auto* post = new CMessagePost(text, style, WidgetOf(owner));
    m_messageWindows.emplace_back(post);
    post->show();
    return 0;
}

int CLogUI::ShowMessageBox(const QString& text, int kind, CWnd* owner) {
    if (g_messageBoxOpen) return 0;

    QMessageBox box(WidgetOf(owner));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    switch (kind) {
    case 4:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setIcon(QMessageBox::Question);
        break;
    case 5:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setIcon(QMessageBox::Question);
        break;
    case 6:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setIcon(QMessageBox::Question);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setIcon(QMessageBox::Warning);
        break;
    }

    g_messageBoxOpen = true;
    const int result = box.exec();
    g_messageBoxOpen = false;

    if (result == QMessageBox::Cancel) return 2;
    if (result == QMessageBox::No) return 1;
    return 0;
}

void InstallLogUI() {
    SetLogUIFactory([](const CFileSpec& logFile, const CFileSpec& settingsFile) -> std::unique_ptr<CLogUIInterface> {
        return std::make_unique<CLogUI>(logFile, settingsFile);
    });
}
