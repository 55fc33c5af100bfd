/*
 * Holds the state that commands share and moves three fields of it through the token form: tick
 * stamp, asynchronous flag and identity. WriteMembers and HandleToken match by keyword, so a field
 * added to one needs its counterpart in the other. Sender, type and taken flag are not written.
 * The remaining virtual methods are defaults for the session's questions about keeping and
 * permission, and a derived class overrides those where it differs.
 */
#include "session/command.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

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
    writer.WriteInt(_KEYWORD_TICKSTAMP_, _iTickstamp);
    writer.WriteBool(_KEYWORD_ISTARGETASYNCHRONOUS_, _bTargetAsynchronous);
    writer.WriteUnsigned(_KEYWORD_IDENTITY_, _iIdentity);
}

// A derived class must take its own keys before it passes the rest on, because the default case
// here consumes the value of any key it does not know.
void CCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // This runs for each key, but a name already set, as by Clone, is left alone.
    if (_sSessionName.IsEmpty())
        _sSessionName = reader.GetFileName();
    switch (iKey)
    {
    case _KEYWORD_TICKSTAMP_:
        reader.ReadUnsignedShort(_iTickstamp);
        break;
    case _KEYWORD_ISTARGETASYNCHRONOUS_:
        reader.ReadBool(_bTargetAsynchronous);
        break;
    case _KEYWORD_IDENTITY_:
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

bool CCommand::NeedsKeeping() const
{
    return true;
}

std::int64_t CCommand::GetKeptSlot() const
{
    return -1;
}

std::size_t CCommand::GetKeptLimit() const
{
    return 0;
}

std::int64_t CCommand::GetKeptState() const
{
    return -1;
}

bool CCommand::UndoesKeptSlot() const
{
    return false;
}

std::vector<std::uint32_t> CCommand::GetKeptFollowers() const
{
    return {};
}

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

bool CCommand::ReadsBackUnchanged() const
{
    return false;
}

bool CCommand::ClonesAsCopy() const
{
    return false;
}
