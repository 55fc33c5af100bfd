/*
 * Carries a saved game from the host to the other machines of a session and loads it on both
 * sides. On the host, SendSave reads, compresses and checksums the file, SendTo opens a blob for a
 * target, and OnChunkReceived sends the next chunk after an answer. A receiver starts in
 * OnTransferStarted, which chooses between its own equal copy and the download. Update has to be
 * called repeatedly: while _bTransferring is set it leads to FinishHostWait or FinishReception,
 * which load the game. Both roles share the name, path, checksum and flags.
 */
#include "frontend/savetransfer.h"

#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "command/addplayercommand.h"
#include "database/gamelogchannel.h"
#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/hostpath.h"
#include "foundation/id.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gamestate/gamestate.h"
#include "lobby/lobbycompression.h"
#include "session/largeblob.h"
#include "session/session.h"

const char* const CSaveTransfer::SAVE_FOLDER = "save games";

CSaveTransferView::~CSaveTransferView() = default;

namespace
{
    CLogStream Log(const char* pFile, int iLine) { return CLogStream(pFile, iLine, _LOG_MESSAGING_DEBUG_); }

    double Seconds(std::chrono::steady_clock::time_point start)
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Table for the reflected CRC-32: entry i is the byte i after eight shift steps. For i = 128,
    // seven shifts leave 1 and the eighth gives 0xEDB88320.
    std::array<std::uint32_t, 256> MakeCrcTable()
    {
        std::array<std::uint32_t, 256> aTable{};
        for (std::uint32_t i = 0; i < 256; ++i)
        {
            std::uint32_t iValue = i;
            for (int iBit = 0; iBit < 8; ++iBit)
                iValue = (iValue & 1u) != 0 ? 0xEDB88320u ^ (iValue >> 1) : iValue >> 1;
            aTable[i] = iValue;
        }
        return aTable;
    }

