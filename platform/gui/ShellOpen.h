#pragma once
// Handing a target to the desktop, as the shell's "open" verb does: a web address or a
// document opens with the program the desktop has for it, a program file starts by
// itself. The answer is a shell result: above 32 the target was handed on, otherwise one
// of the numbers below, which the program shows in its warnings.
//
// A program file is started directly with an argument vector, never through a command
// line or a shell, so that no character of its name is read as shell syntax; it runs in
// its own folder.

#include <QString>
#include <QStringList>

class QUrl;

namespace platform {

inline constexpr int kShellOpened = 42;          // any result above 32 means success
inline constexpr int kShellFileNotFound = 2;     // the folder is there, the file is not
inline constexpr int kShellPathNotFound = 3;     // the folder itself is missing
inline constexpr int kShellAccessDenied = 5;     // a program file that would not start
inline constexpr int kShellNoAssociation = 31;   // nothing opens this kind of target
inline constexpr int kShellMaxError = 32;

// What the desktop does with a target; tests put their own in so that no real program
// starts.
class IShellOpener {
public:
    virtual ~IShellOpener() = default;
    // Opens a document, folder or web address with its default program.
    virtual bool OpenWithDefaultProgram(const QUrl& url) = 0;
    // Starts the program file with these arguments in the folder, detached.
    virtual bool StartProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;
};

// The opener ShellOpen uses from now on; null puts the desktop's own back.
void SetShellOpener(IShellOpener* opener);

// Opens the target (an absolute path, a "file:" address or a web address) while the wait
// cursor shows. A missing file or folder is answered without asking the desktop.
int ShellOpen(const QString& target);

}  // namespace platform
