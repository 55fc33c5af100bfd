/*
 * Reads a spy action from its block and computes its cost and chances for a given target. The
 * caller passes in the modifier values, so the calculations look up no country or province. Both
 * chances are worked out in raw thousandths and go through ToChance, which gives whole percents.
 */
#include "database/spyaction.h"

#include "database/databasekey.h"
#include "database/databasetext.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "shell/qevsettings.h"

#include <cstdint>
#include <cstdio>

namespace
{
    // A chance in raw thousandths as percent, clamped to 1..99, truncated; exact and the
    // same on every machine.
    int ToChance(std::int64_t iRaw)
    {
        // Raw 10 and 990 are the limits that divide to 1 and 99: raw 567 gives 56, and raw -200 is
        // lifted to 10 and gives 1.
        if (iRaw < 10)
            iRaw = 10;
        if (iRaw > 990)
            iRaw = 990;
        return static_cast<int>(iRaw / 10);
    }
}

CSpyAction::CSpyAction(const CString& sTag)
    : _sTag(sTag), _bNeedsCapital(false), _bNeedsPort(false), _iKeyword(AddKeyword(sTag)), _iDifficulty(0),
      _iCost(0), _iBadboy(0)
{
}

CSpyAction::~CSpyAction() = default;

void CSpyAction::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TRIGGER_:
        // A repeated block replaces the earlier one. Without a maker the result is null, which
        // IsPossible takes as no conditions.
        _pConditions = ReadScriptConditions(reader);
        break;
    case _KEYWORD_EFFECT_:
        _pEffects = ReadScriptEffects(reader);
        break;
    case _KEYWORD_COST_:
        _iCost = reader.GetValue().GetText().ToInt();
        break;
    case _KEYWORD_DIFFICULTY_:
        _iDifficulty = reader.GetValue().GetText().ToInt();
        break;
    case _KEYWORD_BADBOY_:
        _iBadboy = reader.GetValue().GetText().ToInt();
        break;
    case _KEYWORD_PRESTIGE_:
        reader.ReadFixedPoint(_fPrestige);
        break;
    case _KEYWORD_CAPITAL_:
        _bNeedsCapital = IsYesValue(reader);
        break;
    case _KEYWORD_PORT_:
        _bNeedsPort = IsYesValue(reader);
        break;
    default:
        reader.SkipValue();
        break;
    }
}

CString CSpyAction::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

CString CSpyAction::GetDesc() const
{
    return GetDatabaseText(_sTag + "_desc", __FILE__, __LINE__);
}

int CSpyAction::GetCost(CFixedPoint fSpiesCost) const
{
    // A base cost of 25 with a modifier of 0.1 gives 27.5, truncated to 27.
    return (CFixedPoint(_iCost) * (CFixedPoint(1) + fSpiesCost)).ToInt();
}

int CSpyAction::GetSuccessChance(bool bIsOwnersCapital, bool bHasPort, CFixedPoint fGlobalDefence,
                                 CFixedPoint fLocalDefence) const
{
    // 0 is kept for a target that does not qualify, since ToChance never goes below 1.
    if (_bNeedsCapital && !bIsOwnersCapital)
        return 0;
    if (_bNeedsPort && !bHasPort)
        return 0;
    // Each point of difficulty takes off ten percent. Difficulty 3 with defences of 0.1 and 0.05
    // leaves 1000 - 300 - 100 - 50 = 550, so 55 percent.
    const std::int64_t iRaw = 1000 - 100 * static_cast<std::int64_t>(_iDifficulty) - fGlobalDefence.GetRaw()
        - fLocalDefence.GetRaw();
    return ToChance(iRaw);
}

int CSpyAction::GetDiscoveryChance(CFixedPoint fControllerEfficiency, CFixedPoint fActorEfficiency)
{
    // Equal efficiencies give 50 percent. A controller at 0.2 against an actor at 0.35 gives 500 +
    // 200 - 350 = 350, so 35 percent.
    return ToChance(500 + static_cast<std::int64_t>(fControllerEfficiency.GetRaw()) - fActorEfficiency.GetRaw());
}

bool CSpyAction::IsPossible(const CCountryTag& actor, int iProvince) const
{
    // The capital and port needs are not tested here; they show only as a success chance of 0.
    return _pConditions == nullptr || _pConditions->Holds(actor, iProvince);
}

CString CSpyAction::GetCostText(int iCost, int iSuccessChance, int iDiscoveryChance) const
{
    const CTextForm& form = GetQevSettings().GetLanguage();
    char acCost[32];
    // The cost goes in as text without decimals, the chances as integers. The buffer has ample
    // room for an int.
    std::snprintf(acCost, sizeof(acCost), "%.0f", static_cast<double>(iCost));
    CText cost = CTextRequest(__FILE__, __LINE__).GetText("SPYCOST");
    cost.SetArgument("COST", CString(acCost));
    CText success = CTextRequest(__FILE__, __LINE__).GetText("SPYSUCCESS");
    success.SetArgument("CHANCE", static_cast<std::int32_t>(iSuccessChance));
    CText discovery = CTextRequest(__FILE__, __LINE__).GetText("SPYDISCOVER");
    discovery.SetArgument("CHANCE", static_cast<std::int32_t>(iDiscoveryChance));
    return GetDesc() + "\n" + "\n" + cost.GetString(form) + "\n" + success.GetString(form) + "\n"
        + discovery.GetString(form);
}
