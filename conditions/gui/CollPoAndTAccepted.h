#pragma once
// CCollPoAndTAccepted: the collected data's p° and temperature block as its page last had
// it accepted. A change on the page reduces the points with it; when that would recompute
// points the user imported or typed she is asked first, and No puts the block back as
// accepted (its values only: the page's Cancel still finds the block as the page opened it)
// and the points as they were.

#include <memory>

class CGasCollPoAndT;

class CCollPoAndTAccepted {
public:
    // Takes the block as it is now.
    explicit CCollPoAndTAccepted(CGasCollPoAndT& block);
    ~CCollPoAndTAccepted();
    CCollPoAndTAccepted(const CCollPoAndTAccepted&) = delete;
    CCollPoAndTAccepted& operator=(const CCollPoAndTAccepted&) = delete;

    // The block as it is now is the accepted one.
    void Take();
    // The block was changed: its owner reduces the points with it. False when the user
    // kept her points: the block is then back as accepted (the caller shows it again).
    bool Apply();

private:
    void PutBackAccepted();

    CGasCollPoAndT& m_block;
    std::unique_ptr<CGasCollPoAndT> m_accepted;
};
