/*
 * Exercises the value ranges, the reset and the discovery records of a province inside a small
 * generated world. One fixture needs only countries and provinces; the other also loads technology
 * groups and religions, because discovery dates are stored per group and per religion. The tests
 * drive the setters and read the results back through the getters. The checksum tests instead
 * serialise the province twice, once from cached date words and once with every word recomputed,
 * and require equal bytes. Within a test the steps share one province, so each expectation depends
 * on the calls before it.
 */
#include "gamestate/smallworld.h"

#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The ranges the province's setters keep, and discovery.
namespace
{
    // Plain world for the value tests, with no technology groups or religions loaded, so nothing
    // here may depend on discovery dates.
    class ProvinceValuesTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("AAA = { } BBB = { }", 6);
        }

        // Builds a value from its internal integer, which lets the tests hit boundaries one
        // smallest step apart, such as 998 and 999 raw.
        static CFixedPoint Raw(std::int32_t iRaw) { return CFixedPoint::FromRaw(iRaw); }
    };

    // Adds the two technology groups and the religions that discovery dates are keyed by. The
    // databases are filled before the world is made, and the pointers are looked up last.
    class ProvinceDiscoveryTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            LoadTechnologyGroups("western = 1.0 eastern = 1.5");
            LoadReligions("christian = { catholic = { } orthodox = { } }");
            MakeWorld("AAA = { } BBB = { }", 6);
            _pWestern = GetTechnologyDatabase()->FindGroup("western");
            _pEastern = GetTechnologyDatabase()->FindGroup("eastern");
            _pCatholic = GetReligionDatabase()->Find("catholic");
        }

        // Borrowed from the databases, not owned. They stay null if a lookup finds nothing, which
        // is why the tests assert them before use.
        CTechnologyGroup* _pWestern = nullptr;
        CTechnologyGroup* _pEastern = nullptr;
        CReligion* _pCatholic = nullptr;
    };
}

TEST_F(ProvinceValuesTest, NegativeValuesBecomeZero)
{
    CProvince& province = Province(1);
    province.SetBaseTax(CFixedPoint(-2), false);
    // The smallest possible negative amount, showing that the clamp works on the raw value and not
    // on whole units.
    province.SetManpower(Raw(-1), false);
    province.SetRevoltRisk(CFixedPoint(-5), false);
    province.SetNativeSize(CFixedPoint(-300), false);
    EXPECT_EQ(CFixedPoint(0), province.GetBaseTax());
    EXPECT_EQ(CFixedPoint(0), province.GetManpower());
    EXPECT_EQ(CFixedPoint(0), province.GetBaseRevoltRisk());
    EXPECT_EQ(CFixedPoint(0), province.GetNativeSize());

    // Values in range pass unchanged, so the zeros above come from clamping. Hostileness is
    // clamped separately from size and ferocity: -2 gives 0 while its neighbours keep 700 and 3.
    province.SetNativeSize(CFixedPoint(700), false);
    province.SetNativeFerocity(3, false);
    province.SetNativeHostileness(-2, false);
    EXPECT_EQ(CFixedPoint(700), province.GetNativeSize());
    EXPECT_EQ(3, province.GetNativeFerocity());
    EXPECT_EQ(0, province.GetNativeHostileness());
}

TEST_F(ProvinceValuesTest, CitySizeStaysInRangeAndACityCanBeKept)
{
    // One step from a starting size to a requested one. The keep-city flag matters only when the
    // starting size is already a city: 1500 to 500 stops at 1000, while 800 to 500 gives 500.
    struct SCase
    {
        int iBefore;
        int iValue;
        bool bKeepCity;
        int iAfter;
    };
    const SCase aCases[] = {
        {1500, 500, true, 1000},    // a city stays one
        {800, 500, true, 500},      // a colony is not lifted
        {1500, 500, false, 500},
        {0, 2000000, false, 999999},
        {0, -10, false, 0},
    };
    for (const SCase& c : aCases)
    {
        CProvince& province = Province(2);
        // Sets the starting size with the keep flag off. The province is reused by every case, so
        // with the flag on a city left by an earlier case could hold this size up at 1000.
        province.SetCitySize(CFixedPoint(c.iBefore), false, false);
        province.SetCitySize(CFixedPoint(c.iValue), false, c.bKeepCity);
        EXPECT_EQ(CFixedPoint(c.iAfter), province.GetCitySize()) << c.iBefore << " -> " << c.iValue;
    }
}

