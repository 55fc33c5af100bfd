// The empty stand-ins of the in-game windows whose contents do not exist yet (ingamewindows.h):
// each is a plain plate from a window type of the interface files ("standin_..." of
// ingameside.gui) with a title, shown and hidden as the real window will be, so the
// controller's rules about them (which opens, which closes which, where the diplomatic icons
// stand) work and can be seen. The battle and siege plates keep their combat weakly and act on
// their close button as the real windows will: the next Update clears the map selection.
// Without the window type a plate keeps only its shown flag. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "database/countrytag.h"
#include "foundation/id.h"
#include "foundation/string.h"
#include "gui/guiownerdelegate.h"
#include "ingame/ingamewindows.h"

class CEngineButton;
class CProvince;
class CQevIdler;

// A window of a type, under the controller's scene, hidden until shown; closed with the plate.
class CStandInPlate
{
public:
    CStandInPlate(CQevIdler& idler, const char* pType, const CString& sTitle);
    ~CStandInPlate();
    CStandInPlate(const CStandInPlate&) = delete;
    CStandInPlate& operator=(const CStandInPlate&) = delete;

    void Show();
    void Hide();
    bool IsShown() const { return _bShown; }
    // Null without the window type.
    CWindow* GetWindow() const { return _pWindow; }
    // "standin_title"; nothing without one.
    void SetTitle(const CString& sTitle);
    // "closebutton" hears the delegate until the plate goes; nothing without one.
    void BindClose(CGuiDelegate* pDelegate);

private:
    CWindow* _pWindow;               // the GUI manager's
    CEngineButton* _pClose = nullptr;
    CGuiDelegate* _pCloseDelegate = nullptr;
    bool _bShown = false;
};

class CStandInBattleWindow : public CBattleWindow
{
public:
    CStandInBattleWindow(CQevIdler& idler, const std::shared_ptr<CCombat>& pBattle);
    const CCombat* GetSubject() const override { return _pBattle.lock().get(); }
    CWindow* GetWindow() const override { return _Plate.GetWindow(); }
    void Update() override;
    void OnClose() { _bClosed = true; }

private:
    CQevIdler& _Idler;
    std::weak_ptr<CCombat> _pBattle;
    CGuiOwnerDelegate<CStandInBattleWindow> _CloseDelegate;
    CStandInPlate _Plate;
    bool _bClosed = false;
};

class CStandInSiegeWindow : public CSiegeWindow
{
public:
    CStandInSiegeWindow(CQevIdler& idler, const std::shared_ptr<CCombat>& pSiege);
    const CCombat* GetSubject() const override { return _pSiege.lock().get(); }
    CWindow* GetWindow() const override { return _Plate.GetWindow(); }
    // False once its province holds another siege or none, the besiegers are gone, or after
    // the close button (which clears the selection first).
    bool Update() override;
    void OnClose() { _bClosed = true; }

private:
    CQevIdler& _Idler;
    std::weak_ptr<CCombat> _pSiege;
    CProvince* _pProvince;           // the besieged province, for the whole game
    CGuiOwnerDelegate<CStandInSiegeWindow> _CloseDelegate;
    CStandInPlate _Plate;
    bool _bClosed = false;
};

// The unit's name and its count of regiments or ships.
class CStandInUnitEntry : public CUnitEntryWindow
{
public:
    CStandInUnitEntry(CQevIdler& idler, CUnit* pUnit);
    CUnit* GetUnit() const override { return _pUnit; }
    CWindow* GetWindow() const override { return _Plate.GetWindow(); }
    void Refresh() override;

private:
    CUnit* _pUnit;                   // deselected, and this entry dropped, before it is deleted
    CStandInPlate _Plate;
};

class CStandInUnitDetail : public CUnitDetailWindow
{
public:
    explicit CStandInUnitDetail(CQevIdler& idler);
    void SetUnit(CUnit* pUnit) override;
    void Refresh() override;
    void Hide() override { _Plate.Hide(); }
    void Update() override {}
    const CId& GetUnitId() const { return _UnitId; }
    bool IsShown() const { return _Plate.IsShown(); }

private:
    CId _UnitId;                     // looked up when shown
    CStandInPlate _Plate;
};

class CStandInReorgWindow : public CUnitReorgWindow
{
public:
    explicit CStandInReorgWindow(CQevIdler& idler);
    bool IsShown() const override { return _Plate.IsShown(); }
    void SetUnits(CUnit* pFirst, CUnit* pSecond) override;
    void Show() override { _Plate.Show(); }
    void Close() override { _Plate.Hide(); }
    bool Update() override { return IsConsistent(); }
    bool IsConsistent() const;
    const CId& GetFirst() const { return _First; }
    const CId& GetSecond() const { return _Second; }

private:
    CId _First;
    CId _Second;
    CStandInPlate _Plate;
};

class CStandInEmpireWindow : public CEmpireWindow
{
public:
    explicit CStandInEmpireWindow(CQevIdler& idler);
    bool IsShown() const override { return _Plate.IsShown(); }
    void Refresh() override { _Plate.Show(); }
    void Close() override { _Plate.Hide(); }

private:
    CStandInPlate _Plate;
};

class CStandInPapacyWindow : public CPapacyWindow
{
public:
    explicit CStandInPapacyWindow(CQevIdler& idler);
    bool IsShown() const override { return _Plate.IsShown(); }
    void Open() override { _Plate.Show(); }
    void Close() override { _Plate.Hide(); }
    void Update() override {}
    void Refresh() override {}

private:
    CStandInPlate _Plate;
};

class CStandInPeaceWindow : public CPeaceWindow
{
public:
    explicit CStandInPeaceWindow(CQevIdler& idler);
    bool IsShown() const override { return _Plate.IsShown(); }
    // The title names the other country.
    void Open(const CCountryTag& other) override;
    void Close() override { _Plate.Hide(); }
    void Update() override {}
    void RefreshOffer() override {}
    const CCountryTag& GetOther() const { return _Other; }

private:
    CCountryTag _Other;
    CStandInPlate _Plate;
};

class CStandInGotoBox : public CGotoWindow
{
public:
    explicit CStandInGotoBox(CQevIdler& idler);
    bool IsShown() const override { return _Plate.IsShown(); }
    void Show() override { _Plate.Show(); }
    void Hide() override { _Plate.Hide(); }

private:
    CStandInPlate _Plate;
};

class CStandInOutliner : public COutlinerWindow
{
public:
    explicit CStandInOutliner(CQevIdler& idler);
    bool IsShown() const override { return _Plate.IsShown(); }
    void Close() override { _Plate.Hide(); }
    void Rebuild() override { _Plate.Show(); }
    void ShowConfiguration() override {}
    void Update() override {}

private:
    CStandInPlate _Plate;
};

class CStandInLedger : public CLedgerWindow
{
public:
    CStandInLedger(CQevIdler& idler, std::int32_t iPage);
    void Show() override { _Plate.Show(); }
    void RefreshPage() override {}
    std::int32_t GetPage() const override { return _iPage; }

private:
    std::int32_t _iPage;
    CStandInPlate _Plate;
};
