/*
 * Joins one message type to the check boxes of its row. The constructor copies the type's three
 * routes into the icons; from then on a change of any icon runs OnIconChecked, which reads the
 * icons back into the type and calls the owner. The order of ICONS, log, popup, map, is shared by
 * every place that pairs an icon with a route.
 */
#include "ingame/messagesettingentry.h"

#include "dialogs/dialogtexts.h"
#include "gamestate/messagetype.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"

CMessageSettingEntry::CMessageSettingEntry(CGuiManager* pManager, CScene* pParent, const CString& sTemplate,
                                           CMessageType* pType, FChanged changed)
    : CListEntry(pManager, pParent, sTemplate),
      _pType(pType),
      _Changed(std::move(changed)),
      _IconListener(this, &CMessageSettingEntry::OnIconChecked, nullptr, nullptr,
                    &CMessageSettingEntry::OnIconUnchecked)
{
    const bool abRoutes[3] = {_pType->IsLogged(), _pType->IsPopup(), _pType->IsOnMap()};
    for (int i = 0; i < 3; ++i)
    {
        CCheckBox* pIcon = GetIcon(ICONS[i]);
        if (pIcon == nullptr)
            continue;
        // The listener is a member of this row, so the destructor has to take it off each icon
        // again; a box that outlived the row would otherwise call into freed memory.
        pIcon->AddListener(&_IconListener);
        // Neither tells a listener.
        if (abRoutes[i])
            pIcon->Check();
        else
            pIcon->Reset();
    }
    SetName(CString(SCOPE));
}

CMessageSettingEntry::~CMessageSettingEntry()
{
    for (const char* pName : ICONS)
        if (CCheckBox* pIcon = GetIcon(pName))
            pIcon->RemoveListener(&_IconListener);
}

CEngineButton* CMessageSettingEntry::GetButton() const
{
    return GetWindow() != nullptr ? GetWindow()->FindButton(CString("message")) : nullptr;
}

CCheckBox* CMessageSettingEntry::GetIcon(const char* pName) const
{
    return GetWindow() != nullptr ? GetWindow()->FindCheckBox(CString(pName)) : nullptr;
}

bool CMessageSettingEntry::OwnsIcon(const CGuiElement* pWidget) const
{
    // GetIcon gives null for an icon the template lacks, so a null widget would match a missing
    // icon without this test.
    if (pWidget == nullptr)
        return false;
    for (const char* pName : ICONS)
        if (GetIcon(pName) == pWidget)
            return true;
    return false;
}

CTooltip CMessageSettingEntry::GetIconTooltip(const CGuiElement* pWidget) const
{
    static const char* const KEYS[3] = {"MESSAGE_IS_LOG", "MESSAGE_IS_POPUP", "MESSAGE_IS_ONMAP"};
    const bool abRoutes[3] = {_pType->IsLogged(), _pType->IsPopup(), _pType->IsOnMap()};
    for (int i = 0; i < 3; ++i)
    {
        if (pWidget == nullptr || GetIcon(ICONS[i]) != pWidget)
            continue;
        // The key and the truth value come from the same index: for the popup icon of a type with
        // no popup, i is 1 and MESSAGE_IS_POPUP gets MESSAGE_SETTING_FALSE.
        CText text = dialogtexts::Text(KEYS[i]);
        text.SetArgument(CString("TRUTH"),
                         dialogtexts::Localised(abRoutes[i] ? "MESSAGE_SETTING_TRUE" : "MESSAGE_SETTING_FALSE"));
        return CTooltip(dialogtexts::Format(text), CString());
    }
    return CTooltip();
}

void CMessageSettingEntry::OnIconChecked()
{
    // The clicked icon has its new state already; the other two confirm theirs. A route
    // without its icon stays as it is.
    const auto isOn = [this](const char* pName, bool bNow) {
        const CCheckBox* pIcon = GetIcon(pName);
        return pIcon != nullptr ? pIcon->IsChecked() : bNow;
    };
    _pType->SetLogged(isOn(ICONS[0], _pType->IsLogged()));
    _pType->SetPopup(isOn(ICONS[1], _pType->IsPopup()));
    _pType->SetOnMap(isOn(ICONS[2], _pType->IsOnMap()));
    // Called last, so the owner finds all three routes already set; an empty function is skipped.
    if (_Changed)
        _Changed();
}

void CMessageSettingEntry::OnIconUnchecked() { OnIconChecked(); }
