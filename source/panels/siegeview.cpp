/*
 * Shows one siege in its own window and posts the assault order from it. CurrentSiege is the gate:
 * the constructor, Update and OnAssault go through it before they read the siege's state, since
 * the combat is held weakly and the province may have moved on to another one. Update returns
 * false when the view has nothing left to show or was closed; otherwise it decides the assault
 * button, sets the town picture and calls Refresh, which writes the remaining values. The
 * constructor also calls Refresh, so the window has content before the first Update.
 */
#include "panels/siegeview.h"

#include <algorithm>

#include "command/assaultcommand.h"
#include "country/country.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/textbox.h"
#include "military/combat.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "panels/provincepanelhost.h"
#include "panels/subviewsupport.h"
#include "province/province.h"
#include "render/graphicsobject.h"
#include "session/session.h"

namespace
{
    // The besiegers' troops: cavalry, infantry, artillery, each icon showing category + 1.
    constexpr int CATEGORIES[3] = {1, 0, 2};
    // Index of the category whose total decides whether an assault is possible.
    constexpr int INFANTRY = 0;
    constexpr int TOWN_FRAMES = 8;

    // An icon without a sprite is passed over, as the owner is set on the sprite and not on the
    // icon.
    void ShowFlag(CIcon* pIcon, const CCountryTag& tag)
    {
        if (pIcon != nullptr && pIcon->GetSprite() != nullptr)
            pIcon->GetSprite()->SetOwner(tag.GetIndex());
    }

    // Turns a value into a bar frame from 0 to 100: 1.5 on a scale of 3 gives 50, and 4 on a scale
    // of 3 is held at 100. The negated test catches a scale of zero, a negative one and NaN before
    // the division.
    std::int32_t BarFrame(float fValue, float fScale)
    {
        if (!(fScale > 0.0f))
            return 0;
        return std::clamp(static_cast<std::int32_t>(fValue * 100.0f / fScale), 0, 100);
    }

    void SetText(CWindow* pWindow, CPanelLookup& lookup, const char* pName, const CString& sText)
    {
        if (CTextBox* pBox = lookup.TextBox(pWindow, pName))
            pBox->SetText(sText);
    }

    void Showing(CIcon* pIcon, bool bShown)
    {
        if (pIcon == nullptr)
            return;
        if (bShown)
            pIcon->Show();
        else
            pIcon->Hide();
    }
}

CSiegeView::CSiegeView(CProvincePanelHost& host, const std::shared_ptr<CCombat>& pSiege)
    : _Host(host),
      _pSiege(pSiege),
      _pProvince(pSiege != nullptr ? pSiege->GetLocation() : nullptr),
      _AssaultDelegate(this, &CSiegeView::OnAssault),
      _CloseDelegate(this, &CSiegeView::OnClose)
{
    CGuiManager* pManager = _Host.GetGuiManager();
    // The type is looked up first, so an undefined "siege" window is logged below instead of being
    // requested from the manager.
    if (pManager != nullptr && pManager->FindType(CString("siege")) != nullptr)
        _pWindow = pManager->CreateWindow(CString("siege"), _Host.GetScene());
    if (_pWindow == nullptr)
    {
        _Lookup.LogMissing(nullptr, CString("siege"));
        return;
    }
    if (pSiege != nullptr)
        SetText(_pWindow, _Lookup, "label_siegename", pSiege->GetName());
    _pWindow->Show();
    if (const std::shared_ptr<CSiegeCombat> pCurrent = CurrentSiege())
        Refresh(*pCurrent);
    if (CEngineButton* pAssault = _Lookup.Button(_pWindow, "assault_button"))
        pAssault->AddListener(&_AssaultDelegate);
    if (CEngineButton* pClose = _Lookup.Button(_pWindow, "closebutton"))
        pClose->AddListener(&_CloseDelegate);
}

