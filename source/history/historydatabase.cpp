/*
 * Builds trees of dated records from the text files of the history folder and moves the world
 * between dates by running them. Loading makes one root for each province and country of the
 * current history world, then fills these, the single diplomacy root and one object for each war
 * file. Execute runs the roots over a date range and re-sorts the wars; TransferToGame links
 * records, or hands over wars, to the live game. The root vectors are indexed by id, so LoadAll
 * expects them empty, as after construction or Reset.
 */
#include "history/historydatabase.h"

#include <memory>
#include <ostream>

#include "database/gamelogchannel.h"
#include "foundation/hostpath.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/textlexer.h"
#include "history/countryhistory.h"
#include "history/diplomatichistory.h"
#include "history/historyrecord.h"
#include "history/historyworld.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "history/warhistory.h"
#include "history/warhistorytarget.h"
#include "shell/directorysettings.h"

namespace
{
CHistoryDatabase* g_pHistoryDatabase = nullptr;

const char* const c_pReaderName = "UNNAMED_SESSION";

std::unique_ptr<CPersistentReader> OpenHistoryFile(const CString& sPath)
{
    return std::make_unique<CPersistentReader>(new CTextLexer(sPath), CString(c_pReaderName));
}

// The path is cut at its last backslash: "history\Provinces\12 - Name.txt" gives "12 - Name.txt",
// and a path without one is returned whole. LoadProvinces and LoadCountries read the id or the tag
// from the start of this name.
CString FileName(const CString& sPath)
{
    const std::size_t iSlash = sPath.ReverseFind('\\');
    return iSlash == std::string::npos ? sPath : sPath.SubString(iSlash + 1, sPath.Length());
}

void LogSetup(const CString& sText)
{
    CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << sText << std::endl;
}

void LogError(const CString& sText)
{
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sText << std::endl;
}
}

CHistoryDatabase::CHistoryDatabase()
    : _pDiplomacyRoot(new CDiplomaticHistoryBlock), _pWarRoot(new CWarHistoryBlock(nullptr, nullptr))
{
}

CHistoryDatabase::~CHistoryDatabase()
{
    // Reset deletes the wars while the war root they unlink from still exists, and puts a fresh
    // diplomacy root in place of the old one, so both roots remain to be deleted here.
    Reset();
    delete _pDiplomacyRoot;
    delete _pWarRoot;
}

std::vector<CString> CHistoryDatabase::ListHistoryFiles(const CString& sSubfolder)
{
    if (const CDirectorySettings* pSettings = GetDirectorySettings())
        return pSettings->ListFiles(CDirectorySettings::_FOLDER_HISTORY_, ".txt", sSubfolder);
    // No settings (a tool, a test): the base folder alone.
    std::vector<CString> aPaths;
    const CString sFolder = CHostPath::Join("history", sSubfolder);
    for (const CString& sName : CHostPath::ListForReading(sFolder, false))
    {
        if (CHostPath::HasSuffix(sName, ".txt"))
            aPaths.push_back(CHostPath::Join(sFolder, sName));
    }
    return aPaths;
}

CProvinceHistoryBlock* CHistoryDatabase::GetProvinceRoot(int iId) const
{
    return iId >= 0 && iId < GetProvinceRootCount() ? _aProvinceRoots[iId] : nullptr;
}

CCountryHistoryBlock* CHistoryDatabase::GetCountryRoot(int iIndex) const
{
    return iIndex >= 0 && iIndex < GetCountryRootCount() ? _aCountryRoots[iIndex] : nullptr;
}

void CHistoryDatabase::LoadAll()
{
    // Provinces come before advisors: LoadAdvisors adds to the province roots and drops an advisor
    // whose location has no root.
    LoadProvinces();
    LoadCountries();
    LoadAdvisors();
    LoadDiplomacy();
    LoadWars();
}

