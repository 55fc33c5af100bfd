// The break-up of a country whose rebels won.
#include "country/country.h"

#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "military/unit.h"
#include "military/war.h"
#include "province/province.h"

#include <vector>

// Carries out the collapse of this country in one pass, in an order where later steps rely on
// earlier ones. The player is told first, then the ruler, union, trade agreements and wars are
// dealt with. Next the owned provinces are settled: one held by another country goes to its
// occupier, while rebel-held ones and the capital return to this country. Foreign provinces it
// still controls then go back to their owners. Religion, stability and war exhaustion follow, and
// at the end the countries in the database are told that the war state changed.
void CCountry::BreakUp()
{
    CGameState& state = GetGameState();
    const CDate today = state.GetDate();
    const CCountryTag player = state.GetPlayerTag();

    const CCountry* pPlayer = PeekCountry(player);
    const CProvince* pCapital = GetCapitalProvince();
    const char* pType = nullptr;
    // The player's own collapse gets its own message type. For another country the player is told
    // only if its capital exists and the player has discovered it; otherwise pType stays null and
    // nothing is sent.
    if (player.NamesCountry() && player.GetIndex() == _tag.GetIndex())
        pType = "BREAKCOUNTRY";
    else if (player.NamesCountry() && pCapital != nullptr && pCapital->IsDiscoveredBy(player))
        pType = "BREAKCOUNTRYOTHER";
    if (pType != nullptr)
    {
        CList<CMessageValue> values = pPlayer != nullptr ? pPlayer->GetMessageValues() : CList<CMessageValue>();
        values.AddTail(CMessageValue("OTHER", _tag.GetText()));
        values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_CHAN"));
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        const CMessage message(pTypes->Find(pType), values, _tag, nullptr, _tag, CString(), NULL_ID);
        pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
    }

    OnNewMonarch();
    // A junior partner's new ruler is its own, and a personal union is one shared ruler: the
    // union ends (the start of a loaded game would share the senior's ruler again).
    LeaveUnionAsJunior();

    for (CRelation* pRelation : _apRelations)
    {
        if (pRelation != nullptr)
            pRelation->SetTradeAgreement(nullptr);
    }

    // The wars stay in the list; only their sides change.
    const std::vector<CWar*> apWars(state.GetActiveWars().begin(), state.GetActiveWars().end());
    const int iSelf = _tag.GetIndex();
    auto isSelf = [iSelf](const CCountryTag& tag) { return tag.GetIndex() == iSelf; };
    for (CWar* pWar : apWars)
    {
        // The else-if takes the country off one side at most, and a war it has no part in is left
        // untouched.
        if (pWar->GetAttackers().FindIf(isSelf) != nullptr)
            pWar->RemoveAttacker(_tag, true);
        else if (pWar->GetDefenders().FindIf(isSelf) != nullptr)
            pWar->RemoveDefender(_tag, true);
    }

    const CCountryTag rebels = GetCountryDatabase()->FindTag("REB");
    // Copies: handing provinces on changes the lists.
    const std::vector<int> aiOwned = _aiOwnedProvinces;
    for (int iId : aiOwned)
    {
        CProvince* pProvince = FindProvince(iId);
        if (pProvince == nullptr)
            continue;
        // Read before any handover, because the branches below decide by who held the province at
        // this moment.
        const CCountryTag controller = pProvince->GetControllerTag();
        const bool bCapital = iId == _iCapital;
        // The rebels' hold ends; the capital comes back (one held already is set again).
        if (controller.GetIndex() == rebels.GetIndex() || bCapital)
            pProvince->SetController(_tag, today, true);
        else if (controller.GetIndex() != _tag.GetIndex())
        {
            pProvince->ChangeOwner(controller, today, true);
            // An occupier without a core pays 2 badboy for each province gained this way, so three
            // such provinces cost it 6 in total.
            if (!pProvince->IsCore(controller))
            {
                if (CCountry* pOccupier = PeekCountry(controller))
                    pOccupier->AddBadboy(CFixedPoint(2));
            }
        }
        // Units are gathered first and deleted afterwards, so that no deletion can disturb the
        // unit list being walked. This runs for ceded provinces too.
        std::vector<CUnit*> apRebels;
        for (CUnit* pUnit : pProvince->GetUnits())
        {
            if (pUnit->GetOwnerTag().GetIndex() == rebels.GetIndex() && rebels.NamesCountry())
                apRebels.push_back(pUnit);
        }
        for (CUnit* pUnit : apRebels)
            state.DeleteUnit(pUnit);
    }

    // Copied only now, so that it reflects the handovers made by the loop above.
    const std::vector<int> aiControlled = _aiControlledProvinces;
    for (int iId : aiControlled)
    {
        CProvince* pProvince = FindProvince(iId);
        if (pProvince != nullptr && pProvince->GetOwnerTag().GetIndex() != _tag.GetIndex())
            pProvince->SetController(pProvince->GetOwnerTag(), today, true);
    }

    // Index 0 stands for no defender, as the reset below shows, so a country with index 0 must not
    // match here.
    if (_pReligion != nullptr && _pReligion->GetDefenderIndex() == _tag.GetIndex() && _tag.GetIndex() != 0)
        _pReligion->SetDefender("---", 0);

    // Set directly: no stability change, no messages.
    _fStability = CFixedPoint(3);
    _fWarExhaustion = CFixedPoint(0);

    CCountryDatabase* pCountries = GetCountryDatabase();
    for (int i = 0; i < pCountries->GetCount(); ++i)
    {
        if (CCountry* pCountry = pCountries->Get(i))
            pCountry->OnWarStateChanged();
    }
}
