/*
 * Runs a screen on which the map points of a province are edited by clicks and window buttons.
 * Init prepares the game state and makes the window, the console and the editor; Update then runs
 * each frame, passing events to the GUI first, the rest to the map and the camera, and drawing
 * last. A map click goes through OnMapClick to ClickProvince, which sets the selection that the
 * other methods work on. The editor holds the kind being edited, and ShowKind brings the window in
 * line with it. Exit takes off what the selection had added and closes the window.
 */
#include "ingame/nudgeidler.h"

#include <cmath>

#include "country/country.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/countrytag.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "gamestate/gamestate.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/radiobuttongroup.h"
#include "gui/textbox.h"
#include "map/map.h"
#include "map/provincetemplate.h"
#include "foundation/idregistry.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "maprender/nudgeeditor.h"
#include "maprender/provincegfx.h"
#include "military/army.h"
#include "province/centeroftrade.h"
#include "province/province.h"
#include "qevapplication.h"
#include "gui/qevgraphics.h"
#include "render/graphics.h"
#include "render/objecttype.h"
#include "shell/application.h"
#include "render/renderdevice.h"
#include "shell/keyboard.h"
#include "dialogs/cheatconsole.h"
#include "shell/key.h"
#include "shell/mouse.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

namespace
{
    constexpr float TWO_PI = 6.2831855f;
    const char* const TEST_COUNTRY = "SWE";
    // The building put up in a selected land province to show where its manufactory point lies.
    const char* const MANUFACTORY_BUILDING = "university";

    // The buttons and their handlers, in the window's order.
    struct SButton
    {
        const char* _pName;
        void (CNudgeIdler::*_pHandler)();
    };
    // The position in this table matters: the constructor makes one delegate for each row, and
    // Init binds button i to delegate i.
    const SButton BUTTONS[] = {
        {"nudge_up", &CNudgeIdler::OnRaise},
        {"nudge_zero", &CNudgeIdler::OnResetHeight},
        {"nudge_down", &CNudgeIdler::OnLower},
        {"nudge_x_plus", &CNudgeIdler::OnXPlus},
        {"nudge_x_minus", &CNudgeIdler::OnXMinus},
        {"nudge_z_plus", &CNudgeIdler::OnZPlus},
        {"nudge_z_minus", &CNudgeIdler::OnZMinus},
        {"nudge_save", &CNudgeIdler::OnSave},
        {"nudge_rotation_plus", &CNudgeIdler::OnRotatePlus},
        {"nudge_rotation_plus_plus", &CNudgeIdler::OnRotatePlusPlus},
        {"nudge_rotation_minus", &CNudgeIdler::OnRotateMinus},
        {"nudge_rotation_minus_minus", &CNudgeIdler::OnRotateMinusMinus},
    };
    // The kind check boxes, in the group's order of precedence.
    struct SKindBox
    {
        const char* _pName;
        std::int32_t _iKind;
    };
    // The names serve twice, to find the box in the window and to name it in the radio group. The
    // first row is the choice Init starts with.
    const SKindBox KIND_BOXES[] = {
        {"nudge_selection_city", CNudgeEditor::_KIND_CITY_},
        {"nudge_selection_unit", CNudgeEditor::_KIND_UNIT_},
        {"nudge_selection_port", CNudgeEditor::_KIND_PORT_},
        {"nudge_selection_cot", CNudgeEditor::_KIND_TRADE_},
        {"nudge_selection_manufactory", CNudgeEditor::_KIND_MANUFACTORY_},
        {"nudge_selection_text", CNudgeEditor::_KIND_TEXT_},
    };

    const char* KindBoxName(std::int32_t iKind)
    {
        for (const SKindBox& box : KIND_BOXES)
            if (box._iKind == iKind)
                return box._pName;
        return nullptr;
    }
    const char* const ROTATION_CONTROLS[] = {"nudge_rotation_title", "nudge_rotation", "nudge_rotation_plus",
                                             "nudge_rotation_plus_plus", "nudge_rotation_minus",
                                             "nudge_rotation_minus_minus"};
    const char* const HEIGHT_CONTROLS[] = {"nudge_up", "nudge_zero", "nudge_down"};

    // Turns radians into whole degrees and cuts the fraction off: 1.5 gives 85.94 and so the text
    // 85.
    CString Degrees(float fAngle) { return CString(static_cast<int>(fAngle * 360.0f / TWO_PI)); }
}

