// The tutorial player: a tutorial is a script file of the folder "tutorial" (any name whose
// last three characters are "txt", in listing order, the first file being tutorial 1) holding
// its settings and its pages in order. A page, when it begins, posts its effects as a command
// (CTutorialEffectCommand, which names the file and the page, run on the tutorial's country on
// the tick), shows its windows and drives the in-game screen through interface commands; it
// then waits for a "NextButton" or, on a text page, for its trigger.
//
// CTutorialManager reads every file at construction and runs one tutorial at a time; the
// in-game screen owns one while a tutorial runs, the front end's tutorial menu makes one only
// to read a tutorial's country and save game. A file that cannot be opened is logged with its
// path and skipped; a file with syntax errors keeps what was read. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "database/countrytag.h"
#include "foundation/intpair.h"
#include "foundation/persistent.h"
#include "foundation/string.h"
#include "gui/guiownerdelegate.h"

class CCommand;
class CGuiManager;
class CScene;
class CWindow;

// What a page needs of the screen it plays on (the in-game controller).
class CTutorialHost
{
public:
    virtual ~CTutorialHost() = default;
    virtual CGuiManager* GetGuiManager() const = 0;
    virtual CScene* GetScene() = 0;
    // Centres the map on the province.
    virtual void GoToProvince(std::int32_t iProvinceId) = 0;
    virtual void RunInterfaceCommand(const CString& sSubject, const CString& sVerb, const CString& sArgument,
                                     std::int32_t iNumber) = 0;
    // Through the session: the game changes on the tick, never from the page. Takes the command.
    virtual void PostCommand(CCommand* pCommand) = 0;
};

class CTutorialPage : public CPersistent
{
public:
    static constexpr int MAX_WINDOWS = 10;
    static constexpr int MAX_TEXTS = 10;
    static constexpr int MAX_ARGUMENTS = 10;

    CTutorialPage(const CString& sMainWindowType, bool bExclusive, bool bInteractive, const CCountryTag& country);
    ~CTutorialPage() override;
    CTutorialPage(const CTutorialPage&) = delete;
    CTutorialPage& operator=(const CTutorialPage&) = delete;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The tutorial file (bare name) and the page's index in it, which its effect command names.
    void SetSource(const CString& sFile, std::int32_t iIndex);

    // The effects go out as one command to the host; the windows and interface commands follow.
    void Enter(CTutorialHost& host);
    // Once a frame while current; false once the page is done.
    bool IsRunning();
    void Leave();
    void OnNextButton();
    void OnHintButton();

    // What was read.
    bool IsInteractive() const { return _bInteractive; }
    bool IsExclusive() const { return _bExclusive; }
    const CString& GetMainWindowType() const { return _sMainWindowType; }
    const CIntPair& GetMainWindowPosition() const { return _MainPosition; }
    const CIntPair& GetMainWindowSize() const { return _MainSize; }
    const CString& GetTextKey(int i) const { return _asTextKeys[static_cast<std::size_t>(i)]; }
    const std::deque<CString>& GetPanels() const { return _asPanels; }
    const std::deque<CString>& GetWindowsToClose() const { return _asWindowsToClose; }
    std::int32_t GetProvinceToSelect() const { return _iSelectProvince; }
    std::int32_t GetProvinceToCentre() const { return _iGoToProvince; }
    std::int32_t GetUnitsToSelect() const { return _iSelectUnits; }
    const CString& GetMapMode() const { return _sMapMode; }
    std::int32_t GetZoom() const { return _iZoom; }
    int GetWindowCount() const { return _iWindowCount; }
    const CString& GetWindowType(int i) const { return _asWindowTypes[static_cast<std::size_t>(i)]; }
    const CString& GetWindowText(int i) const { return _asWindowTexts[static_cast<std::size_t>(i)]; }
    const CIntPair& GetWindowPosition(int i) const { return _aWindowPositions[static_cast<std::size_t>(i)]; }
    const CIntPair& GetWindowSize(int i) const { return _aWindowSizes[static_cast<std::size_t>(i)]; }
    const CString& GetArgumentName(int i) const { return _aArguments[static_cast<std::size_t>(i)].first; }
    const CString& GetArgumentKey(int i) const { return _aArguments[static_cast<std::size_t>(i)].second; }
    const CCountryTag& GetCountry() const { return _country; }
    // The conditions of the trigger and the effects read (their top level).
    int GetTriggerCount() const;
    int GetEffectCount() const;
    bool IsDone() const { return _bDone; }
    // At run time: the main window and the extra windows shown (null when none).
    CWindow* GetMainWindow() const { return _pMainWindow; }
    CWindow* GetWindow(int i) const { return _apWindows[static_cast<std::size_t>(i)]; }

private:
    void EnterInteractive(CTutorialHost& host);
    void EnterText(CTutorialHost& host);
    CWindow* MakeWindow(CTutorialHost& host, const CString& sType);
    bool IsAlive(const CWindow* pWindow) const;
    void CloseWindow(CWindow*& pWindow);

