// A statistics set's series: the one of the asked name or none, never another country's; the
// saved form read back writes the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "gamestate/ledgerstatistics.h"

namespace
{
    std::string Written(const CLedgerStatistics& set)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_));
            writer.WriteTopLevel(set);
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    std::string WrittenBinary(const CLedgerStatistics& set)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, false, CFile::_MODE_BINARY_));
            set.Write(writer);
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    void ReadInto(CLedgerStatistics& set, const std::string& sText)
    {
        CByteBuffer source;
        source.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&source, false, CFile::_MODE_TEXT_)), CString("stats"));
        set.Read(reader);
        EXPECT_TRUE(reader.HasNoErrors());
    }
}

TEST(LedgerStatisticsSeries, AnUnknownNameGivesAnEmptySeriesNotTheFirstCountrys)
{
    CLedgerStatistics set;
    set.AddValue("SWE", 120, 1454);
    set.AddValue("DAN", 80, 1454);
    set.AddValue("SWE", 130, 1455);
    ASSERT_TRUE(set.HasData());

    EXPECT_EQ((std::vector<std::int32_t>{120, 130}), set.GetYValues("SWE"));
    EXPECT_EQ((std::vector<std::int32_t>{1454, 1455}), set.GetXValues("SWE"));
    EXPECT_EQ((std::vector<std::int32_t>{80}), set.GetYValues("DAN"));
    EXPECT_EQ((std::vector<std::int32_t>{1454}), set.GetXValues("DAN"));
    // Series of different countries need not be of one length; each pairs its x and y.
    EXPECT_EQ(set.GetXValues("SWE").size(), set.GetYValues("SWE").size());
    for (const char* pName : {"NOR", "swe", ""})
    {
        EXPECT_TRUE(set.GetYValues(pName).empty()) << pName;
        EXPECT_TRUE(set.GetXValues(pName).empty()) << pName;
    }
    // Asking made no series.
    EXPECT_EQ(2u, set.GetData().size());
}

TEST(LedgerStatisticsSeries, TheSavedSetReadsBackToTheSameBytes)
{
    CLedgerStatistics set;
    set.AddValue("SWE", 120, 1454);
    set.AddValue("SWE", -3, 1455);
    set.AddValue("DAN", 2, 1454);
    const std::string sFirst = Written(set);

    CLedgerStatistics read;
    ReadInto(read, sFirst);
    EXPECT_EQ(sFirst, Written(read));
    EXPECT_TRUE(read.GetYValues("NOR").empty());
    EXPECT_EQ((std::vector<std::int32_t>{120, -3}), read.GetYValues("SWE"));
}

// A series keeps its binary bytes between writes and adds only the new values': after every
// kind of growth (a point added, a series made, a saved set read on top) the bytes are those
// of a set that was never written before.
TEST(LedgerStatisticsSeries, KeptBinaryBytesAreThoseOfAFreshSet)
{
    CLedgerStatistics set;
    CLedgerStatistics fresh;
    const auto add = [&](const char* pName, std::int32_t iY, std::int32_t iX) {
        set.AddValue(pName, iY, iX);
        fresh.AddValue(pName, iY, iX);
    };
    add("SWE", 120, 1454);
    EXPECT_EQ(WrittenBinary(CLedgerStatistics(fresh)), WrittenBinary(set));
    add("SWE", -7, 1455);
    EXPECT_EQ(WrittenBinary(CLedgerStatistics(fresh)), WrittenBinary(set));
    add("DAN", 80, 1455);
    add("SWE", 2147483647, 1456);
    EXPECT_EQ(WrittenBinary(CLedgerStatistics(fresh)), WrittenBinary(set));
    const std::string sSaved = Written(fresh);
    ReadInto(set, sSaved);
    ReadInto(fresh, sSaved);
    EXPECT_EQ(WrittenBinary(CLedgerStatistics(fresh)), WrittenBinary(set));
    // A copy made after a write writes what its original writes, and grows on its own.
    CLedgerStatistics copy(set);
    copy.AddValue("DAN", 1, 1457);
    fresh.AddValue("DAN", 1, 1457);
    EXPECT_EQ(WrittenBinary(CLedgerStatistics(fresh)), WrittenBinary(copy));
    EXPECT_NE(WrittenBinary(copy), WrittenBinary(set));
}
