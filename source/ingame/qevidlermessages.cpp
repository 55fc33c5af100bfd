// The in-game controller's message outlets (the log, popups, map texts, event windows) and the
// names that lead from a message, an alert or a tutorial command to a place of the interface.
#include "ingame/qevidler.h"

#include <algorithm>
#include <memory>
#include <string>

#include "country/country.h"
#include "dialogs/eventwindow.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "database/religion.h"
#include "foundation/logstream.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetype.h"
#include "gui/editbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "ingame/messagelogentry.h"
#include "dialogs/messagepopup.h"
#include "dialogs/popup.h"
#include "maprender/animatedmaptext.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "maprender/provincegfx.h"
#include "military/unit.h"
#include "panels/provincepanel.h"
#include "province/province.h"
#include "render/graphics.h"
#include "shell/mouse.h"

namespace
{
    // The message's log text split at its line breaks, each line in order; one empty line for
    // an empty text.
    std::vector<CString> SplitLines(const CString& sText)
    {
        std::vector<CString> asLines;
        std::string sLine;
        for (char c : sText.ToStdString())
        {
            if (c == '\n')
            {
                asLines.emplace_back(sLine);
                sLine.clear();
            }
            else
                sLine += c;
        }
        asLines.emplace_back(sLine);
        return asLines;
    }

    void LogIgnored(const CString& sCommand, const CString& sFirst, const CString& sSecond, int iNumber)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Interface command ignored: \"" << sCommand << "\" \""
                                                       << sFirst << "\" \"" << sSecond << "\" " << iNumber << std::endl;
    }
}

void CQevIdler::AddMessageMapText(CProvince* pProvince, const CString& sText)
{
    if (pProvince == nullptr || g_pGraphicalMap == nullptr)
        return;
    // Queued, so that messages over one province follow each other instead of overlapping.
    if (CProvinceGfx* pRecord = g_pGraphicalMap->GetProvinceGfx(pProvince->GetId()))
        pRecord->AddMapText(CString("MessageMapText"), *g_pGraphicalMap, true, sText);
}

void CQevIdler::AddMapText(CProvince* pProvince, const CString& sText, const char* pType, float fShift, float fHeight)
{
    CProvinceGfx* pRecord =
        pProvince != nullptr && g_pGraphicalMap != nullptr ? g_pGraphicalMap->GetProvinceGfx(pProvince->GetId()) : nullptr;
    if (pRecord == nullptr)
        return;
    CGraphicsObject* pText = pRecord->AddMapText(CString(pType), *g_pGraphicalMap, false, sText);
    if (pText == nullptr)
        return;
    CMatrix4 local = *pText->GetLocalMatrix();
    local.m[3][0] += fShift;
    local.m[3][1] += fHeight;
    local.m[3][2] += fShift;
    pText->SetLocalMatrix(local);
    g_pGraphicalMap->PlaceAtProvinceGfx(*pRecord, pText, false);
}

void CQevIdler::AddMessagePopup(CMessage* pMessage, bool bCallback)
{
    std::unique_ptr<CMessage> pOwned(pMessage);
    if (pMessage == nullptr || _pGuiManager == nullptr)
        return;
    CMessagePopup* pPopup = CMessagePopup::Create(this, pOwned.release(), bCallback, [this](CMessageType* pType) {
        OpenMessageSettings(pType, GetMousePosition());
    });
    if (pPopup != nullptr)
        AddDialog(pPopup);
}

void CQevIdler::ShowEvent(const CEvent& event, const CEventScope& scope)
{
    if (_pGuiManager == nullptr)
        return;
    AddDialog(new CEventWindow(this, _pGuiManager, &_Scene, &event, scope));
}

