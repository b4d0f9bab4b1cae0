#pragma once
// CAccountInfo: who is signed in and in which role, while a model keeps user accounts
// in force. The person's role comes from membership of two system groups: the
// developer group (an unrestricted user) or the analyst group (a restricted one); a
// member of both or neither has no role. It also re-authenticates a user on request
// and answers the role questions of the rest of the program. Passwords are held only
// in fixed-size buffers on the stack and wiped after use.
//
// One process-wide instance (Instance). User-interface thread only.

#include <cstdint>
#include <functional>
#include <utility>

#include "app/accounts/AccountLimits.h"
#include "app/accounts/AccountServices.h"
#include "app/accounts/SecretBuffer.h"
#include "core/text/Str.h"
#include "storage/accounts/SignedInAccount.h"

class CAccountInfo {
public:
    static constexpr unsigned int kCheckDelayMs = 86400000;  // the daily account-file check

    CAccountInfo();
    ~CAccountInfo();
    CAccountInfo(const CAccountInfo&) = delete;
    CAccountInfo& operator=(const CAccountInfo&) = delete;

    static CAccountInfo& Instance();

    // Replaces the system side; members left empty take their defaults.
    void SetServices(SAccountServices services);
    // Replace single members of the system side (start-up installs these).
    void SetCredentialPrompt(ICredentialPrompt* prompt) { m_services.prompt = prompt; }
    void SetOneShotTimer(std::function<void(unsigned int, std::function<void()>)> start)
    {
        m_services.startOneShotTimer = std::move(start);
    }
    void SetUnrestrictedFlagTarget(std::function<bool(bool)> target) { m_services.setUnrestrictedFlag = std::move(target); }

    // The start-up check. True only in the copy that runs under the application account
    // with a user of exactly one role. The first copy (the one the person starts)
    // verifies the application account and prepares the hand-over, but cannot start the
    // second copy (that needs privileges this program does not hold): it reports that
    // and fails, with GetExitCode 1.
    bool CheckAccount();
    // After a successful check: warns when the signed-in name or domain is empty.
    void CheckAccountNames();
    // The exit code the process should end with after a failed check (0: none asked).
    int GetExitCode() const { return m_exitCode; }

    // Stores the seven texts (by EAccountText), derives the user type from the group
    // membership, makes the user the program's signed-in account (SetSignedInAccount) and
    // starts the daily check.
    void SetAccount(const CStr (&texts)[kAccountTextCount]);

    // Asks for the password of the user and verifies it; on success sets the file
    // subsystem's unrestricted-user flag from the role.
    bool ConfirmUser(const CStr& user, const CStr& domain);

    // ---- Role questions ---------------------------------------------------------------
    std::int32_t GetUserType() const { return m_userType; }
    bool IsAnalyst() const { return m_userType == kAnalystUser; }
    bool IsDeveloper() const { return m_userType == kDeveloperUser; }
    // Everybody while accounts are not in force (option flag 8 off); else developers only.
    bool IsUnrestrictedUser() const;
    // Developers save every document type, analysts only samples (type 300).
    bool MaySaveType(std::int32_t documentType) const;
    CStr GetUserDescription() const;
    // Sets the file subsystem's unrestricted-user flag to whether the user is a
    // developer and returns that.
    bool SetUnrestrictedFlag();

    const CStr& GetText(int index) const { return m_texts[index]; }
    const CStr& GetSignedInUser() const { return m_texts[kSignedInUser]; }
    const CStr& GetSignedInDomain() const { return m_texts[kSignedInDomain]; }
    const CStr& GetRepositoryDir() const { return m_texts[kRepositoryDir]; }
    const CStr& GetProgramName() const { return m_programName; }

    // The daily check: reads the account file; warns when it is missing or when the
    // application account's password is due for renewal.
    void OnCheckTimer();

private:
    using CPassword = CSecretBuffer<kPasswordSize>;

    void ReadAccountVariables(CStr (&texts)[kAccountTextCount]);
    CStr ReadVariable(const char* name, std::size_t bufferSize) const;
    bool CheckSecondCopy(const CStr (&texts)[kAccountTextCount]);
    bool StartFirstCopy(const CStr& repositoryDir);
    void Relaunch(CPassword& password);
    bool PromptCredentials(CStr& user, CStr& domain, CPassword& password);
    bool SaveCredentials(const char* password);
    // False (with a warning) when the account's password expires within two days.
    bool CheckPasswordAge(const std::string& account);
    std::filesystem::path AccountFilePath() const;
    std::string AccountFileKey() const;
    CStr Caption() const;

    CStr m_texts[kAccountTextCount];
    CStr m_programName;
    std::int32_t m_userType = kNoRoleUser;
    int m_exitCode = 0;
    SAccountServices m_services;
};
