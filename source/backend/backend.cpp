#include "backend/backend.h"

#include <algorithm>

#include "country/country.h"
#include "country/mercenarypool.h"
#include "country/monarch.h"
#include "database/countrytag.h"
#include "database/gamelogchannel.h"
#include "database/government.h"
#include "database/graphicalculturetype.h"
#include "foundation/hostpath.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "frontend/frontend.h"
#include "gamestate/gamestate.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/editbox.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "history/countryhistory.h"
#include "maprender/graphicalmap.h"
#include "nationalhistory/nationalhistorybuilder.h"
#include "nationalhistory/narrativetext.h"
#include "qevapplication.h"
#include "render/graphics.h"
#include "render/materialinfo.h"
#include "render/rect16.h"
#include "render/renderdevice.h"
#include "shell/keyboard.h"
#include "shell/mouse.h"
#include "shell/musicplayerbase.h"

const char* const CBackEnd::MUSIC_FILE = "music\\diesiraeintro.mp3";

namespace
{
    const char* const WINDOW_TYPE = "back_end";
    const char* const HEADER_ROW = "king_entry";
    const char* const SECOND_ROW = "king_entry2";
    const char* const TEXT_ROW = "king_entry_text";
    // Without a font the edit control measures in cells of this size.
    constexpr int CELL_SIZE = 16;

    CInstantTextBox* TextOf(const CListEntry& row, const char* pName)
    {
        return row.GetWindow() != nullptr ? row.GetWindow()->FindInstantTextBox(pName) : nullptr;
    }

    void SetRowText(const CListEntry& row, const char* pName, const CString& sText)
    {
        if (CInstantTextBox* pText = TextOf(row, pName))
            pText->SetText(sText);
    }

    bool IsShownLine(const CString& sLine)
    {
        const std::string& s = sLine.ToStdString();
        return s.size() > 1 && !std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
    }
}

CBackEnd* CBackEnd::Open(CGraphics* pGraphics, CGuiManager* pGuiManager, CQevApplication* pApplication)
{
    if (pApplication == nullptr)
        return nullptr;
    // Asked again before the switch (the request stays set): the screen is already on its way.
    if (auto* pPending = dynamic_cast<CBackEnd*>(pApplication->GetPendingScreen()))
        return pPending;
    GetMusicPlayer()->Stop();
    GetMercenaryPool().Clear();
    if (pGuiManager != nullptr)
        pGuiManager->CloseAll();
    CBackEnd* pScreen = new CBackEnd(pGraphics, pGuiManager, pApplication);
    pApplication->SetState(pScreen);
    return pScreen;
}

CBackEnd::CBackEnd(CGraphics* pGraphics, CGuiManager* pGuiManager, CQevApplication* pApplication)
    : _pGraphics(pGraphics), _pGuiManager(pGuiManager), _pApplication(pApplication), _Delegate(this, &CBackEnd::OnExitButton)
{
}

CBackEnd::~CBackEnd()
{
    // A screen deleted while pending (never entered) leaves nothing behind.
    CGameState* pState = PeekGameState();
    if (pState != nullptr && pState->GetScreen() == this)
        pState->SetScreen(nullptr);
}

void CBackEnd::Attach(CMouse* pMouse, CKeyboard* pKeyboard)
{
    _pMouse = pMouse;
    _pKeyboard = pKeyboard;
}

void CBackEnd::HandleInput(CInputEvent& event) { _Events.AddTail(event); }

CSession* CBackEnd::GetSession() { return _pApplication != nullptr ? _pApplication->GetSession() : nullptr; }

CGraphicalMapBase& CBackEnd::GetGraphicalMap()
{
    if (g_pGraphicalMap != nullptr)
        return *g_pGraphicalMap;
    return CNullGameIdler::GetGraphicalMap();
}

CNationalHistory CBackEnd::BuildNationalHistory() { return CNationalHistoryBuilder().Build(); }

std::vector<CString> CBackEnd::WrapReignText(const CString& sText, CMaterialInfo* pFont, int iRowWidth)
{
    CString sClipboard;
    CEditBox box(&sClipboard, pFont);
    box.SetAreaSize(static_cast<std::uint16_t>(std::clamp(iRowWidth - LINE_MARGIN, 0, 65535)),
                    static_cast<std::uint16_t>(TEXT_HEIGHT_LIMIT));
    box.SetText(sText);
    // Whole lines that fit in the height; the rest of a longer text is left out.
    const int iLineHeight = pFont != nullptr ? pFont->GetLineHeight() : CELL_SIZE;
    const std::vector<CEditLine>& aLines = box.GetDisplayLines();
    const std::size_t iKept =
        iLineHeight > 0 ? std::min(aLines.size(), static_cast<std::size_t>(TEXT_HEIGHT_LIMIT / iLineHeight)) : aLines.size();
    std::string sWrapped;
    for (std::size_t i = 0; i < iKept; ++i)
        sWrapped += aLines[i].sText.ToStdString();
    std::vector<CString> asShown;
    for (const CString& sPiece : CString(sWrapped).Split('\n'))
    {
        const CString sLine = sPiece.Trim();
        if (IsShownLine(sLine))
            asShown.push_back(sLine);
    }
    return asShown;
}

