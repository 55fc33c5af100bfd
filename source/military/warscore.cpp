// The war score of one country against another in their war, its text for the peace
// window, and the war's name. Nothing here is stored: every call reads the war and the map.
#include "military/war.h"

#include <algorithm>

#include "country/country.h"
#include "country/numberwords.h"
#include "database/countrydatabase.h"
#include "foundation/text.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "shell/qevsettings.h"
#include "history/battleresult.h"
#include "province/province.h"

namespace
{
    // Tags are matched by country index alone, and the search walks the list, so an empty side
    // includes nobody.
    bool Includes(const CList<CCountryTag>& side, int iIndex)
    {
        return side.FindIf([iIndex](const CCountryTag& tag) { return tag.GetIndex() == iIndex; }) != nullptr;
    }

    bool Leads(const CList<CCountryTag>& side, const CCountryTag& tag)
    {
        // The empty test must come first because the head node is dereferenced. The leader is
        // simply whoever stands at the head, so the order of the side lists matters to every
        // score.
        return !side.IsEmpty() && side.GetHead()->GetValue().GetIndex() == tag.GetIndex();
    }

    // Null when there is no database or the tag's index is 0 or below. Callers treat that as a
    // country without provinces: ControlledBy gives an empty list and IsFullyOccupied gives true.
    const CCountry* CountryOf(const CCountryTag& tag)
    {
        const CCountryDatabase* pCountries = PeekCountryDatabase();
        return pCountries != nullptr && tag.GetIndex() > 0 ? pCountries->GetCountry(tag) : nullptr;
    }

    const std::vector<int>& ControlledBy(const CCountryTag& tag)
    {
        // The function returns a reference, so the empty result needs a static vector that
        // outlives the call.
        static const std::vector<int> s_aiNone;
        const CCountry* pCountry = CountryOf(tag);
        return pCountry != nullptr ? pCountry->GetControlledProvinces() : s_aiNone;
    }

    // Held by p's side when p leads it, by p alone otherwise.
    bool IsHeldBy(const CCountryTag& holder, const CCountryTag& p, const CList<CCountryTag>& side)
    {
        // Scoring against a leader thus concerns the whole side, while for a lesser member what
        // its allies hold does not count.
        return Leads(side, p) ? Includes(side, holder.GetIndex()) : holder.GetIndex() == p.GetIndex();
    }

    // One battle's weight: both sides' loss shares times 4, at most 1.
    CFixedPoint BattleWeight(const CBattleResult& battle)
    {
        // Loss shares of 0.10 and 0.05 give 0.15 * 4 = 0.6; shares adding up to 0.25 or more reach
        // the cap of 1.
        CFixedPoint fWeight = (battle.GetAttacker().GetLossFraction() + battle.GetDefender().GetLossFraction()) * CFixedPoint(4);
        return std::min(fWeight, CFixedPoint(1));
    }

    // With one decimal, rounded half away from zero; "+" in front of a value above 0.
    CString SignedOneDecimal(CFixedPoint fValue)
    {
        // The raw value counts thousandths, so adding 50 before the division by 100 rounds to
        // tenths: raw 250 becomes 300 / 100 = 3, shown as "+0.3". The plus follows the raw value
        // but the minus the rounded one, so raw 30 shows "+0.0" and raw -30 plain "0.0".
        const std::int32_t iRaw = fValue.GetRaw();
        const std::int32_t iTenths = (iRaw >= 0 ? iRaw + 50 : iRaw - 50) / 100;
        const std::int32_t iMagnitude = iTenths < 0 ? -iTenths : iTenths;
        CString sText = iRaw > 0 ? CString("+") : iTenths < 0 ? CString("-") : CString();
        return sText + CString(iMagnitude / 10) + "." + CString(iMagnitude % 10);
    }

    CString Localised(const char* pKey) { return GetMessageText(pKey); }
}

// Two conditions must hold: each city q owns is controlled by p's side (or p), and q controls no
// city anywhere, its own or a foreign one. Provinces that are not cities never prevent full
// occupation, and a q without any city counts as fully occupied.
bool CWar::IsFullyOccupied(const CCountryTag& p, const CList<CCountryTag>& side, const CCountryTag& q)
{
    const CCountry* pCountry = CountryOf(q);
    if (pCountry == nullptr)
        return true;
    for (int iId : pCountry->GetOwnedProvinces())
    {
        const CProvince* pProvince = CProvince::FindProvince(iId);
        if (pProvince != nullptr && pProvince->IsCity() && !IsHeldBy(pProvince->GetControllerTag(), p, side))
            return false;
    }
    // Checked separately because a city q has taken from someone else is missing from its owned
    // list, yet still keeps it from being fully occupied.
    for (int iId : pCountry->GetControlledProvinces())
    {
        const CProvince* pProvince = CProvince::FindProvince(iId);
        if (pProvince != nullptr && pProvince->IsCity())
            return false;
    }
    return true;
}