void CQevIdler::AddLogText(CMessage* pMessage)
{
    std::unique_ptr<CMessage> pOwned(pMessage);
    if (pMessage == nullptr || _pMenuBar == nullptr || _pMessageLog == nullptr || _pGuiManager == nullptr)
        return;
    CString sText = pMessage->GetLogText();
    {
        // The row gives the wrapping: its button's caption font, and the wider of the button
        // and the row less a margin (a caption sprite may be narrower than the row it spans).
        CMessageLogEntry probe(_pGuiManager, &_Scene, pMessage->Clone());
        CEngineButton* pButton = probe.GetButton();
        CMaterialInfo* pFont =
            (pButton != nullptr && _pGraphics != nullptr) ? _pGraphics->GetFont(pButton->GetFont()) : nullptr;
        CPoint16 row(0, 0);
        probe.GetSize(row);
        const std::int32_t iWidth = std::max<std::int32_t>(pButton != nullptr ? pButton->GetSize().x : 0, row.x) - 10;
        if (pFont != nullptr && iWidth > 0)
            sText = CEditBox::WrapText(*pFont, sText, iWidth, 2000);
    }
    for (const CString& sLine : SplitLines(sText))
    {
        CMessageLogEntry* pRow = new CMessageLogEntry(_pGuiManager, &_Scene, pMessage->Clone());
        if (CEngineButton* pButton = pRow->GetButton())
        {
            pButton->SetText(sLine, CString());
            pButton->AddListener(&_MessageLogDelegate);
        }
        _pMessageLog->AddRow(pRow, true);
        // The newest rows in view.
        _pMessageLog->ScrollToEnd();
    }
    TrimMessageLog();
    _pMenuBar->SendToBack();
    CEngineButton* pOpen = FindButton(_pMenuBar, "OPENbutton");
    if (_pMessageLogWindow != nullptr && _pMessageLogWindow->IsShown())
    {
        if (pOpen != nullptr)
            pOpen->Hide();
        _pMessageLogWindow->Show();
    }
    else
    {
        if (_pMessageLogWindow != nullptr)
            _pMessageLogWindow->Hide();
        if (pOpen != nullptr)
            pOpen->Show();
    }
}

void CQevIdler::TrimMessageLog()
{
    if (_pMessageLog == nullptr || _pMessageLog->GetRowCount() <= _nMessageLogLimit)
        return;
    CListEntry* pOldest = nullptr;
    for (CListEntry* pRow : _pMessageLog->GetRows())
    {
        pOldest = pRow;
        break;
    }
    if (pOldest == nullptr)
        return;
    if (CMessageLogEntry* pEntry = dynamic_cast<CMessageLogEntry*>(pOldest))
        if (CEngineButton* pButton = pEntry->GetButton())
            pButton->RemoveListener(&_MessageLogDelegate);
    _pMessageLog->RemoveRow(pOldest, true);
    delete pOldest;
}

namespace
{
    CMessageLogEntry* FindRow(CListBox* pLog, CGuiElement* pWidget)
    {
        if (pLog == nullptr || pWidget == nullptr)
            return nullptr;
        for (CListEntry* pRow : pLog->GetRows())
        {
            CMessageLogEntry* pEntry = dynamic_cast<CMessageLogEntry*>(pRow);
            if (pEntry != nullptr && pEntry->GetButton() == pWidget)
                return pEntry;
        }
        return nullptr;
    }
}

void CQevIdler::OnMessageLogRowClicked(CGuiElement* pWidget)
{
    if (CMessageLogEntry* pRow = FindRow(_pMessageLog, pWidget))
        pRow->GetMessage()->Activate();
}

void CQevIdler::OnMessageLogRowRightClicked(CGuiElement* pWidget)
{
    CMessageLogEntry* pRow = FindRow(_pMessageLog, pWidget);
    if (pRow == nullptr)
        return;
    OpenMessageSettings(pRow->GetMessage()->GetType(), GetMousePosition());
}

void CQevIdler::OpenMessageSettings(CMessageType* pType, const CIntPair& cursor)
{
    if (pType == nullptr || _pGuiManager == nullptr)
        return;
    CPopup* pPopup = new CPopup(this, CString("MessageSettingWindow"), pType);
    const CIntPair screen = _pGuiManager->GetScreenSize();
    pPopup->SetPosition(CPopup::PlaceAtCursor(cursor, pPopup->GetSize(), screen));
    AddDialog(pPopup);
}

