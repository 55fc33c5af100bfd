// The empty stand-ins of the in-game windows whose contents do not exist yet (ingamewindows.h):
// each is a plain plate from a window type of the interface files ("standin_..." of
// ingameside.gui) with a title, shown and hidden as the real window will be, so the
// controller's rules about them (which opens, which closes which, where the diplomatic icons
// stand) work and can be seen. Without the window type a plate keeps only its shown flag. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "database/countrytag.h"
#include "foundation/id.h"
#include "foundation/string.h"
#include "gui/guiownerdelegate.h"
#include "ingame/ingamewindows.h"

class CEngineButton;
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

private:
    CWindow* _pWindow;               // the GUI manager's
    bool _bShown = false;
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
