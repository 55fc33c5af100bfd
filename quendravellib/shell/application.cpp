/*
 * Builds the window and placeholder devices in the constructor, swaps in the factory's devices in
 * Init, then repeats RunPass until _bQuit is set. WindowProc turns window messages into
 * CInputEvent objects for the current screen, while SetState only parks a screen that SwitchScreen
 * takes over at the end of a pass. The current application, the sleep function and the applied
 * volumes are static, so all application objects share them.
 */
#include "shell/application.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "foundation/exception.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "shell/graphicssettings.h"
#include "shell/idler.h"
#include "shell/inputevent.h"
#include "shell/keyboard.h"
#include "shell/messagebox.h"
#include "shell/mouse.h"
#include "shell/musicplayerbase.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/nullscreenstate.h"
#include "shell/soundsystem.h"
#include "shell/systemfactory.h"
#include "shell/systemsettings.h"

namespace
{
// The classic window-message numbers the procedure switches on.
enum : std::uint32_t
{
    _WM_DESTROY_ = 0x0002,
    _WM_CLOSE_ = 0x0010,
    _WM_QUIT_ = 0x0012,
    _WM_ACTIVATEAPP_ = 0x001C,
    _WM_SETCURSOR_ = 0x0020,
    // The NC messages report mouse buttons over the window's frame; WindowProc treats them like
    // the same buttons inside the window.
    _WM_NCLBUTTONDOWN_ = 0x00A1,
    _WM_NCLBUTTONUP_ = 0x00A2,
    _WM_NCLBUTTONDBLCLK_ = 0x00A3,
    _WM_NCRBUTTONDOWN_ = 0x00A4,
    _WM_NCRBUTTONUP_ = 0x00A5,
    _WM_NCRBUTTONDBLCLK_ = 0x00A6,
    _WM_NCMBUTTONDOWN_ = 0x00A7,
    _WM_NCMBUTTONUP_ = 0x00A8,
    _WM_NCMBUTTONDBLCLK_ = 0x00A9,
    _WM_KEYDOWN_ = 0x0100,
    _WM_CHAR_ = 0x0102,
    _WM_LBUTTONDOWN_ = 0x0201,
    _WM_LBUTTONUP_ = 0x0202,
    _WM_LBUTTONDBLCLK_ = 0x0203,
    _WM_RBUTTONDOWN_ = 0x0204,
    _WM_RBUTTONUP_ = 0x0205,
    _WM_RBUTTONDBLCLK_ = 0x0206,
    _WM_MBUTTONDOWN_ = 0x0207,
    _WM_MBUTTONUP_ = 0x0208,
    _WM_MBUTTONDBLCLK_ = 0x0209,
    _WM_MOUSEWHEEL_ = 0x020A
};

// Set by CreateMainWindow and cleared by ReleaseMembers; not an owning pointer.
CApplication* s_pCurrentApplication = nullptr;

void SleepFor(int iMilliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(iMilliseconds)); }

CApplication::FSleep s_pSleep = SleepFor;

// Program-wide, so that the first pass of any application applies both.
float s_fAppliedEffectsVolume = -1.0f;
float s_fAppliedMusicVolume = -1.0f;
}

// The null screen and null devices let other methods call through these pointers before Init
// without testing them.
CApplication::CApplication(CSystemFactory* pFactory, CSystemSettings* pSettings, const CString& sClassName,
                           const CString& sTitle)
    : _version(sTitle),
      _buildVersion(sTitle),
      _pScreen(new CNullScreenState()),
      _bOwnsScreen(true),
      _bSwitchPending(false),
      _sClassName(sClassName),
      _pWindow(nullptr),
      _pFactory(pFactory),
      _pPendingScreen(nullptr),
      _bOwnsPendingScreen(false),
      _pMouse(new CNullMouse()),
      _bOwnsMouse(true),
      _pKeyboard(new CNullKeyboard()),
      _bOwnsKeyboard(true),
      _pSettings(pSettings),
      _bQuit(false),
      _iPassLimit(0),
      _iPassCount(0)
{
    try
    {
        // A virtual call made in a constructor runs CApplication's own version; an override in a
        // derived class does not take part here.
        CreateMainWindow();
    }
    catch (...)
    {
        // No destructor runs for a constructor that throws.
        ReleaseMembers();
        throw;
    }
}

