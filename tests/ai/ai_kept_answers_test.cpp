// The answers the computer players keep from one walk to the next give what the plain
// question gives, after each change that must renew them.
#include "gamestate/smallworld.h"

#include "ai/aiwarmemo.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
    class AIKeptAnswers : public CSmallWorldTest
    {
    protected:
        // Every tag of the world and the null tag, each asked twice: the second answer is the
        // kept one.
        static void ExpectPlainWars(CAIWarMemo& memo, const char* pOwn)
        {
            const CCountry& own = Country(pOwn);
            std::vector<CCountryTag> aTags = {CCountryTag()};
            for (const char* pTag : {"SWE", "DAN", "PIR", "NAT"})
                aTags.push_back(Tag(pTag));
            for (const CCountryTag& tag : aTags)
            {
                SCOPED_TRACE(std::string(pOwn) + " with " + tag.GetText().ToStdString());
                EXPECT_EQ(memo.IsAtWarWith(own, tag), own.IsAtWarWith(tag));
                EXPECT_EQ(memo.IsAtWarWith(own, tag), own.IsAtWarWith(tag));
            }
        }
    };
}

TEST_F(AIKeptAnswers, TheWarMemoAnswersAsTheCountryAfterEveryWarLinkThatMoves)
{
    // One memo per country, kept over all the steps as a King keeps its own.
    CAIWarMemo sweden;
    CAIWarMemo denmark;
    CWar* pFirst = nullptr;
    CWar* pSecond = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> aSteps = {
        {"at peace", [] {}},
        {"Sweden attacks Denmark", [&] { pFirst = StartWar("First", {"SWE"}, {"DAN"}); }},
        {"Denmark leaves the war", [&] { pFirst->RemoveDefender(Tag("DAN"), false); }},
        {"Denmark attacks Sweden", [&] { pSecond = StartWar("Second", {"DAN"}, {"SWE"}); }},
        {"the pirates join Denmark", [&] { pSecond->AddAttacker(Tag("PIR"), false, false); }},
        {"Sweden's relation with Denmark starts afresh", [] { RelationOf("SWE", "DAN").Reset(); }},
    };
    for (const auto& [pStep, change] : aSteps)
    {
        SCOPED_TRACE(pStep);
        change();
        ExpectPlainWars(sweden, "SWE");
        ExpectPlainWars(denmark, "DAN");
    }
    // Asked of another country, a memo does not hand over the first one's answers.
    ExpectPlainWars(sweden, "DAN");
    ExpectPlainWars(sweden, "SWE");
    EXPECT_TRUE(sweden.IsAtWarWith(Country("SWE"), Tag("PIR")));
}
