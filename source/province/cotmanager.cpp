/*
 * Keeps the world's centres of trade and decides which one each owned province trades through.
 * MonthlyUpdate drives it in a fixed order: stagnated centres go, at most one is founded, the
 * provinces are assigned, then income is paid and stagnation moves, so payment follows the new
 * membership. A membership is held twice, as the province's link and in the centre's list, and
 * both sides have to change together. The order of the centre list matters as well, since it
 * settles equal scores and hands out the colours.
 */
#include "province/cotmanager.h"

#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/culture.h"
#include "database/databasekey.h"
#include "database/defines.h"
#include "database/gamelogchannel.h"
#include "database/religion.h"
#include "foundation/exception.h"
#include "foundation/keywords.h"
#include "foundation/textlexer.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "history/provincehistoryentries.h"
#include "province/centeroftrade.h"
#include "province/province.h"

#include <algorithm>
#include <unordered_set>

namespace
{
    // A position in the economy defines, not a number of provinces.
    constexpr int PROVINCES_PER_CENTER_DEFINE = 5;
    constexpr int MOST_STAGNATED = 5;
    constexpr int STAGNATION_LIMIT = 100;

    void RecordCot(CProvince& province, bool bYes)
    {
        province.AddHistoryEntry(new CProvinceHistoryFlag(province.GetHistoryTarget(), _KEYWORD_COT_, bYes), GetGameDate());
    }

    // Null stands both for a tag that names no country and for a country that is not found, so
    // callers need one test only.
    CCountry* RealCountry(const CCountryTag& tag) { return tag.NamesCountry() ? PeekCountry(tag) : nullptr; }

    // The top-level "color" statements of the colour file.
    class CColorFile : public CPersistent
    {
    public:
        explicit CColorFile(CList<CDataColor>& colors) : _colors(colors) {}

        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            if (iKey != _KEYWORD_COLOR_)
            {
                reader.SkipValue();
                return;
            }
            CDataColor color;
            color.Read(reader);
            _colors.AddTail(color);
        }

    private:
        CList<CDataColor>& _colors;
    };

    // How the province's owner would trade through the seat: its ties with the seat's owner,
    // the sum of three parts, each made of one thing about the province.
    int GetOwnerTies(const CCountryTag& owner, const CProvince& seat)
    {
        const CCountry* pOwner = RealCountry(owner);
        const CRelation* pRelation = pOwner != nullptr ? pOwner->GetRelation(seat.GetOwnerTag()) : nullptr;
        int iScore = 0;
        if (owner.GetIndex() == seat.GetOwnerTag().GetIndex())
            iScore += 25;
        if (pRelation != nullptr)
        {
            if (!pRelation->IsAtWar())
                iScore += 5;
            if (!pRelation->HasCasusBelli())
                iScore += 2;
            if (pRelation->HasSubjectAgreement())
                iScore += 5;
            if (pRelation->HasRoyalMarriage())
                iScore += 2;
            if (pRelation->IsTradeRefused())
                iScore -= 50;
        }
        return iScore;
    }

    int GetCultureTies(const CCulture* pCulture, const CProvince& seat)
    {
        const CCountry* pSeatOwner = RealCountry(seat.GetOwnerTag());
        if (pSeatOwner == nullptr)
            return 0;
        // The conditional binds more loosely than the or: primary and accepted cultures both give
        // 25, and being both gives no more.
        return pCulture == pSeatOwner->GetPrimaryCulture() || pSeatOwner->IsAcceptedCulture(pCulture) ? 25 : 0;
    }

    int GetReligionTies(const CReligion* pLocal, const CProvince& seat)
    {
        const CCountry* pSeatOwner = RealCountry(seat.GetOwnerTag());
        if (pSeatOwner == nullptr)
            return 0;
        int iScore = 0;
        const CReligion* pState = pSeatOwner->GetReligion();
        // The same religion scores 5, another of the same group 0, one of a different group -10.
        // Two missing groups compare as equal and cost nothing.
        if ((pState != nullptr ? pState->GetGroup() : nullptr) != (pLocal != nullptr ? pLocal->GetGroup() : nullptr))
            iScore -= 10;
        if (pState != nullptr && pState == pLocal)
            iScore += 5;
        return iScore;
    }
}

CCotManager::CCotManager() = default;

CCotManager::~CCotManager()
{
    _centers.DeleteAll();
}

