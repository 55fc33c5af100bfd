// Relations, badboy and diplomatic offers on the small world: the symmetric change, the
// monthly drift and its bounds, a year of drift with badboy decaying, the reputation text,
// the diplomats' pause, the offers of the diplomatic window and the pending list.
#include "relationsworld.h"

#include "country/royalmarriage.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "diplomacy/diplomaticaction.h"

#include <string>
#include <vector>

namespace
{
    class CountryRelations : public CRelationsWorldTest
    {
    };

    // The drift of SWE towards DAN when nothing else is set: both of the null culture group.
    const CFixedPoint SAME_CULTURE_GROUP = CFixedPoint::FromRaw(10);
}

TEST_F(CountryRelations, ChangeRelationMovesBothSidesEachWithinItsBounds)
{
    Relation("DAN", "SWE").SetValue(CFixedPoint(200));
    // SWE's side goes 0 + 300, held at 200; DAN's side is already at 200 and stays there.
    Country("SWE").ChangeRelation(Tag("DAN"), CFixedPoint(300));
    EXPECT_EQ(CFixedPoint(200), Relation("SWE", "DAN").GetValue());
    EXPECT_EQ(CFixedPoint(200), Relation("DAN", "SWE").GetValue());
    // Each side goes 200 - 450 = -250 and is held at -200. The change started from DAN this time,
    // so either country may be the caller.
    Country("DAN").ChangeRelation(Tag("SWE"), CFixedPoint(-450));
    EXPECT_EQ(CFixedPoint(-200), Relation("SWE", "DAN").GetValue());
    EXPECT_EQ(CFixedPoint(-200), Relation("DAN", "SWE").GetValue());
    EXPECT_EQ(CFixedPoint(0), Relation("SWE", "PIR").GetValue());
}

TEST_F(CountryRelations, DriftIsClampedAndNeverRisesAboveOneHundred)
{
    CCountry& sweden = Country("SWE");
    EXPECT_EQ(SAME_CULTURE_GROUP, sweden.GetMonthlyRelationChange(Tag("DAN")));
    Agree<CAlliance>("SWE", "DAN");
    Agree<CRoyalMarriage>("SWE", "DAN");
    Agree<CVassal>("SWE", "DAN");
    Country("DAN").AddPrestige(CFixedPoint(1));
    // 0.25 x 3 + 0.01 + 0.1 is far above the bound.
    EXPECT_EQ(CFixedPoint::FromRaw(417), sweden.GetMonthlyRelationChange(Tag("DAN")));
    // 100001 raw is 100.001. A rise is cut to zero only strictly above 100: at exactly 100, just
    // below, the full 0.417 is still reported.
    Relation("SWE", "DAN").SetValue(CFixedPoint::FromRaw(100001));
    EXPECT_EQ(CFixedPoint(0), sweden.GetMonthlyRelationChange(Tag("DAN")));
    Relation("SWE", "DAN").SetValue(CFixedPoint(100));
    EXPECT_EQ(CFixedPoint::FromRaw(417), sweden.GetMonthlyRelationChange(Tag("DAN")));

    // Badboy 21 costs 1.5 towards everybody; the month still loses at most 0.417, also above 100.
    sweden.SetBadboy(CFixedPoint(21));
    Relation("SWE", "PIR").SetValue(CFixedPoint(150));
    // The sum is 0.01 - 1.5 = -1.49, held at -0.417. The value of 150 does not stop it, as the cut
    // above 100 applies to gains.
    EXPECT_EQ(CFixedPoint::FromRaw(-417), sweden.GetMonthlyRelationChange(Tag("PIR")));
    // Towards the ally (0.86 before badboy) each step of badboy shows: above 10, 15 and 20.
    Relation("SWE", "DAN").SetValue(CFixedPoint(0));
    // Badboy and expected change in thousandths. At 10000 nothing is taken and 0.86 is held at
    // 0.417; from 10001 it is 0.86 - 0.5 = 0.36; from 15001 it is 0.86 - 1.0 = -0.14; at 20001 it
    // is 0.86 - 1.5 = -0.64, held at -0.417. Each step starts strictly above its threshold, so
    // 15000 still gives 0.36.
    for (const auto& [iBadboy, iChange] : {std::pair(10000, 417), std::pair(10001, 360), std::pair(15000, 360),
                                          std::pair(15001, -140), std::pair(20001, -417)})
    {
        sweden.SetBadboy(CFixedPoint::FromRaw(iBadboy));
        EXPECT_EQ(CFixedPoint::FromRaw(iChange), sweden.GetMonthlyRelationChange(Tag("DAN"))) << iBadboy;
    }
}

