/*
 * Checks the country database against stub countries: lookup by tag, reloads, the stamp, hash
 * buckets, skipped keys, colours and country files. A factory makes a stub for each entry, and the
 * stub records what the database tells it, so tests read the result from the stub. The stubs are
 * owned by a list in this file, so the database has to be released before that list is cleared.
 * The last two tests need no database and check the tag type alone.
 */
#include "databasetest.h"

#include "database/countrydatabase.h"
#include "database/countryentry.h"
#include "database/datacolor.h"
#include "foundation/hostpath.h"

#include <filesystem>

namespace
{
    // Stands in for the country record: counts the leader names of its block, keeps colours.
    class CStubCountry : public CCountryEntry
    {
    public:
        explicit CStubCountry(const CCountryTag& tag) : _tag(tag) {}
        CCountry* AsCountry() override { return nullptr; }
        // Keeps the count it was last given, so a test can tell whether the call came after the
        // whole file was read.
        void CreateRelations(int iCount) override { _iRelations = iCount; }
        int GetLeaderNameCount() const override { return _iLeaderNames; }
        int GetShipNameCount() const override { return 10; }
        int GetMonarchNameCount() const override { return 1; }
        bool HasColor() const override { return true; }
        // The index is not checked: it must be 0 to 2, for color1 to color3.
        void SetCountryColor(int iIndex, const CDataColor& color) override { _aColors[iIndex] = color; ++_iColorsSet; }
        void HandleToken(CPersistentReader& reader, std::uint32_t) override
        {
            std::vector<CString> asNames;
            // Counts blocks, not the names in them: names = { a b } adds 1. The block is still
            // read to its end so that the next key is found.
            if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            {
                reader.ReadObject(_skipped);
                _iLeaderNames += 1;
            }
            else
                reader.SkipValue();
        }

        CCountryTag _tag;
        int _iRelations = 0;
        int _iLeaderNames = 0;
        int _iColorsSet = 0;
        CDataColor _aColors[3];
        CPersistent _skipped;   // reads and drops the names
    };

    // Owns the stubs; the database gets raw pointers to them.
    std::vector<std::unique_ptr<CStubCountry>> s_aMade;

    CCountryEntry* MakeStub(const CCountryTag& tag)
    {
        s_aMade.push_back(std::make_unique<CStubCountry>(tag));
        return s_aMade.back().get();
    }

    class CountryDatabase : public CDatabaseTest
    {
    protected:
        void SetUp() override
        {
            CDatabaseTest::SetUp();
            // A database left by an earlier test goes first, while the stubs it may point to still
            // exist.
            ReleaseCountryDatabase();
            s_aMade.clear();
            SetCountryFactory(&MakeStub);
        }
        void TearDown() override
        {
            // Same order as in SetUp: the database before the stubs it points to.
            ReleaseCountryDatabase();
            s_aMade.clear();
            SetCountryFactory(nullptr);
            CDatabaseTest::TearDown();
        }
        CCountryDatabase& Load(const std::string& sText)
        {
            CTextReader reader(sText);
            GetCountryDatabase()->Load(*reader);
            // The shared database is returned, not a copy, so a second Load changes what an
            // earlier reference shows.
            return *GetCountryDatabase();
        }
        // The cast holds because MakeStub makes every entry, the null country at index 0 included.
        // The index must be in the list.
        CStubCountry& Stub(int iIndex) { return *static_cast<CStubCountry*>(GetCountryDatabase()->GetEntry(iIndex)); }
    };
}

