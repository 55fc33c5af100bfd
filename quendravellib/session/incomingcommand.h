// CIncomingCommand: one command received by a lobby-side transport, kept as its bytes with
// the sender until the lobby server decodes it. The record owns the bytes.
#pragma once

#include "foundation/string.h"

#include <cstdint>

class CByteBuffer;
class CCommand;

class CIncomingCommand
{
public:
    // Takes ownership of the data; the sender address and port are 0.
    CIncomingCommand(CByteBuffer* pData, const CString& sSessionName);
    ~CIncomingCommand();
    CIncomingCommand(const CIncomingCommand&) = delete;
    CIncomingCommand& operator=(const CIncomingCommand&) = delete;

    void SetSender(std::uint32_t iAddress, std::uint16_t iPort);
    // The command of the bytes, named after the session and carrying the sender; null when
    // the bytes hold no registered command. The caller owns it.
    CCommand* ReadCommand() const;

    std::uint32_t GetSenderAddress() const { return _iSenderAddress; }
    std::uint16_t GetSenderPort() const { return _iSenderPort; }
    const CByteBuffer* GetData() const { return _pData; }
    const CString& GetSessionName() const { return _sSessionName; }

private:
    std::uint32_t _iSenderAddress;  // as the network library gives it
    std::uint16_t _iSenderPort;
    CByteBuffer* _pData;            // the command in binary token form, owned
    CString _sSessionName;          // given to the reader
};
