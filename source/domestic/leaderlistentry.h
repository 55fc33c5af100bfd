// CLeaderListEntry: one row of the leaders page: the leader's type, name, the unit it
// commands ("---" for none) and its four skills, each an icon whose frame is the skill + 1.
// The row keeps the leader by its id and finds it again whenever asked, so that a leader gone
// since the list was built is never touched. Main thread only.
#pragma once

#include "foundation/id.h"
#include "foundation/string.h"
#include "gui/listentry.h"

class CDomesticHost;
class CGuiElement;
class CIcon;
class CLeader;

class CLeaderListEntry : public CListEntry
{
public:
    // From the template "leader_list_entry".
    CLeaderListEntry(CDomesticHost* pHost, CLeader* pLeader);
    ~CLeaderListEntry() override;

    // The element is this row's "leader_types" icon.
    bool IsTypeIcon(const CGuiElement* pElement) const;
    // The leader, found again by its id; null once it is gone.
    CLeader* GetLeader() const;
    const CString& GetLeaderName() const { return _sName; }

private:
    CDomesticHost* _pHost;      // not owned
    mutable CLeader* _pLeader;  // as last found
    CId _id;
    CString _sName;
    CIcon* _pTypeIcon;          // the row window's; may be null
};