CIntPair CQevIdler::GetMousePosition() const
{
    return _pMouse != nullptr ? _pMouse->GetPosition() : CIntPair(0, 0);
}

void CQevIdler::ExecuteInterfaceCommand(const CString& sCommand, const CString& sFirst, const CString& sSecond,
                                        int iNumber)
{
    // The commands of a name alone: the domestic tabs and the side windows.
    using FTab = void (CQevIdler::*)();
    static const struct
    {
        const char* pName;
        FTab pTab;
    } TABS[] = {{"overview", &CQevIdler::ShowOverviewTab}, {"economy", &CQevIdler::ShowEconomyTab},
                {"policies", &CQevIdler::ShowPoliciesTab}, {"military", &CQevIdler::ShowMilitaryTab},
                {"court", &CQevIdler::ShowCourtTab},       {"religion", &CQevIdler::ShowReligionTab},
                {"leader", &CQevIdler::ShowLeadersTab},    {"hre", &CQevIdler::ToggleHreView},
                {"papacy", &CQevIdler::TogglePapacyView},  {"peace", &CQevIdler::OpenPeaceView},
                {"ledger", &CQevIdler::ToggleLedger}};
    static const char* const MAP_MODE_NAMES[6] = {"terrain", "political", "religion", "empire", "trade", "diplomacy"};

    if (sCommand == "close_all")
    {
        ClearSelection();
        if (_pOutliner != nullptr && _pOutliner->IsShown())
            _pOutliner->Close();
        DeselectProvince();
        CloseHreView();
        ClosePeaceView();
        ClosePapacyView();
        if (_pMessageLogWindow != nullptr && _pMessageLogWindow->IsShown())
            ToggleMessageLog();
        if (_bDomesticPanelShown)
            ToggleDomesticPanel();
        return;
    }
    if (sCommand == "outliner")
    {
        // An open outliner stays as it is.
        if (_pOutliner != nullptr)
            _pOutliner->Rebuild();
        return;
    }
    for (const auto& tab : TABS)
    {
        if (sCommand == tab.pName)
        {
            (this->*tab.pTab)();
            return;
        }
    }
    if (sCommand == "message_log")
    {
        ToggleMessageLog();
        return;
    }
    if (sCommand == "units")
    {
        ClearSelection();
        CProvince* pProvince = CProvince::FindProvince(iNumber);
        if (pProvince == nullptr)
        {
            LogIgnored(sCommand, sFirst, sSecond, iNumber);
            return;
        }
        const CCountryTag player = GetPlayerTag();
        for (CUnit* pUnit : pProvince->GetUnits())
            if (pUnit != nullptr && player.NamesCountry() && pUnit->GetOwnerTag() == player)
                AddToSelection(pUnit);
        return;
    }
    if (sCommand == "province")
    {
        if (sFirst == "open")
        {
            ClearSelection();
            CProvince* pProvince = CProvince::FindProvince(iNumber);
            if (pProvince == nullptr)
                LogIgnored(sCommand, sFirst, sSecond, iNumber);
            else
                AddToSelection(pProvince);
            return;
        }
        if (sFirst == "close")
        {
            DeselectProvince();
            return;
        }
        if (sFirst == "tab" && ShowProvincePanelTab(sSecond))
            return;
        LogIgnored(sCommand, sFirst, sSecond, iNumber);
        return;
    }
    if (sCommand == "zoom")
    {
        if (_pCamera != nullptr)
            _pCamera->SetHeight(static_cast<float>(iNumber));
        return;
    }
    if (sCommand == "mapmode")
    {
        for (int i = 0; i < 6; ++i)
        {
            if (sFirst == MAP_MODE_NAMES[i])
            {
                SetMapMode(i);
                return;
            }
        }
        LogIgnored(sCommand, sFirst, sSecond, iNumber);
        return;
    }
    if (sCommand == "exclusive" && (sFirst == "yes" || sFirst == "no"))
    {
        if (_pCamera != nullptr)
            _pCamera->SetScrollLock(sFirst == "yes");
        return;
    }
    LogIgnored(sCommand, sFirst, sSecond, iNumber);
}

