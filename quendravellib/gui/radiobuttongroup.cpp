/*
 * Builds check boxes from the member names of the group type and keeps one of them checked at a
 * time. A press reaches the box's own listener object, which passes the box to OnMemberClicked;
 * that resets the set, checks the box again and fires the group's event. Members live in a vector
 * that owns the listeners and in a name map for look-ups, and AddMember and ForgetMember update
 * both together.
 */
#include "gui/radiobuttongroup.h"

#include <algorithm>

#include "gui/buttontype.h"
#include "gui/checkbox.h"
#include "gui/guidelegate.h"
#include "gui/guimanager.h"
#include "gui/radiobuttongrouptype.h"

// The check box fires OnPress without a sender: each member gets a listener that knows it.
class CRadioButtonGroup::CMemberListener : public CGuiDelegate
{
public:
    CMemberListener(CRadioButtonGroup& group, CCheckBox& member) : _Group(group), _Member(member) {}
    void OnClick() override {}
    void OnRadioClick() override {}
    void OnPress() override { _Group.OnMemberClicked(&_Member); }
    void OnRelease() override {}
    void OnFrameChange() override {}

private:
    CRadioButtonGroup& _Group;
    CCheckBox& _Member;
};

CRadioButtonGroup::CRadioButtonGroup(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiElement(pType, pManager), _pGraphics(pGraphics), _pSelected(nullptr)
{
    // A type of another class fails the cast just as a null one does, and the group then stays
    // empty with its priority unset.
    CRadioButtonGroupType* pGroupType = dynamic_cast<CRadioButtonGroupType*>(pType);
    if (pGroupType == nullptr)
        return;
    for (const CString& sName : pGroupType->GetMembers())
    {
        CButtonType* pMemberType = pGroupType->FindMemberType(sName);
        if (pMemberType == nullptr)
            continue;
        const CIntPair screen = pManager->GetScreenSize();
        CCheckBox* pBox = pMemberType->CreateCheckBox(pGraphics, pManager, nullptr, screen.x, screen.y);
        pManager->AddObject(pBox);
        AddMember(pBox, sName);
    }
    SetPriority(static_cast<float>(pGroupType->GetPriority()));
}

CRadioButtonGroup::~CRadioButtonGroup()
{
    for (SMember& member : _aMembers)
    {
        // The boxes hold raw pointers to listeners that die with _aMembers, so each link is cut
        // here, before the vector is destroyed.
        member.pBox->RemoveListener(member.pListener.get());
        member.pBox->SetRadioGroup(nullptr);
    }
}

void CRadioButtonGroup::HandleInput(CInputEvent&, CMouse*) {}

void CRadioButtonGroup::Update(CMouse*) {}

void CRadioButtonGroup::Show() { SetShown(true); }

void CRadioButtonGroup::Hide() { SetShown(false); }

void CRadioButtonGroup::AddMember(CCheckBox* pBox, const CString& sName)
{
    if (pBox == nullptr)
        return;
    // A box is a member of one group: a second add of it moves it.
    if (CRadioButtonGroup* pOld = pBox->GetRadioGroup())
        pOld->ForgetMember(pBox);
    pBox->Uncheck();
    pBox->SetRadioMember(true);
    pBox->SetRadioGroup(this);
    // The unique_ptr keeps the listener at a fixed address when the vector grows and moves its
    // entries; the box keeps that address.
    SMember member{pBox, sName, std::make_unique<CMemberListener>(*this, *pBox)};
    pBox->AddListener(member.pListener.get());
    _aMembers.push_back(std::move(member));
    _Members.Insert(sName, pBox);
}

void CRadioButtonGroup::ForgetMember(CCheckBox* pMember)
{
    const auto it = std::find_if(_aMembers.begin(), _aMembers.end(),
                                 [pMember](const SMember& member) { return member.pBox == pMember; });
    if (it == _aMembers.end())
        return;
    pMember->RemoveListener(it->pListener.get());
    pMember->SetRadioGroup(nullptr);
    // Another box may have been added under the same name since, so the entry is cleared only
    // while it still leads to this box.
    if (_Members.Find(it->sName) == pMember)
        _Members.Insert(it->sName, nullptr);
    if (_pSelected == pMember)
        _pSelected = nullptr;
    _aMembers.erase(it);
}

CCheckBox* CRadioButtonGroup::FindMember(const CString& sName) const { return _Members.Find(sName); }

void CRadioButtonGroup::ResetAll()
{
    _Members.Walk([](CCheckBox* pBox) { pBox->Reset(); });
}

void CRadioButtonGroup::Select(const CString& sName)
{
    ResetAll();
    _pSelected = _Members.Find(sName);
    if (_pSelected != nullptr)
        _pSelected->Check();
}

void CRadioButtonGroup::OnMemberClicked(CCheckBox* pMember)
{
    // Stored before the notifications, so a listener that calls GetSelected already gets the new
    // member. The reset unchecks the clicked box too, hence the second check.
    _pSelected = pMember;
    ResetAll();
    pMember->CheckAndNotify();
    FireWithSender1(this);
}