void CBackEnd::Init()
{
    CGameState& state = GetGameState();
    state.SetScreen(this);
    if (CMessageTypeDatabase* pMessages = GetMessageTypeDatabase())
        pMessages->Disable();

    // The track plays once; a world without it stays silent.
    if (!CHostPath::Exists(CHostPath::ForReading(MUSIC_FILE)))
        CLogStream(__FILE__, __LINE__, _LOG_SYSTEM_COARSE_)
            << "Warning: no end-of-game music " << MUSIC_FILE << "; the screen runs silent." << std::endl;
    else if (GetMusicPlayer()->Play(MUSIC_FILE))
        GetMusicPlayer()->Run();

    // A view over the whole screen for the interface, listed by the graphics object like
    // every screen's: the pick pass, which finds the widgets under the pointer, walks the
    // listed views, and the in-game screen dropped its own on leaving.
    if (_pView == nullptr)
    {
        std::uint32_t iWidth = 1024;
        std::uint32_t iHeight = 768;
        if (_pGraphics != nullptr && _pGraphics->GetDevice() != nullptr)
            _pGraphics->GetDevice()->GetBackBufferSize(iWidth, iHeight);
        const float fAspect = static_cast<float>(iWidth) / static_cast<float>(iHeight);
        if (_pGraphics != nullptr)
            _pView = _pGraphics->CreateRenderView(
                CRect16(CPoint16(0, 0), CPoint16(static_cast<std::int16_t>(iWidth), static_cast<std::int16_t>(iHeight))),
                CVector3(0, 0, -3.0f), CVector3(0, 0, 0), CVector3(0, 0, 1.0f), false, 0.785f, fAspect, 8.0f, 250.0f, true);
        else
        {
            _pOwnedView = std::make_unique<CRenderView>(iWidth, iHeight);
            _pView = _pOwnedView.get();
        }
        _pView->SetViewport(0, 0, iWidth, iHeight, 0.0f, 1.0f);
        _pView->AppendObjectPointer(&_Scene);
        _pView->GetCamera()->Show();
    }

    // The window, and its one button.
    if (_pGuiManager != nullptr && _pGuiManager->FindType(WINDOW_TYPE) != nullptr)
        _pWindow = _pGuiManager->CreateWindow(WINDOW_TYPE, &_Scene);
    if (_pWindow == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "No window type " << WINDOW_TYPE << std::endl;
        return;
    }
    _pWindow->Show();
    if (CEngineButton* pExit = _pWindow->FindButton("Exit"))
        pExit->AddListener(&_Delegate);

    // The country the history is told of.
    const CCountry* pCountry = GetNarratedCountry();
    if (pCountry == nullptr)
        return;

    // The background by the culture's own name (not its localised one); an unknown one
    // keeps the interface's picture.
    if (CIcon* pBackground = _pWindow->FindIcon("Background"))
    {
        if (const CGraphicalCultureType* pCulture = pCountry->GetGraphicalCulture())
            pBackground->SetSprite(CString("BG_") + pCulture->GetTag());
        pBackground->Show();
        pBackground->SendToBack();
    }

    // The shields, and the country's values.
    for (const char* pName : {"player_shield", "player_shield_right"})
        if (CIcon* pShield = _pWindow->FindIcon(pName))
        {
            pShield->SetFrame(pCountry->GetTag().GetIndex());
            pShield->BringToFront();
        }
    const std::pair<const char*, CString> aValues[] = {{"country_value", pCountry->GetName()},
                                                       {"reputation_value", pCountry->GetBadboyText()},
                                                       {"prestige_value", pCountry->GetPrestigeBackground()}};
    for (const auto& [pName, sValue] : aValues)
        if (CInstantTextBox* pText = _pWindow->FindInstantTextBox(pName))
            pText->SetText(sValue);

    // The rulers' list.
    _pKings = dynamic_cast<CListBox*>(_pWindow->FindListBox("kings"));
    if (_pKings == nullptr)
        return;
    CNationalHistory history = BuildNationalHistory();
    PrepareNationalHistory(history);
    BuildKings(*pCountry, history);
    _pKings->Show();
}