CApplication::~CApplication() { ReleaseMembers(); }

// The pointers are cleared at the end, so a repeated call finds only nulls, which delete ignores.
void CApplication::ReleaseMembers()
{
    if (_pWindow != nullptr)
        _pWindow->Destroy();
    delete _pWindow;
    // Another application may have taken the slot since; its entry must stay.
    if (s_pCurrentApplication == this)
        s_pCurrentApplication = nullptr;
    if (_bOwnsKeyboard)
        delete _pKeyboard;
    if (_bOwnsMouse)
        delete _pMouse;
    if (_bOwnsPendingScreen)
        delete _pPendingScreen;
    if (_bOwnsScreen)
        delete _pScreen;
    _pWindow = nullptr;
    _pKeyboard = nullptr;
    _pMouse = nullptr;
    _pPendingScreen = nullptr;
    _pScreen = nullptr;
}

void CApplication::Write(CPersistentWriter&) const {}

void CApplication::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_NAME_)
        reader.ReadString(_sClassName);
}

void CApplication::CreateMainWindow()
{
    // Set first, so that GetCurrentApplication already answers while the window is being made.
    s_pCurrentApplication = this;
    _pWindow = CMainWindow::CreateMainWindow();
    if (_pWindow->IsOtherInstanceRunning(_sClassName))
    {
        const char* const pText = "An instance of this game is already running on this computer! Exiting.";
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_) << pText << std::endl;
        ShowMessageBox("Error", pText, _MESSAGE_BOX_ERROR_);
        // At once: nothing is saved or released. Not a normal end, hence not 0.
        std::_Exit(1);
    }
    // Size and mode come from the graphics settings, which must therefore be loaded before the
    // application is constructed. If Create fails, the exception passes through the constructor's
    // handler, which frees the window object.
    const CIntPair size = GetResolution();
    if (!_pWindow->Create(_sClassName, 30, 30, size.x, size.y, IsFullScreen()))
        throw CException(__LINE__, __FILE__, "Could not create the main window.");
    // The mouse device draws the cursor.
    _pWindow->ShowSystemCursor(false);
}

void CApplication::Init()
{
    _pWindow->Show();
    // The new device is made before the old one goes. The pointer comparison covers a factory that
    // returns the device already in use, which must not be deleted then.
    CKeyboard* pKeyboard = _pFactory->CreateKeyboard();
    if (_bOwnsKeyboard && pKeyboard != _pKeyboard)
        delete _pKeyboard;
    _pKeyboard = pKeyboard;
    _bOwnsKeyboard = true;
    // Needs the window's handle, so the main window must exist before Init runs.
    CMouse* pMouse = _pFactory->CreateMouse(_pWindow->GetHandle(), IsFullScreen());
    if (_bOwnsMouse && pMouse != _pMouse)
        delete _pMouse;
    _pMouse = pMouse;
    _bOwnsMouse = true;
    _pMouse->SetPosition(CIntPair(0, 0));
    _pMouse->SetScreenSize(GetResolution());
    _buildVersion = MakeBaseVersionRecord();
}

CStringHolder CApplication::MakeBaseVersionRecord()
{
    CStringHolder version("Qev 1.1");
    version.SetData(667);
    version.SetExecutable(668);
    return version;
}

void CApplication::PreRun() {}

void CApplication::StartPass() {}

// If _bQuit is already set after PreRun, no pass runs, but the screen is still left and the
// listeners are still told.
void CApplication::Run()
{
    PreRun();
    // The thread priority stays: raising it needs rights a desktop user does not have.
    while (!_bQuit)
        RunPass();
    // A screen still pending here never becomes current; ReleaseMembers deletes it.
    _pScreen->Exit();
    Notify(&CApplicationListener::OnApplicationEnd);
}