    // A load that throws is a failed load: the game state is where the reader left it.
    template <typename FLoad>
    bool LoadGuarded(FLoad load)
    {
        // Both kinds of exception end in the log and in false, so callers handle a throwing load
        // and one that returns false alike.
        try
        {
            return load();
        }
        catch (const CException& exception)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Error loading savegame: " << exception.GetDescription() << std::endl;
        }
        catch (const std::exception& exception)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Error loading savegame: " << exception.what() << std::endl;
        }
        return false;
    }

    CString InFolder(const CString& sName) { return CString(CSaveTransfer::SAVE_FOLDER) + "\\" + sName; }

    // The whole file, or false when it cannot be read.
    bool ReadWhole(const CString& sPath, CByteBuffer& bytes)
    {
        std::ifstream file(CHostPath::ForReading(sPath).CStr(), std::ios::binary);
        if (!file.is_open())
            return false;
        const std::string sText((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The size is tested before the cast to 32 bits below, which would cut a larger one short.
        // An empty file passes as a success with zero bytes; SendSave tests for that itself.
        if (file.bad() || sText.size() > 0xFFFFFFF0u)
            return false;
        // Emptied only after the read has succeeded, so a failure leaves the caller's buffer as it
        // was.
        bytes = CByteBuffer();
        bytes.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        return true;
    }
}

CSaveTransfer::CSaveTransfer(std::function<CSession*()> session, CSaveTransferView* pView)
    : _Session(std::move(session)), _pView(pView)
{
}

CSaveTransfer::~CSaveTransfer() = default;

// ---- names, checksums, places

bool CSaveTransfer::IsSafeSaveName(const CString& sName) { return CGameState::IsValidSaveFileName(sName); }

std::int32_t CSaveTransfer::Checksum(const CByteBuffer& bytes)
{
    static const std::array<std::uint32_t, 256> s_aTable = MakeCrcTable();
    std::uint32_t iCrc = 0xFFFFFFFFu;
    const std::uint8_t* pData = bytes.GetData();
    for (std::uint32_t i = 0; i < bytes.GetSize(); ++i)
        iCrc = s_aTable[(iCrc ^ pData[i]) & 0xFFu] ^ (iCrc >> 8);
    // The 32 bits are kept as a signed number, so a checksum can be negative: the text "123456789"
    // gives 0xCBF43926, which is -873187034. An empty buffer gives 0.
    return static_cast<std::int32_t>(iCrc ^ 0xFFFFFFFFu);
}

std::optional<std::int32_t> CSaveTransfer::FileChecksum(const CString& sPath)
{
    CByteBuffer bytes;
    if (!ReadWhole(sPath, bytes))
        return std::nullopt;
    return Checksum(bytes);
}

CString CSaveTransfer::StorePath(const CString& sName, std::int32_t iChecksum)
{
    const std::string sWhole(sName.CStr());
    const std::string sStem = sWhole.size() > 4 && sWhole.compare(sWhole.size() - 4, 4, ".qev") == 0
                                  ? sWhole.substr(0, sWhole.size() - 4)
                                  : sWhole;
    CString sCandidate = InFolder(sName);
    // For "war.qev" the plain name is tried first, then "war (1).qev", "war (2).qev" and so on up
    // to "war (9998).qev". A free name is taken, and so is a file with the same checksum, so
    // receiving one save twice does not pile up copies. When every candidate holds something else,
    // the result is an empty path, which the caller must test.
    for (int i = 1; i < 10000; ++i)
    {
        const CString sHost = CHostPath::ForReading(sCandidate);
        if (!CHostPath::Exists(sHost))
            return sCandidate;
        const std::optional<std::int32_t> iExisting = FileChecksum(sCandidate);
        if (iExisting.has_value() && *iExisting == iChecksum)
            return sCandidate;
        sCandidate = InFolder(CString((sStem + " (" + std::to_string(i) + ").qev").c_str()));
    }
    return CString();
}

int CSaveTransfer::Percent(float fProgress)
{
    // Written as a negation so that NaN ends here too; converting it to int further down would be
    // undefined.
    if (!(fProgress > 0.0f))
        return 0;
    if (fProgress >= 1.0f)
        return 100;
    // Cut off, not rounded: 0.999 gives 99, so 100 appears only once the progress has reached 1.
    return static_cast<int>(std::trunc(static_cast<double>(fProgress) * 100.0));
}

// Seconds from _Clock when one is set, else from the steady clock. The times are used only as
// differences, so the zero point does not matter.
double CSaveTransfer::Now() const
{
    if (_Clock)
        return _Clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---- what the window hears

void CSaveTransfer::Line(const char* pKey) const
{
    if (_pView != nullptr)
        _pView->ShowTransferLine(pKey);
}

void CSaveTransfer::Busy(bool bBusy) const
{
    if (_pView != nullptr)
        _pView->SetBusy(bBusy);
}

void CSaveTransfer::Loaded() const
{
    if (_pView != nullptr)
        _pView->OnTransferLoaded();
}

// The callback is asked at each use, so a session that has been replaced or closed is noticed at
// the next call. Null means there is no session, and callers have to test for it.
CSession* CSaveTransfer::GetSession() { return _Session ? _Session() : nullptr; }

bool CSaveTransfer::IsHost()
{
    CSession* pSession = GetSession();
    return pSession != nullptr && pSession->HasAuthority();
}

// Null both for an unknown machine and for one that is being sent nothing. The pointer holds only
// until that target's blob is replaced or the target is removed.
const CLargeBlob* CSaveTransfer::FindBlob(std::uint32_t iMachineId) const
{
    for (const STarget& target : _aTargets)
        if (target._iMachineId == iMachineId)
            return target._pBlob.get();
    return nullptr;
}

// ---- the host

bool CSaveTransfer::SendSave(const CString& sName) { return SendSave(InFolder(sName), sName); }

bool CSaveTransfer::SendSave(const CString& sPath, const CString& sName)
{
    if (sName.IsEmpty())
        return false;
    // A name the receivers would refuse leaves them without the save while the host waits.
    if (!IsSafeSaveName(sName))
    {
        Log(__FILE__, __LINE__) << "Save name refused for sending: " << sName << std::endl;
        Line("COMPRESS_ERROR");
        return false;
    }
    // Each way out from here on has to call Busy(false), or the view stays busy.
    Busy(true);
    auto start = std::chrono::steady_clock::now();
    CByteBuffer file;
    if (!ReadWhole(sPath, file) || file.GetSize() == 0)
    {
        Busy(false);
        Log(__FILE__, __LINE__) << "Save " << sPath << " could not be read" << std::endl;
        Line("COMPRESS_ERROR");
        return false;
    }
    Log(__FILE__, __LINE__) << "File save loaded in " << Seconds(start) << std::endl;
    start = std::chrono::steady_clock::now();
    CByteBuffer compressed;
    if (!CompressBuffer(file, compressed))
    {
        Busy(false);
        Log(__FILE__, __LINE__) << "Save " << sPath << " does not compress within the limit" << std::endl;
        Line("COMPRESS_ERROR");
        return false;
    }
    Log(__FILE__, __LINE__) << "File compressed in " << Seconds(start) << " to size " << compressed.GetSize()
                            << " and base64 size " << compressed.ToText().Length() << std::endl;
    // The fields change only after reading and compressing have succeeded; a send that fails
    // earlier leaves the former save and a transfer under way as they were.
    _bNothingSent = false;
    _bLoaded = false;
    _Compressed = std::move(compressed);
    _sPath = sPath;
    _sName = sName;
    // Taken over the uncompressed file, because a receiver compares it with the checksum of its
    // own file on disc.
    _iChecksum = Checksum(file);
    Log(__FILE__, __LINE__) << "Sending " << sName << " with chksum " << _iChecksum << std::endl;
    Line("TRANSERING_SAVE");
    for (STarget& target : _aTargets)
        SendTo(target);
    // From here Update on the host waits for the receivers. With no other machine in the list, the
    // next Update goes straight on to loading.
    _bTransferring = true;
    Busy(false);
    return true;
}

void CSaveTransfer::SendTo(STarget& target)
{
    // The host loads its own file; it sends itself nothing.
    if (CSession* pSession = GetSession(); pSession != nullptr && pSession->GetMachineId() == target._iMachineId)
        return;
    // Fixed ids of the host's own numbering: a run-time id would move this machine's id
    // counter ahead of the other machines', whose simulation draws from it alike.
    target._pBlob.reset();
    auto pBlob = std::make_unique<CLargeBlob>(CId(BLOB_ID_TYPE, _iNextBlobNumber++),
                                              static_cast<std::int32_t>(target._iMachineId));
    pBlob->SetSession(GetSession());
    if (_pView != nullptr)
        _pView->ShowTransferProgress(target._iMachineId, 0);
    pBlob->SetNameAndData(_sName, _iChecksum);
    pBlob->Send(_Compressed);
    // The first chunk goes out unasked; OnChunkReceived sends the following ones as answers come
    // in.
    pBlob->SendNextChunk();
    target._pBlob = std::move(pBlob);
    // The silence limit counts from this first chunk, not from the moment the machine was added.
    target._fHeard = Now();
}

void CSaveTransfer::AddMachine(std::uint32_t iMachineId)
{
    _aTargets.push_back(STarget{iMachineId, nullptr});
    // A machine that joins while the host holds a save is served at once. Setting _bTransferring
    // sends the host back into its wait, even if an earlier transfer had ended.
    if (IsHost() && HoldsSave())
    {
        SendTo(_aTargets.back());
        Line("TRANSERING_SAVE");
        _bTransferring = true;
    }
}

void CSaveTransfer::RemoveMachine(std::uint32_t iMachineId)
{
    for (auto it = _aTargets.begin(); it != _aTargets.end(); ++it)
        if (it->_iMachineId == iMachineId)
        {
            // Erasing invalidates the iterator, so the loop has to end here. The blob goes with
            // the entry, and the host no longer waits for this machine.
            _aTargets.erase(it);
            return;
        }
}

void CSaveTransfer::ForgetMachines() { _aTargets.clear(); }

// The machines stay listed and lose just their blobs, so the next SendSave reaches the same
// targets. The blob numbering runs on, which keeps new ids apart from earlier ones.
void CSaveTransfer::Reset()
{
    _Compressed = CByteBuffer();
    _sName = CString();
    _sPath = CString();
    _iChecksum = -1;
    _bOwnCopyMatches = false;
    _bTransferring = false;
    _bLoaded = false;
    _pReceiving.reset();
    for (STarget& target : _aTargets)
        target._pBlob.reset();
}

// ---- every machine

void CSaveTransfer::OnChunkReceived(std::int32_t iMachineId, float fProgress, bool bDone)
{
    const bool bHost = IsHost();
    for (STarget& target : _aTargets)
    {
        if (static_cast<std::int32_t>(target._iMachineId) != iMachineId)
            continue;
        // Comes before the blob test because a machine that is not the sender has entries without
        // blobs and still shows the others' progress.
        if (_pView != nullptr)
            _pView->ShowTransferProgress(target._iMachineId, Percent(fProgress));
        if (target._pBlob == nullptr)
            continue;
        // An answer restarts the silence limit, so a slow receiver is kept as long as its answers
        // keep coming.
        target._fHeard = Now();
        if (bDone)
            target._pBlob->MarkComplete();
        if (bHost)
            target._pBlob->SendNextChunk();
    }
}

// ---- the receiver

void CSaveTransfer::OnTransferStarted(CLargeBlob& blob)
{
    // A blob this machine sends is its entry's, not a reception.
    for (const STarget& target : _aTargets)
        if (target._pBlob.get() == &blob)
            return;
    // Ownership of the blob passes to _pReceiving here, so the caller must not delete it. The test
    // matters: resetting the pointer to the object it already holds would destroy that object
    // while it is in use.
    if (&blob != _pReceiving.get())
        _pReceiving.reset(&blob);
    // Only a bare name of the folder: a peer's name never reaches another path.
    if (!IsSafeSaveName(blob.GetName()))
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << "A transferred save's name was refused: " << blob.GetName() << std::endl;
        Line("LOAD_GAME_FAILED");
        _bTransferring = false;
        _bOwnCopyMatches = false;
        blob.MarkComplete();
        // The empty name together with the cleared _bTransferring is what Update looks for to
        // release the blob, which stays alive for the rest of this call.
        _sName = CString();
        return;
    }
    _sName = blob.GetName();
    _sPath = InFolder(_sName);
    const std::optional<std::int32_t> iOwn = FileChecksum(_sPath);
    _iChecksum = iOwn.value_or(-1);
    // blob.GetData() is the checksum the host sent along with the name. The presence of an own
    // file is tested separately, because the -1 stored for a missing file is also a possible
    // checksum.
    _bOwnCopyMatches = iOwn.has_value() && *iOwn == blob.GetData();
    if (_bOwnCopyMatches)
    {
        // Marked complete without any download, so the next Update goes on to FinishReception,
        // which loads the local file.
        blob.MarkComplete();
        blob.AnnounceDone();
        Line("LOADING_LOCAL_SAVE");
    }
    else
    {
        Line("TRANSERING_SAVE");
    }
    _bTransferring = true;
}

void CSaveTransfer::Update()
{
    if (!_bTransferring)
    {
        // A refused announcement's blob hears nothing more.
        if (_pReceiving != nullptr && _sName.IsEmpty())
            _pReceiving.reset();
        return;
    }
    if (IsHost())
        FinishHostWait();
    else if (_pReceiving != nullptr && _pReceiving->IsComplete())
        FinishReception();
}

void CSaveTransfer::FinishReception()
{
    if (CSession* pSession = GetSession())
        pSession->Update();
    // The conditions are tested again because the session's Update ran in between; a Reset during
    // it clears both.
    if (!_bTransferring || _pReceiving == nullptr)
        return;
    Busy(true);
    CGameState& state = GetGameState();
    if (_bOwnCopyMatches)
    {
        // Cleared before the load, so a load that fails is not started again by the next Update.
        _bTransferring = false;
        if (LoadGuarded([&] { return state.LoadFile(_sPath); }))
        {
            _bLoaded = true;
            Loaded();
        }
        else
        {
            // The view is told after a failed load too, since the reader may already have changed
            // part of the game state. _bLoaded is not set in that case.
            Loaded();
            Line("LOAD_GAME_FAILED");
        }
    }
    else
    {
        const CByteBuffer& received = _pReceiving->GetBuffer();
        Log(__FILE__, __LINE__) << "Received " << received.GetSize() << std::endl;
        CByteBuffer save;
        _bTransferring = false;
        // A failure here has not touched the game state, so the view gets the line without a call
        // of Loaded().
        if (!DecompressBuffer(received, save) || save.GetSize() == 0)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
                << "The transferred save " << _sName << " does not decompress" << std::endl;
            Line("LOAD_GAME_FAILED");
        }
        else if (!LoadGuarded([&] { return state.LoadFromBuffer(save); }))
        {
            Loaded();
            Line("LOAD_GAME_FAILED");
        }
        else
        {
            _bLoaded = true;
            Loaded();
            // The game is already loaded from memory at this point, so a failure to store it costs
            // only the local copy and not the transfer.
            _sStoredPath = StorePath(_sName, Checksum(save));
            try
            {
                // Thrown so that a missing name takes the same way as a failed write: a log line
                // and an empty _sStoredPath.
                if (_sStoredPath.IsEmpty())
                    throw CFileException(__LINE__, __FILE__, "no free name");
                CDiscFile file(_sStoredPath, CFile::_MODE_BINARY_, true, "");
                file.WriteData(save.GetData(), save.GetSize());
            }
            catch (const CException&)
            {
                Log(__FILE__, __LINE__) << "failed to store game locally" << std::endl;
                _sStoredPath = CString();
            }
            _pReceiving->AnnounceDone();
            Line("SAVE_TRANSFER_DONE");
        }
    }
    // Released last, because received refers to the buffer inside this blob.
    _pReceiving.reset();
    Busy(false);
}

