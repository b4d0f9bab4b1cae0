#pragma once
// The display side of the message log, as the logger uses it. The program's window
// side implements it (the error-log window and message boxes) and installs a factory
// at start-up; without one the logger uses a headless display side.

#include <cstdint>
#include <functional>
#include <memory>

class CStr;
class CFileSpec;
class CWnd;

class CLogUIInterface {
public:
    virtual ~CLogUIInterface() = default;
    virtual CFileSpec GetLogFileSpec() const = 0;
    virtual std::uint32_t GetLogSizeLimit() const = 0;
    virtual void AddLine(const CStr& line) = 0;
    virtual void ShowLogWindow(bool show) = 0;
    // A question's style: Yes is the default button, or No (a question whose Yes gives up
    // something under way, so that a hurried Enter keeps it), or Cancel (a Yes/No/Cancel
    // question whose Yes writes and whose No throws away, so that Enter does neither).
    static constexpr int kYesDefault = 1;
    static constexpr int kNoDefault = 2;
    static constexpr int kCancelDefault = 3;
    // Shows text by display kind (0-6) and returns the answer: 0 yes/OK, 1 no, 2 cancel.
    // For a notice or message the style is its post's layout, for a question the above.
    virtual int ShowMessage(const CStr& text, int kind, CWnd* window, int style) = 0;
};

using LogUIFactory =
    std::function<std::unique_ptr<CLogUIInterface>(const CFileSpec& logFile, const CFileSpec& settingsFile)>;
struct SLogUIFactoryTag;

// Upward hook: the log window and message boxes live in logs/gui, far above core.
// Installs the factory CLogger::AttachUI uses to make the display side; an empty
// factory restores the headless one.
void SetLogUIFactory(LogUIFactory factory);
bool IsLogUIFactoryInstalled();

// Makes a display side through the installed factory, else the headless one.
std::unique_ptr<CLogUIInterface> MakeLogUI(const CFileSpec& logFile, const CFileSpec& settingsFile);
