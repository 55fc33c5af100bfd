/*
 * Holds the terms of a peace, prices them against the war score, lists what may be demanded and
 * puts the terms into words. The demand flag decides who gives and who receives, and GetReceiver
 * and GetGiver turn proposer and recipient into those roles. BuildSides fills two working lists
 * from the current war; the functions that list choices call it themselves, while
 * GetProvinceReceiver relies on an earlier call. UpdateEnforceable compares GetCost with the war
 * score and stores the result in the offer. Provinces stay plain ids until a price, a choice or a
 * text needs them.
 */
#include "diplomacy/peaceoffer.h"

#include "command/commandfields.h"
#include "country/country.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/government.h"
#include "database/religion.h"
#include "diplomacy/diplomacysupport.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "military/war.h"
#include "province/province.h"

#include <algorithm>

using namespace DiplomacySupport;

namespace
{
    // The score must be above this, so 41 is the lowest that can enforce a demand.
    constexpr int ENFORCEABLE_SCORE = 40;

    // A value that does not read counts as no, so a damaged line clears the flag rather than
    // keeping its old state.
    bool ReadYes(CPersistentReader& reader)
    {
        bool bValue = false;
        return reader.ReadBool(bValue) && bValue;
    }

    bool SameTag(const CCountryTag& a, const CCountryTag& b) { return a.GetIndex() == b.GetIndex(); }

    // Compares in order. Passing both ends makes lists of different length unequal instead of
    // reading past the shorter one.
    bool SameTags(const std::vector<CCountryTag>& a, const std::vector<CCountryTag>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameTag);
    }

    // Removes one entry at most: a value added twice is still there once afterwards, and a value
    // not found changes nothing.
    template <typename TValue, typename TEqual>
    void EraseFirst(std::vector<TValue>& aValues, const TEqual& equal)
    {
        const auto it = std::find_if(aValues.begin(), aValues.end(), equal);
        if (it != aValues.end())
            aValues.erase(it);
    }

    // Appends without clearing; BuildSides empties both lists before it copies.
    void CopyInto(const CList<CCountryTag>& from, CList<CCountryTag>& to)
    {
        for (const CCountryTag& tag : from)
            to.AddTail(tag);
    }

    CString ProvinceNames(const std::vector<int>& aiProvinces)
    {
        CList<int> provinces;
        for (int iId : aiProvinces)
            provinces.AddTail(iId);
        return FormatProvinceList(provinces);
    }

    CString CountryNames(const std::vector<CCountryTag>& aTags)
    {
        CList<CCountryTag> tags;
        for (const CCountryTag& tag : aTags)
            tags.AddTail(tag);
        return FormatCountryList(tags);
    }
}

CPeaceOffer::CPeaceOffer() = default;

// The flags and the treasury are written even when unset, while a list writes one line per entry
// and nothing when empty. A new term needs a line here and in HandleToken, Assign, HasSameTerms
// and IsWhitePeace.
void CPeaceOffer::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteBool(_KEYWORD_DEMAND_, _bDemand);
    writer.WriteBool(_KEYWORD_ANNEX_, _bAnnex);
    writer.WriteBool(_KEYWORD_BETTER_, _bBetter);
    writer.WriteBool(_KEYWORD_RELIGION_, _bReligion);
    writer.WriteBool(_KEYWORD_VASSAL_, _bVassal);
    writer.WriteBool(_KEYWORD_UNION_, _bUnion);
    writer.WriteInt(_KEYWORD_TREASURY_, _iTreasury);
    for (int iId : _aiProvinces)
        writer.WriteInt(_KEYWORD_PROVINCE_, iId);
    for (int iId : _aiCores)
        writer.WriteInt(_KEYWORD_CORE_, iId);
    for (const CCountryTag& tag : _aReleasedVassals)
        WriteCountryTag(writer, _KEYWORD_RELEASEVASSAL_, tag);
    for (const CCountryTag& tag : _aCountries)
        WriteCountryTag(writer, _KEYWORD_COUNTRY_, tag);
}

