// Network games on the bundled world, in process: the save transfer of the set-up (both ends,
// its commands carried by hand between them), the set-up's player list, chat and session
// events on a session that keeps what is posted (the test executes it as every machine would),
// the connection view against hosts on 127.0.0.1 at ephemeral ports, and the in-game lobby.
// Nothing is sent to any other address.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bundledgame.h"
#include "command/addplayercommand.h"
#include "command/chatmessagecommand.h"
#include "command/commandsendercheck.h"
#include "command/loadgamecommand.h"
#include "command/loadgamestartcommand.h"
#include "command/playerconnectedcommand.h"
#include "command/resetgamecommand.h"
#include "command/setcontrollercommand.h"
#include "command/setdifficultycommand.h"
#include "command/startgamecommand.h"
#include "database/countrydatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/hostpath.h"
#include "foundation/textrequest.h"
#include "frontend/connectionview.h"
#include "frontend/frontend.h"
#include "frontend/frontendview.h"
#include "frontend/gamesetup.h"
#include "frontend/multiplayerentry.h"
#include "frontend/networkports.h"
#include "frontend/savetransfer.h"
#include "gamestate/chatbuffer.h"
#include "gamestate/gamestate.h"
#include "gui/checkbox.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "ingame/ingamelobby.h"
#include "loopbacknetwork.h"
#include "lobby/lobbycompression.h"
#include "lobby/systemmessage.h"
#include "render/graphics.h"
#include "session/chunkreceivedcommand.h"
#include "session/gameclient.h"
#include "session/gamehost.h"
#include "session/hostprobe.h"
#include "session/largeblob.h"
#include "session/netwait.h"
#include "session/networktransports.h"
#include "session/sendchunkcommand.h"
#include "session/starttransfercommand.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"

namespace fs = std::filesystem;