// Callers pass the provinces one country controls, and the test here is on the owner. The sum is
// therefore the value of what that country has taken from p or p's side.
int CWar::SumHeldProvinceValue(const std::vector<int>& aiProvinces, const CCountryTag& p, const CList<CCountryTag>& side)
{
    int iSum = 0;
    for (int iId : aiProvinces)
    {
        const CProvince* pProvince = CProvince::FindProvince(iId);
        if (pProvince != nullptr && IsHeldBy(pProvince->GetOwnerTag(), p, side))
            iSum += pProvince->GetWarScoreValue();
    }
    return iSum;
}

int CWar::CalcBattleScore() const
{
    CFixedPoint fTotal(0);
    for (const CBattleResult* pBattle : GetBattleResults())
    {
        if (pBattle->GetAttackerWon())
            fTotal += BattleWeight(*pBattle);
        else
            fTotal -= BattleWeight(*pBattle);
    }
    // The weights are added as fractions and converted once at the end, so that small battles add
    // up: four won at 0.25 each make 1, where converting each by itself would lose them.
    return fTotal.ToInt();
}

int CWar::CalcWarScore(const CCountryTag& a, const CCountryTag& b) const
{
    // Both leaders are read below: without them there is nothing to score.
    if (!HasBothSides())
        return 0;
    // From here x is the attacking party and y the defending one, whichever way round the caller
    // asked. Terms are worked out from x's view and multiplied by s, which turns them to a's view.
    const bool bAttacker = IsAttacker(a);
    const CCountryTag x = bAttacker ? a : b;
    const CCountryTag y = bAttacker ? b : a;
    const int s = bAttacker ? 1 : -1;
    const bool bXLeads = Leads(_attackers, x);
    const bool bYLeads = Leads(_defenders, y);
    // With a defending, s is -1, so x wholly occupied by y's side gives -100 * -1 = 100 for a.
    // This test runs first and decides if both occupations hold.
    if (IsFullyOccupied(y, _defenders, x))
        return -100 * s;
    if (IsFullyOccupied(x, _attackers, y))
        return 100 * s;
    int iScore = 0;
    // Battles count only between the two leaders. They are capped before provinces are added: a
    // battle score of 120 becomes 100, and 30 points of lost provinces then leave 70, not 90.
    if (bXLeads && bYLeads)
        iScore = std::clamp(CalcBattleScore() * s, -100, 100);
    // What the defenders hold of x's land counts against x. With 12 points held by the defenders
    // and 5 by the attackers, an attacking a gets -12 + 5 = -7 and a defending a gets 7.
    if (bYLeads)
    {
        for (const CCountryTag& defender : _defenders)
            iScore -= s * SumHeldProvinceValue(ControlledBy(defender), x, _attackers);
    }
    else
    {
        iScore -= s * SumHeldProvinceValue(ControlledBy(y), x, _attackers);
    }
    if (bXLeads)
    {
        for (const CCountryTag& attacker : _attackers)
            iScore += s * SumHeldProvinceValue(ControlledBy(attacker), y, _defenders);
    }
    else
    {
        iScore += s * SumHeldProvinceValue(ControlledBy(x), y, _defenders);
    }
    // Keeps 100 and -100 reserved for the full occupation returns above.
    return std::clamp(iScore, -99, 99);
}

// Uses the same owner test as SumHeldProvinceValue, so the listed provinces are those summed into
// the score; change both together.
CString CWar::GetProvinceScoreText(const std::vector<int>& aiProvinces, const CCountryTag& p, const CList<CCountryTag>& side,
                                   int iSign)
{
    CString sText;
    for (int iId : aiProvinces)
    {
        const CProvince* pProvince = CProvince::FindProvince(iId);
        if (pProvince == nullptr || !IsHeldBy(pProvince->GetOwnerTag(), p, side))
            continue;
        sText += SignedOneDecimal(CFixedPoint(pProvince->GetWarScoreValue() * iSign)) + "%: " + pProvince->GetName() + "\n";
    }
    return sText;
}