TEST_F(ProvinceValuesTest, SettledColonyAndCityByCitySize)
{
    CProvince& province = Province(3);
    // Pins both sides of the settled threshold: 998 raw is unsettled and 999 raw is already a
    // colony. An unsettled province still has a population factor of 1, not 0, whereas a colony of
    // 250 has only 200 raw.
    province.SetCitySize(Raw(998), false, false);
    EXPECT_FALSE(province.IsSettled());
    EXPECT_EQ(CFixedPoint(1), province.GetPopulationFactor());
    province.SetCitySize(Raw(999), false, false);
    EXPECT_TRUE(province.IsColony());
    province.SetCitySize(CFixedPoint(250), false, false);
    EXPECT_EQ(2, province.GetCitySizeLevel());
    EXPECT_EQ(Raw(200), province.GetPopulationFactor());
    // Exactly 1000 already counts as a city, and colony and city exclude each other.
    province.SetCitySize(CFixedPoint(1000), false, false);
    EXPECT_TRUE(province.IsCity());
    EXPECT_FALSE(province.IsColony());
    province.SetCitySize(CFixedPoint(101000), false, false);
    EXPECT_EQ(Raw(1500), province.GetPopulationFactor());
    // The factor is 1500 raw at 101000 inhabitants and is expected to be exactly 2 at 900000.
    province.SetCitySize(CFixedPoint(900000), false, false);
    EXPECT_EQ(CFixedPoint(2), province.GetPopulationFactor());
}

// Every property is first moved away from its default, since a value left untouched would pass
// even if the reset skipped it. A new province field needs a line in both halves.
TEST_F(ProvinceValuesTest, ResetReturnsEveryValueToItsDefault)
{
    CProvince& province = Province(1);
    province.SetOwner(Tag("AAA"), CDate(), false, false);
    province.AddCore(Tag("AAA"), false);
    province.SetBaseTax(CFixedPoint(4), false);
    province.SetCitySize(CFixedPoint(5000), false, false);
    province.SetCapital("Town", false);
    province.SetHre(false);
    province.SetNativeSize(CFixedPoint(10), false);
    province.Discover(Tag("BBB"), CDate("1400.1.1"), false, false);
    // The computer players' scratch, which no save holds.
    province.SetAIDefenceValue(CFixedPoint(77));
    province.SetAIDefenceFlags(0x20);
    province.SetAIAssignedRegiments(3);

    province.Reset();
    EXPECT_TRUE(province.GetOwnerTag().IsNull());
    EXPECT_TRUE(province.GetControllerTag().IsNull());
    EXPECT_TRUE(province.GetCores().empty());
    EXPECT_EQ(CFixedPoint(0), province.GetBaseTax());
    EXPECT_EQ(CFixedPoint(0), province.GetCitySize());
    EXPECT_TRUE(province.GetCapital().IsEmpty());
    // With the capital text empty, the display name still yields a text, here "1" for province 1.
    EXPECT_EQ(CString("1"), province.GetCapitalName());
    EXPECT_FALSE(province.IsInEmpire());
    EXPECT_EQ(CFixedPoint(0), province.GetNativeSize());
    EXPECT_FALSE(province.IsDiscoveredBy(Tag("BBB")));
    EXPECT_EQ(CFixedPoint(0), province.GetAIDefenceValue());
    EXPECT_EQ(0u, province.GetAIDefenceFlags());
    EXPECT_EQ(0, province.GetAIAssignedRegiments());
}