CNudgeIdler::CNudgeIdler(CGraphics* pGraphics, CGuiManager* pGuiManager, CQevApplication* pApplication)
    : _pGraphics(pGraphics), _pGuiManager(pGuiManager), _pApplication(pApplication),
      _KindListener(this, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &CNudgeIdler::OnKindChanged)
{
    if (_pGraphics != nullptr)
    {
        _pCamera = std::make_unique<CMapCamera>(*_pGraphics);
        _pCamera->SetPosition(CMapCamera::SPosition{1000.0f, 600.0f});
    }
    // The map may not exist yet, as Init is what asks the application to make it; Init therefore
    // sets the camera a second time.
    if (g_pGraphicalMap != nullptr)
        g_pGraphicalMap->SetCamera(_pCamera.get());
    // The buttons are given the addresses of these delegates, so the container must not grow or be
    // reordered once Init has bound them.
    _Delegates.reserve(sizeof(BUTTONS) / sizeof(BUTTONS[0]));
    for (const SButton& button : BUTTONS)
        _Delegates.emplace_back(this, button._pHandler);
}

CNudgeIdler::~CNudgeIdler()
{
    if (g_pGraphicalMap != nullptr)
    {
        // The camera and the view are taken from the map only if they are still this screen's, so
        // those set by a following screen stay.
        if (g_pGraphicalMap->GetCamera() == _pCamera.get())
            g_pGraphicalMap->SetCamera(nullptr);
        if (g_pGraphicalMap->GetView() == &_View)
            g_pGraphicalMap->SetView(nullptr);
    }
    // After Exit the id is null and this finds no army; it matters when the screen is deleted
    // without an Exit.
    if (CArmy* pArmy = GetTestArmy())
        pArmy->SetLocation(nullptr);
    RemoveCreatedTrade();
}

void CNudgeIdler::Attach(CMouse* pMouse, CKeyboard* pKeyboard)
{
    _pMouse = pMouse;
    _pKeyboard = pKeyboard;
}

// Events wait here until the next Update, which empties the list at the end of its input part.
void CNudgeIdler::HandleInput(CInputEvent& event) { _InputEvents.AddTail(event); }

CGraphicalMapBase& CNudgeIdler::GetGraphicalMap()
{
    if (g_pGraphicalMap != nullptr)
        return *g_pGraphicalMap;
    return CNullGameIdler::GetGraphicalMap();
}

void CNudgeIdler::Print(const CString& sLine)
{
    // The editor reports through this method, and the line is kept even when there is no console
    // to show it. The console is gone after Exit, hence the test below.
    _asPrinted.push_back(sLine);
    if (_pConsole != nullptr)
        _pConsole->Print(sLine);
    CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << sLine.CStr();
}

