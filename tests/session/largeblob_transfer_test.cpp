// Large data transfer: chunking, the receiving side's bounds and acknowledgements, the wire
// checks of the three commands, and a compressed save of more than 1 MiB travelling from the
// host to a client over the network, chunk by acknowledged chunk.
#include "foundation/idregistry.h"
#include "networkgametestfixture.h"
#include "session/bz2compressor.h"
#include "session/chunkreceivedcommand.h"
#include "session/commandreader.h"
#include "session/largeblob.h"
#include "session/sendchunkcommand.h"
#include "session/starttransfercommand.h"
#include "session/transferlistener.h"

#include <cmath>
#include <random>

namespace
{
    // Hears the transfer; on the sending side it sends the next chunk once per chunk acknowledged.
    class CTestListener : public CTransferListener
    {
    public:
        // Drives the sending side: an acknowledgement releases the next chunk, so no more than one
        // is under way. A listener without _pSender only records what it hears.
        void OnChunkReceived(std::int32_t iMachineId, float fProgress, bool bDone) override
        {
            _aAcks.push_back({iMachineId, fProgress, bDone});
            if (_pSender == nullptr || bDone)
                return;
            // Host and client both execute every acknowledgement: act once per chunk.
            const int iAcknowledged = static_cast<int>(std::lround(fProgress * _pSender->GetChunkCount()));
            if (iAcknowledged == _iSent && _pSender->GetQueuedChunkCount() > 0)
            {
                _pSender->SendNextChunk();
                ++_iSent;
            }
        }
        // Keeps only the address. The tests that receive a blob delete it themselves.
        void OnTransferStarted(CLargeBlob& blob) override { _pReceived = &blob; }
        CSession* GetSession() override { return _pSession; }

        struct SAck
        {
            std::int32_t _iMachine;
            float _fProgress;
            bool _bDone;
        };
        std::vector<SAck> _aAcks;
        CLargeBlob* _pSender = nullptr;
        CLargeBlob* _pReceived = nullptr;
        CSession* _pSession = nullptr;
        int _iSent = 0;
    };

    class CLargeBlobTest : public CNetworkGameTest
    {
    protected:
        void SetUp() override
        {
            // The id registry has to exist before the network fixture is set up, and is shut down
            // only after that fixture is gone.
            InitIds(0, 0);
            CNetworkGameTest::SetUp();
        }
        void TearDown() override
        {
            CNetworkGameTest::TearDown();
            ShutdownIds();
        }
    };

    // The fixed seed gives the same bytes on each run, and a longer buffer begins with the bytes
    // of a shorter one. Random bytes hardly compress, which the large save below relies on.
    CByteBuffer Bytes(std::uint32_t iSize)
    {
        CByteBuffer buffer;
        std::mt19937 generator(11);
        for (std::uint32_t i = 0; i < iSize; ++i)
            buffer.AppendByte(static_cast<std::uint8_t>(generator()));
        return buffer;
    }

    TEST_F(CLargeBlobTest, BytesAreCutIntoChunksOf2048)
    {
        struct SCase
        {
            std::uint32_t _iSize;
            std::int32_t _iChunks;
        };
        // The last chunk may be short: 4097 bytes are two full chunks and one of a single byte.
        // Empty data is accepted and gives no chunks.
        for (const SCase& test : {SCase{0, 0}, SCase{1, 1}, SCase{4096, 2}, SCase{4097, 3}})
        {
            CLargeBlob blob(CId(), 2);
            ASSERT_TRUE(blob.Send(Bytes(test._iSize)));
            EXPECT_EQ(blob.GetChunkCount(), test._iChunks) << test._iSize;
            EXPECT_EQ(blob.GetQueuedChunkCount(), test._iChunks) << test._iSize;
        }
        CLargeBlob huge(CId(), 2);
        CByteBuffer tooLarge;
        // One byte more than the largest number of full chunks can hold. The blob must refuse it
        // whole and queue nothing, not send a part.
        tooLarge.Resize(CLargeBlob::_MAX_CHUNKS_ * 2048 + 1);
        EXPECT_FALSE(huge.Send(tooLarge));
        EXPECT_EQ(huge.GetQueuedChunkCount(), 0);
    }

    TEST_F(CLargeBlobTest, ReceiverTakesNoMoreThanAnnouncedAndAcknowledgesEachChunk)
    {
        // Must exist before the start command runs, which finds it through the registry and hands
        // it the new blob.
        CTestListener listener;
        listener._pSession = _pHost.get();
        // The command goes through its wire form, so the receiver sees only what was written. The
        // sending blob lives just inside the lambda and is gone before Execute sets up the
        // receiving one under the announced id.
        std::unique_ptr<CCommand> pStart(ReadCommandPacket(
            [] {
                CLargeBlob sender(CId(7, 70), 2);
                CStartTransferCommand command(3, sender, 2, CString("save.eu"), 99);
                CByteBuffer bytes;
                WriteCommandPacket(command, bytes);
                return bytes;
            }(),
            "Host"));
        ASSERT_TRUE(pStart);
        ASSERT_TRUE(pStart->IsValid());
        pStart->Execute();
        ASSERT_NE(listener._pReceived, nullptr);
        CLargeBlob& blob = *listener._pReceived;
        EXPECT_EQ(blob.GetName(), CString("save.eu"));
        EXPECT_EQ(blob.GetData(), 99);
        // Five chunks are offered but three were announced, so the buffer stops at 3 * 2048 = 6144
        // bytes. The oversized chunk offered after completion changes nothing either.
        for (int i = 0; i < 5; ++i)
            blob.ReceiveChunk(Bytes(2048));
        EXPECT_TRUE(blob.IsComplete());
        EXPECT_EQ(blob.GetBuffer().GetSize(), 3u * 2048u);
        blob.ReceiveChunk(Bytes(3000));
        EXPECT_EQ(blob.GetBuffer().GetSize(), 3u * 2048u);
        // The receiving blob was made by the command and is freed here by the test.
        delete &blob;
    }

