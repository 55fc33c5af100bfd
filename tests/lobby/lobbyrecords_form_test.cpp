// The lobby records: what they write and read back, their look-ups, the game word check and
// the compression of stored games.
#include "foundation/bytebuffer.h"
#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include "lobby/gamerecord.h"
#include "lobby/handlerref.h"
#include "lobby/lobbycompression.h"
#include "foundation/keywords.h"
#include "lobby/metaserverchannel.h"
#include "lobby/metaserverconfig.h"
#include "lobby/queryresult.h"
#include "lobby/userinfo.h"
#include "lobbytestsupport.h"

#include <memory>
#include <cstring>
#include <random>

namespace
{
    using LobbyRecords = CLobbyLogTest;

    // The statements inside the block, without the key the block stands under.
    std::size_t CountKeys(const CString& sText)
    {
        // Counts the equals signs in the whole text, so a value that holds one would be counted as
        // a statement too; the records measured here have none in their values.
        std::size_t iCount = 0;
        for (std::size_t i = 0; i < sText.Length(); ++i)
            iCount += sText.GetAt(i) == '=' ? 1 : 0;
        // The sign after the block's own key is taken off: five signs give 4. A text without any
        // sign would wrap round to the largest size_t instead of giving -1.
        return iCount - 1;
    }

    // Year, month, day, hour and minute, in that order; a game made with it prints as "2007-03-05
    // 09:07".
    const std::int32_t DATE[5] = {2007, 3, 5, 9, 7};
}

// A default record writes 4 statements. One made with the five-argument constructor writes 11,
// seven more, even before SetLadder is called, so it is the way the record was made that decides
// and not whether the figures are zero.
TEST_F(LobbyRecords, UserRecordWritesLadderFiguresOnlyWhenItHasThem)
{
    EXPECT_EQ(CountKeys(TextOf(_KEYWORD_USER_, CUserInfo())), 4u);
    CUserInfo user(12, "anna", 2, true, 1);
    EXPECT_EQ(CountKeys(TextOf(_KEYWORD_USER_, user)), 11u);
    user.SetLadder(5, 4, 1, 2, 1, 1012, 3);
    // The text and the binary form must carry the same fields. The record read into is new in each
    // pass, so a value left from the first pass cannot hide one the second fails to read.
    for (const bool bBinary : {false, true})
    {
        CUserInfo back;
        RoundTrip(_KEYWORD_USER_, user, back, bBinary);
        EXPECT_EQ(back.GetName(), CString("anna"));
        EXPECT_EQ(back.GetType(), 2);
        EXPECT_TRUE(back.IsLoggedIn());
        EXPECT_EQ(back.GetStatus(), 1);
        EXPECT_EQ(back.GetId(), 0u);  // the row id never travels
        EXPECT_EQ(back.GetStarted(), 5);
        EXPECT_EQ(back.GetLoss(), 1);
        EXPECT_EQ(back.GetWin(), 2);
        EXPECT_EQ(back.GetScore(), 1012);
        EXPECT_EQ(back.GetRank(), 3);
    }
}

TEST_F(LobbyRecords, UserTypeAndStatusKeepTheirLowByte)
{
    // Numbers wider than a byte are cut, not refused: 258 is 0x102 and leaves 2, 257 is 0x101 and
    // leaves 1. A text that is no number reads as 0.
    const std::pair<const char*, std::int32_t> aCases[] = {{"258", 2}, {"257", 1}, {"2", 2}, {"junk", 0}};
    for (const auto& entry : aCases)
    {
        CUserInfo back;
        // The text is the inside of a block, from its first statement to the closing brace that
        // ends the record.
        ReadFromText(CString("type=") + entry.first + "\nstatus=" + entry.first + "\n}\n", back);
        EXPECT_EQ(back.GetType(), entry.second) << entry.first;
        EXPECT_EQ(back.GetStatus(), entry.second) << entry.first;
    }
}

TEST_F(LobbyRecords, UserListReadsEveryStatementAsOneUser)
{
    CList<CUserInfo> aUsers;
    CByteBuffer buffer;
    // The second entry stands under a key that is not "user" and must still become a user, since
    // the list goes by position and not by key. The name after the list shows where reading
    // stopped.
    const CString sText("userslist={\nuser={\nname=\"a\"\n}\nwhatever={\nname=\"b\"\n}\n}\nname=\"after\"\n");
    buffer.Append(sText.CStr(), static_cast<std::uint32_t>(sText.Length()));
    // The memory file is given the buffer's address, so the buffer has to outlive the reader;
    // being declared first, it is destroyed last.
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "test");
    // Takes the "userslist" key, so that ReadUserList starts inside the block.
    reader.ReadStatement();
    ReadUserList(reader, aUsers);
    ASSERT_EQ(aUsers.GetCount(), 2);
    EXPECT_EQ(aUsers.GetHead()->GetValue().GetName(), CString("a"));
    EXPECT_EQ(aUsers.GetTail()->GetValue().GetName(), CString("b"));
    // The closing brace is consumed: the next statement is the enclosing block's.
    reader.ReadStatement();
    EXPECT_EQ(reader.GetKey().GetKind(), _KEYWORD_NAME_);
}

