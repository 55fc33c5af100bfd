/*
 * Keeps a received command as bytes and decodes it on request. SetSender must come before
 * ReadCommand, which copies the address and port into the command it makes.
 */
#include "session/incomingcommand.h"

#include "foundation/bytebuffer.h"
#include "session/command.h"
#include "session/commandreader.h"

CIncomingCommand::CIncomingCommand(CByteBuffer* pData, const CString& sSessionName)
    : _iSenderAddress(0), _iSenderPort(0), _pData(pData), _sSessionName(sSessionName)
{
}

CIncomingCommand::~CIncomingCommand()
{
    // Copying is disabled, so just one record deletes the bytes; null is harmless here.
    delete _pData;
}

void CIncomingCommand::SetSender(std::uint32_t iAddress, std::uint16_t iPort)
{
    _iSenderAddress = iAddress;
    _iSenderPort = iPort;
}

CCommand* CIncomingCommand::ReadCommand() const
{
    if (_pData == nullptr)
        return nullptr;
    CCommand* pCommand = ReadCommandPacket(*_pData, _sSessionName);
    if (pCommand != nullptr)
    {
        pCommand->SetSenderAddress(_iSenderAddress);
        pCommand->SetSenderPort(_iSenderPort);
    }
    return pCommand;
}
