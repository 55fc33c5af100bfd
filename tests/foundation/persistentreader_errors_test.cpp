// The reader takes files written by hand, save games and network input: every error must be
// recorded where it was and reading must keep its place, whatever the token sequence.
#include "scripttesthelpers.h"

#include "foundation/fixedpoint.h"
#include "foundation/id.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tokenhandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ScriptTest::CMemoryReader;
using ScriptTest::U16;
using ScriptTest::U32;

namespace
{
    // A small persistent object with a key for each kind of value the reader can deliver. It may
    // hold a child of its own type, so errors can be placed in an inner or an outer block.
    class CItem : public CPersistent
    {
    public:
        // Called for a statement's key. Each case takes the value through the matching read call,
        // which leaves the member alone or records the error if the value does not fit.
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_CAPITAL_: reader.ReadInt(_iCapital); break;
            case _KEYWORD_NAME_: reader.ReadString(_sName); break;
            case _KEYWORD_VALUE_: reader.ReadFixedPoint(_fValue); break;
            case _KEYWORD_POSITION_: reader.ReadFloat3(_aPosition); break;
            case _KEYWORD_DATA_: reader.ReadData(_data); break;
            // Takes the value's raw text without converting it, so a block given here has to be
            // noticed by GetValue itself.
            case _KEYWORD_X_: _sRaw = reader.GetValue().GetText(); break;
            case _KEYWORD_Y_: reader.ReadId(_owner); break;
            // The child is created by the first such block and reused by a later one, which then
            // reads into the same object.
            case _KEYWORD_PROVINCE_: reader.ReadObject(_pChild ? *_pChild : *(_pChild = std::make_unique<CItem>())); break;
            // The base class records the key as unexpected and skips its value, so the statements
            // after it are still read.
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }
        // Counts the calls, because the tests check whether an object was finished as well as how
        // often.
        void PostRead() override { ++_iPostReads; }