#ifdef QEV_GAME_DIR
namespace
{

[[maybe_unused]] const bool s_bGame = CBundledGame::Register(false);

CString Text(const char* pKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(pKey).GetString(GetQevSettings().GetLanguage());
}

std::string Localised(const char* pKey) { return Text(pKey).ToStdString(); }

std::string ReadWhole(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path SaveFolder() { return fs::path(CHostPath::GetUserFolder().CStr()) / "save games"; }

// Executes what was posted, in order, as every machine of the game would; what that posts is
// executed too.
void ExecuteAll(CList<CCommand*>& posted)
{
    for (int i = 0; i < 1000 && !posted.IsEmpty(); ++i)
    {
        CCommand* pCommand = posted.PopHead();
        if (pCommand->IsValid())
            pCommand->Execute();
        delete pCommand;
    }
}

template <typename T>
std::vector<T*> Of(const CList<CCommand*>& posted)
{
    std::vector<T*> apFound;
    for (CCommand* pCommand : posted)
        if (auto* p = dynamic_cast<T*>(pCommand))
            apFound.push_back(p);
    return apFound;
}

// Keeps what is posted, as CKeepingTransport; machine n (2 and up) is at 10.0.0.n, and the
// kicks are recorded.
class CAddressedTransport : public CKeepingTransport
{
public:
    using CKeepingTransport::CKeepingTransport;
    static std::uint32_t AddressOf(std::uint32_t iMachine) { return 0x0A000000u + iMachine; }
    std::uint32_t GetMachineAddress(std::uint32_t iMachine) override
    {
        return iMachine >= 2 ? AddressOf(iMachine) : 0xFFFFFFFFu;
    }
    void KickMachine(std::uint32_t iMachine) override { _aiKicked.push_back(iMachine); }
    std::vector<std::uint32_t> _aiKicked;
};

CNetTransport* CreateAddressedTransport(CSession& session, const CString&, std::uint32_t, std::uint32_t, std::uint32_t,
                                        std::uint32_t)
{
    return new CAddressedTransport(&session);
}

// A search that finds what the test says it finds.
class CScanTransport : public CKeepingTransport
{
public:
    using CKeepingTransport::CKeepingTransport;
    static CNetTransport* Create(CSession& session, const CString&, std::uint32_t, std::uint32_t, std::uint32_t,
                                 std::uint32_t)
    {
        return new CScanTransport(&session);
    }
    void StartGameSearch() override { _bSearching = true; }
    void StopGameSearch() override { _bSearching = false; }
    bool IsSearching() override { return _bSearching; }
    CList<CGameInfo>& FindLocalGames() override
    {
        _aFound.Clear();
        for (const CGameInfo& game : s_aFound)
            _aFound.AddTail(game);
        return _aFound;
    }
    static inline std::vector<CGameInfo> s_aFound;

private:
    bool _bSearching = false;
    CList<CGameInfo> _aFound;
};

// What the transfer tells its window.
struct SRecordingView : public CSaveTransferView
{
    void ShowTransferLine(const char* pKey) override { _asLines.push_back(pKey); }
    void ShowTransferProgress(std::uint32_t iMachine, int iPercent) override
    {
        _asProgress.push_back(std::to_string(iMachine) + ":" + std::to_string(iPercent));
    }
    void OnTransferLoaded() override { ++_iLoaded; }
    void SetBusy(bool) override {}
    std::vector<std::string> _asLines;
    std::vector<std::string> _asProgress;
    int _iLoaded = 0;
};

// ---- the save transfer

class SaveTransferTest : public CBundledGameTest
{
protected:
    void TearDown() override
    {
        _pTransfer.reset();
        CSession::SetTransportCreator(CSession::_MODE_CLIENT_, nullptr);
        CBundledGameTest::TearDown();
    }

    // A host session that keeps what is posted, with the machines 1 (itself) and 2.
    CList<CCommand*>& Host()
    {
        CList<CCommand*>& posted = KeepPostedCommands();
        _pTransfer = std::make_unique<CSaveTransfer>([this] { return _pApplication->GetSession(); }, &_view);
        _pTransfer->AddMachine(1);
        _pTransfer->AddMachine(2);
        return posted;
    }

    // A client session of machine 2 that keeps what is posted.
    CList<CCommand*>& Client()
    {
        CSession::SetTransportCreator(CSession::_MODE_CLIENT_, &CreateKeepingTransport);
        CSession* pSession = new CSession("C", "127.0.0.1", CSession::_MODE_CLIENT_, 5000, 8, 0, 0, CStringHolder("v"));
        pSession->SetMachineId(2);
        _pApplication->SetSession(pSession);
        _pTransfer = std::make_unique<CSaveTransfer>([this] { return _pApplication->GetSession(); }, &_view);
        return static_cast<CKeepingTransport&>(*pSession->GetTransport())._aPosted;
    }

    // The game's save of today under the name, and its bytes.
    static std::string MakeSave(const char* pStem)
    {
        EXPECT_TRUE(GetGameState().SaveGame(pStem));
        return ReadWhole(SaveFolder() / (std::string(pStem) + ".qev"));
    }

    // What a host posts for the bytes: the announcement and every chunk, under one blob id.
    static std::vector<std::unique_ptr<CCommand>> Announce(const CByteBuffer& compressed, const CString& sName,
                                                           std::int32_t iChecksum)
    {
        std::vector<std::unique_ptr<CCommand>> apCommands;
        CLargeBlob blob(CId(CSaveTransfer::BLOB_ID_TYPE, 0x20000), 2);
        blob.SetNameAndData(sName, iChecksum);
        const std::uint32_t iCount = (compressed.GetSize() + CLargeBlob::_CHUNK_SIZE_ - 1) / CLargeBlob::_CHUNK_SIZE_;
        apCommands.emplace_back(new CStartTransferCommand(static_cast<std::int32_t>(iCount), blob, 2, sName, iChecksum));
        for (std::uint32_t i = 0; i < iCount; ++i)
        {
            const std::uint32_t iBegin = i * CLargeBlob::_CHUNK_SIZE_;
            const std::uint32_t iEnd = std::min<std::uint32_t>(iBegin + CLargeBlob::_CHUNK_SIZE_, compressed.GetSize());
            apCommands.emplace_back(new CSendChunkCommand(compressed.GetRange(iBegin, iEnd), blob, 2));
        }
        return apCommands;
    }

    static CByteBuffer Bytes(const std::string& sText)
    {
        CByteBuffer bytes;
        bytes.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        return bytes;
    }

    SRecordingView _view;
    std::unique_ptr<CSaveTransfer> _pTransfer;
};

TEST_F(SaveTransferTest, APeersSaveNameIsOnlyEverABareNameOfTheSaveFolder)
{
    const struct
    {
        const char* pName;
        bool bSafe;
    } aCases[] = {{"a.qev", true},         {"Crusade 1605.qev", true}, {"b.qev.qev", true},   {"../x.qev", false},
                  {"..qev", false},        {"a/b.qev", false},         {"a\\b.qev", false},   {"c:x.qev", false},
                  {".hidden.qev", false},  {"x.txt", false},           {"qev", false},        {"", false},
                  {"x..y.qev", false},     {".qev", false},            {"xqev", false},
                  {"evil\n\x1b[31mred\x07.qev", false},                {"del\x7F.qev", false}};
    for (const auto& test : aCases)
        EXPECT_EQ(test.bSafe, CSaveTransfer::IsSafeSaveName(test.pName)) << test.pName;
    // The menu's bound: every name the menu takes can be sent.
    EXPECT_TRUE(CSaveTransfer::IsSafeSaveName(CString((std::string(124, 'a') + ".qev").c_str())));
    EXPECT_FALSE(CSaveTransfer::IsSafeSaveName(CString((std::string(125, 'a') + ".qev").c_str())));
    // The checksum tells files apart that a byte sum would not.
    EXPECT_NE(CSaveTransfer::Checksum(Bytes("ab")), CSaveTransfer::Checksum(Bytes("ba")));
    EXPECT_EQ(static_cast<std::int32_t>(0xCBF43926u), CSaveTransfer::Checksum(Bytes("123456789")));
    EXPECT_EQ(0, CSaveTransfer::Percent(-1.0f));
    EXPECT_EQ(49, CSaveTransfer::Percent(0.499f));
    EXPECT_EQ(100, CSaveTransfer::Percent(2.0f));
}

// The host announces the compressed save to every other machine, sends one chunk per
// acknowledgement, and loads its own file once every machine has the save.
TEST_F(SaveTransferTest, TheHostSendsAChunkPerAcknowledgementAndLoadsItsOwnFileWhenAllHaveIt)
{
    const std::string sSave = MakeSave("crusade");
    CList<CCommand*>& posted = Host();
    ASSERT_TRUE(_pTransfer->SendSave("crusade.qev"));
    EXPECT_TRUE(_pTransfer->IsTransferring());
    EXPECT_EQ(nullptr, _pTransfer->FindBlob(1)) << "the host sent itself the save";
    const CLargeBlob* pBlob = _pTransfer->FindBlob(2);
    ASSERT_NE(nullptr, pBlob);
    const std::vector<CStartTransferCommand*> apStarts = Of<CStartTransferCommand>(posted);
    ASSERT_EQ(1u, apStarts.size());
    EXPECT_EQ(CSaveTransfer::Checksum(Bytes(sSave)), _pTransfer->GetSaveChecksum());
    EXPECT_EQ(1u, Of<CSendChunkCommand>(posted).size());
    const int iChunks = pBlob->GetChunkCount();
    ASSERT_GT(iChunks, 1) << "the save compressed into one chunk: the test shows no acknowledgement";
    EXPECT_EQ((std::vector<std::string>{"TRANSERING_SAVE"}), _view._asLines);

    // Every acknowledgement of machine 2 brings the next chunk; the last one none.
    for (int i = 1; i < iChunks; ++i)
        _pTransfer->OnChunkReceived(2, static_cast<float>(i) / static_cast<float>(iChunks), false);
    EXPECT_EQ(static_cast<std::size_t>(iChunks), Of<CSendChunkCommand>(posted).size());
    _pTransfer->OnChunkReceived(2, 1.0f, false);
    EXPECT_EQ(static_cast<std::size_t>(iChunks), Of<CSendChunkCommand>(posted).size());
    _pTransfer->Update();
    EXPECT_TRUE(_pTransfer->IsTransferring()) << "the host stopped waiting before machine 2 said it was done";
    _pTransfer->OnChunkReceived(2, 1.0f, true);
    _pTransfer->Update();
    EXPECT_FALSE(_pTransfer->IsTransferring());
    EXPECT_TRUE(_pTransfer->HasLoadedSave());
    EXPECT_EQ((std::vector<std::string>{"TRANSERING_SAVE", "SAVE_TRANSFER_DONE", "SAVE_LOADED"}), _view._asLines);
    EXPECT_EQ("2:100", _view._asProgress.back());

    // A machine that joins later gets a blob of its own and the line once more.
    _pTransfer->AddMachine(3);
    ASSERT_NE(nullptr, _pTransfer->FindBlob(3));
    EXPECT_EQ(2u, Of<CStartTransferCommand>(posted).size());
    EXPECT_EQ("TRANSERING_SAVE", _view._asLines.back());
    // Its leaving ends the wait for it.
    _pTransfer->RemoveMachine(3);
    _pTransfer->Update();
    EXPECT_FALSE(_pTransfer->IsTransferring());
}

// The host waits for every other machine, wherever its own row is in the list, and sends
// itself nothing.
TEST_F(SaveTransferTest, TheHostWaitsForEveryOtherMachineWhereverItsOwnRowIs)
{
    MakeSave("order");
    const std::vector<std::uint32_t> aaiOrders[] = {{1, 2, 3}, {2, 1, 3}, {2, 3, 1}};
    for (const std::vector<std::uint32_t>& aiOrder : aaiOrders)
    {
        _pTransfer.reset();
        KeepPostedCommands();
        _pTransfer = std::make_unique<CSaveTransfer>([this] { return _pApplication->GetSession(); }, &_view);
        for (std::uint32_t iMachine : aiOrder)
            _pTransfer->AddMachine(iMachine);
        ASSERT_TRUE(_pTransfer->SendSave("order.qev"));
        EXPECT_EQ(nullptr, _pTransfer->FindBlob(1)) << aiOrder[0] << aiOrder[1] << aiOrder[2];
        for (std::uint32_t iMachine : {2u, 3u})
        {
            _pTransfer->Update();
            EXPECT_TRUE(_pTransfer->IsTransferring()) << "machine " << iMachine << " was not waited for, order "
                                                      << aiOrder[0] << aiOrder[1] << aiOrder[2];
            _pTransfer->OnChunkReceived(static_cast<std::int32_t>(iMachine), 1.0f, true);
        }
        _pTransfer->Update();
        EXPECT_FALSE(_pTransfer->IsTransferring()) << aiOrder[0] << aiOrder[1] << aiOrder[2];
        EXPECT_TRUE(_pTransfer->HasLoadedSave()) << aiOrder[0] << aiOrder[1] << aiOrder[2];
    }
}

// A receiver that acknowledges nothing, or stops after three chunks, holds the start no longer
// than the time-out: the host says so, kicks it, removes its player and loads the save once
// the others have it; a receiver that is slow but goes on is waited for.
TEST_F(SaveTransferTest, ASilentReceiverIsTimedOutAndTheOthersStart)
{
    MakeSave("silent");
    for (const int iSilentAfter : {0, 3})
    {
        SCOPED_TRACE(iSilentAfter);
        _view = SRecordingView();
        CList<CCommand*>& posted = Host();
        _pTransfer->AddMachine(3);
        double fNow = 1000.0;
        _pTransfer->SetClock([&fNow] { return fNow; });
        GetGameState().ClearPlayers();
        GetGameState().AddPlayer(CPlayerRecord("Bob", 2, CCountryTag(), false));
        GetGameState().AddPlayer(CPlayerRecord("Cid", 3, CCountryTag(), false));
        ASSERT_TRUE(_pTransfer->SendSave("silent.qev"));
        const int iChunks = _pTransfer->FindBlob(2)->GetChunkCount();
        ASSERT_GT(iChunks, iSilentAfter);
        // Bob's machine takes its first chunks, then nothing; Cid's takes one a little under
        // the time-out apart.
        for (int i = 1; i <= iSilentAfter; ++i)
            _pTransfer->OnChunkReceived(2, static_cast<float>(i) / static_cast<float>(iChunks), false);
        for (int i = 1; i <= iChunks; ++i)
        {
            fNow += CSaveTransfer::RECEIVER_TIMEOUT - 1.0;
            _pTransfer->OnChunkReceived(3, static_cast<float>(i) / static_cast<float>(iChunks), i == iChunks);
            _pTransfer->Update();
            if (i < iChunks)
                ASSERT_TRUE(_pTransfer->IsTransferring()) << i;
        }
        EXPECT_FALSE(_pTransfer->IsTransferring());
        EXPECT_TRUE(_pTransfer->HasLoadedSave());
        EXPECT_EQ(nullptr, _pTransfer->FindBlob(2));
        EXPECT_EQ((std::vector<std::string>{"TRANSERING_SAVE", "SAVE_TRANSFER_TIMEOUT", "SAVE_TRANSFER_DONE", "SAVE_LOADED"}),
                  _view._asLines);
        const std::vector<CAddPlayerCommand*> apRemoved = Of<CAddPlayerCommand>(posted);
        ASSERT_EQ(1u, apRemoved.size());
        EXPECT_EQ("Bob", apRemoved.front()->GetName().ToStdString());
        EXPECT_FALSE(apRemoved.front()->IsAdd());
        EXPECT_FALSE(Localised("SAVE_TRANSFER_TIMEOUT").empty());
        EXPECT_NE("SAVE_TRANSFER_TIMEOUT", Localised("SAVE_TRANSFER_TIMEOUT"));
        _pTransfer.reset();
    }
}

// A host refuses to send what no receiver would take, and what it cannot read.
TEST_F(SaveTransferTest, TheHostSendsNothingForAnUnsafeNameOrAMissingFile)
{
    MakeSave("plain");
    CList<CCommand*>& posted = Host();
    for (const char* pName : {"../plain.qev", "missing.qev"})
    {
        EXPECT_FALSE(_pTransfer->SendSave(pName)) << pName;
        EXPECT_EQ("COMPRESS_ERROR", _view._asLines.back()) << pName;
    }
    EXPECT_EQ(0, posted.GetCount());
    EXPECT_FALSE(_pTransfer->IsTransferring());
}

// A receiver without the file gathers the chunks, loads the save and stores the host's
// bytes; one with a different file of that name keeps it and stores the save beside it.
TEST_F(SaveTransferTest, AReceiverLoadsTheSentSaveAndStoresItWithoutOverwritingAnotherFile)
{
    const std::string sSave = MakeSave("sent");
    CByteBuffer compressed;
    ASSERT_TRUE(CompressBuffer(Bytes(sSave), compressed));
    fs::remove(SaveFolder() / "sent.qev");
    std::ofstream(SaveFolder() / "sent.qev", std::ios::binary) << "mine";
    const std::int32_t iChecksum = CSaveTransfer::Checksum(Bytes(sSave));
    std::vector<std::unique_ptr<CCommand>> apCommands = Announce(compressed, "sent.qev", iChecksum);
    GetGameState().SetDate(CDate("1500.1.1"));

    CList<CCommand*>& posted = Client();
    for (std::unique_ptr<CCommand>& pCommand : apCommands)
    {
        ASSERT_TRUE(pCommand->IsValid());
        pCommand->Execute();
    }
    ASSERT_NE(nullptr, _pTransfer->GetReceivingBlob());
    EXPECT_TRUE(_pTransfer->GetReceivingBlob()->IsComplete());
    EXPECT_EQ(static_cast<std::size_t>(apCommands.size() - 1), Of<CChunkReceivedCommand>(posted).size());
    _pTransfer->Update();
    EXPECT_TRUE(_pTransfer->HasLoadedSave());
    EXPECT_EQ(1, _view._iLoaded);
    EXPECT_EQ((std::vector<std::string>{"TRANSERING_SAVE", "SAVE_TRANSFER_DONE"}), _view._asLines);
    EXPECT_EQ("1453.5.30", GetGameState().GetDate().ToString().ToStdString());
    EXPECT_EQ("mine", ReadWhole(SaveFolder() / "sent.qev"));
    EXPECT_EQ("save games\\sent (1).qev", _pTransfer->GetStoredPath().ToStdString());
    EXPECT_TRUE(ReadWhole(SaveFolder() / "sent (1).qev") == sSave);
    // The last acknowledgement says done.
    const std::vector<CChunkReceivedCommand*> apAcks = Of<CChunkReceivedCommand>(posted);
    ASSERT_FALSE(apAcks.empty());
    EXPECT_TRUE(apAcks.back()->IsAnnounceDone());
    // The same file again finds its own copy and stores nothing new.
    EXPECT_EQ("save games\\sent (1).qev", CSaveTransfer::StorePath("sent.qev", iChecksum).ToStdString());
}

// A receiver whose own file is the host's loads it at once and needs no chunk; a refused name
// and bytes that do not decompress load nothing and announce nothing.
TEST_F(SaveTransferTest, AReceiverUsesItsOwnCopyAndRefusesUnsafeNamesAndDamagedBytes)
{
    const std::string sSave = MakeSave("own");
    CByteBuffer compressed;
    ASSERT_TRUE(CompressBuffer(Bytes(sSave), compressed));
    const std::int32_t iChecksum = CSaveTransfer::Checksum(Bytes(sSave));
    {
        std::vector<std::unique_ptr<CCommand>> apCommands = Announce(compressed, "own.qev", iChecksum);
        CList<CCommand*>& posted = Client();
        apCommands.front()->Execute();
        EXPECT_EQ("LOADING_LOCAL_SAVE", _view._asLines.back());
        ASSERT_EQ(1u, Of<CChunkReceivedCommand>(posted).size());
        EXPECT_TRUE(Of<CChunkReceivedCommand>(posted).front()->IsAnnounceDone());
        _pTransfer->Update();
        EXPECT_TRUE(_pTransfer->HasLoadedSave());
        EXPECT_FALSE(fs::exists(SaveFolder() / "own (1).qev"));
        _pTransfer.reset();
    }
    const struct
    {
        const char* pName;
        bool bDamaged;
    } aCases[] = {{"../own.qev", false}, {"a/own.qev", false}, {"..qev", false}, {"bad.qev", true}};
    for (const auto& test : aCases)
    {
        CByteBuffer bytes = compressed;
        if (test.bDamaged)
            bytes = compressed.GetRange(0, compressed.GetSize() / 2);
        std::vector<std::unique_ptr<CCommand>> apCommands = Announce(bytes, test.pName, iChecksum + 1);
        _view = SRecordingView();
        CList<CCommand*>& posted = Client();
        for (std::unique_ptr<CCommand>& pCommand : apCommands)
            pCommand->Execute();
        _pTransfer->Update();
        EXPECT_FALSE(_pTransfer->HasLoadedSave()) << test.pName;
        EXPECT_EQ("LOAD_GAME_FAILED", _view._asLines.back()) << test.pName;
        for (CChunkReceivedCommand* pAck : Of<CChunkReceivedCommand>(posted))
            EXPECT_FALSE(pAck->IsAnnounceDone()) << test.pName;
        _pTransfer.reset();
    }
    EXPECT_FALSE(fs::exists(SaveFolder().parent_path() / "own.qev"));
    EXPECT_FALSE(fs::exists(SaveFolder() / "bad.qev"));
}

// Bytes of a linear congruential sequence, which bzip2 does not shrink.
std::string NoiseBytes(std::uint32_t iSeed, std::uint32_t iLength)
{
    std::string sBytes(iLength, '\0');
    for (char& c : sBytes)
    {
        iSeed = iSeed * 1664525u + 1013904223u;
        c = static_cast<char>(iSeed >> 24);
    }
    return sBytes;
}

// The chunks are 2048 bytes: a compressed save of exactly 2048 bytes goes in one chunk, one of
// 2049 bytes in two, the second holding the last byte; together they are the compressed save.
TEST_F(SaveTransferTest, ACompressedSaveOf2048BytesIsOneChunkAndOneOf2049BytesIsTwo)
{
    const struct
    {
        std::uint32_t iCompressed;
        std::uint32_t iNoiseLength;     // noise bytes that compress to that size
        std::vector<std::uint32_t> aiChunks;
    } aCases[] = {{2048, 1641, {2048}}, {2049, 1640, {2048, 1}}};
    fs::create_directories(SaveFolder());
    for (const auto& test : aCases)
    {
        const std::string sFile = NoiseBytes(1, test.iNoiseLength);
        std::ofstream(SaveFolder() / "sized.qev", std::ios::binary | std::ios::trunc) << sFile;
        CByteBuffer compressed;
        ASSERT_TRUE(CompressBuffer(Bytes(sFile), compressed));
        ASSERT_EQ(test.iCompressed, compressed.GetSize()) << "the fixture's noise compresses to another size";
        _view = SRecordingView();
        _pTransfer.reset();
        CList<CCommand*>& posted = Host();
        ASSERT_TRUE(_pTransfer->SendSave("sized.qev")) << test.iCompressed;
        const CLargeBlob* pBlob = _pTransfer->FindBlob(2);
        ASSERT_NE(nullptr, pBlob);
        EXPECT_EQ(static_cast<std::int32_t>(test.aiChunks.size()), pBlob->GetChunkCount()) << test.iCompressed;
        const std::vector<CStartTransferCommand*> apStarts = Of<CStartTransferCommand>(posted);
        ASSERT_EQ(1u, apStarts.size());
        EXPECT_EQ(static_cast<std::int32_t>(test.aiChunks.size()), apStarts.front()->GetChunkCount());
        for (std::size_t i = 1; i <= test.aiChunks.size(); ++i)
            _pTransfer->OnChunkReceived(2, static_cast<float>(i) / static_cast<float>(test.aiChunks.size()), false);
        std::vector<std::uint32_t> aiSent;
        std::string sSent;
        for (CSendChunkCommand* pChunk : Of<CSendChunkCommand>(posted))
        {
            aiSent.push_back(pChunk->GetChunk().GetSize());
            sSent.append(reinterpret_cast<const char*>(pChunk->GetChunk().GetData()), pChunk->GetChunk().GetSize());
        }
        EXPECT_EQ(test.aiChunks, aiSent) << test.iCompressed;
        EXPECT_TRUE(sSent == std::string(reinterpret_cast<const char*>(compressed.GetData()), compressed.GetSize()))
            << test.iCompressed;
    }
}

// A receiver's file of the save's name with the same byte sum but other bytes is not the
// host's save: the chunks are taken, the host's save is loaded and stored beside that file.
TEST_F(SaveTransferTest, AFileOfTheSameByteSumButOtherBytesGetsTheTransfer)
{
    const std::string sSave = MakeSave("same");
    std::string sMine = sSave;
    const std::size_t iDate = sMine.find("1453.5.30");
    ASSERT_NE(std::string::npos, iDate);
    std::swap(sMine[iDate + 7], sMine[iDate + 8]);
    const auto sum = [](const std::string& sBytes) {
        std::uint32_t iSum = 0;
        for (const char c : sBytes)
            iSum += static_cast<unsigned char>(c);
        return iSum;
    };
    ASSERT_NE(sSave, sMine);
    ASSERT_EQ(sum(sSave), sum(sMine));
    std::ofstream(SaveFolder() / "same.qev", std::ios::binary | std::ios::trunc) << sMine;
    CByteBuffer compressed;
    ASSERT_TRUE(CompressBuffer(Bytes(sSave), compressed));
    std::vector<std::unique_ptr<CCommand>> apCommands =
        Announce(compressed, "same.qev", CSaveTransfer::Checksum(Bytes(sSave)));
    GetGameState().SetDate(CDate("1500.1.1"));

    CList<CCommand*>& posted = Client();
    for (std::unique_ptr<CCommand>& pCommand : apCommands)
        pCommand->Execute();
    ASSERT_FALSE(_view._asLines.empty());
    EXPECT_EQ("TRANSERING_SAVE", _view._asLines.front());
    EXPECT_EQ(apCommands.size() - 1, Of<CChunkReceivedCommand>(posted).size()) << "not every chunk was taken";
    _pTransfer->Update();
    EXPECT_TRUE(_pTransfer->HasLoadedSave());
    EXPECT_EQ("1453.5.30", GetGameState().GetDate().ToString().ToStdString());
    EXPECT_TRUE(ReadWhole(SaveFolder() / "same.qev") == sMine);
    EXPECT_EQ("save games\\same (1).qev", _pTransfer->GetStoredPath().ToStdString());
    EXPECT_TRUE(ReadWhole(SaveFolder() / "same (1).qev") == sSave);
}

// ---- the set-up of a network game

class NetworkSetupTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        CSession::SetTransportCreator(CSession::_MODE_HOST_, &CreateAddressedTransport);
        _pApplication->SetSession(
            new CSession("S", "127.0.0.1", CSession::_MODE_HOST_, 5000, 8, 0, 0, CStringHolder("v")));
        _pPosted = &Transport()._aPosted;
        CFrontEndView::SetSetupMode(1);
        _pFrontEnd = new CFrontEnd(g_pGraphics, CGuiManager::GetInstance(), _pApplication);
        _pFrontEnd->Attach(&_mouse, &_keyboard);
        _pFrontEnd->Init();
        _pFrontEnd->SetConnectInfo(CGameLaunchInfo("Ann", CGameInfo(), true));
        _pFrontEnd->PreparePanel(CFrontEnd::_PANEL_GAME_SETUP_);
        _pFrontEnd->ShowPanel(CFrontEnd::_PANEL_GAME_SETUP_);
    }

