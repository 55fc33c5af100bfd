// A save game goes to disc as text and to the clients of a multiplayer game as the binary
// stream: both must bring back exactly the state that was written, fixed-point values above
// the float's exact range included.
#include "scripttesthelpers.h"

#include "foundation/fixedpoint.h"
#include "foundation/intpair.h"
#include "foundation/keywords.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace
{
    // A bare list of numbers: { 1 2 3 }.
    void WriteNumberList(CPersistentWriter& writer, std::uint32_t iKey, const std::vector<std::int32_t>& aValues)
    {
        // Writes the key and opens the block; BeginBlock and EndBlock have to pair up, or the
        // members that follow land at the wrong depth. In text, a list with the single value -5
        // becomes core={, then -5 on a line of its own, one level deeper, then the closing brace.
        writer.WriteKey(iKey);
        writer.BeginBlock();
        for (std::int32_t iValue : aValues)
        {
            writer.Indent();
            // The numbers have no key of their own, so the bare token is written, with the indent
            // before it and the line end after it.
            writer.WriteToken(CToken(iValue));
            writer.WriteTokenKind(_TOKEN_NEWLINE_);
        }
        writer.EndBlock();
    }

    void ReadNumberList(CPersistentReader& reader, std::vector<std::int32_t>& aValues)
    {
        // Called from HandleToken while the reader's value is the token after the key. Old
        // contents go first, so a repeated key replaces the list, and a value that is not an
        // opening brace leaves it empty.
        aValues.clear();
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            reader.ReportMalformed();
            return;
        }
        // AtBlockEnd turns true while the closing brace is still to be taken, so an empty block
        // never enters the loop. A token that is not an integer is passed over without being
        // added.
        while (!reader.AtBlockEnd())
        {
            reader.NextToken();
            std::int32_t iValue = 0;
            if (reader.GetLexer().GetToken().GetInt(iValue))
                aValues.push_back(iValue);
        }
        // Takes the list's own closing brace. Left in place, it would be seen by the object around
        // the list as the end of that object.
        reader.NextToken();
    }

    // The two methods mirror each other: each key written by WriteMembers needs a case in
    // HandleToken that reads the same kind of value. A key without a case goes to the base class
    // and its field keeps the default.
    class CArmy : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteString(_KEYWORD_NAME_, _sName);
            writer.WriteObject(_KEYWORD_POSITION_, _position);
            writer.WriteFloat(_KEYWORD_MORALE_, _fMorale);
            writer.WriteFixedPoint(_KEYWORD_STRENGTH_, _fStrength);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_NAME_: reader.ReadString(_sName); break;
            case _KEYWORD_POSITION_: reader.ReadObject(_position); break;
            case _KEYWORD_MORALE_: reader.ReadFloat(_fMorale); break;
            case _KEYWORD_STRENGTH_: reader.ReadFixedPoint(_fStrength); break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        CString _sName;
        CIntPair _position;
        float _fMorale = 0.0f;
        CFixedPoint _fStrength;
    };

    class CProvince : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteString(_KEYWORD_NAME_, _sName);
            writer.WriteString(_KEYWORD_OWNER_, _sOwner);
            writer.WriteFixedPoint(_KEYWORD_BASE_TAX_, _fBaseTax);
            writer.WriteBool(_KEYWORD_HRE_, _bHre);
            writer.WriteKeyword(_KEYWORD_RELIGION_, _iReligion);
            WriteNumberList(writer, _KEYWORD_CORE_, _aCores);
            // Each army goes out under the same key, and the reader appends one element for each
            // key it meets, so order and number survive without a stored count.
            for (const CArmy& army : _aArmies)
                writer.WriteObject(_KEYWORD_ARMY_, army);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_NAME_: reader.ReadString(_sName); break;
            case _KEYWORD_OWNER_: reader.ReadString(_sOwner); break;
            case _KEYWORD_BASE_TAX_: reader.ReadFixedPoint(_fBaseTax); break;
            case _KEYWORD_HRE_: reader.ReadBool(_bHre); break;
            // A keyword value is identified by its token kind, so the kind itself is what the
            // field stores and what WriteKeyword gets back on writing.
            case _KEYWORD_RELIGION_: _iReligion = reader.GetValue().GetKind(); break;
            case _KEYWORD_CORE_: ReadNumberList(reader, _aCores); break;
            // The element is added first because ReadObject fills an existing object. The
            // reference from back() is taken after the vector has grown, so it is valid for the
            // read.
            case _KEYWORD_ARMY_: _aArmies.emplace_back(); reader.ReadObject(_aArmies.back()); break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        CString _sName;
        CString _sOwner;
        CFixedPoint _fBaseTax;
        bool _bHre = false;
        std::uint32_t _iReligion = 0;
        std::vector<std::int32_t> _aCores;
        std::vector<CArmy> _aArmies;
    };

    class CCountry : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteFixedPoint(_KEYWORD_TREASURY_, _fTreasury);
            writer.WriteInt(_KEYWORD_CAPITAL_, _iCapital);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_TREASURY_: reader.ReadFixedPoint(_fTreasury); break;
            case _KEYWORD_CAPITAL_: reader.ReadInt(_iCapital); break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        CFixedPoint _fTreasury;
        std::int32_t _iCapital = 0;
    };

    class CSave : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            // Dates travel as day numbers.
            writer.WriteInt(_KEYWORD_DATE_, _iDate);
            writer.WriteInt(_KEYWORD_START_DATE_, _iStartDate);
            writer.WriteUnsigned(_KEYWORD_SEED_, _iSeed);
            for (const CProvince& province : _aProvinces)
                writer.WriteObject(_KEYWORD_PROVINCE_, province);
            // The tag itself serves as the key here, in place of a fixed keyword, which is why
            // reading needs the _TOKEN_STRING_ case below.
            for (const auto& [sTag, country] : _aCountries)
                writer.WriteNamedObject(sTag, country);
            writer.WriteData(_KEYWORD_DATA_, _data);
        }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            case _KEYWORD_DATE_: reader.ReadInt(_iDate); break;
            case _KEYWORD_START_DATE_: reader.ReadInt(_iStartDate); break;
            case _KEYWORD_SEED_: reader.ReadUnsigned(_iSeed); break;
            case _KEYWORD_PROVINCE_: _aProvinces.emplace_back(); reader.ReadObject(_aProvinces.back()); break;
            case _KEYWORD_DATA_: reader.ReadData(_data); break;
            // iKey only says that the key is a string; which tag it was has to come from GetKey,
            // and it is stored before ReadObject moves the reader on to the country's members.
            case _TOKEN_STRING_:
                // A country tag that no database registered.
                _aCountries.emplace_back(reader.GetKey().GetText(), CCountry());
                reader.ReadObject(_aCountries.back().second);
                break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        std::int32_t _iDate = 0;
        std::int32_t _iStartDate = 0;
        std::uint32_t _iSeed = 0;
        std::vector<CProvince> _aProvinces;
        std::vector<std::pair<CString, CCountry>> _aCountries;
        CByteBuffer _data;
    };

    // Builds a fixed state out of awkward values: a negative date, the largest unsigned 32-bit
    // seed, an empty name, empty and repeated lists, and negative money. Each call gives the same
    // result, so tests can call it again for the expected state.
    CSave MakeSave()
    {
        CSave save;
        save._iDate = 530149;
        save._iStartDate = -1;
        save._iSeed = 4294967295u;
        for (int i = 0; i < 3; ++i)
        {
            CProvince province;
            // The second name holds characters that have a meaning in the text form, such as = and
            // braces, and a single byte above 127. The hex escape ends at the n because n is no
            // hex digit.
            province._sName = CString(i == 0 ? "Uppland" : i == 1 ? "Sk\xE5ne with a # and = and {braces}" : "");
            province._sOwner = CString("SWE");
            // Raw values count thousandths: 4500, 5501 and 6502 stand for 4.500, 5.501 and 6.502.
            province._fBaseTax = CFixedPoint::FromRaw(4500 + i * 1001);
            province._bHre = i == 1;
            province._iReligion = i == 2 ? _KEYWORD_NO_ : _KEYWORD_YES_;
            // Province i gets i + 1 cores and i armies. The last one has the cores -5, 12 and 29
            // and two armies, the first has no army at all.
            for (int j = 0; j < i + 1; ++j)
                province._aCores.push_back(j * 17 - 5);
            for (int j = 0; j < i; ++j)
            {
                CArmy army;
                army._sName = CString("Army of the North");
                army._position = CIntPair(1024 + j, -768);
                army._fMorale = 2.5f;
                // 16384.001 and 16384.002 differ by less than the float spacing at that size,
                // 1/512, and both round to the same float. Passing strength through a float would
                // therefore make the two armies equal.
                army._fStrength = CFixedPoint::FromRaw(16384001 + j);
                province._aArmies.push_back(army);
            }
            save._aProvinces.push_back(province);
        }
        CCountry sweden;
        sweden._fTreasury = CFixedPoint::FromRaw(-123456789);
        sweden._iCapital = 1;
        save._aCountries.emplace_back(CString("SWE"), sweden);
        CCountry other;
        other._fTreasury = CFixedPoint::FromRaw(999);
        save._aCountries.emplace_back(CString("XYZ"), other);
        // 31 is odd, so the first 256 steps give every byte value once (7, 38, 69 and so on).
        // Zeros, quotes and line ends are all among the data.
        for (int i = 0; i < 700; ++i)
            save._data.AppendByte(static_cast<std::uint8_t>(i * 31 + 7));
        return save;
    }

    std::string WriteSave(const CSave& save, bool bBinary)
    {
        return ScriptTest::Write(bBinary, [&](CPersistentWriter& writer) { writer.WriteTopLevel(save); });
    }

    // Read is called without taking a token first, since a top-level object has no opening brace.
    // bClean is overwritten on each call and asks for two things: no reported error, and the whole
    // input used up, which catches a read that stops early without complaint.
    CSave ReadSave(const std::string& sBytes, bool bBinary, bool& bClean)
    {
        CSave save;
        ScriptTest::CMemoryReader reader(sBytes, bBinary);
        save.Read(reader.Get());
        bClean = reader->HasNoErrors() && reader->AtEnd();
        return save;
    }

    class SaveFileRoundTrip : public ::testing::Test
    {
    protected:
        // The target collects whatever is logged during a test, so a test can demand that writing
        // and reading stay silent.
        void SetUp() override { SetLogTarget(_pLog = new CMemoryLogTarget()); }
        void TearDown() override { SetLogTarget(nullptr); }
        CMemoryLogTarget* _pLog = nullptr;
    };

    TEST_F(SaveFileRoundTrip, TextThenBinaryThenTextIsUnchanged)
    {
        const std::string sText = WriteSave(MakeSave(), false);
        bool bClean = false;
        const CSave fromText = ReadSave(sText, false, bClean);
        EXPECT_TRUE(bClean);
        const std::string sBinary = WriteSave(fromText, true);
        const CSave fromBinary = ReadSave(sBinary, true, bClean);
        EXPECT_TRUE(bClean);
        // Writing the result again compares all written members at once, without an equality
        // operator on the types. It cannot see a value that is lost in the same way each time,
        // hence the checks on single values below.
        EXPECT_EQ(WriteSave(fromBinary, false), sText);
        EXPECT_EQ(WriteSave(fromBinary, true), sBinary);
        EXPECT_EQ(_pLog->GetCount(), 0u);

        // The values themselves, not only their texts.
        ASSERT_EQ(fromBinary._aProvinces.size(), 3u);
        const CProvince& province = fromBinary._aProvinces[2];
        EXPECT_EQ(province._fBaseTax.GetRaw(), 6502);
        EXPECT_EQ(province._iReligion, _KEYWORD_NO_);
        EXPECT_EQ(province._aCores, (std::vector<std::int32_t>{-5, 12, 29}));
        ASSERT_EQ(province._aArmies.size(), 2u);
        EXPECT_EQ(province._aArmies[1]._fStrength.GetRaw(), 16384002);
        EXPECT_EQ(province._aArmies[1]._position, CIntPair(1025, -768));
        EXPECT_EQ(province._aArmies[1]._fMorale, 2.5f);
        EXPECT_EQ(fromBinary._aProvinces[1]._sName, CString("Sk\xE5ne with a # and = and {braces}"));
        EXPECT_TRUE(fromBinary._aProvinces[0]._aArmies.empty());
        ASSERT_EQ(fromBinary._aCountries.size(), 2u);
        EXPECT_EQ(fromBinary._aCountries[0].first, CString("SWE"));
        EXPECT_EQ(fromBinary._aCountries[0].second._fTreasury.GetRaw(), -123456789);
        EXPECT_EQ(fromBinary._iSeed, 4294967295u);
        EXPECT_EQ(fromBinary._iStartDate, -1);
        EXPECT_EQ(ScriptTest::ToBytes(fromBinary._data), ScriptTest::ToBytes(MakeSave()._data));
    }

    TEST_F(SaveFileRoundTrip, TextLayoutOfTheSave)
    {
        const std::string sText = WriteSave(MakeSave(), false);
        // 53 is the length of the expected opening: 12 + 14 + 16 + 11 characters, line ends
        // included.
        EXPECT_EQ(sText.substr(0, 53), "date=530149\nstart_date=-1\nseed=4294967295\nprovince={\n");
        EXPECT_NE(sText.find("\n    army={\n        name=\"Army of the North\"\n        position={\n            x=1024\n"),
                  std::string::npos);
        // The province closes right after its cores, which fits only the first one, as armies
        // would follow the list. Each level adds four spaces.
        EXPECT_NE(sText.find("\n    core={\n        -5\n    }\n}\n"), std::string::npos);
        EXPECT_NE(sText.find("\nSWE={\n    treasury=-123456.789000\n    capital=1\n}\n"), std::string::npos);
        EXPECT_EQ(sText.substr(sText.size() - 5), "\n}\n}\n");
    }

    // On disc the text form is CR LF and read back through a script file.
    TEST_F(SaveFileRoundTrip, ThroughADiscFile)
    {
        // The process id keeps test runs that go on at the same time out of each other's folder.
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qev_save_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const CString sPath((folder / "save.eu").string());
        {
            // The inner scope destroys the writer before the file is opened again, so that nothing
            // it still holds back is missing from the read.
            CPersistentWriter writer(sPath, false, false, 0);
            writer.WriteTopLevel(MakeSave());
        }
        CSave save;
        {
            CPersistentReader reader(new CTextLexer(sPath), CString("save.eu"));
            save.Read(reader);
            EXPECT_TRUE(reader.HasNoErrors());
        }
        std::filesystem::remove_all(folder);
        // Both states are written to memory for the comparison, so the line ends used on disc play
        // no part in it.
        EXPECT_EQ(WriteSave(save, false), WriteSave(MakeSave(), false));
    }
}