        // Starts at -1, a value that no test text contains, so an untouched member can be told
        // from one that was read.
        std::int32_t _iCapital = -1;
        CString _sName;
        CString _sRaw;
        CFixedPoint _fValue;
        float _aPosition[3] = {0, 0, 0};
        CByteBuffer _data;
        CId _owner;
        std::unique_ptr<CItem> _pChild;
        int _iPostReads = 0;
    };

    class ReaderTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Owned by the holder once installed; the pointer kept here is for looking at the
            // entries and is not deleted by the fixture.
            _pLog = new CMemoryLogTarget();
            SetLogTarget(_pLog);
        }
        void TearDown() override { SetLogTarget(nullptr); }

        // Reads the text as a file's top level.
        void ReadText(const std::string& sText)
        {
            // Kept in a member so that its error list can be examined after reading. The list is
            // logged when the reader goes away, so resetting it is a step of its own.
            _pReader = std::make_unique<CMemoryReader>(sText, false);
            _item.Read(_pReader->Get());
        }

        // Puts each error into one string of message, token and line, such as "Unexpected capitl
        // 2", so a whole list can be compared at once.
        std::vector<std::string> Errors() const
        {
            std::vector<std::string> aErrors;
            for (const CReadError& error : (*_pReader)->GetErrorList())
                aErrors.push_back(error._sMessage.ToStdString() + " " + error._sToken.ToStdString() + " "
                                  + std::to_string(error._iLine));
            return aErrors;
        }

        CMemoryLogTarget* _pLog = nullptr;
        std::unique_ptr<CMemoryReader> _pReader;
        CItem _item;
    };

    using Strings = std::vector<std::string>;

    TEST_F(ReaderTest, MisspelledKeyIsRecordedAndEveryOtherKeyRead)
    {
        // The unknown key carries nested blocks. They are skipped as one value, which leaves a
        // single error and keeps the name on the next line readable.
        ReadText("capital=3\ncapitl={ a=1 b={ c=2 } }\nname=\"Norden\"\n");
        EXPECT_EQ(Errors(), (Strings{"Unexpected capitl 2"}));
        EXPECT_EQ(_item._iCapital, 3);
        EXPECT_EQ(_item._sName, CString("Norden"));
        // The error belongs to this object's own statements, so its PostRead is withheld.
        EXPECT_EQ(_item._iPostReads, 0);
    }

    TEST_F(ReaderTest, ValueThatDoesNotConvertIsMalformed)
    {
        ReadText("capital=7\ncapital=abc\n");
        EXPECT_EQ(Errors(), (Strings{"Malformed abc 2"}));
        // The failed conversion leaves the earlier value in place and does not reset it to zero.
        EXPECT_EQ(_item._iCapital, 7);
    }

    TEST_F(ReaderTest, LeadingZeroIsOctal)
    {
        // A leading zero switches the base, so 010 is read as 8 and not as 10.
        ReadText("capital=010\n");
        EXPECT_EQ(_item._iCapital, 8);
        EXPECT_EQ(_item._iPostReads, 1);
    }

    TEST_F(ReaderTest, ClosingLineOfASaveAndMissingBracesReadAlike)
    {
        // The last brace has no opening partner. At the top level it simply ends the object,
        // without an error.
        ReadText("capital=3\nprovince={\ncapital=4\n}\n}\n");
        EXPECT_TRUE((*_pReader)->HasNoErrors());
        EXPECT_EQ(_item._iCapital, 3);
        ASSERT_TRUE(_item._pChild);
        EXPECT_EQ(_item._pChild->_iCapital, 4);
        EXPECT_EQ(_item._iPostReads, 1);

        // Here the inner block is never closed. The end of the text closes it and the top level
        // together, and PostRead still runs.
        CItem cut;
        CMemoryReader reader("capital=3\nprovince={\ncapital=4\n", false);
        cut.Read(reader.Get());
        EXPECT_TRUE(reader->HasNoErrors());
        ASSERT_TRUE(cut._pChild);
        EXPECT_EQ(cut._pChild->_iCapital, 4);
        EXPECT_EQ(cut._iPostReads, 1);
    }

    // The list is logged once, when the reader is done with the file, each error on a line.
    TEST_F(ReaderTest, ErrorListIsLoggedOnceWithTheFileWhenTheReaderIsDone)
    {
        ReadText("capitl=1\nprovince={\ncapital=x\n}\n");
        // Errors are collected while reading and nothing is logged as long as the reader exists.
        EXPECT_EQ(_pLog->GetCount(), 0u);
        // Destroying the reader is what sends the list to the log.
        _pReader.reset();
        const std::vector<CMemoryLogTarget::SEntry> aEntries = _pLog->GetEntries();
        // Two errors, one in the outer and one in the inner object, share a single entry.
        ASSERT_EQ(aEntries.size(), 1u);
        EXPECT_EQ(aEntries[0]._iChannel, static_cast<std::uint32_t>(_LOG_QUENDRAVEL_ERROR_));
        EXPECT_EQ(aEntries[0]._iLine, 48);
        EXPECT_EQ(aEntries[0]._sText, CString("Error: \"Unexpected token: capitl, near line: 1\nMalformed token: x, near line: 3\n\""
                                              " in file: \"test.txt\".\n"));
    }

    // A save's later units must still be registered after one unit's bad key: an error keeps
    // only the object whose own statement it was from its PostRead.
    TEST_F(ReaderTest, AnErrorStopsOnlyTheObjectItOccurredIn)
    {
        // The wrong key stands in the outer object: the inner one still gets its PostRead, the
        // outer one does not.
        ReadText("capitl=1\nprovince={\ncapital=2\n}\n");
        ASSERT_TRUE(_item._pChild);
        EXPECT_EQ(_item._pChild->_iPostReads, 1);
        EXPECT_EQ(_item._iPostReads, 0);

        CItem outer;
        // The reverse case: the wrong key is inside the block, so the inner object goes without
        // PostRead while the outer one gets it and reads on.
        CMemoryReader reader("province={\ncapitl=2\n}\ncapital=3\n", false);
        outer.Read(reader.Get());
        ASSERT_TRUE(outer._pChild);
        EXPECT_EQ(outer._pChild->_iPostReads, 0);
        EXPECT_EQ(outer._iPostReads, 1);
        EXPECT_EQ(outer._iCapital, 3);
    }

    // A statement and the one error it must cause, with the line counted within that statement's
    // own text.
    struct SBlockValueCase
    {
        const char* _pText;
        const char* _pError;
    };

    // A block where one value belongs is skipped whole: its statements are not the enclosing
    // object's, and its "}" does not close the enclosing object.
    TEST_F(ReaderTest, BlockGivenToASingleValueKeyIsMalformedAndSkipped)
    {
        // In the case of y the error names id and not y: a block is right for the key y itself,
        // but not for the id inside it.
        const SBlockValueCase aCases[] = {
            {"capital={ 9 }\n", "Malformed capital 1"},
            {"name={ a=1 }\n", "Malformed name 1"},
            {"name={ capital=8 }\n", "Malformed name 1"},
            {"value={ x={ 2 } }\n", "Malformed value 1"},
            {"x={ capital=8 }\n", "Malformed x 1"},
            {"y={ id={ a=1 } idtype=3 }\n", "Malformed id 1"},
        };
        for (const SBlockValueCase& test : aCases)
        {
            CItem item;
            // Each case is placed inside a province block, followed by a capital in that block and
            // a name outside it. Whichever object receives these two shows whether the braces were
            // counted correctly.
            CMemoryReader reader(std::string("province={\n") + test._pText + "capital=4\n}\nname=\"after\"\n", false);
            item.Read(reader.Get());
            ASSERT_EQ(reader->GetErrorList().size(), 1u) << test._pText;
            const CReadError& error = reader->GetErrorList()[0];
            EXPECT_EQ(error._sMessage.ToStdString() + " " + error._sToken.ToStdString() + " " + std::to_string(error._iLine - 1),
                      test._pError)
                << test._pText;
            ASSERT_TRUE(item._pChild) << test._pText;
            // The value must be 4: an 8 from a skipped block would mean that its statements were
            // taken for the object's own.
            EXPECT_EQ(item._pChild->_iCapital, 4) << test._pText;
            // A name here would mean that the child's block had not been closed where it ends.
            EXPECT_TRUE(item._pChild->_sName.IsEmpty()) << test._pText;
            EXPECT_EQ(item._sName, CString("after")) << test._pText;
            EXPECT_EQ(item._iCapital, -1) << test._pText;
        }
    }

    TEST_F(ReaderTest, StringIsNeverTheOpeningBrace)
    {
        CMemoryReader reader("name={ }\n", false);
        // Moves to the first statement; the value is then read by hand, without an object to
        // dispatch it.
        ASSERT_TRUE(reader->ReadStatement());
        CString sValue("kept");
        // The value is an opening brace, so the call fails, leaves the string as it was and passes
        // over the whole block, which puts the reader at the end.
        EXPECT_FALSE(reader->ReadString(sValue));
        EXPECT_EQ(sValue, CString("kept"));
        EXPECT_TRUE(reader->AtEnd());
    }

    TEST_F(ReaderTest, KeyWithoutEqualsConsumesOnlyItself)
    {
        ReadText("province={\ncapital 5\n}\nname=\"after\"\n");
        EXPECT_EQ(Errors(), (Strings{"Malformed 5 2", "Unexpected 5 3"}));
        EXPECT_EQ(_item._pChild->_iCapital, -1);
        EXPECT_EQ(_item._sName, CString("after"));
    }

    TEST_F(ReaderTest, ValueMissingBeforeTheBraceKeepsTheBlock)
    {
        // The brace is recorded as a bad value but keeps its meaning as the end of the block. The
        // 9 therefore reaches the outer object and not the child.
        ReadText("province={\ncapital=\n}\ncapital=9\n");
        EXPECT_EQ(Errors(), (Strings{"Malformed } 3"}));
        EXPECT_EQ(_item._iCapital, 9);
    }

    // Lists of bare values are skipped by brace depth, also with an odd number of items.
    TEST_F(ReaderTest, SkippedListOfBareValuesKeepsThePlace)
    {
        // Three items cannot be split into pairs of key and value; skipping by pairs would swallow
        // the closing brace. In the province block the items are read as keys, so each is an error
        // of its own.
        ReadText("unknownlist={ 1 2 3 }\ncapital=5\nprovince={ a b c }\nname=\"n\"\n");
        EXPECT_EQ(_item._iCapital, 5);
        EXPECT_EQ(_item._sName, CString("n"));
        EXPECT_EQ(Errors(), (Strings{"Unexpected unknownlist 1", "Unexpected a 3", "Unexpected b 3", "Unexpected c 3"}));
    }

    // An object whose value is no block must not take the enclosing block's statements.
    TEST_F(ReaderTest, ObjectValueThatIsNoBlockIsMalformed)
    {
        // The inner province has a plain 5 as its value. Reading an object from there would
        // consume the capital on the next line and the brace after it, and the 2 would land one
        // level too deep.
        ReadText("province={\nprovince=5\ncapital=2\n}\ncapital=3\n");
        EXPECT_EQ(Errors(), (Strings{"Malformed 5 2"}));
        ASSERT_TRUE(_item._pChild);
        EXPECT_EQ(_item._pChild->_iCapital, 2);
        EXPECT_EQ(_item._iCapital, 3);

        // A file's top level is read through ReadObject before any statement.
        CItem top;
        CMemoryReader reader("capital=4\n", false);
        // No statement has been read yet, so there is no value that would have to be a block, and
        // the whole text is taken as the object's contents.
        reader->ReadObject(top);
        EXPECT_EQ(top._iCapital, 4);
        EXPECT_TRUE(reader->HasNoErrors());
    }

    TEST_F(ReaderTest, StringWithLineBreakWhereNoneIsAllowed)
    {
        CMemoryReader reader("name=\"a\nb\"\n", false);
        ASSERT_TRUE(reader->ReadStatement());
        CString sValue;
        // Reading does not use up the statement's value, so the same string can be asked for again
        // below with other rules.
        EXPECT_TRUE(reader->ReadString(sValue));
        EXPECT_EQ(sValue, CString("a\nb"));
        // With line breaks forbidden the call fails, records an error and puts a fixed text into
        // the string, unlike a block value, which leaves the string untouched.
        EXPECT_FALSE(reader->ReadString(sValue, false));
        EXPECT_EQ(sValue, CString("Unreadable String"));
        EXPECT_FALSE(reader->HasNoErrors());
    }

    TEST_F(ReaderTest, BlockOfThreeNumbers)
    {
        ReadText("position={ 1 -2.5 3 }\ncapital=1\n");
        EXPECT_TRUE((*_pReader)->HasNoErrors());
        EXPECT_EQ(_item._aPosition[1], -2.5f);
        EXPECT_EQ(_item._aPosition[2], 3.0f);
        EXPECT_EQ(_item._iCapital, 1);
    }

    TEST_F(ReaderTest, ShortOrLongBlockOfNumbersKeepsThePlace)
    {
        // Too few numbers are reported at the closing brace and too many at the first surplus one:
        // the 4 is recorded, the 5 skipped without a further error. The plain 7 is refused because
        // no block opens.
        ReadText("position={ 1 2 }\ncapital=1\nposition={ 1 2 3 4 5 }\nname=\"n\"\nposition=7\ncapital=2\n");
        EXPECT_EQ(Errors(), (Strings{"Malformed } 1", "Malformed 4 3", "Malformed 7 5"}));
        EXPECT_EQ(_item._iCapital, 2);
        EXPECT_EQ(_item._sName, CString("n"));
    }

    // A list of bare values of any length: nested blocks are passed over and the place after
    // the list is kept; a single value is no list.
    TEST(ReaderBareTokens, ListWithANestedBlockKeepsThePlaceAndASingleValueIsMalformed)
    {
        // The callback gets just the tokens directly inside the outer braces, 3 and 4; the 9 and
        // the 8 lie deeper and are passed over.
        CMemoryReader reader("path={ 3 { 9 { 8 } } 4 }\ncapital=2\npath=5\n", false);
        std::vector<std::string> aSeen;
        const auto Collect = [&aSeen](const CToken& token) { aSeen.push_back(token.GetText().ToStdString()); };
        ASSERT_TRUE(reader->ReadStatement());
        EXPECT_TRUE(reader->ReadBareTokens(Collect));
        EXPECT_EQ((std::vector<std::string>{"3", "4"}), aSeen);
        // Arriving at capital shows that the list was left behind its own closing brace and not
        // behind an inner one.
        ASSERT_TRUE(reader->ReadStatement());
        EXPECT_EQ(CString("capital"), reader->GetKey().GetText());
        EXPECT_TRUE(reader->HasNoErrors());

        ASSERT_TRUE(reader->ReadStatement());
        // A single value is refused before the callback sees it, so the number of collected tokens
        // stays at 2.
        EXPECT_FALSE(reader->ReadBareTokens(Collect));
        EXPECT_EQ(2u, aSeen.size());
        EXPECT_FALSE(reader->HasNoErrors());
    }

    // A decimal text and its raw value in thousandths, so "1.500000" belongs to 1500.
    struct SFixedCase
    {
        const char* _pText;
        std::int32_t _iRaw;
    };

    TEST_F(ReaderTest, FixedPointFromText)
    {
        // At 16384.001 single precision moves in steps of about 0.002, so the conversion needs
        // more precision than a float. The results next to a half are pinned as they are: 0.9995
        // gives 999, while 0.0005 gives 1. Both ends of the 32-bit range are reached exactly, and
        // 1e12, which lies outside it, gives INT32_MIN without recording an error.
        const SFixedCase aCases[] = {
            {"1.500000", 1500},       {"0.1", 100},              {"-2.5", -2500},
            {"0.9995", 999},          {"0.0005", 1},             {"16384.001000", 16384001},
            {"1234.567000", 1234567}, {"-20000.999000", -20000999}, {"2147483.647000", 2147483647},
            {"-2147483.648000", INT32_MIN}, {"1e12", INT32_MIN},  {"12", 12000},
        };
        for (const SFixedCase& test : aCases)
        {
            // A new object and reader for each case, so no value or error carries over from the
            // one before.
            CItem item;
            CMemoryReader reader(std::string("value=") + test._pText + "\n", false);
            item.Read(reader.Get());
            EXPECT_EQ(item._fValue.GetRaw(), test._iRaw) << test._pText;
            EXPECT_TRUE(reader->HasNoErrors()) << test._pText;
        }
        ReadText("value=1.5\nvalue=abc\n");
        EXPECT_EQ(Errors(), (Strings{"Malformed abc 2"}));
        // The second, unreadable value leaves the first one standing.
        EXPECT_EQ(_item._fValue.GetRaw(), 1500);
    }

    TEST_F(ReaderTest, FixedPointFromBinaryIsRaw)
    {
        CItem item;
        // Binary input carries the raw value itself: 16384001 is taken over unchanged and not
        // multiplied by 1000 as text would be.
        CMemoryReader reader(U16(_KEYWORD_VALUE_) + U16(1) + U16(12) + U32(16384001u), true);
        item.Read(reader.Get());
        EXPECT_EQ(item._fValue.GetRaw(), 16384001);
    }

    TEST_F(ReaderTest, DataBlockThatIsNoBase64IsMalformedNotThrown)
    {
        // Three characters do not fill a base64 group of four. The decoding error becomes one
        // entry in the list, the buffer stays empty and the next statement is read as usual.
        ReadText("data={ \"abc\" }\ncapital=4\n");
        EXPECT_EQ(_item._iCapital, 4);
        EXPECT_EQ(Errors().size(), 1u);
        EXPECT_EQ(_item._data.GetSize(), 0u);
    }

    // Creates an object for one key and returns null for the rest without touching the reader, so
    // that recording and skipping are left to ReadCreatedObject.
    class CSilentHandler : public CTokenHandler
    {
    public:
        CPersistent* HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            // The new object passes to the caller of ReadCreatedObject, which has to delete it.
            if (iKey == _KEYWORD_PROVINCE_)
                return new CItem();
            return nullptr;     // says nothing, skips nothing
        }
    };

    TEST_F(ReaderTest, CreatedObjectForAnUnknownKeyIsSkipped)
    {
        // The unknown block contains another block, so skipping it has to follow the brace depth
        // to arrive at the province.
        CMemoryReader reader("name={ capital=1 x={ y=2 } }\nprovince={ capital=3 }\n", false);
        CSilentHandler handler;
        CPersistent* pObject = nullptr;
        // False with a null pointer means that no object was created; the reader has already moved
        // past the block, so the next call can go on.
        EXPECT_FALSE(reader->ReadCreatedObject(pObject, handler));
        EXPECT_EQ(pObject, nullptr);
        EXPECT_TRUE(reader->ReadCreatedObject(pObject, handler));
        ASSERT_NE(pObject, nullptr);
        // The cast holds because this handler creates no other type.
        EXPECT_EQ(static_cast<CItem*>(pObject)->_iCapital, 3);
        delete pObject;
        // At the end of the text the result is false as well, but no error is added. The list
        // tells an unknown key from the end.
        EXPECT_FALSE(reader->ReadCreatedObject(pObject, handler));
        ASSERT_EQ(reader->GetErrorList().size(), 1u);
        EXPECT_EQ(reader->GetErrorList()[0]._sMessage, CString("Unexpected"));
        EXPECT_EQ(reader->GetErrorList()[0]._sToken, CString("name"));
    }

    TEST_F(ReaderTest, DefaultHandlerRecordsOnce)
    {
        CMemoryReader reader("name={ capital=1 }\nname={ }\n", false);
        // The base handler records an unknown key and skips it by itself, so ReadCreatedObject
        // must not do either a second time. The list therefore grows by one per statement.
        CTokenHandler handler;
        CPersistent* pObject = nullptr;
        EXPECT_FALSE(reader->ReadCreatedObject(pObject, handler));
        EXPECT_EQ(reader->GetErrorList().size(), 1u);
        EXPECT_FALSE(reader->ReadCreatedObject(pObject, handler));
        EXPECT_EQ(reader->GetErrorList().size(), 2u);
        EXPECT_TRUE(reader->AtEnd());
    }

    // An id block with the id it must give; _bClean is both the expected return value and whether
    // the error list stays empty.
    struct SIdCase
    {
        const char* _pText;
        CId _expected;
        bool _bClean;
    };

    TEST_F(ReaderTest, IdBlockInAnyOrderAndOfAnyLength)
    {
        // Parts may come in any order and may be left out: a missing idtype gives type 0, and an
        // empty block gives the default id. A machineid is accepted without effect on the result.
        // An unknown key is an error, yet the idtype behind it is still read, so the id comes out
        // as type 2 with number 5.
        const SIdCase aCases[] = {
            {"x={ id=5 idtype=4712 }\ncapital=1\n", CId(4712, 5), true},
            {"x={ idtype=7 id=4294967295 }\ncapital=1\n", CId(7, 4294967295u), true},
            {"x={ id=5 machineid=2 }\ncapital=1\n", CId(0, 5), true},
            {"x={ id=5 }\ncapital=1\n", CId(0, 5), true},
            {"x={ id=5 idtype=3 machineid=1 }\ncapital=1\n", CId(3, 5), true},
            {"x={ id=5 name=3 idtype=2 }\ncapital=1\n", CId(2, 5), false},
            {"x={ }\ncapital=1\n", CId(), true},
        };
        for (const SIdCase& test : aCases)
        {
            CMemoryReader reader(test._pText, false);
            ASSERT_TRUE(reader->ReadStatement());
            // Starts with values that no case expects, so a part missing from the block must be
            // reset and cannot keep the 9.
            CId id(9, 9);
            EXPECT_EQ(reader->ReadId(id), test._bClean) << test._pText;
            EXPECT_EQ(id, test._expected) << test._pText;
            // The capital after the block has to be the next statement, in the failing case too.
            ASSERT_TRUE(reader->ReadStatement()) << test._pText;
            EXPECT_EQ(reader->GetKey().GetKind(), _KEYWORD_CAPITAL_) << test._pText;
            EXPECT_EQ(reader->HasNoErrors(), test._bClean) << test._pText;
        }
    }

    TEST_F(ReaderTest, ErrorsText)
    {
        ReadText("a=1\n\nb=2\n");
        EXPECT_EQ((*_pReader)->GetErrors(), CString("Unexpected token: a, near line: 1\nUnexpected token: b, near line: 3\n"));
        EXPECT_EQ((*_pReader)->GetFileName(), CString("test.txt"));
    }
}
