/*
 * Keeps the member provinces as flags by id, the electors as a list of tags and the emperor as a
 * tag, and holds elections over them. Reset sizes the flags from the game state, so it has to run
 * before provinces are added. ElectEmperor asks FindCandidate for the winner, stores him through
 * SetEmperor and sends the message; FindCandidate itself changes nothing. A change of emperor or
 * elector reaches a country's history through Record, and only when the caller asks for it. The
 * modifier is worked out from the current member count on request.
 */
#include "country/empire.h"

#include "country/country.h"
#include "country/monarch.h"
#include "database/countrydatabase.h"
#include "database/staticmodifierdatabase.h"
#include "foundation/keywords.h"
#include "gamestate/countryhistoryadapter.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "history/countryhistoryentries.h"
#include "province/province.h"

#include <vector>

namespace
{
    // The change goes into the history of the country it names, dated today.
    void Record(const CCountryTag& tag, std::uint32_t iType, bool bYes)
    {
        // A tag that names no country leaves no entry, so an election without a winner records
        // nothing.
        CCountryDatabase* pCountries = PeekCountryDatabase();
        CCountry* pCountry = pCountries != nullptr && tag.NamesCountry() ? pCountries->GetCountry(tag) : nullptr;
        if (pCountry == nullptr)
            return;
        pCountry->AddHistoryEntry(new CCountryHistoryEmpire(pCountry->GetHistoryTarget(), iType, bYes), GetGameState().GetDate());
    }
}

CEmpire::CEmpire() = default;

CEmpire::~CEmpire() = default;

void CEmpire::Reset()
{
    _emperor = CCountryTag();
    _aElectors.clear();
    // Ids beyond this size are ignored afterwards, so a larger province count needs another Reset.
    // The modifier keeps its values here.
    _abMembers.assign(static_cast<std::size_t>(GetGameState().GetProvinceCount()), false);
}

void CEmpire::AddProvince(int iProvinceId)
{
    if (iProvinceId >= 0 && iProvinceId < static_cast<int>(_abMembers.size()))
        _abMembers[static_cast<std::size_t>(iProvinceId)] = true;
}

void CEmpire::RemoveProvince(int iProvinceId)
{
    if (iProvinceId >= 0 && iProvinceId < static_cast<int>(_abMembers.size()))
        _abMembers[static_cast<std::size_t>(iProvinceId)] = false;
}

bool CEmpire::IsMember(int iProvinceId) const
{
    return iProvinceId >= 0 && iProvinceId < static_cast<int>(_abMembers.size()) &&
           _abMembers[static_cast<std::size_t>(iProvinceId)];
}

void CEmpire::SetEmperor(const CCountryTag& tag, bool bHistory)
{
    _emperor = tag;
    if (bHistory)
        Record(tag, _KEYWORD_EMPEROR_, true);
}

bool CEmpire::HasEmperor() const
{
    return _emperor.NamesCountry();
}

void CEmpire::AddElector(const CCountryTag& tag, bool bHistory)
{
    _aElectors.push_back(tag);
    if (bHistory)
        Record(tag, _KEYWORD_ELECTOR_, true);
}

void CEmpire::RemoveElector(const CCountryTag& tag, bool bHistory)
{
    for (auto it = _aElectors.begin(); it != _aElectors.end(); ++it)
    {
        if (it->GetIndex() == tag.GetIndex())
        {
            // Erasing invalidates the iterator, so the loop has to end after it. An elector added
            // twice is still an elector after one removal.
            _aElectors.erase(it);
            if (bHistory)
                Record(tag, _KEYWORD_ELECTOR_, false);
            return;
        }
    }
}

bool CEmpire::IsElector(const CCountryTag& tag) const
{
    for (const CCountryTag& elector : _aElectors)
    {
        if (elector.GetIndex() == tag.GetIndex())
            return true;
    }
    return false;
}

int CEmpire::CountMembers() const
{
    CCountryDatabase* pCountries = PeekCountryDatabase();
    if (pCountries == nullptr)
        return 0;
    int iMembers = 0;
    for (int i = 0; i < pCountries->GetCount(); ++i)
    {
        const CCountry* pCountry = pCountries->Get(i);
        // A country counts once, by its capital: with ten member provinces but its capital outside
        // the empire it adds nothing.
        if (pCountry != nullptr && pCountry->Exists() && IsMember(pCountry->GetCapital()))
            ++iMembers;
    }
    return iMembers;
}

