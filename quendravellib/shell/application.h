// CApplication: the engine's application base. It owns the main window, the keyboard and
// mouse devices and the current screen, turns window messages into input events for the
// screen, and runs the main loop that drives sound, music, mouse speed and the screen's
// per-frame update. The game derives its application from it and does its loading in Init.
//
// Promises:
// - there is always exactly one current screen (the empty CNullScreenState at first); a
//   screen given to SetState becomes current only between two passes of Run, and a screen
//   pending when another is set is deleted without ever being attached;
// - each pass of Run: sleep 10 ms, StartPass, the waiting window messages, the volumes
//   (passed on only when changed), the sound system's update, the mouse speed, the screen's
//   Update, then a pending switch; the pass that reads the quit message ends the loop at once;
// - a window that the host cannot make throws CException; a second running instance ends
//   the process at once with exit code 1, after its log line and message box.
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "foundation/stringholder.h"
#include "shell/applicationlistener.h"
#include "shell/eventsource.h"
#include "shell/mainwindow.h"

class CGraphicsSettings;
class CIdler;
class CKeyboard;
class CLanguageSetting;
class CMouse;
class CSystemFactory;
class CSystemSettings;

class CApplication : public CPersistent, public CEventSource<CApplicationListener>
{
public:
    // Builds the members, then makes the main window (CreateMainWindow).
    CApplication(CSystemFactory* pFactory, CSystemSettings* pSettings, const CString& sClassName,
                 const CString& sTitle);
    ~CApplication() override;

    // The application writes nothing of itself.
    void Write(CPersistentWriter& writer) const override;
    // The key name reads the class name; other keys are ignored.
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    virtual void CreateMainWindow();
    // Shows the window, makes the input devices, sets the build version record.
    virtual void Init();
    // First thing in Run; nothing here.
    virtual void PreRun();
    // Each pass after its pause, before it reads input: what the last pass left to finish
    // (the game shows the frame it presented); nothing here.
    virtual void StartPass();

    // The main loop; returns when the program is to end.
    void Run();
    // One pass of the loop, for a test that runs the screens as the program does; the
    // current screen is not left (Run leaves it when the loop ends).
    void RunPass();
    // The screen becomes current between two passes; the application takes ownership.
    void SetState(CIdler* pScreen);
    // Ends the loop before the next screen update.
    void Quit();
    bool IsQuitting() const { return _bQuit; }

    // One window message; every message handled here answers 0.
    std::int32_t WindowProc(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam);

    CMouse* GetMouse() const;
    CKeyboard* GetKeyboard() const;
    CSystemSettings* GetSettings() const;
    CGraphicsSettings& GetGraphicsSettings() const;
    CLanguageSetting& GetGuiSettings() const;
    void* GetWindowHandle() const;
    CIntPair GetResolution() const;
    bool IsFullScreen() const;
    CSystemFactory* GetFactory() const;
    CIdler* GetScreen() const;
    bool IsSwitchPending() const;
    // The screen waiting for the switch; null when none is.
    CIdler* GetPendingScreen() const;
    const CString& GetClassName() const;
    CStringHolder& GetVersion();
    CStringHolder& GetBuildVersion();
    // The program's version record without the data checksum: what the build version holds
    // and what the lobby client and the lobby server present to each other.
    static CStringHolder MakeBaseVersionRecord();
    CMainWindow* GetMainWindow() const;

    // Ends the loop after that many passes (0: never). For headless runs of the program.
    void SetPassLimit(std::int64_t iPasses);
    std::int64_t GetPassCount() const;

    // The current application, set when its main window is made; null before and after.
    static CApplication* GetCurrentApplication();
    // The pause at the start of every pass; tests install one that does not wait.
    using FSleep = void (*)(int iMilliseconds);
    static void SetSleep(FSleep pSleep);
    // A pause of the program through the installed sleep (a screen's wait at its start).
    static void Sleep(int iMilliseconds);
    // The volumes last given to the sound system and the music player (both -1 at start).
    static void ResetAppliedVolumes();

private:
    // The destructor's work, also for a constructor that throws.
    void ReleaseMembers();
    // What the host does with a message the application does not handle.
    std::int32_t DefaultWindowProc(std::uint32_t iMessage, std::uint32_t iWordParam, std::int32_t iLongParam);
    void ApplyVolumes();
    void ApplyMouseSpeed();
    void SwitchScreen();
    void DeviceEvent(std::int32_t iCode, std::int32_t iButton);

    CStringHolder _version;          // title and the data checksum
    CStringHolder _buildVersion;     // set by Init
    CIdler* _pScreen;                // current screen, never null
    bool _bOwnsScreen;
    bool _bSwitchPending;
    CString _sClassName;             // the window's class and title; key name
    CMainWindow* _pWindow;           // owned; made by CreateMainWindow
    CSystemFactory* _pFactory;       // not owned
    CIdler* _pPendingScreen;         // owned while pending
    bool _bOwnsPendingScreen;
    CMouse* _pMouse;                 // owned; the null mouse until Init
    bool _bOwnsMouse;
    CKeyboard* _pKeyboard;           // owned; the null keyboard until Init
    bool _bOwnsKeyboard;
    CSystemSettings* _pSettings;     // not owned
    bool _bQuit;                     // set by the quit message or Quit
    std::int64_t _iPassLimit;        // 0: no limit
    std::int64_t _iPassCount;        // passes run so far
};

inline CMouse* CApplication::GetMouse() const { return _pMouse; }
inline CKeyboard* CApplication::GetKeyboard() const { return _pKeyboard; }
inline CSystemSettings* CApplication::GetSettings() const { return _pSettings; }
inline CSystemFactory* CApplication::GetFactory() const { return _pFactory; }
inline CIdler* CApplication::GetScreen() const { return _pScreen; }
inline bool CApplication::IsSwitchPending() const { return _bSwitchPending; }
inline CIdler* CApplication::GetPendingScreen() const { return _bSwitchPending ? _pPendingScreen : nullptr; }
inline const CString& CApplication::GetClassName() const { return _sClassName; }
inline CStringHolder& CApplication::GetVersion() { return _version; }
inline CStringHolder& CApplication::GetBuildVersion() { return _buildVersion; }
inline CMainWindow* CApplication::GetMainWindow() const { return _pWindow; }
inline void CApplication::SetPassLimit(std::int64_t iPasses) { _iPassLimit = iPasses; }
inline std::int64_t CApplication::GetPassCount() const { return _iPassCount; }
