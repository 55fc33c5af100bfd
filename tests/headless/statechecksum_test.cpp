// The state checksum on the small world: a change that the save text shows changes the
// checksum, the same state gives the same checksum, and the hash does not depend on how the
// writes split the bytes.
#include "gamestate/smallworld.h"

#include "country/countryledger.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "statechecksum.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
    class StateChecksumTest : public CSmallWorldTest
    {
    protected:
        static std::string SaveText()
        {
            const CByteBuffer buffer = WriteSaveText(GetGameState());
            return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
        }
        static std::string Checksum() { return ComputeStateChecksum(GetGameState()).ToStdString(); }
    };
}

TEST_F(StateChecksumTest, TwoValuesOfOneMemberGiveTwoChecksumsAndTheFirstComesBack)
{
    struct SCase
    {
        const char* _pName;
        std::function<void(bool)> _set;   // the first value, else the second
    };
    const std::vector<SCase> aCases = {
        {"the date", [](bool b) { GetGameState().SetDate(CDate(b ? "1460.3.1" : "1460.3.2")); }},
        {"a treasury by a thousandth",
         [](bool b) {
             CCountry& sweden = Country("SWE");
             sweden.AddToTreasury(CFixedPoint::FromRaw(b ? 1234567 : 1234568) - sweden.GetTreasury());
         }},
        // Beyond what a float keeps: the text holds the exact amount, so must the checksum.
        {"a large ledger amount by a thousandth",
         [](bool b) {
             CCountryLedger& ledger = Country("DAN").GetLedger();
             ledger.Reset();
             ledger.AddIncome(CCountryLedger::_INCOME_TAX_, CFixedPoint::FromRaw(b ? 20000001 : 20000002));
         }},
        {"a province's base tax", [](bool b) { Province(2).SetBaseTax(CFixedPoint(b ? 3 : 4), false); }},
        {"a province's owner",
         [](bool b) { Province(1).SetOwner(Tag(b ? "SWE" : "DAN"), GetGameState().GetDate(), false, false); }},
        // The discovery list is written from the flags and the tags' letters.
        {"a province's discoverers", [](bool b) { Province(2).SetDiscoveredBy(Tag("DAN"), b); }},
        {"a province's second discoverer",
         [](bool b) {
             Province(2).SetDiscoveredBy(Tag("DAN"), true);
             Province(2).SetDiscoveredBy(Tag("SWE"), b);
         }},
        {"which of two discovered a province",
         [](bool b) {
             Province(1).SetDiscoveredBy(Tag("DAN"), b);
             Province(1).SetDiscoveredBy(Tag("SWE"), !b);
         }},
        // The history's bytes are kept between checksums: a record added and taken away again
        // must show in both.
        {"a province's history",
         [](bool b) {
             CProvince& province = Province(1);
             if (b)
             {
                 province.AddHistoryEntry(new CProvinceHistoryController(province.GetHistoryTarget(), "DAN"), CDate("1460.3.1"));
                 return;
             }
             CHistoryBlock* pLast = province.GetHistory()->GetChildren().GetTail()->GetValue();
             province.GetHistory()->UnlinkChild(pLast);
             delete pLast;
         }},
    };
    for (const SCase& change : aCases)
    {
        SCOPED_TRACE(change._pName);
        change._set(true);
        const std::string sFirstText = SaveText();
        const std::string sFirst = Checksum();
        change._set(false);
        ASSERT_NE(sFirstText, SaveText()) << "the case changes nothing the save shows";
        EXPECT_NE(sFirst, Checksum());
        change._set(true);
        EXPECT_EQ(sFirstText, SaveText());
        EXPECT_EQ(sFirst, Checksum());
    }
}

TEST_F(StateChecksumTest, TheMachinesOwnPlayerLeavesTheChecksum)
{
    CGameState& state = GetGameState();
    state.SetPlayerTag(Tag("SWE"));
    const std::string sSweden = Checksum();
    state.SetPlayerTag(Tag("DAN"));
    EXPECT_EQ(sSweden, Checksum());
    EXPECT_EQ(Tag("DAN").GetIndex(), state.GetPlayerTag().GetIndex());
}

TEST_F(StateChecksumTest, TheChecksumIsSixteenHexDigitsAndTheSameForTheSameState)
{
    const std::string sChecksum = Checksum();
    ASSERT_EQ(16u, sChecksum.size());
    EXPECT_EQ(std::string::npos, sChecksum.find_first_not_of("0123456789abcdef"));
    EXPECT_EQ(sChecksum, Checksum());
}

TEST_F(StateChecksumTest, HowTheWritesSplitTheBytesLeavesTheHash)
{
    // Across the sink's blocks of 256 bytes, with tails of every length.
    std::vector<std::uint8_t> aBytes(1000);
    for (std::size_t i = 0; i < aBytes.size(); ++i)
        aBytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    for (std::uint32_t iSize : {0u, 1u, 7u, 8u, 9u, 255u, 256u, 257u, 600u, 1000u})
    {
        const std::uint64_t iWhole = HashBytes(aBytes.data(), iSize);
        for (std::uint32_t iPiece : {1u, 3u, 8u, 100u, 300u})
        {
            CHashingFile sink(CFile::_MODE_BINARY_);
            for (std::uint32_t i = 0; i < iSize; i += iPiece)
                sink.WriteData(aBytes.data() + i, std::min(iPiece, iSize - i));
            EXPECT_EQ(iWhole, sink.GetHash()) << iSize << " bytes in pieces of " << iPiece;
            EXPECT_EQ(static_cast<std::int32_t>(iSize), sink.GetSize());
        }
    }
    // A tail of zeros is not the same as none, nor one byte more.
    const std::uint8_t aZeros[9] = {};
    EXPECT_NE(HashBytes(aZeros, 8), HashBytes(aZeros, 9));
    EXPECT_NE(HashBytes(aZeros, 0), HashBytes(aZeros, 1));
    EXPECT_NE(HashBytes(aBytes.data(), 256), HashBytes(aBytes.data(), 257));
}

TEST_F(StateChecksumTest, TheHashOfKnownBytesStaysWhatItWas)
{
    // The checksums of earlier runs are compared with new ones: the hash itself must never
    // change, however its sink is written.
    std::vector<std::uint8_t> aBytes(1000);
    for (std::size_t i = 0; i < aBytes.size(); ++i)
        aBytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    const std::vector<std::pair<std::uint32_t, std::uint64_t>> aKnown = {
        {0u, 0x692de42146076c1dull},   {1u, 0xde366991b06b0a05ull},   {7u, 0x5c389c75aae49bd1ull},
        {8u, 0x447ce7fcd5717786ull},   {9u, 0x23ae382a4a4d6cdcull},   {255u, 0x03c51c32181b3f37ull},
        {256u, 0xbb7e5d5ca8bb7b8aull}, {257u, 0x70e68e62d3933283ull}, {600u, 0x5340142518645a32ull},
        {1000u, 0xd64d694d7c3185e2ull},
    };
    for (const auto& [iSize, iHash] : aKnown)
        EXPECT_EQ(iHash, HashBytes(aBytes.data(), iSize)) << iSize << " bytes";
}