// Keys may come in any order. Repeated list keys add up, so reading into an offer that already
// holds entries extends its lists; a flag or the treasury takes the last value read.
void CPeaceOffer::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    std::int32_t iValue = 0;
    switch (iKey)
    {
    case _KEYWORD_DEMAND_: _bDemand = ReadYes(reader); break;
    case _KEYWORD_ANNEX_: _bAnnex = ReadYes(reader); break;
    case _KEYWORD_BETTER_: _bBetter = ReadYes(reader); break;
    case _KEYWORD_RELIGION_: _bReligion = ReadYes(reader); break;
    case _KEYWORD_VASSAL_: _bVassal = ReadYes(reader); break;
    case _KEYWORD_UNION_: _bUnion = ReadYes(reader); break;
    // Read as sent: a negative sum is refused where the terms are checked, not mended here.
    case _KEYWORD_TREASURY_: _iTreasury = reader.ReadInt(iValue) ? iValue : -1; break;
    // The -1 stays in the list, so such an offer does not count as a white peace.
    case _KEYWORD_PROVINCE_:
    case _KEYWORD_CORE_:
        // An id that does not read names no province.
        (iKey == _KEYWORD_PROVINCE_ ? _aiProvinces : _aiCores).push_back(reader.ReadInt(iValue) ? iValue : -1);
        break;
    case _KEYWORD_RELEASEVASSAL_: _aReleasedVassals.push_back(ReadCountryTag(reader)); break;
    case _KEYWORD_COUNTRY_: _aCountries.push_back(ReadCountryTag(reader)); break;
    // The value of an unknown key must be consumed, or it would be taken for the next key.
    default: reader.SkipValue(); break;
    }
}

// AddProvince does not look for duplicates, so HasProvince can still be true after one removal.
void CPeaceOffer::RemoveProvince(int iProvince)
{
    EraseFirst(_aiProvinces, [iProvince](int iId) { return iId == iProvince; });
}

bool CPeaceOffer::HasProvince(int iProvince) const
{
    return std::find(_aiProvinces.begin(), _aiProvinces.end(), iProvince) != _aiProvinces.end();
}

void CPeaceOffer::RemoveCore(int iProvince)
{
    EraseFirst(_aiCores, [iProvince](int iId) { return iId == iProvince; });
}

bool CPeaceOffer::HasCore(int iProvince) const
{
    return std::find(_aiCores.begin(), _aiCores.end(), iProvince) != _aiCores.end();
}

void CPeaceOffer::RemoveReleasedVassal(const CCountryTag& tag)
{
    EraseFirst(_aReleasedVassals, [&tag](const CCountryTag& entry) { return SameTag(entry, tag); });
}

bool CPeaceOffer::HasReleasedVassal(const CCountryTag& tag) const
{
    return std::any_of(_aReleasedVassals.begin(), _aReleasedVassals.end(),
                       [&tag](const CCountryTag& entry) { return SameTag(entry, tag); });
}

void CPeaceOffer::RemoveCountry(const CCountryTag& tag)
{
    EraseFirst(_aCountries, [&tag](const CCountryTag& entry) { return SameTag(entry, tag); });
}

bool CPeaceOffer::HasCountry(const CCountryTag& tag) const
{
    return std::any_of(_aCountries.begin(), _aCountries.end(),
                       [&tag](const CCountryTag& entry) { return SameTag(entry, tag); });
}

// The enforceable flag comes along as it stands, not recalculated. The side lists keep what this
// object last built, so BuildSides must run again before they are used for the new terms.
void CPeaceOffer::Assign(const CPeaceOffer& other)
{
    _bDemand = other._bDemand;
    _bAnnex = other._bAnnex;
    _bBetter = other._bBetter;
    _bReligion = other._bReligion;
    _bVassal = other._bVassal;
    _bUnion = other._bUnion;
    _iTreasury = other._iTreasury;
    _aiProvinces = other._aiProvinces;
    _aiCores = other._aiCores;
    _aReleasedVassals = other._aReleasedVassals;
    _aCountries = other._aCountries;
}

