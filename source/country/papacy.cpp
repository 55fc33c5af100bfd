/*
 * Keeps the list of cardinals and the country that controls the curia through them. DailyUpdate
 * drives it: while no country is in control it fills the list and picks a controller, and
 * afterwards it lets cardinals die, each replaced at once, and has the count taken again.
 * CreateCardinal draws a seat among provinces whose religion has a papacy, and the seat's owner
 * decides whom the new cardinal counts for. When the count yields another controller,
 * UpdateController tells the player where it concerns him and refreshes both countries.
 */
#include "country/papacy.h"

#include "country/cardinal.h"
#include "country/country.h"
#include "country/monarch.h"
#include "database/countrydatabase.h"
#include "database/government.h"
#include "database/modifierkind.h"
#include "database/religion.h"
#include "database/staticmodifier.h"
#include "database/staticmodifierdatabase.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "province/province.h"

#include <vector>

namespace
{
    const int RANDOM_PAPACY = 24;
    const int CARDINALS_WANTED = 7;
    const int DEATH_DIVISOR = 2848;

    bool HasPapacy(const CReligion* pReligion)
    {
        return pReligion != nullptr && pReligion->HasPapacy();
    }

    bool IsPapist(const CCountry* pCountry)
    {
        return pCountry != nullptr && HasPapacy(pCountry->GetReligion());
    }

    void Post(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor, const CCountryTag& target)
    {
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        const CMessage message(pTypes->Find(pType), values, actor, nullptr, target, CString(), NULL_ID);
        pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
    }
}

CPapacy::CPapacy() = default;

CPapacy::~CPapacy()
{
    // The list owns its cardinals, whether CreateCardinal or HandleToken made them.
    _cardinals.DeleteAll();
}

void CPapacy::WriteMembers(CPersistentWriter& writer) const
{
    // The controller is saved as its tag text and looked up again on reading; the cardinals keep
    // their list order, since reading appends them one by one.
    writer.WriteString(_KEYWORD_CONTROLLER_, _controller.GetText());
    for (const CCardinal* pCardinal : _cardinals)
        writer.WriteObject(_KEYWORD_CARDINAL_, *pCardinal);
}

void CPapacy::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_CONTROLLER_:
    {
        CString sTag;
        reader.ReadString(sTag);
        _controller = GetCountryDatabase()->FindTag(sTag);
        break;
    }
    case _KEYWORD_CARDINAL_:
    {
        CCardinal* pCardinal = new CCardinal;
        reader.ReadObject(*pCardinal);
        _cardinals.AddTail(pCardinal);
        break;
    }
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

void CPapacy::Reset()
{
    Clear();
}

void CPapacy::Clear()
{
    _controller = CCountryTag();
    _cardinals.DeleteAll();
}

