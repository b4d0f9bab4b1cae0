#pragma once
// The analysis wizard's selection editors, built on the sample selection editor; their
// own overrides belong to the analysis operation.

#include "sample/ports/gui/AnalysisSamplesSubEditor.h"

class CGasSelectSamplesSubEditor : public CAnalysisSamplesSubEditor {
public:
    using CAnalysisSamplesSubEditor::CAnalysisSamplesSubEditor;
};

class CMultiPortSubEditor : public CGasSelectSamplesSubEditor {
public:
    using CGasSelectSamplesSubEditor::CGasSelectSamplesSubEditor;
};

class CSinglePortSubEditor : public CGasSelectSamplesSubEditor {
public:
    using CGasSelectSamplesSubEditor::CGasSelectSamplesSubEditor;
};