    TEST_F(CLargeBlobTest, CommandsFromTheWireAreChecked)
    {
        CStartTransferCommand start;
        EXPECT_FALSE(start.IsValid());      // size -1
        CSendChunkCommand chunk;
        EXPECT_FALSE(chunk.IsValid());      // no bytes
        CChunkReceivedCommand ack;
        EXPECT_FALSE(ack.IsValid());        // user -1
        // Not a number needs its own case: all ordered comparisons with it are false, so a check
        // that only rejects values below 0 or above 1 would let it through.
        EXPECT_FALSE(CChunkReceivedCommand(2, std::nanf(""), false).IsValid());
        EXPECT_FALSE(CChunkReceivedCommand(2, 1.5f, false).IsValid());
        EXPECT_TRUE(CChunkReceivedCommand(2, 0.5f, false).IsValid());
        CLargeBlob blob(CId(), 2);
        // One chunk over the limit, and below it one byte over the chunk size; exactly 2048 bytes
        // are still valid.
        EXPECT_FALSE(CStartTransferCommand(CLargeBlob::_MAX_CHUNKS_ + 1, blob, 2, "x", 0).IsValid());
        EXPECT_FALSE(CSendChunkCommand(Bytes(2049), blob, 2).IsValid());
        EXPECT_TRUE(CSendChunkCommand(Bytes(2048), blob, 2).IsValid());
        // Only the acknowledgement may come from a client.
        EXPECT_FALSE(start.MayClientSend());
        EXPECT_FALSE(chunk.MayClientSend());
        EXPECT_TRUE(ack.MayClientSend());
    }

    TEST_F(CLargeBlobTest, HandlerThatIsNoBlobIsLeftAlone)
    {
        CTestListener listener;     // registered under the listener's fixed id
        CLargeBlob sender(CTransferListener::_LISTENER_ID_, 2);
        // The blob keeps the id for the commands to carry, while a lookup of that id leads to the
        // listener.
        sender.Unregister();
        CSendChunkCommand chunk(Bytes(10), sender, 2);
        chunk.Execute();            // finds the listener, which is no blob: nothing happens
        CStartTransferCommand start(1, sender, 2, "x", 0);
        start.Execute();
        EXPECT_EQ(listener._pReceived, nullptr);
        // The start command must not put a new blob in the listener's place under the same id.
        EXPECT_EQ(CTransferListener::Find(), &listener);
    }

    TEST_F(CLargeBlobTest, SaveOfMoreThanOneMebibyteReachesTheClientIntact)
    {
        CSession& client = JoinClient("Client");
        CTestListener listener;
        // The listener stands for the client here, so it answers with the client's session.
        listener._pSession = &client;
        const CByteBuffer save = Bytes(1048576 + 300000);
        CByteBuffer compressed;
        ASSERT_TRUE(CompressByteBuffer(save, compressed));
        // Makes sure the compressed data itself is over 1 MiB, not just the save before
        // compression.
        ASSERT_GT(compressed.GetSize(), 1048576u);

        CLargeBlob sender(CId(), 2);
        sender.SetSession(_pHost.get());
        sender.SetNameAndData("big.eu", 1234);
        ASSERT_TRUE(sender.Send(compressed));
        // Host and client share this process's id registry: the sender's blob steps aside so
        // the client's blob can take the same id, as it would on its own machine.
        sender.Unregister();
        listener._pSender = &sender;
        // The first chunk is sent by hand, and the acknowledgements bring the rest. _iSent must
        // then be 1: left at 0, the acknowledgement of the first chunk would not match and nothing
        // more would be sent.
        sender.SendNextChunk();
        listener._iSent = 1;
        // The bound turns a stalled transfer into a failed check instead of an endless loop. The
        // blob pointer stays null until the client has been told of the transfer, so it is tested
        // first.
        for (int i = 0; i < 20000 && (listener._pReceived == nullptr || !listener._pReceived->IsComplete()); ++i)
            Pump(1);
        ASSERT_NE(listener._pReceived, nullptr);
        ASSERT_TRUE(listener._pReceived->IsComplete());
        EXPECT_EQ(listener._pReceived->GetName(), CString("big.eu"));
        EXPECT_EQ(listener._pReceived->GetData(), 1234);
        CByteBuffer restored;
        ASSERT_TRUE(DecompressByteBuffer(listener._pReceived->GetBuffer(), restored));
        // The sizes must agree before the bytes are compared, because std::equal reads as many
        // bytes from restored as save has.
        ASSERT_EQ(restored.GetSize(), save.GetSize());
        EXPECT_TRUE(std::equal(save.GetData(), save.GetData() + save.GetSize(), restored.GetData()));
        delete listener._pReceived;
    }
}
