/*
 * Splits a country that does not exist off another one and ties the two by a vassal agreement.
 * Execute first gathers the provinces to release, then hands them to the revolt code, and only
 * afterwards builds the agreement and adjusts relations, government and monarch. Both tags are
 * resolved through the game state, and IsValid guards those lookups.
 */
#include "command/createvassalcommand.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "country/relation.h"
#include "country/vassal.h"
#include "database/government.h"
#include "database/religion.h"
#include "military/diplomacy.h"
#include "military/revolts.h"
#include "province/province.h"

#include <memory>
#include <vector>

CCreateVassalCommand::CCreateVassalCommand() : CCommand(_TYPE_, false, 0, 0) {}

CCreateVassalCommand::CCreateVassalCommand(const CCountryTag& from, const CCountryTag& to)
    : CCommand(_TYPE_, false, 0, 0), _from(from), _to(to)
{
}

void CCreateVassalCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    WriteCountryTag(writer, _KEYWORD_FROM_, _from);
    WriteCountryTag(writer, _KEYWORD_TO_, _to);
}

void CCreateVassalCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_FROM_:
        _from = ReadCountryTag(reader);
        break;
    case _KEYWORD_TO_:
        _to = ReadCountryTag(reader);
        break;
    default:
        CCommand::HandleToken(reader, iKey);
        break;
    }
}

void CCreateVassalCommand::Execute()
{
    // Tested again because the released country may have come into existence since the order was
    // posted. It also proves both pointers below non-null, which is why they are used without a
    // test.
    if (!IsValid())
        return;
    CGameState& state = GetGameState();
    CCountry* pFrom = state.GetCountry(_from.GetIndex());
    CCountry* pTo = state.GetCountry(_to.GetIndex());
    std::vector<CProvince*> apProvinces;
    for (int iCore : pFrom->GetCores())
    {
        // The overlord keeps his capital even when it is a core of the released country. With
        // cores 0, 12 and 30 and the capital in 30, only 12 goes on to the next test.
        if (iCore <= 0 || iCore >= state.GetProvinceCount() || iCore == pTo->GetCapital())
            continue;
        CProvince* pProvince = state.GetProvince(iCore);
        // Owner and controller must both be the overlord, so a province occupied by someone else
        // is not released.
        if (pProvince->GetOwnerTag().GetIndex() == _to.GetIndex() &&
            pProvince->GetControllerTag().GetIndex() == _to.GetIndex())
            apProvinces.push_back(pProvince);
    }
    // Releasing three provinces adds -3 badboy. The reduction is left out when the released
    // country has a religion whose MayAnnex is true; having no religion counts as not annexable.
    if (pFrom->GetReligion() == nullptr || !pFrom->GetReligion()->MayAnnex())
        pTo->AddBadboy(-CFixedPoint(static_cast<int>(apProvinces.size())));
    GetRevolts().IndependenceRevolt(_from, apProvinces);

    // The relation and the diplomacy are handed the same shared object, and it is activated only
    // after both have received it. The overlord goes first in Set.
    std::shared_ptr<CDiplomaticAgreement> pVassal = std::make_shared<CVassal>();
    pVassal->Set(_to, _from, GetGameDate());
    if (CRelation* pRelation = pTo->GetRelation(_from.GetIndex()))
        pRelation->SetSubjectAgreement(pVassal);
    state.GetDiplomacy().AddRelation(pVassal, false);
    pVassal->Activate();

    pTo->ChangeRelation(_from, CFixedPoint(500));
    const CGovernment* pOwn = pFrom->GetGovernment();
    CGovernment* pOverlords = pTo->GetGovernment();
    // The overlord's government is passed on only if it is religious and the vassal's own is not.
    // A vassal without a government counts as not religious.
    if ((pOwn == nullptr || !pOwn->IsReligious()) && pOverlords != nullptr && pOverlords->IsReligious())
        pFrom->SetGovernment(pOverlords, true);
    // Comes after the government is settled, so the new monarch's handling meets the final one.
    pFrom->OnNewMonarch();
}

std::uint32_t CCreateVassalCommand::GetType() const { return _TYPE_; }

bool CCreateVassalCommand::IsLobbyCommand() const { return false; }

CCommand* CCreateVassalCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

bool CCreateVassalCommand::IsValid()
{
    const int iCount = GetGameState().GetCountryCount();
    if (!_from.NamesCountry() || !_to.NamesCountry() || _from.GetIndex() >= iCount || _to.GetIndex() >= iCount ||
        GetGameState().GetCountry(_to.GetIndex()) == nullptr)
        return false;
    const CCountry* pFrom = GetGameState().GetCountry(_from.GetIndex());
    // The released country needs an entry in the game but must not exist yet.
    return pFrom != nullptr && !pFrom->Exists();
}

bool CCreateVassalCommand::MayClientSend() const { return true; }

// The releasing overlord gives the order; the released country has no say.
CCountryTag CCreateVassalCommand::GetOrderingCountry() const { return _to; }
