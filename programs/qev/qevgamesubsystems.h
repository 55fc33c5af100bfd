// CQevGameSubsystems: the start-up steps that the game's subsystems fill so far: the
// defines, the graphical culture types, the modifier kinds, every common database (the
// countries through the country library's records), the message types, the map logic, the
// history (and its reload), the events, the game state at its start date and its reset, the
// native types and the bookmarks, and the graphics object over the render system that the
// program installs (none is installed in headless runs, which then have no graphics object),
// and the game's GUI manager with the element types of the interface files (made also without a
// graphics object), and the graphical map over the graphics object (none without one). The
// interface description files (*.gfx) go into the graphics object when there is one; it is
// the game's own (CQevGraphics), which loads the flag atlas after the history. The front end
// is the first screen when the interface files define its menu window, else the null step's
// (the empty screen).
// Release tears the filled ones down in the application's order, the graphics object last.
#pragma once

#include <cstdint>

#include "qevsubsystems.h"

class CGraphicalMap;
class CQevGuiManager;
class CRenderSystem;

class CQevGameSubsystems : public CNullQevSubsystems
{
public:
    // What CreateGraphics draws with; null (the default) makes no graphics object.
    using FRenderSystemMaker = CRenderSystem* (*)();
    static void SetRenderSystemMaker(FRenderSystemMaker pMaker);

    // The first loading screen's type file and its bar, in units of a 1024 x 768 screen: its
    // left and right margin, its bottom's distance from the foot of the screen, its height.
    static constexpr const char* FIRST_LOADING_SCREEN = "gfx/firstloadingscreen/firstloadingscreen.gfx";
    static constexpr std::int32_t LOADING_BAR_LEFT = 112;
    static constexpr std::int32_t LOADING_BAR_BOTTOM = 48;
    static constexpr std::int32_t LOADING_BAR_HEIGHT = 12;
    static constexpr std::uint32_t LOADING_BAR_COLOR = 0xFFD8B050u;

    // Release has deleted what it tears down; the GUI manager goes here when it has not.
    ~CQevGameSubsystems() override;

    // Throws CException when the render system can make no device.
    void CreateGraphics(CGraphicsSettings& settings, void* pWindow) override;
    void LoadDefines(const CString& sPath) override;
    void LoadGraphicalCultureTypes(CPersistentReader* pReader) override;
    // One *.gfx file into the graphics object's registries (nothing without one).
    void ReadGfxFile(CPersistentReader& reader) override;
    // Through the installed folder type builder (nothing without a graphics object).
    void GenerateAnimationTypes(const CString& sFolder) override;
    void GenerateTextureTypes(const CString& sFolder) override;
    // The first loading screen of the bundled world (FIRST_LOADING_SCREEN) with its bar, when
    // the file is there, then every type without a load type loaded.
    void PrepareGraphicsObjects() override;
    void InitModifierKinds() override;
    void LoadDatabase(EDatabase eDatabase, CPersistentReader& reader) override;
    void LoadTechnologyLevels() override;
    void LoadMessageTypes(CPersistentReader& reader) override;
    void CreateMapLogic() override;
    void LoadHistory() override;
    void LoadEvents() override;
    void SetupNewGame(const CDate& startDate) override;
    void ResetGameState() override;
    void ClearLoadedGame() override;
    void ClearHistory() override;
    void ReloadHistory() override;
    void SetGameDate(const CDate& date) override;
    void ExecuteHistory(const CDate& from, const CDate& to) override;
    void LoadNativeTypes(CPersistentReader& reader) override;
    void LoadBookmarks(CPersistentReader& reader) override;
    // The flag atlas of the game's graphics object (nothing without one).
    void LoadFlags() override;
    // Drawn and presented at once by the game's graphics object (nothing without one).
    void ShowLoadingScreen(const CString& sText, bool bNextPicture) override;
    void CreateGuiManager(CLanguageSetting& guiSettings) override;
    void ReadGuiFile(CPersistentReader& reader, const CString& sPath) override;
    void ResolveGuiTypes() override;
    // Builds the world of the map logic through the loading screen; false without a
    // graphics object.
    bool CreateGraphicalMap() override;
    // CFrontEnd over the game's GUI manager; null without the window "country_selection_panel".
    CIdler* CreateFrontEnd(CApplication& application) override;
    void Release() override;

    // Null until CreateGuiManager.
    CQevGuiManager* GetGuiManager() const { return _pGuiManager; }
    // Null until CreateGraphicalMap made it.
    CGraphicalMap* GetGraphicalMap() const { return _pGraphicalMap; }

private:
    CQevGuiManager* _pGuiManager = nullptr; // owned
    CGraphicalMap* _pGraphicalMap = nullptr;   // owned
};
