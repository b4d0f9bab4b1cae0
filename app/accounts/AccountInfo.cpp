#include "app/accounts/AccountInfo.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/accounts/AccountFile.h"
#include "app/accounts/AccountFileKey.h"
#include "app/accounts/AccountMessageIds.h"
#include "app/accounts/AccountMessages.h"
#include "app/accounts/CredentialPrompt.h"
#include "app/accounts/GroupMembership.h"
#include "app/accounts/PamAuthenticator.h"
#include "app/accounts/PasswordExpiry.h"
#include "app/accounts/RelaunchEnvironment.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "platform/ProgramFolder.h"

namespace {

constexpr int kMaxPromptAttempts = 5;
// The hand-over can be retried after new credentials; a bound keeps a refusing system
// from looping for ever.
constexpr int kMaxRelaunchRounds = 5;

CPamAuthenticator& DefaultAuthenticator()
{
    static CPamAuthenticator authenticator;
    return authenticator;
}

// The process's own account name, where a Windows session sets USERNAME.
std::string ProcessUserName()
{
    const passwd* entry = getpwuid(geteuid());
    return entry && entry->pw_name ? entry->pw_name : std::string();
}

std::string HostName()
{
    char name[256] = {};
    if (gethostname(name, sizeof(name) - 1) != 0)
        return {};
    return name;
}

// The application account's own environment, as its sign-in would set it up.
std::vector<std::string> AccountEnvironment(const std::string& account)
{
    std::vector<std::string> list;
    const passwd* entry = getpwnam(account.c_str());
    if (!entry)
        return list;
    list.push_back(std::string("HOME=") + entry->pw_dir);
    list.push_back("USER=" + account);
    list.push_back("LOGNAME=" + account);
    list.push_back(std::string("SHELL=") + entry->pw_shell);
    list.push_back("PATH=/usr/local/bin:/usr/bin:/bin");
    return list;
}

}  // namespace

CAccountInfo::CAccountInfo()
{
    SetServices({});
}

CAccountInfo::~CAccountInfo() = default;

CAccountInfo& CAccountInfo::Instance()
{
    static CAccountInfo info;
    return info;
}

void CAccountInfo::SetServices(SAccountServices services)
{
    if (!services.isMember)
        services.isMember = [](const CStr& user, const CStr& group) {
            return IsUserInGroup(user.ToUtf8(), group.ToUtf8());
        };
    if (!services.authenticator)
        services.authenticator = &DefaultAuthenticator();
    if (!services.messages)
        services.messages = &LogAccountMessages();
    if (!services.getEnv)
        services.getEnv = [](const char* name) -> const char* { return std::getenv(name); };
    if (!services.secondsUntilPasswordExpiry)
        services.secondsUntilPasswordExpiry = &SecondsUntilPasswordExpiry;
    if (!services.accountFileKey)
        services.accountFileKey = &ReadAccountFileKeySetting;
    if (services.executableFolder.empty())
        services.executableFolder = platform::ExecutableFolder();
    m_programName = CStr::FromUtf8(platform::ModulePath().stem().string());
    if (services.applicationName.IsEmpty())
        services.applicationName = m_programName;
    m_services = std::move(services);
}

// ---- Start-up check ---------------------------------------------------------------------

CStr CAccountInfo::ReadVariable(const char* name, std::size_t bufferSize) const
{
    const char* value = m_services.getEnv(name);
    // A value that does not fit its buffer is not taken at all rather than cut.
    if (!value || std::strlen(value) >= bufferSize)
        return {};
    return CStr::FromUtf8(value);
}

void CAccountInfo::ReadAccountVariables(CStr (&texts)[kAccountTextCount])
{
    for (int variable = 0; variable < kAccountTextCount; ++variable) {
        const int text = kVariableText[variable];
        texts[text] = ReadVariable(kAccountVariables[variable], kAccountTextSizes[text]);
    }
    if (texts[kRepositoryDir].IsEmpty())
        texts[kRepositoryDir] = CStr::FromUtf8(m_services.executableFolder.string());
}