void CNudgeIdler::Init()
{
    // The loading screen, and the map made the first time a screen needs it.
    if (auto* pGraphics = dynamic_cast<CQevGraphics*>(_pGraphics))
        pGraphics->ShowLoadingScreen(_LOADING_TEXT_, true, false);
    // The front end's types go, the game's come, as for a game; the loading screen stays a
    // moment.
    if (_pGraphics != nullptr)
    {
        _pGraphics->UnloadTypes(CObjectType::_LOAD_FRONTEND_);
        _pGraphics->LoadTypes(CObjectType::_LOAD_INGAME_);
    }
    CApplication::Sleep(_START_PAUSE_MS_);
    if (_pApplication != nullptr && _pGraphics != nullptr)
        _pApplication->InitGraphicalMap();

    // The view over the whole screen, made once.
    if (!_bViewMade)
    {
        // The size used when there is no device to ask; it gives an aspect ratio of 1024 / 768,
        // about 1.33.
        std::uint32_t iWidth = 1024;
        std::uint32_t iHeight = 768;
        if (_pGraphics != nullptr && _pGraphics->GetDevice() != nullptr)
            _pGraphics->GetDevice()->GetBackBufferSize(iWidth, iHeight);
        _View = CRenderView(CPoint16(0, 0),
                            CPoint16(static_cast<std::int16_t>(iWidth), static_cast<std::int16_t>(iHeight)),
                            CVector3(0, 0, -10), CVector3(0, 0, 0), CVector3(0, 1, 0), false, 0.785f,
                            static_cast<float>(iWidth) / static_cast<float>(iHeight), 8.0f, 250.0f, true);
        _View.SetViewport(0, 0, iWidth, iHeight, 0.0f, 1.0f);
        // The flag around this block keeps a second Init from appending the scene to the view
        // again.
        _View.AppendObjectPointer(&_Scene);
        if (_pCamera != nullptr)
            _View.SetCamera(*_pCamera);
        _View.UpdateViewFrustum();
        _bViewMade = true;
    }
    if (g_pGraphicalMap != nullptr)
    {
        // Repeated here because the map may have been made only a moment ago, and because Exit
        // takes the view away.
        g_pGraphicalMap->SetView(&_View);
        g_pGraphicalMap->SetCamera(_pCamera.get());
    }

    // Sweden holds every land province nobody really owns, and sees the whole map.
    CGameState& state = GetGameState();
    CCountryDatabase* pCountries = PeekCountryDatabase();
    // A null tag, when the database is missing or does not know the country, leaves owners and
    // discovery as they are; city sizes are set all the same.
    const CCountryTag sweden = pCountries != nullptr ? pCountries->FindTag(TEST_COUNTRY) : CCountryTag();
    // Provinces are counted from 1; entry 0 is not touched.
    for (int iId = 1; iId < state.GetProvinceCount(); ++iId)
    {
        CProvince* pProvince = state.GetProvince(iId);
        if (pProvince == nullptr)
            continue;
        if (pProvince->IsLand())
        {
            const CCountryTag owner = pProvince->GetOwnerTag();
            if (!sweden.IsNull() && (owner.IsNull() || CString(owner.GetLetters()) == CString("XXX")))
            {
                pProvince->SetOwner(sweden, state.GetDate(), false, false);
                pProvince->SetController(sweden, state.GetDate(), false);
            }
            pProvince->SetCitySize(CFixedPoint(999999), false, true);
        }
        if (!sweden.IsNull())
            pProvince->Discover(sweden, state.GetDate(), false, false);
    }
    state.SetPlayerTag(sweden);
    // The test army is the test country's, with a run-time id and no name.
    CCountry* pSweden = !sweden.IsNull() ? PeekCountry(sweden) : nullptr;
    if (pSweden != nullptr && GetTestArmy() == nullptr)
    {
        CArmy* pArmy = new CArmy();
        // The id has to exist before it is stored below, as the id is the one link this screen
        // keeps to the army.
        pArmy->RegisterNew();
        pArmy->SetName(CString());
        pArmy->SetOwnerTag(sweden);
        // From here the country owns the army, so this screen never deletes it and only takes it
        // off the map.
        pSweden->AddUnit(pArmy);
        _TestArmyId = pArmy->GetId();
    }

    // Without the building database, or without this building in it, the pointer is null and every
    // step that puts up or moves the building is left out.
    if (CBuildingDatabase* pBuildings = GetBuildingDatabase())
        _pManufactory = pBuildings->Find(MANUFACTORY_BUILDING);

    // The window, hidden until a province is selected, its buttons bound.
    if (_pGuiManager != nullptr && _pGuiManager->FindType("nudge_window") != nullptr)
        _pWindow = _pGuiManager->CreateWindow("nudge_window", &_Scene);
    // A missing window is logged and the screen goes on: the methods that write to the window test
    // the pointer first.
    if (_pWindow == nullptr)
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Missing window nudge_window";
    else
    {
        _pWindow->Hide();
        for (std::size_t i = 0; i < sizeof(BUTTONS) / sizeof(BUTTONS[0]); ++i)
            if (CEngineButton* pButton = _pWindow->FindButton(BUTTONS[i]._pName))
                pButton->AddListener(&_Delegates[i]);
        // The group takes the first box as its choice without telling the editor.
        if (_pGuiManager != nullptr)
        {
            _pKindGroup = new CRadioButtonGroup(nullptr, _pGraphics, _pGuiManager);
            _pGuiManager->AddObject(_pKindGroup);
            for (const SKindBox& box : KIND_BOXES)
                _pKindGroup->AddMember(_pWindow->FindCheckBox(box._pName), CString(box._pName));
            _pKindGroup->Select(CString(KIND_BOXES[0]._pName));
            _pKindGroup->AddListener(&_KindListener);
        }
    }
    if (_pGuiManager != nullptr)
    {
        _pConsole = std::make_unique<CCheatConsole>(_pGraphics, _pGuiManager, false);
        _pConsole->Hide();
    }
    // Without map logic there is no editor, and ClickProvince then returns at once, so clicks
    // select nothing. The callback captures this screen and must not be called after it is gone.
    if (CMapLogic* pMap = GetMapLogic())
        _pEditor = std::make_unique<CNudgeEditor>(*pMap, g_pGraphicalMap, [this](const CString& s) { Print(s); });

    GetQevSettings().GetMapRenderingOptions().SetMapMode(0);
    GetQevSettings().GetMapRenderingOptions().SetLayerMask(0xffff);
    if (g_pGraphicalMap != nullptr)
    {
        // The loop above has changed owners, so the colours worked out before it no longer fit.
        g_pGraphicalMap->UpdateOwnerColors();
        g_pGraphicalMap->RebuildColorLayer();
    }
    if (_pMouse != nullptr)
        _pMouse->SetCursor(0);
    // Zero marks that no frame has run yet, so the first Update passes no elapsed time instead of
    // the time spent loading.
    _fLastFrame = 0.0;
}