// Appends one cardinal, or returns false and leaves the list as it was when no province qualifies.
// A province stands in the candidate list once for each chance it has, so a plain draw over the
// list is a weighted one.
bool CPapacy::CreateCardinal()
{
    const CGameState& state = GetGameState();
    // Looked up once for the whole loop; a negative index means there is no such modifier kind,
    // and then no province gets extra entries.
    const int iMissionaries = FindModifierKindIndex(_KEYWORD_MISSIONARIES_);
    std::vector<CProvince*> apCandidates;
    for (int i = 0; i < state.GetProvinceCount(); ++i)
    {
        CProvince* pProvince = state.GetProvince(i);
        // The province's own religion counts here, not its owner's, so a country of another faith
        // can still hold a seat.
        if (pProvince == nullptr || !pProvince->GetOwnerTag().NamesCountry() || !HasPapacy(pProvince->GetReligion()))
            continue;
        // Only provinces on the continent of their owner's capital qualify; an owner without a
        // capital has no candidates.
        const CCountry* pOwner = PeekCountry(pProvince->GetOwnerTag());
        const CProvince* pCapital = pOwner != nullptr ? pOwner->GetCapitalProvince() : nullptr;
        if (pCapital == nullptr || pCapital->GetContinent() != pProvince->GetContinent())
            continue;
        apCandidates.push_back(pProvince);
        if (IsPapist(pOwner) && iMissionaries >= 0)
        {
            // A missionary total of 0.5 and a base tax of 6 give 3 more entries, 4 in all; a zero
            // or negative product adds none.
            const int iMore = (pOwner->GetModifierTotal(iMissionaries) * pProvince->GetBaseTax()).ToInt();
            for (int j = 0; j < iMore; ++j)
                apCandidates.push_back(pProvince);
        }
    }
    if (apCandidates.empty())
        return false;
    CProvince* pSeat = apCandidates[static_cast<std::size_t>(GetRandom(RANDOM_PAPACY)) % apCandidates.size()];
    // Not null: a province becomes a candidate only after its owner was found.
    const CCountry* pOwner = PeekCountry(pSeat->GetOwnerTag());
    CCardinal* pCardinal = new CCardinal;
    pCardinal->SetLocation(pSeat->GetId());
    pCardinal->AssignNewId();
    // A seat under an owner whose religion has no papacy counts for PAP instead.
    pCardinal->SetController(IsPapist(pOwner) ? pOwner->GetTag() : GetCountryDatabase()->FindTag("PAP"));
    // Names come from the owner's leader names; without any, the tag text stands in and the second
    // draw is not made.
    const std::vector<CString*>& apNames = pOwner->GetLeaderNames();
    if (!apNames.empty())
        pCardinal->SetName(*apNames[static_cast<std::size_t>(GetRandom(RANDOM_PAPACY)) % apNames.size()]);
    else
        pCardinal->SetName(pOwner->GetTag().GetText());
    _cardinals.AddTail(pCardinal);
    return true;
}

void CPapacy::DailyUpdate()
{
    // This branch sets the controller directly, so the first choice posts no message and refreshes
    // no country, and no cardinal dies that day.
    if (!_controller.NamesCountry())
    {
        // The condition does the work: it stops at seven cardinals or at the first failure, which
        // would otherwise repeat forever.
        while (_cardinals.GetCount() < CARDINALS_WANTED && CreateCardinal())
        {
        }
        _controller = CalculateController();
        return;
    }
    _cardinals.Walk([this](CList<CCardinal*>::CNode* pNode) {
        // Remainders 0 and 1 mean death, 2 in 2848, so about 1 in 1424 for each cardinal and day.
        if (GetRandom(RANDOM_PAPACY) % DEATH_DIVISOR > 1)
            return;
        // No seat for a successor: he stays.
        if (!CreateCardinal())
            return;
        CCardinal* pDead = pNode->GetValue();
        // The successor is the tail because CreateCardinal has just appended him. The message
        // reads the dead man's name and controller, so it must come before the delete.
        AnnounceDeath(*pDead, *_cardinals.GetTail()->GetValue());
        _cardinals.Remove(pNode);
        delete pDead;
    });
    UpdateController();
}

void CPapacy::AnnounceDeath(const CCardinal& dead, const CCardinal& successor) const
{
    // Only a player whose own religion has a papacy hears of deaths.
    const CCountryTag player = GetGameState().GetPlayerTag();
    if (!IsPapist(PeekCountry(player)))
        return;
    CList<CMessageValue> values;
    values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_BISH"));
    values.AddTail(CMessageValue("NAME", dead.GetName()));
    // OLD is filled in only for another country's cardinal; the text for the player's own goes
    // without it.
    if (dead.GetController().GetIndex() == player.GetIndex())
    {
        values.AddTail(CMessageValue("EXPLANATION", "NEW_CARDINAL_EXPL_OURS"));
    }
    else
    {
        values.AddTail(CMessageValue("EXPLANATION", "NEW_CARDINAL_EXPL"));
        values.AddTail(CMessageValue("OLD", dead.GetController().GetText()));
    }
    const CProvince* pOrigin = successor.GetLocation();
    values.AddTail(CMessageValue("ORIGIN", pOrigin != nullptr ? pOrigin->GetName() : CString()));
    values.AddTail(CMessageValue("NEWNAME", successor.GetName()));
    values.AddTail(CMessageValue("CONTROLLER", successor.GetController().GetText()));
    Post("CARDINALDEATH", values, GetCountryDatabase()->FindTag("PAP"), CCountryTag());
}

