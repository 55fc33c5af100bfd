// CRadioButtonGroup: keeps a set of check boxes mutually exclusive: the one the player
// checked last is the only one checked. The members are ordinary widgets of the GUI
// manager, which hands them their input; the group draws nothing and takes no input. It
// listens to each member (one listener per member, which knows it), and when the player
// checks one it resets every member, checks that one again with notification and tells
// the group's own listeners through OnClicked with the group as sender. Select checks a
// member by name (any letter case) without telling anyone.
//
// A member and its group may be deleted in either order: whichever goes first undoes the
// link. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "foundation/string.h"
#include "gui/guielement.h"
#include "gui/guieventsource.h"
#include "gui/namemap.h"

class CCheckBox;
class CGraphics;
class CRadioButtonGroupType;

class CRadioButtonGroup : public CGuiElement, public CGuiEventSource
{
public:
    // With the members of the type, made and registered with the manager; no members when
    // the type is null.
    CRadioButtonGroup(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager);

    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    void Update(CMouse* pMouse) override;
    // The shown flag only: windows show and hide the members.
    void Show() override;
    void Hide() override;

    // Unchecked, marked as a member and listened to, under the name.
    virtual void AddMember(CCheckBox* pBox, const CString& sName);
    // Every member reset; the member of the name (any case) checked without notification and
    // selected; none selected for a name no member has.
    void Select(const CString& sName);
    CCheckBox* GetSelected() const { return _pSelected; }
    CCheckBox* FindMember(const CString& sName) const;
    // A member is told to the group when the player checks it.
    void OnMemberClicked(CCheckBox* pMember);
    // A member being deleted leaves the group.
    void ForgetMember(CCheckBox* pMember);
    std::size_t GetMemberCount() const { return _aMembers.size(); }

protected:
    ~CRadioButtonGroup() override;

private:
    class CMemberListener;
    struct SMember
    {
        CCheckBox* pBox;
        CString sName;
        std::unique_ptr<CMemberListener> pListener;
    };

    void ResetAll();

    CNameMap<CCheckBox> _Members;       // the look-up by name
    std::vector<SMember> _aMembers;     // in the order they came
    CGraphics* _pGraphics;              // not owned
    CCheckBox* _pSelected;              // null for none
};
