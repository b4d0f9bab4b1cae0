#include "ui/runonce/RunOnceScope.h"

#include <memory>
#include <string>

#include "core/log/LogMessage.h"
#include "platform/ProgramFolder.h"
#include "platform/RunOnce.h"

namespace {

struct RunOnceScope {
    int count = 0;
};

std::unique_ptr<RunOnceScope>& ScopeSlot() {
    static std::unique_ptr<RunOnceScope> scope;
    return scope;
}

RunOnceScope& Scope() {
    std::unique_ptr<RunOnceScope>& scope = ScopeSlot();
    if (!scope) scope = std::make_unique<RunOnceScope>();
    return *scope;
}

// The registration is named after the executable, without folder and extension.
std::string RegistrationName() { return platform::ModulePath().stem().string(); }

// The running executable: in its installed folder, which may differ from the program folder.
std::string ExecutablePath() {
    return (platform::ExecutableFolder() / platform::ModulePath().filename()).string();
}

// Failures stay silent: the operation goes on whether or not it could be registered.
void Register() { platform::WriteRunOnceEntry(RegistrationName(), {ExecutablePath()}); }
void Unregister() { platform::RemoveRunOnceEntry(RegistrationName()); }

}  // namespace

void EnterRunOnceScope() {
    RunOnceScope& scope = Scope();
    if (scope.count == 0) Register();
    ++scope.count;
}

void LeaveRunOnceScope() {
    RunOnceScope& scope = Scope();
    if (scope.count == 0) return;
    if (--scope.count == 0) Unregister();
}

bool IsInRunOnceScope() { return Scope().count != 0; }

void HoldRunOnceScope(bool& held, bool running) {
    if (running == held) return;
    held = running;
    if (running)
        EnterRunOnceScope();
    else
        LeaveRunOnceScope();
}

void DestroyRunOnceScope() { ScopeSlot().reset(); }

void ClearRunOnceRegistration() { Unregister(); }

bool MayCloseInRunOnceScope(unsigned int stringId) {
    if (!IsInRunOnceScope()) return true;
    CLogMessage question;
    question.AskYesNoDefaultNo(stringId != 0 ? stringId : kRunOnceCloseQuestionId);
    return question.IsYes();
}