TEST_F(LobbyRecords, GameRecordRoundTripWithUsersAndData)
{
    // The port is given as 67168 and keeps its low 16 bits: 0x10000 drops out and 1632 is left.
    CGameRecord game(3, 0x0100007F, 0x10000 + 1632, "Duel", "anna", true, "pw", DATE);
    EXPECT_EQ(game.GetPort(), 1632);
    game.AddUser("anna");
    game.AddUser("bert");
    game.SetIdentity(17);
    CByteBuffer* pData = new CByteBuffer();
    // Three control bytes and four letters make 7, and the length is given so that the terminating
    // zero stays out. The escape \x03 ends before the "s" because that is no hex digit; a letter
    // from a to f there would become part of it.
    pData->Append("\x01\x02\x03save", 7);
    game.SetGameData(pData);
    for (const bool bBinary : {false, true})
    {
        CGameRecord back;
        RoundTrip(_KEYWORD_GAME_, game, back, bBinary);
        EXPECT_EQ(back.GetName(), CString("Duel"));
        EXPECT_EQ(back.GetCreator(), CString("anna"));
        EXPECT_EQ(back.GetType(), 3);
        EXPECT_EQ(back.GetAddress(), 0x0100007Fu);
        EXPECT_EQ(back.GetIdentity(), 17);
        EXPECT_EQ(back.GetPassword(), CString("pw"));
        EXPECT_EQ(back.GetDateTimeText(), CString("2007-03-05 09:07"));
        EXPECT_EQ(back.GetUserList().GetCount(), 2);
        ASSERT_NE(back.GetGameData(), nullptr);
        EXPECT_EQ(back.GetGameData()->GetSize(), 7u);
    }
    // A copy must have a data buffer of its own. With a shared pointer, a change to one record's
    // saved game would show in the other.
    const CGameRecord copy(game);
    ASSERT_NE(copy.GetGameData(), nullptr);
    EXPECT_NE(copy.GetGameData(), game.GetGameData());
}

TEST_F(LobbyRecords, GameRecordWithoutUsersOrDataWritesNeither)
{
    // Written under the name key on purpose: under the game key the block itself would begin with
    // "game=", and the search for a data statement below would find that.
    const CString sText = TextOf(_KEYWORD_NAME_, CGameRecord());
    EXPECT_EQ(sText.Find(CString("userslist")), CString::npos);
    EXPECT_EQ(sText.Find(CString("game=")), CString::npos);
    EXPECT_EQ(CGameRecord().GetDateTimeText(), CString("0-00-00 00:00"));
}

TEST_F(LobbyRecords, DateTimeTextIgnoresSecondsAndMissingPieces)
{
    // Seconds are dropped and missing pieces become 0. Month, day, hour and minute are padded to
    // two digits but the year is not, so an empty text gives "0-00-00 00:00".
    const std::pair<const char*, const char*> aCases[] = {{"2006-12-31 23:59:58", "2006-12-31 23:59"},
                                                          {"2006-12-31 23:59", "2006-12-31 23:59"},
                                                          {"2006-1-2 3:4", "2006-01-02 03:04"},
                                                          {"2006", "2006-00-00 00:00"},
                                                          {"", "0-00-00 00:00"}};
    for (const auto& entry : aCases)
    {
        CGameRecord game;
        game.SetDateTimeText(entry.first);
        EXPECT_EQ(game.GetDateTimeText(), CString(entry.second)) << entry.first;
    }
}

