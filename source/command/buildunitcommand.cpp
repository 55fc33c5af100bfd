/*
 * Carries out the raising of one regiment or ship, either as a construction that takes time or as
 * a hired company that is completed on the spot. The poster chooses the ids of the new unit and
 * subunit and they travel with the order, so each machine that executes it creates the objects
 * under the same ids. IsValid tests the ids first, since that rule binds even the pseudo
 * countries, and then the means of the province's owner. Both kinds of order meet again in Execute
 * at the bill.
 */
#include "command/buildunitcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/mercenarypool.h"
#include "database/countrydatabase.h"
#include "database/defines.h"
#include "database/technologygroup.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/token.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "province/militaryconstruction.h"
#include "province/province.h"

#include <algorithm>

#include <cstring>

namespace
{
    constexpr int _DEFINE_REGIMENT_MANPOWER_ = 4;
    constexpr int _EXPENSE_ARMY_ = 2;
    constexpr int _EXPENSE_FLEET_ = 3;

    // Compares the letters of the tag, so it needs no country object behind them.
    bool IsPseudoCountry(const CCountryTag& tag)
    {
        return std::strcmp(tag.GetLetters(), "PIR") == 0 || std::strcmp(tag.GetLetters(), "NAT") == 0;
    }
}

CBuildUnitCommand::CBuildUnitCommand()
    : CCommand(_TYPE_, false, 0, 0), _iProvince(0), _pType(nullptr), _iMercenary(-1)
{
}

// Brings 0 and all negative values to -1, as HandleToken does, so that "above 0" is the one test
// for a hire everywhere.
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
    // The type travels by name, as a pointer means nothing on another machine; without a type an
    // empty name is written.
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
        // The database may be missing, in which case the order keeps an empty tag.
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
        // 0 or less is ordinary recruitment, as the poster stores it.
        reader.ReadInt(_iMercenary);
        // A received 0 or -7 becomes -1, while 245 stays as the company's home province.
        if (_iMercenary <= 0)
            _iMercenary = -1;
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CBuildUnitCommand::Execute()
{
    // These tests are needed although IsValid exists: it lets the pirates and natives through
    // before it looks at the type or the province.
    CCountry* pCountry = _country.GetIndex() != 0 ? PeekCountry(_country) : nullptr;
    if (pCountry == nullptr || _pType == nullptr || !IsProvinceOfGame(_iProvince))
        return;
    CGameState& state = GetGameState();
    CProvince* pProvince = state.GetProvince(_iProvince);
    const bool bMercenary = _iMercenary > 0;
    const int iCategory = _pType->GetCategory();
    // The construction with the ids the poster chose.
    CMilitaryConstruction* pConstruction = new CMilitaryConstruction();
    pConstruction->SetUnitType(_pType);
    pConstruction->SetIds(_idUnit, _idRegiment);
    pConstruction->SetCountry(_country);
    if (!bMercenary)
    {
        // Recruitment: the days of the category in the province, one regiment's manpower.
        const CDate today = state.GetDate();
        // A copy of today, so that AddDays moves only the end date.
        CDate end = today;
        end.AddDays(pCountry->GetUnitBuildTime(iCategory, *pProvince));
        pConstruction->SetDates(today, end);
        if (_pType->IsLand())
        {
            const CFixedPoint fManpower = GetDefines()->GetMilitary(_DEFINE_REGIMENT_MANPOWER_);
            // Manpower is taken by adding the negative amount.
            pCountry->AddManpower(CFixedPoint(0) - fManpower);
            // The exhaustion is the regiment's share of the country's maximum: a regiment of 1
            // against a maximum of 20 adds 0.05. The floor of 1 keeps a country with a maximum of
            // 0 from dividing by zero.
            pCountry->AddWarExhaustion(fManpower / std::max(pCountry->GetMaxManpower(), CFixedPoint(1)));
        }
        // The construction is handed over to the province and must not be deleted here, unlike the
        // one in the branch below.
        pProvince->AddConstruction(pConstruction);
    }
    else
    {
        // A hired company stands in the province at once.
        pConstruction->SetMercenaryHome(CProvince::FindProvince(_iMercenary));
        // The hire never enters the province's constructions, so it has to be told its province
        // before Complete can place the company.
        pConstruction->SetProvince(pProvince);
        pConstruction->Complete();
        pCountry->UpdateStatistics();
        // Pirates and natives take nothing from the pool, which IsValid does not ask about for
        // them either.
        if (!IsPseudoCountry(_country))
            GetMercenaryPool().Take(_country);
        // Only the order itself holds this construction, so it is freed once Complete has done its
        // work.
        delete pConstruction;
    }
    // The bill.
    pCountry->Spend(_pType->IsLand() ? _EXPENSE_ARMY_ : _EXPENSE_FLEET_, pCountry->GetUnitCost(iCategory, bMercenary));
}