void CApplication::RunPass()
{
    s_pSleep(10);
    StartPass();
    SWindowMessage message{};
    // Empties the queue before the screen's Update, so the screen updates with all waiting input
    // already handled.
    while (_pWindow->PeekMessage(message))
    {
        if (message._iMessage == _WM_QUIT_)
        {
            // Leaves at once: this pass does no update and no switch and is not counted.
            _bQuit = true;
            return;
        }
        WindowProc(message._iMessage, message._iWordParam, message._iLongParam);
    }
    ApplyVolumes();
    GetSoundSystem()->Update(static_cast<float>(_pFactory->GetTime()));
    ApplyMouseSpeed();
    _pScreen->Update();
    // Switching only after Update lets a screen call SetState from its own Update or HandleInput
    // without being deleted while that method still runs.
    if (_bSwitchPending)
        SwitchScreen();
    ++_iPassCount;
    // The count starts at construction, not when the limit is set: with a limit of 3 the third
    // counted pass is the last, even if the limit was set after the first.
    if (_iPassLimit > 0 && _iPassCount >= _iPassLimit)
        _bQuit = true;
}

// The settings count in hundredths and the master scales both others: master 50 and music 80 give
// 0.5 and then about 0.4. Unchanged settings give exactly the same floats again, so the direct
// comparison is enough to pass on changes only. The starting value -1 differs from any result of
// non-negative settings, which forces the first transfer.
void CApplication::ApplyVolumes()
{
    const float fFactor = 0.01f;
    const float fMaster = _pSettings->GetMasterVolume() * fFactor;
    const float fMusic = _pSettings->GetMusicVolume() * fMaster * fFactor;
    const float fEffects = _pSettings->GetSoundEffectsVolume() * fMaster * fFactor;
    if (fEffects != s_fAppliedEffectsVolume)
    {
        GetSoundSystem()->SetVolume(fEffects);
        s_fAppliedEffectsVolume = fEffects;
    }
    if (fMusic != s_fAppliedMusicVolume)
    {
        GetMusicPlayer()->SetVolume(fMusic);
        s_fAppliedMusicVolume = fMusic;
    }
}

void CApplication::ApplyMouseSpeed()
{
    const float fFactor = 0.04f;
    const double fSpeed = static_cast<double>(_pSettings->GetMouseSpeed()) * static_cast<double>(fFactor) + 1.0;
    _pMouse->SetSpeed(static_cast<std::int32_t>(fSpeed));
}

void CApplication::SwitchScreen()
{
    _pScreen->Exit();
    // If the current screen was set again, it is kept and goes through Exit and Init once more
    // instead of being deleted.
    if (_bOwnsScreen && _pScreen != _pPendingScreen)
        delete _pScreen;
    _pScreen = _pPendingScreen;
    _bOwnsScreen = true;
    // The pending state is cleared before the new screen's Init, so a SetState called from there
    // is kept and takes effect at the end of the next pass.
    _pPendingScreen = nullptr;
    _bOwnsPendingScreen = false;
    _bSwitchPending = false;
    // The devices are attached before Init, so the screen can already use them there.
    _pScreen->Attach(_pMouse, _pKeyboard);
    _pScreen->Init();
    _pScreen->PostInit();
}

// Takes effect in SwitchScreen, which calls through the pointer, so pScreen must not be null.
// Setting the same pending screen twice keeps it; a different one replaces and deletes it.
void CApplication::SetState(CIdler* pScreen)
{
    _bSwitchPending = true;
    if (_bOwnsPendingScreen && _pPendingScreen != pScreen)
        delete _pPendingScreen;
    _pPendingScreen = pScreen;
    _bOwnsPendingScreen = true;
}

// Only sets the flag: a pass under way still runs to its end, and Run tests the flag before the
// next one.
void CApplication::Quit() { _bQuit = true; }

void CApplication::DeviceEvent(std::int32_t iCode, std::int32_t iButton)
{
    CInputEvent event(_pMouse, iCode, iButton);
    _pScreen->HandleInput(event);
}

