/*
 * Holds a list of SPC variables as a storable subset that owns its variable table. The public
 * constructors choose the table class and pass it on to the table-taking ones, which leave a
 * single empty variable in it. Reading, writing and lookups go straight to that table. The
 * gas-adsorption list changes the table class, the class of new variables, the name and the option
 * editing, and inherits the rest.
 */
#include "spc/variables/SPCVarList.h"

#include <utility>

#include "core/hooks/HookSlot.h"
#include "core/text/Str.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCVarTable.h"
#include "spc/variables/SPCVariable.h"
#include "storage/hub/BaseRequest.h"
#include "storage/hub/HubCode.h"

namespace {
constexpr std::int32_t kStoreWriteMode = 4;
}  // namespace

CBaseSPCVarList::CBaseSPCVarList(Hub* hub) : CBaseSPCVarList(hub, std::make_unique<CSPCVarTable>(true)) {}

CBaseSPCVarList::CBaseSPCVarList(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag)
    : CBaseSPCVarList(hub, spec, codeMode, cacheFlag, std::make_unique<CSPCVarTable>(true))
{
}

CBaseSPCVarList::CBaseSPCVarList(CCoordSubset* parent)
    : CBaseSPCVarList(parent, std::make_unique<CSPCVarTable>(true))
{
}

CBaseSPCVarList::CBaseSPCVarList(Hub* hub, std::unique_ptr<CSPCVarTable> table)
    : CCoordSubset(hub), m_table(std::move(table))
{
    // The table must already be in place here. While this constructor runs, the virtual call to
    // NewVariable reaches the base version even for a derived list, so the first variable comes
    // from the table's NewElement. That is why a derived class passes in its own table.
    ResetToEmpty();
}

CBaseSPCVarList::CBaseSPCVarList(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag,
                                 std::unique_ptr<CSPCVarTable> table)
    : CCoordSubset(hub, spec, codeMode, cacheFlag), m_table(std::move(table))
{
    ResetToEmpty();
}

CBaseSPCVarList::CBaseSPCVarList(CCoordSubset* parent, std::unique_ptr<CSPCVarTable> table)
    : CCoordSubset(parent), m_table(std::move(table))
{
    ResetToEmpty();
}

CBaseSPCVarList::~CBaseSPCVarList() = default;

std::size_t CBaseSPCVarList::GetStoredSize() const
{
    return m_table->GetStoredSize() + 1;
}

std::uint16_t CBaseSPCVarList::ReadBody(std::istream& in)
{
    return m_table->Read(in);
}

std::uint16_t CBaseSPCVarList::WriteBody(std::ostream& out) const
{
    return m_table->Write(out);
}

int CBaseSPCVarList::AnswerRequest(const SHubCode& code, CBaseRequest& request)
{
    // The list agrees by itself only when it is open, the code is its own file key and the request
    // is to take the code in mode 4. Any other combination is left to the base class.
    if (IsOpen() && code == GetFileKey() && request.GetKind() == CBaseRequest::kTakeCode &&
        request.GetMode() == kStoreWriteMode)
        return kAgree;
    return CCoordSubset::AnswerRequest(code, request);
}

std::unique_ptr<CBaseSPCVarList> CBaseSPCVarList::Clone() const
{
    // The copy shares the hub but is given no file specification; only the variables are carried
    // over, replacing the empty one it was constructed with.
    auto copy = std::make_unique<CBaseSPCVarList>(GetHub());
    copy->TakeTableOf(*this);
    return copy;
}

void CBaseSPCVarList::TakeTableOf(const CBaseSPCVarList& other)
{
    // The clone is complete before the old table is freed, so taking from itself works too.
    // Pointers obtained from GetAt before this call are no longer valid.
    m_table = other.m_table->Clone();
}

bool CBaseSPCVarList::EditOptions(const SPCOptionsEditor& /*editor*/)
{
    // The plain list has no options to edit, so the editor is not called.
    return false;
}

CStr CBaseSPCVarList::GetName() const
{
    return CStr();
}

std::unique_ptr<CBaseSPCVariable> CBaseSPCVarList::NewVariable() const
{
    return m_table->NewElement();
}

std::uint16_t CBaseSPCVarList::GetCount() const
{
    return m_table->GetCount();
}

CBaseSPCVariable* CBaseSPCVarList::GetAt(std::uint16_t index) const
{
    return m_table->GetAt(index);
}

// Gives the position of the first variable with the id, skipping null entries, or -1 when there is
// none.
int CBaseSPCVarList::IndexOfId(std::int16_t id) const
{
    for (std::uint16_t i = 0; i < m_table->GetCount(); ++i) {
        const CBaseSPCVariable* variable = m_table->GetAt(i);
        if (variable && variable->GetId() == id)
            return i;
    }
    return -1;
}

void CBaseSPCVarList::ResetToEmpty()
{
    m_table->Clear();
    // A reset list therefore counts 1 and not 0, and a later Append adds behind this empty
    // variable.
    m_table->Append(NewVariable());
}

bool CBaseSPCVarList::Append(const CBaseSPCVariable& variable)
{
    // Cloning leaves the caller's variable alone and keeps its class.
    return m_table->Append(variable.Clone());
}

std::vector<CStr> CBaseSPCVarList::GetListNames() const
{
    std::vector<CStr> names;
    names.reserve(m_table->GetCount());
    for (std::uint16_t i = 0; i < m_table->GetCount(); ++i) {
        const CBaseSPCVariable* variable = m_table->GetAt(i);
        // A null entry still adds an empty name, so that name i belongs to variable i.
        names.push_back(variable ? variable->GetName(ESPCNameForm::ListName) : CStr());
    }
    return names;
}

// ---- gas adsorption ---------------------------------------------------------------

CGasLibSPCVarList::CGasLibSPCVarList(Hub* hub) : CBaseSPCVarList(hub, std::make_unique<CGasLibSPCVarTable>(true)) {}

CGasLibSPCVarList::CGasLibSPCVarList(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag)
    : CBaseSPCVarList(hub, spec, codeMode, cacheFlag, std::make_unique<CGasLibSPCVarTable>(true))
{
}

CGasLibSPCVarList::CGasLibSPCVarList(CCoordSubset* parent)
    : CBaseSPCVarList(parent, std::make_unique<CGasLibSPCVarTable>(true))
{
}

CGasLibSPCVarList::~CGasLibSPCVarList() = default;

std::unique_ptr<CBaseSPCVarList> CGasLibSPCVarList::Clone() const
{
    // Overridden so that the copy is a gas-adsorption list again, with this class's NewVariable
    // and EditOptions.
    auto copy = std::make_unique<CGasLibSPCVarList>(GetHub());
    copy->TakeTableOf(*this);
    return copy;
}

bool CGasLibSPCVarList::EditOptions(const SPCOptionsEditor& editor)
{
    // An empty editor counts as not edited; otherwise it works on this list directly and its
    // answer is passed on.
    return editor && editor(*this);
}

CStr CGasLibSPCVarList::GetName() const
{
    return CStr(kNameTextId);
}

std::unique_ptr<CBaseSPCVariable> CGasLibSPCVarList::NewVariable() const
{
    // Used once the list is fully constructed, for instance by a later ResetToEmpty; it makes the
    // variable without asking the table.
    return std::make_unique<CGasLibSPCVariable>();
}
