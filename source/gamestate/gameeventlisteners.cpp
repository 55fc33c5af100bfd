#include "gamestate/gameeventlisteners.h"

#include "foundation/list.h"
#include "military/army.h"
#include "military/navy.h"

#include <array>

namespace
{
    using CListenerList = CList<CGameEventListener*>;

    std::array<CListenerList, CGameEventListener::_EVENT_KIND_COUNT_>& Lists()
    {
        static std::array<CListenerList, CGameEventListener::_EVENT_KIND_COUNT_> s_aLists;
        return s_aLists;
    }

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
                CGameEventListener* pListener = pNode->GetValue();
                if (pListener == nullptr)
                    pList->Remove(pNode);
                else
                    call(*pListener);
            });
    }

    bool IsRealOwner(const CCountryTag& tag)
    {
        return tag.GetIndex() != 0 && tag.GetText() != "XXX";
    }
}

void CGameEventListener::Register(int iKind, bool bAtFront)
{
    CListenerList* pList = FindList(iKind);
    if (pList == nullptr)
        return;
    if (bAtFront)
        pList->AddHead(this);
    else
        pList->AddTail(this);
}

void UnregisterGameListener(int iKind, CGameEventListener* pListener)
{
    CListenerList* pList = FindList(iKind);
    if (pList == nullptr || pListener == nullptr)
        return;
    if (CListenerList::CNode* pNode = pList->Find(pListener))
        pNode->GetValue() = nullptr;
}

void NotifyGameEvent(int iKind, FUnitHandler pHandler, CUnit* pUnit)
{
    // The unit's own computer-player agent, told first, comes with the computer players.
    Notify(iKind, [pHandler, pUnit](CGameEventListener& listener) { (listener.*pHandler)(pUnit); });
}

void NotifyGameEvent(int iKind, FCountriesHandler pHandler, const CCountryTag& first, const CCountryTag& second)
{
    Notify(iKind, [pHandler, &first, &second](CGameEventListener& listener) { (listener.*pHandler)(first, second); });
}

void NotifyGameEvent(int iKind, FProvinceHandler pHandler, const CCountryTag& country, CProvince* pProvince)
{
    Notify(iKind, [pHandler, &country, pProvince](CGameEventListener& listener) { (listener.*pHandler)(country, pProvince); });
}

// The agent of the unit and its owner's king (told when the unit has no agent) come with the
// computer players; the registry's listeners are told here.
void NotifyArmyCreated(CArmy* pArmy)
{
    NotifyGameEvent(CGameEventListener::_EVENT_ARMY_CREATED_, &CGameEventListener::OnUnitCreated, pArmy);
}

void NotifyNavyCreated(CNavy* pNavy)
{
    NotifyGameEvent(CGameEventListener::_EVENT_NAVY_CREATED_, &CGameEventListener::OnUnitCreated, pNavy);
}

void NotifyArmyDeleted(CArmy* pArmy)
{
    NotifyGameEvent(CGameEventListener::_EVENT_ARMY_DELETED_, &CGameEventListener::OnUnitDeleted, pArmy);
}

void NotifyNavyDeleted(CNavy* pNavy)
{
    NotifyGameEvent(CGameEventListener::_EVENT_NAVY_DELETED_, &CGameEventListener::OnUnitDeleted, pNavy);
}

void NotifyLeftWar(const CCountryTag& country, const CList<CCountryTag>& otherSide)
{
    for (const CCountryTag& other : otherSide)
        NotifyGameEvent(CGameEventListener::_EVENT_LEFT_WAR_, &CGameEventListener::OnLeftWar, country, other);
}

void NotifyJoinedWar(const CCountryTag& country, const CList<CCountryTag>& otherSide)
{
    for (const CCountryTag& other : otherSide)
        NotifyGameEvent(CGameEventListener::_EVENT_JOINED_WAR_, &CGameEventListener::OnJoinedWar, country, other);
}

void NotifyProvinceLost(const CCountryTag& oldOwner, CProvince* pProvince)
{
    if (IsRealOwner(oldOwner))
        NotifyGameEvent(CGameEventListener::_EVENT_PROVINCE_LOST_, &CGameEventListener::OnProvinceLost, oldOwner, pProvince);
}

void ClearGameListeners()
{
    for (CListenerList& list : Lists())
        list.Clear();
}
