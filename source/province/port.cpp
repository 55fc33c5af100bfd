/*
 * Lets the fleets in a harbour answer for it: the first navy in the list decides whether the port
 * can be selected and what its tooltip says. OnSelected reorders that list and selects its new
 * first navy, so the order of the list is what carries one click over to the next.
 */
#include "province/port.h"

#include "database/databasetext.h"
#include "gamestate/gamestate.h"
#include "military/navy.h"
#include "province/selection.h"

#include <vector>

CPort::CPort(CProvince* pProvince, int iSeaZone) : _pProvince(pProvince), _iSeaZone(iSeaZone) {}

CPort::~CPort() = default;

bool CPort::IsSelectable() const
{
    const CList<CNavy*>::const_iterator first = _navies.begin();
    return first != _navies.end() && (*first)->IsSelectable();
}

CTooltip CPort::GetTooltip(CProvince* pProvince) const
{
    const CList<CNavy*>::const_iterator first = _navies.begin();
    if (first != _navies.end())
        return (*first)->GetTooltip(pProvince);
    return CTooltip(GetDatabaseText("PORT", __FILE__, __LINE__), CString());
}

void CPort::OnSelected(CSelection& selection)
{
    selection.TakeOut(this);
    if (_navies.IsEmpty())
        return;
    if (_navies.GetCount() > 1)
    {
        // With the player's fleets A and B and a foreign X in the order A, B, X, the rotation
        // gives B, X, A, and moving X back gives B, A, X: B is selected. The next click gives A,
        // X, B, then A, B, X, and selects A.
        _navies.AddTail(_navies.PopHead());
        // The local player's own fleets first, in their rotated order; the others follow.
        const int iPlayer = GetGameState().GetPlayerTag().GetIndex();
        // Foreign fleets are gathered first and moved afterwards, so the list is not changed while
        // it is being walked.
        std::vector<CNavy*> apForeign;
        for (CNavy* pNavy : _navies)
        {
            if (pNavy->GetOwnerTag().GetIndex() != iPlayer)
                apForeign.push_back(pNavy);
        }
        for (CNavy* pNavy : apForeign)
        {
            RemoveNavy(pNavy);
            _navies.AddTail(pNavy);
        }
    }
    selection.Add(*_navies.begin());
}

void CPort::AddNavy(CNavy* pNavy)
{
    _navies.AddTail(pNavy);
}

void CPort::RemoveNavy(CNavy* pNavy)
{
    if (CList<CNavy*>::CNode* pNode = _navies.Find(pNavy))
        _navies.Remove(pNode);
}
