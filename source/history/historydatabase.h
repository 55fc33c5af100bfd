// CHistoryDatabase: the historical set-up of the world, read once from the history folder
// (provinces, countries, advisors, diplomacy, wars) and moved between two dates by applying
// or undoing its records. One instance (GetHistoryDatabase / DestroyHistoryDatabase).
//
// Promises:
// - files are read base first (those the mod does not override), then the mod's, each
//   folder in the sorted listing order, so equal dates apply in the same order everywhere;
// - Execute(from, to) runs every province root, then every country root, then diplomacy,
//   then the global war root, and re-sorts the wars into active and inactive;
// - the database owns every root, record and war it read, but for the wars TransferToGame
//   hands over to the live game (they leave its lists and the global war root); the global
//   war root only links, and a war unlinks its records from it when deleted.
// The objects history changes come from the current history world (historyworld.h).
#pragma once

#include <vector>

#include "foundation/date.h"
#include "foundation/list.h"
#include "foundation/string.h"

class CCountryHistoryBlock;
class CDiplomaticHistoryBlock;
class CHistoryBlock;
class CProvinceHistoryBlock;
class CWarHistoryBlock;
class CWarHistoryTarget;

class CHistoryDatabase
{
public:
    CHistoryDatabase();
    ~CHistoryDatabase();
    CHistoryDatabase(const CHistoryDatabase&) = delete;
    CHistoryDatabase& operator=(const CHistoryDatabase&) = delete;

    void LoadAll();
    void Execute(const CDate& from, const CDate& to);
    // Links the records up to the date into the live history roots (history world), then
    // offers the wars begun by then to the world: the ended ones as previous wars, the
    // running ones, without their history after the date, as active wars.
    void TransferToGame(const CDate& date);
    void Reset();
    void RemoveWar(CWarHistoryTarget* pWar);
    CWarHistoryBlock* GetWarRoot() const { return _pWarRoot; }

    // The files of one subfolder of the history folder ("Provinces", ...): kept base files,
    // then mod files, each as folder path, subfolder and name.
    static std::vector<CString> ListHistoryFiles(const CString& sSubfolder);

    int GetProvinceRootCount() const { return static_cast<int>(_aProvinceRoots.size()); }
    CProvinceHistoryBlock* GetProvinceRoot(int iId) const;
    int GetCountryRootCount() const { return static_cast<int>(_aCountryRoots.size()); }
    CCountryHistoryBlock* GetCountryRoot(int iIndex) const;
    CDiplomaticHistoryBlock* GetDiplomacyRoot() const { return _pDiplomacyRoot; }
    const CList<CWarHistoryTarget*>& GetActiveWars() const { return _lActiveWars; }
    const CList<CWarHistoryTarget*>& GetInactiveWars() const { return _lInactiveWars; }

private:
    void LoadProvinces();
    void LoadCountries();
    void LoadAdvisors();
    void LoadDiplomacy();
    void LoadWars();
    void SortWars();
    void HandOverWars(CList<CWarHistoryTarget*>& wars, const CDate& date, bool bActive);

    std::vector<CProvinceHistoryBlock*> _aProvinceRoots;  // by province id, owned
    std::vector<CCountryHistoryBlock*> _aCountryRoots;    // by country index, owned
    CDiplomaticHistoryBlock* _pDiplomacyRoot;             // owned, always present
    CWarHistoryBlock* _pWarRoot;                          // owned, links only
    CList<CWarHistoryTarget*> _lActiveWars;               // owned
    CList<CWarHistoryTarget*> _lInactiveWars;             // owned
};

CHistoryDatabase* GetHistoryDatabase();
// The instance when there is one, without making it.
CHistoryDatabase* PeekHistoryDatabase();
void DestroyHistoryDatabase();