    void TearDown() override
    {
        _pFrontEnd->Exit();
        delete _pFrontEnd;
        CFrontEndView::SetSetupMode(0);
        CBundledGameTest::TearDown();
    }

    CGameSetup& Setup() const { return *dynamic_cast<CGameSetup*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_GAME_SETUP_)); }
    CSession* Session() const { return _pApplication->GetSession(); }
    CAddressedTransport& Transport() const { return static_cast<CAddressedTransport&>(*Session()->GetTransport()); }

    std::vector<std::string> Chat() const
    {
        std::vector<std::string> asLines;
        for (const CString& sLine : Setup().GetChatLines())
            asLines.push_back(sLine.ToStdString());
        return asLines;
    }

    CList<CCommand*>* _pPosted = nullptr;
    CNullMouse _mouse;
    CNullKeyboard _keyboard;
    CFrontEnd* _pFrontEnd = nullptr;
};

// The host's own row has no buttons, another player's has kick and ban; a pick replaces the
// country in the row's text; a kick removes the player on every machine and says so.
TEST_F(NetworkSetupTest, ThePlayerListShowsPicksAndTheHostKicksAPlayer)
{
    // Entering posted this machine's player and the host's difficulty.
    ASSERT_EQ(1u, Of<CAddPlayerCommand>(*_pPosted).size());
    EXPECT_EQ(1u, Of<CSetDifficultyCommand>(*_pPosted).size());
    EXPECT_EQ("Ann", GetQevSettings().GetLastPlayer().ToStdString());
    ExecuteAll(*_pPosted);
    Session()->PostCommand(new CAddPlayerCommand("Bob", 7, true));
    ExecuteAll(*_pPosted);
    const std::vector<CMultiplayerEntry*> apRows = Setup().GetPlayerRows();
    ASSERT_EQ(2u, apRows.size());
    EXPECT_FALSE(apRows[0]->HasButtons());
    EXPECT_EQ(nullptr, apRows[0]->GetKickButton());
    EXPECT_TRUE(apRows[1]->HasButtons());
    ASSERT_NE(nullptr, apRows[1]->GetKickButton());
    ASSERT_NE(nullptr, apRows[1]->GetBanButton());
    EXPECT_EQ("Bob", apRows[1]->GetNameText().ToStdString());
    const std::vector<std::string> asChat = Chat();
    CText joined = CTextRequest(__FILE__, __LINE__).GetText("PLR_CONNECT");
    joined.SetArgument("NAME", CString("Bob"));
    EXPECT_EQ(joined.GetString(GetQevSettings().GetLanguage()).ToStdString(), asChat.back());
    EXPECT_NE(asChat.end(), std::find(asChat.begin(), asChat.end(),
                                      Localised("FE_DIFFICULTY") + " " + Localised(DifficultyToText(GetQevSettings().GetDifficulty()).ToStdString().c_str())));

    // Two picks: the text names the latest country only.
    const CCountryTag france = GetCountryDatabase()->FindTag("FRA");
    const CCountryTag sweden = GetCountryDatabase()->FindTag("SWE");
    for (const CCountryTag& tag : {france, sweden})
    {
        Session()->PostCommand(new CSetControllerCommand(tag, CCountryTag(), 7));
        ExecuteAll(*_pPosted);
    }
    EXPECT_EQ("Bob (" + sweden.GetName().ToStdString() + ")", apRows[1]->GetNameText().ToStdString());
    EXPECT_EQ("Ann", apRows[0]->GetNameText().ToStdString());

    Click(apRows[1]->GetKickButton());
    ASSERT_EQ(1u, Of<CAddPlayerCommand>(*_pPosted).size());
    EXPECT_EQ(1u, Of<CChatMessageCommand>(*_pPosted).size());
    ExecuteAll(*_pPosted);
    ASSERT_EQ(1u, Setup().GetPlayerRows().size());
    EXPECT_EQ(1, GetGameState().GetPlayers().GetCount());
    CText kicked = CTextRequest(__FILE__, __LINE__).GetText("PLAYER_KICKED");
    kicked.SetArgument("NAME", CString("Bob"));
    EXPECT_EQ(kicked.GetString(GetQevSettings().GetLanguage()).ToStdString(), Chat().back());
    EXPECT_EQ("", ErrorLines());
}