void CNudgeIdler::Exit()
{
    // First of all, while the selection, the editor and the window are still there: it takes the
    // added building off the selected province.
    Deselect();
    RemoveCreatedTrade();
    _pConsole.reset();
    if (_pKindGroup != nullptr)
    {
        // The listener is a member of this screen, while the closed group may live on until the
        // GUI manager deletes it, so it is taken off first.
        _pKindGroup->RemoveListener(&_KindListener);
        _pKindGroup->Close();
        _pKindGroup = nullptr;
    }
    if (g_pGraphicalMap != nullptr && g_pGraphicalMap->GetView() == &_View)
        g_pGraphicalMap->SetView(nullptr);
    // The army stays its country's, off the map; the editor lets go of it.
    if (CArmy* pArmy = GetTestArmy())
        pArmy->SetLocation(nullptr);
    // Cleared only after the army has been taken off the map, since GetTestArmy finds it by this
    // id.
    _TestArmyId = CId();
    if (_pWindow != nullptr)
    {
        _pWindow->Close();
        _pWindow = nullptr;
        // The window lives in this screen's scene: deleted now, while the scene is there.
        if (_pGuiManager != nullptr)
        {
            // An empty list, so this additional GUI update does not act on input that is still
            // waiting; that is thrown away below.
            CList<CInputEvent> none;
            _pGuiManager->Update(_pMouse, _pKeyboard, none);
        }
    }
    _InputEvents.Clear();
}

void CNudgeIdler::Update()
{
    if (_pApplication != nullptr)
        _pApplication->UpdateSession();
    const double fNow = GetSystemFactory() != nullptr ? GetSystemFactory()->GetTime() : 0.0;
    // With a last frame at 12.00 and now 12.02 the camera gets 0.02. The first frame gets 0, and
    // so does every frame when there is no system factory.
    const float fElapsed = _fLastFrame > 0.0 ? static_cast<float>(fNow - _fLastFrame) : 0.0f;
    _fLastFrame = fNow;

    // 3, 4: the frame's device events, then the GUI takes its own.
    if (_pMouse != nullptr)
    {
        // The mouse's own events join those from HandleInput before the GUI runs, so the GUI has
        // the first claim on them too.
        if (_pMouse->Update())
            _InputEvents.AddTail(CInputEvent(_pMouse, 1, 1));
        if (_pMouse->HadInput())
            _InputEvents.AddTail(CInputEvent(_pMouse, 2, 1));
    }
    // While the mouse has cursor 1 the frame's events are dropped and the GUI is not updated at
    // all.
    if (_pMouse != nullptr && _pMouse->GetCursor() == 1)
        _InputEvents.Clear();
    else if (_pGuiManager != nullptr)
        _pGuiManager->Update(_pMouse, _pKeyboard, _InputEvents);

    // What is left reaches the map.
    for (CInputEvent& event : _InputEvents)
    {
        // The pointer is read as it stands now, not as it stood when the event was queued.
        const CIntPair pointer = _pMouse != nullptr ? _pMouse->GetPosition() : CIntPair(0, 0);
        // Events of other kinds are read as keys. The low byte of the code is compared with the
        // toggle character, and only a character message counts, so the other messages of the same
        // key stroke do not toggle the console back.
        if (event.GetKind() == CInputEvent::_KIND_DEVICE_)
        {
            // A click needs both halves to get here: a release whose press never reached this loop
            // does nothing. The flag is a member because the two may come in different frames.
            if (event.GetCode() == CInputEvent::_CODE_BUTTON_PRESSED_ && event.GetValue() == CInputEvent::_BUTTON_LEFT_)
                _bLeftPressed = true;
            else if (event.GetCode() == CInputEvent::_CODE_BUTTON_RELEASED_
                     && event.GetValue() == CInputEvent::_BUTTON_LEFT_ && _bLeftPressed)
            {
                _bLeftPressed = false;
                OnMapClick(static_cast<float>(pointer.x), static_cast<float>(pointer.y));
            }
            if (!event.IsHandled() && event.GetValue() == CInputEvent::_BUTTON_WHEEL_ && _pCamera != nullptr)
                _pCamera->EnableWheelZoom();
        }
        else if ((event.GetKey().GetCode() & 0xFF) == static_cast<unsigned char>(CCheatConsole::TOGGLE_CHARACTER)
                 && event.GetKey().GetMessage() == CKey::_MESSAGE_CHARACTER_
                 && _pConsole != nullptr)
            _pConsole->Toggle();
    }

    if (_pCamera != nullptr && _pKeyboard != nullptr && _pMouse != nullptr && g_pGraphicalMap != nullptr)
    {
        // The camera takes a vector, so the list is copied. This has to happen before the list is
        // cleared below, and after the loop above, which may have enabled the wheel zoom.
        std::vector<CInputEvent> aEvents;
        for (const CInputEvent& event : _InputEvents)
            aEvents.push_back(event);
        _pCamera->Update(*_pKeyboard, *_pMouse, g_pGraphicalMap->GetMapWidth(), aEvents, fElapsed);
        // The camera may have moved, and the frustum computed below must belong to its new place.
        _View.SetCamera(*_pCamera);
    }
    _InputEvents.Clear();
    if (_pKeyboard != nullptr)
        _pKeyboard->Update();

    _View.UpdateViewFrustum();
    _Scene.UpdateTransforms();
    // Without graphics the input and the scene have still been worked through; only drawing is
    // left out.
    if (_pGraphics == nullptr)
        return;
    CGraphicalMap* pMap = _pCamera != nullptr ? g_pGraphicalMap : nullptr;
    if (pMap != nullptr)
    {
        pMap->RefreshMap(0x17, {});
        pMap->Update(*_pCamera, _View);
    }
    // When the device is not ready the frame is not drawn, but the timed objects below are updated
    // all the same.
    if (_pGraphics->CheckDevice())
    {
        // Drawn before BeginFrame, because the map's own rendering further down comes after it in
        // the same frame.
        if (pMap != nullptr)
            pMap->RenderShadowMap(*_pCamera, _View);
        _pGraphics->BeginFrame(false);
        _pGraphics->Clear();
        if (pMap != nullptr)
        {
            pMap->Render(*_pCamera, _View);
            // The map's depth values are thrown away, so the scene with the window is not hidden
            // behind terrain.
            _pGraphics->ClearDepth();
        }
        _pGraphics->Render(&_View, &_Scene, false);
        _pGraphics->RenderScreen(false);
        _pGraphics->RenderOverlay(false);
        _pGraphics->EndFrame();
        _pGraphics->Present();
    }
    _pGraphics->UpdateTimedObjects();
}