// The enforceable flag is left out because UpdateEnforceable derives it from the war, not from the
// terms. List order counts: provinces 3, 7 and 7, 3 are different terms.
bool CPeaceOffer::HasSameTerms(const CPeaceOffer& other) const
{
    return _bDemand == other._bDemand && _bAnnex == other._bAnnex && _bReligion == other._bReligion &&
           _bVassal == other._bVassal && _bUnion == other._bUnion && _iTreasury == other._iTreasury &&
           _aiProvinces == other._aiProvinces && _aiCores == other._aiCores &&
           SameTags(_aReleasedVassals, other._aReleasedVassals) && SameTags(_aCountries, other._aCountries);
}

// The demand flag plays no part, since without a term it has nothing to direct. A treasury below
// zero, which HandleToken can store, counts as no money.
bool CPeaceOffer::IsWhitePeace() const
{
    return !_bReligion && !_bVassal && !_bUnion && _iTreasury <= 0 && _aiProvinces.empty() && _aiCores.empty() &&
           _aReleasedVassals.empty() && _aCountries.empty() && !_bAnnex;
}

// Adds up whole points from the current state of the provinces, so the price can change during the
// war while the terms stay the same. Vassalage with a payment of 250 costs 70 + 10 = 80.
int CPeaceOffer::GetCost() const
{
    int iCost = 0;
    if (_bReligion)
        iCost += 50;
    if (_bVassal)
        iCost += 70;
    if (_bUnion)
        iCost += 40;
    for (int iId : _aiProvinces)
    {
        // An id that finds no province adds nothing to the price.
        if (const CProvince* pProvince = CProvince::FindProvince(iId))
        {
            // A province its owner still controls costs twice as much as one that is occupied:
            // with a value of 5 that is 20 against 10.
            const bool bUnoccupied = pProvince->GetControllerTag().GetIndex() == pProvince->GetOwnerTag().GetIndex();
            iCost += (bUnoccupied ? 4 : 2) * pProvince->GetWarScoreValue();
        }
    }
    for (int iId : _aiCores)
    {
        // Rounds down for each core, so a value of 5 adds 2.
        if (const CProvince* pProvince = CProvince::FindProvince(iId))
            iCost += pProvince->GetWarScoreValue() / 2;
    }
    iCost += 50 * static_cast<int>(_aCountries.size()) + 20 * static_cast<int>(_aReleasedVassals.size());
    // The test keeps a negative sum that was read from lowering the price. The division rounds
    // down: 24 is free, 25 costs 1.
    if (_iTreasury > 0)
        iCost += _iTreasury / 25;
    return iCost;
}

void CPeaceOffer::UpdateEnforceable(const CCountryTag& proposer, const CCountryTag& recipient)
{
    // Cleared first, so each early return below leaves the offer not enforceable.
    _bBetter = false;
    if (!_bDemand || IsWhitePeace())
        return;
    const CWar* pWar = WarBetween(proposer, recipient);
    if (pWar == nullptr)
        return;
    const int iScore = pWar->CalcWarScore(proposer, recipient);
    // Both comparisons are strict: a price of 60 needs a score of 61, and a price of 10 still
    // needs 41. The flag holds for this moment only and must be updated when terms, control or
    // score change.
    _bBetter = iScore > ENFORCEABLE_SCORE && GetCost() < iScore;
}

CCountryTag CPeaceOffer::GetReceiver(const CCountryTag& proposer, const CCountryTag& recipient) const
{
    return _bDemand ? proposer : recipient;
}

CCountryTag CPeaceOffer::GetGiver(const CCountryTag& proposer, const CCountryTag& recipient) const
{
    return _bDemand ? recipient : proposer;
}

// Starts from empty lists, so both stay empty when the two countries share no war; callers must
// expect that. The first entry of each list matters, as later functions take it to stand for the
// whole side.
void CPeaceOffer::BuildSides(const CCountryTag& proposer, const CCountryTag& recipient)
{
    _givingSide.Clear();
    _receivingSide.Clear();
    const CCountryTag receiver = GetReceiver(proposer, recipient);
    const CCountryTag giver = GetGiver(proposer, recipient);
    const CWar* pWar = WarBetween(receiver, giver);
    if (pWar == nullptr)
        return;
    const CList<CCountryTag>& receivers = SideOf(*pWar, receiver);
    // Compares addresses, not contents: SideOf has to hand back the war's own list. With a copy
    // the test would fail and the givers would always be the attackers.
    const CList<CCountryTag>& givers = &receivers == &pWar->GetAttackers() ? pWar->GetDefenders() : pWar->GetAttackers();
    // The two sides are decided separately, so a leader with its allies can face a single member
    // that settles only for itself.
    if (Leads(receivers, receiver))
        CopyInto(receivers, _receivingSide);
    else
        _receivingSide.AddTail(receiver);
    if (Leads(givers, giver))
        CopyInto(givers, _givingSide);
    else
        _givingSide.AddTail(giver);
}