    // The effects and the trigger, kept out of this header (event scripts and the meshes
    // each name a CEffectList of their own).
    struct SScripts;
    std::unique_ptr<SScripts> _pScripts;
    CString _sMainWindowType;
    CIntPair _MainPosition;
    CIntPair _MainSize;
    std::array<CString, MAX_TEXTS> _asTextKeys;
    std::deque<CString> _asPanels;
    std::deque<CString> _asWindowsToClose;
    bool _bInteractive;
    bool _bExclusive;
    std::int32_t _iSelectProvince = -1;
    std::int32_t _iGoToProvince = -1;
    CString _sMapMode;
    std::int32_t _iZoom = 0;
    int _iWindowCount = 0;
    std::array<CString, MAX_WINDOWS> _asWindowTypes;
    std::array<CString, MAX_WINDOWS> _asWindowTexts;
    std::array<CIntPair, MAX_WINDOWS> _aWindowPositions;
    std::array<CIntPair, MAX_WINDOWS> _aWindowSizes;
    std::array<std::pair<CString, CString>, MAX_ARGUMENTS> _aArguments;
    std::int32_t _iSelectUnits = -1;
    std::array<CWindow*, MAX_WINDOWS> _apWindows{};
    CCountryTag _country;
    CString _sFile;
    std::int32_t _iIndex = -1;
    bool _bDone = false;
    CWindow* _pMainWindow = nullptr;
    CGuiManager* _pManager = nullptr;   // the one the windows were made by
    CGuiOwnerDelegate<CTutorialPage> _NextHandler;
    CGuiOwnerDelegate<CTutorialPage> _HintHandler;
};

class CTutorial : public CPersistent
{
public:
    CTutorial() = default;
    ~CTutorial() override = default;
    CTutorial(const CTutorial&) = delete;
    CTutorial& operator=(const CTutorial&) = delete;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Set before reading: the pages read after it carry the name.
    void SetFileName(const CString& sName) { _sFileName = sName; }
    const CString& GetFileName() const { return _sFileName; }

    void Start(CTutorialHost& host);
    void Stop();
    // True once the last page has ended.
    bool Update();

    const CString& GetTitle() const { return _sTitle; }
    const CString& GetDescription() const { return _sDescription; }
    CCountryTag GetCountry() const { return _country; }
    CString GetSaveGame() const { return _sSaveGame; }
    int GetPageCount() const { return static_cast<int>(_apPages.size()); }
    CTutorialPage* GetPage(int i) const { return _apPages[static_cast<std::size_t>(i)].get(); }
    std::int32_t GetCurrentPage() const { return _iCurrentPage; }

private:
    CString _sFileName;
    CString _sTitle;
    CString _sDescription;
    bool _bExclusive = false;
    bool _bInteractive = false;
    CString _sMainWindowType;
    CString _sSaveGame;
    CCountryTag _country;
    std::deque<std::unique_ptr<CTutorialPage>> _apPages;
    std::int32_t _iCurrentPage = -1;
    CTutorialHost* _pHost = nullptr;
};

class CTutorialManager
{
public:
    // Reads every tutorial file of the folder (the game's "tutorial" unless a test names
    // another); a host is needed only to start one.
    explicit CTutorialManager(CTutorialHost* pHost = nullptr, const CString& sFolder = CString("tutorial"));
    ~CTutorialManager() = default;
    CTutorialManager(const CTutorialManager&) = delete;
    CTutorialManager& operator=(const CTutorialManager&) = delete;

    // The index (0-based) clamped to the tutorials loaded; nothing without any or without a host.
    void Start(std::int32_t iIndex);
    // True once the running tutorial has ended, and from then on.
    bool Update();
    // Whether the pause may be toggled: not on a text page.
    bool IsPageInteractive() const;
    int GetCount() const { return static_cast<int>(_apTutorials.size()); }
    // Number counted from 1; null outside 1 to GetCount.
    CTutorial* GetTutorial(int iNumber) const;
    std::int32_t GetCurrent() const { return _iCurrent; }

private:
    void Load(const CString& sFolder);

    CTutorialHost* _pHost;
    std::deque<std::unique_ptr<CTutorial>> _apTutorials;
    std::int32_t _iCurrent = -1;
    bool _bFinished = false;
};