// Counts one point for each cardinal and returns the country with the most. With no points at all
// the present controller stays.
CCountryTag CPapacy::CalculateController() const
{
    CCountryDatabase* pCountries = GetCountryDatabase();
    std::vector<double> afCounts(static_cast<std::size_t>(pCountries->GetCount()), 0.0);
    auto isListed = [&afCounts](const CCountryTag& tag)
    { return tag.GetIndex() >= 0 && tag.GetIndex() < static_cast<int>(afCounts.size()); };
    // The quarter point lets the present controller win ties: 3 cardinals make 3.25 and hold
    // against 3, but lose to 4. It is assigned, not added, so it must come before the counting.
    if (isListed(_controller))
        afCounts[static_cast<std::size_t>(_controller.GetIndex())] = 0.25;
    for (const CCardinal* pCardinal : _cardinals)
    {
        if (isListed(pCardinal->GetController()))
            afCounts[static_cast<std::size_t>(pCardinal->GetController().GetIndex())] += 1.0;
    }
    CCountryTag result = _controller;
    double fBest = 0.0;
    for (std::size_t i = 0; i < afCounts.size(); ++i)
    {
        // Strictly greater, so among tied challengers the one with the lowest index wins.
        if (afCounts[i] > fBest)
        {
            fBest = afCounts[i];
            result = pCountries->GetTag(static_cast<int>(i));
        }
    }
    return result;
}

void CPapacy::UpdateController()
{
    // Calculated before _controller changes, since the tie rule favours whoever holds it now.
    const CCountryTag newController = CalculateController();
    if (newController.GetIndex() == _controller.GetIndex())
        return;
    // Kept because the old controller needs its refresh below, after the member has been
    // overwritten.
    const CCountryTag oldController = _controller;
    _controller = newController;
    const CCountry* pController = PeekCountry(_controller);
    const CCountryTag player = GetGameState().GetPlayerTag();
    const CProvince* pCapital = pController != nullptr ? pController->GetCapitalProvince() : nullptr;
    // Stays null, and nothing is posted, unless the player is the new controller or has discovered
    // that country's capital.
    const char* pType = nullptr;
    if (player.NamesCountry() && player.GetIndex() == _controller.GetIndex())
        pType = "CURIACONTROLLER";
    else if (player.NamesCountry() && pCapital != nullptr && pCapital->IsDiscoveredBy(player))
        pType = "CURIACONTROLLEROTHER";
    if (pType != nullptr && pController != nullptr)
    {
        CList<CMessageValue> values;
        values.AddTail(CMessageValue("CONTROLLER", _controller.GetText()));
        const CGovernment* pGovernment = pController->GetGovernment();
        values.AddTail(CMessageValue("MONARCHTITLE", pGovernment != nullptr && pGovernment->IsValid()
                                                         ? pGovernment->GetRulerTitle(pController->GetMonarch()->IsFemale())
                                                         : CString()));
        const CStaticModifier* pCuria = GetStaticModifierDatabase()->Find("curia_controller");
        values.AddTail(CMessageValue("EFFECT", pCuria != nullptr ? pCuria->GetDesc() : CString()));
        Post(pType, values, GetCountryDatabase()->FindTag("PAP"), _controller);
    }
    // The curia's modifier moves from the old controller to the new.
    for (const CCountryTag& tag : {oldController, _controller})
    {
        // Either tag may name no country; that one is passed over.
        if (CCountry* pCountry = PeekCountry(tag))
        {
            pCountry->UpdateModifiers();
            pCountry->UpdateMaxManpower();
        }
    }
}