void CNudgeIdler::OnMapClick(float fX, float fY)
{
    if (g_pGraphicalMap == nullptr)
        return;
    // A unit model under the pointer is picked before the province under it.
    bool bOverSea = false;
    CSelectable* pPicked = g_pGraphicalMap->PickSelectable(CVector2(fX, fY), nullptr, bOverSea);
    // The kind is tested before the cast, as the pick may return a unit. In that case the province
    // stays null and the last argument of ClickProvince becomes true.
    CProvince* pProvince =
        pPicked != nullptr && pPicked->GetKind() == CSelectable::_KIND_PROVINCE_ ? static_cast<CProvince*>(pPicked) : nullptr;
    float fMapX = 0.0f, fMapZ = 0.0f;
    // Stays (0, 0) when the pointer does not meet the map; ClickProvince does not move an object
    // to such a pixel.
    CIntPoint pixel(0, 0);
    // Rounds to the nearest pixel: 812.4 becomes 812 and 812.5 becomes 813.
    if (g_pGraphicalMap->ScreenToMap(CVector2(fX, fY), &_View, fMapX, fMapZ))
        pixel = CIntPoint(static_cast<std::int32_t>(std::floor(fMapX + 0.5f)),
                          static_cast<std::int32_t>(std::floor(fMapZ + 0.5f)));
    ClickProvince(pProvince, pixel, pPicked != nullptr && pProvince == nullptr);
}

// Three cases are tried in order: the port kind with a selection, a click inside the selected
// province, and everything else, which changes or drops the selection. The first two return before
// the selection can change to another province.
void CNudgeIdler::ClickProvince(CProvince* pProvince, const CIntPoint& pixel, bool bOtherObject)
{
    if (_pEditor == nullptr)
        return;
    // Port mode: a click on water moves the port there; anything else deselects.
    if (_pEditor->GetKind() == CNudgeEditor::_KIND_PORT_ && _pSelection != nullptr)
    {
        // With the port kind in force, a click on another land province thus only deselects; a
        // second click is needed to select it.
        if (!_pEditor->PlacePort(pixel))
        {
            Deselect();
            return;
        }
        // The port has found a valid place, so an earlier warning no longer holds.
        SetShown("nudge_warning", false);
        SetText("nudge_x", CString(static_cast<int>(pixel.x)));
        SetText("nudge_z", CString(static_cast<int>(pixel.y)));
        return;
    }
    // Inside the selection: the edited object to the pixel.
    if (pProvince != nullptr && pProvince == _pSelection)
    {
        // Refuses the (0, 0) of a failed projection, and with it the outermost row and column of
        // the map.
        if (pixel.x <= 0 || pixel.y <= 0)
            return;
        _pEditor->PlaceAt(pixel);
        if (_pEditor->GetKind() == CNudgeEditor::_KIND_UNIT_)
            PlaceTestArmy();
        if (_pEditor->GetKind() == CNudgeEditor::_KIND_MANUFACTORY_ && _pManufactory != nullptr
            && _pSelection->HasBuilding(_pManufactory))
        {
            // Taken down and put up again after the editor has moved the point. The test above
            // keeps a province without the building from gaining one, and the flag that says who
            // added it is left alone.
            _pSelection->RemoveBuilding(_pManufactory, false);
            _pSelection->AddBuilding(_pManufactory, false);
        }
        SetText("nudge_x", CString(static_cast<int>(pixel.x)));
        SetText("nudge_z", CString(static_cast<int>(pixel.y)));
        return;
    }
    // Another province, or nothing.
    RemoveManufactory();
    // A click on nothing at all leaves the created centre of trade standing although the selection
    // goes. The next click that hits a province or a unit removes it, as do Exit and the
    // destructor.
    if (pProvince != nullptr || bOtherObject)
        RemoveCreatedTrade();
    // A province without a template is never selected, which is why SetKind, ShowKind and
    // ShowPosition use the template without a test.
    if (pProvince == nullptr || pProvince->GetTemplate() == nullptr)
    {
        Deselect();
        return;
    }
    // Only now, as RemoveManufactory above still needed the old selection to take its building
    // back.
    _pSelection = pProvince;
    CProvinceTemplate& province = *pProvince->GetTemplate();
    _pEditor->Select(&province);
    if (_pWindow != nullptr)
        _pWindow->Show();
    for (const char* pName : ROTATION_CONTROLS)
        SetShown(pName, false);
    SetShown("nudge_warning", false);
    SetText("nudge_name", province.GetName());
    if (pProvince->IsLand())
    {
        PlaceTestArmy();
        // A province that has the building keeps it when it is left again.
        if (_pManufactory != nullptr && !pProvince->HasBuilding(_pManufactory))
        {
            pProvince->AddBuilding(_pManufactory, false);
            // Remembers that the building came from this screen. If the province had one already
            // the flag stays false and RemoveManufactory leaves it there.
            _bManufactoryAdded = true;
        }
        SeatCreatedTrade(pProvince);
    }
    // Before ShowKind, which does not select a box that is disabled.
    EnableKinds(pProvince->IsLand(), province._iSeaZone != 0);
    ShowKind();
    // Asks for the province to be built anew, now that the selection has changed what stands in
    // it.
    province._bRebuild = true;
}