std::uint32_t CBuildUnitCommand::GetType() const { return _TYPE_; }

bool CBuildUnitCommand::IsLobbyCommand() const { return false; }

CCommand* CBuildUnitCommand::Clone(const CString&) const
{
    // The member-wise copy shares the unit type, which the command does not own, and keeps both
    // ids.
    CBuildUnitCommand* pCopy = new CBuildUnitCommand(*this);
    pCopy->SetSessionName(CString());
    return pCopy;
}

bool CBuildUnitCommand::ClonesAsCopy() const { return true; }

bool CBuildUnitCommand::ReadsBackUnchanged() const
{
    const CUnitTypeDatabase* pDatabase = GetUnitTypeDatabase();
    // Repeats the lookup HandleToken makes, so a type whose name finds another entry, or none, is
    // reported as changed.
    const CUnitType* pRead = pDatabase->Find(_pType != nullptr ? _pType->GetTag() : CString());
    // A mercenary value of 0 or -7 would come back as -1, so only -1 and positive values pass.
    return TagReadsBackUnchanged(_country) && pRead == _pType && (_iMercenary > 0 || _iMercenary == -1);
}

bool CBuildUnitCommand::IsValid()
{
    // The new unit and subunit take the ids the poster drew: two different run-time ids that
    // no object holds, so that no order can take over another object's id.
    if (_idUnit == _idRegiment || !IsUnusedRuntimeId(_idUnit) || !IsUnusedRuntimeId(_idRegiment))
        return false;
    // The pirates and the natives pass (pirate ships are ordered for sea zones).
    if (IsPseudoCountry(_country))
        return true;
    // The province comes from the network: the tests below read it.
    if (_pType == nullptr || !_pType->IsValid() || !IsProvinceOfGame(_iProvince))
        return false;
    // The owner pays and is the country the tests ask.
    const CProvince& province = *GetGameState().GetProvince(_iProvince);
    // The tag is tested first, so a province without an owner gives null and the order is refused.
    const CCountry* pOwner = province.GetOwnerTag().NamesCountry() ? PeekCountry(province.GetOwnerTag()) : nullptr;
    if (pOwner == nullptr)
        return false;
    const bool bMercenary = _iMercenary > 0;
    // Stands before the split because both kinds must be affordable; a treasury equal to the cost
    // passes.
    if (pOwner->GetTreasury() < pOwner->GetUnitCost(_pType->GetCategory(), bMercenary))
        return false;
    // Recruitment: the owner may recruit the type here.
    if (!bMercenary)
        return pOwner->CanBuildUnit(province, *_pType) && province.CanRaiseUnitType(_pType);
    // A hire: the company's home is a province of the game and the pool offers one.
    const CTechnologyGroup* pGroup = pOwner->GetTechnologyGroup();
    // The home province arrives with the order and is checked before Execute looks it up. The pool
    // is counted for the owner's technology group, so an owner without a group cannot hire.
    return IsProvinceOfGame(_iMercenary) && pGroup != nullptr && GetMercenaryPool().GetCount(pGroup->GetId()) >= 1;
}

bool CBuildUnitCommand::MayComeFrom(std::uint32_t iMachineId) const
{
    // Both ids must belong to the sending machine; one id from another machine's range is enough
    // to refuse the order.
    return IsIdOfMachine(_idUnit, iMachineId) && IsIdOfMachine(_idRegiment, iMachineId);
}

bool CBuildUnitCommand::MayClientSend() const { return true; }

CCountryTag CBuildUnitCommand::GetOrderingCountry() const { return _country; }
