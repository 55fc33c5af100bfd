// CSaveTransfer: a multiplayer game started from the host's saved game. The host compresses
// the file once and sends it to every other machine of the set-up in chunks, one chunk per
// acknowledgement of that machine; a machine that holds a file of that name with the same
// checksum loads its own copy instead. When every machine has the save the host loads its own
// file, so that all of them start from the same bytes. The game set-up window owns one; the
// headless driver owns one for a network run from a save.
//
// Promises:
// - a save name is used only as a bare name of the save folder, by the rule every save name
//   follows (CGameState::IsValidSaveFileName, which the menu's names follow too): no
//   separator, ':', "..", leading dot or control character, at most MAX_NAME_LENGTH bytes,
//   ending in ".qev"; the host sends no other, a receiver refuses any other and loads nothing;
// - the checksum is a CRC-32 of the whole file (its signed value in the "data" field); a
//   machine without the file never matches;
// - a receiver loads only what decompressed whole within the limit and read as a whole save;
//   a failure shows "LOAD_GAME_FAILED", loads nothing and announces nothing;
// - a received save never overwrites a different file of the receiver: it is stored under the
//   first free "<stem> (n).qev" (written to a temporary name and renamed);
// - the host sends itself nothing: its own entry has no blob and its wait skips it;
// - a machine that acknowledges nothing for RECEIVER_TIMEOUT seconds while its save is sent
//   holds the start no longer: the host shows "SAVE_TRANSFER_TIMEOUT", kicks the machine,
//   posts its player's removal and waits for the others only.
// Main thread only: the steps run in command execution and in Update, once a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/string.h"
#include "gamestate/gamestate.h"
#include "session/transferlistener.h"

class CLargeBlob;
class CSession;

// What the transfer tells the window it works for.
class CSaveTransferView
{
public:
    virtual ~CSaveTransferView();
    // A system line of this machine's chat, by its localisation key.
    virtual void ShowTransferLine(const char* pKey) = 0;
    // The acknowledged share of a machine's transfer, in whole percent.
    virtual void ShowTransferProgress(std::uint32_t iMachineId, int iPercent) = 0;
    // A save was loaded into the game state: the refresh after a load.
    virtual void OnTransferLoaded() = 0;
    // The busy cursor on or off.
    virtual void SetBusy(bool bBusy) = 0;
};

class CSaveTransfer : public CTransferListener
{
public:
    static constexpr std::size_t MAX_NAME_LENGTH = CGameState::MAX_SAVE_FILE_BYTES;
    // The ids of the blobs a host sends: its own count from FIRST_BLOB_NUMBER on.
    static constexpr std::uint16_t BLOB_ID_TYPE = 26;
    static constexpr std::uint32_t FIRST_BLOB_NUMBER = 0x10000;
    static const char* const SAVE_FOLDER;
    // Seconds the host waits for the next acknowledgement of a machine it sends the save to.
    static constexpr double RECEIVER_TIMEOUT = 20.0;

    // The session of the set-up, asked for whenever one is needed (it is replaced as players
    // host and join); the view is not owned and may be null.
    CSaveTransfer(std::function<CSession*()> session, CSaveTransferView* pView);
    ~CSaveTransfer() override;
    CSaveTransfer(const CSaveTransfer&) = delete;
    CSaveTransfer& operator=(const CSaveTransfer&) = delete;

    // A name a peer may give: a bare name of the save folder, ending in ".qev".
    static bool IsSafeSaveName(const CString& sName);
    // The CRC-32 of the bytes, as its signed value.
    static std::int32_t Checksum(const CByteBuffer& bytes);
    // The checksum of the file at the path; none when it cannot be read.
    static std::optional<std::int32_t> FileChecksum(const CString& sPath);
    // Where a received save of the name is stored: "save games\<name>", or the first free
    // "save games\<stem> (n).qev" when a different file has that name.
    static CString StorePath(const CString& sName, std::int32_t iChecksum);

    // The host: the file at the path goes out under the bare name to every machine added so
    // far; false ("COMPRESS_ERROR" shown, nothing sent) for a name that is not safe, a file
    // that cannot be read, or one whose compressed form is larger than 1 MiB.
    bool SendSave(const CString& sPath, const CString& sName);
    // The save of the set-up's folder by its bare name.
    bool SendSave(const CString& sName);
    // A machine of the set-up, in the order of the player list; the host sends it the save it
    // holds (and shows "TRANSERING_SAVE" once more).
    void AddMachine(std::uint32_t iMachineId);
    // The machine's entry and its blob go: the host waits for it no longer.
    void RemoveMachine(std::uint32_t iMachineId);
    // The set-up is new: no save is chosen, nothing is held.
    void Reset();
    // A new set-up: no machine is known.
    void ForgetMachines();
    // The frame's step: finishes the reception, or the host's wait, when the time has come.
    void Update();
    // The seconds the receivers' silence is measured in; the steady clock's by default.
    void SetClock(std::function<double()> clock) { _Clock = std::move(clock); }

    // CTransferListener.
    void OnChunkReceived(std::int32_t iMachineId, float fProgress, bool bDone) override;
    void OnTransferStarted(CLargeBlob& blob) override;
    CSession* GetSession() override;

    bool IsTransferring() const { return _bTransferring; }
    bool HoldsSave() const { return _Compressed.GetSize() != 0; }
    // Whether a save sent or received was loaded since the last Reset.
    bool HasLoadedSave() const { return _bLoaded; }
    const CString& GetSaveName() const { return _sName; }
    std::int32_t GetSaveChecksum() const { return _iChecksum; }
    const CString& GetStoredPath() const { return _sStoredPath; }
    // The blob the host sends to the machine; null when it has none.
    const CLargeBlob* FindBlob(std::uint32_t iMachineId) const;
    const CLargeBlob* GetReceivingBlob() const { return _pReceiving.get(); }

    // The percentage a progress shows: truncated toward zero, within 0 to 100.
    static int Percent(float fProgress);

private:
    struct STarget
    {
        std::uint32_t _iMachineId;
        std::unique_ptr<CLargeBlob> _pBlob;     // the host's; null until a save is sent
        double _fHeard = 0.0;                   // the clock at the sending or the last acknowledgement
    };

    bool IsHost();
    void SendTo(STarget& target);
    void FinishReception();
    void FinishHostWait();
    // The machines silent past the time-out are told of, kicked and waited for no longer.
    void DropSilentReceivers();
    double Now() const;
    void Line(const char* pKey) const;
    void Busy(bool bBusy) const;
    void Loaded() const;

    std::function<CSession*()> _Session;
    std::function<double()> _Clock;             // null: the steady clock
    CSaveTransferView* _pView;                  // not owned
    std::vector<STarget> _aTargets;             // in the player list's order
    CString _sPath;                             // host: the file sent; receiver: its own copy
    CString _sName;                             // the save's bare name
    std::int32_t _iChecksum = -1;               // host: of its file; receiver: of its own copy
    bool _bOwnCopyMatches = false;              // receiver: its own file is the host's
    CByteBuffer _Compressed;                    // host: what is sent; empty when nothing is held
    std::unique_ptr<CLargeBlob> _pReceiving;    // receiver: the blob the host announced
    CString _sStoredPath;                       // receiver: where the last received save went
    bool _bTransferring = false;
    bool _bNothingSent = true;                  // no save was sent by this machine
    bool _bLoaded = false;
    std::uint32_t _iNextBlobNumber = FIRST_BLOB_NUMBER;
};