// Drops the selection and hides the window. The test army and the created centre of trade are not
// touched here.
void CNudgeIdler::Deselect()
{
    // Must run before the selection is set to null, or the added building would stay in the
    // province.
    RemoveManufactory();
    for (const char* pName : ROTATION_CONTROLS)
        SetShown(pName, false);
    SetShown("nudge_warning", false);
    _pSelection = nullptr;
    if (_pEditor != nullptr)
        _pEditor->Select(nullptr);
    if (_pWindow != nullptr)
        _pWindow->Hide();
}

void CNudgeIdler::RemoveManufactory()
{
    if (_bManufactoryAdded && _pSelection != nullptr && _pManufactory != nullptr)
        _pSelection->RemoveBuilding(_pManufactory, false);
    // Cleared in every case, so a second call cannot remove a building from a province selected
    // later.
    _bManufactoryAdded = false;
}

void CNudgeIdler::SeatCreatedTrade(CProvince* pProvince)
{
    // The province selected before gets its own centre back first. This also keeps the created
    // centre from being noted below as the one to restore when the same province is seated twice.
    RemoveCreatedTrade();
    _pCreatedTrade = std::make_unique<CCenterOfTrade>(pProvince);
    _pTradeProvince = pProvince;
    // Noted before it is replaced: a province that belongs to centre A has A here, shows the
    // created one while edited, and is given A again by RemoveCreatedTrade. Null is noted and
    // restored in the same way.
    _pTradeBefore = pProvince->GetCenterOfTrade();
    pProvince->SetCenterOfTrade(_pCreatedTrade.get());
}

void CNudgeIdler::RemoveCreatedTrade()
{
    // Makes repeated calls harmless, as when the destructor follows Exit.
    if (_pCreatedTrade == nullptr)
        return;
    // Given back as it was: a province that belonged to a real centre stays a member of it.
    if (_pTradeProvince != nullptr && _pTradeProvince->GetCenterOfTrade() == _pCreatedTrade.get())
    {
        _pTradeProvince->SetCenterOfTrade(_pTradeBefore);
        if (CProvinceTemplate* pTemplate = _pTradeProvince->GetTemplate())
            pTemplate->_bRebuild = true;
    }
    // Deleted only after the province has let go of it, so the province never points at a deleted
    // centre.
    _pCreatedTrade.reset();
    _pTradeProvince = nullptr;
    _pTradeBefore = nullptr;
}

CCheckBox* CNudgeIdler::FindKindBox(std::int32_t iKind) const
{
    const char* pName = KindBoxName(iKind);
    // Null has three causes: no group, a kind without a row in the table, or a box the group does
    // not find. Callers treat them alike.
    return _pKindGroup != nullptr && pName != nullptr ? _pKindGroup->FindMember(CString(pName)) : nullptr;
}

void CNudgeIdler::EnableKinds(bool bLand, bool bPort)
{
    for (const SKindBox& box : KIND_BOXES)
    {
        CCheckBox* pBox = FindKindBox(box._iKind);
        if (pBox == nullptr)
            continue;
        // The name text is offered everywhere. An inland province gets all but the port, a coastal
        // one gets all six, and a sea province gets the text alone, whatever its port flag says.
        const bool bOffered = box._iKind == CNudgeEditor::_KIND_TEXT_
                              || (bLand && (box._iKind != CNudgeEditor::_KIND_PORT_ || bPort));
        if (bOffered)
            pBox->Enable();
        else
            pBox->Disable();
    }
}

