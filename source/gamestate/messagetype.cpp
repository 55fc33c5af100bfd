/*
 * Holds the display switches of one message kind and reads and writes them as yes-or-no keys. The
 * name is set only by the constructor and is not among the written members.
 */
#include "gamestate/messagetype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

CMessageType::CMessageType(const CString& sName)
    : _bOnMap(false), _bLog(true), _bPopup(false), _bIdle(false), _sName(sName), _bOption(false)
{
}

CMessageType::~CMessageType() = default;

void CMessageType::WriteMembers(CPersistentWriter& writer) const
{
    // All five are written, even at their defaults, so reading them back does not depend on the
    // constructor's values.
    writer.WriteBool(_KEYWORD_LOG_, _bLog);
    writer.WriteBool(_KEYWORD_ONMAP_, _bOnMap);
    writer.WriteBool(_KEYWORD_POPUP_, _bPopup);
    writer.WriteBool(_KEYWORD_IDLE_, _bIdle);
    writer.WriteBool(_KEYWORD_OPTION_, _bOption);
}

void CMessageType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // Keys may come in any order; a repeated key overwrites the earlier value.
    switch (iKey)
    {
    case _KEYWORD_OPTION_: reader.ReadBool(_bOption); break;
    case _KEYWORD_IDLE_: reader.ReadBool(_bIdle); break;
    case _KEYWORD_LOG_: reader.ReadBool(_bLog); break;
    case _KEYWORD_ONMAP_: reader.ReadBool(_bOnMap); break;
    case _KEYWORD_POPUP_: reader.ReadBool(_bPopup); break;
    default: CPersistent::HandleToken(reader, iKey); break;
    }
}