// Each battle is shown with its own fraction and without the cap on the total, so these lines need
// not add up to the whole number used in the score.
CString CWar::GetBattleScoreText(int iSign) const
{
    CString sText;
    for (const CBattleResult* pBattle : GetBattleResults())
    {
        CFixedPoint fWeight = BattleWeight(*pBattle);
        if (!pBattle->GetAttackerWon())
            fWeight = -fWeight;
        fWeight *= CFixedPoint(iSign);
        sText += SignedOneDecimal(fWeight) + "%: " + Localised("BATTLE_OF") + " " + pBattle->GetName() + "\n";
    }
    return sText;
}

// Follows the same choice of sides, signs and branches as CalcWarScore, and must stay in step with
// it for the lines to explain the number.
CString CWar::GetWarScoreText(const CCountryTag& a, const CCountryTag& b) const
{
    if (!HasBothSides())
        return CString();
    const bool bAttacker = IsAttacker(a);
    const CCountryTag x = bAttacker ? a : b;
    const CCountryTag y = bAttacker ? b : a;
    const int s = bAttacker ? 1 : -1;
    const bool bXLeads = Leads(_attackers, x);
    const bool bYLeads = Leads(_defenders, y);
    if (IsFullyOccupied(y, _defenders, x) || IsFullyOccupied(x, _attackers, y))
        return CString();
    CString sText;
    if (bXLeads && bYLeads)
        sText += GetBattleScoreText(s);
    if (bYLeads)
    {
        for (const CCountryTag& defender : _defenders)
            sText += GetProvinceScoreText(ControlledBy(defender), x, _attackers, -s);
    }
    else
    {
        sText += GetProvinceScoreText(ControlledBy(y), x, _attackers, -s);
    }
    if (bXLeads)
    {
        for (const CCountryTag& attacker : _attackers)
            sText += GetProvinceScoreText(ControlledBy(attacker), y, _defenders, s);
    }
    else
    {
        sText += GetProvinceScoreText(ControlledBy(x), y, _defenders, s);
    }
    return sText;
}

CString CWar::GetOrderText(int iOrder)
{
    if (iOrder < 2)
        return CString();
    return CString(iOrder) + Localised(GetOrdinalSuffixKey(iOrder)) + " ";
}

// The names are built from the side lists, so the members must have joined first; an empty side
// supplies a default tag. A succession war ignores bCasusBelli.
void CWar::CreateName(bool bSuccession, bool bCasusBelli)
{
    const char* pKey = bSuccession ? "SUCCESSION_WAR_NAME" : bCasusBelli ? "NORMAL_WAR_NAME" : "AGRESSION_WAR_NAME";
    const CCountryTag first = _attackers.IsEmpty() ? CCountryTag() : _attackers.GetHead()->GetValue();
    const CCountryTag second = _defenders.IsEmpty() ? CCountryTag() : _defenders.GetHead()->GetValue();
    CCountryTag target;
    // The target is taken from the second attacker, hence the need for two; otherwise the tag
    // stays at its default.
    if (bSuccession && _attackers.GetCount() >= 2)
        target = _attackers.GetHead()->GetNext()->GetValue();
    auto compose = [&](int iOrder) {
        CText text = CTextRequest(__FILE__, __LINE__).GetText(pKey);
        text.SetArgument("FIRST", first.GetAdjective());
        text.SetArgument("SECOND", second.GetAdjective());
        text.SetArgument("TARGET", target.GetAdjective());
        text.SetArgument("ORDER", GetOrderText(iOrder));
        return text.GetString(GetQevSettings().GetLanguage());
    };
    const CGameState& state = GetGameState();
    // Kept to detect a pattern that ignores ORDER: its second composition equals this one, and the
    // loop then prefixes the order text itself.
    const CString sFirst = compose(1);
    for (int iOrder = 1;; ++iOrder)
    {
        CString sName = compose(iOrder);
        // A pattern without the order would repeat itself for ever: the order goes in front.
        if (iOrder >= 2 && sName == sFirst)
            sName = GetOrderText(iOrder) + sFirst;
        // The loop ends only here, at the lowest order whose name is free; this relies on each
        // order giving a different text.
        if (!state.IsWarNameUsed(sName))
        {
            SetName(sName);
            return;
        }
    }
}