bool CAccountInfo::CheckAccount()
{
    m_exitCode = 0;
    CStr texts[kAccountTextCount];
    ReadAccountVariables(texts);
    const bool secondCopy = !texts[kSignedInUser].IsEmpty() && !texts[kApplicationUser].IsEmpty() &&
                            !texts[kAnalystGroup].IsEmpty() && !texts[kDeveloperGroup].IsEmpty();
    if (secondCopy)
        return CheckSecondCopy(texts);
    return StartFirstCopy(texts[kRepositoryDir]);
}

bool CAccountInfo::CheckSecondCopy(const CStr (&texts)[kAccountTextCount])
{
    SetAccount(texts);
    IAccountMessages& messages = *m_services.messages;
    messages.EnsureLogWindow();
    switch (m_userType) {
    case kDeveloperUser:
        messages.Log(LoadFormat(kMsgDeveloperSignedIn) % GetSignedInDomain().ToWide() % GetSignedInUser().ToWide());
        return true;
    case kAnalystUser:
        messages.Log(LoadFormat(kMsgAnalystSignedIn) % GetSignedInDomain().ToWide() % GetSignedInUser().ToWide());
        return true;
    default:
        messages.Warning(LoadFormat(kMsgNoRole) % GetSignedInUser().ToWide());
        return false;
    }
}

bool CAccountInfo::StartFirstCopy(const CStr& repositoryDir)
{
    CStr texts[kAccountTextCount];
    texts[kSignedInUser] = ReadVariable("USERNAME", kUserNameSize);
    if (texts[kSignedInUser].IsEmpty())
        texts[kSignedInUser] = CStr::FromUtf8(ProcessUserName());
    texts[kSignedInDomain] = ReadVariable("USERDOMAIN", kDomainSize);
    if (texts[kSignedInDomain].IsEmpty())
        texts[kSignedInDomain] = CStr::FromUtf8(HostName().substr(0, kDomainSize - 1));
    texts[kRepositoryDir] = repositoryDir;

    CPassword password;
    SAccountFileValues values;
    const EAccountFileStatus status = ReadAccountFile(AccountFilePath(), AccountFileKey(), values, password);
    if (status == EAccountFileStatus::Ok) {
        texts[kApplicationUser] = CStr::FromUtf8(values.applicationUser);
        texts[kApplicationDomain] = CStr::FromUtf8(values.applicationDomain);
        texts[kDeveloperGroup] = CStr::FromUtf8(values.developerGroup);
        texts[kAnalystGroup] = CStr::FromUtf8(values.analystGroup);
        if (!values.repositoryDir.empty())
            texts[kRepositoryDir] = CStr::FromUtf8(values.repositoryDir);
    } else if (status != EAccountFileStatus::Missing) {
        m_services.messages->Warning(LoadFormat(kMsgAccountFileUnreadable) %
                                     CStr::FromUtf8(AccountFilePath().string()).ToWide());
    }
    SetAccount(texts);
    Relaunch(password);
    password.Wipe();
    return false;
}