TEST_F(LobbyRecords, StatusAndTypeNames)
{
    // An unknown status name also gives 0, the number of NEW, so the result alone cannot tell the
    // two apart; "RUNNING_LOBBY" and the lower-case "running" below both end there. In the other
    // direction a number outside 0 to 5 gives an empty name.
    EXPECT_EQ(CGameRecord::StatusFromName("NEW"), 0);
    EXPECT_EQ(CGameRecord::StatusName(0), CString("NEW"));
    EXPECT_EQ(CGameRecord::StatusName(2), CString("FINNISHED"));
    EXPECT_TRUE(CGameRecord::StatusName(6).IsEmpty());
    EXPECT_TRUE(CGameRecord::StatusName(-1).IsEmpty());
    EXPECT_EQ(CGameRecord::StatusFromName("PUBL_SAVED_LOBBY"), 5);
    EXPECT_EQ(CGameRecord::StatusFromName("RUNNING_LOBBY"), 0);
    EXPECT_EQ(CGameRecord::StatusFromName("running"), 0);
    // An empty type name falls back to 1, unlike a status name, which falls back to 0.
    EXPECT_EQ(CGameRecord::TypeFromName(""), 1);
    EXPECT_EQ(CGameRecord::TypeFromName("TESSALINE_TOURNY"), 3);
    EXPECT_EQ(CGameRecord::TypeName(3), CString("TESSALINE_TOURNY"));
    EXPECT_EQ(CGameRecord::TypeName(2), CString("TESSALINE_NORMAL"));
}

TEST_F(LobbyRecords, RemovingTheCreatorMarksTheGameEvenWhenNotListed)
{
    CGameRecord game(2, 0, 0, "g", "anna", false, "", DATE);
    // A name added twice is listed twice, and one removal takes out one entry: the count goes from
    // 2 to 1. The creator is not put on the list by the constructor, so removing "anna" has to be
    // recognised by the creator's name.
    game.AddUser("bert");
    game.AddUser("bert");
    game.RemoveUser("carl");
    EXPECT_FALSE(game.IsMarkedForRemoval());
    game.RemoveUser("bert");
    EXPECT_EQ(game.GetUserList().GetCount(), 1);
    game.RemoveUser("anna");
    EXPECT_TRUE(game.IsMarkedForRemoval());
}

TEST_F(LobbyRecords, QueryResultOutOfRangeGivesEmptyTexts)
{
    CQueryResult result;
    EXPECT_TRUE(result.GetValue(0, 0).IsEmpty());
    result.AddRow({"1", "anna"});
    // The rows now have indexes 0 and 1, which makes 2 the first one past the end.
    result.AddRow({});
    EXPECT_EQ(result.GetValue(0, 1), CString("anna"));
    EXPECT_TRUE(result.GetValue(0, 2).IsEmpty());
    EXPECT_TRUE(result.GetValue(-1, 0).IsEmpty());
    EXPECT_TRUE(result.GetValue(2, 0).IsEmpty());
    EXPECT_TRUE(result.GetRow(5).empty());
    CQueryResult back;
    RoundTrip(_KEYWORD_ROW_, result, back, true);
    // A row without columns is not written.
    ASSERT_EQ(back.GetNumRows(), 1);
    EXPECT_EQ(back.GetRow(0), (CQueryResult::CRow{"1", "anna"}));
}

TEST_F(LobbyRecords, SettingsDefaultsAndChannelsWithPasswords)
{
    CMetaserverConfig defaults;
    EXPECT_EQ(defaults.GetName(), CString("metaserver"));
    EXPECT_EQ(defaults.GetAddress(), CString("localhost"));
    EXPECT_EQ(defaults.GetGame(), CString("tessaline"));
    EXPECT_EQ(defaults.GetPort(), 1635);
    // The number alone cannot tell a default 1635 from a port written in the settings; this flag
    // does.
    EXPECT_FALSE(defaults.IsPortGiven());
    EXPECT_EQ(defaults.GetBindAddress(), CString("0.0.0.0"));

    CMetaserverConfig config;
    config.LoadFromText("channellist={\n channel={ name=\"GENERAL\" }\n channel={ name=\"Staff\" type=3 "
                        "password=\"door\" }\n}\nname=\"lobbydb\"\ngame=\"alpha\"\nport=4000\nbind=\"127.0.0.1\"\n");
    ASSERT_EQ(config.GetChannels().GetCount(), 2);
    const CMetaserverChannel* pStaff = config.GetChannels().GetTail()->GetValue();
    EXPECT_EQ(pStaff->GetName(), CString("Staff"));
    EXPECT_EQ(pStaff->GetType(), 3);
    EXPECT_EQ(pStaff->GetPassword(), CString("door"));
    // A channel without a type statement gets type 1.
    EXPECT_EQ(config.GetChannels().GetHead()->GetValue()->GetType(), 1);
    EXPECT_EQ(config.GetName(), CString("lobbydb"));
    EXPECT_EQ(config.GetGame(), CString("alpha"));
    EXPECT_TRUE(config.IsPortGiven());
    EXPECT_EQ(config.GetPort(), 4000);
    EXPECT_EQ(config.GetBindAddress(), CString("127.0.0.1"));

    // The settings keep the password; the public form of a channel never carries it.
    const CString sSettings = TextOf(_KEYWORD_NAME_, config);
    EXPECT_NE(sSettings.Find(CString("door")), CString::npos);
    EXPECT_EQ(TextOf(_KEYWORD_CHANNEL_, *pStaff).Find(CString("door")), CString::npos);
    CMetaserverConfig again;
    RoundTrip(_KEYWORD_NAME_, config, again, false);
    ASSERT_EQ(again.GetChannels().GetCount(), 2);
    EXPECT_EQ(again.GetChannels().GetTail()->GetValue()->GetPassword(), CString("door"));
    // The lists hold plain pointers, and the test frees the channels itself. Each configuration
    // has its own objects, as the second was read from text, so none is deleted twice. pStaff
    // points at nothing valid after this.
    for (const CList<CMetaserverChannel*>* pList : {&config.GetChannels(), &again.GetChannels()})
        for (CMetaserverChannel* pChannel : *pList)
            delete pChannel;
}