bool CQevIdler::IsPlayerCatholic() const
{
    const CCountry* pPlayer = PeekCountry(GetPlayerTag());
    const CReligion* pReligion = pPlayer != nullptr ? pPlayer->GetReligion() : nullptr;
    return pReligion != nullptr && pReligion->GetTag() == "catholic";
}

bool CQevIdler::ShowProvincePanelTab(const CString& sView)
{
    using FView = void (CProvincePanel::*)();
    static const struct
    {
        const char* pName;
        FView pView;
    } VIEWS[] = {{"build_buildings", &CProvincePanel::OnBuildBuildings},
                 {"build_army", &CProvincePanel::OnBuildArmy},
                 {"build_navy", &CProvincePanel::OnBuildNavy},
                 {"send_spies", &CProvincePanel::OnSendSpy},
                 {"cot", &CProvincePanel::Refresh}};
    for (const auto& view : VIEWS)
    {
        if (sView != view.pName)
            continue;
        if (_pProvincePanel != nullptr && _pProvincePanel->IsShown() && _pProvincePanel->GetProvince() != nullptr)
            ((*_pProvincePanel).*view.pView)();
        return true;
    }
    return false;
}

void CQevIdler::GoToMessageSubject(const CMessage* pMessage)
{
    ClearSelection();
    if (pMessage == nullptr)
        return;
    const CString& sText = pMessage->GetText();
    if (sText == "land_tech" || sText == "naval_tech")
    {
        ShowMilitaryTab();
        return;
    }
    if (sText == "production_tech" || sText == "trade_tech")
    {
        ShowEconomyTab();
        return;
    }
    if (sText == "government_tech")
    {
        ShowPoliciesTab();
        return;
    }
    const CString& sType = pMessage->GetType()->GetName();
    for (const char* pName : {"MERCTHEYLOOSE", "MERCWELOOSE", "MERCCOMPETEFAIL", "MERCHANTSUCCESS", "MERCHANTFAIL"})
    {
        if (sType == pName)
        {
            ClearSelection();
            if (CProvince* pProvince = pMessage->GetProvince())
            {
                // Selected, the province opens its panel itself (OnProvinceSelected).
                AddToSelection(pProvince);
                CenterOnProvince(pProvince);
            }
            return;
        }
    }
    for (const char* pName : {"CURIACONTROLLER", "CURIACONTROLLEROTHER", "CARDINALDEATH", "CARDINALBRIBE",
                              "WECARDINALBRIBE", "OTHERCARDINALBRIBE"})
    {
        if (sType == pName)
        {
            // Only a catholic player has a curia to look at.
            if (IsPlayerCatholic())
                TogglePapacyView();
            return;
        }
    }
    if (sType == "ADVISOR_ARRIVED_PROV" || sType == "ADVISOR_ARRIVED_TECH")
        ShowCourtTab();
    else if (sType == "LEADERDIED")
        ShowLeadersTab();
}

void CQevIdler::OnAlertClicked(const CString& sAlert)
{
    ClearSelection();
    using FTab = void (CQevIdler::*)();
    static const struct
    {
        const char* pAlert;
        FTab pTab;
    } ALERTS[] = {{"alert_deficits", &CQevIdler::ShowEconomyTab},
                  {"alert_can_change_slider", &CQevIdler::ShowPoliciesTab},
                  {"alert_low_maintenance", &CQevIdler::ShowMilitaryTab},
                  {"alert_advisor_slot", &CQevIdler::ShowCourtTab},
                  {"alert_idea_slot", &CQevIdler::ShowPoliciesTab},
                  {"alert_loan_due", &CQevIdler::ShowEconomyTab},
                  {"alert_army_tradition_high_no_general", &CQevIdler::ShowLeadersTab},
                  {"alert_navy_tradition_high_no_admiral", &CQevIdler::ShowLeadersTab}};
    for (const auto& alert : ALERTS)
    {
        if (sAlert == alert.pAlert)
        {
            (this->*alert.pTab)();
            return;
        }
    }
}