void CBackEnd::BuildKings(const CCountry& country, CNationalHistory& history)
{
    // The width and font of a text row, measured once on a row that is never listed.
    int iRowWidth = 0;
    CMaterialInfo* pFont = nullptr;
    {
        CListEntry measure(_pGuiManager, &_Scene, TEXT_ROW);
        if (CInstantTextBox* pText = TextOf(measure, "text"))
        {
            pText->SetText(CString());
            iRowWidth = pText->GetMaxWidth();
            pFont = _pGraphics != nullptr ? _pGraphics->GetFont(pText->GetFontName()) : nullptr;
        }
    }

    const std::vector<CMonarch*> apRulers = country.GetAllMonarchs();
    const CGovernment* pGovernment = country.GetGovernment();
    for (std::size_t i = 0; i < apRulers.size(); ++i)
    {
        const CMonarch& ruler = *apRulers[i];
        const CDate start = CCountry::FindMonarchStartDate(ruler.GetId(), country.GetHistory());
        if (start.GetYear() < FIRST_LISTED_YEAR)
            continue;
        auto* pHeader = new CListEntry(_pGuiManager, &_Scene, HEADER_ROW);
        auto* pSecond = new CListEntry(_pGuiManager, &_Scene, SECOND_ROW);
        SetRowText(*pHeader, "name", ruler.IsRegent() ? CReignHistory::GetRegentName(ruler.GetName()) : ruler.GetName());
        SetRowText(*pHeader, "Date", start.ToLocalizedString());
        const CString sTitle = pGovernment != nullptr ? pGovernment->GetRulerTitle(ruler.IsFemale()) : CString();
        const std::uint32_t iNumber = ruler.GetId().GetNumber();
        const CString sText = history[iNumber].GetNarrative(ruler.GetName(), sTitle, ruler.IsFemale(), ruler.IsRegent(), iNumber);
        // The next ruler's start ends the reign, also when he is not listed himself.
        if (i + 1 < apRulers.size())
            SetRowText(*pHeader, "EndDate",
                       CCountry::FindMonarchStartDate(apRulers[i + 1]->GetId(), country.GetHistory()).ToLocalizedString());
        _pKings->AddRow(pHeader, true);
        _pKings->AddRow(pSecond, true);
        for (const CString& sLine : WrapReignText(sText, pFont, iRowWidth))
        {
            auto* pRow = new CListEntry(_pGuiManager, &_Scene, TEXT_ROW);
            SetRowText(*pRow, "text", sLine);
            _pKings->AddRow(pRow, true);
        }
    }
}

void CBackEnd::Exit()
{
    if (_pWindow != nullptr)
    {
        if (CEngineButton* pExit = _pWindow->FindButton("Exit"))
            pExit->RemoveListener(&_Delegate);
        _pWindow->Close();
        _pWindow = nullptr;
        _pKings = nullptr;
    }
    // The closed windows live in this screen's scene: deleted now, while the scene is there.
    if (_pGuiManager != nullptr)
    {
        CList<CInputEvent> none;
        _pGuiManager->Update(_pMouse, _pKeyboard, none);
    }
    _Events.Clear();
    // The view shows this screen's scene: it leaves the graphics object's list with it.
    if (_pGraphics != nullptr && _pView != nullptr && _pView != _pOwnedView.get())
        _pGraphics->DropListedObject(_pView);
    _pView = nullptr;
    _pOwnedView.reset();
    CGameState& state = GetGameState();
    if (state.GetScreen() == this)
        state.SetScreen(nullptr);
}

void CBackEnd::OnExitButton()
{
    // One game to destroy: a second click in the same frame finds it gone.
    if (_bExitDone || _pApplication == nullptr)
        return;
    _bExitDone = true;
    if (_pMouse != nullptr)
        _pMouse->SetCursor(1);
    _pApplication->ResetGame();
    if (_pMouse != nullptr)
        _pMouse->SetCursor(0);
    if (_pWindow != nullptr)
        if (CEngineButton* pExit = _pWindow->FindButton("Exit"))
            pExit->RemoveListener(&_Delegate);
    _pWindow = nullptr;
    _pKings = nullptr;
    if (_pGuiManager != nullptr)
        _pGuiManager->CloseAll();
    _pApplication->SetState(new CFrontEnd(_pGraphics, _pGuiManager, _pApplication));
}

void CBackEnd::Update()
{
    // A multiplayer session still running is kept up to date.
    if (_pApplication != nullptr)
        _pApplication->UpdateSession();

    // The mouse's state as events, then the GUI, which calls OnExitButton.
    if (_pMouse != nullptr)
    {
        if (_pMouse->Update())
            _Events.AddTail(CInputEvent(_pMouse, 1, 1));
        if (_pMouse->HadInput())
            _Events.AddTail(CInputEvent(_pMouse, 2, 1));
    }
    _Events.AddTail(CInputEvent(CKey(0, 0)));
    if (_pKeyboard != nullptr)
        _pKeyboard->Update();
    if (_pGuiManager != nullptr)
        _pGuiManager->Update(_pMouse, _pKeyboard, _Events);

    _Events.Clear();

    Render();
}

void CBackEnd::Render()
{
    _Scene.UpdateTransforms();
    if (_pGraphics == nullptr)
        return;
    // Only the interface: drawn without asking the device, whose Present is ignored while
    // it is lost.
    _pGraphics->BeginFrame(false);
    _pGraphics->Clear();
    if (_pView != nullptr)
        _pGraphics->Render(_pView, &_Scene, false);
    _pGraphics->RenderScreen(false);
    _pGraphics->RenderOverlay(false);
    _pGraphics->EndFrame();
    _pGraphics->Present();
    _pGraphics->UpdateTimedObjects();
}
