// The fixtures of the game's simulation tests (the game state is a program-wide singleton, so
// each test starts from an empty world and leaves one behind):
// - CGameStateTest: the ground: a temporary user folder and game folder, an in-memory log and
//   a game state put back to an empty world before and after each test;
// - CSmallWorldTest: the small world the province, unit, military, command, world-rules and
//   daily-cycle tests share: a fresh id system, the built-in modifier kinds, the game's
//   commands in the registry, sessions whose posted commands stay in the test, and the
//   world: the countries "SWE", "DAN", "PIR" and "NAT" (tag indexes 1 to 4) and provinces 1
//   to 3 without a map (0 is the null province; a port names the sea zone it opens on). A
//   test that needs another world makes it with MakeWorld (countries from a countries.txt
//   text, a number of provinces), MakeNativeWorld, and gives it its databases with
//   LoadTechnologyGroups, LoadReligions, LoadNatives and AddUnitType. Everything it made is
//   undone afterwards.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "command/commandsendercheck.h"
#include "command/diplomaticactioncommand.h"
#include "command/gamecommands.h"
#include "country/country.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/countryentry.h"
#include "database/gamelogchannel.h"
#include "database/modifierkind.h"
#include "database/nativetypedatabase.h"
#include "database/religiondatabase.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologydatabase.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "diplomacy/diplomaticaction.h"
#include "foundation/bytebuffer.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/logchannel.h"
#include "foundation/loggedlines.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/memorylogtarget.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "foundation/stringholder.h"
#include "foundation/tempfolder.h"
#include "foundation/textlexer.h"
#include "gamestate/gamestate.h"
#include "gamestate/nullgameidler.h"
#include "gamestate/personids.h"
#include "history/historydatabase.h"
#include "map/map.h"
#include "map/mapfixture.h"
#include "military/diplomacy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "military/unit.h"
#include "military/war.h"
#include "province/province.h"
#include "session/command.h"
#include "session/commandreader.h"
#include "session/commandregistry.h"
#include "session/nettransport.h"
#include "session/session.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CGameStateTest : public ::testing::Test
{
protected:
    CGameStateTest() : _environment("QEV_USER_DIR", _user.Path().c_str()) {}

    void SetUp() override
    {
        CHostPath::SetGameFolder(CString(_game.Path().c_str()));
        CHostPath::ClearCache();
        _pLog = new CMemoryLogTarget;
        SetLogTarget(_pLog);
        Clear();
    }

    void TearDown() override
    {
        Clear();
        ReleaseProvinceList();
        DestroyHistoryDatabase();
        CHostPath::SetGameFolder(CString());
        CHostPath::ClearCache();
    }

    static void Clear()
    {
        CGameState& state = GetGameState();
        state.Reset();
        state.SetProvinces({});
        state.SetCountries({});
        state.ClearPlayers();
        state.ConsumePlayersChanged();
        state.SetDate(CDate());
        state.SetPlayerTag(CCountryTag());
        state.SetScreen(nullptr);
        state.ClearLoadedGame();
        state.SetInPlay(false);
        CPersonIds::Reset();
    }

    // The countries live for the program run; neither the database nor the game state
    // deletes them, so a test that loaded them does.
    static void ReleaseCountries()
    {
        GetGameState().SetCountries({});
        if (CCountryDatabase* pCountries = PeekCountryDatabase())
        {
            for (int i = 0; i < pCountries->GetCount(); ++i)
                delete pCountries->GetEntry(i);
        }
        ReleaseCountryDatabase();
    }

    // The lines logged on a channel, one after the other.
    std::string Logged(std::uint32_t iChannel) const
    {
        std::string sText;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            if (entry._iChannel == iChannel)
                sText += entry._sText.ToStdString();
        return sText;
    }

    // The lines logged on a channel, each without its line end.
    std::vector<std::string> Lines(std::uint32_t iChannel) const { return LoggedLines(*_pLog, iChannel); }

    // A reader over a file put into the temporary game folder.
    std::unique_ptr<CPersistentReader> Reader(const std::string& sName, const std::string& sText)
    {
        _game.Put(sName, sText);
        const CString sPath(_game.Join(sName).c_str());
        return std::make_unique<CPersistentReader>(new CTextLexer(sPath), sPath);
    }

    CTempFolder _user;
    CTempFolder _game;
    CScopedEnvironment _environment;
    CMemoryLogTarget* _pLog = nullptr;      // owned by the installed holder
};