void CCotManager::Reset()
{
    // No province may keep a link to a centre about to go.
    std::unordered_set<const CCenterOfTrade*> centers(_centers.begin(), _centers.end());
    // Only links to this manager's own centres are cleared, and before the deletion, while the
    // pointers still name live objects. The colours are kept, since they come from set-up and not
    // from the game.
    for (CProvince* pProvince : GetProvinceList())
    {
        if (pProvince != nullptr && centers.count(pProvince->GetCenterOfTrade()) > 0)
            pProvince->SetCenterOfTrade(nullptr);
    }
    _centers.DeleteAll();
    _stagnated.Clear();
    _candidates.clear();
}

void CCotManager::DailyUpdate()
{
    for (CCenterOfTrade* pCenter : _centers)
        pCenter->Update();
}

void CCotManager::MonthlyUpdate()
{
    // The seats are gathered first because RemoveCenter takes nodes out of the list this loop
    // walks.
    std::vector<CProvince*> apStagnated;
    for (const CCenterOfTrade* pCenter : _centers)
    {
        if (pCenter->GetStagnation() >= CFixedPoint(STAGNATION_LIMIT))
            apStagnated.push_back(pCenter->GetProvince());
    }
    for (CProvince* pSeat : apStagnated)
    {
        // A seat joins the stagnated list before FoundCenter runs, so it cannot win its centre
        // straight back in the same month.
        RemoveCenter(*pSeat, true);
        _stagnated.AddTail(pSeat);
    }

    // One founding a month at most: a world five centres short needs at least five months to catch
    // up.
    if (_centers.GetCount() < GetTargetCount())
        FoundCenter();

    // This has to follow the founding, so that the new centre competes for members, and precede
    // the payments below, which go by the membership.
    AssignAllProvinces();

    // Raw values count thousandths: 500 is 0.5, and the 1150 below is 1.15.
    const CFixedPoint fHalf = CFixedPoint::FromRaw(500);
    for (CCenterOfTrade* pCenter : _centers)
    {
        const int iPayments = pCenter->DistributeIncome();
        const int iLevel = pCenter->GetLevel();
        CFixedPoint fDelta(0);
        if (pCenter->HasMonopoly())
            fDelta += CFixedPoint(1);
        // The level tests add up: 13 to 15 takes off 0.5, 16 to 19 takes off 1, and 20 or more
        // 1.5. Levels 8 to 12 change nothing, and lower ones add 1.
        if (iLevel > 19)
            fDelta -= fHalf;
        if (iLevel > 15)
            fDelta -= fHalf;
        if (iLevel > 12)
            fDelta -= fHalf;
        if (iLevel < 8)
            fDelta += CFixedPoint(1);
        if (iPayments > 5)
            fDelta -= fHalf;
        else if (iPayments >= 2)
            fDelta += CFixedPoint::FromRaw(1150);
        else
            fDelta += CFixedPoint(2);
        // The sum is a yearly rate, applied by twelfths. Level 5 without a monopoly and with one
        // payment gives 1 + 2 = 3, so 0.25 a month, or 400 months from 0 to the limit. A centre
        // that reaches the limit here is removed next month, as that check has already run.
        pCenter->SetStagnation(pCenter->GetStagnation() + fDelta / CFixedPoint(12));
    }

    // One entry goes per month even when several are in excess: seven need two months to come down
    // to five. The seat released here can be a candidate from the next founding on.
    if (_stagnated.GetCount() > MOST_STAGNATED)
        _stagnated.RemoveHead();
    // Needed each month because colours go by position, and a removal moves the later centres up.
    ApplyColors();
}

void CCotManager::Load()
{
    // Clearing first keeps a second call from appending the colours twice.
    _colors.Clear();
    const CString sPath = ResolveCommonFile("cot_colors.txt");
    // A file that cannot be read is logged and the game goes on without its colours.
    try
    {
        CPersistentReader reader(new CTextLexer(sPath), sPath);
        CColorFile file(_colors);
        file.Read(reader);
    }
    catch (const CFileException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_COARSE_)
            << "No colours of the centres of trade: " << exception.GetDescription() << std::endl;
    }
}

void CCotManager::PostLoad()
{
    ApplyColors();
}