// A typed line reaches every machine's chat through the command, the input is emptied at
// once; the 101st line pushes the oldest out; a peer's long line is cut.
TEST_F(NetworkSetupTest, TheChatSendsTypedLinesAndKeepsTheLastHundred)
{
    ExecuteAll(*_pPosted);
    CGuiEditBox* pEdit = Setup().GetWindow()->FindEditBox("lobby_chat_edit");
    ASSERT_NE(nullptr, pEdit);
    pEdit->SetText("hello all");
    Setup().OnChatEnter();
    EXPECT_EQ("", pEdit->GetRawText().ToStdString());
    ASSERT_EQ(1u, Of<CChatMessageCommand>(*_pPosted).size());
    ExecuteAll(*_pPosted);
    EXPECT_EQ("Ann> hello all", Chat().back());

    for (int i = 0; i < 120; ++i)
        Setup().GetChatBuffer()->AddMessage(CSystemMessage(CString(("line " + std::to_string(i)).c_str())));
    const std::vector<std::string> asChat = Chat();
    ASSERT_EQ(static_cast<std::size_t>(CGameSetup::CHAT_LINE_LIMIT), asChat.size());
    EXPECT_EQ("line 20", asChat.front());
    EXPECT_EQ("line 119", asChat.back());
    Setup().GetChatBuffer()->AddMessage(CSystemMessage(CString(std::string(2000, 'x').c_str())));
    EXPECT_EQ(std::size_t{500}, Chat().back().size());
}

// The session's events: a lost machine's player goes on every machine with a line, one
// without a record changes nothing, the host's loss shows once, a kick shows its notice
// whose button leaves the set-up, and an unknown event is an error line.
TEST_F(NetworkSetupTest, SessionEventsRemoveLostPlayersReportTheHostsLossOnceAndTheKick)
{
    ExecuteAll(*_pPosted);
    Session()->PostCommand(new CAddPlayerCommand("Bob", 7, true));
    ExecuteAll(*_pPosted);
    Session()->AddMachine(7);
    Session()->AddMachine(9);
    Session()->RemoveMachine(7);
    Session()->RemoveMachine(9);
    Setup().OnSessionEvent(CSessionListener::_EVENT_MACHINE_LOST_);
    ASSERT_EQ(1u, Of<CAddPlayerCommand>(*_pPosted).size()) << "machine 9 has no player and was removed all the same";
    ExecuteAll(*_pPosted);
    EXPECT_EQ(1u, Setup().GetPlayerRows().size());
    EXPECT_EQ(Localised("LOST_PLR") + " Bob", Chat().back());
    EXPECT_TRUE(Session()->TakeLostMachines().IsEmpty());

    // The host's loss follows the server's and says nothing of its own.
    for (std::int32_t iEvent : {0, 6, 8, 11})
        Setup().OnSessionEvent(iEvent);
    EXPECT_EQ(0, _pPosted->GetCount());
    Setup().OnSessionEvent(CSessionListener::_EVENT_SERVER_LOST_);
    Setup().OnSessionEvent(CSessionListener::_EVENT_SERVER_LOST_);
    const std::vector<std::string> asChat = Chat();
    EXPECT_EQ(1, std::count(asChat.begin(), asChat.end(), Localised("SERVER_LOST")));
    EXPECT_FALSE(Setup().IsConnected());
    EXPECT_EQ("", ErrorLines());
    Setup().OnSessionEvent(42);
    EXPECT_NE(std::string::npos, ErrorLines().find("Unhandled network notification 42"));

    Setup().OnSessionEvent(CSessionListener::_EVENT_KICKED_);
    EXPECT_EQ(Localised("YOUKICKED"), Chat().back());
    ASSERT_EQ(1u, _pFrontEnd->GetNotices().size());
    Click(_pFrontEnd->GetNotices().front()->FindButton("AgreeButton"));
    EXPECT_TRUE(_pFrontEnd->GetNotices().empty());
    EXPECT_EQ(CFrontEnd::_PANEL_MAIN_MENU_, _pFrontEnd->GetCurrentPanel());
    EXPECT_EQ("InitialSession", Session()->GetName().ToStdString());
    EXPECT_EQ(0, GetGameState().GetPlayers().GetCount());
}