TEST_F(CountryRelations, ToleranceAddsToTheAllianceTowardsAnAllyOfTheSameFaith)
{
    LoadReligions("christian = { catholic = { } orthodox = { } } pagan = { animist = { } }");
    CReligion* pCatholic = GetReligionDatabase()->Find("catholic");
    for (const char* pTag : {"SWE", "DAN", "PIR"})
    {
        // The list is sized to the number of religions because it is indexed by religion id below;
        // the religions must therefore be loaded first.
        Country(pTag).GetToleranceList().assign(static_cast<std::size_t>(GetReligionDatabase()->GetReligionCount()), CFixedPoint(0));
        Country(pTag).SetReligion(pCatholic);
    }
    // Only Sweden's tolerance is raised while Denmark's stays zero, so the bonus must come from
    // the list of the country whose drift is asked for.
    Country("SWE").GetToleranceList()[static_cast<std::size_t>(pCatholic->GetId())] = CFixedPoint(2);
    Agree<CAlliance>("SWE", "DAN");
    // 0.25 + 2 x 0.025 + 0.01 for the culture group both lack.
    EXPECT_EQ(CFixedPoint::FromRaw(310), Country("SWE").GetMonthlyRelationChange(Tag("DAN")));
    // Another religion of the group costs 0.05, another group a further 0.05.
    Country("PIR").SetReligion(GetReligionDatabase()->Find("orthodox"));
    // Sweden's tolerance of orthodox is zero, so the result is 0.01 - 0.05 = -0.04; the animist
    // case below gives 0.01 - 0.05 - 0.05 = -0.09.
    EXPECT_EQ(CFixedPoint::FromRaw(-40), Country("SWE").GetMonthlyRelationChange(Tag("PIR")));
    Country("PIR").SetReligion(GetReligionDatabase()->Find("animist"));
    EXPECT_EQ(CFixedPoint::FromRaw(-90), Country("SWE").GetMonthlyRelationChange(Tag("PIR")));
}

TEST_F(CountryRelations, AYearOfDriftWhileBadboyDecaysBelowTen)
{
    LoadBaseValues("badboy = -2");
    CCountry& sweden = Country("SWE");
    // The loaded base value of -2 a year reaches the monthly step through the country's modifiers,
    // so they are rebuilt first.
    sweden.UpdateModifiers();
    sweden.SetBadboy(CFixedPoint(11));
    Agree<CAlliance>("SWE", "DAN");
    for (int iMonth = 0; iMonth < 12; ++iMonth)
    {
        // The reputation step comes before the relations in the month.
        sweden.MonthlyReputation();
        // The order decides the result. With badboy lowered first, the sixth month sees 11 - 6 x
        // 0.166 = 10.004, still above 10, and the seventh 9.838: six months at -0.24 and six at
        // 0.26 give 0.12. With the relations first, seven months would lie above 10 and the sum
        // would be -0.38.
        sweden.MonthlyRelations();
    }
    // A twelfth of -2 is -0.166 a month.
    EXPECT_EQ(CFixedPoint::FromRaw(9008), sweden.GetBadboy());
    // Six months above 10 (0.26 - 0.5), then six below (0.26).
    EXPECT_EQ(CFixedPoint::FromRaw(120), Relation("SWE", "DAN").GetValue());
    // Only this country's side drifts in its month.
    EXPECT_EQ(CFixedPoint(0), Relation("DAN", "SWE").GetValue());
    // Its own record drifts like the others: 6 x (0.01 - 0.5, held at -0.417) + 6 x 0.01.
    EXPECT_EQ(CFixedPoint::FromRaw(-2442), Relation("SWE", "SWE").GetValue());
}

