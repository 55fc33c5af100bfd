/*
 * Fills one row of the leaders page from a leader and finds that leader again when asked. The
 * constructor builds the row's window through the base class and writes the texts and icon frames
 * once; nothing refreshes them later. Afterwards the page uses the row only to recognise its type
 * icon and to get the leader behind it. GetLeader stores its result in the mutable pointer, so
 * that pointer may change on a const row.
 */
#include "domestic/leaderlistentry.h"

#include <algorithm>

#include "country/country.h"
#include "country/leader.h"
#include "domestic/domestichost.h"
#include "domestic/domestictexts.h"
#include "foundation/idregistry.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "military/unit.h"

namespace
{
    void SetFrame(CWindow* pWindow, const char* pIcon, int iFrame)
    {
        if (CIcon* pFound = pWindow != nullptr ? pWindow->FindIcon(CString(pIcon)) : nullptr)
            pFound->SetFrame(iFrame);
    }

    void SetText(CWindow* pWindow, const char* pBox, const CString& sText)
    {
        if (CInstantTextBox* pFound = pWindow != nullptr ? pWindow->FindInstantTextBox(CString(pBox)) : nullptr)
            pFound->SetText(sText);
    }
}

CLeaderListEntry::CLeaderListEntry(CDomesticHost* pHost, CLeader* pLeader)
    : CListEntry(pHost != nullptr ? pHost->GetGuiManager() : nullptr, pHost != nullptr ? pHost->GetScene() : nullptr,
                 CString("leader_list_entry")),
      _pHost(pHost),
      _pLeader(pLeader),
      _id(pLeader != nullptr ? pLeader->GetId() : CId()),
      _sName(pLeader != nullptr ? pLeader->GetName() : CString()),
      _pTypeIcon(GetWindow() != nullptr ? GetWindow()->FindIcon(CString("leader_types")) : nullptr)
{
    // Without a leader the row keeps its template's look, an empty name and a null id.
    if (pLeader == nullptr)
        return;
    CWindow* pWindow = GetWindow();
    if (_pTypeIcon != nullptr)
        _pTypeIcon->SetFrame(pLeader->GetType() + 1);
    SetText(pWindow, "leader_name", pLeader->GetName());
    SetText(pWindow, "leader_assignment", pLeader->GetUnit() != nullptr ? pLeader->GetUnit()->GetName() : CString("---"));
    // A skill of 0 takes frame 1 and a skill of 3 takes frame 4.
    SetFrame(pWindow, "leader_fire", pLeader->GetFire() + 1);
    SetFrame(pWindow, "leader_shock", pLeader->GetShock() + 1);
    SetFrame(pWindow, "leader_siege", pLeader->GetSiege() + 1);
    SetFrame(pWindow, "leader_maneuever", pLeader->GetManeuver() + 1);
    // The same name CLeaderView gives its base class, so the row's window belongs to that page.
    if (pWindow != nullptr)
        pWindow->SetOwnerName(CString("leader_view"));
}

CLeaderListEntry::~CLeaderListEntry() = default;

bool CLeaderListEntry::IsTypeIcon(const CGuiElement* pElement) const
{
    return pElement != nullptr && pElement == _pTypeIcon;
}

CLeader* CLeaderListEntry::GetLeader() const
{
    if (!_id.IsNull())
    {
        // The cast gives null both for an id no longer registered and for one that belongs to
        // another kind of object.
        _pLeader = dynamic_cast<CLeader*>(FindIdObject(_id));
        return _pLeader;
    }
    // A leader without an id (the history's own) counts as there while the player's country
    // still lists it; the pointer is compared, never followed, until then.
    const CCountry* pCountry = _pHost != nullptr ? domestictexts::CountryOf(_pHost->GetPlayerTag()) : nullptr;
    if (pCountry == nullptr ||
        std::find(pCountry->GetLeaders().begin(), pCountry->GetLeaders().end(), _pLeader) == pCountry->GetLeaders().end())
        _pLeader = nullptr;
    return _pLeader;
}
