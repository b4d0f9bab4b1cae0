#pragma once
// Run as root, SQLite gives every journal it opens the owner of its database: at every
// write transaction, as it opens the journal afresh each time. On Linux a change of owner
// tells everything that watches the folder that a file there changed, even when the owner
// stays what it was, and a folder view (the file dialog's) then lists the whole folder
// again: after every file the cache writes while it is built, ten thousand listings for a
// folder of ten thousand files. Installed once, before the first database is opened, the
// owner is given only where it differs.
void GiveJournalOwnersOnlyWhenChanged();
