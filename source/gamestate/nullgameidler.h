// CNullGameIdler: a screen that shows nothing: no session, every notification ignored.
// Resetting the persons restarts the person id counters, as the application would.
#pragma once

#include "gamestate/gameidler.h"

class CNullGameIdler : public CGameIdler
{
public:
    CNullGameIdler();
    ~CNullGameIdler() override;

    CSession* GetSession() override { return nullptr; }
    void OnNewDay() override {}
    void OnNewMonth() override {}
    void OnNewYear() override {}
    void OnChange() override {}
    void ResetPersons() override;
    void CenterOnProvince(CProvince*) override {}
    void SelectUnit(const CId&) override {}
    void AddMessageMapText(CProvince*, const CString&) override {}
    void NotifyChange(std::uint32_t, CProvince*) override {}
    void OnProvinceSelected(CProvince*) override {}
    void AddRevealedProvince(CProvince*) override {}
    CSelection* GetSelection() override { return nullptr; }
};
