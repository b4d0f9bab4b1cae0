#pragma once
// A listing made from a callback (a status the analyser sends, say) may come at any
// moment, also while a question is up: within a CCachedListingScope a folder's listing
// delivers what its attribute cache holds and walks nothing, so it asks nothing ("may
// take a while. Continue?"). The folder is read afresh by its next listing outside
// every such scope, which comes from a user's action.

class CCachedListingScope {
public:
    // Scopes nest.
    CCachedListingScope();
    ~CCachedListingScope();
    CCachedListingScope(const CCachedListingScope&) = delete;
    CCachedListingScope& operator=(const CCachedListingScope&) = delete;

    static bool IsActive();
};