// Uses the lists from the last BuildSides, which must have run for the same pair. An ally on the
// receiving side that occupies the province gets it itself; with no receiving side the result is
// an empty tag.
CCountryTag CPeaceOffer::GetProvinceReceiver(const CProvince& province) const
{
    if (Contains(_receivingSide, province.GetControllerTag()))
        return province.GetControllerTag();
    return _receivingSide.IsEmpty() ? CCountryTag() : _receivingSide.GetHead()->GetValue();
}

// Goes through every country on the giving side, not just the first. Results are appended, so the
// caller has to pass an empty vector to get only these.
void CPeaceOffer::GetDemandableProvinces(const CCountryTag& proposer, const CCountryTag& recipient,
                                         std::vector<int>& aiOut)
{
    BuildSides(proposer, recipient);
    for (const CCountryTag& loser : _givingSide)
    {
        const CCountry* pLoser = Find(loser);
        if (pLoser == nullptr)
            continue;
        for (int iId : pLoser->GetOwnedProvinces())
        {
            const CProvince* pProvince = CProvince::FindProvince(iId);
            // A capital is never offered, even when it is occupied.
            if (pProvince == nullptr || iId == pLoser->GetCapital())
                continue;
            const CCountryTag controller = pProvince->GetControllerTag();
            bool bTaken = Contains(_receivingSide, controller);
            // Occupation by the receiving side is enough by itself. A province held by rebels or
            // by its owner needs a core of some receiving country, and one held by anyone else is
            // not offered.
            if (!bTaken && (controller.GetText() == "REB" || controller.GetIndex() == loser.GetIndex()))
            {
                for (const CCountryTag& winner : _receivingSide)
                    bTaken = bTaken || pProvince->IsCore(winner);
            }
            if (bTaken)
                aiOut.push_back(iId);
        }
    }
}

// Only the first country of the giving side is asked, unlike with provinces. Its cores on land it
// owns itself are left out; only claims on the land of others can be given up.
void CPeaceOffer::GetDemandableCores(const CCountryTag& proposer, const CCountryTag& recipient, std::vector<int>& aiOut)
{
    BuildSides(proposer, recipient);
    const CCountry* pLoser = _givingSide.IsEmpty() ? nullptr : Find(_givingSide.GetHead()->GetValue());
    if (pLoser == nullptr)
        return;
    for (int iId : pLoser->GetCores())
    {
        const CProvince* pProvince = CProvince::FindProvince(iId);
        if (pProvince != nullptr && pProvince->GetOwnerTag().GetIndex() != pLoser->GetTag().GetIndex())
            aiOut.push_back(iId);
    }
}

void CPeaceOffer::GetReleasableCountries(const CCountryTag& proposer, const CCountryTag& recipient,
                                         std::vector<CCountryTag>& aOut)
{
    BuildSides(proposer, recipient);
    const CCountry* pLoser = _givingSide.IsEmpty() ? nullptr : Find(_givingSide.GetHead()->GetValue());
    if (pLoser == nullptr)
        return;
    for (const CCountryTag& tag : pLoser->GetReleasableCountries())
    {
        // Skips the loser itself and tags already in aOut, including those the caller put there,
        // so repeated calls add no duplicates.
        if (tag.GetIndex() != pLoser->GetTag().GetIndex() &&
            std::none_of(aOut.begin(), aOut.end(), [&tag](const CCountryTag& entry) { return SameTag(entry, tag); }))
            aOut.push_back(tag);
    }
}