void CCotManager::ApplyColors()
{
    // Both lists are walked in step, so a colour belongs to a place in the list and not to a
    // centre: when the second of four centres goes, the third takes over the second's colour.
    CList<CDataColor>::CNode* pColor = _colors.GetHead();
    for (CCenterOfTrade* pCenter : _centers)
    {
        if (pColor == nullptr)
            return;
        pCenter->SetColor(pColor->GetValue());
        pColor = pColor->GetNext();
    }
}

void CCotManager::RaiseCenterMessage(const char* pType, CProvince& province) const
{
    CList<CMessageValue> values;
    const CGameState* pState = PeekGameState();
    // The player's own values come first when there is a player country; otherwise the message
    // carries just the two added below.
    if (const CCountry* pPlayer = pState != nullptr ? RealCountry(pState->GetPlayerTag()) : nullptr)
        values = pPlayer->GetMessageValues();
    values.AddTail(CMessageValue::Plain("PROV", province.GetName()));
    values.AddTail(CMessageValue("MESSENGER", "MESSAGE_HEAD_GOV"));
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    pTypes->Dispatch(CMessage(pTypes->Find(pType), values, province.GetOwnerTag(), &province, CCountryTag(), CString(), CId()),
                     pTypes, &CMessageTypeDatabase::JumpToMessage);
}

CCenterOfTrade* CCotManager::CreateCenter(CProvince& province, bool bHistory)
{
    CCenterOfTrade* pCenter = new CCenterOfTrade(&province);
    _centers.AddTail(pCenter);
    // A province may be in one centre's list only, so the old centre has to let go of the seat
    // before the link is overwritten and can no longer name it.
    if (CCenterOfTrade* pOld = province.GetCenterOfTrade())
        pOld->RemoveProvince(&province);
    province.SetCenterOfTrade(pCenter);
    pCenter->AddProvince(&province);
    if (bHistory)
        RecordCot(province, true);
    // Raised last, when the list, the link and the membership already agree.
    RaiseCenterMessage("COTGAIN", province);
    return pCenter;
}

void CCotManager::RemoveCenter(CProvince& province, bool bHistory)
{
    // Recorded before the search, so the entry is written even when no centre is seated here.
    if (bHistory)
        RecordCot(province, false);
    CList<CCenterOfTrade*>::CNode* pNode =
        _centers.FindIf([&province](const CCenterOfTrade* pCenter) { return pCenter->GetProvince() == &province; });
    if (pNode == nullptr)
        return;
    CCenterOfTrade* pCenter = pNode->GetValue();
    // The centre leaves the list before its members are assigned, or WeighCenters would offer it
    // to them again.
    _centers.Remove(pNode);
    province.SetCenterOfTrade(nullptr);
    for (CProvince* pMember : pCenter->GetProvinces())
    {
        // With the link cleared, AssignProvince finds no old centre and does not call
        // RemoveProvince on the very list this loop is walking. A member that finds no other
        // centre keeps the null link.
        pMember->SetCenterOfTrade(nullptr);
        AssignProvince(*pMember);
    }
    const CGameState* pState = PeekGameState();
    // The player hears of the loss only when the seat is a province their country has discovered.
    if (pState != nullptr && pState->GetPlayerTag().NamesCountry() && province.IsDiscoveredBy(pState->GetPlayerTag()))
        RaiseCenterMessage("COTREMOVE", province);
    // Deleted last, because the loop above reads the member list out of it.
    delete pCenter;
}

// Searches by seat: a province that merely trades through a centre gives null here, while its
// GetCenterOfTrade names that centre.
CCenterOfTrade* CCotManager::FindCenter(const CProvince& province) const
{
    CList<CCenterOfTrade*>::CNode* pNode =
        _centers.FindIf([&province](const CCenterOfTrade* pCenter) { return pCenter->GetProvince() == &province; });
    return pNode != nullptr ? pNode->GetValue() : nullptr;
}

bool CCotManager::IsEligible(const CProvince& province)
{
    return province.GetOwnerTag().NamesCountry();
}

int CCotManager::GetTargetCount() const
{
    int iEligible = 0;
    for (const CProvince* pProvince : GetProvinceList())
    {
        if (pProvince != nullptr && IsEligible(*pProvince))
            ++iEligible;
    }
    // A define below 1 would divide by 0: one province per centre is the least.
    const int iPerCenter = std::max(GetDefines()->GetEconomy(PROVINCES_PER_CENTER_DEFINE).ToInt(), 1);
    // The remainder is dropped: with a define of 20, 119 owned provinces ask for 5 centres and 120
    // for 6.
    return iEligible / iPerCenter;
}