void CSaveTransfer::DropSilentReceivers()
{
    CSession* pSession = GetSession();
    const double fNow = Now();
    // The iterator moves on only for entries that stay; for a removed one, erase already gives the
    // next.
    for (auto it = _aTargets.begin(); it != _aTargets.end();)
    {
        if (it->_pBlob == nullptr || it->_pBlob->IsComplete() || fNow - it->_fHeard < RECEIVER_TIMEOUT)
        {
            ++it;
            continue;
        }
        // Copied before the erase, after which the entry can no longer be read.
        const std::uint32_t iMachine = it->_iMachineId;
        Log(__FILE__, __LINE__) << "Machine " << iMachine << " took no part of the saved game for " << RECEIVER_TIMEOUT
                                << " s: it is removed and the others start" << std::endl;
        it = _aTargets.erase(it);
        Line("SAVE_TRANSFER_TIMEOUT");
        if (pSession == nullptr)
            continue;
        pSession->KickMachine(iMachine);
        const CPlayerRecord& player = GetGameState().FindPlayer(static_cast<std::int32_t>(iMachine));
        // FindPlayer returns a reference and cannot report a miss with null, so the record's
        // machine id is compared with the one asked for.
        if (player.GetMachineId() == static_cast<std::int32_t>(iMachine))
            pSession->PostCommand(new CAddPlayerCommand(player.GetName(), player.GetMachineId(), false));
    }
}

void CSaveTransfer::FinishHostWait()
{
    // Must come before the check below, or one silent machine would hold up the host and the
    // others without end.
    DropSilentReceivers();
    CSession* pSession = GetSession();
    const std::uint32_t iOwn = pSession != nullptr ? pSession->GetMachineId() : 0;
    // The host's own entry and entries without a blob do not count; one unfinished blob is enough
    // to wait for a later Update.
    for (const STarget& target : _aTargets)
        if (target._iMachineId != iOwn && target._pBlob != nullptr && !target._pBlob->IsComplete())
            return;
    _bTransferring = false;
    if (_bNothingSent)
        return;
    if (pSession != nullptr)
        pSession->Update();
    Busy(true);
    // The host loads the file from disc under the path it was sent from, and does so only when no
    // receiver is left unfinished.
    const bool bLoaded = LoadGuarded([&] { return GetGameState().LoadFile(_sPath); });
    Busy(false);
    if (bLoaded)
    {
        _bLoaded = true;
        Line("SAVE_TRANSFER_DONE");
        Line("SAVE_LOADED");
    }
    else
    {
        Line("LOAD_GAME_FAILED");
    }
    // Called after success and failure alike, once the result lines have been shown.
    Loaded();
}
