#include "qevgamesubsystems.h"

#include "country/country.h"
#include "database/advisortypedatabase.h"
#include "database/bookmarkdatabase.h"
#include "database/buildingdatabase.h"
#include "database/countrydatabase.h"
#include "database/countryentry.h"
#include "database/culturedatabase.h"
#include "database/defines.h"
#include "database/governmentdatabase.h"
#include "database/graphicalculturetypedatabase.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/nativetypedatabase.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religiondatabase.h"
#include "database/spyactiondatabase.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologydatabase.h"
#include "database/tradegoodsdatabase.h"
#include "database/triggeredmodifierdatabase.h"
#include "database/unittypedatabase.h"
#include "event/eventmanager.h"
#include "event/scriptblockmaker.h"
#include "foundation/date.h"
#include "foundation/persistentreader.h"
#include "frontend/frontend.h"
#include "foundation/text.h"
#include "shell/systemfactory.h"
#include "foundation/textrequest.h"
#include "gamestate/gamehistoryworld.h"
#include "gamestate/gamestate.h"
#include "gui/qevgraphics.h"
#include "gui/qevguimanager.h"
#include "shell/qevsettings.h"
#include "gamestate/messagetypedatabase.h"
#include "history/historydatabase.h"
#include "map/map.h"
#include "maprender/graphicalmap.h"
#include "province/province.h"
#include "render/foldertypebuilder.h"
#include "render/graphics.h"
#include "qevapplication.h"

#include <memory>

namespace
{
// The history's view of the game; its records keep pointers into it, so it lives from
// before the history is loaded until the history database is gone.
std::unique_ptr<CGameHistoryWorld> g_pHistoryWorld;

// The country records belong to the game, not to the database that lists them.
void DeleteCountryRecords()
{
    CCountryDatabase* pCountries = PeekCountryDatabase();
    if (pCountries == nullptr)
        return;
    for (int i = 0; i < pCountries->GetCount(); ++i)
        delete pCountries->GetEntry(i);
}
}

void CQevGameSubsystems::LoadDefines(const CString& sPath) { GetDefines()->Load(sPath); }

void CQevGameSubsystems::LoadGraphicalCultureTypes(CPersistentReader* pReader)
{
    GetGraphicalCultureTypeDatabase()->Load(pReader);
}

void CQevGameSubsystems::InitModifierKinds() { ::InitModifierKinds(); }

void CQevGameSubsystems::LoadDatabase(EDatabase eDatabase, CPersistentReader& reader)
{
    // Triggered modifiers and spy actions read their conditions as the event scripts do.
    InstallEventScripts();
    switch (eDatabase)
    {
    case _DATABASE_TECHNOLOGY_: GetTechnologyDatabase()->Load(reader); break;
    case _DATABASE_STATIC_MODIFIERS_: GetStaticModifierDatabase()->Load(reader); break;
    case _DATABASE_POLICIES_: GetPolicyDatabase()->Load(reader); break;
    case _DATABASE_CULTURES_: GetCultureDatabase()->Load(reader); break;
    case _DATABASE_RELIGIONS_: GetReligionDatabase()->Load(reader); break;
    case _DATABASE_BUILDINGS_: GetBuildingDatabase()->Load(reader); break;
    case _DATABASE_TRADE_GOODS_: GetTradeGoodsDatabase()->Load(reader); break;
    case _DATABASE_GOVERNMENTS_: GetGovernmentDatabase()->Load(reader); break;
    case _DATABASE_IDEAS_: GetIdeaDatabase()->Load(reader); break;
    case _DATABASE_TRIGGERED_MODIFIERS_: GetTriggeredModifierDatabase()->Load(reader); break;
    case _DATABASE_COUNTRIES_:
        InstallCountryFactory();
        GetCountryDatabase()->Load(reader);
        break;
    case _DATABASE_COUNTRY_COLORS_: GetCountryDatabase()->LoadColors(reader); break;
    case _DATABASE_ADVISOR_TYPES_: GetAdvisorTypeDatabase()->Load(reader); break;
    case _DATABASE_SPY_ACTIONS_: GetSpyActionDatabase()->Load(reader); break;
    default: break;
    }
}

void CQevGameSubsystems::LoadTechnologyLevels() { GetTechnologyDatabase()->LoadLevels(); }