void CCotManager::FoundCenter()
{
    _candidates.clear();
    for (CProvince* pProvince : GetProvinceList())
    {
        if (pProvince == nullptr || !IsEligible(*pProvince) || _stagnated.Find(pProvince) != nullptr
            || FindCenter(*pProvince) != nullptr)
            continue;
        // The score is taken once and kept beside the province, so the choice below compares
        // stored values.
        _candidates.emplace_back(pProvince, pProvince->GetCotScore());
    }
    // In id order: the first of equal scores wins.
    const std::pair<CProvince*, CFixedPoint>* pBest = nullptr;
    // The best is kept as a pointer into the vector, which must not grow until the seat has been
    // read from it.
    for (const std::pair<CProvince*, CFixedPoint>& candidate : _candidates)
    {
        if (pBest == nullptr || candidate.second > pBest->second)
            pBest = &candidate;
    }
    if (pBest == nullptr)
        return;
    CProvince& seat = *pBest->first;
    CCenterOfTrade* pCenter = CreateCenter(seat, true);
    // Merchants may be missing for the owner, hence the test; the centre then stands without that
    // first one.
    if (CCotMerchants* pOwner = pCenter->GetMerchants(seat.GetOwnerTag()))
        pOwner->SetLevel(1);
}

// The result is a snapshot holding pointers to the centres. It has to be made anew after a centre
// is founded or removed, or after a stagnation or seat score changes.
std::vector<CCotManager::SWeighedCenter> CCotManager::WeighCenters() const
{
    std::vector<SWeighedCenter> aCenters;
    aCenters.reserve(static_cast<std::size_t>(_centers.GetCount()));
    for (CCenterOfTrade* pCenter : _centers)
    {
        const CProvince& seat = *pCenter->GetProvince();
        // The reference is good for this turn of the loop, and the reserve above keeps later
        // additions from moving the entries.
        SWeighedCenter& center = aCenters.emplace_back();
        center._pCenter = pCenter;
        center._pSeat = &seat;
        center._fSeatScore = seat.GetCotScore() * CFixedPoint(2);
        center._fStagnation = pCenter->GetStagnation() * CFixedPoint(3);
    }
    return aCenters;
}

void CCotManager::AssignProvince(CProvince& province)
{
    // The overload repeats this test; making it here spares weighing all centres for a province
    // that would be turned away.
    if (!IsEligible(province) || province.IsCenterOfTradeSeat())
        return;
    AssignProvince(province, WeighCenters());
}

void CCotManager::AssignProvince(CProvince& province, const std::vector<SWeighedCenter>& aCenters)
{
    if (!IsEligible(province) || province.IsCenterOfTradeSeat())
        return;
    const CCountryTag& owner = province.GetOwnerTag();
    CCenterOfTrade* pBest = nullptr;
    // Lower than the scores met in ordinary play, so the first centre normally beats it, and the
    // province is left without one when there are none.
    CFixedPoint fBest(-1000000);
    for (const SWeighedCenter& center : aCenters)
    {
        const CProvince& seat = *center._pSeat;
        CFixedPoint fScore = center._fSeatScore;
        // Ties count only if the owner has discovered the seat. Failing that, a seat whose owner
        // has discovered the province goes without ties or penalty, and one where neither knows
        // the other loses 999.9 on the same continent or 9999.9 on another.
        if (seat.IsDiscoveredBy(owner))
        {
            // Each tie is worked out again only when its own key changes, so a new culture under
            // the same owner costs one calculation and not three. The flags tell a kept value from
            // the initial null key, which a province may really have.
            if (!center._bOwnerTiesKept || !(center._tiesOwner == owner))
            {
                center._iOwnerTies = GetOwnerTies(owner, seat);
                center._tiesOwner = owner;
                center._bOwnerTiesKept = true;
            }
            if (!center._bCultureTiesKept || center._pTiesCulture != province.GetCulture())
            {
                center._iCultureTies = GetCultureTies(province.GetCulture(), seat);
                center._pTiesCulture = province.GetCulture();
                center._bCultureTiesKept = true;
            }
            if (!center._bReligionTiesKept || center._pTiesReligion != province.GetReligion())
            {
                center._iReligionTies = GetReligionTies(province.GetReligion(), seat);
                center._pTiesReligion = province.GetReligion();
                center._bReligionTiesKept = true;
            }
            // An example: a seat score of 40 counts as 80; ties of 7 for the owner, 25 for culture
            // and 5 for religion make 117; stagnation 10 takes off 30 and leaves 87; a distance of
            // 3 gives 29.
            fScore += CFixedPoint(center._iOwnerTies + center._iCultureTies + center._iReligionTies);
        }
        else if (!province.IsDiscoveredBy(seat.GetOwnerTag()))
            fScore -= province.GetContinent() == seat.GetContinent() ? CFixedPoint::FromRaw(999900) : CFixedPoint::FromRaw(9999900);
        fScore -= center._fStagnation;
        const CFixedPoint fDistance = center._pCenter->GetSeatDistance(province);
        // Distances up to 1 leave the score as it is, which also keeps a distance of 0 from being
        // divided by.
        const CFixedPoint fWeighed = fDistance > CFixedPoint(1) ? fScore / fDistance : fScore;
        // Strictly greater, so of equal centres the one founded first keeps the province.
        if (fWeighed > fBest)
        {
            fBest = fWeighed;
            pBest = center._pCenter;
        }
    }
    // This runs even when the best centre is the present one: taking the province out and adding
    // it again keeps it from being listed twice.
    if (CCenterOfTrade* pOld = province.GetCenterOfTrade())
        pOld->RemoveProvince(&province);
    province.SetCenterOfTrade(pBest);
    if (pBest != nullptr)
        pBest->AddProvince(&province);
}

