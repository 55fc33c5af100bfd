// CConstruction: work in progress in a province (a unit, a building, a colonist or a
// missionary), owned by the province it stands in. The base keeps what the province asks of
// every kind: the country it works for, its province, its dates and progress, the daily
// steps and the common save keys; the kinds bring their own completion, tooltip and keys.
//
// Lifecycle: made by a command (fields, then SetCountry, SetDates, CProvince::AddConstruction)
// or read from the province's save block (Create by keyword, read, added); the province
// completes it on the first day on or after its end date and deletes it, or deletes it
// unfinished when its controller changes by force or the province is reset. A change of
// owner hands it to the new owner (SetCountry).
//
// The map model and the progress bar are the current graphical map's: it is told when the
// construction enters its province, when its progress is computed and when it goes, and
// draws them from what it reads; the simulation keeps no map objects here, so a game with
// and without a screen computes the same.
#pragma once

#include "database/countrytag.h"
#include "foundation/date.h"
#include "foundation/persistent.h"
#include "province/selectable.h"

#include <cstdint>
#include <vector>

class CMessageValue;
class CText;
class CProvince;
template <typename T>
class CList;

class CConstruction : public CPersistent, public CSelectable
{
public:
    CConstruction();
    ~CConstruction() override;

    // start_date, date, then country (only a real country).
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Marks the construction as just loaded and recomputes duration and progress.
    void PostRead() override;

    // The kind of a save block's keyword (colony_construction, building_construction,
    // military_construction, missionary_construction); null for any other keyword.
    static CConstruction* Create(std::uint32_t iKeyword);

    // The keyword of the kind's save block.
    virtual std::uint32_t GetKindKeyword() const = 0;
    virtual bool IsMilitary() const;
    virtual bool IsBuilding() const;
    // The end date has come: the kind changes the world; true when it may be deleted.
    virtual bool Complete() = 0;
    // Progress = the share of the duration elapsed at the date, in whole percent.
    virtual void UpdateProgress(const CDate& date);
    // Reconnects what the save named by id once every block is read.
    virtual void PostLoad();
    // The type of the kind's model on the map; empty for none.
    virtual CString GetModelName() const;
    // After its block was read from a save: whether it is a work the game could have begun,
    // logged with its line when not (a country that is none of the game's, a start before
    // any game's or after its end or after today, a unit type the game does not have); the
    // province drops one that is not. Keeps the line for IsSoundInLoadedGame.
    virtual bool IsSoundAfterReading(CPersistentReader& reader);
    // Once every block is read: whether what it names by id is still its own to make (the
    // ids of a military construction that another object holds); logged with the line it
    // was read at when not, and the province drops it.
    virtual bool IsSoundInLoadedGame() const;

    // The selectable map object (kind 5): never selectable; selecting it leaves the
    // selection without it.
    int GetKind() const override { return _KIND_CONSTRUCTION_; }
    bool IsSelectable() const override { return false; }
    void OnSelected(CSelection& selection) override;
    void OnDeselected() override {}
    void OnOrder(CProvince*, bool) override {}
    CString GetName() const override { return CString(); }

    const CCountryTag& GetCountry() const { return _country; }
    const CCountryTag& GetCountryTag() const { return _country; }
    virtual void SetCountry(const CCountryTag& tag) { _country = tag; }
    CProvince* GetProvince() const { return _pProvince; }
    // The province stands for the location; AddConstruction calls it.
    virtual void SetProvince(CProvince* pProvince) { _pProvince = pProvince; }
    const CDate& GetStartDate() const { return _startDate; }
    const CDate& GetEndDate() const { return _endDate; }
    // Copies both, takes the duration in days and updates the progress at the game's date.
    void SetDates(const CDate& start, const CDate& end);
    int GetDuration() const { return _iDuration; }
    int GetProgress() const { return _iProgress; }
    bool IsJustLoaded() const { return _bJustLoaded; }
    void ClearJustLoaded() { _bJustLoaded = false; }

protected:
    // The kinds' tooltips: the end date as the player reads it.
    CString GetLocalizedEndDate() const;
    // A date key's value, as a block or as dotted text.
    static void ReadDate(CPersistentReader& reader, CDate& date);
    // The message to the local player through the message types' settings.
    static void SendMessage(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
                            CProvince* pProvince);
    // The tag is the local player's country.
    static bool IsLocalPlayer(const CCountryTag& tag);
    // The localised text in the settings' language.
    static CString Format(const CText& text);
    // Every province of the adjacency entries, in order (none without a map).
    static std::vector<CProvince*> GetAdjacentProvinces(const CProvince& province);

private:
    CDate _startDate;           // start_date
    CDate _endDate;             // date
    std::int32_t _iDuration;    // whole days from start to end
    CProvince* _pProvince;      // where it stands; not owned
    std::int32_t _iProgress;    // percent of the duration elapsed, as last computed
    CCountryTag _country;       // country; the null tag until set
    bool _bJustLoaded;          // read from a save and not yet walked on
    bool _bUnknownCountry = false;  // read with a country the game does not have

protected:
    std::int32_t _iReadLine = 0;    // the save's line its block ended at; 0 when not read
};
