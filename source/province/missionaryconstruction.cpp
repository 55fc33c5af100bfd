/*
 * Settles a missionary's work on its end date and describes it to the player until then.
 * GetTooltip and Complete both ask the country for its placement chance in the province, each at
 * the time of its own call, so the percent shown can differ from the one drawn against if the
 * chance has moved since. Complete draws once, sends the owner's message, and only then converts
 * the province or starts the revolt.
 */
#include "province/missionaryconstruction.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "foundation/fixedpoint.h"
#include "foundation/keywords.h"
#include "foundation/list.h"
#include "foundation/random.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "military/revolts.h"
#include "province/province.h"
#include "database/religiongroup.h"

namespace
{
    constexpr int RANDOM_MISSIONARY = 10;
}

CMissionaryConstruction::CMissionaryConstruction() = default;

CMissionaryConstruction::~CMissionaryConstruction() = default;

std::uint32_t CMissionaryConstruction::GetKindKeyword() const
{
    return _KEYWORD_MISSIONARY_CONSTRUCTION_;
}

CTooltip CMissionaryConstruction::GetTooltip(CProvince*) const
{
    const CCountry* pCountry = GetCountry().GetIndex() != 0 ? PeekCountry(GetCountry()) : nullptr;
    const CProvince* pProvince = GetProvince();
    const CFixedPoint fChance = pCountry != nullptr && pProvince != nullptr
                                    ? pCountry->GetMissionaryPlacementChance(*pProvince)
                                    : CFixedPoint(0);
    CText text = CTextRequest(__FILE__, __LINE__).GetText("MIS_CONST_TIP");
    // The chance is a fraction: 0.25 is shown as 25.
    text.SetArgument("CHANCE", (fChance * CFixedPoint(100)).ToInt());
    text.SetArgument("DATE", GetLocalizedEndDate());
    return CTooltip(Format(text), CString());
}

bool CMissionaryConstruction::Complete()
{
    CProvince* pProvince = GetProvince();
    CCountry* pCountry = GetCountry().GetIndex() != 0 ? PeekCountry(GetCountry()) : nullptr;
    if (pProvince == nullptr || pCountry == nullptr)
        return true;
    // One draw against the chance.
    const int iChance = (pCountry->GetMissionaryPlacementChance(*pProvince) * CFixedPoint(100)).ToInt();
    // The remainder of a non-negative draw lies between 0 and 99 and must be below the chance:
    // with 25, the values 0 to 24 succeed, and with 0 none does. The draw stands outside the
    // local-player test, so it is made whoever is playing.
    const bool bSuccess = GetRandom(RANDOM_MISSIONARY) % 100 < iChance;
    // The owner hears of it when it is the local player.
    const CCountryTag owner = pProvince->GetOwnerTag();
    if (IsLocalPlayer(owner))
    {
        CList<CMessageValue> values;
        if (const CCountry* pPlayer = PeekCountry(GetGameState().GetPlayerTag()))
            values = pPlayer->GetMessageValues();
        values.AddTail(CMessageValue::Plain("PROV", pProvince->GetName()));
        values.AddTail(CMessageValue::Plain("MESSENGER", GetMessageText("MESSAGE_HEAD_GOV")));
        SendMessage(bSuccess ? "MISSSUCC" : "MISSFAIL", values, owner, pProvince);
    }
    if (bSuccess)
    {
        // The culture follows a religion that annexes; then the religion itself.
        const CReligion* pPresent = pProvince->GetReligion();
        // This has to be asked of the old religion, before SetReligion puts the country's own in
        // its place.
        if (pPresent != nullptr && pPresent->MayAnnex())
            pProvince->SetCulture(pCountry->GetPrimaryCulture(), true);
        pProvince->SetReligion(pCountry->GetReligion(), true);
    }
    else
    {
        // A revolt of 1 + base tax / 3.
        const CFixedPoint fSize = CFixedPoint(1) + pProvince->GetBaseTax() / CFixedPoint(3);
        GetRevolts().StartRevolt(*pProvince, fSize.ToInt());
    }
    return true;
}

// The figure of the religion group of the country's state religion.
CString CMissionaryConstruction::GetModelName() const
{
    const CCountry* pCountry = GetCountry().GetIndex() != 0 ? PeekCountry(GetCountry()) : nullptr;
    const CReligion* pReligion = pCountry != nullptr ? pCountry->GetReligion() : nullptr;
    if (pReligion == nullptr || pReligion->GetGroup() == nullptr)
        return CString();
    // A group named "eastern" would give "eastern_missionary".
    return pReligion->GetGroup()->GetName() + "_missionary";
}
