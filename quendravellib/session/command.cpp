#include "session/command.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    const std::uint32_t KEYWORD_TICKSTAMP = 196;
    const std::uint32_t KEYWORD_ISTARGETASYNCHRONOUS = 201;
    const std::uint32_t KEYWORD_IDENTITY = 244;
}

CCommand::CCommand(std::uint32_t iType, bool bAsynchronous, std::uint32_t iSenderAddress, std::uint16_t iSenderPort)
    : _iSenderAddress(iSenderAddress),
      _iSenderPort(iSenderPort),
      _iTypeFirst(iType),
      _iType(iType),
      _iTickstamp(_UNSTAMPED_),
      _bTargetAsynchronous(bAsynchronous),
      _bTaken(false),
      _iIdentity(0)
{
}

CCommand::~CCommand() = default;

void CCommand::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(KEYWORD_TICKSTAMP, _iTickstamp);
    writer.WriteBool(KEYWORD_ISTARGETASYNCHRONOUS, _bTargetAsynchronous);
    writer.WriteUnsigned(KEYWORD_IDENTITY, _iIdentity);
}

void CCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (_sSessionName.IsEmpty())
        _sSessionName = reader.GetFileName();
    switch (iKey)
    {
    case KEYWORD_TICKSTAMP:
        reader.ReadUnsignedShort(_iTickstamp);
        break;
    case KEYWORD_ISTARGETASYNCHRONOUS:
        reader.ReadBool(_bTargetAsynchronous);
        break;
    case KEYWORD_IDENTITY:
        reader.ReadUnsigned(_iIdentity);
        break;
    default:
        // Newer peers may add fields: ignored, not an error.
        reader.SkipValue();
        break;
    }
}

void CCommand::Execute() {}

std::uint32_t CCommand::GetSenderAddress() const { return _iSenderAddress; }
std::uint16_t CCommand::GetSenderPort() const { return _iSenderPort; }
void CCommand::SetSenderPort(std::uint16_t iPort) { _iSenderPort = iPort; }
void CCommand::SetSenderAddress(std::uint32_t iAddress) { _iSenderAddress = iAddress; }

bool CCommand::MayClientSend() const
{
    return false;
}

bool CCommand::MayComeFrom(std::uint32_t) const
{
    return true;
}

bool CCommand::MayClientTarget() const
{
    return false;
}