void CNudgeIdler::OnKindChanged(CGuiElement*)
{
    // The kind is taken from the group's present choice, not from the element passed in.
    if (_pKindGroup == nullptr || _pKindGroup->GetSelected() == nullptr)
        return;
    for (const SKindBox& box : KIND_BOXES)
        if (FindKindBox(box._iKind) == _pKindGroup->GetSelected())
        {
            SetKind(box._iKind);
            return;
        }
}

void CNudgeIdler::PlaceTestArmy()
{
    CArmy* pArmy = GetTestArmy();
    // For a sea province the army stays where it was last placed.
    if (pArmy == nullptr || _pSelection == nullptr || !_pSelection->IsLand())
        return;
    // An army that already stands in this province is first taken off the map, so that PlaceModel
    // puts it down anew at the edited position.
    if (pArmy->GetLocation() == _pSelection)
        pArmy->SetLocation(nullptr);
    pArmy->PlaceModel(_pSelection);
    pArmy->UpdateGraphics();
}

void CNudgeIdler::SetShown(const char* pName, bool bShown)
{
    if (_pWindow == nullptr)
        return;
    // The control lists mix both types: nudge_up is a button and nudge_rotation a text box. A name
    // that is neither is passed over.
    CGuiElement* pElement = _pWindow->FindButton(pName);
    if (pElement == nullptr)
        pElement = _pWindow->FindTextBox(pName);
    if (pElement == nullptr)
        return;
    if (bShown)
        pElement->Show();
    else
        pElement->Hide();
}

void CNudgeIdler::SetText(const char* pName, const CString& sText)
{
    if (CTextBox* pBox = _pWindow != nullptr ? _pWindow->FindTextBox(pName) : nullptr)
        pBox->SetText(sText);
}

// Asks the editor for another kind if the selected province has it. For example, the city kind in
// a sea province is refused, and ShowKind then selects the box of the old kind again.
void CNudgeIdler::SetKind(std::int32_t iKind)
{
    if (_pEditor == nullptr || _pSelection == nullptr)
        return;
    // The kinds of a land province only there, and the port only where there is one.
    // A kind refused leaves the box of the kind in force checked.
    const bool bLand = _pSelection->IsLand();
    const bool bRefused = (iKind != CNudgeEditor::_KIND_TEXT_ && !bLand)
                          || (iKind == CNudgeEditor::_KIND_PORT_ && _pSelection->GetTemplate()->_iSeaZone == 0);
    if (!bRefused)
        _pEditor->SetKind(iKind);
    // Runs after a refusal too, because the click has already changed the box in the group.
    ShowKind();
}

// Rewrites the window from the editor and the template, so it may be called after any change
// without knowing what changed.
void CNudgeIdler::ShowKind()
{
    if (_pEditor == nullptr || _pSelection == nullptr)
        return;
    const std::int32_t iKind = _pEditor->GetKind();
    const CProvinceTemplate& province = *_pSelection->GetTemplate();
    // The group's look follows the kind in force; a disabled box is left unchecked.
    if (CCheckBox* pBox = FindKindBox(iKind); pBox != nullptr && pBox->GetState() != CCheckBox::_STATE_DISABLED_)
        _pKindGroup->Select(CString(KindBoxName(iKind)));
    // The unit and the port have no height buttons; the port and the text are the two kinds that
    // can be turned.
    const bool bHeight = iKind == CNudgeEditor::_KIND_CITY_ || iKind == CNudgeEditor::_KIND_TRADE_
                         || iKind == CNudgeEditor::_KIND_MANUFACTORY_ || iKind == CNudgeEditor::_KIND_TEXT_;
    for (const char* pName : HEIGHT_CONTROLS)
        SetShown(pName, bHeight);
    const bool bRotation = iKind == CNudgeEditor::_KIND_PORT_ || iKind == CNudgeEditor::_KIND_TEXT_;
    for (const char* pName : ROTATION_CONTROLS)
        SetShown(pName, bRotation);
    if (iKind == CNudgeEditor::_KIND_PORT_)
        SetText("nudge_rotation", Degrees(province._fPortRotation));
    else if (iKind == CNudgeEditor::_KIND_TEXT_)
        SetText("nudge_rotation", Degrees(province._fTextRotation));
    // Read from the editor each time, so a port moved by the buttons shows or loses its warning at
    // once.
    SetShown("nudge_warning", _pEditor->IsPortWarning());
    ShowPosition();
}