// resetgame on a network set-up: the start date again, no save, the line.
TEST_F(NetworkSetupTest, AResetForgetsTheSaveAndSaysSo)
{
    ExecuteAll(*_pPosted);
    GetGameState().SetDate(CDate("1600.1.1"));
    Setup().Reset();
    EXPECT_EQ("1453.5.30", GetGameState().GetDate().ToString().ToStdString());
    EXPECT_TRUE(Setup().GetChosenSave().IsEmpty());
    EXPECT_FALSE(Setup().GetTransfer()->HoldsSave());
    EXPECT_EQ(Localised("REVERT_SAVE_CAL"), Chat().back());
}

// The host bans a player: the machine's address enters the ban list, the machine is kicked and
// the player goes on every machine with the ban's line; a kick bans nobody.
TEST_F(NetworkSetupTest, ABanPutsTheAddressInTheBanListAndAKickDoesNot)
{
    ExecuteAll(*_pPosted);
    Session()->PostCommand(new CAddPlayerCommand("Bob", 7, true));
    Session()->PostCommand(new CAddPlayerCommand("Cid", 8, true));
    ExecuteAll(*_pPosted);
    std::vector<CMultiplayerEntry*> apRows = Setup().GetPlayerRows();
    ASSERT_EQ(3u, apRows.size());
    ASSERT_EQ("Bob", apRows[1]->GetNameText().ToStdString());
    Click(apRows[1]->GetBanButton());
    EXPECT_TRUE(Session()->IsBanned(CAddressedTransport::AddressOf(7)));
    EXPECT_FALSE(Session()->IsBanned(CAddressedTransport::AddressOf(8)));
    EXPECT_EQ((std::vector<std::uint32_t>{7}), Transport()._aiKicked);
    ASSERT_EQ(1u, Of<CAddPlayerCommand>(*_pPosted).size());
    ExecuteAll(*_pPosted);
    apRows = Setup().GetPlayerRows();
    ASSERT_EQ(2u, apRows.size());
    EXPECT_EQ("Cid", apRows[1]->GetNameText().ToStdString());
    EXPECT_EQ(2, GetGameState().GetPlayers().GetCount());
    CText banned = CTextRequest(__FILE__, __LINE__).GetText("PLAYER_BANNED");
    banned.SetArgument("NAME", CString("Bob"));
    EXPECT_EQ(banned.GetString(GetQevSettings().GetLanguage()).ToStdString(), Chat().back());

    Click(apRows[1]->GetKickButton());
    EXPECT_FALSE(Session()->IsBanned(CAddressedTransport::AddressOf(8)));
    EXPECT_EQ((std::vector<std::uint32_t>{7, 8}), Transport()._aiKicked);
    ExecuteAll(*_pPosted);
    EXPECT_EQ(1u, Setup().GetPlayerRows().size());
    EXPECT_EQ("", ErrorLines());
}

// Back to a new game after a loaded save: the set-up posts resetgame, and its execution brings
// the start date back, forgets the save and says so.
TEST_F(NetworkSetupTest, TheNewGameTabAfterALoadedSaveSendsResetgameWhichForgetsTheSave)
{
    ExecuteAll(*_pPosted);
    GetGameState().SetDate(CDate("1600.1.1"));
    ASSERT_TRUE(GetGameState().SaveGame("later"));
    ASSERT_TRUE(Setup().GetTransfer()->SendSave("later.qev"));
    Setup().Update();
    ASSERT_TRUE(Setup().GetTransfer()->HasLoadedSave());
    ASSERT_TRUE(GetGameState().IsLoadedGame());
    ASSERT_EQ("1600.1.1", GetGameState().GetDate().ToString().ToStdString());
    ExecuteAll(*_pPosted);

    Setup().ShowNewGameTab();
    ASSERT_EQ(1u, Of<CResetGameCommand>(*_pPosted).size());
    EXPECT_EQ("1600.1.1", GetGameState().GetDate().ToString().ToStdString()) << "the window reset the game itself";
    ExecuteAll(*_pPosted);
    EXPECT_EQ("1453.5.30", GetGameState().GetDate().ToString().ToStdString());
    EXPECT_TRUE(Setup().GetChosenSave().IsEmpty());
    EXPECT_FALSE(Setup().GetTransfer()->HoldsSave());
    EXPECT_EQ(Localised("REVERT_SAVE_CAL"), Chat().back());
}

// A peer's stray loadgame or loadgamestart is logged and changes nothing: the host keeps the
// save it holds for late joiners, no transfer starts that no blob would end, the game stays.
TEST_F(NetworkSetupTest, AStrayLoadGameOrLoadGameStartIsLoggedAndIgnored)
{
    ExecuteAll(*_pPosted);
    ASSERT_TRUE(GetGameState().SaveGame("held"));
    ASSERT_TRUE(Setup().GetTransfer()->SendSave("held.qev"));
    // The host alone waits for nobody: it loads on the next frame.
    Setup().Update();
    ASSERT_FALSE(Setup().GetTransfer()->IsTransferring());
    ASSERT_TRUE(Setup().GetTransfer()->HasLoadedSave());
    ASSERT_TRUE(Setup().GetTransfer()->HoldsSave());
    const std::string sDate = GetGameState().GetDate().ToString().ToStdString();
    const std::vector<std::string> asChat = Chat();

    CByteBuffer game;
    game.Append("garbage", 7);
    Session()->PostCommand(new CLoadGameCommand(game));
    Session()->PostCommand(new CLoadGameStartCommand());
    ExecuteAll(*_pPosted);
    Setup().Update();
    EXPECT_FALSE(Setup().GetTransfer()->IsTransferring());
    EXPECT_TRUE(Setup().GetTransfer()->HoldsSave());
    EXPECT_EQ("held.qev", Setup().GetTransfer()->GetSaveName().ToStdString());
    EXPECT_EQ(sDate, GetGameState().GetDate().ToString().ToStdString());
    EXPECT_EQ(asChat, Chat());
    EXPECT_EQ(0, _pPosted->GetCount());
    const std::string sLog = LogText();
    EXPECT_NE(std::string::npos, sLog.find("Ignored loadgame of 7 bytes")) << sLog;
    EXPECT_NE(std::string::npos, sLog.find("Ignored loadgamestart")) << sLog;
    EXPECT_EQ("", ErrorLines());
}

// ---- the connection view, against sessions on 127.0.0.1

class ConnectionViewTest : public CBundledGameTest
{
protected:
    void SetUp() override
    {
        CBundledGameTest::SetUp();
        _pNetwork = std::make_unique<CLoopbackNetwork>();
        _pFrontEnd = OpenMultiplayerMenu(_pApplication, &_mouse, &_keyboard);
    }

    void TearDown() override
    {
        _pFrontEnd->Exit();
        delete _pFrontEnd;
        _pHost.reset();
        _pNetwork.reset();
        CSession::SetTransportCreator(CSession::_MODE_CLIENT_, nullptr);
        CBundledGameTest::TearDown();
    }

    // The waits of new clients count instead of sleeping, and run the host of the test.
    void CountClientWaits()
    {
        _pNetwork->CountClientWaits([this]() {
            if (_pHost != nullptr)
                _pHost->Update();
        });
    }

    CMultiplayerConnectionView& View() const
    {
        return *dynamic_cast<CMultiplayerConnectionView*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_CONNECTION_));
    }

    void Frame()
    {
        Advance(0.05);
        _pFrontEnd->Update();
        if (_pHost != nullptr)
            _pHost->Update();
    }

    void Type(CWindow* pWindow, const char* pName, const char* pText)
    {
        CGuiEditBox* pEdit = pWindow->FindEditBox(pName);
        ASSERT_NE(nullptr, pEdit) << pName;
        pEdit->SetText(pText);
    }

    std::vector<std::string> Log() const
    {
        std::vector<std::string> asLines;
        for (const CString& sLine : View().GetLogLines())
            asLines.push_back(sLine.ToStdString());
        return asLines;
    }

    std::unique_ptr<CLoopbackNetwork> _pNetwork;
    std::unique_ptr<CSession> _pHost;
    CNullMouse _mouse;
    CNullKeyboard _keyboard;
    CFrontEnd* _pFrontEnd = nullptr;
};

TEST_F(ConnectionViewTest, TheInterfaceFilesHoldEveryElementTheViewLooksUp)
{
    ASSERT_EQ(CFrontEnd::_PANEL_CONNECTION_, _pFrontEnd->GetCurrentPanel());
    CWindow* pMenu = View().GetMenuWindow();
    ASSERT_NE(nullptr, pMenu);
    EXPECT_TRUE(pMenu->IsShown());
    for (const char* pName : {"host", "join", "back", "metaserver", "scan", "join_direct"})
        EXPECT_NE(nullptr, pMenu->FindButton(pName)) << pName;
    EXPECT_NE(nullptr, pMenu->FindEditBox("playername"));
    EXPECT_NE(nullptr, dynamic_cast<CListBox*>(pMenu->FindListBox("games")));
    ASSERT_NE(nullptr, View().GetConnectWindow());
    EXPECT_NE(nullptr, View().GetConnectWindow()->FindButton("back"));
    EXPECT_NE(nullptr, dynamic_cast<CListBox*>(View().GetConnectWindow()->FindListBox("info_list")));
    CWindow* pNaming = View().GetNamingWindow();
    ASSERT_NE(nullptr, pNaming);
    EXPECT_FALSE(pNaming->IsShown());
    for (const char* pName : {"ok_host_button", "back_button"})
        EXPECT_NE(nullptr, pNaming->FindButton(pName)) << pName;
    EXPECT_NE(nullptr, pNaming->FindEditBox("edit"));
    EXPECT_NE(nullptr, pNaming->FindInstantTextBox("Title"));
    for (const char* pType : {"local_game_entry", "connection_log_text", "multiplayer_entry", "multiplayer_entry_server",
                              "lobby_chat_text", "ingame_lobby_window", "ingame_multiplayer_entry", "ingame_lobby_chat_text"})
        EXPECT_NE(nullptr, CGuiManager::GetInstance()->FindType(pType)) << pType;
    EXPECT_EQ("", ErrorLines());
}

