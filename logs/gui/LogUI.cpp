#include "logs/gui/LogUI.h"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>

#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/log/LogSizeLimit.h"
#include "logs/gui/ErrorLogFrame.h"
#include "logs/gui/ErrorLogView.h"
#include "logs/gui/MessagePost.h"
#include "platform/WindowHandles.h"
#include "platform/gui/MessageOwner.h"
#include "platform/gui/ProgramCaption.h"
#include "platform/gui/Wnd.h"

namespace {
QWidget* WidgetOf(CWnd* window) { return window ? window->GetWidget() : nullptr; }
}  // namespace

CLogUI::CLogUI(const CFileSpec& logFile, const CFileSpec& settingsFile)
    : m_logFile(std::make_unique<CFileSpec>(logFile)), m_sizeLimit(ReadLogSizeLimit(settingsFile)) {}

CLogUI::~CLogUI() {
    if (CErrorLogFrame* frame = m_logFrame) {
        m_logFrame = nullptr;
        frame->ForgetOwner();
        frame->DestroyFrame();
    }
    // Each post leaves the list as it goes: walk a copy.
    const std::vector<CMessagePost*> posts = m_posts;
    for (CMessagePost* post : posts) {
        if (std::find(m_posts.begin(), m_posts.end(), post) == m_posts.end()) continue;
        if (post->GetWnd()) {
            post->DestroyWindow();  // the post deletes itself
        } else {
            // A post without a window would never go by itself.
            post->ForgetOwner();
            delete post;
        }
    }
    m_posts.clear();
    m_pendingLines.clear();
    m_pendingLeftOut = 0;
}

CFileSpec CLogUI::GetLogFileSpec() const { return *m_logFile; }

std::uint32_t CLogUI::GetLogSizeLimit() const { return m_sizeLimit; }

void CLogUI::AddLine(const CStr& line) {
    if (m_logFrame) {
        // A frame without its view drops the line.
        if (CErrorLogView* view = m_logFrame->GetLogView()) view->AddLine(line);
        return;
    }
    m_pendingLines.push_back(line);
    if (m_pendingLines.size() > kMaxPendingLines) {
        m_pendingLines.pop_front();
        ++m_pendingLeftOut;
    }
}

void CLogUI::ShowLogWindow(bool show) {
    CreateLogWindow();
    if (m_logFrame) m_logFrame->ShowFrame(show);
}

void CLogUI::CreateLogWindow() {
    if (m_logFrame) return;
    auto* frame = new CErrorLogFrame(this);
    if (!frame->CreateLogFrame(WidgetOf(platform::GetMainWnd()))) return;  // the frame is gone
    m_logFrame = frame;
    frame->ShowFrame(false);
    if (CErrorLogView* view = frame->GetLogView()) {
        view->SetLogFile(*m_logFile);
        view->AddLeftOut(m_pendingLeftOut);
    }
    m_pendingLeftOut = 0;
    std::deque<CStr> lines;
    lines.swap(m_pendingLines);
    for (const CStr& line : lines) AddLine(line);
}

void CLogUI::OnLogFrameGone(CErrorLogFrame* frame) {
    if (frame == m_logFrame) m_logFrame = nullptr;
}

int CLogUI::ShowMessage(const CStr& text, int kind, CWnd* window, int variant) {
    CWnd* mainWindow = platform::GetMainWnd();
    CWnd* owner = window ? window : mainWindow;
    if (!owner) return 0;
    if (kind == 0) return 0;
    if (kind == 1 && FindPost(text)) return 0;
    if (mainWindow && mainWindow->IsIconic()) mainWindow->Restore();

    if (kind == 1 || kind == 2) {
        auto* post = new CMessagePost(text, this, variant);
        // A post whose window cannot be made would stay listed for ever and hide every
        // later notice with its text.
        if (!post->CreateModeless(WidgetOf(mainWindow))) delete post;
        return 0;
    }
    // A box its caller gave no window opens over the window the user acted in.
    return ShowMessageBox(text, kind, window, variant);
}

int CLogUI::ShowMessageBox(const CStr& text, int kind, CWnd* owner, int style) {
    // One box at a time: a request from inside an open box's message loop is not asked.
    if (m_boxOpen) return 0;

    QMessageBox box(platform::MessageOwnerOr(WidgetOf(owner)));
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(platform::ProgramCaption());
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    switch (kind) {
    case 4:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(style == kNoDefault ? QMessageBox::No : QMessageBox::Yes);
        box.setIcon(QMessageBox::Question);
        break;
    case 5:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(style == kNoDefault       ? QMessageBox::No
                             : style == kCancelDefault ? QMessageBox::Cancel
                                                       : QMessageBox::Yes);
        box.setIcon(QMessageBox::Question);
        break;
    case 6:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setIcon(QMessageBox::Question);
        break;
    default:  // 3, and every kind the table does not know
        box.setStandardButtons(QMessageBox::Ok);
        box.setIcon(QMessageBox::Warning);
        break;
    }

    m_boxOpen = true;
    const int result = box.exec();
    m_boxOpen = false;

    if (result == QMessageBox::Cancel) return 2;
    if (result == QMessageBox::No) return 1;
    return 0;
}

bool CLogUI::ReplacePostText(const CStr& oldText, const CStr& newText) {
    CMessagePost* post = FindPost(oldText);
    if (!post) return false;
    if (post->GetMessageText() != newText) post->SetMessageText(newText);
    return true;
}

CMessagePost* CLogUI::FindPost(const CStr& text) const {
    for (CMessagePost* post : m_posts)
        if (post->GetMessageText() == text) return post;
    return nullptr;
}

void CLogUI::AddPost(CMessagePost* post) {
    if (post && std::find(m_posts.begin(), m_posts.end(), post) == m_posts.end()) m_posts.push_back(post);
}

void CLogUI::RemovePost(CMessagePost* post) { std::erase(m_posts, post); }

void InstallLogUI() {
    SetLogUIFactory([](const CFileSpec& logFile, const CFileSpec& settingsFile) -> std::unique_ptr<CLogUIInterface> {
        return std::make_unique<CLogUI>(logFile, settingsFile);
    });
}