void CCotManager::AssignAllProvinces()
{
    // Assigning moves provinces between the centres' lists and nothing else: the weights of
    // the centres stay as they are for the whole pass.
    const std::vector<SWeighedCenter> aCenters = WeighCenters();
    const std::vector<CProvince*>& apProvinces = GetProvinceList();
    // Slot 0 is passed over, and empty slots are skipped. One set of weights serves the whole
    // pass, which is what lets neighbouring provinces reuse the kept ties.
    for (std::size_t i = 1; i < apProvinces.size(); ++i)
    {
        if (apProvinces[i] != nullptr)
            AssignProvince(*apProvinces[i], aCenters);
    }
}

void CCotManager::WriteMembers(CPersistentWriter& writer) const
{
    // The list order is part of what is saved: reading appends in the same order, so colours and
    // the choice between equal centres come out the same.
    for (const CCenterOfTrade* pCenter : _centers)
        writer.WriteObject(_KEYWORD_COT_, *pCenter);
    for (const CProvince* pProvince : _stagnated)
        writer.WriteInt(_KEYWORD_STAGNATED_, pProvince->GetId());
}

void CCotManager::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COT_:
    {
        CCenterOfTrade* pCenter = new CCenterOfTrade();
        reader.ReadObject(*pCenter);
        // A centre without a seat would stand nowhere; it is not kept.
        if (pCenter->GetProvince() == nullptr)
        {
            // The object has not joined the list yet, so it has to be deleted here.
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Centre of trade without a province dropped" << std::endl;
            delete pCenter;
        }
        else
        {
            _centers.AddTail(pCenter);
            // Only the seat is linked now; the other members are not in the save and follow with
            // the first assignment.
            pCenter->GetProvince()->SetCenterOfTrade(pCenter);
            pCenter->AddProvince(pCenter->GetProvince());
        }
        break;
    }
    case _KEYWORD_STAGNATED_:
    {
        // Starts at 0 so that the log line below has a defined number to print when no integer
        // could be read.
        std::int32_t iId = 0;
        const std::vector<CProvince*>& apProvinces = GetProvinceList();
        // The sign is tested before the cast, since a negative id would turn into a huge index.
        // Entries are appended as read, so the oldest stays at the head, where MonthlyUpdate
        // removes.
        if (reader.ReadInt(iId) && iId >= 0 && static_cast<std::size_t>(iId) < apProvinces.size()
            && apProvinces[static_cast<std::size_t>(iId)] != nullptr)
            _stagnated.AddTail(apProvinces[static_cast<std::size_t>(iId)]);
        else
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Stagnated centre of trade in no province: " << iId << std::endl;
        break;
    }
    default: CPersistent::HandleToken(reader, iKey); break;
    }
}
