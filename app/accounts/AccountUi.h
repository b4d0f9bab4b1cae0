#pragma once
// The window side of the account check, installed by the start-up once the main window
// exists: the credential dialog over that window and the daily check on a timer of the
// user-interface thread.

class CAccountInfo;
class QWidget;

void InstallAccountUi(CAccountInfo& info, QWidget* dialogParent);
