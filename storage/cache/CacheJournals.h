#pragma once
// The cache databases keep their journal in truncating mode, which leaves an
// empty "-journal" file beside each database after its first write. Removing it
// on every close would change the folder's time, which the lists watch to know
// when to read a folder again; so the databases opened in this process are noted,
// and their empty journals are removed once, when the program ends cleanly.

#include <string>

// Notes a cache database (its path in UTF-8) opened by this process.
void NoteCacheDatabaseOpened(const std::string& databasePath);

// Removes the empty journal beside each noted database, each while a reserved
// lock keeps every other connection from starting a journal, and forgets them.
// A journal with content (a write left unfinished) is kept for SQLite to play
// back, and a database some other process is writing is left alone.
void RemoveEmptyCacheJournals();
