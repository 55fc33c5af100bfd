#include "country/distributionsetting.h"

#include "country/country.h"
#include "database/modifierkind.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "country/monarch.h"
#include "database/government.h"
#include "database/technologygroup.h"
#include "database/unittype.h"
#include "foundation/keywords.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "shell/soundsystem.h"

#include <vector>

namespace
{
    bool IsLocalPlayer(const CCountry& country)
    {
        const CCountryTag player = GetGameState().GetPlayerTag();
        return player.NamesCountry() && player.GetIndex() == country.GetTag().GetIndex();
    }

    // Newest enabled type first: a naval type of a higher index replaces the country's
    // current one; an empty category takes a type of no technology group. Land types
    // otherwise change only by the preferred-unit order.
    void UpdateUnitTypes(CCountry& country)
    {
        const CList<CUnitType*>& types = country.GetTechnology()->GetUnitTypes();
        std::vector<CUnitType*> apTypes(types.begin(), types.end());
        for (auto it = apTypes.rbegin(); it != apTypes.rend(); ++it)
        {
            CUnitType* pType = *it;
            const int iCategory = pType != nullptr ? pType->GetCategory() : -1;
            if (iCategory < 0 || iCategory >= CTechnologyLevel::CATEGORY_COUNT)
                continue;
            const CUnitType* pCurrent = country.GetUnitType(iCategory);
            if (pType->IsNaval() && pType->GetIndex() > pCurrent->GetIndex())
            {
                country.SetUnitType(iCategory, pType);
                continue;
            }
            const CTechnologyGroup* pGroup = pType->GetTechGroup();
            if (!pCurrent->IsValid() && (pGroup == nullptr || !pGroup->IsValid()))
                country.SetUnitType(iCategory, pType);
        }
    }

    void Announce(const CCountry& country, const CTechnologyTable& table, const CString& sEffect)
    {
        CSoundSystem* pSound = GetSoundSystem();
        const std::int32_t iSound = pSound->GetSoundId("techadvance", true);
        if (!pSound->IsPlaying(iSound))
            pSound->Play(iSound);
        const CGovernment* pGovernment = country.GetGovernment();
        const bool bFemale = country.GetMonarch() != nullptr && country.GetMonarch()->IsFemale();
        const CString& sTag = table.GetTag();
        // The bundled world names its tables without the "_tech" ending.
        const bool bLand = sTag == "land_tech" || sTag == "land";
        const bool bNaval = sTag == "naval_tech" || sTag == "naval";
        const char* pMessenger = bLand ? "MESSAGE_HEAD_MARS" : (bNaval ? "MESSAGE_HEAD_ADM" : "MESSAGE_HEAD_GOV");
        CList<CMessageValue> values;
        values.AddTail(CMessageValue::Plain("LEVEL", CString(country.GetTechnology()->GetLevel(&table))));
        values.AddTail(CMessageValue::Plain("TYPE", table.GetName()));
        values.AddTail(CMessageValue::Plain("TITLE", pGovernment != nullptr && pGovernment->IsValid() ? pGovernment->GetRulerTitle(bFemale) : CString()));
        values.AddTail(sEffect.IsEmpty() ? CMessageValue("BONUSEFFECT", "none") : CMessageValue::Plain("BONUSEFFECT", sEffect));
        values.AddTail(CMessageValue("EFFECT", CString("MESS_INFO_") + sTag));
        values.AddTail(CMessageValue("MESSENGER", pMessenger));
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        const CMessage message(pTypes->Find("TECH"), values, country.GetTag(), nullptr, CCountryTag(), sTag, NULL_ID);
        pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
    }
}

CFixedPoint CStabilitySetting::Invest(CFixedPoint fAmount)
{
    const CFixedPoint fPart = fAmount * GetValue();
    if (IsAtMaximum())
        return fPart;
    GetCountry()->AddStabilityInvestment(fPart + GetCountry()->GetModifierTotal(FindModifierKindIndex(_KEYWORD_STABILITY_INVESTMENT_)));
    return CFixedPoint(0);
}

bool CStabilitySetting::IsAtMaximum() const
{
    return GetCountry()->GetStability() >= CFixedPoint(3);
}

CFixedPoint CStabilitySetting::GetProgress() const
{
    return GetCountry()->GetStabilityInvestment() / GetCountry()->GetStabilityCost();
}

CFixedPoint CTechnologySetting::Invest(CFixedPoint fAmount)
{
    const CFixedPoint fPart = fAmount * GetValue();
    if (IsAtMaximum())
        return fPart;
    CCountry* pCountry = GetCountry();
    CTechnologyState* pState = pCountry->GetTechnology();
    // The announcement names what the level brings over what the country had before it.
    const bool bPlayer = IsLocalPlayer(*pCountry);
    const CString sEffect = bPlayer ? _pTable->GetLevel(pState->GetLevel(_pTable) + 1)->GetDescription(*pState, pCountry->GetTechnologyGroup())
                                    : CString();
    if (pState->Invest(_pTable, fPart + pCountry->GetModifierTotal(_pTable->GetInvestmentModifierKind())))
    {
        UpdateUnitTypes(*pCountry);
        if (bPlayer)
            Announce(*pCountry, *_pTable, sEffect);
    }
    return CFixedPoint(0);
}

bool CTechnologySetting::IsAtMaximum() const
{
    return GetCountry()->GetTechnology()->IsMaxLevel(_pTable);
}

CString CTechnologySetting::GetName() const
{
    return _pTable->GetTag();
}

CFixedPoint CTechnologySetting::GetProgress() const
{
    const CTechnologyState* pState = GetCountry()->GetTechnology();
    const CFixedPoint fCost = IsAtMaximum() ? CFixedPoint(0) : pState->GetCost(_pTable);
    return pState->GetInvestment(_pTable) / fCost;
}

int CTechnologySetting::GetLevel() const
{
    return GetCountry()->GetTechnology()->GetLevel(_pTable);
}