void CNudgeIdler::ShowPosition()
{
    if (_pEditor == nullptr || _pSelection == nullptr)
        return;
    const CProvinceTemplate& province = *_pSelection->GetTemplate();
    // Filled from the template's point for the kind in force. An unknown kind returns without
    // writing, which leaves the last numbers standing.
    CMapPoint point;
    switch (_pEditor->GetKind())
    {
    case CNudgeEditor::_KIND_CITY_: point = province._city; break;
    case CNudgeEditor::_KIND_PORT_: point = province._port; break;
    case CNudgeEditor::_KIND_TRADE_: point = province._trade; break;
    case CNudgeEditor::_KIND_MANUFACTORY_: point = province._manufactory; break;
    case CNudgeEditor::_KIND_TEXT_: point = province._textPosition; break;
    case CNudgeEditor::_KIND_UNIT_: point = CMapPoint(province._unitPosition); break;
    default: return;
    }
    SetText("nudge_x", CString(point.x));
    SetText("nudge_z", CString(point.y));
}

void CNudgeIdler::ShowRotation(std::int32_t iDegrees) { SetText("nudge_rotation", CString(static_cast<int>(iDegrees))); }

void CNudgeIdler::Rotate(float fDelta)
{
    if (_pEditor == nullptr || _pSelection == nullptr)
        return;
    // The editor returns the new rotation already in the unit shown, so it does not go through
    // Degrees.
    ShowRotation(_pEditor->Rotate(fDelta));
}

void CNudgeIdler::OnRaise()
{
    // Neither this nor the other two height handlers refreshes the window, since none of its texts
    // shows a height.
    if (_pEditor != nullptr)
        _pEditor->Raise();
}

void CNudgeIdler::OnResetHeight()
{
    if (_pEditor != nullptr)
        _pEditor->ResetHeight();
}

void CNudgeIdler::OnLower()
{
    if (_pEditor != nullptr)
        _pEditor->Lower();
}

// The pattern of the four move handlers: move the point by one step, let the army follow if its
// position is the one edited, then refresh.
void CNudgeIdler::OnXPlus()
{
    if (_pEditor == nullptr || _pSelection == nullptr)
        return;
    _pEditor->MoveX(1);
    // After the move, as the army is placed from the position the editor has just changed.
    if (_pEditor->GetKind() == CNudgeEditor::_KIND_UNIT_)
        PlaceTestArmy();
    // ShowKind rather than ShowPosition, because a moved port can also change the warning.
    ShowKind();
}

void CNudgeIdler::OnXMinus()
{
    if (_pEditor == nullptr || _pSelection == nullptr)
        return;
    _pEditor->MoveX(-1);
    if (_pEditor->GetKind() == CNudgeEditor::_KIND_UNIT_)
        PlaceTestArmy();
    ShowKind();
}

void CNudgeIdler::OnZPlus()
{
    if (_pEditor == nullptr || _pSelection == nullptr)
        return;
    _pEditor->MoveZ(1);
    if (_pEditor->GetKind() == CNudgeEditor::_KIND_UNIT_)
        PlaceTestArmy();
    ShowKind();
}

void CNudgeIdler::OnZMinus()
{
    if (_pEditor == nullptr || _pSelection == nullptr)
        return;
    _pEditor->MoveZ(-1);
    if (_pEditor->GetKind() == CNudgeEditor::_KIND_UNIT_)
        PlaceTestArmy();
    ShowKind();
}

void CNudgeIdler::OnSave()
{
    // Needs no selection, so changes can be saved after the province has been left.
    if (_pEditor != nullptr)
        _pEditor->Save();
}

// The single buttons turn by 5 and the double ones by 45, with the sign giving the direction.
void CNudgeIdler::OnRotatePlus() { Rotate(5.0f); }
void CNudgeIdler::OnRotatePlusPlus() { Rotate(45.0f); }
void CNudgeIdler::OnRotateMinus() { Rotate(-5.0f); }
void CNudgeIdler::OnRotateMinusMinus() { Rotate(-45.0f); }
// These six go the same way as a choice in the radio group, so SetKind may refuse them too.
void CNudgeIdler::OnSelectCity() { SetKind(CNudgeEditor::_KIND_CITY_); }
void CNudgeIdler::OnSelectUnit() { SetKind(CNudgeEditor::_KIND_UNIT_); }
void CNudgeIdler::OnSelectPort() { SetKind(CNudgeEditor::_KIND_PORT_); }
void CNudgeIdler::OnSelectTrade() { SetKind(CNudgeEditor::_KIND_TRADE_); }
void CNudgeIdler::OnSelectManufactory() { SetKind(CNudgeEditor::_KIND_MANUFACTORY_); }
void CNudgeIdler::OnSelectText() { SetKind(CNudgeEditor::_KIND_TEXT_); }

// An id that finds an object of another class also gives null through the cast, so callers have
// one test to make.
CArmy* CNudgeIdler::GetTestArmy() const
{
    // Looked up by id: the country owns it and a new game deletes it.
    return _TestArmyId.IsNull() ? nullptr : dynamic_cast<CArmy*>(FindIdObject(_TestArmyId));
}