void CQevGameSubsystems::LoadMessageTypes(CPersistentReader& reader) { GetMessageTypeDatabase()->Load(reader); }

// The map logic registers itself as the one map; DestroyMapLogic deletes it. The provinces
// come from the map, one per id. A build of the map caches (a first start, or changed map
// files) takes a while: the loading screen tells how far it has come.
void CQevGameSubsystems::CreateMapLogic()
{
    const CMapProgress progress = [this](std::int32_t iDone, std::int32_t iTotal)
    {
        CString sText = CTextRequest(__FILE__, __LINE__).GetText("CALC_PATHS").GetString(GetQevSettings().GetLanguage());
        if (iDone > 0 && iTotal > 0)
            sText = sText + " " + CString(static_cast<int>(static_cast<std::int64_t>(iDone) * 100 / iTotal)) + "%";
        ShowLoadingScreen(sText, false);
    };
    CMapLogic* pMap = ::CreateMapLogic(progress);
    CreateProvinceList(*pMap);
}

void CQevGameSubsystems::LoadHistory()
{
    g_pHistoryWorld = std::make_unique<CGameHistoryWorld>(GetGameState());
    GetHistoryDatabase()->LoadAll();
}

void CQevGameSubsystems::LoadEvents() { GetEventManager().Load(); }

void CQevGameSubsystems::SetupNewGame(const CDate& startDate)
{
    CGameState& state = GetGameState();
    state.SetDate(startDate);
    state.Init();
}

void CQevGameSubsystems::ResetGameState()
{
    CGameState& state = GetGameState();
    state.Reset();
    // A fresh start has every country led by the computer: a player's country of the game
    // that ends would otherwise stay human-led, which the next game's machines do not share.
    state.ReleaseControllers();
}

void CQevGameSubsystems::ClearLoadedGame() { GetGameState().ClearLoadedGame(); }

void CQevGameSubsystems::ClearHistory() { GetHistoryDatabase()->Reset(); }

void CQevGameSubsystems::ReloadHistory() { GetHistoryDatabase()->LoadAll(); }

void CQevGameSubsystems::SetGameDate(const CDate& date) { GetGameState().SetDate(date); }

void CQevGameSubsystems::ExecuteHistory(const CDate& from, const CDate& to)
{
    GetHistoryDatabase()->Execute(from, to);
}

// The provinces find their native type in the database by id.
void CQevGameSubsystems::LoadNativeTypes(CPersistentReader& reader)
{
    const CMapLogic* pMap = GetMapLogic();
    GetNativeTypeDatabase()->Load(reader, pMap != nullptr ? pMap->GetNumProvinces() : 0);
}

void CQevGameSubsystems::LoadBookmarks(CPersistentReader& reader) { GetBookmarkDatabase()->Load(reader); }

void CQevGameSubsystems::Release()
{
    // It keeps the map logic, the graphics object and the provinces' templates.
    delete _pGraphicalMap;
    _pGraphicalMap = nullptr;
    DestroyHistoryDatabase();
    g_pHistoryWorld.reset();
    ReleaseNativeTypeDatabase();
    ReleaseGraphicalCultureTypeDatabase();
    ReleaseBookmarkDatabase();
    ReleaseTechnologyDatabase();
    ReleaseCultureDatabase();
    ReleaseReligionDatabase();
    ReleaseBuildingDatabase();
    ReleaseTradeGoodsDatabase();
    ReleaseGovernmentDatabase();
    ReleaseIdeaDatabase();
    DeleteCountryRecords();
    ReleaseCountryDatabase();
    SetCountryFactory(nullptr);
    ReleasePolicyDatabase();
    FreeModifierKinds();
    ReleaseDefines();
    ReleaseStaticModifierDatabase();
    ReleaseTriggeredModifierDatabase();
    ReleaseMessageTypeDatabase();
    ReleaseAdvisorTypeDatabase();
    ReleaseSpyActionDatabase();
    DestroyEventManager();
    RemoveEventScripts();
    // Made on demand by the technologies and the policies.
    ReleaseUnitTypeDatabase();
    ReleaseNullPolicy();
    // The game state keeps pointers to the provinces, the provinces to the map's templates.
    if (CGameState* pState = PeekGameState())
        pState->SetProvinces({});
    ReleaseProvinceList();
    DestroyMapLogic();
    // Its types keep the graphics object.
    delete _pGuiManager;
    _pGuiManager = nullptr;
    delete g_pGraphics;
}