void CHistoryDatabase::LoadProvinces()
{
    CHistoryWorld* pWorld = GetHistoryWorld();
    const int iCount = pWorld != nullptr ? pWorld->GetProvinceCount() : 0;
    for (int iId = 0; iId < iCount; ++iId)
        _aProvinceRoots.push_back(new CProvinceHistoryBlock(pWorld->GetProvince(iId)));
    for (const CString& sPath : ListHistoryFiles("Provinces"))
    {
        // The number at the start of the name is the province id. Id 0 has a root, which keeps
        // index and id equal, but takes no file.
        const int iId = FileName(sPath).ToInt();
        if (iId <= 0 || iId >= iCount)
            continue;
        CProvinceHistoryBlock* pRoot = _aProvinceRoots[iId];
        OpenHistoryFile(sPath)->ReadObject(*pRoot);
        LogSetup(CString("History loaded for #") + CString(iId) + " filename = " + sPath + " entires = " + CString(pRoot->GetChildCount()));
    }
}

void CHistoryDatabase::LoadCountries()
{
    CHistoryWorld* pWorld = GetHistoryWorld();
    const int iCount = pWorld != nullptr ? pWorld->GetCountryCount() : 0;
    for (int iIndex = 0; iIndex < iCount; ++iIndex)
        _aCountryRoots.push_back(new CCountryHistoryBlock(pWorld->GetCountry(iIndex)));
    for (const CString& sPath : ListHistoryFiles("Countries"))
    {
        CString sTag = FileName(sPath).SubString(0, 3);
        sTag.ToUpper();
        // Index 0 counts as no country, so without a world every file here is logged and skipped.
        const int iIndex = pWorld != nullptr ? pWorld->FindCountryIndex(sTag) : 0;
        if (iIndex <= 0 || iIndex >= iCount || IsPlaceholderTag(sTag))
        {
            LogError("Unknown history file in country database - " + sPath);
            continue;
        }
        CCountryHistoryBlock* pRoot = _aCountryRoots[iIndex];
        OpenHistoryFile(sPath)->ReadObject(*pRoot);
        LogSetup("History loaded for #" + sTag + " filename = " + sPath + " entires = " + CString(pRoot->GetChildCount()));
    }
    // The test is for records, not files: a country whose file gave none is reported too. Without
    // a world iCount is 0, so pWorld is not used.
    for (int iIndex = 1; iIndex < iCount; ++iIndex)
    {
        if (!_aCountryRoots[iIndex]->HasChildren())
            LogError(pWorld->GetCountryTag(iIndex) + " - " + pWorld->GetCountryName(iIndex) + " is missing a history file.");
    }
}

void CHistoryDatabase::LoadAdvisors()
{
    const int iCount = GetProvinceRootCount();
    for (const CString& sPath : ListHistoryFiles("Advisors"))
    {
        std::unique_ptr<CPersistentReader> pReader = OpenHistoryFile(sPath);
        int iLoaded = 0;
        while (!pReader->AtEnd())
        {
            if (!pReader->ReadStatement())
            {
                // A block end outside any block also stops ReadStatement; stepping over that token
                // lets the loop reach the next statement.
                if (!pReader->AtEnd() && pReader->AtBlockEnd())
                    pReader->NextToken();
                continue;
            }
            if (pReader->GetKey().GetKind() != _KEYWORD_ADVISOR_)
            {
                LogError("Corrupt Advisor Table Entry - " + pReader->GetKey().GetText() + " in " + sPath);
                pReader->SkipValue();
                continue;
            }
            // Held here until an entry takes it over, so an advisor with a location out of range
            // is deleted on the way out. The location and date must be read before release()
            // empties the pointer.
            std::unique_ptr<CIdObject> pAdvisor(ReadHistoryAdvisor(*pReader));
            const int iLocation = GetHistoryAdvisorLocation(pAdvisor.get());
            if (iLocation < 0 || iLocation >= iCount)
                continue;
            const CDate date = GetHistoryAdvisorDate(pAdvisor.get());
            CProvinceHistoryBlock* pRoot = _aProvinceRoots[iLocation];
            CProvinceHistoryAdvisor* pEntry = new CProvinceHistoryAdvisor(pRoot->GetProvince(), pAdvisor.release());
            pEntry->SetDate(date);
            pRoot->SetDate(date);
            // AddEntry dates the entry with the root's date, but the root then re-dates a
            // childless entry to 1.1.1 and places it by that. An advisor of 1450.1.1 thus stands
            // ahead of a block of 1444.11.11, and code that walks the children must not stop at
            // the first late date.
            pRoot->AddEntry(pEntry);
            // The root placed it among the 1.1.1 entries; it keeps that place but its own date.
            pEntry->SetDate(date);
            ++iLoaded;
        }
        LogSetup(CString("History loaded ") + CString(iLoaded) + " advisors from '" + sPath + "' #" + CString(iLoaded));
    }
}