void CPeaceOffer::GetReleasableVassals(const CCountryTag& proposer, const CCountryTag& recipient,
                                       std::vector<CCountryTag>& aOut)
{
    BuildSides(proposer, recipient);
    const CCountry* pLoser = _givingSide.IsEmpty() ? nullptr : Find(_givingSide.GetHead()->GetValue());
    const CCountryDatabase* pCountries = PeekCountryDatabase();
    if (pLoser == nullptr || pCountries == nullptr)
        return;
    // Starts at 1, so index 0 is never looked up. Each index is visited once, which is why no
    // duplicate test is needed as long as aOut comes in empty.
    for (int i = 1; i < pCountries->GetCount(); ++i)
    {
        if (pLoser->GetRelation(i)->IsOverlord())
            aOut.push_back(pCountries->GetTag(i));
    }
}

// Takes the receiver and giver, not proposer and recipient, so the caller resolves the roles
// first. The texts follow one another in a fixed order, joined by blanks.
CString CPeaceOffer::Describe(const CCountryTag& receiver, const CCountryTag& giver) const
{
    // Annexation replaces the whole text, and other terms set beside it are not mentioned. The
    // wording depends on whether the local player receives, gives or only watches.
    if (_bAnnex)
        return GetMessageText(IsLocalPlayer(receiver) ? "WEANNEX" : (IsLocalPlayer(giver) ? "ANNEX" : "OTHERANNEX"));
    if (IsWhitePeace())
        return GetMessageText("WHITE_PEACE");
    const CString sWho = giver.GetName();
    const CCountry* pReceiver = Find(receiver);
    CString sText;
    if (_bReligion)
    {
        // The religion named is the receiver's, the one the giver converts to; without one the
        // name stays empty.
        const CReligion* pReligion = pReceiver != nullptr ? pReceiver->GetReligion() : nullptr;
        sText += FormatText("CONVERT_RELIGION", {{"WHO", sWho}, {"RELIGION", pReligion != nullptr ? pReligion->GetName() : CString()}}) + " ";
    }
    if (_bVassal)
        sText += FormatText("BECOME_VASSAL", {{"WHO", sWho}}) + " ";
    if (_bUnion)
    {
        // The second name comes from the war's succession target, not from the giver. The ruler's
        // title needs both a government and a monarch, since it depends on the monarch's sex;
        // whatever is missing becomes an empty string.
        const CWar* pWar = WarBetween(receiver, giver);
        const CMonarch* pRuler = pReceiver != nullptr ? pReceiver->GetMonarch() : nullptr;
        const CGovernment* pGovernment = pReceiver != nullptr ? pReceiver->GetGovernment() : nullptr;
        sText += FormatText("BECOME_UNION",
                            {{"SECOND", pWar != nullptr ? pWar->GetSuccessionTarget().GetName() : CString()},
                             {"FIRST", receiver.GetName()},
                             {"NAME", pRuler != nullptr ? pRuler->GetName() : CString()},
                             {"RULER", pGovernment != nullptr && pRuler != nullptr
                                           ? pGovernment->GetRulerTitle(pRuler->IsFemale())
                                           : CString()}}) +
                 " ";
    }
    if (!_aiProvinces.empty())
        sText += FormatText("SECEDE_PROVINCES", {{"WHO", sWho}, {"WHAT", ProvinceNames(_aiProvinces)}}) + " ";
    if (!_aiCores.empty())
        sText += FormatText("CORE_GIVEUP", {{"WHO", sWho}, {"WHAT", ProvinceNames(_aiCores)}}) + " ";
    if (!_aReleasedVassals.empty())
        sText += FormatText("VASSAL_GIVEUP", {{"WHO", sWho}, {"WHAT", CountryNames(_aReleasedVassals)}}) + " ";
    if (!_aCountries.empty())
        sText += FormatText("COUNTRY_RELEASE", {{"WHO", sWho}, {"WHAT", CountryNames(_aCountries)}}) + " ";
    // Comes last and so adds no blank; a term placed after it would need one here.
    if (_iTreasury > 0)
        sText += FormatText("PAY_CASH", {{"WHO", sWho}, {"WHAT", CString(_iTreasury)}});
    return sText;
}