TEST_F(CountryDatabase, FindsTagsIgnoringCaseAndOnlyByTheFirstThreeLetters)
{
    CCountryDatabase& db = Load("SWE = { }\nDAN = { }\n");
    ASSERT_EQ(3, db.GetCount());
    EXPECT_EQ(CCountryTag("SWE", 1), db.FindTag("swe"));
    // Longer text is cut to three letters, so DANISH finds DAN; the shorter SW below finds
    // nothing.
    EXPECT_EQ(CCountryTag("DAN", 2), db.FindTag("DANISH"));
    EXPECT_EQ(CCountryTag(), db.FindTag("SW"));
    EXPECT_EQ(CCountryTag(), db.FindTag("NOR"));
    EXPECT_EQ(0, db.FindTag("---").GetIndex());
    EXPECT_STREQ("---", db.FindTag("---").GetLetters());
}

TEST_F(CountryDatabase, XxxResolvesToTheNullCountryWithItsOwnLetters)
{
    CCountryDatabase& db = Load("SWE = { }\n");
    const CCountryTag xxx = db.FindTag("xxx");
    // The lookup gives back capitals for a lower-case question and keeps XXX apart from ---,
    // though both have index 0.
    EXPECT_STREQ("XXX", xxx.GetLetters());
    EXPECT_EQ(0, xxx.GetIndex());
    EXPECT_TRUE(xxx.IsXXX());
    // The constructor keeps the case it is given; only the lookup folds it.
    EXPECT_FALSE(CCountryTag("xxx", 0).IsXXX());
}

TEST_F(CountryDatabase, GetTagOutsideTheListIsTheNullTag)
{
    CCountryDatabase& db = Load("SWE = { }\n");
    EXPECT_EQ(CCountryTag(), db.GetTag(-1));
    // With the null country and SWE the valid indexes are 0 and 1, so the count itself, 2, is
    // already outside.
    EXPECT_EQ(CCountryTag(), db.GetTag(db.GetCount()));
    EXPECT_EQ(CCountryTag("SWE", 1), db.GetTag(1));
}

TEST_F(CountryDatabase, ASecondLoadAnswersOnlyItsOwnTags)
{
    Load("SWE = { }\nDAN = { }\n");
    CCountryDatabase& db = Load("NOR = { }\n");
    ASSERT_EQ(2, db.GetCount());
    EXPECT_EQ(CCountryTag("NOR", 1), db.GetTag(1));
    // Index 2 was DAN after the first load and must not be answered from it.
    EXPECT_EQ(CCountryTag(), db.GetTag(2));
    EXPECT_EQ(CCountryTag(), db.FindTag("SWE"));
    EXPECT_EQ(CCountryTag("NOR", 1), db.FindTag("nor"));
}

