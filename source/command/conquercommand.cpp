/*
 * Carries a province and its new owner through the command stream and changes the owner when
 * executed. WriteMembers and HandleToken are a pair: a key written by one must be handled by the
 * other, and the base class handles the rest.
 */
#include "command/conquercommand.h"

#include "command/commandfields.h"
#include "province/province.h"
#include "gamestate/gamestate.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

// Province 0 fails IsValid, so a command that never reads its province key does nothing.
CConquerCommand::CConquerCommand() : CCommand(_TYPE_, false, 0, 0), _iProvince(0) {}

CConquerCommand::CConquerCommand(std::int32_t iProvince, const CCountryTag& owner)
    : CCommand(_TYPE_, false, 0, 0), _iProvince(iProvince), _owner(owner)
{
}

void CConquerCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteInt(_KEYWORD_PROVINCE_, _iProvince);
    WriteCountryTag(writer, _KEYWORD_OWNER_, _owner);
}

void CConquerCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_PROVINCE_:
        _iProvince = reader.GetValue().ToInt();
        break;
    case _KEYWORD_OWNER_:
        _owner = ReadCountryTag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CConquerCommand::Execute()
{
    if (IsValid())
        GetGameState().GetProvince(_iProvince)->ChangeOwner(_owner, GetGameDate(), true);
}

std::uint32_t CConquerCommand::GetType() const { return _TYPE_; }

bool CConquerCommand::IsLobbyCommand() const { return false; }

CCommand* CConquerCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

// Execute uses the province pointer without a null test and relies on this range check.
bool CConquerCommand::IsValid() { return _owner.GetIndex() != 0 && IsProvinceOfGame(_iProvince); }