TEST_F(CountryRelations, BadboyNeverGoesNegativeAndOnlyHumansPassTheLimit)
{
    CCountry& sweden = Country("SWE");
    // A negative value is stored as zero, so the 31 added next gives 31 and not 28.
    sweden.SetBadboy(CFixedPoint(-3));
    EXPECT_EQ(CFixedPoint(0), sweden.GetBadboy());
    sweden.AddBadboy(CFixedPoint(31));
    EXPECT_EQ(CFixedPoint(30), sweden.GetBadboyLimit());
    // Badboy is 31 against a limit of 30, but Sweden is not yet human. Marking it human changes
    // the answer without touching the badboy.
    EXPECT_FALSE(sweden.IsOverBadboyLimit());
    Human("SWE");
    EXPECT_TRUE(sweden.IsOverBadboyLimit());
    sweden.SetBadboy(CFixedPoint(30));
    // Exactly at the limit is not over it.
    EXPECT_FALSE(sweden.IsOverBadboyLimit());
}

TEST_F(CountryRelations, BadboyTextLevelsAgainstTheLimit)
{
    struct SCase
    {
        std::int32_t _iBadboy;   // thousandths
        const char* _pOther;
        const char* _pOwn;
    };
    // The levels follow the share of the limit, which is 30 here. Level 2 starts at 3.0 (a tenth),
    // level 7 at 30.0 (the limit itself) and level 9 at 42.0 (1.4 times). The pairs 2999/3000,
    // 29999/30000 and 41999/42000 pin each of these as the first value of its level, and 90.0
    // shows that level 9 is the last.
    const SCase aCases[] = {
        {200, "BADBOYOTHER0", "BADBOY0"},   {2999, "BADBOYOTHER1", "BADBOY1"}, {3000, "BADBOYOTHER2", "BADBOY2"},
        {29999, "BADBOYOTHER6", "BADBOY6"}, {30000, "BADBOYOTHER7", "BADBOY7"}, {41999, "BADBOYOTHER8", "BADBOY8"},
        {42000, "BADBOYOTHER9", "BADBOY9"}, {90000, "BADBOYOTHER9", "BADBOY9"},
    };
    CCountry& sweden = Country("SWE");
    for (const SCase& test : aCases)
    {
        sweden.SetBadboy(CFixedPoint::FromRaw(test._iBadboy));
        // GetBadboyText takes no viewer; it chooses between the two texts by the player's tag in
        // the game state, so the tag is switched before each check.
        GetGameState().SetPlayerTag(Tag("DAN"));
        EXPECT_EQ(test._pOther, sweden.GetBadboyText().ToStdString()) << test._iBadboy;
        GetGameState().SetPlayerTag(Tag("SWE"));
        EXPECT_EQ(test._pOwn, sweden.GetBadboyText().ToStdString()) << test._iBadboy;
    }
}

TEST_F(CountryRelations, TheDiplomatsPauseEndsAMonthAfterTheSending)
{
    CCountry& sweden = Country("SWE");
    sweden.SetLastSendDiplomat(Tag("DAN"), CDate("1500.1.15"));
    // The stored date is the end of the pause, a month after the one passed in, so the getter does
    // not return the setter's argument.
    EXPECT_EQ(CDate("1500.2.15"), sweden.GetLastSendDiplomat(Tag("DAN")));
    // The end date itself, 2.15, still counts as paused; the next day is free.
    for (const auto& [pDate, bPaused] : {std::pair("1500.1.20", true), std::pair("1500.2.15", true), std::pair("1500.2.16", false)})
    {
        GetGameState().SetDate(CDate(pDate));
        EXPECT_EQ(bPaused, sweden.HasRecentDiplomat(Tag("DAN"))) << pDate;
        // The pause is kept for each recipient, so a diplomat sent to DAN does not hold up one to
        // PIR.
        EXPECT_FALSE(sweden.HasRecentDiplomat(Tag("PIR")));
    }
    sweden.SetLastSendDiplomat(Tag("DAN"), CDate("1500.12.20"));
    // The added month carries over the turn of the year.
    EXPECT_EQ(CDate("1501.1.20"), sweden.GetLastSendDiplomat(Tag("DAN")));
}