void CAccountInfo::Relaunch(CPassword& password)
{
    IAccountMessages& messages = *m_services.messages;
    for (int round = 0; round < kMaxRelaunchRounds; ++round) {
        const std::string account = m_texts[kApplicationUser].ToUtf8();
        if (m_services.authenticator->Verify(account.c_str(), password.Get()) != EAuthResult::Accepted) {
            password.Wipe();
            const CStr text = LoadFormat(kMsgLogonRefused) % m_texts[kApplicationDomain].ToWide() %
                              m_texts[kApplicationUser].ToWide();
            if (messages.HasLogWindow()) {
                messages.Log(text);
            } else if (!messages.AskYesNo(text)) {
                m_exitCode = 1;
                return;
            }
            if (!PromptCredentials(m_texts[kApplicationUser], m_texts[kApplicationDomain], password)) {
                m_exitCode = 1;
                return;
            }
            SaveCredentials(password.Get());
            continue;
        }

        if (!CheckPasswordAge(account)) {
            password.Wipe();
            m_exitCode = 1;
            return;
        }

        // The hand-over: the account's environment with the account variables in front.
        std::vector<std::string> list = AccountEnvironment(account);
        if (list.empty())
            messages.Warning(CStr(kMsgNoAccountEnvironment));
        list = PrependAccountVariables(m_texts, std::move(list));
        std::string block;
        const EEnvironmentStatus packed = PackEnvironment(list, block);
        if (packed != EEnvironmentStatus::Ok) {
            password.Wipe();
            messages.Warning(CStr(packed == EEnvironmentStatus::VariableTooLong ? kMsgVariableTooLong
                                                                                 : kMsgEnvironmentTooLong));
            m_exitCode = 1;
            return;
        }
        CStr texts[kAccountTextCount];
        for (int i = 0; i < kAccountTextCount; ++i)
            texts[i] = m_texts[i];
        SetAccount(texts);
        password.Wipe();
        // Starting a process under another account needs the privilege to change the
        // user id, which this program does not hold.
        messages.Warning(LoadFormat(kMsgNoAccountSwitch) % m_texts[kApplicationUser].ToWide());
        m_exitCode = 1;
        return;
    }
    password.Wipe();
    messages.Warning(CStr(kMsgCopyNotStarted));
    m_exitCode = 1;
}

void CAccountInfo::CheckAccountNames()
{
    if (GetSignedInUser().IsEmpty() || GetSignedInDomain().IsEmpty())
        m_services.messages->Warning(CStr(kMsgNamesMissing));
}

void CAccountInfo::SetAccount(const CStr (&texts)[kAccountTextCount])
{
    for (int i = 0; i < kAccountTextCount; ++i)
        m_texts[i] = texts[i];
    const CStr& user = m_texts[kSignedInUser];
    const bool developer = !m_texts[kDeveloperGroup].IsEmpty() && m_services.isMember(user, m_texts[kDeveloperGroup]);
    const bool analyst = !m_texts[kAnalystGroup].IsEmpty() && m_services.isMember(user, m_texts[kAnalystGroup]);
    m_userType = developer == analyst ? kNoRoleUser : (developer ? kDeveloperUser : kAnalystUser);
    SetSignedInAccount({m_userType, user, m_texts[kRepositoryDir]});
    if (m_services.startOneShotTimer)
        m_services.startOneShotTimer(kCheckDelayMs, [this] { OnCheckTimer(); });
}

// ---- Re-authentication ------------------------------------------------------------------

bool CAccountInfo::ConfirmUser(const CStr& user, const CStr& domain)
{
    CStr confirmedUser = user;
    CStr confirmedDomain = domain;
    CPassword password;
    const bool confirmed = PromptCredentials(confirmedUser, confirmedDomain, password);
    password.Wipe();
    if (confirmed && m_services.setUnrestrictedFlag)
        m_services.setUnrestrictedFlag(m_userType == kDeveloperUser);
    return confirmed;
}

