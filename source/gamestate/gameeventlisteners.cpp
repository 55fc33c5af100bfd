/*
 * Delivers game events through a static array of listener lists indexed by kind. The public
 * functions pick a kind and a member-function handler, and Notify calls that handler on the
 * listeners of the list. Unit events also involve the unit's AI agent, with extra steps when a
 * unit is made or deleted. Unsubscribing only nulls an entry, and a later walk of the same list
 * removes the node.
 */
#include "gamestate/gameeventlisteners.h"

#include "ai/aiking.h"
#include "ai/aiplayer.h"
#include "country/country.h"
#include "database/countrydatabase.h"
#include "foundation/list.h"
#include "military/army.h"
#include "military/navy.h"

#include <array>

namespace
{
    using CListenerList = CList<CGameEventListener*>;

    // The array is built on first use, so a listener that subscribes during static initialisation
    // already finds it.
    std::array<CListenerList, CGameEventListener::_EVENT_KIND_COUNT_>& Lists()
    {
        static std::array<CListenerList, CGameEventListener::_EVENT_KIND_COUNT_> s_aLists;
        return s_aLists;
    }

    // Null for a kind outside the array; the callers take that as nothing to do, so a wrong kind
    // never indexes past the end.
    CListenerList* FindList(int iKind)
    {
        if (iKind < 0 || iKind >= CGameEventListener::_EVENT_KIND_COUNT_)
            return nullptr;
        return &Lists()[static_cast<std::size_t>(iKind)];
    }

    // Emptied nodes go on the way; the walk marks them and frees them at its end.
    template <typename TCall>
    void Notify(int iKind, TCall call)
    {
        CListenerList* pList = FindList(iKind);
        if (pList == nullptr)
            return;
        pList->Walk(
            [pList, &call](CListenerList::CNode* pNode)
            {
                // The value is read when the walk reaches the node, so a listener that an earlier
                // handler has just unsubscribed is skipped in this same round.
                CGameEventListener* pListener = pNode->GetValue();
                if (pListener == nullptr)
                    pList->Remove(pNode);
                else
                    call(*pListener);
            });
    }

    bool IsRealOwner(const CCountryTag& tag)
    {
        return tag.GetIndex() != 0 && !tag.IsXXX();
    }

    // The owner's King when the owner is computer-led and its King is running.
    CAIKing* FindActiveKing(const CUnit* pUnit)
    {
        // Null at any link of the chain, whether country, AI or King, or an inactive King, means
        // that nobody is offered the unit.
        const CCountry* pOwner = PeekCountry(pUnit->GetOwnerTag());
        if (pOwner == nullptr || pOwner->GetAI() == nullptr)
            return nullptr;
        CAIKing* pKing = pOwner->GetAI()->GetKing();
        return pKing != nullptr && pKing->IsActive() ? pKing : nullptr;
    }

    // An agent the unit already has gets it twice over: first through TakeArmy or TakeFleet, then
    // through the event handler called by NotifyGameEvent. Only after that do the listeners hear
    // of it.
    void NotifyCreated(int iKind, FUnitHandler pHandler, CUnit* pUnit)
    {
        if (CAIObject* pAgent = pUnit->GetAIAgent())
        {
            if (pUnit->IsArmy())
                pAgent->TakeArmy(pUnit);
            else
                pAgent->TakeFleet(pUnit);
        }
        NotifyGameEvent(iKind, pHandler, pUnit);
        // The agent is asked for again because a handler may have claimed the unit during the
        // event; offering it to the King regardless could take it from its new agent.
        if (pUnit->GetAIAgent() != nullptr)
            return;
        if (CAIKing* pKing = FindActiveKing(pUnit))
        {
            if (pUnit->IsArmy())
                pKing->TakeArmy(pUnit);
            else
                pKing->TakeFleet(pUnit);
        }
    }

    void NotifyRemoved(int iKind, FUnitHandler pHandler, CUnit* pUnit)
    {
        // Detaching comes before the walk, so the handlers see a unit that has already left its
        // agent. Notify is called directly because the agent step of NotifyGameEvent is not wanted
        // here.
        pUnit->DetachFromAI();
        Notify(iKind, [pHandler, pUnit](CGameEventListener& listener) { (listener.*pHandler)(pUnit); });
    }
}

void CGameEventListener::DailyUpdate()
{
    if (!IsActive())
        return;
    // With a countdown of 3, Think runs on the third active update. The value then goes on to -1
    // and below, so Think has to set a new countdown if it is to run again. Inactive days do not
    // count.
    --_iThinkCountdown;
    if (_iThinkCountdown == 0)
        Think();
}

