#pragma once
// CMCCtrlValve48: a valve of the analyser's analysis or degas manifold. Opening, closing
// and the third action each send one manual command; the valve's state follows the next
// readings, not the command.

#include <cstdint>

#include "operation/manual/gui/MCCtrlValve.h"

class CCommManual;

class CMCCtrlValve48 : public CMCCtrlValve {
public:
    CMCCtrlValve48(CCommManual* channel, std::int16_t kind, char character, bool degas);

    void Open() override;
    void Close() override;
    void ThirdAction() override;
    CMCControl* Clone(QPoint position, char parameter) override;

    bool IsDegas() const { return degas != 0; }

private:
    std::uint8_t degas;
    CCommManual* channel;
};