// Hosting: the name dialog, then a host session on the set-up port and the set-up as host.
TEST_F(ConnectionViewTest, HostingOpensTheSetupAsHostOnTheSetupPort)
{
    Type(View().GetMenuWindow(), "playername", "Ann");
    Click(View().GetMenuWindow()->FindButton("host"));
    ASSERT_TRUE(View().GetNamingWindow()->IsShown());
    EXPECT_EQ(1, View().GetNamingWindow()->FindButton("ok_host_button")->GetListeners().GetCount());
    Type(View().GetNamingWindow(), "edit", "Crusade");
    Click(View().GetNamingWindow()->FindButton("ok_host_button"));
    for (int i = 0; i < 5; ++i)
        Frame();
    ASSERT_EQ(CFrontEnd::_PANEL_GAME_SETUP_, _pFrontEnd->GetCurrentPanel());
    EXPECT_EQ(1, CFrontEndView::GetSetupMode());
    CSession* pSession = _pApplication->GetSession();
    ASSERT_NE(nullptr, pSession);
    EXPECT_TRUE(pSession->HasAuthority());
    EXPECT_EQ(CNetworkGamePorts::GetSetupPort(), pSession->GetPort());
    EXPECT_EQ(6u, GetReportedHostKind(*pSession));
    EXPECT_EQ("Ann", _pFrontEnd->GetConnectInfo().GetPlayerName().ToStdString());
    EXPECT_EQ("Crusade", _pFrontEnd->GetConnectInfo().GetGameInfo().GetGameName().ToStdString());
    EXPECT_EQ("", ErrorLines());
}

// Joining by address: a host of the joinable type admits the player into the set-up as a
// client; nobody at the address ends in the log line and the initial session, while the
// frames go on during the probe.
TEST_F(ConnectionViewTest, JoiningByAddressReachesAHostOrReportsThatNoneAnswered)
{
    CountClientWaits();
    Type(View().GetMenuWindow(), "playername", "Bob");
    Click(View().GetMenuWindow()->FindButton("join_direct"));
    Type(View().GetNamingWindow(), "edit", " 127.0.0.1 ");
    Click(View().GetNamingWindow()->FindButton("ok_host_button"));
    EXPECT_EQ(Localised("CONNECTING"), Log().back());
    int iFrames = 0;
    while (View().IsProbing() && iFrames < 2000)
    {
        Frame();
        ++iFrames;
    }
    EXPECT_GT(iFrames, 1) << "the probe held the frame";
    EXPECT_EQ(CFrontEnd::_PANEL_CONNECTION_, _pFrontEnd->GetCurrentPanel());
    EXPECT_EQ("InitialSession", _pApplication->GetSession()->GetName().ToStdString());
    const std::vector<std::string> asLog = Log();
    EXPECT_TRUE(asLog.back() == Localised("GAME_NOT_FOUND") || asLog.back() == Localised("CONNECTION_FAILED"))
        << asLog.back();

    // Now a host of a joinable game listens there.
    _pHost = std::make_unique<CSession>(CMultiplayerConnectionView::MakeHostInfo("Crusade", _pApplication->GetVersion()));
    ASSERT_NE(nullptr, _pHost->GetTransport());
    _pHost->Connect(0);
    Click(View().GetConnectWindow()->FindButton("back"));
    Click(View().GetMenuWindow()->FindButton("join_direct"));
    Type(View().GetNamingWindow(), "edit", "127.0.0.1");
    Click(View().GetNamingWindow()->FindButton("ok_host_button"));
    for (int i = 0; i < 2000 && _pFrontEnd->GetCurrentPanel() != CFrontEnd::_PANEL_GAME_SETUP_; ++i)
        Frame();
    ASSERT_EQ(CFrontEnd::_PANEL_GAME_SETUP_, _pFrontEnd->GetCurrentPanel()) << Log().back();
    EXPECT_EQ(2, CFrontEndView::GetSetupMode());
    EXPECT_FALSE(_pApplication->GetSession()->HasAuthority());
    EXPECT_EQ("Bob", _pFrontEnd->GetConnectInfo().GetPlayerName().ToStdString());
    EXPECT_EQ("127.0.0.1", GetQevSettings().GetLastHost().ToStdString());

    // The in-game lobby makes its session from the same description: the host's version
    // check lets it in as well.
    const CGameInfo& joined = _pFrontEnd->GetConnectInfo().GetGameInfo();
    EXPECT_TRUE(joined.GetVersion() == _pApplication->GetVersion());
    CSession lobby(joined);
    ASSERT_TRUE(StartHostProbe(lobby));
    for (int i = 0; i < 2000 && IsProbingHost(lobby); ++i)
    {
        lobby.Update();
        _pHost->Update();
    }
    EXPECT_FALSE(IsProbingHost(lobby));
    EXPECT_EQ(static_cast<std::uint32_t>(CMultiplayerConnectionView::HOST_TYPE), GetProbedHostKind(lobby));
    EXPECT_NE(CSession::_STATE_VERSION_MISMATCH_, lobby.GetState());
}

// The scan list over a scripted search: a game at the same address and port keeps its row
// whatever its name, a vanished game loses its row in the same frame, another port is another
// game; join is usable only with a selection; stopping brings the initial session back.
TEST_F(ConnectionViewTest, TheScanListFollowsTheFoundGamesAndASelectionEnablesJoin)
{
    CSession::SetTransportCreator(CSession::_MODE_CLIENT_, &CScanTransport::Create);
    const auto game = [](const char* pAddress, std::int32_t iPort, const char* pName) {
        return CGameInfo("LobbySession", pAddress, iPort, pName, 0, CMultiplayerConnectionView::HOST_TYPE,
                         CSession::_MODE_HOST_, 1, CStringHolder("v"), true);
    };
    const CGameInfo crusade = game("10.0.0.5", 1632, "Crusade");
    const CGameInfo renamed = game("10.0.0.5", 1632, "Renamed");
    const CGameInfo armada = game("10.0.0.6", 1632, "Armada");
    const CGameInfo otherPort = game("10.0.0.6", 1640, "Other port");
    const CGameInfo otherType("LobbySession", "10.0.0.7", 1632, "Chat", 0, 4, CSession::_MODE_HOST_, 1,
                              CStringHolder("v"), true);
    const struct
    {
        const char* pCase;
        std::vector<CGameInfo> aFound;
        std::vector<std::string> asRows;
        bool bSameFirstRow;     // the first row is the one of the frame before
    } aCases[] = {
        {"two games found", {crusade, armada, otherType}, {"Crusade", "Armada"}, false},
        {"the same address and port under another name", {renamed, armada}, {"Crusade", "Armada"}, true},
        {"a game vanished", {armada}, {"Armada"}, false},
        {"the same address at another port", {armada, otherPort}, {"Armada", "Other port"}, true},
    };
    Click(View().GetMenuWindow()->FindButton("scan"));
    ASSERT_TRUE(_pApplication->GetSession()->IsSearching());
    auto* pGames = dynamic_cast<CListBox*>(View().GetMenuWindow()->FindListBox("games"));
    ASSERT_NE(nullptr, pGames);
    CEngineButton* pJoin = View().GetMenuWindow()->FindButton("join");
    ASSERT_NE(nullptr, pJoin);
    std::vector<const CListEntry*> apBefore;
    for (const auto& test : aCases)
    {
        CScanTransport::s_aFound = test.aFound;
        Frame();
        std::vector<std::string> asRows;
        std::vector<const CListEntry*> apRows;
        for (CListEntry* pRow : pGames->GetRows())
        {
            auto* pEntry = dynamic_cast<CLocalGameEntry*>(pRow);
            ASSERT_NE(nullptr, pEntry) << test.pCase;
            asRows.push_back(pEntry->GetGameInfo().GetGameName().ToStdString());
            apRows.push_back(pRow);
        }
        EXPECT_EQ(test.asRows, asRows) << test.pCase;
        EXPECT_EQ(CEngineButton::_STATE_DISABLED_, pJoin->GetState()) << test.pCase;
        if (test.bSameFirstRow && !apBefore.empty() && !apRows.empty())
            EXPECT_EQ(apBefore.front(), apRows.front()) << test.pCase;
        apBefore = apRows;
    }
    auto* pFirst = dynamic_cast<CLocalGameEntry*>(pGames->GetRows().GetHead()->GetValue());
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pFirst->GetCheckBox());
    pFirst->GetCheckBox()->CheckAndNotify();
    Frame();
    EXPECT_NE(CEngineButton::_STATE_DISABLED_, pJoin->GetState());

    Click(View().GetMenuWindow()->FindButton("scan"));
    EXPECT_EQ("InitialSession", _pApplication->GetSession()->GetName().ToStdString());
    EXPECT_EQ("", ErrorLines());
}