// Holds what is posted; sends nothing.
class CKeepingTransport : public CNetTransport
{
public:
    explicit CKeepingTransport(CSession* pSession) : CNetTransport(pSession, 5000) {}
    ~CKeepingTransport() override { _aPosted.DeleteAll(); }
    void Post(CCommand* pCommand) override { _aPosted.AddTail(pCommand); }
    void Update(bool) override {}
    std::uint32_t GetHostKind() override { return 3; }

    CList<CCommand*> _aPosted;
};

// A screen that answers its session.
class CSessionScreen : public CNullGameIdler
{
public:
    CSession* GetSession() override { return _pSession; }
    // The selection a test hands it; none by default.
    CSelection* GetSelection() override { return _pSelection; }
    // Each floating map text as "<type> <province id> <text> <shift> <height>".
    void AddMapText(CProvince* pProvince, const CString& sText, const char* pType, float fShift, float fHeight) override
    {
        std::ostringstream line;
        line << pType << " " << (pProvince != nullptr ? pProvince->GetId() : -1) << " " << sText.ToStdString() << " "
             << fShift << " " << fHeight;
        _asMapTexts.push_back(line.str());
    }
    CSession* _pSession = nullptr;
    CSelection* _pSelection = nullptr;
    std::vector<std::string> _asMapTexts;
};

// Sessions whose posted commands stay in the test: the transports are installed for the
// client and host modes while the test runs, and the pirates' recent zones start empty.
class CKeepingSessions
{
protected:
    void InstallKeepingSessions()
    {
        for (std::int32_t iMode : {CSession::_MODE_CLIENT_, CSession::_MODE_HOST_})
            CSession::SetTransportCreator(iMode, &CreateKeepingTransport);
        // The game state's reset keeps them; the tests start each with none.
        GetGameState().GetRecentPirateZones().Clear();
    }

    void RemoveKeepingSessions()
    {
        GetGameState().SetScreen(nullptr);
        GetGameState().GetRecentPirateZones().Clear();
        _pSession.reset();
        for (std::int32_t iMode : {CSession::_MODE_CLIENT_, CSession::_MODE_HOST_})
            CSession::SetTransportCreator(iMode, nullptr);
    }

    // The current screen gets a session of that mode whose posted commands stay here.
    void StartSession(std::int32_t iMode)
    {
        GetGameState().SetScreen(nullptr);
        _pSession = std::make_unique<CSession>("S", "127.0.0.1", iMode, 5000, 8, 0, 0, CStringHolder("v"));
        _screen._pSession = _pSession.get();
        GetGameState().SetScreen(&_screen);
    }

    CList<CCommand*>& Posted() { return static_cast<CKeepingTransport&>(*_pSession->GetTransport())._aPosted; }

    std::unique_ptr<CSession> _pSession;
    CSessionScreen _screen;

private:
    static CNetTransport* CreateKeepingTransport(CSession& session, const CString&, std::uint32_t, std::uint32_t,
                                                 std::uint32_t, std::uint32_t)
    {
        return new CKeepingTransport(&session);
    }
};

class CSmallWorldTest : public CGameStateTest, protected CKeepingSessions
{
protected:
    void SetUp() override
    {
        CGameStateTest::SetUp();
        InitIds(0, 0);
        FreeModifierKinds();
        InitModifierKinds();
        SetModifierKindsComplete();
        ReleaseCountryDatabase();
        InstallCountryFactory();
        ReleaseUnitTypeDatabase();
        CCommandRegistry::GetRegistry().Clear();
        RegisterGameCommands();
        // A reset keeps the queue; earlier tests may have left ids in it.
        GetGameState().GetPendingUnitDeletions().Clear();
        GetGameState().SetSpeed(0);
        InstallKeepingSessions();
        MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n", 4);
    }

