#pragma once
// Enabling conditions: a check box or a radio group keeps other fields of its form
// enabled or disabled by asking each condition for a code whenever its value is
// loaded or changed, or the box or group itself is enabled.

namespace NVXActionField {

struct SEnableIf {
    // What Evaluate tells the dependent field; codes above kEnableInverted change nothing.
    enum : int {
        kEnable = 0,
        kDisable = 1,
        kDisableInverted = 2,  // the inverted form of kEnable
        kEnableInverted = 3,   // the inverted form of kDisable
    };

    virtual ~SEnableIf() = default;
    virtual int Evaluate() = 0;

    static bool Enables(int code) { return code == kEnable || code == kEnableInverted; }
    static bool Disables(int code) { return code == kDisable || code == kDisableInverted; }
};

}  // namespace NVXActionField
