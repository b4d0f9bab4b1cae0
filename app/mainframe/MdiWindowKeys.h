#pragma once
// The keys that reach the document windows' own window commands, as in desktop programs with
// a workspace of document windows: Ctrl+F10 maximises the window in front or restores it,
// Ctrl+F5 restores it, and Alt+minus opens its window menu (Restore, Move, Size, Minimise,
// Maximise, Close, each by its letter). Without them the maximised workspace could be
// reached, and left, by the mouse alone.

class QMainWindow;
class QMdiArea;

void InstallMdiWindowKeys(QMainWindow& frame, QMdiArea& area);
