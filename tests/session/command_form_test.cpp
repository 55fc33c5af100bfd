// The written form of commands, the registry and the command reader.
#include "foundation/binarylexer.h"
#include "foundation/bytebuffer.h"
#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "session/chatlinesink.h"
#include "session/commandreader.h"
#include "session/incomingcommand.h"
#include "session/writetochatbuffercommand.h"
#include "sessiontestfixture.h"

#include <cstring>
#include <memory>

namespace
{
    // Writes commands to text or to binary packets, reads them back and compares the fields, and
    // checks the registry from which the reader gets its prototypes. TextOf and ReadText form the
    // text pair, BinaryOf and ReadCommandPacket the binary one. Reading finds the prototype by the
    // type key, clones it and fills in the fields by keyword, so absent fields keep the
    // prototype's values. Damaged packets must yield null and a log entry. The chat command also
    // depends on the id registry, which has to be set up before its target can be found.
    CString TextOf(const CCommand& command)
    {
        CByteBuffer buffer;
        {
            // The inner block ends the writer before the buffer is read, so anything still written
            // at its end is included.
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            writer.WriteObject(command.GetType(), command);
        }
        return CString(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    CByteBuffer BinaryOf(const CCommand& command)
    {
        CByteBuffer buffer;
        WriteCommandPacket(command, buffer);
        return buffer;
    }

    // One command read from text by a reader of the given name.
    CCommand* ReadText(const CString& sText, const CString& sName)
    {
        CByteBuffer buffer;
        buffer.Append(sText.CStr(), static_cast<std::uint32_t>(sText.Length()));
        // The name given to the reader becomes the session name of the commands it creates.
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), sName);
        CPersistent* pObject = nullptr;
        reader.ReadCreatedObject(pObject, CCommandReader::GetShared());
        // The cast relies on the shared command reader creating nothing but commands. If nothing
        // could be read, the pointer keeps its initial null.
        return static_cast<CCommand*>(pObject);
    }

    // A chat buffer that can be found by its id for as long as it lives, and that records the
    // lines it receives.
    class CTestChatBuffer : public CIdObject, public CChatLineSink
    {
    public:
        explicit CTestChatBuffer(const CId& id) : CIdObject(id, "chat") {}
        void AddLine(const CString& sLine) override { _aLines.push_back(sLine); }
        std::vector<CString> _aLines;
    };
}

using CommandFormTest = CSessionTest;

TEST_F(CommandFormTest, FreshCommandWritesUnstampedBaseFieldsAndReadsThemBack)
{
    CRecordingCommand command(7);
    const CString sText = TextOf(command);
    // 65535 is the value of a command that has not been stamped yet; a fresh command also has
    // identity 0.
    EXPECT_NE(sText.Find("tickstamp=65535"), CString::npos) << sText;
    EXPECT_NE(sText.Find("istargetasynchronous=no"), CString::npos) << sText;
    EXPECT_NE(sText.Find("identity=0"), CString::npos) << sText;
    // Base fields come before the class's own.
    EXPECT_LT(sText.Find("identity"), sText.Find("value"));

    std::unique_ptr<CCommand> pRead(ReadCommandPacket(BinaryOf(command), "S"));
    ASSERT_TRUE(pRead);
    EXPECT_EQ(pRead->GetTickstamp(), 65535);
    EXPECT_FALSE(pRead->IsTargetAsynchronous());
    EXPECT_EQ(pRead->GetIdentity(), 0u);
    EXPECT_EQ(static_cast<CRecordingCommand&>(*pRead).GetValue(), 7);
}

TEST_F(CommandFormTest, ReadingKeepsPrototypeValuesForAbsentKeysAndIgnoresForeignOnes)
{
    // Only identity and value are known keys here. The tickstamp is absent and stays at the
    // prototype's 65535, and somethingnew is skipped without spoiling the value after it.
    std::unique_ptr<CCommand> pRead(ReadText("pausegame={\n identity=42\n somethingnew=\"x\"\n value=5\n}\n", "X"));
    ASSERT_TRUE(pRead);
    EXPECT_EQ(pRead->GetIdentity(), 42u);
    EXPECT_EQ(pRead->GetTickstamp(), 65535);
    EXPECT_FALSE(pRead->IsTargetAsynchronous());
    EXPECT_EQ(static_cast<CRecordingCommand&>(*pRead).GetValue(), 5);
    EXPECT_EQ(pRead->GetSessionName(), CString("X"));
}

