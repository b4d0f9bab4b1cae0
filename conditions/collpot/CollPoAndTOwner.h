#pragma once
// ICollPoAndTOwner: what the collected data's Po and temperature block asks of the
// collected-data section that owns it. That section ranks above the condition blocks,
// so the block reaches it through this interface, which the section implements. The
// document flags the block tests come through its link to the section instead
// (CLinkSubsetOptions), as for every option block.

class CGasCompressibilityBase;
class IEnteredPointsGuard;

class ICollPoAndTOwner {
public:
    // The analysis adsorptive's own saturation relation (used under document flag
    // 7179); null when the collected data has none.
    virtual const CGasCompressibilityBase* GetSaturationRelation() const = 0;
    // After an edit of the block: the collected data recalculates and tells its
    // listeners, once per change.
    virtual void OnPoAndTChanged() = 0;
    // The document now differs from its file, so the user is asked before it closes.
    virtual void SetModified() = 0;
    // What an edit of the block that would recompute the points the user imported or typed
    // asks first (in place of OnPoAndTChanged); null where no points are the user's.
    virtual IEnteredPointsGuard* GetEnteredPointsGuard() { return nullptr; }

protected:
    virtual ~ICollPoAndTOwner() = default;
};
