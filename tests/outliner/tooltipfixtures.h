// What the tooltip tests share: an element with an own name, a type name and a position, made
// without a manager, and the hosts of the two builders, which answer every window section with
// a record that names the section.
#pragma once

#include <string>

#include "gui/guielement.h"
#include "outliner/frontendtooltips.h"
#include "outliner/tooltiphost.h"

namespace tooltiptests
{
class CNamedElement : public CGuiElement
{
public:
    CNamedElement(const char* pOwnName, const char* pTypeName, std::int16_t x = 0, std::int16_t y = 0)
        : CGuiElement(nullptr, nullptr), _sType(pTypeName), _Position(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y))
    {
        SetOwnerName(pOwnName);
    }
    ~CNamedElement() override = default;

    void HandleInput(CInputEvent&, CMouse*) override {}
    void Update(CMouse*) override {}
    void Show() override {}
    void Hide() override {}
    CString GetTypeName() const override { return _sType; }
    CPoint16 GetPosition() const override { return _Position; }

private:
    CString _sType;
    CPoint16 _Position;
};

// A window's record: its name as the text, its own anchor and flag, so that a test sees both
// who answered and that the record was taken whole.
inline CTooltip SectionRecord(const char* pSection)
{
    CTooltip tooltip(pSection, CString("delayed ") + pSection);
    tooltip._nX = 7;
    tooltip._nY = -40;
    return tooltip;
}

class CSectionHost : public CTooltipHost
{
public:
    CTooltip GetMessageSettingsTooltip(CGuiElement&) override { return SectionRecord("message settings"); }
    CTooltip GetDiploMessageTooltip(CGuiElement&) override { return SectionRecord("diplomatic messages"); }
    CTooltip GetOutlinerTooltip(CGuiElement&) override { return SectionRecord("outliner"); }
    CTooltip GetCombatViewTooltip(CGuiElement&) override { return SectionRecord("combat view"); }
    CTooltip GetChatPlayerTooltip(CGuiElement&) override { return SectionRecord("chat player"); }
    CTooltip GetHreViewTooltip(CGuiElement&) override { return SectionRecord("empire"); }
    CTooltip GetPapacyViewTooltip(CGuiElement&) override { return SectionRecord("papacy"); }
    CTooltip GetDomesticTabTooltip(CGuiElement*) override { return SectionRecord("domestic tab"); }
    CTooltip GetAlertTooltip(CGuiElement&) override { return SectionRecord("alerts"); }
    CTooltip GetProvincePanelTooltip(CGuiElement&) override { return SectionRecord("province panel"); }
    bool IsMultiplayer() const override { return _bMultiplayer; }
    CSession* GetSession() override { return _pSession; }
    std::int32_t GetSettingsMenuDifficulty() const override { return _iDifficulty; }
    std::int32_t GetScreenHeight() const override { return 768; }

    bool _bMultiplayer = false;
    CSession* _pSession = nullptr;
    std::int32_t _iDifficulty = 2;
};

// The host whose windows are not built: only what the base answers.
class CBareHost : public CTooltipHost
{
public:
    CTooltip GetDomesticTabTooltip(CGuiElement*) override { return CTooltip(); }
    bool IsMultiplayer() const override { return false; }
    CSession* GetSession() override { return nullptr; }
    std::int32_t GetScreenHeight() const override { return 768; }
};

class CFrontEndHost : public CFrontEndTooltipHost
{
public:
    CTooltip GetGameSetupTooltip(CGuiElement&) override { return SectionRecord("game setup"); }
    std::int32_t GetSettingsDifficulty() const override { return _iDifficulty; }
    std::int32_t GetScreenHeight() const override { return 768; }

    std::int32_t _iDifficulty = 2;
};
}