// What is kept of the tags by index is checked against the stamp: every load moves it, and no
// other database has had it.
TEST_F(CountryDatabase, EveryLoadMovesTheTagsStampToOneNoDatabaseHad)
{
    std::vector<std::uint64_t> aiStamps{GetCountryDatabase()->GetTagsStamp()};
    aiStamps.push_back(Load("SWE = { }\nDAN = { }\n").GetTagsStamp());
    // The same text again: the stamp has to move even when the tags come out identical.
    aiStamps.push_back(Load("SWE = { }\nDAN = { }\n").GetTagsStamp());
    aiStamps.push_back(Load("DAN = { }\nSWE = { }\n").GetTagsStamp());
    ReleaseCountryDatabase();
    // A new database must not start again at a stamp the released one has used, or tags kept from
    // the old one would seem current.
    aiStamps.push_back(GetCountryDatabase()->GetTagsStamp());
    aiStamps.push_back(Load("DAN = { }\n").GetTagsStamp());
    // Compares all 15 pairs of the six stamps, not only neighbours, so a value that returns later
    // is caught too.
    for (std::size_t i = 1; i < aiStamps.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(aiStamps[i], aiStamps[j]) << i << " and " << j;
}

TEST_F(CountryDatabase, BucketIsTheSumOfTheCaseFoldedBytesModulo64)
{
    // 83 + 87 + 69 = 239, which leaves 47.
    EXPECT_EQ(('S' + 'W' + 'E') % 64, CCountryDatabase::GetBucket("swe"));
    EXPECT_EQ(CCountryDatabase::GetBucket("SWE"), CCountryDatabase::GetBucket("sWe"));
    // The byte counts as 228 and is not changed by the case folding: 228 + 65 + 66 = 359, which
    // leaves 39. The literal is split because A and B are hex digits and would otherwise be read
    // as part of the escape.
    EXPECT_EQ((0xE4 + 'A' + 'B') % 64, CCountryDatabase::GetBucket("\xE4" "AB"));
}

TEST_F(CountryDatabase, DuplicateAndWrongLengthKeysSkipTheirWholeBlock)
{
    CCountryDatabase& db = Load("SWE = { names = { a b } }\nSW = { NOR = { } }\nswe = { DAN = { } }\nLONG = { }\nDAN = { }\n");
    // The null country, the first SWE and DAN. SW and LONG have the wrong length and swe repeats
    // SWE once case is ignored.
    ASSERT_EQ(3, db.GetCount());
    EXPECT_EQ(CCountryTag("DAN", 2), db.FindTag("DAN"));
    // NOR stands inside the block of SW; it would turn up as a country if only the key were
    // skipped.
    EXPECT_EQ(CCountryTag(), db.FindTag("NOR"));
    // From the first SWE block alone; had the block of swe been read into the same stub, this
    // would be 2.
    EXPECT_EQ(1, Stub(1)._iLeaderNames);
    const std::vector<std::string> aErrors = Logged(_LOG_ERROR_);
    EXPECT_NE(aErrors.end(), std::find(aErrors.begin(), aErrors.end(), "Duplicate Country Tag - swe"));
    // The null country and the last one both get the final count, so relations are made after all
    // countries are known.
    EXPECT_EQ(3, Stub(0)._iRelations);
    EXPECT_EQ(3, Stub(2)._iRelations);
}

TEST_F(CountryDatabase, DumpsEveryCountryAndBucket)
{
    Load("SWE = { }\n");
    const std::vector<std::string> aSetup = Logged(_LOG_SETUP_);
    EXPECT_NE(aSetup.end(), std::find_if(aSetup.begin(), aSetup.end(), [](const std::string& s) {
        // Finding the text at position 0 makes this a test for a prefix; the name after it is left
        // open.
        return s.rfind("Country ID #1 tag = SWE name = ", 0) == 0; }));
    // Empty buckets are listed too, since there are only two countries here.
    EXPECT_EQ(64, std::count_if(aSetup.begin(), aSetup.end(), [](const std::string& s) { return s.rfind("Bucket #", 0) == 0; }));
}

TEST_F(CountryDatabase, ColoursAreReadByNameInAnyOrder)
{
    CCountryDatabase& db = Load("SWE = { }\nDAN = { }\n");
    // color3 comes before color1 on purpose: the slot follows the number in the key, not the
    // position in the block.
    CTextReader colors("SWE = { color3 = { 0 0 255 } color1 = { 255 0 0 } }\n"
                       "NOR = { color1 = { 1 1 1 } }\n"
                       "dan = { color2 = { 0 255 0 } }\n");
    db.LoadColors(*colors);
    EXPECT_EQ(2, Stub(1)._iColorsSet);
    // Colour parts from 0 to 255 are scaled to 0 to 1.
    EXPECT_FLOAT_EQ(1.0f, Stub(1)._aColors[0].GetRed());
    EXPECT_FLOAT_EQ(1.0f, Stub(1)._aColors[2].GetBlue());
    EXPECT_FLOAT_EQ(0.0f, Stub(1)._aColors[2].GetRed());
    EXPECT_EQ(1, Stub(2)._iColorsSet);
    EXPECT_FLOAT_EQ(1.0f, Stub(2)._aColors[1].GetGreen());
    // An unknown tag colours the null country.
    EXPECT_EQ(1, Stub(0)._iColorsSet);
}

TEST_F(CountryDatabase, CountryFilesAreReadFromTheCommonFolderOnly)
{
    const CString sOld = CHostPath::GetGameFolder();
    // Built from the path of this source file as compiled, so the fixtures must still lie beside
    // it when the test runs.
    CHostPath::SetGameFolder(CString((std::filesystem::path(__FILE__).parent_path() / "fixtures" / "countries").string()));
    CHostPath::ClearCache();
    CCountryDatabase& db = Load("AAA = \"countries/Aaa.txt\"\nBBB = \"../countries.txt\"\nCCC = \"countries\\\\Aaa.txt\"\n");
    // Put back before the first ASSERT, which would leave the test on failure with the folder
    // still changed.
    CHostPath::SetGameFolder(sOld);
    CHostPath::ClearCache();
    ASSERT_EQ(4, db.GetCount());
    EXPECT_EQ(1, Stub(1)._iLeaderNames);
    // BBB climbs out of the common folder: it keeps its place in the list, but its file is not
    // read.
    EXPECT_EQ(0, Stub(2)._iLeaderNames);
    // A path with backslashes reaches the same file as AAA.
    EXPECT_EQ(1, Stub(3)._iLeaderNames);
    const std::vector<std::string> aErrors = Logged(_LOG_ERROR_);
    EXPECT_NE(aErrors.end(), std::find(aErrors.begin(), aErrors.end(), "Country file outside the common folder - ../countries.txt"));
}

TEST(CountryTag, TheReservedTagsAreTheirExactCapitals)
{
    struct SCase
    {
        const char* pLetters;
        bool bXXX, bRebels, bPirates, bNatives;
    };
    const SCase aCases[] = {
        {"XXX", true, false, false, false}, {"REB", false, true, false, false}, {"PIR", false, false, true, false},
        {"NAT", false, false, false, true}, {"Reb", false, false, false, false}, {"pir", false, false, false, false},
        {"NATO", false, false, false, true},   // cut to its first three letters
        {"SWE", false, false, false, false},
    };
    for (const SCase& test : aCases)
    {
        // Index 7 is the same for all cases, so the answers can come only from the letters.
        const CCountryTag tag(test.pLetters, 7);
        EXPECT_EQ(test.bXXX, tag.IsXXX()) << test.pLetters;
        EXPECT_EQ(test.bRebels, tag.IsRebels()) << test.pLetters;
        EXPECT_EQ(test.bPirates, tag.IsPirates()) << test.pLetters;
        EXPECT_EQ(test.bNatives, tag.IsNatives()) << test.pLetters;
    }
}

TEST(CountryTag, EqualOnlyWithTheSameLettersAndIndex)
{
    struct SCase
    {
        CCountryTag left, right;
        bool bEqual;
    };
    const SCase aCases[] = {
        {CCountryTag("SWE", 3), CCountryTag("SWE", 3), true},
        {CCountryTag("SWE", 3), CCountryTag("SWE", 4), false},
        {CCountryTag("SWE", 3), CCountryTag("SWA", 3), false},
        {CCountryTag("SWE", 3), CCountryTag("swe", 3), false},
        {CCountryTag(), CCountryTag("XXX", 0), false},      // both index 0, letters differ
        {CCountryTag(), CCountryTag("---", 0), true},
        {CCountryTag("SW", 1), CCountryTag("SW-", 1), true}, // padded
        {CCountryTag("SWEDEN", 1), CCountryTag("SWE", 1), true},
    };
    for (const SCase& test : aCases)
    {
        // Both operand orders and the opposite operator are tried, so the operators cannot
        // disagree with each other.
        EXPECT_EQ(test.bEqual, test.left == test.right) << test.left.GetLetters() << " " << test.right.GetLetters();
        EXPECT_EQ(test.bEqual, test.right == test.left) << test.left.GetLetters() << " " << test.right.GetLetters();
        EXPECT_NE(test.bEqual, test.left != test.right) << test.left.GetLetters() << " " << test.right.GetLetters();
    }
}