bool CAccountInfo::PromptCredentials(CStr& user, CStr& domain, CPassword& password)
{
    if (!m_services.prompt)
        return false;
    IAccountMessages& messages = *m_services.messages;
    CStr shownName = user;
    if (!user.IsEmpty() && !domain.IsEmpty())
        shownName = domain + L"\\" + user;
    int previousError = kPromptNoError;
    for (int attempt = 0; attempt < kMaxPromptAttempts; ++attempt) {
        CAccountNameBuffer name;
        password.Wipe();
        if (!m_services.prompt->Ask(Caption(), CStr(kMsgCredentialPrompt), shownName, previousError, name, password))
            return false;
        const std::string entered(name.Get());
        const std::size_t slash = entered.find('\\');
        const std::string enteredUser = slash == std::string::npos ? entered : entered.substr(slash + 1);
        const std::string enteredDomain = slash == std::string::npos ? HostName() : entered.substr(0, slash);
        const EAuthResult result = m_services.authenticator->Verify(enteredUser.c_str(), password.Get());
        if (result == EAuthResult::Accepted) {
            user = CStr::FromUtf8(enteredUser);
            domain = CStr::FromUtf8(enteredDomain.substr(0, kDomainSize - 1));
            return true;
        }
        password.Wipe();
        messages.Warning(LoadFormat(kMsgVerificationFailed) % CStr::FromUtf8(enteredUser).ToWide());
        if (result == EAuthResult::Locked || result == EAuthResult::Error)
            messages.Warning(LoadFormat(kMsgAccountLocked) % CStr::FromUtf8(enteredUser).ToWide());
        previousError = result == EAuthResult::Locked ? kPromptAccountLocked : kPromptWrongPassword;
    }
    messages.Warning(CStr(kMsgTooManyAttempts));
    return false;
}

bool CAccountInfo::SaveCredentials(const char* password)
{
    SAccountFileValues values;
    values.applicationUser = m_texts[kApplicationUser].ToUtf8();
    values.applicationDomain = m_texts[kApplicationDomain].ToUtf8();
    values.developerGroup = m_texts[kDeveloperGroup].ToUtf8();
    values.analystGroup = m_texts[kAnalystGroup].ToUtf8();
    values.repositoryDir = m_texts[kRepositoryDir].ToUtf8();
    return WriteAccountFile(AccountFilePath(), AccountFileKey(), values, password) == EAccountFileStatus::Ok;
}

// ---- Daily check ------------------------------------------------------------------------

void CAccountInfo::OnCheckTimer()
{
    CPassword password;
    SAccountFileValues values;
    const EAccountFileStatus status = ReadAccountFile(AccountFilePath(), AccountFileKey(), values, password);
    password.Wipe();
    if (status == EAccountFileStatus::Missing)
        m_services.messages->Warning(LoadFormat(kMsgAccountFileMissing) % m_texts[kApplicationUser].ToWide());
    else if (status == EAccountFileStatus::Ok)
        CheckPasswordAge(values.applicationUser);
}

bool CAccountInfo::CheckPasswordAge(const std::string& account)
{
    const std::optional<long long> seconds = m_services.secondsUntilPasswordExpiry(account);
    if (!seconds || !IsPasswordDueForChange(*seconds))
        return true;
    // Renewing another account's password needs privileges this program does not hold,
    // so a password that is due is reported rather than renewed.
    m_services.messages->Warning(LoadFormat(kMsgPasswordChangeRefused) % CStr::FromUtf8(account).ToWide());
    return false;
}

// ---- Role questions ---------------------------------------------------------------------

bool CAccountInfo::IsUnrestrictedUser() const
{
    return !IsOptionSet(kUserAccountsOption) || m_userType == kDeveloperUser;
}

bool CAccountInfo::MaySaveType(std::int32_t documentType) const
{
    return MayUserTypeSave(m_userType, documentType);
}

CStr CAccountInfo::GetUserDescription() const
{
    return DescribeUser(m_userType, GetSignedInUser());
}

bool CAccountInfo::SetUnrestrictedFlag()
{
    const bool unrestricted = m_userType == kDeveloperUser;
    if (m_services.setUnrestrictedFlag)
        m_services.setUnrestrictedFlag(unrestricted);
    return unrestricted;
}

// ---- Helpers ----------------------------------------------------------------------------

std::filesystem::path CAccountInfo::AccountFilePath() const
{
    return m_services.executableFolder / kAccountFileName;
}

std::string CAccountInfo::AccountFileKey() const
{
    return m_services.accountFileKey ? m_services.accountFileKey() : std::string();
}

CStr CAccountInfo::Caption() const
{
    return m_services.applicationName;
}