void CGameEventListener::Subscribe(int iKind, bool bAtFront)
{
    CListenerList* pList = FindList(iKind);
    if (pList == nullptr)
        return;
    if (bAtFront)
        pList->AddHead(this);
    else
        pList->AddTail(this);
}

void CGameEventListener::Unsubscribe(int iKind)
{
    CListenerList* pList = FindList(iKind);
    if (pList == nullptr)
        return;
    // The node itself stays, since a walk may be standing on it. A listener subscribed twice needs
    // two calls, each of which empties one entry.
    if (CListenerList::CNode* pNode = pList->Find(this))
        pNode->GetValue() = nullptr;
}

void NotifyGameEvent(int iKind, FUnitHandler pHandler, CUnit* pUnit)
{
    // A null unit skips the agent step but is still passed on to the listeners.
    if (pUnit != nullptr)
    {
        if (CAIObject* pAgent = pUnit->GetAIAgent())
            (pAgent->*pHandler)(pUnit);
    }
    Notify(iKind, [pHandler, pUnit](CGameEventListener& listener) { (listener.*pHandler)(pUnit); });
}

void NotifyGameEvent(int iKind, FCountriesHandler pHandler, const CCountryTag& first, const CCountryTag& second)
{
    // The lambda may hold the tags by reference because the walk ends before this function
    // returns.
    Notify(iKind, [pHandler, &first, &second](CGameEventListener& listener) { (listener.*pHandler)(first, second); });
}

void NotifyGameEvent(int iKind, FProvinceHandler pHandler, const CCountryTag& country, CProvince* pProvince)
{
    Notify(iKind, [pHandler, &country, pProvince](CGameEventListener& listener) { (listener.*pHandler)(country, pProvince); });
}

void NotifyUnitArrived(CUnit* pUnit)
{
    if (pUnit->IsArmy())
        NotifyGameEvent(CGameEventListener::_EVENT_ARMY_ARRIVED_, &CGameEventListener::OnArmyArrived, pUnit);
    else
        NotifyGameEvent(CGameEventListener::_EVENT_NAVY_ARRIVED_, &CGameEventListener::OnNavyArrived, pUnit);
}

void NotifyArmyCreated(CArmy* pArmy)
{
    NotifyCreated(CGameEventListener::_EVENT_ARMY_CREATED_, &CGameEventListener::OnArmyCreated, pArmy);
}

void NotifyNavyCreated(CNavy* pNavy)
{
    NotifyCreated(CGameEventListener::_EVENT_NAVY_CREATED_, &CGameEventListener::OnNavyCreated, pNavy);
}

void NotifyArmyDeleted(CArmy* pArmy)
{
    NotifyRemoved(CGameEventListener::_EVENT_ARMY_REMOVED_, &CGameEventListener::OnArmyRemoved, pArmy);
}

void NotifyNavyDeleted(CNavy* pNavy)
{
    NotifyRemoved(CGameEventListener::_EVENT_NAVY_REMOVED_, &CGameEventListener::OnNavyRemoved, pNavy);
}

void NotifyLeftWar(const CCountryTag& country, const CList<CCountryTag>& otherSide)
{
    // With three countries on the other side, each listener is called three times, with the same
    // first tag every time. An empty list raises nothing.
    for (const CCountryTag& other : otherSide)
        NotifyGameEvent(CGameEventListener::_EVENT_LEFT_WAR_, &CGameEventListener::OnLeftWar, country, other);
}

void NotifyJoinedWar(const CCountryTag& country, const CList<CCountryTag>& otherSide)
{
    for (const CCountryTag& other : otherSide)
        NotifyGameEvent(CGameEventListener::_EVENT_JOINED_WAR_, &CGameEventListener::OnJoinedWar, country, other);
}

void NotifyProvinceOwnerChanged(const CCountryTag& previousOwner, CProvince* pProvince)
{
    if (IsRealOwner(previousOwner))
        NotifyGameEvent(CGameEventListener::_EVENT_PROVINCE_OWNER_CHANGED_, &CGameEventListener::OnProvinceOwnerChanged,
                        previousOwner, pProvince);
}

void ClearGameListeners()
{
    // Only the contents of the lists go; the array remains, so listeners can subscribe again
    // afterwards.
    for (CListenerList& list : Lists())
        list.Clear();
}
