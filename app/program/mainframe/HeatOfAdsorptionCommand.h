#pragma once
// Command 1178 of the main menu ("Heat of Adsorption..."): the heat-of-adsorption report
// editor, run modally over the main window. It reads the bath temperatures of the sample
// files the user adds through the sample documents.

class CMainFrameBase;
class QWidget;

void BindHeatOfAdsorptionCommand(CMainFrameBase& frame);
// Makes, runs and destroys the editor; true when it ended with OK.
bool RunHeatOfAdsorptionEditor(QWidget* parent);
