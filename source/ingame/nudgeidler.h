// CNudgeIdler: the map-object position editor as a screen: the map through its own camera,
// the window "nudge_window" with its controls, and map clicks that select a province and
// place the edited object (CNudgeEditor does the editing). Its frame updates the session,
// hands the input to the GUI and then to the map, moves the camera and draws; it runs no
// game clock and no computer players.
//
// Init gives every land province without a real owner to "SWE", the player's country for
// the editor, with a large city, and shows Sweden every province, so that every land province
// shows a town; a Swedish army stands in the selected province for its unit position, and a
// centre of trade seated there for the trade model's. The six kind boxes are one radio group:
// a land province offers every kind (the port only with a port), a sea province the text. The
// editor saves nothing of the game state, only the positions file (Save). Exit leaves like
// any screen: the program's normal shutdown runs (settings.txt is written).
//
// Its lines go to its cheat console (toggled by the section character) and to the Setup log.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/id.h"
#include "foundation/list.h"
#include "foundation/string.h"
#include "gamestate/nullgameidler.h"
#include "gui/guiownerdelegate.h"
#include "map/intpoint.h"
#include "render/renderview.h"
#include "render/scene.h"
#include "shell/idler.h"
#include "shell/inputevent.h"

class CArmy;
class CCenterOfTrade;
class CCheatConsole;
class CCheckBox;
class CGuiElement;
class CRadioButtonGroup;
class CBuilding;
class CGraphics;
class CGuiManager;
class CMapCamera;
class CNudgeEditor;
class CProvince;
class CQevApplication;
class CTextBox;
class CWindow;

class CNudgeIdler : public CIdler, public CNullGameIdler
{
public:
    using CNudgeDelegate = CGuiOwnerDelegate<CNudgeIdler>;
    static constexpr const char* _LOADING_TEXT_ = "Nudge nudge... ";
    static constexpr int _START_PAUSE_MS_ = 1000;

    // The graphics object may be null (a headless test).
    CNudgeIdler(CGraphics* pGraphics, CGuiManager* pGuiManager, CQevApplication* pApplication);
    ~CNudgeIdler() override;
    CNudgeIdler(const CNudgeIdler&) = delete;
    CNudgeIdler& operator=(const CNudgeIdler&) = delete;

    void Update() override;
    void Attach(CMouse* pMouse, CKeyboard* pKeyboard) override;
    void Init() override;
    void Exit() override;
    // Queues the event for the next Update.
    void HandleInput(CInputEvent& event) override;
    CGraphicalMapBase& GetGraphicalMap() override;

    // A left click on the map at the screen point: selects, places or deselects.
    void OnMapClick(float fX, float fY);
    // The same for a province and a map pixel already found (a pixel of 0 counts as none).
    // bOtherObject: something that is no province was picked (the test army, a port).
    void ClickProvince(CProvince* pProvince, const CIntPoint& pixel, bool bOtherObject = false);
    void Deselect();

    CNudgeEditor* GetEditor() const { return _pEditor.get(); }
    CWindow* GetWindow() const { return _pWindow; }
    CMapCamera* GetCamera() const { return _pCamera.get(); }
    // The test country's army the editor shows in the selected land province; null when none.
    CArmy* GetTestArmy() const;
    const std::vector<CString>& GetPrinted() const { return _asPrinted; }
    CCheatConsole* GetConsole() const { return _pConsole.get(); }
    // The six kind check boxes as one radio group (null without the window).
    CRadioButtonGroup* GetKindGroup() const { return _pKindGroup; }
    // The centre of trade the editor seated in the selected land province, so that its model
    // shows; the province's own comes back when another province is selected or the editor ends.
    CCenterOfTrade* GetCreatedTrade() const { return _pCreatedTrade.get(); }

    // The controls' handlers.
    void OnRaise();
    void OnResetHeight();
    void OnLower();
    void OnXPlus();
    void OnXMinus();
    void OnZPlus();
    void OnZMinus();
    void OnSave();
    void OnRotatePlus();
    void OnRotatePlusPlus();
    void OnRotateMinus();
    void OnRotateMinusMinus();
    void OnSelectCity();
    void OnSelectUnit();
    void OnSelectPort();
    void OnSelectTrade();
    void OnSelectManufactory();
    void OnSelectText();
    // The kind group's choice: the first kind whose box is the group's selection.
    void OnKindChanged(CGuiElement* pSender);

private:
    void Print(const CString& sLine);
    void SetKind(std::int32_t iKind);
    // What the window shows of the selection and the kind.
    void ShowKind();
    void ShowPosition();
    void ShowRotation(std::int32_t iDegrees);
    void SetShown(const char* pName, bool bShown);
    void SetText(const char* pName, const CString& sText);
    void Rotate(float fDelta);
    // The test army to the selected land province's unit position.
    void PlaceTestArmy();
    void RemoveManufactory();
    void SeatCreatedTrade(CProvince* pProvince);
    void RemoveCreatedTrade();
    // Land provinces offer every kind (the port where there is one), sea provinces the text.
    void EnableKinds(bool bLand, bool bPort);
    CCheckBox* FindKindBox(std::int32_t iKind) const;

    CGraphics* _pGraphics;                 // not owned
    CGuiManager* _pGuiManager;             // not owned
    CQevApplication* _pApplication;        // not owned
    std::unique_ptr<CMapCamera> _pCamera;
    CRenderView _View;
    bool _bViewMade = false;
    CScene _Scene;
    CMouse* _pMouse = nullptr;             // not owned
    CKeyboard* _pKeyboard = nullptr;       // not owned
    CList<CInputEvent> _InputEvents;
    bool _bLeftPressed = false;
    CProvince* _pSelection = nullptr;      // not owned
    CWindow* _pWindow = nullptr;           // the GUI manager deletes it once closed
    std::vector<CNudgeDelegate> _Delegates;
    std::unique_ptr<CNudgeEditor> _pEditor;
    CId _TestArmyId;                         // the test country's army
    const CBuilding* _pManufactory = nullptr;   // "university", not owned
    bool _bManufactoryAdded = false;            // the selection got it from the editor
    double _fLastFrame = 0.0;
    std::vector<CString> _asPrinted;
    std::unique_ptr<CCheatConsole> _pConsole;  // made by Init, hidden
    CRadioButtonGroup* _pKindGroup = nullptr;  // the GUI manager deletes it once closed
    CNudgeDelegate _KindListener;
    std::unique_ptr<CCenterOfTrade> _pCreatedTrade;
    CProvince* _pTradeProvince = nullptr;       // where it is seated, not owned
    CCenterOfTrade* _pTradeBefore = nullptr;    // that province's own, not owned
};
