#include "gamestate/gamestate.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "gamestate/gameidler.h"
#include "gamestate/personids.h"
#include "gamestate/savecheck.h"
#include "history/historydatabase.h"
#include "military/subunit.h"
#include "military/unit.h"
#include "province/construction.h"
#include "province/province.h"
#include "shell/qevsettings.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

namespace
{
    struct SGameStateHolder
    {
        ~SGameStateHolder()
        {
            if (_bOwned)
                delete _pState;
        }
        CGameState* _pState = nullptr;
        bool _bOwned = false;
    };

    SGameStateHolder g_gameState;
}

CGameState::CGameState()
    : _bLoadedGame(false), _bTutorial(false), _iTutorialNumber(0), _bNotifyScreen(false), _bInPlay(false),
      _bPirateRandomSeeded(false)
{
}

CGameState::~CGameState() = default;

void CGameState::Init()
{
    ClearScreen();
    _bLoadedGame = false;
    _iTutorialNumber = 0;
    _bNotifyScreen = false;
    _bInPlay = false;
    Reset();
    SetProvinces(GetProvinceList());
    std::vector<CCountry*> apCountries;
    if (CCountryDatabase* pDatabase = PeekCountryDatabase())
    {
        for (int i = 0; i < pDatabase->GetCount(); ++i)
            apCountries.push_back(pDatabase->Get(i));
    }
    SetCountries(apCountries);
    GetEmpire().Reset();
    GetCotManager().Load();
}

namespace
{
    bool s_bLastLoadDamaged = false;

    // The highest number of the simulation's own unit counter that a unit or one of its
    // regiments or ships holds; 0 for none.
    std::int32_t HighestOwnUnitNumber(const CGameState& state)
    {
        std::int32_t iHighest = 0;
        auto note = [&iHighest](const CId& id)
        {
            if (id.GetType() == CPersonIds::_ID_TYPE_UNIT_ && id.GetNumber() <= static_cast<std::uint32_t>(CPersonIds::HIGHEST_SAVED))
                iHighest = std::max(iHighest, static_cast<std::int32_t>(id.GetNumber()));
        };
        for (int i = 0; i < state.GetCountryCount(); ++i)
        {
            const CCountry* pCountry = state.GetCountry(i);
            if (pCountry == nullptr)
                continue;
            for (const CUnit* pUnit : pCountry->GetUnits())
            {
                note(pUnit->GetId());
                for (const CSubUnit* pSubUnit : pUnit->GetSubUnits())
                    note(pSubUnit->GetId());
            }
        }
        return iHighest;
    }

    void LogDamagedSave(const CString& sName, const CString& sWhy)
    {
        s_bLastLoadDamaged = true;
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Failed to load save file " << sName << ": damaged save ("
                                                    << sWhy << ")" << std::endl;
    }

    // CheckSaveText over the bytes; a damaged save is logged and remembered. What follows the
    // game's closing brace is not read: more than blanks there (a stray '}' that closed the
    // game early, bytes appended) is named once, with the line where the game ends.
    bool IsWholeSave(const CByteBuffer& bytes, const CString& sName)
    {
        const char* pText = reinterpret_cast<const char*>(bytes.GetData());
        const std::size_t iSize = bytes.GetSize();
        CString sWhy;
        std::size_t iEnd = 0;
        if (!CheckSaveText(pText, iSize, sWhy, &iEnd))
        {
            LogDamagedSave(sName, sWhy);
            return false;
        }
        if (std::all_of(pText + iEnd, pText + iSize, [](char c) { return CTextLexer::IsWhitespace(c); }))
            return true;
        const std::size_t iLine = 1 + static_cast<std::size_t>(std::count(pText, pText + iEnd, '\n'));
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sName << " line " << iLine << ": the game ends here, "
                                                    << iSize - iEnd << " bytes after it are not read" << std::endl;
        return true;
    }
}

bool WasLastLoadDamaged()
{
    return s_bLastLoadDamaged;
}

bool CGameState::LoadFile(const CString& sPath)
{
    s_bLastLoadDamaged = false;
    // Read whole first: the game running is reset only for a save that is whole. The size is
    // asked first, so that a file far larger than any save is refused without being read.
    std::ifstream file(CHostPath::ForReading(sPath).CStr(), std::ios::binary | std::ios::ate);
    const std::streamoff iSize = file.is_open() ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (iSize > static_cast<std::streamoff>(MAX_SAVE_SIZE))
    {
        LogDamagedSave(sPath, CString(std::to_string(iSize).c_str()) + " bytes, more than the " +
                                  CString(static_cast<unsigned int>(MAX_SAVE_SIZE)) + " a save may hold");
        return false;
    }
    CByteBuffer bytes;
    if (iSize > 0)
    {
        bytes.Resize(static_cast<std::uint32_t>(iSize));
        file.seekg(0);
        file.read(reinterpret_cast<char*>(bytes.GetData()), iSize);
    }
    if (iSize < 0 || !file)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Failed to load save file " << sPath
                                                    << " File exception: Could not open file: " << sPath << std::endl;
        return false;
    }
    if (!IsWholeSave(bytes, sPath))
        return false;
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&bytes, false, CFile::_MODE_TEXT_)), "UNNAMED_SESSION");
    reader.SetStrictNumbers(true);
    return LoadFromReader(reader);
}


