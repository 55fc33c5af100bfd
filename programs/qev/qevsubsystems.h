// CQevSubsystems: what the game application's start-up and teardown ask of the subsystems
// outside the shell: the graphics object and its loading screen, the interface
// files, the game databases, the message types, the map logic, the history, the events,
// the flags, the game state and the front end. The application opens every data file
// itself (so a missing file fails the start-up wherever its reader lives) and hands the
// reader over; each step's owner fills its operation.
//
// CNullQevSubsystems answers every step with nothing: readers are left unread, the loading
// screen shows nothing, no front end is made (the application then shows its own empty
// screen). The installed object is owned by the application.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/string.h"

class CApplication;
class CDate;
class CGraphicsSettings;
class CIdler;
class CLanguageSetting;
class CPersistentReader;

class CQevSubsystems
{
public:
    // The steps of LoadDatabases that read a common file, in their order.
    enum EDatabase
    {
        _DATABASE_TECHNOLOGY_ = 0,
        _DATABASE_STATIC_MODIFIERS_,
        _DATABASE_POLICIES_,
        _DATABASE_CULTURES_,
        _DATABASE_RELIGIONS_,
        _DATABASE_BUILDINGS_,
        _DATABASE_TRADE_GOODS_,
        _DATABASE_GOVERNMENTS_,
        _DATABASE_IDEAS_,
        _DATABASE_COUNTRIES_,
        _DATABASE_COUNTRY_COLORS_,
        _DATABASE_TRIGGERED_MODIFIERS_,
        _DATABASE_ADVISOR_TYPES_,
        _DATABASE_SPY_ACTIONS_,
        _DATABASE_COUNT_
    };

    virtual ~CQevSubsystems();

    // The defines of the common folder, by path.
    virtual void LoadDefines(const CString& sPath) = 0;
    // The graphics object over the main window.
    virtual void CreateGraphics(CGraphicsSettings& settings, void* pWindow) = 0;
    virtual void ShowLoadingScreen(const CString& sText, bool bNextPicture) = 0;
    // Takes the reader and deletes it.
    virtual void LoadGraphicalCultureTypes(CPersistentReader* pReader) = 0;
    virtual void ReadGfxFile(CPersistentReader& reader) = 0;
    // The installed folder type builder's animated types of a folder's animation files, and
    // its record of the folder's texture files, for the graphics object.
    virtual void GenerateAnimationTypes(const CString& sFolder) = 0;
    virtual void GenerateTextureTypes(const CString& sFolder) = 0;
    // The graphics object's preparation pass over the objects just made.
    virtual void PrepareGraphicsObjects() = 0;
    virtual void CreateGuiManager(CLanguageSetting& guiSettings) = 0;
    // One interface description file; the path names it in the messages.
    virtual void ReadGuiFile(CPersistentReader& reader, const CString& sPath) = 0;
    virtual void ResolveGuiTypes() = 0;
    // The table of modifier kinds the databases refer to.
    virtual void InitModifierKinds() = 0;
    virtual void LoadDatabase(EDatabase eDatabase, CPersistentReader& reader) = 0;
    // The second phase of the technologies.
    virtual void LoadTechnologyLevels() = 0;
    virtual void LoadMessageTypes(CPersistentReader& reader) = 0;
    // The map logic with every province.
    virtual void CreateMapLogic() = 0;
    virtual void LoadHistory() = 0;
    virtual void LoadEvents() = 0;
    virtual void LoadFlags() = 0;
    // The game state at the start date, set up from the databases.
    virtual void SetupNewGame(const CDate& startDate) = 0;
    // The game state cleared, without a new set-up.
    virtual void ResetGameState() = 0;
    // The game state no longer holds a loaded game.
    virtual void ClearLoadedGame() = 0;
    // The history emptied; its records and the people they own are deleted.
    virtual void ClearHistory() = 0;
    // Every history file read again into the emptied history (not applied).
    virtual void ReloadHistory() = 0;
    virtual void SetGameDate(const CDate& date) = 0;
    virtual void ExecuteHistory(const CDate& from, const CDate& to) = 0;
    // The graphical map over the graphics object; false when there is none (yet).
    virtual bool CreateGraphicalMap() = 0;
    // Every province template builds its map graphics.
    virtual void BuildProvinceMapGraphics() = 0;
    virtual void LoadNativeTypes(CPersistentReader& reader) = 0;
    // The first screen; null when there is none yet.
    virtual CIdler* CreateFrontEnd(CApplication& application) = 0;
    virtual void LoadBookmarks(CPersistentReader& reader) = 0;
    // The game-wide singletons, torn down in the application's destructor order.
    virtual void Release() = 0;
};

// One common database of the start-up: the file it reads and its line on Setup after the load.
struct SDatabaseStep
{
    CQevSubsystems::EDatabase _eDatabase;
    const char* _pFile;       // in the common folder
    const char* _pMessage;    // null for none
};

// The common databases in the start-up's order: those before the technology levels, those
// after them, and those after the message types.
std::span<const SDatabaseStep> GetDatabaseStepsBeforeLevels();
std::span<const SDatabaseStep> GetDatabaseStepsAfterLevels();
std::span<const SDatabaseStep> GetDatabaseStepsAfterMessages();

class CNullQevSubsystems : public CQevSubsystems
{
public:
    void LoadDefines(const CString& sPath) override;
    void CreateGraphics(CGraphicsSettings& settings, void* pWindow) override;
    void ShowLoadingScreen(const CString& sText, bool bNextPicture) override;
    void LoadGraphicalCultureTypes(CPersistentReader* pReader) override;
    void ReadGfxFile(CPersistentReader& reader) override;
    void GenerateAnimationTypes(const CString& sFolder) override;
    void GenerateTextureTypes(const CString& sFolder) override;
    void PrepareGraphicsObjects() override;
    void CreateGuiManager(CLanguageSetting& guiSettings) override;
    void ReadGuiFile(CPersistentReader& reader, const CString& sPath) override;
    void ResolveGuiTypes() override;
    void InitModifierKinds() override;
    void LoadDatabase(EDatabase eDatabase, CPersistentReader& reader) override;
    void LoadTechnologyLevels() override;
    void LoadMessageTypes(CPersistentReader& reader) override;
    void CreateMapLogic() override;
    void LoadHistory() override;
    void LoadEvents() override;
    void LoadFlags() override;
    void SetupNewGame(const CDate& startDate) override;
    void ResetGameState() override;
    void ClearLoadedGame() override;
    void ClearHistory() override;
    void ReloadHistory() override;
    void SetGameDate(const CDate& date) override;
    void ExecuteHistory(const CDate& from, const CDate& to) override;
    bool CreateGraphicalMap() override;
    void BuildProvinceMapGraphics() override;
    void LoadNativeTypes(CPersistentReader& reader) override;
    CIdler* CreateFrontEnd(CApplication& application) override;
    void LoadBookmarks(CPersistentReader& reader) override;
    void Release() override;
};