TEST_F(CommandFormTest, CloneKeepsItsNameWhenReadByAnotherReader)
{
    CRecordingCommand prototype(0);
    // The clone gets its session name here, and a reader with another name must not overwrite it.
    // That differs from a command which the reader creates itself.
    std::unique_ptr<CCommand> pClone(prototype.Clone("Y"));
    CByteBuffer buffer;
    const CString sText = "{ identity=3 }";
    buffer.Append(sText.CStr(), static_cast<std::uint32_t>(sText.Length()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "X");
    // The text holds a bare block without a key, so the reader is moved onto its first token by
    // hand before ReadObject.
    reader.NextToken();
    reader.ReadObject(*pClone);
    EXPECT_EQ(pClone->GetSessionName(), CString("Y"));
    EXPECT_EQ(pClone->GetIdentity(), 3u);
}

TEST_F(CommandFormTest, RegistryFindsByKeyAndNewestFirstInABucket)
{
    CCommandRegistry& registry = CCommandRegistry::GetRegistry();
    EXPECT_EQ(registry.Find(999), nullptr);
    ASSERT_NE(registry.Find(330), nullptr);
    EXPECT_EQ(registry.Find(330)->GetType(), 330u);

    CCommandRegistry local;
    CRecordingCommand* pA = new CRecordingCommand(1);
    // Add returns the number of commands held after the addition.
    EXPECT_EQ(local.Add(pA), 1u);
    // 874 + 511 falls into the same bucket as 874: both are found.
    CWriteToChatBufferCommand* pOther = new CWriteToChatBufferCommand();
    local.Add(pOther);
    EXPECT_EQ(local.Find(874), pA);
    EXPECT_EQ(local.Find(330), pOther);
    CRecordingCommand* pB = new CRecordingCommand(2);
    // A second command of type 874 does not replace the first: the count rises to 3, and Find
    // returns the one added last.
    EXPECT_EQ(local.Add(pB), 3u);
    EXPECT_EQ(local.Find(874), pB);
    local.Clear();
    EXPECT_EQ(local.GetCount(), 0u);
    EXPECT_EQ(local.Find(874), nullptr);
    EXPECT_EQ(local.Find(330), nullptr);
}

TEST_F(CommandFormTest, KeysOneBucketApartAreBothFound)
{
    // A command whose key is chosen by the test, so that keys can be placed exactly one bucket
    // count apart.
    class CKeyedCommand : public CCommand
    {
    public:
        explicit CKeyedCommand(std::uint32_t iKey) : CCommand(iKey, false, 0, 0) {}
        std::uint32_t GetType() const override { return GetTypeField(); }
        bool IsLobbyCommand() const override { return false; }
        CCommand* Clone(const CString&) const override { return new CKeyedCommand(GetTypeField()); }
        bool IsValid() override { return true; }
    };
    CCommandRegistry local;
    CCommand* pLow = new CKeyedCommand(100);
    // With 511 buckets, the keys 100, 611 and 1122 all leave the remainder 100 and share a bucket,
    // so Find has to compare the full key.
    CCommand* pHigh = new CKeyedCommand(100 + 511);
    CCommand* pHigher = new CKeyedCommand(100 + 2 * 511);
    local.Add(pLow);
    local.Add(pHigh);
    local.Add(pHigher);
    EXPECT_EQ(local.Find(100), pLow);
    EXPECT_EQ(local.Find(611), pHigh);
    EXPECT_EQ(local.Find(1122), pHigher);
    // 1633 falls into the same bucket but was never added: the search must run to its end and not
    // return a neighbour.
    EXPECT_EQ(local.Find(100 + 3 * 511), nullptr);
    local.Clear();
}

TEST_F(CommandFormTest, EveryRegisteredCommandRoundTripsThroughTextAndBinary)
{
    int iChecked = 0;
    CCommandRegistry::GetRegistry().ForEach(
        [&](const CCommand* pPrototype)
        {
            // The registered prototype stays untouched; the values are set on a clone.
            std::unique_ptr<CCommand> pCommand(pPrototype->Clone("R"));
            // None of the three values is the default, so a field lost on the way would fall back
            // and be noticed.
            pCommand->SetTickstamp(1234);
            pCommand->SetIdentity(77);
            pCommand->SetTargetAsynchronous(true);

            const CByteBuffer binary = BinaryOf(*pCommand);
            std::unique_ptr<CCommand> pFromBinary(ReadCommandPacket(binary, "R"));
            ASSERT_TRUE(pFromBinary) << pPrototype->GetType();
            EXPECT_EQ(pFromBinary->GetType(), pPrototype->GetType());
            EXPECT_EQ(pFromBinary->GetTickstamp(), 1234);
            EXPECT_EQ(pFromBinary->GetIdentity(), 77u);
            EXPECT_TRUE(pFromBinary->IsTargetAsynchronous());
            const CByteBuffer again = BinaryOf(*pFromBinary);
            // Comparing the rewritten packet byte by byte also covers fields of classes this test
            // knows nothing about. The size must match first, or memcmp could read past the
            // shorter buffer.
            ASSERT_EQ(again.GetSize(), binary.GetSize());
            EXPECT_EQ(0, std::memcmp(again.GetData(), binary.GetData(), binary.GetSize()));

            const CString sText = TextOf(*pCommand);
            std::unique_ptr<CCommand> pFromText(ReadText(sText, "R"));
            ASSERT_TRUE(pFromText) << sText;
            EXPECT_EQ(TextOf(*pFromText), sText);
            ++iChecked;
        });
    // An ASSERT inside the lambda leaves only the lambda, so the count shows whether every
    // prototype got through all the checks.
    EXPECT_EQ(iChecked, static_cast<int>(CCommandRegistry::GetRegistry().GetCount()));
    // Without a lower bound, an empty registry would pass.
    EXPECT_GE(iChecked, 3);
}

TEST_F(CommandFormTest, UnknownKeywordInAPacketIsDroppedAndLogged)
{
    CRecordingCommand command(1);
    CByteBuffer packet = BinaryOf(command);
    // The first two bytes are the key's code: make it a keyword no command uses.
    packet.GetData()[0] = 0xE7;
    // The code is stored low byte first: E7 03 is 0x03E7, or 999, the key that the registry test
    // finds unregistered.
    packet.GetData()[1] = 0x03;
    EXPECT_EQ(ReadCommandPacket(packet, "S"), nullptr);
    EXPECT_EQ(CountLog("Unknown command"), 1);
}

TEST_F(CommandFormTest, APacketThatIsNotExactlyOneWholeCommandIsRefusedAndLogged)
{
    CRecordingCommand order(1);
    order.SetIdentity(5);
    // The id block inside: a cut just after its "}" still leaves the command's block open.
    CWriteToChatBufferCommand chat(CId(45, 40), "t", "u");
    for (const CCommand* pCommand : {static_cast<const CCommand*>(&order), static_cast<const CCommand*>(&chat)})
    {
        const CByteBuffer packet = BinaryOf(*pCommand);
        // The whole packet must be accepted first; otherwise the refusals below would prove
        // nothing about the cuts.
        ASSERT_TRUE(std::unique_ptr<CCommand>(ReadCommandPacket(packet, "S")));
        // Cut between tokens, inside a token's code and inside a payload alike.
        for (std::uint32_t iCut = 0; iCut < packet.GetSize(); ++iCut)
            EXPECT_FALSE(std::unique_ptr<CCommand>(ReadCommandPacket(packet.GetData(), iCut, "S")))
                << pCommand->GetType() << " " << iCut;
        // Every cut from 0 to size - 1 bytes, the empty packet included, must log exactly one
        // message.
        EXPECT_EQ(CountLog("Malformed command"), static_cast<int>(packet.GetSize()));

        // Anything after the closing brace: a stray byte, a second command.
        CByteBuffer longer = packet;
        longer.Append("\x04", 1);
        EXPECT_FALSE(std::unique_ptr<CCommand>(ReadCommandPacket(longer, "S")));
        CByteBuffer twice = packet;
        twice.Append(packet);
        EXPECT_FALSE(std::unique_ptr<CCommand>(ReadCommandPacket(twice, "S")));
        EXPECT_EQ(CountLog("Malformed command"), static_cast<int>(packet.GetSize()) + 2);
        // The log is cleared so that the counts for the second command start from zero again.
        _pLog->Clear();
    }
}

TEST_F(CommandFormTest, MalformedValueDropsThePacket)
{
    CByteBuffer packet;
    {
        CPersistentWriter writer(new CMemoryFile(&packet, true, CFile::_MODE_BINARY_));
        writer.WriteKey(CRecordingCommand::_TYPE_);
        writer.BeginBlock();
        // The key is registered and the block is closed properly; only the value is wrong, a
        // string where the command expects a number.
        writer.WriteString(_KEYWORD_VALUE_, "abc");
        writer.EndBlock();
    }
    EXPECT_EQ(ReadCommandPacket(packet, "S"), nullptr);
    EXPECT_EQ(CountLog("Malformed command"), 1);
}

TEST_F(CommandFormTest, IncomingCommandCarriesItsSender)
{
    CRecordingCommand command(9);
    CIncomingCommand incoming(new CByteBuffer(BinaryOf(command)), "Lobby");
    // The sender is set on the envelope, not written in the packet; ReadCommand passes it on to
    // the command it creates.
    incoming.SetSender(0x0100007F, 4000);
    std::unique_ptr<CCommand> pRead(incoming.ReadCommand());
    ASSERT_TRUE(pRead);
    EXPECT_EQ(pRead->GetSenderAddress(), 0x0100007Fu);
    EXPECT_EQ(pRead->GetSenderPort(), 4000);
    EXPECT_EQ(pRead->GetSessionName(), CString("Lobby"));

    CByteBuffer* pJunk = new CByteBuffer();
    // Both halves are 0x03E7, the unregistered key 999, so no command can be created.
    pJunk->AppendInt32(0x03E703E7);
    CIncomingCommand junk(pJunk, "Lobby");
    EXPECT_EQ(junk.ReadCommand(), nullptr);
}

TEST_F(CommandFormTest, WriteToChatBufferWritesUserAndTextIntoTheBufferOfItsId)
{
    // The id registry must be running before the chat buffer below is created, since the command
    // looks its target up there.
    InitIds(0, 0);
    const CId chatId(22, 26);
    CWriteToChatBufferCommand command(chatId, "hello", "Ann");
    EXPECT_TRUE(command.IsLobbyCommand());
    // No object with this id exists yet, so the command has no target.
    EXPECT_FALSE(command.IsValid());

    std::unique_ptr<CCommand> pRead(ReadCommandPacket(BinaryOf(command), "S"));
    ASSERT_TRUE(pRead);
    auto& chat = static_cast<CWriteToChatBufferCommand&>(*pRead);
    EXPECT_EQ(chat.GetChatBuffer().GetId(), chatId);
    EXPECT_EQ(chat.GetText(), CString("hello"));
    EXPECT_EQ(chat.GetUser(), CString("Ann"));
    EXPECT_FALSE(pRead->IsValid());
    {
        CTestChatBuffer buffer(chatId);
        // The target is looked up again on each call: the same command was invalid a moment ago
        // and is invalid once more when the buffer has gone.
        ASSERT_TRUE(pRead->IsValid());
        pRead->Execute();
        ASSERT_EQ(buffer._aLines.size(), 1u);
        // The line is made of the user, "> " and the text.
        EXPECT_EQ(buffer._aLines[0], CString("Ann> hello"));
    }
    // The buffer is gone again.
    EXPECT_FALSE(pRead->IsValid());
    // An id object that is no chat buffer is not taken for one.
    CIdObject notABuffer(chatId, "other");
    EXPECT_FALSE(pRead->IsValid());
    ShutdownIds();
}

TEST_F(CommandFormTest, WriteToChatBufferWritesTheIdBlockBeforeTheTexts)
{
    CWriteToChatBufferCommand command(CId(45, 40), "t", "u");
    const CString sText = TextOf(command);
    // The line break and "={" tie the match to the block's own line, so the same letters inside a
    // longer word do not count.
    EXPECT_NE(sText.Find("\nchatbuffer={"), CString::npos) << sText;
    EXPECT_LT(sText.Find("identity"), sText.Find("\nchatbuffer={"));
    EXPECT_LT(sText.Find("\nchatbuffer={"), sText.Find("chattext"));
    EXPECT_LT(sText.Find("chattext"), sText.Find("user"));
}

TEST_F(CommandFormTest, ACommandWritingTheBaseAfterItsOwnFieldsReadsTheSame)
{
    // The form of the unit orders: own fields first, then the base's.
    class CBaseLastCommand : public CRecordingCommand
    {
    public:
        explicit CBaseLastCommand(std::int32_t iValue) : CRecordingCommand(iValue) {}
        // Leaves out the direct base's WriteMembers and calls that of CCommand, so the value is
        // written once and ahead of the base fields.
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteInt(_KEYWORD_VALUE_, GetValue());
            CCommand::WriteMembers(writer);
        }
    };
    CBaseLastCommand command(12);
    command.SetIdentity(8);
    command.SetTickstamp(300);
    const CString sText = TextOf(command);
    EXPECT_LT(sText.Find("value"), sText.Find("tickstamp"));
    // The packet carries the type key of CRecordingCommand, so a registered recording command is
    // what reads it. The fields are matched by keyword, which is why their changed order makes no
    // difference.
    std::unique_ptr<CCommand> pRead(ReadCommandPacket(BinaryOf(command), "S"));
    ASSERT_TRUE(pRead);
    EXPECT_EQ(static_cast<CRecordingCommand&>(*pRead).GetValue(), 12);
    EXPECT_EQ(pRead->GetIdentity(), 8u);
    EXPECT_EQ(pRead->GetTickstamp(), 300);
}
