#pragma once
// The program-wide option flags: 28 yes/no switches that turn features and modes on
// for the whole process. The application sets some at start for the instrument model,
// others follow a mode (service mode, user accounts); nothing stores them, every start
// sets them again. Only the user-interface thread sets, clears and tests them.

inline constexpr int kOptionCount = 28;          // valid indices are 0 to 27

inline constexpr int kServiceModeOption = 6;     // on while service mode is on
inline constexpr int kUserAccountsOption = 8;    // on when user accounts are in force

// Each sets or clears the flag, then tells every observer, newest first, also when the
// flag already had that value. An index outside 0 to 27 changes nothing, tells no one
// and is written to the message log as an error.
void SetOption(int index);
void ClearOption(int index);

// Whether the flag is set; false for an index outside 0 to 27.
bool IsOptionSet(int index);

// An observer of the option flags: attached to the process-wide observer list while it
// exists. An observer destroyed (or made) while the others are being told is handled:
// a destroyed one is not called again, a new one hears only later changes.
class COptionKeyNotify {
public:
    COptionKeyNotify();
    COptionKeyNotify(const COptionKeyNotify& other);             // the copy is a new observer
    COptionKeyNotify& operator=(const COptionKeyNotify& other);  // membership does not change
    virtual ~COptionKeyNotify();

    virtual void OnOptionChanged(int index, bool on) = 0;

private:
    friend struct OptionObserverList;
    COptionKeyNotify* m_next = nullptr;
};
