#pragma once
// The log of controls too narrow for their text: switched on by the setting
// "LogDlgSizeError" (section "private", read once per run), written to
// "FieldSizes.txt" in the settings file's folder. The file is opened on the first
// shortfall in append mode, with a start line, and stays open until the program ends;
// a file that cannot be opened loses the lines.

class CFieldSizeLog {
public:
    static CFieldSizeLog& Instance();

    // Whether the setting asks for the log (read on the first call).
    bool IsOn();
    // One shortfall: "Dialog %d: Control %d: need %d  avail %d ".
    void Write(int templateId, int controlId, int need, int available);

    // Forgets the setting and closes the file, so that the next call reads and opens
    // again (for tests, which change the setting).
    void Reset();

private:
    CFieldSizeLog() = default;
    struct State;
    State& GetState();
};