void CEmpire::ApplyStatesInHre() { FillStatesInHreModifier(_modifier); }

void CEmpire::FillStatesInHreModifier(CStaticModifier& copy) const
{
    const CStaticModifier* pSource = GetStaticModifierDatabase()->Find("states_in_hre");
    if (pSource == nullptr)
    {
        // Called from ApplyStatesInHre, the copy is the empire's own modifier, which already holds
        // the values to keep.
        if (&copy != &_modifier)
        {
            copy.Assign(_modifier);
            copy.SetTag(_modifier.GetTag());
        }
        return;
    }
    // Starting from the unscaled source keeps repeated calls from piling up: an effect of 0.5 with
    // 20 member states gives 10 on the first call and 10 again on the next.
    copy.Assign(*pSource);
    copy.SetTag(pSource->GetTag());
    copy.Scale(CFixedPoint(CountMembers()));
}

CCountryTag CEmpire::FindCandidate(const CVote& vote) const
{
    CCountryDatabase* pCountries = PeekCountryDatabase();
    if (pCountries == nullptr)
        return CCountryTag();
    std::vector<float> afVotes(static_cast<std::size_t>(pCountries->GetCount()), 0.0f);
    auto addTo = [&afVotes](const CCountryTag& tag, float fVotes)
    {
        if (tag.GetIndex() >= 0 && tag.GetIndex() < static_cast<int>(afVotes.size()))
            afVotes[static_cast<std::size_t>(tag.GetIndex())] += fVotes;
    };
    // Only a country with land holds the title or takes it: an emperor who lost his last
    // province would otherwise keep it on his half vote for as long as no elector votes.
    auto holdsLand = [pCountries](const CCountryTag& tag)
    {
        const CCountry* pCountry = tag.NamesCountry() ? pCountries->GetCountry(tag) : nullptr;
        return pCountry != nullptr && pCountry->Exists();
    };
    // The half vote only breaks ties, since an elector's vote weighs 100: with two votes each the
    // emperor has 200.5 against 200, but a third vote for the rival makes it 300 against 200.5.
    if (HasEmperor() && holdsLand(_emperor))
        addTo(_emperor, 0.5f);
    for (const CCountryTag& elector : _aElectors)
    {
        // The test also makes sure that the lookup below finds a country to hand to the vote
        // function.
        if (!holdsLand(elector))
            continue;
        // A vote for no country is no vote: counted for the null tag it could take the
        // title from the emperor.
        const CCountryTag candidate = vote(*pCountries->GetCountry(elector));
        if (holdsLand(candidate))
            addTo(candidate, 100.0f);
    }
    CCountryTag winner;
    // Lies below every possible total, so index 0 is taken first and stays the winner when all
    // totals are 0. The strict comparison keeps the lower index on equal totals: 100 at index 4
    // and at index 9 gives 4.
    float fBest = -1000.0f;
    for (std::size_t i = 0; i < afVotes.size(); ++i)
    {
        if (afVotes[i] > fBest)
        {
            fBest = afVotes[i];
            winner = pCountries->GetTag(static_cast<int>(i));
        }
    }
    return winner;
}

void CEmpire::ElectEmperor(const CVote& vote)
{
    // A sitting emperor elected again is no change of emperor: his history holds the entry
    // of his first election (a republic as emperor is elected every day).
    const CCountryTag winner = FindCandidate(vote);
    // The history flag is worked out before SetEmperor overwrites _emperor; compared afterwards,
    // the two would be equal and no entry would be written.
    SetEmperor(winner, winner.GetIndex() != _emperor.GetIndex());
    const CCountry* pEmperor = PeekCountry(_emperor);
    const CCountryTag player = GetGameState().GetPlayerTag();
    const CProvince* pCapital = pEmperor != nullptr ? pEmperor->GetCapitalProvince() : nullptr;
    if (pCapital == nullptr || !player.NamesCountry() || !pCapital->IsDiscoveredBy(player))
        return;
    CList<CMessageValue> values;
    values.AddTail(CMessageValue("KING", pEmperor->GetMonarch()->GetName()));
    values.AddTail(CMessageValue("COUNTRY", _emperor.GetText()));
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    const CMessage message(pTypes->Find("EMPEROR"), values, _emperor, nullptr, _emperor, CString(), NULL_ID);
    pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
}