TEST_F(CountryRelations, TheWindowOffersTheActionsInTheirOrderWithTheirValues)
{
    // Reduces the offered actions to pairs of kind and value, checking on the way that each runs
    // from the asking country to the asked one. In the lists below, true proposes something and
    // false ends what already stands, except for the annexation, which is listed with false.
    auto listed = [](const CCountry& from, const char* pTo)
    {
        std::vector<std::pair<std::uint32_t, bool>> aList;
        for (const std::unique_ptr<CDiplomaticAction>& pAction : from.GetDiplomaticActions(Tag(pTo)))
        {
            EXPECT_EQ(from.GetTag(), pAction->GetActor());
            EXPECT_EQ(Tag(pTo), pAction->GetRecipient());
            aList.emplace_back(pAction->GetType(), pAction->GetValue());
        }
        return aList;
    };
    using COffers = std::vector<std::pair<std::uint32_t, bool>>;
    EXPECT_EQ((COffers{{_KEYWORD_DECLAREWAR_, true}, {_KEYWORD_ROYAL_MARRIAGE_, true}, {_KEYWORD_ALLIANCEACTION_, true},
                     {_KEYWORD_EMBARGOACTION_, true}, {_KEYWORD_TRADEAGREEMENTACTION_, true}, {_KEYWORD_VASSALACTION_, true},
                     {_KEYWORD_GUARANTEEACTION_, true}, {_KEYWORD_WARNINGACTION_, true}, {_KEYWORD_MILACCESS_, true},
                     {_KEYWORD_OFFERMILACCESS_, true}, {_KEYWORD_GIFTACTION_, true}, {_KEYWORD_INSULTACTION_, true},
                     {_KEYWORD_CLAIMACTION_, true}, {_KEYWORD_OFFERLOAN_, true}, {_KEYWORD_WARSUBSIDY_, true},
                     {_KEYWORD_SELLPROV_, true}}),
              listed(Country("SWE"), "DAN"));

    // War puts the peace request in place of the declaration. The alliance and the vassal bond
    // turn their own entries to false, and the vassal bond also adds the annexation.
    AtWar("SWE", "DAN");
    Agree<CVassal>("SWE", "DAN");
    Agree<CAlliance>("SWE", "DAN");
    // A trade refusal already in place turns the embargo entry to false.
    Relation("SWE", "DAN").SetTradeRefusal(true);
    // Access is recorded on DAN's relation with SWE and turns Sweden's _KEYWORD_OFFERMILACCESS_ to
    // false, while its own request for access stays true. Setting the other direction would not
    // test the same entry.
    Relation("DAN", "SWE").SetMilitaryAccess(true);
    EXPECT_EQ((COffers{{_KEYWORD_REQUESTPEACE_, true}, {_KEYWORD_ANNEXATIONACTION_, false}, {_KEYWORD_ROYAL_MARRIAGE_, true},
                     {_KEYWORD_ALLIANCEACTION_, false}, {_KEYWORD_EMBARGOACTION_, false}, {_KEYWORD_TRADEAGREEMENTACTION_, true},
                     {_KEYWORD_VASSALACTION_, false}, {_KEYWORD_GUARANTEEACTION_, true}, {_KEYWORD_WARNINGACTION_, true},
                     {_KEYWORD_MILACCESS_, true}, {_KEYWORD_OFFERMILACCESS_, false}, {_KEYWORD_GIFTACTION_, true},
                     {_KEYWORD_INSULTACTION_, true}, {_KEYWORD_CLAIMACTION_, true}, {_KEYWORD_OFFERLOAN_, true},
                     {_KEYWORD_WARSUBSIDY_, true}, {_KEYWORD_SELLPROV_, true}}),
              listed(Country("SWE"), "DAN"));
    // The vassal is offered no annexation; its vassal offer breaks the bond.
    const COffers vassal = listed(Country("DAN"), "SWE");
    // Without the annexation the later entries move up by one: the marriage is at index 1 instead
    // of 2, and the vassal entry at 5 instead of 6.
    EXPECT_EQ(_KEYWORD_ROYAL_MARRIAGE_, vassal[1].first);
    EXPECT_EQ((std::pair<std::uint32_t, bool>(_KEYWORD_VASSALACTION_, false)), vassal[5]);
}