CQevGameSubsystems::~CQevGameSubsystems()
{
    delete _pGraphicalMap;
    delete _pGuiManager;
}

bool CQevGameSubsystems::CreateGraphicalMap()
{
    if (g_pGraphics == nullptr || GetMapLogic() == nullptr)
        return false;
    if (_pGraphicalMap == nullptr)
        _pGraphicalMap = new CGraphicalMap(*g_pGraphics, [this](const CString& sText, bool bNextPicture) {
            ShowLoadingScreen(sText, bNextPicture);
        });
    if (CQevGraphics* pGame = GetQevGraphics())
        _pGraphicalMap->SetFlagAtlas(&pGame->GetFlagAtlas());
    return true;
}

void CQevGameSubsystems::CreateGuiManager(CLanguageSetting& guiSettings)
{
    if (_pGuiManager == nullptr)
        _pGuiManager = new CQevGuiManager(g_pGraphics, guiSettings);
}

void CQevGameSubsystems::ReadGuiFile(CPersistentReader& reader, const CString& sPath)
{
    if (_pGuiManager != nullptr)
        _pGuiManager->ReadFile(reader, sPath);
}

void CQevGameSubsystems::ResolveGuiTypes()
{
    if (_pGuiManager != nullptr)
        _pGuiManager->ResolveTypes();
}

namespace
{
CQevGameSubsystems::FRenderSystemMaker s_pRenderSystemMaker = nullptr;
}

void CQevGameSubsystems::SetRenderSystemMaker(FRenderSystemMaker pMaker) { s_pRenderSystemMaker = pMaker; }

void CQevGameSubsystems::CreateGraphics(CGraphicsSettings& settings, void* pWindow)
{
    if (s_pRenderSystemMaker == nullptr || g_pGraphics != nullptr)
        return;
    new CQevGraphics(pWindow, &settings, s_pRenderSystemMaker());
}

void CQevGameSubsystems::LoadFlags()
{
    if (CQevGraphics* pGraphics = GetQevGraphics())
        pGraphics->LoadFlags();
}

void CQevGameSubsystems::ShowLoadingScreen(const CString& sText, bool bNextPicture)
{
    if (CQevGraphics* pGraphics = GetQevGraphics())
        pGraphics->ShowLoadingScreen(sText, true, bNextPicture);
}

void CQevGameSubsystems::ReadGfxFile(CPersistentReader& reader)
{
    if (g_pGraphics != nullptr)
        reader.ReadObject(*g_pGraphics);
}

void CQevGameSubsystems::GenerateAnimationTypes(const CString& sFolder)
{
    if (g_pGraphics != nullptr)
        CFolderTypeBuilder::GetInstance()->BuildAnimationTypes(sFolder, g_pGraphics);
}

void CQevGameSubsystems::GenerateTextureTypes(const CString& sFolder)
{
    if (g_pGraphics != nullptr)
        CFolderTypeBuilder::GetInstance()->BuildTextureTypes(sFolder, g_pGraphics);
}

// The types without a load type hold their textures from here to the end: a window's
// cornered background takes its texture only when its type is loaded. The first loading
// screen stands while they load, its bar growing with them.
void CQevGameSubsystems::PrepareGraphicsObjects()
{
    if (g_pGraphics == nullptr)
        return;
    if (GetSystemFactory()->FileExists(CString(FIRST_LOADING_SCREEN)))
        g_pGraphics->ShowFirstLoadingScreen(CString(FIRST_LOADING_SCREEN), LOADING_BAR_LEFT, LOADING_BAR_BOTTOM,
                                            LOADING_BAR_HEIGHT, LOADING_BAR_COLOR);
    g_pGraphics->LoadAllTypes();
}

CIdler* CQevGameSubsystems::CreateFrontEnd(CApplication& application)
{
    auto* pApplication = dynamic_cast<CQevApplication*>(&application);
    if (pApplication == nullptr || _pGuiManager == nullptr || _pGuiManager->FindType("country_selection_panel") == nullptr)
        return nullptr;
    return new CFrontEnd(g_pGraphics, _pGuiManager, pApplication);
}
