// CCityViewSubject: the list of listeners the city view tells of every building the player
// clicks, in the order they were added; the listeners are not owned. CCityViewListener is
// what such a listener implements. CCityViewOwner is what the city view asks of the window
// that holds it (the province window): which object names are buildings, and what to show
// when the pointer is over one, leaves it, or clicks it.
#pragma once

#include <vector>

#include "foundation/string.h"

class CCityViewListener
{
public:
    virtual ~CCityViewListener() = default;
    virtual void OnBuildingClicked(const CString& sBuilding) = 0;
};

class CCityViewOwner
{
public:
    virtual ~CCityViewOwner() = default;
    // Whether the name is a building type of the building database.
    virtual bool IsCityBuilding(const CString& sName) = 0;
    virtual void SetHoverBuilding(const CString& sName) = 0;
    virtual void ClearHoverBuilding() = 0;
    virtual void ShowBuildingInfo(const CString& sName) = 0;
    virtual void ShowOverview() = 0;
};

class CCityViewSubject
{
public:
    virtual ~CCityViewSubject() = default;
    virtual void AddListener(CCityViewListener* pListener);
    // The entry equal to the pointer, if any.
    virtual void RemoveListener(CCityViewListener* pListener);

protected:
    std::vector<CCityViewListener*> _apListeners;   // not owned, in order
};