TEST_F(CountryRelations, AnUnknownKindMakesANewNullActionThatTheCallerOwns)
{
    // _KEYWORD_SPIES_COST_ is a defined keyword but no kind of action, so it falls back to type 0
    // just as 0 itself does.
    std::unique_ptr<CDiplomaticAction> pFirst = CreateDiplomaticAction(_KEYWORD_SPIES_COST_);
    std::unique_ptr<CDiplomaticAction> pSecond = CreateDiplomaticAction(0);
    // Two calls must give two objects; one shared null action would be deleted twice by its two
    // owners.
    EXPECT_NE(pFirst.get(), pSecond.get());
    EXPECT_EQ(0u, pFirst->GetType());
    EXPECT_EQ(0u, pSecond->GetType());
    // Given away and deleted like any other: the next one is still whole.
    Country("SWE").AddPendingAction(pFirst.release());
    Country("SWE").ClearPendingList();
    EXPECT_EQ(0u, CreateDiplomaticAction(12345)->GetType());
    EXPECT_EQ(_KEYWORD_SELLPROV_, CreateDiplomaticAction(_KEYWORD_SELLPROV_)->GetType());
    EXPECT_EQ(_KEYWORD_CALLACTION_, CreateDiplomaticAction(_KEYWORD_CALLACTION_)->Clone()->GetType());
}

TEST_F(CountryRelations, OffersToAComputerCountryExpireAfterThreeDaysOnEveryMachine)
{
    CCountry& sweden = Country("SWE");
    CCountry& denmark = Country("DAN");
    // Denmark is the human side and Sweden the computer one, so the same calls must expire
    // Sweden's offers and keep Denmark's.
    Human("DAN");
    // No computer player is attached on this machine: the game state's test decides.
    ASSERT_FALSE(sweden.IsAI());
    for (const char* pDate : {"1500.1.1", "1500.1.2"})
    {
        // The date is set before the offers are added, because each takes the current date as its
        // command date, and the expiry counts from that.
        GetGameState().SetDate(CDate(pDate));
        // release() hands the action to the pending list, which owns it from here on. Each
        // country's list holds the offers sent to it, so Sweden's receives Denmark's.
        sweden.AddPendingAction(denmark.MakeDiplomaticAction(_KEYWORD_ALLIANCEACTION_, Tag("SWE"), true).release());
        denmark.AddPendingAction(sweden.MakeDiplomaticAction(_KEYWORD_GIFTACTION_, Tag("DAN"), true).release());
    }
    EXPECT_EQ(CDate("1500.1.2"), sweden.GetPendingList().back()->GetLastCommandDate());
    GetGameState().SetDate(CDate("1500.1.4"));
    // On 1500.1.4 the first offer is exactly three days old and stays. A day later it is four days
    // old and goes, while the second, from 1500.1.2, has just reached three.
    sweden.ExpireComputerOffers();
    EXPECT_EQ(2u, sweden.GetPendingList().size());
    GetGameState().SetDate(CDate("1500.1.5"));
    sweden.ExpireComputerOffers();
    ASSERT_EQ(1u, sweden.GetPendingList().size());
    EXPECT_EQ(CDate("1500.1.2"), sweden.GetPendingList().front()->GetLastCommandDate());
    GetGameState().SetDate(CDate("1500.3.1"));
    sweden.ExpireComputerOffers();
    denmark.ExpireComputerOffers();
    EXPECT_TRUE(sweden.GetPendingList().empty());
    // Two months later both offers to the human country are still waiting, so age alone does not
    // remove them.
    EXPECT_EQ(2u, denmark.GetPendingList().size());
}
