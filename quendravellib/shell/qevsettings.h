// CQevSettings: the game's settings on top of the engine's: the map rendering options, the
// names last used for the lobby and for multiplayer, the lobby server's host name, the
// difficulty, the autosave interval and the outliner list. The one object is reached
// through GetQevSettings, above all for the language of every localised text.
//
// Promises:
// - settings.txt is written in one fixed key order: gui, graphics, sound_fx_volume,
//   music_volume, scroll_speed, camera_rotation_speed, zoom_speed, mouse_speed,
//   master_volume, mapRenderingOptions, lastplayer, lasthost, serveradress, autosave,
//   difficulty, offlineuser, offlinepassword, offlinemarker, and outliner only when the
//   list is not empty;
// - the offline password is kept, read and written only as the hex MD5 digest of the
//   password, never as the password itself;
// - reading takes the keys in any order, the last of a repeated key winning, except that
//   outliner blocks append; unknown top-level keys are ignored;
// - difficulty and autosave stay within 0..4: a text that names none of the five values
//   (they are case-sensitive) leaves the value as it was; "localhost" is refused as the
//   lobby server address.
#pragma once

#include <cstdint>

#include "foundation/list.h"
#include "shell/maprenderingoptions.h"
#include "shell/systemsettings.h"

class CQevSettings : public CSystemSettings
{
public:
    enum EDifficulty
    {
        _DIFFICULTY_VERY_EASY_ = 0,
        _DIFFICULTY_EASY_ = 1,
        _DIFFICULTY_NORMAL_ = 2,
        _DIFFICULTY_HARD_ = 3,
        _DIFFICULTY_VERY_HARD_ = 4
    };

    enum EAutosave
    {
        _AUTOSAVE_NEVER_ = 0,
        _AUTOSAVE_MONTHLY_ = 1,
        _AUTOSAVE_HALFYEAR_ = 2,
        _AUTOSAVE_YEARLY_ = 3,
        _AUTOSAVE_FIVE_YEAR_ = 4
    };

    CQevSettings();
    ~CQevSettings() override;

    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Copies the graphics shadows setting into the map rendering options.
    void PostRead() override;

    CMapRenderingOptions& GetMapRenderingOptions();
    const CMapRenderingOptions& GetMapRenderingOptions() const;

    CString GetLastPlayer() const;
    void SetLastPlayer(const CString& sName);
    CString GetLastHost() const;
    void SetLastHost(const CString& sHost);
    CString GetServerAddress() const;
    // "localhost" is refused, as when it is read.
    void SetServerAddress(const CString& sAddress);
    // The lobby's offline account, which opens the lobby screens without a server: its
    // user name, the hex MD5 digest of its password, and the marker that stands for both
    // while offline.
    const CString& GetOfflineUser() const { return _sOfflineUser; }
    const CString& GetOfflinePasswordDigest() const { return _sOfflinePasswordDigest; }
    const CString& GetOfflineMarker() const { return _sOfflineMarker; }
    // The digest is stored as given, in lower case.
    void SetOfflineAccount(const CString& sUser, const CString& sPasswordDigest, const CString& sMarker);

    int GetDifficulty() const;
    void SetDifficulty(int iDifficulty);
    int GetAutosave() const;
    void SetAutosave(int iAutosave);

    // The outliner window changes the list in place.
    CList<std::int32_t>& GetOutliner();
    const CList<std::int32_t>& GetOutliner() const;
    // Empties the list and appends a copy of each value of the other, in order.
    void SetOutliner(const CList<std::int32_t>& other);

    // The lobby host when settings.txt names none: QEV_LOBBY_SERVER when it is set, else
    // a name that resolves nowhere until a lobby service is configured.
    static CString GetDefaultServerAddress();

private:
    // The integers of an outliner block, appended in file order.
    void ReadOutliner(CPersistentReader& reader);
    // Takes only a digest; anything else keeps the one held and is not logged.
    void ReadOfflinePassword(CPersistentReader& reader);

    CMapRenderingOptions _mapRenderingOptions;  // block mapRenderingOptions
    CString _sLastPlayer;                       // lastplayer
    CString _sLastHost;                         // lasthost
    CString _sServerAddress;                    // serveradress
    CString _sOfflineUser = "kilp";             // offlineuser
    // offlinepassword: the digest of "kilp"
    CString _sOfflinePasswordDigest = "5db23593d4aea1d99b6a1e6b2e25da4e";
    CString _sOfflineMarker = "KILP";           // offlinemarker
    int _iDifficulty;                           // difficulty, EDifficulty
    int _iAutosave;                             // autosave, EAutosave
    CList<std::int32_t> _outliner;              // block outliner
};

// The one settings object, made on first use and deleted at exit.
CQevSettings& GetQevSettings();

// "VERY_EASY" .. "VERY_HARD" and "NEVER" .. "FIVE_YEAR"; empty for any other value.
CString DifficultyToText(int iDifficulty);
CString AutosaveToText(int iAutosave);
// The value whose text equals the argument exactly, or -1 when none does.
int DifficultyFromText(const CString& sText);
int AutosaveFromText(const CString& sText);

inline CMapRenderingOptions& CQevSettings::GetMapRenderingOptions() { return _mapRenderingOptions; }
inline const CMapRenderingOptions& CQevSettings::GetMapRenderingOptions() const { return _mapRenderingOptions; }
inline CList<std::int32_t>& CQevSettings::GetOutliner() { return _outliner; }
inline const CList<std::int32_t>& CQevSettings::GetOutliner() const { return _outliner; }
