// A recording stands in for a write in the state checksum: its replay must give the bytes the
// write gives, the volatile objects as they are now; and the one-piece binary statements must
// be the bytes of the token-by-token form.
#include "scripttesthelpers.h"

#include "foundation/fixedpoint.h"
#include "foundation/id.h"
#include "foundation/keywords.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"

#include <gtest/gtest.h>

#include <string>

using ScriptTest::U16;
using ScriptTest::U32;
using ScriptTest::Write;

namespace
{
    // Checks that replaying a CPersistentRecording gives the bytes of a fresh write, and that
    // binary statements have the expected codes and payloads. BeginRecording and EndRecording
    // enclose ordinary writes, Replay later puts the recorded bytes into another writer, and
    // objects passed to WriteVolatile are written anew at that point. The second argument of
    // BeginRecording chooses between starting afresh and continuing what the recording holds.
    // EndRecording tells whether there is something to replay, so its result has to be looked at.
    // Two tests install a log target and clear it at the end.
    class CRecordedValue : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override { writer.WriteInt(_KEYWORD_Y_, _iValue); }
        int _iValue = 2;
    };

    // A fixed part, a volatile child, and a text that may cut or log.
    class CRecordedTree : public CPersistent
    {
    public:
        // The volatile child sits between fixed members, so a replay has to stop for it and then
        // go on with recorded bytes. WriteVolatile takes no key, which is why WriteKey comes
        // first.
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteString(_KEYWORD_NAME_, _sName);
            writer.WriteKey(_KEYWORD_X_);
            writer.WriteVolatile(_child);
            writer.WriteInt(_KEYWORD_X_, 7);
        }
        CString _sName = "fixed";
        CRecordedValue _child;
    };

    TEST(PersistentWriterRecording, AReplayIsTheWriteWithTheVolatileObjectsAsTheyAreNow)
    {
        CRecordedTree tree;
        CPersistentRecording recording;
        std::string sRecorded = Write(true, [&](CPersistentWriter& writer) {
            // Recording does not divert the output: the writer still gives the full bytes, as the
            // comparison with an unrecorded write below shows.
            writer.BeginRecording(recording, false);
            writer.WriteObject(_KEYWORD_CAPITAL_, tree);
            EXPECT_TRUE(writer.EndRecording());
        });
        EXPECT_EQ(sRecorded, Write(true, [&](CPersistentWriter& writer) { writer.WriteObject(_KEYWORD_CAPITAL_, tree); }));
        // The volatile child's bytes are not in the recording: only the fixed part's are.
        EXPECT_EQ(recording.GetSize(), sRecorded.size() - 14);

        // Replay is given the recording alone and still yields 9, so the recording refers to the
        // child instead of holding a copy. The child has to be alive whenever the recording is
        // replayed.
        tree._child._iValue = 9;
        const std::string sNow = Write(true, [&](CPersistentWriter& writer) { writer.WriteObject(_KEYWORD_CAPITAL_, tree); });
        const std::string sReplayed = Write(true, [&](CPersistentWriter& writer) { writer.Replay(recording); });
        EXPECT_EQ(sNow, sReplayed);
        EXPECT_NE(sRecorded, sReplayed);
    }

    TEST(PersistentWriterRecording, AContinuedRecordingReplaysBothParts)
    {
        CRecordedTree first;
        CRecordedTree second;
        second._sName = "second";
        CPersistentRecording recording;
        // The returned bytes are dropped, since this write only fills the recording. A different
        // writer replays it below.
        Write(true, [&](CPersistentWriter& writer) {
            writer.BeginRecording(recording, false);
            first.Write(writer);
            EXPECT_TRUE(writer.EndRecording());
        });
        const std::string sBoth = Write(true, [&](CPersistentWriter& writer) {
            writer.Replay(recording);
            // With true, the second object is added behind the first. The replay just before it
            // puts the first object's bytes into this writer, so output and recording hold the
            // same two parts in the same order.
            writer.BeginRecording(recording, true);
            second.Write(writer);
            EXPECT_TRUE(writer.EndRecording());
        });
        EXPECT_EQ(sBoth, Write(true, [&](CPersistentWriter& writer) {
            first.Write(writer);
            second.Write(writer);
        }));
        // One replay of the continued recording now gives both objects, including the volatile
        // child of each.
        EXPECT_EQ(sBoth, Write(true, [&](CPersistentWriter& writer) { writer.Replay(recording); }));
    }

    // A replay would not log the error again, and a text writer has no bytes to record.
    TEST(PersistentWriterRecording, ALoggedWriteOrATextWriterLeavesNothingToReplay)
    {
        CMemoryLogTarget* pLog = new CMemoryLogTarget();
        SetLogTarget(pLog);
        CRecordedTree tree;
        // 70000 characters exceed the 16-bit length, so writing the name cuts it and logs a
        // message while the recording is running.
        tree._sName = CString(std::string(70000, 'a'));
        CPersistentRecording recording;
        Write(true, [&](CPersistentWriter& writer) {
            writer.BeginRecording(recording, false);
            tree.Write(writer);
            // The logged message makes the recording fail, yet EndRecording still ends it, so the
            // writer is no longer recording afterwards.
            EXPECT_FALSE(writer.EndRecording());
            EXPECT_FALSE(writer.IsRecording());
        });
        EXPECT_EQ(1u, pLog->GetCount());
        SetLogTarget(nullptr);

        CRecordedTree plain;
        Write(false, [&](CPersistentWriter& writer) {
            // On a text writer BeginRecording has no effect. The writes and EndRecording can
            // follow as usual, and the false result tells the caller that nothing was kept.
            writer.BeginRecording(recording, false);
            EXPECT_FALSE(writer.IsRecording());
            plain.Write(writer);
            EXPECT_FALSE(writer.EndRecording());
        });
        // The same recording went through the failed binary attempt and the text attempt, and it
        // is empty after both.
        EXPECT_EQ(0u, recording.GetSize());
    }

    TEST(PersistentWriterBinary, OnePieceStatements)
    {
        const std::string sBinary = Write(true, [](CPersistentWriter& writer) {
            writer.WriteString(_KEYWORD_NAME_, CString("ab"));
            // An empty string is still a full statement: key, equals sign, string code and a
            // length of zero.
            writer.WriteString(_KEYWORD_NAME_, CString());
            writer.WriteFixedPoint(_KEYWORD_X_, CFixedPoint::FromRaw(-1500));
            writer.WriteKey(_KEYWORD_Y_);
            // The id 9 comes before the type 7, although the constructor takes the type first. The
            // block carries both braces here because it is not the first block of a top level.
            writer.WriteId(_KEYWORD_X_, CId(7, 9));
            const std::int32_t aiValues[] = {1, -1};
            writer.WriteIntValues(aiValues, 2);
        });
        const std::string sExpected = U16(_KEYWORD_NAME_) + U16(1) + U16(15) + U16(2) + "ab"
            + U16(_KEYWORD_NAME_) + U16(1) + U16(15) + U16(0)
            + U16(_KEYWORD_X_) + U16(1) + U16(12) + U32(static_cast<std::uint32_t>(-1500))
            + U16(_KEYWORD_Y_) + U16(1)
            + U16(_KEYWORD_X_) + U16(1) + U16(3) + U16(11) + U16(1) + U16(20) + U32(9) + U16(21) + U16(1) + U16(12) + U32(7) + U16(4)
            + U16(12) + U32(1) + U16(12) + U32(0xFFFFFFFFu);
        EXPECT_EQ(sBinary, sExpected);
        // Many integers go out in pieces: none lost at a piece's end.
        std::vector<std::int32_t> aiMany(200);
        std::string sMany;
        for (int i = 0; i < 200; ++i)
        {
            // Each integer takes six bytes, a 16-bit code and a 32-bit value, so the 200 make 1200
            // bytes. Steps of 1000 make the values distinct, so a lost or repeated one changes the
            // result.
            aiMany[static_cast<std::size_t>(i)] = i * 1000;
            sMany += U16(12) + U32(static_cast<std::uint32_t>(i * 1000));
        }
        EXPECT_EQ(sMany, Write(true, [&](CPersistentWriter& writer) { writer.WriteIntValues(aiMany.data(), aiMany.size()); }));
        // In text, each value is followed by a space, the last one included, and there is no line
        // break.
        EXPECT_EQ("1 -1 ", Write(false, [](CPersistentWriter& writer) {
            const std::int32_t aiValues[] = {1, -1};
            writer.WriteIntValues(aiValues, 2);
        }));
    }

    // A key or value beyond the 16-bit codes, or a layout kind, takes the token path: the key
    // as its logged text, the layout kind as nothing.
    TEST(PersistentWriterBinary, StatementsBeyondTheCodesGoTokenByToken)
    {
        CMemoryLogTarget* pLog = new CMemoryLogTarget();
        SetLogTarget(pLog);
        // What a key of 70000 turns into: an empty string, code 15 with length zero, and then the
        // equals sign. The value after it is written as usual.
        const std::string sKey = U16(15) + U16(0) + U16(1);
        struct SCase
        {
            const char* _pWhat;
            std::string _sWritten;
            std::string _sExpected;
        };
        // The writes run while this array is being filled, so the log target has to be installed
        // before it.
        const SCase aCases[] = {
            {"int", Write(true, [](CPersistentWriter& writer) { writer.WriteInt(70000, 5); }), sKey + U16(12) + U32(5)},
            {"unsigned", Write(true, [](CPersistentWriter& writer) { writer.WriteUnsigned(70000, 5); }), sKey + U16(20) + U32(5)},
            {"bool", Write(true, [](CPersistentWriter& writer) { writer.WriteBool(70000, true); }), sKey + U16(14) + std::string(1, '\x01')},
            {"string", Write(true, [](CPersistentWriter& writer) { writer.WriteString(70000, CString("a")); }), sKey + U16(15) + U16(1) + "a"},
            {"keyword value", Write(true, [](CPersistentWriter& writer) { writer.WriteKeyword(_KEYWORD_X_, 70000); }),
             U16(_KEYWORD_X_) + U16(1) + U16(15) + U16(0)},
            {"layout value", Write(true, [](CPersistentWriter& writer) { writer.WriteKeyword(_KEYWORD_X_, _TOKEN_NEWLINE_); }),
             U16(_KEYWORD_X_) + U16(1)},
            {"layout key", Write(true, [](CPersistentWriter& writer) { writer.WriteInt(_TOKEN_SPACE_, 5); }), U16(1) + U16(12) + U32(5)},
        };
        // The label is printed with a mismatch, since the cases share this one check. For the two
        // layout cases the equals sign stays although the value or the key beside it gives no
        // bytes.
        for (const SCase& test : aCases)
            EXPECT_EQ(test._sExpected, test._sWritten) << test._pWhat;
        SetLogTarget(nullptr);
    }

    // At a file's top level an id block opens without a brace, as every block does there.
    TEST(PersistentWriterBinary, AnIdBlockAtTheTopLevelOpensWithoutABrace)
    {
        class CTopId : public CPersistent
        {
        public:
            // Overrides Write and not WriteMembers, so the block that WriteId opens is the
            // outermost one. Called from WriteMembers, it would be a second block inside the
            // object's own.
            void Write(CPersistentWriter& writer) const override { writer.WriteId(CId(7, 9)); }
        };
        // The expected bytes start at the id key, code 11, without the opening code 3, but end
        // with the closing code 4. The same id written outside a top level has both.
        EXPECT_EQ(Write(true, [](CPersistentWriter& writer) { writer.WriteTopLevel(CTopId()); }),
                  U16(11) + U16(1) + U16(20) + U32(9) + U16(21) + U16(1) + U16(12) + U32(7) + U16(4));
    }
}
