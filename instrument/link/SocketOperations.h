#pragma once
// The operation numbers a socket error log line names (CLogMessage::SocketError).

enum SocketOperation {
    kOpBind = 1,
    kOpCloseSocket = 2,
    kOpConnect = 3,
    kOpIoctl = 4,
    kOpReceive = 6,
    kOpSend = 7,
    kOpSendTo = 8,
    kOpSetOption = 10,
    kOpSocket = 11,
};
