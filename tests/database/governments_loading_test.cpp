/*
 * Loads policies and then governments from fixture files and checks the resulting objects: their
 * order and ids, allowed conversions, flags, policy limits and display texts. Governments refer to
 * policies and to each other by tag, and the tests follow how such references are resolved,
 * including unknown ones, which are logged and otherwise harmless. The databases and null objects
 * are global and made anew for each test by the base fixture.
 */
#include "databasetest.h"

#include "database/government.h"
#include "database/policysetting.h"

namespace
{
    class GovernmentsTest : public CDatabaseTest
    {
    protected:
        void SetUp() override
        {
            CDatabaseTest::SetUp();
            // Policies come first because a government's limit names a policy by tag; in the
            // reverse order those tags would be unknown. The temporary reader lives until the end
            // of the statement, which covers the whole load.
            GetPolicyDatabase()->Load(*OpenFixture("policies.txt"));
            GetGovernmentDatabase()->Load(*OpenFixture("governments.txt"));
        }

        CGovernment* Find(const char* pTag) { return GetGovernmentDatabase()->Find(pTag); }
    };

    TEST_F(GovernmentsTest, NullGovernmentFirstThenFileOrder)
    {
        CGovernmentDatabase* pDatabase = GetGovernmentDatabase();
        // Three governments from the file plus the null one; asserted, since the lines below index
        // up to 3.
        ASSERT_EQ(4, pDatabase->GetCount());
        EXPECT_EQ(GetNullGovernment(), pDatabase->Get(0));
        EXPECT_EQ(GetNullGovernment(), pDatabase->Find("nogovernment"));
        EXPECT_FALSE(pDatabase->Get(0)->IsValid());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(i, pDatabase->Get(i)->GetId());
        EXPECT_TRUE(Find("despotic_monarchy")->IsValid());
        EXPECT_EQ(nullptr, pDatabase->Find("Despotic_monarchy"));

        const std::vector<std::string> aSetup = Logged(_LOG_SETUP_);
        // The channel may also hold lines from the policy load, so only the last four are
        // examined. This assertion protects the unsigned subtraction below, which would wrap round
        // with fewer than four lines.
        ASSERT_LE(4u, aSetup.size());
        const std::size_t iFirst = aSetup.size() - 4;
        EXPECT_EQ("Government #0 tag = nogovernment name = nogovernment num_of_legal_conversions = 0", aSetup[iFirst]);
        // The two are despotic_monarchy and the government itself; the entry with value 0 and the
        // unknown tag are not counted.
        EXPECT_EQ("Government #1 tag = feudal_monarchy name = feudal_monarchy num_of_legal_conversions = 2",
                  aSetup[iFirst + 1]);
        EXPECT_EQ("Government #2 tag = despotic_monarchy name = despotic_monarchy num_of_legal_conversions = 1",
                  aSetup[iFirst + 2]);
    }

    TEST_F(GovernmentsTest, ConversionsResolveByIdLaterEntriesWinUnknownAreLogged)
    {
        CGovernment* pFeudal = Find("feudal_monarchy");
        CGovernment* pDespotic = Find("despotic_monarchy");
        CGovernment* pMerchant = Find("merchant_republic");
        EXPECT_TRUE(pFeudal->IsConversionAllowed(pDespotic));
        EXPECT_FALSE(pFeudal->IsConversionAllowed(pMerchant));      // value 0
        EXPECT_TRUE(pFeudal->IsConversionAllowed(pFeudal));         // its own tag, like any other
        EXPECT_EQ(CFixedPoint::FromRaw(500), pFeudal->GetConversionValue(pFeudal));
        EXPECT_FALSE(pDespotic->IsConversionAllowed(pFeudal));      // overwritten by the later 0
        EXPECT_TRUE(pDespotic->IsConversionAllowed(pDespotic));
        EXPECT_FALSE(GetNullGovernment()->IsConversionAllowed(pFeudal));

        const std::vector<std::string> aErrors = Logged(_LOG_ERROR_);
        // The policy error of the third government precedes the conversion error of the first.
        // Conversions are thus resolved after the governments have been read, which lets an entry
        // name a government that stands later in the file.
        ASSERT_EQ(2u, aErrors.size());
        EXPECT_EQ("Unknown policy >'no_such_policy'<==  as limiter for government.merchant_republic", aErrors[0]);
        EXPECT_EQ("Unknown government ==>'atlantis'<==  as allowed conversion for.feudal_monarchy", aErrors[1]);
    }

