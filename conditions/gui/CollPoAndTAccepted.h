#pragma once
// CCollPoAndTAccepted: the collected data's p° and temperature block, with its Psat-gas
// section's record, as its page last had them accepted. A change on the page (or in the
// Psat table window the page opened) reduces the points with it; when that would recompute
// points the user imported or typed she is asked first, and No puts the block and the Psat
// gas back as accepted (the block's values only: the page's Cancel still finds the block as
// the page opened it) and the points as they were.

#include <functional>
#include <memory>

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"

class CGasCollPoAndT;
class PSatTableEditor;

class CCollPoAndTAccepted {
public:
    // Takes the block and its Psat gas as they are now.
    explicit CCollPoAndTAccepted(CGasCollPoAndT& block);
    ~CCollPoAndTAccepted();
    CCollPoAndTAccepted(const CCollPoAndTAccepted&) = delete;
    CCollPoAndTAccepted& operator=(const CCollPoAndTAccepted&) = delete;

    // The block and its Psat gas as they are now are the accepted ones.
    void Take();
    // The block (or its Psat gas) was changed: its owner reduces the points with it. False
    // when the user kept her points: the block and the Psat gas are then back as accepted,
    // alsoRestore run after them (the caller shows them again).
    bool Apply(const std::function<void()>& alsoRestore = {});

    // The Psat table window just opened over the block's Psat-gas table: where the points
    // may be the user's, a change of the table passes the question a change on the page
    // does (No putting the table, its grid and the points back), and its Cancel reduces the
    // points again with the table it puts back. The window may outlive the page.
    static void CheckPsatWindow(const std::shared_ptr<CCollPoAndTAccepted>& accepted, PSatTableEditor& window);

private:
    void PutBackAccepted();

    CGasCollPoAndT& m_block;
    std::unique_ptr<CGasCollPoAndT> m_accepted;
    // The Psat gas's record; none for a block without a Psat gas.
    std::unique_ptr<CAdsorptiveDataSubset::SData> m_acceptedGas;
};
