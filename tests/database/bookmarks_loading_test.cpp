/*
 * Feeds bookmark texts to the bookmark database and checks the order, dates, country tags and
 * error lines that result, and that a written bookmark reads back the same. Country tags in a
 * bookmark are looked up in the country database, so the fixture first loads SWE and DAN through a
 * factory of plain entries. The entries belong to a list in this file while the country database
 * refers to them, which fixes the order of the teardown.
 */
#include "databasetest.h"

#include "database/bookmarkdatabase.h"
#include "database/countrydatabase.h"
#include "database/countryentry.h"
#include "foundation/persistentwriter.h"

namespace
{
    // A country entry without state: the bookmark tests need only tags that resolve, so relations
    // and colours are ignored and the name counts are constants.
    class CPlainCountry : public CCountryEntry
    {
    public:
        CCountry* AsCountry() override { return nullptr; }
        void CreateRelations(int) override {}
        int GetLeaderNameCount() const override { return 10; }
        int GetShipNameCount() const override { return 10; }
        int GetMonarchNameCount() const override { return 1; }
        bool HasColor() const override { return true; }
        void SetCountryColor(int, const CDataColor&) override {}
    };

    // Owns what MakePlain hands out as raw pointers, so it may be cleared only after the country
    // database is released.
    std::vector<std::unique_ptr<CPlainCountry>> s_aMade;

    CCountryEntry* MakePlain(const CCountryTag&)
    {
        s_aMade.push_back(std::make_unique<CPlainCountry>());
        return s_aMade.back().get();
    }

    class Bookmarks : public CDatabaseTest
    {
    protected:
        void SetUp() override
        {
            CDatabaseTest::SetUp();
            // Must precede the load below, which gets its entries from the factory.
            SetCountryFactory(&MakePlain);
            CTextReader countries("SWE = { }\nDAN = { }\n");
            GetCountryDatabase()->Load(*countries);
        }
        void TearDown() override
        {
            ReleaseBookmarkDatabase();
            ReleaseCountryDatabase();
            SetCountryFactory(nullptr);
            s_aMade.clear();
            CDatabaseTest::TearDown();
        }
        CBookmarkDatabase& Load(const std::string& sText)
        {
            CTextReader reader(sText);
            GetBookmarkDatabase()->Load(*reader);
            return *GetBookmarkDatabase();
        }
        int Count(const std::string& sLine) const
        {
            // Whole lines are compared, so the trailing space in the expected texts counts.
            const std::vector<std::string> aErrors = Logged(_LOG_ERROR_);
            return static_cast<int>(std::count(aErrors.begin(), aErrors.end(), sLine));
        }
    };

    const char* const s_pTwo =
        "first = { name = \"BM_ONE\" desc = \"BM_ONE_DESC\" date = 1453.5.30 country = swe country = DAN }\n"
        "second = { name = \"\" date = 1492.1.2 }\n";
}

TEST_F(Bookmarks, ReadsInFileOrderAndReplacesOnReload)
{
    Load(s_pTwo);
    // Loading the same text twice must give 2 bookmarks, not 4.
    CBookmarkDatabase& db = Load(s_pTwo);
    ASSERT_EQ(2, db.GetCount());
    const CBookmark& first = db.Get(0);
    EXPECT_EQ(CString("BM_ONE"), first.GetNameKey());
    EXPECT_EQ(CDate("1453.5.30"), first.GetDate());
    ASSERT_EQ(2u, first.GetCountries().size());
    // Written as swe in the text; the lookup gives the stored capitals and index 1, behind the
    // null country.
    EXPECT_EQ(CCountryTag("SWE", 1), first.GetCountries()[0]);
    EXPECT_TRUE(db.Get(1).GetName().IsEmpty());
    EXPECT_TRUE(db.Get(1).GetNameKey().IsEmpty());
}

TEST_F(Bookmarks, BadTagsAreLoggedAndLeftOut)
{
    // Only SWE survives: NOR was not loaded, and XXX and --- are refused although the country
    // database itself can resolve them to index 0.
    CBookmarkDatabase& db = Load("a = { country = XXX country = --- country = NOR country = SWE }\n");
    ASSERT_EQ(1, db.GetCount());
    EXPECT_EQ(1u, db.Get(0).GetCountries().size());
    EXPECT_EQ(1, Count("Bad tag XXX in bookmark "));
    EXPECT_EQ(1, Count("Bad tag --- in bookmark "));
    EXPECT_EQ(1, Count("Bad tag NOR in bookmark "));
}

TEST_F(Bookmarks, ABadBookmarkEndsTheFileAndTheOnesBeforeItStay)
{
    CBookmarkDatabase& db = Load("a = { date = 1453.1.1 }\nb = { date = 1460.1.1 }\n"
                                 "c = { date = 1470.1.1 nonsense = 5 }\nd = { date = 1480.1.1 }\n");
    // The unknown key in c drops c itself and ends the reading, so the well-formed d is lost as
    // well.
    ASSERT_EQ(2, db.GetCount());
    EXPECT_EQ(CDate("1460.1.1"), db.Get(1).GetDate());
    EXPECT_EQ(1, Count("Failed to read bookmarkfile."));
}

TEST_F(Bookmarks, WrittenBookmarkReadsBackTheSame)
{
    const CBookmark& first = Load(s_pTwo).Get(0);
    CByteBuffer buffer;
    {
        // The inner scope destroys the writer before the buffer is read, so output held back until
        // then is included.
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        first.WriteMembers(writer);
    }
    const std::string sText(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    // WriteMembers emits the members without a surrounding name and braces, which is the form
    // ReadObject takes below.
    EXPECT_EQ("name=\"BM_ONE\"\ndesc=\"BM_ONE_DESC\"\ndate=1453.5.30\ncountry=SWE\ncountry=DAN\n", sText);
    CTextReader reader(sText);
    CBookmark copy;
    (*reader).ReadObject(copy);
    EXPECT_EQ(first.GetDate(), copy.GetDate());
    EXPECT_EQ(first.GetCountries(), copy.GetCountries());
    EXPECT_EQ(first.GetDescKey(), copy.GetDescKey());
}