    TEST_F(GovernmentsTest, FlagsAndValues)
    {
        const CGovernment* pFeudal = Find("feudal_monarchy");
        const CGovernment* pDespotic = Find("despotic_monarchy");
        const CGovernment* pMerchant = Find("merchant_republic");
        EXPECT_EQ(CFixedPoint::FromRaw(2700), pFeudal->GetAdmEfficiency());
        EXPECT_TRUE(pFeudal->IsReligious());
        EXPECT_TRUE(pFeudal->AllowsRoyalMarriage());        // no key: allowed
        EXPECT_FALSE(pFeudal->HasRepublicanName());
        EXPECT_TRUE(pDespotic->AllowsRoyalMarriage());
        EXPECT_FALSE(pMerchant->AllowsRoyalMarriage());
        EXPECT_TRUE(pMerchant->HasRepublicanName());
        EXPECT_FALSE(pMerchant->IsReligious());
        EXPECT_EQ(CFixedPoint::FromRaw(150), pMerchant->GetModifier(3));
        EXPECT_EQ(CFixedPoint::FromRaw(100), pFeudal->GetModifier(32));
    }

    TEST_F(GovernmentsTest, PolicyLimits)
    {
        const CGovernment* pFeudal = Find("feudal_monarchy");
        EXPECT_EQ(GetPolicyDatabase()->Find("aristocracy_plutocracy"), pFeudal->GetLimitPolicy());
        EXPECT_TRUE(pFeudal->IsMaximumLimit());
        EXPECT_EQ(2, pFeudal->GetLimitValue());
        // An unknown policy keeps the null policy but the value read.
        const CGovernment* pMerchant = Find("merchant_republic");
        EXPECT_EQ(GetNullPolicy(), pMerchant->GetLimitPolicy());
        EXPECT_EQ(3, pMerchant->GetLimitValue());
        EXPECT_EQ(0, pMerchant->GetPolicyExcess(5));
        EXPECT_EQ(GetNullPolicy(), GetNullGovernment()->GetLimitPolicy());
        // The null policy released (as a shutdown or a test does) leaves no government holding it.
        ReleaseNullPolicy();
        // GetNullPolicy is asked again after the release, so a government must answer with the
        // current null policy and not with a pointer kept from before.
        EXPECT_EQ(GetNullPolicy(), GetNullGovernment()->GetLimitPolicy());
        EXPECT_EQ(0, GetNullGovernment()->GetPolicyExcess(5));
        EXPECT_EQ(GetNullPolicy(), pMerchant->GetLimitPolicy());

        // The excess is the distance past the limit, never below 0. For feudal_monarchy the limit
        // is a maximum of 2: position 5 gives 5 - 2 = 3, and 2 or less gives 0. For
        // despotic_monarchy it works downwards: -4 gives 3 and -1 gives 0, as with a minimum of
        // -1.
        const struct
        {
            const char* _pGovernment;
            int _iPosition;
            int _iExcess;
        } aCases[] = {
            {"feudal_monarchy", 5, 3}, {"feudal_monarchy", 3, 1}, {"feudal_monarchy", 2, 0}, {"feudal_monarchy", -5, 0},
            {"despotic_monarchy", -4, 3}, {"despotic_monarchy", -1, 0}, {"despotic_monarchy", 5, 0},
        };
        for (const auto& c : aCases)
        {
            const CGovernment* pGovernment = Find(c._pGovernment);
            const CStaticModifier restriction = pGovernment->GetPolicyRestriction(c._iPosition);
            EXPECT_EQ(CString("policy_restricted"), restriction.GetTag());
            // Only the entry with index 2 carries the excess, as a whole number; the others must
            // be zero.
            for (int i = 0; i < restriction.GetEntryCount(); ++i)
                EXPECT_EQ(i == 2 ? CFixedPoint(c._iExcess) : CFixedPoint(), restriction.GetModifier(i))
                    << c._pGovernment << " " << c._iPosition << " kind " << i;
        }
    }

    TEST_F(GovernmentsTest, Texts)
    {
        const CGovernment* pFeudal = Find("feudal_monarchy");
        EXPECT_EQ(CString("feudal_monarchy_desc"), pFeudal->GetDesc());
        EXPECT_EQ(CString("feudal_monarchy_ruler"), pFeudal->GetRulerTitle(false));
        EXPECT_EQ(CString("feudal_monarchy_ruler_female"), pFeudal->GetRulerTitle(true));
        // The efficiency of 2.7 is shown as the whole number 2, and the modifier of 0.1 as a
        // percentage. The hex escapes end where they should because G and W are not hex digits.
        EXPECT_EQ(CString("ADM_EFF_EFFECT : 2\nLAND_MORALE: \xA7G+10.0%\xA7W"), pFeudal->GetEffectText());
        // With no modifier lines to follow, the line end after the efficiency stays in the text.
        EXPECT_EQ(CString("ADM_EFF_EFFECT : -1\n"), Find("despotic_monarchy")->GetEffectText());
    }
}