// Key and button input both end in the screen's HandleInput, but keys reach it directly, while
// buttons break out of the switch to the shared code at the end.
std::int32_t CApplication::WindowProc(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam)
{
    std::int32_t iButton = 0;
    std::int32_t iCode = 0;
    switch (iMessage)
    {
    case _WM_DESTROY_:
        _pWindow->PostQuit();
        return 0;
    case _WM_ACTIVATEAPP_:
    case _WM_SETCURSOR_:
        _pMouse->SetCursor(_pMouse->GetCursor());
        return 0;
    case _WM_KEYDOWN_:
    {
        const CKey key(static_cast<std::int32_t>(iWordParam), _WM_KEYDOWN_);
        // This condition and the one for _WM_CHAR_ complement each other, so that a key press is
        // not reported twice. A plain letter is passed over here and arrives as a character; with
        // Control held it is taken here and its character message is dropped.
        if (CInputEvent::IsSpecialKey(key) || _pKeyboard->IsControlDown())
        {
            CInputEvent event(key);
            _pScreen->HandleInput(event);
            _pKeyboard->HandleMessage(iMessage, iWordParam, iLongParam);
        }
        return 0;
    }
    case _WM_CHAR_:
    {
        const CKey key(static_cast<std::int32_t>(iWordParam), _WM_CHAR_);
        if (!_pKeyboard->IsControlDown() && !CInputEvent::IsSpecialKey(key))
        {
            CInputEvent event(key);
            _pScreen->HandleInput(event);
            _pKeyboard->HandleMessage(iMessage, iWordParam, iLongParam);
        }
        return 0;
    }
    // Buttons are 1 left, 2 right, 3 middle and 4 wheel; codes are 3 for press, 4 for release and
    // 5 for double click. A wheel turn is reported as a press of button 4.
    case _WM_LBUTTONDOWN_: case _WM_NCLBUTTONDOWN_: iButton = 1; iCode = 3; break;
    case _WM_LBUTTONUP_: case _WM_NCLBUTTONUP_: iButton = 1; iCode = 4; break;
    case _WM_LBUTTONDBLCLK_: case _WM_NCLBUTTONDBLCLK_: iButton = 1; iCode = 5; break;
    case _WM_RBUTTONDOWN_: case _WM_NCRBUTTONDOWN_: iButton = 2; iCode = 3; break;
    case _WM_RBUTTONUP_: case _WM_NCRBUTTONUP_: iButton = 2; iCode = 4; break;
    case _WM_RBUTTONDBLCLK_: case _WM_NCRBUTTONDBLCLK_: iButton = 2; iCode = 5; break;
    case _WM_MBUTTONDOWN_: case _WM_NCMBUTTONDOWN_: iButton = 3; iCode = 3; break;
    case _WM_MBUTTONUP_: case _WM_NCMBUTTONUP_: iButton = 3; iCode = 4; break;
    case _WM_MBUTTONDBLCLK_: case _WM_NCMBUTTONDBLCLK_: iButton = 3; iCode = 5; break;
    case _WM_MOUSEWHEEL_: iButton = 4; iCode = 3; break;
    default:
        return DefaultWindowProc(iMessage, iWordParam, iLongParam);
    }
    // The mouse takes the message first, because DeviceEvent builds its event from the mouse. The
    // message parameters, such as the wheel's amount, go only to the mouse.
    _pMouse->HandleMessage(iMessage, iWordParam, iLongParam);
    DeviceEvent(iCode, iButton);
    return 0;
}

std::int32_t CApplication::DefaultWindowProc(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam)
{
    // Closing the window destroys it, and the destruction posts the quit message.
    if (iMessage == _WM_CLOSE_)
    {
        _pWindow->Destroy();
        // Handled directly, without passing through the message queue.
        return WindowProc(_WM_DESTROY_, 0, 0);
    }
    // Movement and key releases are read by the devices themselves.
    return 0;
}

CGraphicsSettings& CApplication::GetGraphicsSettings() const { return _pSettings->GetGraphicsSettings(); }

CLanguageSetting& CApplication::GetGuiSettings() const { return _pSettings->GetGuiSettings(); }

void* CApplication::GetWindowHandle() const { return _pWindow != nullptr ? _pWindow->GetHandle() : nullptr; }

CIntPair CApplication::GetResolution() const { return _pSettings->GetGraphicsSettings().GetResolution(); }

bool CApplication::IsFullScreen() const { return _pSettings->GetGraphicsSettings().IsFullScreen(); }

CApplication* CApplication::GetCurrentApplication() { return s_pCurrentApplication; }

// A null pointer brings back the real pause.
void CApplication::SetSleep(FSleep pSleep) { s_pSleep = pSleep != nullptr ? pSleep : SleepFor; }

void CApplication::Sleep(int iMilliseconds) { s_pSleep(iMilliseconds); }

// Makes the next pass hand both volumes on again, even if the settings have not changed.
void CApplication::ResetAppliedVolumes()
{
    s_fAppliedEffectsVolume = -1.0f;
    s_fAppliedMusicVolume = -1.0f;
}
