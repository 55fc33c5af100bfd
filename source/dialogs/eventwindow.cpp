#include "dialogs/eventwindow.h"

#include "command/selecteventoptioncommand.h"
#include "database/gamelogchannel.h"
#include "event/event.h"
#include "event/eventoption.h"
#include "event/eventtext.h"
#include "foundation/logstream.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gui/button.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/multispritebutton.h"
#include "gui/positiontype.h"
#include "gui/textbox.h"
#include "shell/soundsystem.h"

namespace
{
    void LogMissing(const char* pName)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "The event window type \"" << CEventWindow::WINDOW_TYPE << "\" has no " << pName << std::endl;
    }

    CIntPair FindPosition(CGuiManager* pManager, const char* pName)
    {
        const CPositionType* pType = dynamic_cast<const CPositionType*>(pManager->FindType(CString(pName)));
        if (pType == nullptr)
        {
            LogMissing(pName);
            return CIntPair(0, 0);
        }
        return pType->GetPosition();
    }
}

CEventWindow::CEventWindow(CGameIdler* pScreen, CGuiManager* pManager, CScene* pScene, const CEvent* pEvent,
                           const CEventScope& scope)
    : _pWindow(nullptr),
      _pScreen(pScreen),
      _pEvent(pEvent),
      _Scope(scope),
      _bOpen(true),
      _Delegate(this, &CEventWindow::OnOptionClicked)
{
    _Scope.MakeRoot();
    _Deadline = GetGameState().GetDate();
    _Deadline.AddMonths(2);
    if (pManager == nullptr || _pEvent == nullptr)
        return;
    _pWindow = pManager->CreateWindow(CString(WINDOW_TYPE), pScene);
    if (_pWindow == nullptr)
        return;

    if (CTextBox* pTitle = _pWindow->FindTextBox(CString("Title")))
        pTitle->SetText(FormatText(_Scope, _pEvent->GetTitle()));
    else
        LogMissing("Title");
    if (CTextBox* pDescription = _pWindow->FindTextBox(CString("Description")))
        pDescription->SetText(FormatText(_Scope, _pEvent->GetDesc()));
    else
        LogMissing("Description");

    CIntPair position = FindPosition(pManager, "event_option_start");
    const CIntPair offset = FindPosition(pManager, "event_option_offset");
    int iIndex = 0;
    for (const CEventOption* pOption : _pEvent->GetOptions())
    {
        CMultiSpriteButton* pButton = pManager->CreateMultiSpriteButton(CString(BUTTON_TYPE));
        if (pButton == nullptr)
            break;
        pButton->SetText(FormatText(_Scope, pOption->GetName()), pButton->GetFont());
        pButton->SetPosition(CPoint16(static_cast<std::int16_t>(position.x), static_cast<std::int16_t>(position.y)));
        _pWindow->AddElement(CString("event_option") + CString(iIndex), pButton);
        pButton->SetScope(GetOptionWord(iIndex));
        pButton->AddListener(&_Delegate);
        _OptionButtons.push_back(pButton);
        position.x += offset.x;
        position.y += offset.y;
        ++iIndex;
    }

    const int iOptions = static_cast<int>(_pEvent->GetOptions().size());
    if (iOptions > 2)
    {
        if (CButton* pBackground = _pWindow->GetBackground())
        {
            const CPoint16 size = _pWindow->GetWindowSize();
            pBackground->SetSize(static_cast<std::uint16_t>(size.x),
                                 static_cast<std::uint16_t>(size.y + (iOptions - 2) * offset.y));
        }
        else
            LogMissing("background");
    }
    _pWindow->Show();

    if (CSoundSystem* pSound = GetSoundSystem())
    {
        const std::int32_t iSound = pSound->GetSoundId("events_general", true);
        if (iSound >= 0)
            pSound->Play(iSound);
    }
}

CEventWindow::~CEventWindow()
{
    for (CMultiSpriteButton* pButton : _OptionButtons)
        pButton->RemoveListener(&_Delegate);
    _OptionButtons.clear();
    if (_pWindow != nullptr)
        _pWindow->Close();
}

bool CEventWindow::Update()
{
    if (!_bOpen)
        return false;
    if (GetGameState().GetDate() > _Deadline)
    {
        Answer(0);
        return false;
    }
    return true;
}

void CEventWindow::OnOptionClicked()
{
    if (!_bOpen)
        return;
    for (std::size_t i = 0; i < _OptionButtons.size(); ++i)
    {
        if (_OptionButtons[i]->IsMouseOver())
        {
            Answer(static_cast<int>(i));
            _bOpen = false;
            return;
        }
    }
}

void CEventWindow::Answer(int iOption)
{
    CCommand* pCommand = new CSelectEventOptionCommand(_pEvent, _Scope, iOption);
    if (_pScreen != nullptr)
        _pScreen->PostCommand(pCommand);
    else
        delete pCommand;
}

CString CEventWindow::FormatText(const CEventScope& scope, const CString& sKey) { return FormatEventText(scope, sKey); }

CString CEventWindow::GetOptionWord(int iOption) const
{
    const std::uint32_t iEvent = _pEvent != nullptr ? _pEvent->GetId().GetNumber() : 0;
    return CString(static_cast<unsigned int>(iEvent)) + "_" + CString(iOption) + "_" + CString(_Scope.GetSeed()) + "_"
           + CString(_Scope.GetProvince());
}