// Refused joins against a host on 127.0.0.1, each with the view's line: a host of another
// version, a player name the game already has, and, after the host banned this machine's
// address and the player left, the rejoin.
TEST_F(ConnectionViewTest, AJoinIsRefusedForAnotherVersionATakenNameAndABannedAddress)
{
    CountClientWaits();
    // Joins 127.0.0.1 as the player and runs frames until the set-up shows or the attempt has
    // logged its outcome.
    const auto join = [this](const char* pPlayer) {
        Type(View().GetMenuWindow(), "playername", pPlayer);
        Click(View().GetMenuWindow()->FindButton("join_direct"));
        Type(View().GetNamingWindow(), "edit", "127.0.0.1");
        Click(View().GetNamingWindow()->FindButton("ok_host_button"));
        for (int i = 0; i < 2000 && _pFrontEnd->GetCurrentPanel() != CFrontEnd::_PANEL_GAME_SETUP_ &&
                        (View().IsProbing() || Log().back() == Localised("CONNECTING"));
             ++i)
            Frame();
    };

    _pHost = std::make_unique<CSession>(CMultiplayerConnectionView::MakeHostInfo("Crusade", CStringHolder("0.0 other")));
    _pHost->Connect(0);
    join("Bob");
    EXPECT_EQ(Localised("BAD_VERSION"), Log().back());
    EXPECT_EQ(CFrontEnd::_PANEL_CONNECTION_, _pFrontEnd->GetCurrentPanel());
    EXPECT_EQ("InitialSession", _pApplication->GetSession()->GetName().ToStdString());
    Click(View().GetConnectWindow()->FindButton("back"));

    // The port is free only once the first host has gone.
    _pHost.reset();
    _pHost = std::make_unique<CSession>(CMultiplayerConnectionView::MakeHostInfo("Crusade", _pApplication->GetVersion()));
    _pHost->Connect(0);
    _pHost->PostCommand(new CAddPlayerCommand("Bob", static_cast<std::int32_t>(_pHost->GetMachineId()), true));
    for (int i = 0; i < 20; ++i)
        Frame();
    join("Bob");
    EXPECT_EQ(Localised("NAME_TAKEN"), Log().back());
    EXPECT_EQ(CFrontEnd::_PANEL_CONNECTION_, _pFrontEnd->GetCurrentPanel());
    Click(View().GetConnectWindow()->FindButton("back"));
    EXPECT_EQ("InitialSession", _pApplication->GetSession()->GetName().ToStdString());

    join("Cid");
    ASSERT_EQ(CFrontEnd::_PANEL_GAME_SETUP_, _pFrontEnd->GetCurrentPanel()) << Log().back();
    const std::uint32_t iMachine = _pApplication->GetSession()->GetMachineId();
    const std::uint32_t iAddress = _pHost->GetMachineAddress(iMachine);
    ASSERT_NE(0xFFFFFFFFu, iAddress) << "the host does not know machine " << iMachine;
    _pHost->BanMachine(iMachine);
    EXPECT_TRUE(_pHost->IsBanned(iAddress));
    dynamic_cast<CGameSetup*>(_pFrontEnd->GetView(CFrontEnd::_PANEL_GAME_SETUP_))->OnBack();
    for (int i = 0; i < 20; ++i)
        Frame();
    ASSERT_EQ(CFrontEnd::_PANEL_MAIN_MENU_, _pFrontEnd->GetCurrentPanel());
    Click(_pFrontEnd->GetMenuWindow()->FindWindow("mainmenu_panel")->FindButton("multi_player_button"));
    ASSERT_EQ(CFrontEnd::_PANEL_CONNECTION_, _pFrontEnd->GetCurrentPanel());
    join("Cid");
    EXPECT_EQ(Localised("BANNED"), Log().back());
    EXPECT_EQ(CFrontEnd::_PANEL_CONNECTION_, _pFrontEnd->GetCurrentPanel());
    EXPECT_EQ("InitialSession", _pApplication->GetSession()->GetName().ToStdString());
}

// ---- the in-game lobby

class InGameLobbyTest : public CBundledGameTest
{
protected:
    void TearDown() override
    {
        _pLobby.reset();
        _pChat.reset();
        CSession::SetTransportCreator(CSession::_MODE_CLIENT_, nullptr);
        CBundledGameTest::TearDown();
    }

    void Make(bool bHost)
    {
        CSession::SetTransportCreator(CSession::_MODE_HOST_, &CreateAddressedTransport);
        CSession::SetTransportCreator(CSession::_MODE_CLIENT_, &CreateAddressedTransport);
        CGameState& state = GetGameState();
        state.AddPlayer(CPlayerRecord("Ann", 1, GetCountryDatabase()->FindTag("FRA"), true));
        state.AddPlayer(CPlayerRecord("Bob", 2, CCountryTag(), false));
        state.AddPlayer(CPlayerRecord("Cid", 3, GetCountryDatabase()->FindTag("SWE"), false));
        _pChat = std::make_unique<CChatBuffer>(nullptr, CString("ingame"), CChatBuffer::GAME_CHAT_ID);
        CInGameLobby::SController controller;
        controller._pGuiManager = CGuiManager::GetInstance();
        controller._pRoot = &_root;
        controller._GetSession = [this] { return _pApplication->GetSession(); };
        controller._SetSession = [this](CSession* pSession) { _pApplication->SetSession(pSession); };
        controller._EndGame = [this] { ++_iEnds; };
        const CGameInfo game("x", "127.0.0.1", 1, "Crusade", 0, bHost ? 6 : 7,
                             bHost ? CSession::_MODE_HOST_ : CSession::_MODE_CLIENT_, 1, CStringHolder("v"), true);
        _pLobby = std::make_unique<CInGameLobby>(CGameLaunchInfo(bHost ? "Ann" : "Bob", game, bHost), _pChat.get(),
                                                 std::move(controller));
    }

    CList<CCommand*>& Posted() const
    {
        return static_cast<CKeepingTransport&>(*_pLobby->GetSession()->GetTransport())._aPosted;
    }

    std::vector<std::string> Chat() const
    {
        std::vector<std::string> asLines;
        for (const CString& sLine : _pLobby->GetChatLines())
            asLines.push_back(sLine.ToStdString());
        return asLines;
    }

    CScene _root;
    std::unique_ptr<CChatBuffer> _pChat;
    std::unique_ptr<CInGameLobby> _pLobby;
    int _iEnds = 0;
};

// The host: every player awaited with a dim shield, kick buttons on the others' rows only,
// the rebels' shield for no country; each arrival lights a shield, the last one frees start.
TEST_F(InGameLobbyTest, TheHostWaitsForEveryPlayerThenStartsTheGame)
{
    Make(true);
    ASSERT_NE(nullptr, _pLobby->GetWindow());
    EXPECT_EQ(_pApplication->GetSession(), _pLobby->GetSession());
    EXPECT_EQ("ingame_session", _pLobby->GetSession()->GetName().ToStdString());
    EXPECT_EQ(Localised("WAITING_FOR_PLAYERS"), Chat().back());
    const std::vector<CInGameLobbyPlayerEntry*> apRows = _pLobby->GetRows();
    ASSERT_EQ(3u, apRows.size());
    EXPECT_FALSE(apRows[0]->HasKick());
    EXPECT_TRUE(apRows[1]->HasKick());
    EXPECT_TRUE(apRows[2]->HasKick());
    EXPECT_EQ("REB", CInGameLobby::ShieldTag(CCountryTag()).GetText().ToStdString());
    EXPECT_EQ("REB", CInGameLobby::ShieldTag(GetCountryDatabase()->FindTag("XXX")).GetText().ToStdString());
    for (CInGameLobbyPlayerEntry* pRow : apRows)
        EXPECT_EQ(CInGameLobby::STATE_AWAITED, pRow->GetShield()->GetState());

    // The host's own arrival, posted at once.
    ASSERT_EQ(1u, Of<CPlayerConnectedCommand>(Posted()).size());
    ExecuteAll(Posted());
    EXPECT_EQ(CInGameLobby::STATE_HERE, apRows[0]->GetShield()->GetState());
    EXPECT_EQ("FRA", GetGameState().GetPlayerTag().GetText().ToStdString());
    _pLobby->Update();
    CEngineButton* pStart = _pLobby->GetWindow()->FindButton("start_button");
    EXPECT_EQ(CInGameLobby::STATE_AWAITED, pStart->GetState());

    // A name nobody awaits is banned and kicked, not admitted.
    _pLobby->OnPlayerConnected("Eve", 9);
    EXPECT_EQ(2u, _pLobby->GetAwaited().size());
    _pLobby->OnPlayerConnected("Bob", 5);
    EXPECT_EQ(5, GetGameState().FindPlayer(5).GetMachineId());
    EXPECT_EQ(CInGameLobby::STATE_HERE, apRows[1]->GetShield()->GetState());
    // Cid leaves before he came: he stays awaited; Bob leaves and is awaited again.
    _pLobby->OnPlayerLeft("Bob", 5);
    EXPECT_EQ((std::vector<CString>{"Cid", "Bob"}), _pLobby->GetAwaited());
    EXPECT_EQ(CInGameLobby::STATE_AWAITED, apRows[1]->GetShield()->GetState());
    EXPECT_EQ(CInGameLobby::STATE_AWAITED, apRows[2]->GetShield()->GetState());
    _pLobby->OnPlayerConnected("Bob", 5);
    // Kicking the last awaited player: everybody is here.
    _pLobby->KickPlayer("Cid");
    EXPECT_TRUE(_pLobby->AreAllPlayersHere());
    EXPECT_EQ(Localised("ALL_PLAYERS_HERE"), Chat().back());
    EXPECT_EQ(2u, _pLobby->GetRows().size());
    ASSERT_EQ(1u, Of<CAddPlayerCommand>(Posted()).size());
    _pLobby->Update();
    EXPECT_EQ(0u, pStart->GetState());
    Posted().DeleteAll();
    _pLobby->OnStartClicked();
    ASSERT_EQ(1u, Of<CStartGameCommand>(Posted()).size());
    _pLobby->OnGameStarted();
    EXPECT_TRUE(_pLobby->HasGameStarted());
    const std::size_t iLines = Chat().size();
    _pChat->AddMessage(CSystemMessage("after the start"));
    EXPECT_EQ(iLines, Chat().size());
    _pLobby->OnBackClicked();
    EXPECT_EQ(1, _iEnds);
}