// Both buttons must release the delegates, which are members of this view, before the view goes.
CSiegeView::~CSiegeView()
{
    if (_pWindow == nullptr)
        return;
    if (CEngineButton* pAssault = _pWindow->FindButton(CString("assault_button")))
        pAssault->RemoveListener(&_AssaultDelegate);
    if (CEngineButton* pClose = _pWindow->FindButton(CString("closebutton")))
        pClose->RemoveListener(&_CloseDelegate);
    _pWindow->Close();
}

// The result carries no ownership, and it is null once the combat object is gone.
const CCombat* CSiegeView::GetSubject() const { return _pSiege.lock().get(); }

// A living combat object is not enough: another holder may keep it after the province has dropped
// it, so the province must still name the same one. The returned shared pointer keeps the siege
// alive while the caller reads it. A combat that is not a CSiegeCombat gives null.
std::shared_ptr<CSiegeCombat> CSiegeView::CurrentSiege() const
{
    const std::shared_ptr<CCombat> pSiege = _pSiege.lock();
    if (pSiege == nullptr || _pProvince == nullptr || _pProvince->GetSiege() != pSiege)
        return nullptr;
    return std::dynamic_pointer_cast<CSiegeCombat>(pSiege);
}

bool CSiegeView::Update()
{
    // The province first: an ended or replaced siege is not read.
    const std::shared_ptr<CSiegeCombat> pSiege = CurrentSiege();
    if (pSiege == nullptr)
        return false;
    // This must precede the leader below, which dereferences the first country of the attacking
    // side.
    if (pSiege->GetAttacker().GetCountries().IsEmpty())
        return false;
    // A close request is acted on here, in the next Update: the host's selection is cleared and
    // the view reports its end.
    if (_bClosed)
    {
        _Host.ClearSelection();
        return false;
    }
    // Without a window the view still counts as alive for as long as the siege lasts.
    if (_pWindow == nullptr)
        return true;
    // The first rule that applies decides.
    const CUnitList& besiegers = pSiege->GetAttacker().GetUnits();
    const CCountryTag player = _Host.GetPlayerTag();
    const CCountryTag& leader = *pSiege->GetAttacker().GetCountries().begin();
    bool bEnabled = true;
    // An assault needs all of these: none under way, at least 10 men of infantry (one raw unit is
    // one man, as in the garrison line of Refresh), a province the player does not control, the
    // player as first attacking country, and an average morale of at least 500 raw.
    if (pSiege->IsAssaulting())
        bEnabled = false;
    else if (besiegers.GetTotal(INFANTRY) < CFixedPoint::FromRaw(10))
        bEnabled = false;
    else if (_pProvince->GetControllerTag().GetIndex() == player.GetIndex())
        bEnabled = false;
    else if (leader.GetIndex() != player.GetIndex())
        bEnabled = false;
    else if (besiegers.GetAverageMorale() < CFixedPoint::FromRaw(500))
        bEnabled = false;
    if (CEngineButton* pAssault = _Lookup.Button(_pWindow, "assault_button"))
    {
        if (bEnabled)
            pAssault->Enable();
        else
            pAssault->Disable();
    }
    // Counter -1 or lower shows frame 0, counter 3 frame 4, and from counter 7 upwards the picture
    // stays at frame 8.
    if (CIcon* pTown = _Lookup.Icon(_pWindow, "siege_town"))
        pTown->SetFrame(std::clamp(pSiege->GetCounter() + 1, 0, TOWN_FRAMES));
    Refresh(*pSiege);
    return true;
}

void CSiegeView::OnAssault()
{
    // The click may come after the siege ended: nothing is read then.
    const std::shared_ptr<CSiegeCombat> pSiege = CurrentSiege();
    // The first besieging unit is dereferenced for the command, so an empty list has to end here.
    if (pSiege == nullptr || pSiege->GetAttacker().GetUnits().IsEmpty())
        return;
    CSession* pSession = _Host.GetSession();
    if (pSession == nullptr)
        return;
    pSession->PostCommand(new CAssaultCommand(*pSiege->GetAttacker().GetUnits().begin()));
}

