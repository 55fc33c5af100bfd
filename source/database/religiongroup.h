// CReligionGroup: a group of religions of religion.txt, in file order; the null group
// ("none", index -1, empty name) lives for the whole program and holds the null religion.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"

class CReligion;

class CReligionGroup
{
public:
    // The name is the localised text of the tag, except for the null group's "none".
    CReligionGroup(const CString& sTag, int iIndex);

    CString GetName() const { return _sName; }
    const CString& GetTag() const { return _sTag; }
    int GetIndex() const { return _iIndex; }
    CList<CReligion*>& GetReligions() { return _religions; }
    const CList<CReligion*>& GetReligions() const { return _religions; }

private:
    CList<CReligion*> _religions;   // file order; not owned
    CString _sTag;
    CString _sName;
    int _iIndex;                    // position in the group list; -1 for the null group
};

CReligionGroup* GetNullReligionGroup();