// The last argument forces the date. Starting from never, 1500 is taken, 1600 is refused, 1450
// replaces 1500, and 1700 is accepted only because it is forced.
TEST_F(ProvinceDiscoveryTest, TheDiscoveryDateIsLoweredOnlyWhenEarlierUnlessForced)
{
    ASSERT_NE(nullptr, _pWestern);
    CProvince& province = Province(1);
    EXPECT_EQ(DATE_NEVER, province.GetDiscoveryDate(_pWestern));

    province.SetDiscoveryDate(_pWestern, CDate("1500.1.1"), false);
    EXPECT_EQ(CDate("1500.1.1"), province.GetDiscoveryDate(_pWestern));
    province.SetDiscoveryDate(_pWestern, CDate("1600.1.1"), false);
    EXPECT_EQ(CDate("1500.1.1"), province.GetDiscoveryDate(_pWestern));
    province.SetDiscoveryDate(_pWestern, CDate("1450.1.1"), false);
    EXPECT_EQ(CDate("1450.1.1"), province.GetDiscoveryDate(_pWestern));
    province.SetDiscoveryDate(_pWestern, CDate("1700.1.1"), true);
    EXPECT_EQ(CDate("1700.1.1"), province.GetDiscoveryDate(_pWestern));
    // Other groups and religions keep their own dates.
    EXPECT_EQ(DATE_NEVER, province.GetDiscoveryDate(_pEastern));
    EXPECT_EQ(DATE_NEVER, province.GetReligionDiscoveryDate(_pCatholic));
    // A null group is a valid question and answers never.
    EXPECT_EQ(DATE_NEVER, province.GetDiscoveryDate(nullptr));
}

namespace
{
    // The province as the state checksum writes it (binary, buffered, exact), with the kept
    // words of its date lists or every word made afresh.
    std::string ChecksumBytes(const CProvince& province, bool bAfresh)
    {
        // The buffer outlives the inner block, so the writer is destroyed, and its buffered output
        // finished, before the bytes are read.
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_BINARY_));
            writer.SetExact(true);
            writer.SetBuffered(true);
            writer.SetAfresh(bAfresh);
            writer.WriteObject(province);
        }
        // The explicit size keeps zero bytes, which binary output may contain and which would
        // otherwise end the string early.
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }
}

TEST_F(ProvinceDiscoveryTest, TheKeptDateWordsAreTheDatesOwnAfterEveryChange)
{
    ASSERT_NE(nullptr, _pWestern);
    ASSERT_NE(nullptr, _pCatholic);
    CProvince& province = Province(1);
    // The order of these steps matters, as they all act on the same province. For example, 1600 is
    // refused only because 1450.3.2 is in place by then, and the last step checks that a date can
    // be cached again after the reset emptied the lists.
    const std::vector<std::pair<const char*, std::function<void()>>> aChanges = {
        {"a group's first date", [&] { province.SetDiscoveryDate(_pWestern, CDate("1500.1.1"), false); }},
        {"an earlier date", [&] { province.SetDiscoveryDate(_pWestern, CDate("1450.3.2"), false); }},
        {"a later date, refused", [&] { province.SetDiscoveryDate(_pWestern, CDate("1600.1.1"), false); }},
        {"a later date, forced", [&] { province.SetDiscoveryDate(_pWestern, CDate("1700.12.31"), true); }},
        {"another group", [&] { province.SetDiscoveryDate(_pEastern, CDate("1520.6.6"), false); }},
        {"a religion's date", [&] { province.SetReligionDiscoveryDate(_pCatholic, CDate("1490.2.2"), false); }},
        {"a religion's date, forced", [&] { province.SetReligionDiscoveryDate(_pCatholic, CDate("1810.1.1"), true); }},
        {"a discovery", [&] { province.Discover(Tag("AAA"), CDate("1530.1.1"), false, false); }},
        {"the reset", [&] { province.Reset(); }},
        {"a date after the reset", [&] { province.SetDiscoveryDate(_pEastern, CDate("1455.5.5"), true); }},
    };
    // Written once before any change, so that every change meets kept words.
    EXPECT_EQ(ChecksumBytes(province, true), ChecksumBytes(province, false));
    for (const auto& [pName, change] : aChanges)
    {
        change();
        // A setter that changed a date without renewing its cached word would make the two outputs
        // differ here, and the step's name tells which one.
        EXPECT_EQ(ChecksumBytes(province, true), ChecksumBytes(province, false)) << "after " << pName;
        // Written again unchanged, from the words kept.
        EXPECT_EQ(ChecksumBytes(province, true), ChecksumBytes(province, false)) << "again after " << pName;
    }
}

