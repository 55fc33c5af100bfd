#include "command/buildunitcommand.h"

#include "database/countrydatabase.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "province/province.h"

#include <cstring>

namespace
{
    bool IsPseudoCountry(const CCountryTag& tag)
    {
        return std::strcmp(tag.GetLetters(), "PIR") == 0 || std::strcmp(tag.GetLetters(), "NAT") == 0;
    }
}

CBuildUnitCommand::CBuildUnitCommand()
    : CCommand(_TYPE_, false, 0, 0), _iProvince(0), _pType(nullptr), _iMercenary(-1)
{
}

CBuildUnitCommand::CBuildUnitCommand(const CCountryTag& country, const CUnitType* pType, std::int32_t iProvince,
                                     const CId& idRegiment, const CId& idUnit, std::int32_t iMercenary)
    : CCommand(_TYPE_, false, 0, 0), _country(country), _iProvince(iProvince), _pType(pType), _idUnit(idUnit),
      _idRegiment(idRegiment), _iMercenary(iMercenary > 0 ? iMercenary : -1)
{
}

void CBuildUnitCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteString(_KEYWORD_COUNTRY_, _country.GetText());
    writer.WriteInt(_KEYWORD_PROVINCE_, _iProvince);
    writer.WriteString(_KEYWORD_UNIT_, _pType != nullptr ? _pType->GetTag() : CString());
    writer.WriteId(_KEYWORD_ID_, _idUnit);
    writer.WriteId(_KEYWORD_REGIMENT_, _idRegiment);
    writer.WriteInt(_KEYWORD_MERCENARY_, _iMercenary);
}

void CBuildUnitCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COUNTRY_:
    {
        CString sTag;
        reader.ReadString(sTag);
        CCountryDatabase* pDatabase = PeekCountryDatabase();
        _country = pDatabase != nullptr ? pDatabase->FindTag(sTag) : CCountryTag();
        break;
    }
    case _KEYWORD_PROVINCE_:
        reader.ReadInt(_iProvince);
        break;
    case _KEYWORD_UNIT_:
    {
        CString sName;
        reader.ReadString(sName);
        _pType = GetUnitTypeDatabase()->Find(sName);
        break;
    }
    case _KEYWORD_ID_:
        reader.ReadId(_idUnit);
        break;
    case _KEYWORD_REGIMENT_:
        reader.ReadId(_idRegiment);
        break;
    case _KEYWORD_MERCENARY_:
        reader.ReadInt(_iMercenary);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CBuildUnitCommand::Execute()
{
    // Recruitment puts a military construction into the province (or completes a hired
    // company at once) and pays for it; neither the construction nor the costs exist yet.
}

std::uint32_t CBuildUnitCommand::GetType() const { return _TYPE_; }

bool CBuildUnitCommand::IsLobbyCommand() const { return false; }

CCommand* CBuildUnitCommand::Clone(const CString&) const
{
    CBuildUnitCommand* pCopy = new CBuildUnitCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CBuildUnitCommand::IsValid()
{
    if (IsPseudoCountry(_country))
        return true;
    if (_pType == nullptr || !_pType->IsValid() || _iProvince == -1)
        return false;
    // The province comes from the network: the test below reads its owner.
    const CGameState& state = GetGameState();
    if (_iProvince < 0 || _iProvince >= state.GetProvinceCount())
        return false;
    const CProvince* pProvince = state.GetProvince(_iProvince);
    // The owner pays and is the country the recruitment tests ask; the cost, manpower and
    // mercenary tests follow once those exist.
    return pProvince != nullptr && pProvince->GetOwnerTag().NamesCountry();
}

bool CBuildUnitCommand::MayClientSend() const { return true; }

CCountryTag CBuildUnitCommand::GetOrderingCountry() const { return _country; }
