#pragma once
// CLogUI: the window side of the message log. It keeps the log's file and size limit,
// feeds the error-log window (collecting the newest lines while there is none), and shows
// messages by display kind: nothing, a modeless message window (CMessagePost) or a topmost
// message box, returning the answer the reporting code expects.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/log/LogUIInterface.h"
#include "core/text/Str.h"

class CErrorLogFrame;
class CMessagePost;

class CLogUI : public CLogUIInterface {
public:
    // Lines kept while no error-log window exists.
    static constexpr std::size_t kMaxPendingLines = 100;

    // Keeps the log file; the size limit comes from "LogSize" of the settings file.
    CLogUI(const CFileSpec& logFile, const CFileSpec& settingsFile);
    // Closes every open message window and the error-log window.
    ~CLogUI() override;
    CLogUI(const CLogUI&) = delete;
    CLogUI& operator=(const CLogUI&) = delete;

    CFileSpec GetLogFileSpec() const override;
    std::uint32_t GetLogSizeLimit() const override;
    // To the error-log view while its window exists; otherwise kept with the newest 100,
    // the older ones counted for the window to say so.
    void AddLine(const CStr& line) override;
    // Creates the error-log window when there is none, then shows or hides it.
    void ShowLogWindow(bool show) override;
    // Kinds: 0 nothing; 1 a message window unless one with the same text is open; 2 a message
    // window; 4 Yes/No, 5 Yes/No/Cancel, 6 OK/Cancel questions; 3 and every other kind a
    // warning. Answers 0 yes/OK, 1 no, 2 cancel; 0 whenever nothing is asked. variant chooses
    // the message window's layout (non-zero: with a close button).
    int ShowMessage(const CStr& text, int kind, CWnd* window, int variant) override;

    // Replaces the text of the open message window showing oldText; false when none is open.
    bool ReplacePostText(const CStr& oldText, const CStr& newText);
    // The first open message window showing exactly this text; null when none is.
    CMessagePost* FindPost(const CStr& text) const;

    // Makes the error-log window, hidden, and hands it the kept lines and the count of those
    // not kept; nothing when it exists.
    // When it cannot be made the lines stay kept and a later call tries again.
    void CreateLogWindow();

    // The message windows register here while they live.
    void AddPost(CMessagePost* post);
    void RemovePost(CMessagePost* post);
    // The error-log window has gone for good.
    void OnLogFrameGone(CErrorLogFrame* frame);

    const std::deque<CStr>& GetPendingLines() const { return m_pendingLines; }
    std::size_t GetPendingLeftOut() const { return m_pendingLeftOut; }
    CErrorLogFrame* GetLogFrame() const { return m_logFrame; }
    const std::vector<CMessagePost*>& GetPosts() const { return m_posts; }

private:
    int ShowMessageBox(const CStr& text, int kind, CWnd* owner, int style);

    std::unique_ptr<CFileSpec> m_logFile;
    std::uint32_t m_sizeLimit;
    bool m_boxOpen = false;
    CErrorLogFrame* m_logFrame = nullptr;
    std::deque<CStr> m_pendingLines;
    std::size_t m_pendingLeftOut = 0;  // lines dropped from the kept ones
    std::vector<CMessagePost*> m_posts;
};

// Makes CLogUI the display side the logger attaches at start-up.
void InstallLogUI();