TEST_F(ProvinceDiscoveryTest, TheKeptDateWordsFollowALoadedBlock)
{
    ASSERT_NE(nullptr, _pWestern);
    CProvince& province = Province(1);
    province.SetDiscoveryDate(_pWestern, CDate("1500.1.1"), false);
    // Writing before the load makes sure that cached words for 1500.1.1 exist, so stale ones would
    // be noticed afterwards.
    const std::string sBefore = ChecksumBytes(province, false);
    _user.Put("save games/dates.qev", "date=\"1470.1.1\"\n1={\n    discovery_dates={ 1400.1.1 1401.2.3 }\n"
                                      "    discovery_religion_dates={ 1402.4.5 }\n}\n}\n");
    ASSERT_TRUE(GetGameState().LoadGame("dates"));
    // The dates in the block carry no names and are matched by position: the western group reads
    // the second, 1401.2.3. The province is fetched anew so that the check does not rely on the
    // load keeping the earlier object.
    EXPECT_EQ(CDate("1401.2.3"), Province(1).GetDiscoveryDate(_pWestern));
    const std::string sAfter = ChecksumBytes(Province(1), false);
    // Guards against a false pass: if the load had changed nothing, the comparison of cached and
    // fresh bytes would hold trivially.
    EXPECT_NE(sBefore, sAfter);
    EXPECT_EQ(ChecksumBytes(Province(1), true), sAfter);
}

TEST_F(ProvinceDiscoveryTest, DiscoveringSetsTheCountrysDatesAndFindsTheOwnersCapital)
{
    ASSERT_NE(nullptr, _pWestern);
    ASSERT_NE(nullptr, _pCatholic);
    // Both must be set before the discovery, because the dates are recorded under the discovering
    // country's group and religion.
    Country("AAA").SetTechnologyGroup(_pWestern);
    Country("AAA").SetReligion(_pCatholic);
    // BBB owns 2 and 4 with its capital in 4, whose owner's capital is itself.
    Province(2).SetOwner(Tag("BBB"), CDate(), false, false);
    Province(4).SetOwner(Tag("BBB"), CDate(), false, false);
    Country("BBB").SetCapital(4);

    // Discovering 2 also reveals 4, the capital of its owner BBB, with the same date. Province 3
    // stays unknown, and BBB does not count as a discoverer of 2 merely by owning it.
    Province(2).Discover(Tag("AAA"), CDate("1460.3.1"), false, false);
    EXPECT_TRUE(Province(2).IsDiscoveredBy(Tag("AAA")));
    EXPECT_TRUE(Province(4).IsDiscoveredBy(Tag("AAA")));
    EXPECT_FALSE(Province(3).IsDiscoveredBy(Tag("AAA")));
    EXPECT_FALSE(Province(2).IsDiscoveredBy(Tag("BBB")));
    EXPECT_EQ(CDate("1460.3.1"), Province(2).GetDiscoveryDate(_pWestern));
    EXPECT_EQ(CDate("1460.3.1"), Province(4).GetReligionDiscoveryDate(_pCatholic));

    // A later discovery keeps the earlier dates.
    Province(2).Discover(Tag("AAA"), CDate("1470.1.1"), false, false);
    EXPECT_EQ(CDate("1460.3.1"), Province(2).GetDiscoveryDate(_pWestern));

    // Undoing a discovery removes only the country's own knowledge. The date belongs to the whole
    // technology group and stays at 1460.3.1.
    Province(2).Undiscover(Tag("AAA"));
    EXPECT_FALSE(Province(2).IsDiscoveredBy(Tag("AAA")));
    EXPECT_EQ(CDate("1460.3.1"), Province(2).GetDiscoveryDate(_pWestern));
}