void CHistoryDatabase::LoadDiplomacy()
{
    for (const CString& sPath : ListHistoryFiles("Diplomacy"))
        _pDiplomacyRoot->Load(*OpenHistoryFile(sPath));
}

void CHistoryDatabase::LoadWars()
{
    for (const CString& sPath : ListHistoryFiles("Wars"))
    {
        CHistoryWorld* pWorld = GetHistoryWorld();
        // The war is made against the global war root, through which Execute runs the records of
        // all wars together.
        CWarHistoryTarget* pWar = pWorld != nullptr ? pWorld->MakeWar(_pWarRoot) : new CWarHistoryTarget(_pWarRoot);
        OpenHistoryFile(sPath)->ReadObject(pWar->GetHistory());
        // Each war starts as inactive, whatever its dates; SortWars moves it once executed records
        // make it active.
        _lInactiveWars.AddTail(pWar);
        LogSetup("History loaded for #" + sPath + " entries = " + CString(pWar->GetHistory().GetChildCount()));
    }
}

// A from later than to undoes instead of applying. The start is excluded and the end included:
// from 1.1.1 to 1444.11.11 runs a record of 1444.11.11 but not one of 1.1.1, so applying the
// initial state needs a from before 1.1.1.
void CHistoryDatabase::Execute(const CDate& from, const CDate& to)
{
    if (from == to)
        return;
    CLogStream(__FILE__, __LINE__, _LOG_GAME_) << "Executing History from " << from.ToString() << " to  " << to.ToString() << std::endl;
    for (CProvinceHistoryBlock* pRoot : _aProvinceRoots)
        pRoot->ExecuteRange(from, to);
    for (CCountryHistoryBlock* pRoot : _aCountryRoots)
        pRoot->ExecuteRange(from, to);
    _pDiplomacyRoot->ExecuteRange(from, to);
    _pWarRoot->ExecuteRange(from, to);
    // Must follow the war root's run, since the records just run can change which wars are active.
    SortWars();
}

void CHistoryDatabase::SortWars()
{
    // Wars moved by the first walk now stand in the active list, which the second walk goes
    // through; remembering them keeps each war to one move at most.
    std::vector<CWarHistoryTarget*> aMoved;
    _lInactiveWars.Walk([this, &aMoved](CList<CWarHistoryTarget*>::CNode* pNode) {
        CWarHistoryTarget* pWar = pNode->GetValue();
        if (pWar->IsActive())
        {
            _lInactiveWars.Remove(pNode);
            _lActiveWars.AddTail(pWar);
            aMoved.push_back(pWar);
        }
    });
    _lActiveWars.Walk([this, &aMoved](CList<CWarHistoryTarget*>::CNode* pNode) {
        CWarHistoryTarget* pWar = pNode->GetValue();
        bool bMoved = false;
        for (CWarHistoryTarget* pMoved : aMoved)
            bMoved = bMoved || pMoved == pWar;
        if (!bMoved && !pWar->IsActive())
        {
            _lActiveWars.Remove(pNode);
            _lInactiveWars.AddTail(pWar);
        }
    });
}