    void TearDown() override
    {
        TakeDownSmallMap();
        RemoveKeepingSessions();
        GetGameState().GetPendingUnitDeletions().Clear();
        CGameStateTest::TearDown();
        DeleteCountries();
        ReleaseCountryDatabase();
        SetCountryFactory(nullptr);
        ReleaseNativeTypeDatabase();
        ReleaseUnitTypeDatabase();
        _apUnitTypes.clear();
        if (_bTechnologyLoaded)
            ReleaseTechnologyDatabase();
        if (_bReligionsLoaded)
            ReleaseReligionDatabase();
        if (_bBaseValuesLoaded)
            ReleaseStaticModifierDatabase();
        FreeModifierKinds();
        CCommandRegistry::GetRegistry().Clear();
        GetGameState().SetSpeed(0);
        ShutdownIds();
        CPersonIds::Reset();
    }

    // The countries of a countries.txt text ("AAA = { } BBB = { }") in tag-index order, then
    // iProvinces bare provinces (0 is the null province), both handed to the game state.
    void MakeWorld(const std::string& sCountries, int iProvinces)
    {
        LoadCountries(sCountries);
        MakeProvinces(iProvinces);
    }

    // The countries of the text in place of the world's countries, whose units go with them.
    void LoadCountries(const std::string& sCountries)
    {
        DeleteCountries();
        ReleaseCountryDatabase();
        InstallCountryFactory();
        CByteBuffer buffer;
        buffer.Append(sCountries.data(), static_cast<std::uint32_t>(sCountries.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)),
                                 CString("countries.txt"));
        GetCountryDatabase()->Load(reader);
        for (int i = 0; i < GetCountryDatabase()->GetCount(); ++i)
            _apCountries.push_back(GetCountryDatabase()->Get(i));
        GetGameState().SetCountries(_apCountries);
    }

    // Provinces 0 to iCount - 1 without a map, in place of the world's provinces.
    void MakeProvinces(int iCount)
    {
        CreateProvinceList(iCount);
        GetGameState().SetProvinces(GetProvinceList());
    }

    // The provinces of a loaded map (one per id, with the map's neighbours) in place of the
    // world's; the test destroys the map after.
    void UseMapProvinces(CMapLogic& map)
    {
        CreateProvinceList(map);
        GetGameState().SetProvinces(GetProvinceList());
    }

    // The world of the unit rules: "SWE" and the natives' "NAT", provinces 1 to 4, of which 1
    // to 3 are the home of the native type "tribes", whose armies are raised as the unit type
    // it answers.
    CUnitType* MakeNativeWorld()
    {
        CUnitType* pWarriors = AddUnitType("native_warriors", 1);
        MakeProvinces(5);
        LoadNatives("tribes = { unit = native_warriors provinces = { 1 2 3 } }\n");
        LoadCountries("SWE = { }\nNAT = { }\n");
        return pWarriors;
    }

    // The technology groups of a technology.txt groups block ("western = 1.0 eastern = 0.8",
    // no tables) and the religions of a religion.txt text, in place of the databases there are;
    // both are released after the test.
    void LoadTechnologyGroups(const std::string& sGroups)
    {
        ReleaseTechnologyDatabase();
        GetTechnologyDatabase()->Load(*Reader("technology.txt", "tables = { } groups = { " + sGroups + " }"));
        _bTechnologyLoaded = true;
    }

    // Technology tables of a technology.txt text (levels inline), with the unit files their
    // levels enable put into common/units/ first (name, text), in place of the database there
    // is; the tables' modifier kinds close the kind list anew. The world is made again after
    // it, so that every country has its setting per table. Released after the test.
    void LoadTechnology(const std::string& sText, std::initializer_list<std::pair<const char*, const char*>> aUnitFiles = {})
    {
        for (const auto& [pName, pUnit] : aUnitFiles)
            _game.Put(std::string("common/units/") + pName + ".txt", pUnit);
        DeleteCountries();
        ReleaseTechnologyDatabase();
        FreeModifierKinds();
        InitModifierKinds();
        GetTechnologyDatabase()->Load(*Reader("technology.txt", sText));
        GetTechnologyDatabase()->LoadLevels();
        _bTechnologyLoaded = true;
        MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n", 4);
    }

    void LoadReligions(const std::string& sText)
    {
        ReleaseReligionDatabase();
        GetReligionDatabase()->Load(*Reader("religion.txt", sText));
        _bReligionsLoaded = true;
    }

    // The countries' base modifier values ("global_tax_modifier = 1 ..."), released after the
    // test; a country takes them at its next UpdateModifiers (its monthly update does that).
    void LoadBaseValues(const std::string& sValues) { LoadStaticModifiers("base_values = { " + sValues + " }\n"); }
    // A whole static_modifiers.txt text, released after the test.
    void LoadStaticModifiers(const std::string& sText)
    {
        ReleaseStaticModifierDatabase();
        GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt", sText));
        _bBaseValuesLoaded = true;
    }

    // The native types of a natives.txt text over the world's provinces.
    void LoadNatives(const std::string& sText)
    {
        std::unique_ptr<CPersistentReader> pReader = Reader("natives.txt", sText);
        GetNativeTypeDatabase()->Load(*pReader, static_cast<int>(GetProvinceList().size()));
    }

    // A unit type in the unit type database for the time of the test.
    CUnitType* AddUnitType(const char* pName, int iIndex)
    {
        _apUnitTypes.push_back(std::make_unique<CUnitType>(pName, iIndex));
        GetUnitTypeDatabase()->Add(_apUnitTypes.back().get());
        return _apUnitTypes.back().get();
    }

    // --- unit types of a category ---
    // A unit type of the category ("infantry" .. "transport") in the unit type database for
    // the time of the test, made the current type of that category of each country named.
    CUnitType* AddCategoryType(const char* pName, int iIndex, const char* pCategory,
                               std::initializer_list<const char*> apCountries = {})
    {
        CUnitType* pType = AddUnitType(pName, iIndex);
        Reader(std::string(pName) + ".txt", std::string("type = ") + pCategory + "\n")->ReadObject(*pType);
        for (const char* pCountry : apCountries)
            Country(pCountry).SetUnitType(pType->GetCategory(), pType);
        return pType;
    }
    // --- end of unit types of a category ---

    // The game state lets go of the countries; they and the units in their lists are deleted.
    void DeleteCountries()
    {
        GetGameState().SetCountries({});
        for (CCountry* pCountry : _apCountries)
        {
            std::vector<CUnit*> apUnits(pCountry->GetUnits().begin(), pCountry->GetUnits().end());
            pCountry->GetUnits().Clear();
            for (CUnit* pUnit : apUnits)
                delete pUnit;
            delete pCountry;
        }
        _apCountries.clear();
    }

    static CCountryTag Tag(const char* pLetters) { return GetCountryDatabase()->FindTag(pLetters); }
    static CCountry& Country(const char* pLetters) { return *GetCountryDatabase()->GetCountry(Tag(pLetters)); }
    static CProvince& Province(int iId) { return *GetProvinceList()[static_cast<std::size_t>(iId)]; }
    static std::vector<int> Owned(const char* pLetters) { return Country(pLetters).GetOwnedProvinces(); }

    // The province goes to the country (owner and controller), with a base tax.
    static void Give(int iProvince, const char* pTag, int iBaseTax = 0)
    {
        Province(iProvince).SetOwner(Tag(pTag), GetGameState().GetDate(), false, false);
        Province(iProvince).SetBaseTax(CFixedPoint(iBaseTax), false);
    }

    // The command as the persistent writer writes it in text: "keyword={ ... }".
    static std::string TextOf(const CCommand& command)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            writer.WriteObject(command.GetType(), command);
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    // One command read from text into a clone of its prototype, by a reader of that name.
    static std::unique_ptr<CCommand> ReadText(const std::string& sText, const char* pName = "Reader")
    {
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), pName);
        CPersistent* pObject = nullptr;
        reader.ReadCreatedObject(pObject, CCommandReader::GetShared());
        return std::unique_ptr<CCommand>(static_cast<CCommand*>(pObject));
    }

    // The command through the binary packet form and back.
    static std::unique_ptr<CCommand> RoundTrip(const CCommand& command)
    {
        CByteBuffer buffer;
        WriteCommandPacket(command, buffer);
        return std::unique_ptr<CCommand>(ReadCommandPacket(buffer, "Session"));
    }

    // A registered unit of the country in the province, with regiments or ships of these
    // strengths (thousandths, at most 1000 each); the country's list owns it.
    template <typename TUnit>
    TUnit* RaiseUnit(const char* pCountry, int iProvince, std::initializer_list<std::int32_t> aiStrengths)
    {
        TUnit* pUnit = new TUnit();
        pUnit->Register(CId(4712, ++_iRaisedUnits), CString());
        Country(pCountry).AddUnit(pUnit);
        pUnit->SetOwnerTag(Tag(pCountry));
        pUnit->PlaceModel(&Province(iProvince));
        for (std::int32_t iRaw : aiStrengths)
        {
            CSubUnit* pSubUnit = pUnit->IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
            pSubUnit->SetStrength(CFixedPoint::FromRaw(iRaw));
            pUnit->AddSubUnit(pSubUnit);
        }
        return pUnit;
    }

    // --- wars ---
    // A war in the game state's active list with these sides in order, named, without
    // history or messages; the game state owns it.
    static CWar* StartWar(const char* pName, std::initializer_list<const char*> apAttackers,
                          std::initializer_list<const char*> apDefenders)
    {
        CWar* pWar = new CWar();
        pWar->SetName(pName);
        GetGameState().AddActiveWar(pWar);
        for (const char* pTag : apAttackers)
            pWar->AddAttacker(Tag(pTag), false, false);
        for (const char* pTag : apDefenders)
            pWar->AddDefender(Tag(pTag), false, false);
        return pWar;
    }

    // The province becomes a city of the country (owner and controller) with that base tax:
    // its war value is the tax + 1.
    static void GiveCity(int iProvince, const char* pTag, int iBaseTax)
    {
        Give(iProvince, pTag, iBaseTax);
        Province(iProvince).SetCitySize(CFixedPoint(5000), false, false);
    }

    // The province becomes a colony of the country: settled, with too few people for a city.
    static void GiveColony(int iProvince, const char* pTag)
    {
        Give(iProvince, pTag);
        Province(iProvince).SetCitySize(CFixedPoint(300), false, false);
    }

    // The country's army takes the province.
    static void Occupy(int iProvince, const char* pTag)
    {
        Province(iProvince).SetController(Tag(pTag), GetGameState().GetDate(), false);
    }
    // --- end of wars ---

    // --- diplomacy ---
    // An agreement of the kind from the first country to the second dated today, in the game's
    // relations list and linked into both countries' records.
    template <typename TAgreement>
    static std::shared_ptr<TAgreement> Conclude(const char* pFirst, const char* pSecond)
    {
        auto pAgreement = std::make_shared<TAgreement>();
        pAgreement->Set(Tag(pFirst), Tag(pSecond), GetGameState().GetDate());
        GetGameState().GetDiplomacy().AddRelation(pAgreement, false);
        pAgreement->Activate();
        return pAgreement;
    }
    static CRelation& RelationOf(const char* pFrom, const char* pTo) { return *Country(pFrom).GetRelation(Tag(pTo)); }
    // --- end of diplomacy ---
    // --- a small map ---
    // The provinces of a map made from a grid of ids (MapTest::BLACK for none) in place of the
    // world's: ids below iSeaStarts are land (plains, movement cost 1.0 a pixel), the others
    // sea (0.5); the rows are added to the adjacencies file ("1;3;sea;4;" lines). Ports come
    // from the positions text. The map and its provinces are taken down after the test.
    CMapLogic& UseSmallMap(int iWidth, int iHeight, const std::vector<int>& aGrid, int iProvinces, int iSeaStarts,
                           const std::string& sAdjacencyRows = "", const std::string& sPositions = "")
    {
        std::vector<std::uint32_t> aColors;
        std::vector<std::uint8_t> aTerrain;
        for (int iId : aGrid)
        {
            aColors.push_back(MapTest::ColorOf(iId));
            aTerrain.push_back(iId >= iSeaStarts ? 1 : 0);
        }
        std::string sDefinitions = "province;red;green;blue;name;x\n";
        for (int i = 1; i < iProvinces; ++i)
        {
            const std::uint32_t iColor = MapTest::ColorOf(i);
            sDefinitions += std::to_string(i) + ";" + std::to_string(iColor >> 16) + ";" + std::to_string((iColor >> 8) & 0xFF)
                          + ";" + std::to_string(iColor & 0xFF) + ";P;x\n";
        }
        _game.Put("map/default.map", "max_provinces = " + std::to_string(iProvinces) + "\nsea_starts = " + std::to_string(iSeaStarts)
                                         + "\ndefinitions = \"d.csv\"\nprovinces = \"p.bmp\"\npositions = \"pos.txt\"\n"
                                           "terrain = \"t.bmp\"\nterrain_definition = \"t.txt\"\nterrain_topology = \"h.bmp\"\n"
                                           "rivers = \"r.bmp\"\nadjacencies = \"a.csv\"\ncontinent = \"c.txt\"\n"
                                           "tree_definition = \"trees.txt\"\nclimate = \"cl.txt\"\n");
        _game.Put("map/d.csv", sDefinitions);
        _game.Put("map/a.csv", "From;To;Type;Through;Comment\n" + sAdjacencyRows + "-1;-1;;-1;\n");
        _game.Put("map/t.txt", "plains = { color = { 0 } movement_cost = 1.0 }\n"
                               "ocean = { color = { 1 } is_water = yes movement_cost = 0.5 }\n");
        _game.Put("map/pos.txt", sPositions);
        for (const char* pName : {"map/c.txt", "map/trees.txt", "map/cl.txt"})
            _game.Put(pName, "");
        _game.Put("map/p.bmp", MapTest::Bmp24(iWidth, iHeight, aColors));
        _game.Put("map/t.bmp", MapTest::Bmp8(iWidth, iHeight, aTerrain));
        _game.Put("map/h.bmp", MapTest::Bmp8(iWidth, iHeight, std::vector<std::uint8_t>(aGrid.size(), 0)));
        _game.Put("map/r.bmp", MapTest::Bmp8(iWidth, iHeight, std::vector<std::uint8_t>(aGrid.size(), 255)));
        CMapLogic* pMap = CreateMapLogic();
        UseMapProvinces(*pMap);
        _bSmallMap = true;
        return *pMap;
    }

    // The game's units go with a reset before their provinces do.
    void TakeDownSmallMap()
    {
        if (!_bSmallMap)
            return;
        Clear();
        MakeProvinces(4);
        DestroyMapLogic();
        _bSmallMap = false;
    }
    // --- end of a small map ---
    // --- a small map with hills and crossings ---
    // UseSmallMap's map, each pixel with its own terrain: 0 plains, 1 ocean, 2 hills (a
    // defence of 1, the cost of plains). The adjacency rows name the crossings: a river
    // between neighbours ("1;2;river;0;") or a strait through a sea zone ("4;2;sea;5;").
    CMapLogic& UseSmallMapWithTerrain(int iWidth, int iHeight, const std::vector<int>& aGrid,
                                      const std::vector<std::uint8_t>& aTerrain, int iProvinces, int iSeaStarts,
                                      const std::string& sAdjacencyRows = "", const std::string& sPositions = "")
    {
        UseSmallMap(iWidth, iHeight, aGrid, iProvinces, iSeaStarts, sAdjacencyRows, sPositions);
        _game.Put("map/t.txt", "plains = { color = { 0 } movement_cost = 1.0 }\n"
                               "ocean = { color = { 1 } is_water = yes movement_cost = 0.5 }\n"
                               "hills = { color = { 2 } movement_cost = 1.0 defender = 1 }\n");
        _game.Put("map/t.bmp", MapTest::Bmp8(iWidth, iHeight, aTerrain));
        // Made again from the files with their terrain; nothing refers to the first yet.
        DestroyMapLogic();
        CMapLogic* pMap = CreateMapLogic();
        UseMapProvinces(*pMap);
        return *pMap;
    }
    // --- end of a small map with hills and crossings ---
    // --- orders over the wire ---
    // The order as every machine runs it: read back from its packet, tested, then executed;
    // false (nothing executed) when the test refuses it.
    static bool Deliver(const CCommand& command)
    {
        std::unique_ptr<CCommand> pRead = RoundTrip(command);
        if (pRead == nullptr || !pRead->IsValid())
            return false;
        pRead->Execute();
        return true;
    }

    // The host's question for a client's order read from its packet: a kind a client may
    // send, from that machine, for a country its player leads.
    static bool HostRelays(const CCommand& command, std::uint32_t iMachineId)
    {
        std::unique_ptr<CCommand> pRead = RoundTrip(command);
        return pRead != nullptr && pRead->MayClientSend() && pRead->MayComeFrom(iMachineId) &&
               IsSentForALedCountry(*pRead, iMachineId);
    }

    // A regiment or ship of the unit registered under the id, for orders that name it.
    static CSubUnit* RegisterSubUnit(CUnit& unit, int iIndex, std::uint32_t iNumber)
    {
        CSubUnit* pSubUnit = unit.GetSubUnit(iIndex);
        pSubUnit->Register(CId(4712, iNumber), CString());
        return pSubUnit;
    }
    // --- end of orders over the wire ---
    // --- diplomatic actions over the wire ---
    // The action's command as its sender posts it: true when the host relays it from the
    // machine and every machine then executes it (nothing executed otherwise).
    static bool SendAction(CDiplomaticAction& action, std::uint32_t iMachineId)
    {
        const std::unique_ptr<CDiplomaticActionCommand> pCommand = action.CreateCommand();
        return HostRelays(*pCommand, iMachineId) && Deliver(*pCommand);
    }
    // The answer of the recipient's side to the last action in its pending list.
    static std::unique_ptr<CDiplomaticAction> AnswerOf(const char* pRecipient, std::int32_t iStage)
    {
        std::unique_ptr<CDiplomaticAction> pAnswer = Country(pRecipient).GetPendingList().back()->Clone();
        pAnswer->SetStage(iStage);
        return pAnswer;
    }
    // Three diplomats for each country; a player on each machine leads its country.
    static void SeatDiplomats(std::initializer_list<const char*> apCountries,
                              std::initializer_list<std::pair<const char*, std::uint32_t>> aPlayers)
    {
        for (const char* pTag : apCountries)
            Country(pTag).SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint(3));
        for (const auto& [pTag, iMachine] : aPlayers)
        {
            GetGameState().AddPlayer(CPlayerRecord(pTag, iMachine, Tag(pTag), false));
            GetGameState().SetController(Tag(pTag), CGameStateBase::_CONTROLLER_REMOTE_);
        }
    }
    // --- end of diplomatic actions over the wire ---

    std::uint32_t _iRaisedUnits = 0;                        // the numbers RaiseUnit gave
    std::vector<CCountry*> _apCountries;                    // the game's, which the test stands in for
    std::vector<std::unique_ptr<CUnitType>> _apUnitTypes;   // in the unit type database, not owned there
    bool _bTechnologyLoaded = false;                        // released after the test
    bool _bReligionsLoaded = false;                         // released after the test
    bool _bBaseValuesLoaded = false;                        // released after the test
    bool _bSmallMap = false;                                // taken down after the test
};

// --- scripted draws of the shared generator ---
// Seeds the shared generator so that its next draws pass the tests, one test per draw in
// order (seeds searched from 0 upward); false when no seed below the limit does.
inline bool SeedForDraws(const std::vector<std::function<bool(int)>>& aTests, std::uint32_t iLimit = 200000000)
{
    for (std::uint32_t iSeed = 0; iSeed < iLimit; ++iSeed)
    {
        CRandom trial;
        trial.Seed(iSeed);
        bool bPasses = true;
        for (const std::function<bool(int)>& test : aTests)
        {
            if (!test(trial.Next()))
            {
                bPasses = false;
                break;
            }
        }
        if (bPasses)
        {
            GetGlobalRandom().Seed(iSeed);
            return true;
        }
    }
    return false;
}