void CGameState::PostLoadProvinces()
{
    for (int i = 0; i < GetProvinceCount(); ++i)
    {
        CList<CConstruction*>& apConstructions = GetProvince(i)->GetConstructions();
        apConstructions.Walk(
            [&apConstructions](CList<CConstruction*>::CNode* pNode)
            {
                // The units are read after the provinces: only now can a work's ids be checked.
                if (pNode->GetValue()->IsSoundInLoadedGame())
                    return;
                delete pNode->GetValue();
                apConstructions.Remove(pNode);
            });
        for (CConstruction* pConstruction : apConstructions)
            pConstruction->PostLoad();
        GetProvince(i)->RestoreLoadedBlockade();
    }
}

bool CGameState::LoadFromReader(CPersistentReader& reader)
{
    const CDate previousDate = GetDate();
    // The loaded game is in play once its start is done, not while its blocks are read.
    _bInPlay = false;
    Reset();
    // The history of a loaded game is inside its objects' blocks.
    GetHistoryDatabase()->Reset();
    if (GetScreen() != nullptr)
        GetScreen()->ResetPersons();
    else
        CPersonIds::Reset();
    _bLoadedGame = true;
    // Saves from before the difficulty was saved play at the default.
    const int iPreviousDifficulty = GetDifficulty();
    SetDifficulty(CQevSettings::_DIFFICULTY_NORMAL_);
    SetScreen(GetScreen());
    try
    {
        reader.ReadObject(*this);
        CPersonIds::SetUnit(HighestOwnUnitNumber(*this) + 1);
        for (int i = 1; i < GetCountryCount(); ++i)
        {
            if (CCountry* pCountry = GetCountry(i))
                pCountry->TakeLoadedPreviousMonarchs();
        }
        GetCotManager().PostLoad();
        PostLoadProvinces();
        // The statistics are not saved; what reads them (research costs, the modifier set)
        // needs them from the first day.
        UpdateCountryStatistics();
        // Last: nothing of the load may draw once the generator stands where the save's did.
        RestoreSavedRandomState();
        return true;
    }
    catch (const CFileException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Failed to load save file " << reader.GetFileName()
                                                    << " File exception: " << exception.GetDescription() << std::endl;
    }
    // Half a game must not be started: back to a reset state that is not a loaded game,
    // with the date and person counters of before.
    Reset();
    SetDate(previousDate);
    SetDifficulty(iPreviousDifficulty);
    if (GetScreen() != nullptr)
        GetScreen()->ResetPersons();
    else
        CPersonIds::Reset();
    _bLoadedGame = false;
    return false;
}

bool CGameState::LoadFromBuffer(const CByteBuffer& game)
{
    s_bLastLoadDamaged = false;
    if (!IsWholeSave(game, "UNNAMED_SESSION"))
        return false;
    // The reader takes the bytes where they are; the buffer outlives it.
    CByteBuffer* pBytes = const_cast<CByteBuffer*>(&game);
    CPersistentReader reader(new CTextLexer(new CMemoryFile(pBytes, false, CFile::_MODE_TEXT_)), "UNNAMED_SESSION");
    reader.SetStrictNumbers(true);
    return LoadFromReader(reader);
}

bool CGameState::SaveGame(const CString& sName) const
{
    const CString sPath = GetSavePath(sName);
    if (sPath.Length() == 0)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Refused save game name " << sName << std::endl;
        return false;
    }
    try
    {
        CPersistentWriter writer(sPath, false, false, 0);
        writer.WriteTopLevel(*this);
        return true;
    }
    catch (const CFileException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Failed to write save file " << sPath << " File exception: "
                                                    << exception.GetDescription() << std::endl;
        return false;
    }
}

bool CGameState::LoadGame(const CString& sName)
{
    const CString sPath = GetSavePath(sName);
    if (sPath.Length() == 0)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Refused save game name " << sName << std::endl;
        return false;
    }
    return LoadFile(sPath);
}

bool CGameState::IsValidSaveFileName(const CString& sFileName)
{
    const std::string& sName = sFileName.ToStdString();
    const std::size_t iExtension = std::char_traits<char>::length(SAVE_EXTENSION);
    if (sName.size() <= iExtension || sName.size() > MAX_SAVE_FILE_BYTES || sName[0] == '.' ||
        sName.compare(sName.size() - iExtension, iExtension, SAVE_EXTENSION) != 0 || sName.find("..") != std::string::npos)
        return false;
    return std::none_of(sName.begin(), sName.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F;
    });
}

bool CGameState::IsValidSaveName(const CString& sName)
{
    return IsValidSaveFileName(sName + SAVE_EXTENSION);
}

CString CGameState::GetSavePath(const CString& sName)
{
    if (!IsValidSaveName(sName))
        return CString();
    return CString("save games\\") + sName + SAVE_EXTENSION;
}

CGameState& GetGameState()
{
    if (g_gameState._pState == nullptr)
    {
        g_gameState._pState = new CGameState();
        g_gameState._bOwned = true;
    }
    return *g_gameState._pState;
}

CGameState* PeekGameState()
{
    return g_gameState._pState;
}

CDate GetGameDate()
{
    const CGameState* pState = PeekGameState();
    return pState != nullptr ? pState->GetDate() : CDate();
}
