#include "lobby/metaserverchannel.h"

#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "lobby/lobbykeywords.h"

CMetaserverChannel::CMetaserverChannel()
    : _iType(1), _bTemporary(false)
{
}

CMetaserverChannel::CMetaserverChannel(const CString& sName, std::int32_t iType, bool bTemporary)
    : _sName(sName), _iType(iType), _bTemporary(bTemporary)
{
}

CMetaserverChannel::~CMetaserverChannel() = default;

void CMetaserverChannel::WriteMembers(CPersistentWriter& writer) const
{
    WriteFields(writer, false);
}

void CMetaserverChannel::WriteWithPassword(CPersistentWriter& writer) const
{
    writer.BeginBlock();
    WriteFields(writer, true);
    writer.EndBlock();
}

void CMetaserverChannel::WriteFields(CPersistentWriter& writer, bool bWithPassword) const
{
    writer.WriteString(LobbyKeyword::NAME, _sName);
    writer.WriteInt(LobbyKeyword::TYPE, _iType);
    // A channel's password is for those who know it: clients get the channel without it.
    writer.WriteString(LobbyKeyword::PASSWORD, bWithPassword ? _sPassword : CString());
}

void CMetaserverChannel::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case LobbyKeyword::NAME:
        reader.ReadString(_sName, false);
        break;
    case LobbyKeyword::TYPE:
        reader.ReadInt(_iType);
        break;
    case LobbyKeyword::PASSWORD:
        reader.ReadString(_sPassword, false);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}
