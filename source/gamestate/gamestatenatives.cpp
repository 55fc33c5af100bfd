// Native uprisings: the monthly test over the colonised provinces, and the uprising itself,
// which turns a province's whole native population into an army of the natives' country.
#include "gamestate/gamestate.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/nativetype.h"
#include "database/unittype.h"
#include "foundation/random.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "military/army.h"
#include "military/regiment.h"
#include "military/revolts.h"
#include "province/province.h"

#include <algorithm>
#include <cstdint>

namespace
{
    constexpr int RANDOM_CALLER_NATIVES = 19;
    constexpr int UPRISING_ROLL = 2000;
}

void CGameState::CheckNativeUprisings()
{
    for (int i = 0; i < GetProvinceCount(); ++i)
    {
        CProvince* pProvince = GetProvince(i);
        if (pProvince == nullptr || pProvince->GetNativeSize() <= CFixedPoint(0)
            || !pProvince->GetOwnerTag().NamesCountry())
            continue;
        // Wide arithmetic: ferocity and hostileness come from data files, and the square of a
        // large value must not overflow into a negative chance.
        std::int64_t iHostile = static_cast<std::int64_t>(pProvince->GetNativeHostileness()) - 4;
        if (iHostile > 0)
            iHostile /= 2;
        std::int64_t iChance = iHostile + pProvince->GetNativeFerocity();
        if (iChance > 0)
            iChance *= iChance;
        // One draw per taking part province, whatever the chance, so every machine draws alike.
        const int iRoll = GetRandom(RANDOM_CALLER_NATIVES) % UPRISING_ROLL;
        if (iRoll < iChance)
            NativeUprising(pProvince, true);
    }
}

void CGameState::NativeUprising(CProvince* pProvince, bool bWithMessage)
{
    if (pProvince == nullptr)
        return;
    CCountryDatabase* pCountries = PeekCountryDatabase();
    if (pCountries == nullptr)
        return;
    const CCountryTag natives = pCountries->FindTag("NAT");
    if (!natives.NamesCountry())
        return;
    CCountry* pNatives = pCountries->GetCountry(natives);
    if (pNatives == nullptr)
        return;

    // Native size 45 gives 4.5: one regiment of strength 1.0 per 10 natives.
    CFixedPoint fStrength = pProvince->GetNativeSize() * CFixedPoint(100) / CFixedPoint(1000);
    const CFixedPoint fMinimum = CFixedPoint::FromRaw(100);
    if (fStrength < fMinimum)
        fStrength = fMinimum;

    const CUnitType* pUnitType = pProvince->GetNativeType()->GetUnitType();
    if (pUnitType == nullptr || !pUnitType->IsValid())
        return;

    CArmy* pArmy = new CArmy();
    pArmy->Register(CRevolts::NewUnitId(), CString());
    pArmy->SetName(GetMessageText("NATIVE_UPRISING"));
    pNatives->AddUnit(pArmy);
    pArmy->PlaceModel(pProvince);
    pArmy->UpdateGraphics();

    const CString sRegimentName = pProvince->GetName() + " " + GetMessageText("NATIVE_REG_NAME");
    const CFixedPoint fFull(1);
    while (fStrength > CFixedPoint(0))
    {
        CRegiment* pRegiment = new CRegiment();
        pRegiment->Register(CRevolts::NewUnitId(), CString());
        pRegiment->SetStrength(std::min(fStrength, fFull));
        pRegiment->SetName(sRegimentName);
        pRegiment->SetUnitType(pUnitType);
        pRegiment->SetHome(pProvince);
        pArmy->AddSubUnit(pRegiment);
        fStrength -= fFull;
    }

    pProvince->SetNativeSize(CFixedPoint(0), false);
    GetCombatManager().OnUnitEnteredProvince(pArmy, pProvince);

    // Only the local player who controls the province hears of it; no player, no message.
    const CCountryTag player = GetPlayerTag();
    if (!bWithMessage || player.IsNull() || pProvince->GetControllerTag().GetIndex() != player.GetIndex())
        return;
    const CCountryTag owner = pProvince->GetOwnerTag();
    CList<CMessageValue> values;
    if (owner.NamesCountry())
    {
        if (const CCountry* pOwner = pCountries->GetCountry(owner))
            values = pOwner->GetMessageValues();
    }
    values.AddTail(CMessageValue("PROVINCE", pProvince->GetName()));
    values.AddTail(CMessageValue("MESSENGER", GetMessageText("MESSAGE_HEAD_MARS")));
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    const CMessage message(pTypes->Find("NATIVERISING"), values, owner, pProvince, CCountryTag(), CString(), NULL_ID);
    pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
}
