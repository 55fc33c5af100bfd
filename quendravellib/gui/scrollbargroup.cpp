/*
 * Builds one bar for each member name with a type and keeps the bars' values in line with the
 * shares of a balance. A bar, its share and its user value are set up together, so the index a bar
 * carries leads back to its own share. A report from a bar reaches the listener, which changes the
 * balance; Refresh then copies the shares back into the bars, the moved one included.
 */
#include "gui/scrollbargroup.h"

#include <ostream>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gui/guimanager.h"
#include "gui/scrollbar.h"
#include "gui/scrollbargrouptype.h"
#include "gui/scrollbartype.h"

CScrollbarGroup::CScrollbarGroup(CScrollbarGroupType* pType, CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiElement(pType, pManager), _Listener(*this), _pGroupType(pType), _bWriting(false)
{
    if (_pGroupType == nullptr)
        return;
    CFixedPoint total;
    std::int32_t iIndex = 0;
    for (const CString& sName : _pGroupType->GetMembers())
    {
        CScrollbarType* pBarType = _pGroupType->FindMemberType(sName);
        // A type nested in the group wins over one of the same name known to the manager.
        if (pBarType == nullptr && pManager != nullptr)
            pBarType = dynamic_cast<CScrollbarType*>(pManager->FindType(sName));
        if (pBarType == nullptr)
        {
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Scroll bar group \"" << GetTypeName() << "\": no scroll bar type \"" << sName << "\"; skipped."
                << std::endl;
            continue;
        }
        CScrollBar* pBar = pBarType->CreateWidget(pGraphics, pManager);
        pManager->AddObject(pBar);
        pBar->AddListener(&_Listener);
        _Bars.Insert(sName, pBar);
        _apBars.push_back(pBar);
        const CScrollBarRange range = pBar->GetRange();
        // Each bar adds half its range to the total: three bars from 0 to 100 give 150.
        total += (range._Max - range._Min) / CFixedPoint(2);
        _Balance.AddShare(CSliderShare(range));
        // Counts only the bars made, as the shares do, so a skipped name leaves no gap between
        // user values and share indexes.
        pBar->SetUserValue(iIndex++);
    }
    _Balance.SetTotal(total);
    _Balance.Rebalance();
    Refresh();
    SetPriority(static_cast<float>(_pGroupType->GetPriority()));
}

CScrollbarGroup::~CScrollbarGroup()
{
    CGuiManager* pManager = GetManager();
    // The listener is a member and dies with the group, so the bars must let go of it first. A bar
    // the manager no longer has may be gone, so its pointer is not followed.
    for (CScrollBar* pBar : _apBars)
        if (pManager != nullptr && pManager->HasObject(pBar))
            pBar->RemoveListener(&_Listener);
}

void CScrollbarGroup::HandleInput(CInputEvent&, CMouse*) {}

void CScrollbarGroup::Update(CMouse*) {}

void CScrollbarGroup::Show() { SetShown(true); }

void CScrollbarGroup::Hide() { SetShown(false); }

float CScrollbarGroup::GetValue(const CString& sName) const
{
    if (const CScrollBar* pBar = _Bars.Find(sName))
        return pBar->GetValue();
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
        << "Scroll bar group \"" << GetTypeName() << "\" has no bar \"" << sName << "\"." << std::endl;
    return 0.0f;
}

void CScrollbarGroup::Refresh()
{
    _bWriting = true;
    _Bars.Walk([this](CScrollBar* pBar) {
        if (pBar != nullptr)
            pBar->SetValue(_Balance.GetShareValue(pBar->GetUserValue()), false);
    });
    _bWriting = false;
}

void CScrollbarGroup::CBarListener::OnValueChanged(CScrollBarValue* pSender, CFixedPoint value)
{
    if (_Group._bWriting || pSender == nullptr)
        return;
    // The share still holds the value from before the move, which gives the balance the
    // difference. If the others cannot give enough, Refresh pulls the bar back.
    _Group._Balance.SetValue(pSender->GetUserValue(), value);
    _Group.Refresh();
}

void CScrollbarGroup::CBarListener::OnIncrease(CScrollBarValue* pSender, CFixedPoint amount)
{
    if (_Group._bWriting || pSender == nullptr)
        return;
    _Group._Balance.Increase(pSender->GetUserValue(), amount);
    _Group.Refresh();
}

void CScrollbarGroup::CBarListener::OnDecrease(CScrollBarValue* pSender, CFixedPoint amount)
{
    if (_Group._bWriting || pSender == nullptr)
        return;
    _Group._Balance.Decrease(pSender->GetUserValue(), amount);
    _Group.Refresh();
}