void CHistoryDatabase::TransferToGame(const CDate& date)
{
    CHistoryWorld* pWorld = GetHistoryWorld();
    if (pWorld == nullptr)
        return;
    auto transfer = [&date](CHistoryBlock* pFrom, CHistoryBlock* pTo) {
        if (pFrom == nullptr || pTo == nullptr)
            return;
        for (CHistoryBlock* pChild : pFrom->GetChildren())
        {
            // Each child is tested, with no early end, because advisor entries can stand ahead of
            // records with earlier dates.
            if (pChild->GetDate() <= date)
            {
                // LinkEntry dates the child with the live root's date, so the root takes the
                // child's date first; otherwise the child would get the date of the one linked
                // before it.
                pTo->SetDate(pChild->GetDate());
                // The database keeps the record; the live root only links it.
                pTo->LinkEntry(pChild);
            }
        }
    };
    for (int iId = 0; iId < GetProvinceRootCount(); ++iId)
        transfer(_aProvinceRoots[iId], pWorld->GetLiveProvinceHistory(iId));
    for (int iIndex = 0; iIndex < GetCountryRootCount(); ++iIndex)
        transfer(_aCountryRoots[iIndex], pWorld->GetLiveCountryHistory(iIndex));
    transfer(_pDiplomacyRoot, pWorld->GetLiveDiplomacyHistory());
    HandOverWars(_lInactiveWars, date, false);
    HandOverWars(_lActiveWars, date, true);
}

void CHistoryDatabase::HandOverWars(CList<CWarHistoryTarget*>& wars, const CDate& date, bool bActive)
{
    CHistoryWorld* pWorld = GetHistoryWorld();
    // A return in the walk leaves that war in its list, still owned by the database, and goes on
    // to the next. With date 1444.11.11, an inactive war starting that day is offered to the
    // world, one starting 1444.11.12 is not.
    wars.Walk([&](CList<CWarHistoryTarget*>::CNode* pNode) {
        CWarHistoryTarget* pWar = pNode->GetValue();
        // A war not yet begun stays with the history.
        if (!bActive && date < pWar->GetStartDate())
            return;
        if (!pWorld->HandOverWar(pWar, bActive))
            return;
        // The world has accepted the war, so it leaves the list, where Reset would delete it, and
        // the global root, where Execute would still run its records.
        wars.Remove(pNode);
        pWar->DetachFromGlobalRoot();
        if (bActive)
            pWar->DiscardFutureHistory(date);
    });
}

// Returns to the state after construction, ready for another LoadAll. Live roots that link these
// records must have dropped them before.
void CHistoryDatabase::Reset()
{
    for (CProvinceHistoryBlock* pRoot : _aProvinceRoots)
        delete pRoot;
    _aProvinceRoots.clear();
    for (CCountryHistoryBlock* pRoot : _aCountryRoots)
        delete pRoot;
    _aCountryRoots.clear();
    delete _pDiplomacyRoot;
    _pDiplomacyRoot = new CDiplomaticHistoryBlock;
    // Each war unlinks its own records from the global root as it goes.
    _lActiveWars.DeleteAll();
    _lInactiveWars.DeleteAll();
    // Comes after the wars are deleted, as they still use this root; it clears what links remain
    // and deletes nothing.
    _pWarRoot->UnlinkAll();
}

// Takes the war out of whichever list holds it without deleting it, so the caller becomes
// responsible for it.
void CHistoryDatabase::RemoveWar(CWarHistoryTarget* pWar)
{
    _lActiveWars.Remove(_lActiveWars.Find(pWar));
    _lInactiveWars.Remove(_lInactiveWars.Find(pWar));
}

CHistoryDatabase* GetHistoryDatabase()
{
    if (g_pHistoryDatabase == nullptr)
        g_pHistoryDatabase = new CHistoryDatabase;
    return g_pHistoryDatabase;
}

CHistoryDatabase* PeekHistoryDatabase()
{
    return g_pHistoryDatabase;
}

void DestroyHistoryDatabase()
{
    // The pointer is cleared after the delete, so PeekHistoryDatabase still returns the instance
    // while its wars are being deleted.
    delete g_pHistoryDatabase;
    g_pHistoryDatabase = nullptr;
}