// A client looks for the host every 5 s, counted from the end of the last attempt; a host
// that does not answer leaves it looking. The chat keeps the buffer's limit.
TEST_F(InGameLobbyTest, AClientLooksForTheHostEveryFiveSecondsAndTheChatKeepsItsLimit)
{
    Make(false);
    EXPECT_FALSE(_pLobby->GetSession()->HasAuthority());
    EXPECT_EQ(Localised("CONNECTING"), Chat().back());
    _pLobby->Update();
    EXPECT_FALSE(_pLobby->GetWindow()->FindButton("start_button")->IsShown());
    auto looks = [this]() {
        const std::vector<std::string> asChat = Chat();
        return std::count(asChat.begin(), asChat.end(), Localised("LOOKING_FOR_HOST"));
    };
    Advance(4.9);
    _pLobby->Update();
    EXPECT_EQ(0, looks());
    Advance(0.2);
    _pLobby->Update();
    EXPECT_EQ(1, looks());
    Advance(4.9);
    _pLobby->Update();
    EXPECT_EQ(1, looks());
    Advance(0.2);
    _pLobby->Update();
    EXPECT_EQ(2, looks());
    EXPECT_FALSE(_pLobby->IsConnected());
    EXPECT_EQ(std::string::npos, LogText().find(Localised("CONNECTED") + "\n"));

    _pChat->SetLimit(5);
    for (int i = 0; i < 7; ++i)
        _pChat->AddMessage(CSystemMessage(CString(("line " + std::to_string(i)).c_str())));
    ASSERT_EQ(5u, Chat().size());
    EXPECT_EQ("line 2", Chat().front());
}

// The edge cases of the host's lobby with Ann (the host, here at once), Bob (no country) and
// Cid awaited: each case runs arrivals ('+'), departures ('-'), kicks ('k'), a lost machine
// ('x'), and a client's reports of arrivals ('>') and departures ('<') that run only when the
// host's sender check takes them, executing what they post as every machine would, then reads
// what the lobby shows.
TEST_F(InGameLobbyTest, TheHostsLobbyFollowsArrivalsDeparturesKicksAndLostMachines)
{
    struct SStep
    {
        char cWhat;
        const char* pName;
        std::int32_t iMachine;
    };
    const struct
    {
        const char* pCase;
        std::vector<SStep> aSteps;
        std::vector<CString> asAwaited;
        std::string sShields;                   // each row's name and shield state
        const char* pLastLine;                  // the key of the chat's last line
        std::uint32_t iStart;                   // the start button's state on the next frame
        std::vector<std::uint32_t> aiBanned;    // the machines banned and kicked
        int iPlayers;                           // the player records left
    } aCases[] = {
        {"one arrival of two", {{'+', "Bob", 5}}, {"Cid"}, "Ann:0 Bob:0 Cid:3", "WAITING_FOR_PLAYERS", 3, {}, 3},
        {"the last arrival", {{'+', "Bob", 5}, {'+', "Cid", 6}}, {}, "Ann:0 Bob:0 Cid:0", "ALL_PLAYERS_HERE", 0, {}, 3},
        {"kicking the last awaited", {{'+', "Bob", 5}, {'k', "Cid", 0}}, {}, "Ann:0 Bob:0", "ALL_PLAYERS_HERE", 0, {3}, 2},
        {"the second player leaves", {{'+', "Bob", 5}, {'+', "Cid", 6}, {'-', "Bob", 5}}, {"Bob"}, "Ann:0 Bob:3 Cid:0",
         "ALL_PLAYERS_HERE", 3, {}, 3},
        {"the last player's machine is lost", {{'+', "Bob", 5}, {'+', "Cid", 6}, {'x', "", 6}}, {"Cid"},
         "Ann:0 Bob:0 Cid:3", "LOST_PLAYER", 3, {}, 3},
        {"a name nobody awaits", {{'+', "Eve", 9}}, {"Bob", "Cid"}, "Ann:0 Bob:3 Cid:3", "WAITING_FOR_PLAYERS", 3, {9}, 3},
        {"a second report of a player who is here", {{'+', "Bob", 5}, {'+', "Bob", 7}}, {"Cid"}, "Ann:0 Bob:0 Cid:3",
         "WAITING_FOR_PLAYERS", 3, {7}, 3},
        {"a client takes a second seat", {{'>', "Bob", 5}, {'>', "Cid", 5}}, {"Cid"}, "Ann:0 Bob:0 Cid:3",
         "WAITING_FOR_PLAYERS", 3, {}, 3},
        {"a client says another player left", {{'>', "Bob", 5}, {'>', "Cid", 6}, {'<', "Bob", 6}}, {}, "Ann:0 Bob:0 Cid:0",
         "ALL_PLAYERS_HERE", 0, {}, 3},
        {"a client leaves its own seat", {{'>', "Bob", 5}, {'>', "Cid", 6}, {'<', "Bob", 5}}, {"Bob"}, "Ann:0 Bob:3 Cid:0",
         "ALL_PLAYERS_HERE", 3, {}, 3},
    };
    for (const auto& test : aCases)
    {
        _pLobby.reset();
        _pChat.reset();
        GetGameState().ClearPlayers();
        Make(true);
        ExecuteAll(Posted());
        for (const SStep& step : test.aSteps)
        {
            if (step.cWhat == '+')
                _pLobby->OnPlayerConnected(step.pName, step.iMachine);
            else if (step.cWhat == '-')
                Posted().AddTail(new CPlayerConnectedCommand(step.pName, step.iMachine, false, CInGameLobby::GetFixedId()));
            else if (step.cWhat == '>' || step.cWhat == '<')
            {
                auto pReport = std::make_unique<CPlayerConnectedCommand>(step.pName, step.iMachine, step.cWhat == '>',
                                                                         CInGameLobby::GetFixedId());
                if (IsSentForALedCountry(*pReport, static_cast<std::uint32_t>(step.iMachine)))
                    Posted().AddTail(pReport.release());
            }
            else if (step.cWhat == 'k')
                _pLobby->KickPlayer(step.pName);
            else if (step.cWhat == 'x')
            {
                _pLobby->GetSession()->AddMachine(static_cast<std::uint32_t>(step.iMachine));
                _pLobby->GetSession()->RemoveMachine(static_cast<std::uint32_t>(step.iMachine));
                _pLobby->OnSessionEvent(CSessionListener::_EVENT_MACHINE_LOST_);
            }
            ExecuteAll(Posted());
        }
        _pLobby->Update();
        EXPECT_EQ(test.asAwaited, _pLobby->GetAwaited()) << test.pCase;
        std::string sShields;
        for (CInGameLobbyPlayerEntry* pRow : _pLobby->GetRows())
            sShields += (sShields.empty() ? "" : " ") + pRow->GetName().ToStdString() + ":" +
                        std::to_string(pRow->GetShield() != nullptr ? pRow->GetShield()->GetState() : 99u);
        EXPECT_EQ(test.sShields, sShields) << test.pCase;
        EXPECT_EQ(Localised(test.pLastLine), Chat().back()) << test.pCase;
        EXPECT_EQ(test.iStart, _pLobby->GetWindow()->FindButton("start_button")->GetState()) << test.pCase;
        auto& transport = static_cast<CAddressedTransport&>(*_pLobby->GetSession()->GetTransport());
        EXPECT_EQ(test.aiBanned, transport._aiKicked) << test.pCase;
        for (std::uint32_t iMachine = 2; iMachine < 10; ++iMachine)
            EXPECT_EQ(std::find(test.aiBanned.begin(), test.aiBanned.end(), iMachine) != test.aiBanned.end(),
                      _pLobby->GetSession()->IsBanned(CAddressedTransport::AddressOf(iMachine)))
                << test.pCase << ", machine " << iMachine;
        EXPECT_EQ(test.iPlayers, GetGameState().GetPlayers().GetCount()) << test.pCase;
    }
}

// On a client no row shows a kick button, its own neither.
TEST_F(InGameLobbyTest, AClientShowsNoKickButton)
{
    Make(false);
    const std::vector<CInGameLobbyPlayerEntry*> apRows = _pLobby->GetRows();
    ASSERT_EQ(3u, apRows.size());
    for (CInGameLobbyPlayerEntry* pRow : apRows)
    {
        EXPECT_FALSE(pRow->HasKick()) << pRow->GetName().ToStdString();
        pRow->Show();
        if (CEngineButton* pKick = pRow->GetKickButton())
            EXPECT_FALSE(pKick->IsShown()) << pRow->GetName().ToStdString();
    }
}

}
#endif
