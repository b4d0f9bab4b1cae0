#pragma once
// CBaseSPCVarList: the installation's list of chosen SPC variables, kept as block 575
// of the SPC store. Reports work on a copy of it. After a reset the list holds one
// entry, the empty variable, so pickers can use index 0 for "no variable".
// CGasLibSPCVarList is the gas-adsorption family's list: it holds gas-adsorption
// variables, has its name and its options editor.
//
// Stored body (inside the section's versioned record, version 1): the variable
// table's own versioned record.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "storage/sections/CoordSubset.h"

class CBaseSPCVariable;
class CGasLibSPCVarList;
class CSPCVarTable;

// The SPC options editor is a window, which ranks above the list: the program hands it
// to the SPC manager that owns the list; it edits the list over the main window and
// answers whether it closed with OK.
using SPCOptionsEditor = std::function<bool(CGasLibSPCVarList& list)>;

class CBaseSPCVarList : public CCoordSubset {
public:
    static constexpr std::uint16_t kBlockId = 575;

    // A list bound to no file.
    explicit CBaseSPCVarList(Hub* hub);
    // A list bound to its store file (opened with the code mode, through the folder's
    // attribute cache when cacheFlag is set); Open reads it.
    CBaseSPCVarList(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag);
    // A list inside another section.
    explicit CBaseSPCVarList(CCoordSubset* parent);
    ~CBaseSPCVarList() override;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    // The default content: the empty variable alone.
    void SetDefaults() override { ResetToEmpty(); }
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // Another holder of the store file that takes it in write mode is agreed to (so
    // the SPC options can be saved from a second copy of the list); everything else
    // as any section answers.
    int AnswerRequest(const SHubCode& code, CBaseRequest& request) override;

    // A new list of the same class, bound to no file, with a copy of the table.
    virtual std::unique_ptr<CBaseSPCVarList> Clone() const;
    // Edits the SPC options with the editor; true only for OK. None here.
    virtual bool EditOptions(const SPCOptionsEditor& editor);
    // The list's name for dialog captions; empty here.
    CStr GetName() const override;
    // A new empty variable of the family's class.
    virtual std::unique_ptr<CBaseSPCVariable> NewVariable() const;

    std::uint16_t GetCount() const;
    // The variable at index; null past the end (the table's default entry) or for an
    // empty entry.
    CBaseSPCVariable* GetAt(std::uint16_t index) const;
    // Index of the first variable with the id, or -1.
    int IndexOfId(std::int16_t id) const;
    // Clears the table and appends one empty variable.
    void ResetToEmpty();
    // Appends a clone of the variable.
    bool Append(const CBaseSPCVariable& variable);
    // The entries of a variable picker, in list order: each variable's list name as
    // shown (the empty variable's "no variable" text); an empty entry gives an empty text.
    std::vector<CStr> GetListNames() const;

    const CSPCVarTable& GetTable() const { return *m_table; }
    CSPCVarTable& GetTable() { return *m_table; }

protected:
    CBaseSPCVarList(Hub* hub, std::unique_ptr<CSPCVarTable> table);
    CBaseSPCVarList(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag, std::unique_ptr<CSPCVarTable> table);
    CBaseSPCVarList(CCoordSubset* parent, std::unique_ptr<CSPCVarTable> table);
    // Replaces the table by a copy of the other list's (Clone's work).
    void TakeTableOf(const CBaseSPCVarList& other);

private:
    std::unique_ptr<CSPCVarTable> m_table;
};

class CGasLibSPCVarList : public CBaseSPCVarList {
public:
    static constexpr unsigned int kNameTextId = 7828;

    explicit CGasLibSPCVarList(Hub* hub);
    CGasLibSPCVarList(Hub* hub, const CFileSpec& spec, int codeMode, int cacheFlag);
    explicit CGasLibSPCVarList(CCoordSubset* parent);
    ~CGasLibSPCVarList() override;

    std::unique_ptr<CBaseSPCVarList> Clone() const override;
    // The SPC options editor over the list; true only for OK. Without one nothing is edited.
    bool EditOptions(const SPCOptionsEditor& editor) override;
    CStr GetName() const override;
    std::unique_ptr<CBaseSPCVariable> NewVariable() const override;
};
