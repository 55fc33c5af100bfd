#include "ai/aiplayer.h"

#include "ai/aiking.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "diplomacy/diplomaticaction.h"
#include "gamestate/gamestate.h"
#include "military/unit.h"

namespace
{
    // The outlaws think nothing of their own.
    bool IsOutlaw(const CCountryTag& tag)
    {
        const CString sText = tag.GetText();
        return sText == "REB" || sText == "NAT" || sText == "PIR";
    }
}

CAIPlayer::CAIPlayer(const CCountryTag& tag) : _tag(tag), _pKing(new CAIKing(tag))
{
    _pKing->RegisterWithNewId();
}

CAIPlayer::~CAIPlayer()
{
    if (_bKingSpawned)
        _pKing->Shutdown();
    delete _pKing;
}

void CAIPlayer::SpawnKing()
{
    if (_bKingSpawned)
        return;
    _bKingSpawned = true;
    _pKing->SpawnChildren();
}

void CAIPlayer::DailyUpdate()
{
    CCountry* pCountry = PeekCountry(_tag);
    if (pCountry == nullptr || !pCountry->Exists() || IsOutlaw(_tag))
        return;
    for (CUnit* pUnit : pCountry->GetUnits())
        pUnit->FillAISubUnitList();
    _pKing->DailyUpdate();
    // The King's day may have ended units: the country's list holds only live ones.
    for (CUnit* pUnit : pCountry->GetUnits())
        pUnit->ClearAISubUnitList();
    AnswerPendingProposals(*pCountry, GetGameState().GetAnswerRandom());
}

void CAIPlayer::MonthlyUpdate() {}

void CAIPlayer::OnTreasuryChanged(float fChange)
{
    if (fChange > 0.0f)
        _pKing->AddMoney(fChange);
    else
        _pKing->SubMoney(-fChange);
}