// Gives both morale bars one common scale: the highest land morale among the controller and the
// attacking countries, raised to the besiegers' actual average if that is higher. With 2.0 for the
// controller, 3.0 for the attacker and an average of 4.0 the scale is 4.0, so the attacker's bar
// is full and a garrison at 1.0 shows 25.
float CSiegeView::GetMaxMorale(const CSiegeCombat& siege) const
{
    CFixedPoint fMaximum;
    if (_pProvince != nullptr)
        if (const CCountry* pController = SubViewSupport::CountryOf(_pProvince->GetControllerTag()))
            fMaximum = pController->GetLandMorale();
    for (const CCountryTag& tag : siege.GetAttacker().GetCountries())
        if (const CCountry* pCountry = SubViewSupport::CountryOf(tag))
            fMaximum = std::max(fMaximum, pCountry->GetLandMorale());
    fMaximum = std::max(fMaximum, siege.GetAttacker().GetUnits().GetAverageMorale());
    return static_cast<float>(fMaximum.ToDouble());
}

// Both callers pass a siege from CurrentSiege, which returns null without a province; that is why
// _pProvince is used unchecked here.
void CSiegeView::Refresh(const CSiegeCombat& siege)
{
    if (_pWindow == nullptr)
        return;
    const CCombatSide& attacker = siege.GetAttacker();
    const CUnitList& besiegers = attacker.GetUnits();
    // The attacking side can be empty when the constructor calls, as only Update checks it
    // beforehand; the shield then gets a default tag.
    ShowFlag(_Lookup.Icon(_pWindow, "attacker_shield"),
             attacker.GetCountries().IsEmpty() ? CCountryTag() : *attacker.GetCountries().begin());
    ShowFlag(_Lookup.Icon(_pWindow, "defender_shield"), _pProvince->GetControllerTag());
    // Without besiegers the last attrition stays.
    if (!besiegers.IsEmpty())
        SetText(_pWindow, _Lookup, "attacker_attrition_value",
                CString((*besiegers.begin())->GetAttritionPercent()) + "%");
    SetText(_pWindow, _Lookup, "wall_size", CString(_pProvince->GetFortLevel()));
    const CString sMorale = SubViewSupport::Localised("MORALE");
    SetText(_pWindow, _Lookup, "attacker_morale_text", sMorale);
    SetText(_pWindow, _Lookup, "defender_morale_text", sMorale);
    const float fScale = GetMaxMorale(siege);
    if (CIcon* pBar = _Lookup.Icon(_pWindow, "attacker_morale"))
        pBar->SetFrame(BarFrame(static_cast<float>(besiegers.GetAverageMorale().ToDouble()), fScale));
    if (CIcon* pBar = _Lookup.Icon(_pWindow, "defender_morale"))
        pBar->SetFrame(BarFrame(static_cast<float>(siege.GetMorale().ToDouble()), fScale));
    // Names count from 1 while the array counts from 0: for i = 0, "unit_type_1" gets frame 2 and
    // "attacker_unit1_value" the total of category 1.
    for (int i = 0; i < 3; ++i)
    {
        const CString sIndex(i + 1);
        if (CIcon* pIcon = _Lookup.Icon(_pWindow, (CString("unit_type_") + sIndex).CStr()))
            pIcon->SetFrame(CATEGORIES[i] + 1);
        SetText(_pWindow, _Lookup, (CString("attacker_unit") + sIndex + "_value").CStr(),
                FormatMenCount(besiegers.GetTotal(CATEGORIES[i])));
    }
    // The garrison is kept in men; the men count reads thousands.
    SetText(_pWindow, _Lookup, "garrison_value", FormatMenCount(CFixedPoint::FromRaw(_pProvince->GetGarrison().ToInt())));
    // Both icons are set either way on each call, so one shown earlier disappears when its state
    // ends.
    Showing(_Lookup.Icon(_pWindow, "has_assault"), siege.IsAssaulting());
    Showing(_Lookup.Icon(_pWindow, "has_breach"), siege.HasBreach());
    SetText(_pWindow, _Lookup, "defender_status", siege.GetStatusText());
}