TEST_F(LobbyRecords, GameWordMayOnlyNameTables)
{
    // The word becomes part of quoted table names such as "tessaline_users". A double quote in it
    // would end the name, and the rest would run as SQL.
    const std::pair<const char*, bool> aCases[] = {{"tessaline", true}, {"alpha_2", true}, {"A", true},
                                                   {"", false},         {"a b", false},    {"x\";drop", false},
                                                   {"a-b", false},      {"\xE4", false}};
    for (const auto& entry : aCases)
        EXPECT_EQ(CMetaserverConfig::IsGameWordValid(entry.first), entry.second) << entry.first;
    // 41 letters that are each allowed, so the length alone is what refuses them.
    EXPECT_FALSE(CMetaserverConfig::IsGameWordValid(CString(std::string(41, 'a'))));
}

TEST_F(LobbyRecords, HandlerReferenceFindsOnlyWhatIsRegisteredUnderItsId)
{
    // The reference has no pointer, only an id, and looks the object up at each call: null before
    // the window exists, its address while it lives, null again once the inner block has destroyed
    // it. That block also ends the window's life before ShutdownIds.
    InitIds(0, 1);
    const CId id(28, 29);
    CHandlerRef reference(nullptr, id, "window");
    EXPECT_EQ(reference.GetHandler(), nullptr);
    {
        CIdObject window(id, "window");
        EXPECT_EQ(reference.GetHandler(), &window);
    }
    EXPECT_EQ(reference.GetHandler(), nullptr);
    ShutdownIds();
}

TEST_F(LobbyRecords, CompressionRoundTripAndLimits)
{
    CByteBuffer plain;
    // The fixed seed gives the same bytes in every run. Values from 0 to 15 use half of each byte,
    // so the data is irregular and can still be packed.
    std::mt19937 random(5);
    for (int i = 0; i < 100000; ++i)
        plain.AppendByte(static_cast<std::uint8_t>(random() % 16));
    CByteBuffer packed;
    // One byte stands in the target beforehand, so the packed stream starts at index 1; a
    // compressor that overwrote its target would make the unpacking below fail.
    packed.Append("x", 1);
    ASSERT_TRUE(CompressBuffer(plain, packed));
    // Appended to what the target held.
    CByteBuffer stream = packed.GetRange(1, packed.GetSize());
    CByteBuffer back;
    ASSERT_TRUE(DecompressBuffer(stream, back));
    ASSERT_EQ(back.GetSize(), plain.GetSize());
    EXPECT_EQ(std::memcmp(back.GetData(), plain.GetData(), plain.GetSize()), 0);

    CByteBuffer junk;
    junk.Append("not bzip2 at all", 16);
    // After a failure the target must be as empty as before, with no partly unpacked data in it.
    CByteBuffer untouched;
    EXPECT_FALSE(DecompressBuffer(junk, untouched));
    EXPECT_EQ(untouched.GetSize(), 0u);

    // More than 16 MiB of plain data does not fit the scratch area.
    CByteBuffer huge;
    // One byte over the limit. Packing has no such limit and succeeds; only unpacking refuses, so
    // a successful CompressBuffer does not promise that the data can be read back.
    huge.Resize(_DECOMPRESSED_SCRATCH_ + 1);
    CByteBuffer hugePacked;
    ASSERT_TRUE(CompressBuffer(huge, hugePacked));
    CByteBuffer hugeBack;
    EXPECT_FALSE(DecompressBuffer(hugePacked, hugeBack));
    EXPECT_EQ(hugeBack.GetSize(), 0u);
}
