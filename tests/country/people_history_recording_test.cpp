/*
 * For each change in a table, builds a ruler, a general and an advisor under two history roots,
 * writes both roots, applies the change and writes them again. WriteFresh supplies the reference
 * text and WriteKept the text that may be given again from an earlier write; the two must agree
 * before and after the change. The kept write before the change is essential, since it leaves
 * behind the bytes that an unreported change would bring back. A further way of changing a person
 * is covered by adding a row to the table.
 */
#include "countrytest.h"

#include "country/advisor.h"
#include "country/leader.h"
#include "country/monarch.h"
#include "foundation/keywords.h"
#include "foundation/random.h"
#include "history/countryhistory.h"
#include "history/countryhistoryentries.h"
#include "history/countryhistorytarget.h"
#include "history/historywrites.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"

#include <functional>

// The state checksum gives a history root's bytes again while nothing below it has changed;
// the rulers, leaders and advisors that history entries write are the game's to change, and
// each change of what they write must reach the root: after it the bytes must be those of a
// fresh write (a writer that records writes every root afresh).
namespace
{
    using historywrites::WriteFresh;
    using historywrites::WriteKept;

    class PeopleHistoryRecordingTest : public CCountryTest
    {
    protected:
        // Members are destroyed in reverse order, so the roots, declared after the country, the
        // ruler and the general, go first even when a failed assertion leaves the test early.
        struct SPeople
        {
            CCountryHistoryTarget country{CString("AAA")};
            CMonarch ruler;
            CLeader general;
            std::unique_ptr<CCountryHistoryBlock> pCountryRoot;
            std::unique_ptr<CProvinceHistoryBlock> pProvinceRoot;
            CAdvisor* pAdvisor = nullptr;   // owned by its entry
        };

        // A ruler who leads troops and a general in a country's history, an advisor in a
        // province's, each entry in a dated block as the game records them.
        static void Make(SPeople& people)
        {
            // The history entries point to the country, ruler and general inside this struct, so
            // it is filled in place and has to stay at its address while the roots live.
            people.ruler.SetName("Ruler");
            // A leader of the ruler's own puts a person one step further down: a change to him has
            // to travel through the ruler and the entry to reach the root.
            people.ruler.SetLeader(new CLeader);
            people.ruler.GetLeader()->SetName("Ruler's own");
            people.general.SetName("General");
            people.pCountryRoot = std::make_unique<CCountryHistoryBlock>(&people.country);
            // The casts give both elements one type; a braced list of two different pointer types
            // could not be looped over.
            for (CHistoryBlock* pEntry : {static_cast<CHistoryBlock*>(new CCountryHistoryMonarch(&people.country, &people.ruler, false)),
                                          static_cast<CHistoryBlock*>(new CCountryHistoryLeader(&people.country, &people.general, false))})
            {
                CCountryHistory* pBlock = new CCountryHistory(&people.country);
                pBlock->SetDate(CDate("1450.1.1"));
                pBlock->AddEntry(pEntry);
                people.pCountryRoot->SetDate(CDate("1450.1.1"));
                people.pCountryRoot->AddEntry(pBlock);
            }
            people.pAdvisor = new CAdvisor;
            people.pAdvisor->Set(nullptr, 3, CDate("1450.1.1"), 1);
            people.pProvinceRoot = std::make_unique<CProvinceHistoryBlock>(nullptr);
            CProvinceHistory* pBlock = new CProvinceHistory(nullptr);
            pBlock->SetDate(CDate("1450.1.1"));
            pBlock->AddEntry(new CProvinceHistoryAdvisor(nullptr, people.pAdvisor));
            people.pProvinceRoot->SetDate(CDate("1450.1.1"));
            people.pProvinceRoot->AddEntry(pBlock);
        }
    };
}

TEST_F(PeopleHistoryRecordingTest, EveryChangeOfAPersonReachesTheRootThatWritesHim)
{
    struct SCase
    {
        const char* _pWhat;
        std::function<void(SPeople&)> _change;
    };
    // Takes the common base, so one helper reads text into a ruler, a general or an advisor that
    // is already in a history.
    auto read = [](CPersistent& person, const char* pText) {
        CTextSource source(pText);
        (*source).ReadObject(person);
    };
    // Each row has to alter the written text, so its values differ from those Make sets: the
    // advisor set with 3 and 1, for example, is set again with 5 and 2.
    const std::vector<SCase> aCases = {
        {"the ruler's name", [](SPeople& people) { people.ruler.SetName("Other"); }},
        {"the ruler a regent", [](SPeople& people) { people.ruler.SetRegent(true); }},
        {"the ruler a woman", [](SPeople& people) { people.ruler.SetFemale(true); }},
        {"the ruler's skills drawn", [](SPeople& people) { people.ruler.Generate("Drawn", 4); }},
        {"the ruler read", [&](SPeople& people) { read(people.ruler, "DIP = 9"); }},
        {"the ruler's new id", [](SPeople& people) { people.ruler.AssignNewId(); }},
        {"the ruler's leader replaced", [](SPeople& people) { people.ruler.SetLeader(new CLeader); }},
        {"the ruler's leader gone", [](SPeople& people) { people.ruler.SetLeader(nullptr); }},
        {"the ruler's own leader in service", [](SPeople& people) { people.ruler.GetLeader()->SetActivationDate(CDate("1451.1.1")); }},
        {"the general's name", [](SPeople& people) { people.general.SetName("Other"); }},
        {"the general an admiral", [](SPeople& people) { people.general.SetType(CLeader::_TYPE_ADMIRAL_); }},
        {"the general in service", [](SPeople& people) { people.general.SetActivationDate(CDate("1452.1.1")); }},
        {"the general's skills drawn", [](SPeople& people) { people.general.GenerateSkills(CFixedPoint(35), 1, 0, 0, 0); }},
        {"the general a copy of another",
         [](SPeople& people) {
             // This leader dies when the row returns, so everything written afterwards must come
             // from the general's own copy.
             CLeader other;
             other.SetName("Copied");
             other.GenerateSkills(CFixedPoint(20), 0, 0, 0, 0);
             people.general.CopyFrom(other);
         }},
        {"the general read", [&](SPeople& people) { read(people.general, "fire = 5"); }},
        {"the general's new id", [](SPeople& people) { people.general.AssignNewId(); }},
        {"the advisor's name", [](SPeople& people) { people.pAdvisor->SetName("Other"); }},
        {"the advisor set", [](SPeople& people) { people.pAdvisor->Set(nullptr, 5, CDate("1460.1.1"), 2); }},
        {"the advisor read", [&](SPeople& people) { read(*people.pAdvisor, "skill = 6"); }},
        {"the advisor's new id", [](SPeople& people) { people.pAdvisor->AssignNewId(); }},
    };
    // A fixed seed keeps the drawn skills the same from run to run, so a row cannot pass one time
    // and draw unchanged values the next. It is set once, so a new row that draws also shifts the
    // draws of the rows after it.
    GetGlobalRandom().Seed(7);
    for (const SCase& test : aCases)
    {
        // Fresh people for each row, so that no earlier change can hide a missed one.
        SPeople people;
        Make(people);
        const std::string sCountry = WriteKept(*people.pCountryRoot, false);
        const std::string sProvince = WriteKept(*people.pProvinceRoot, false);
        // If the two writers already disagree here, the comparison after the change would prove
        // nothing, so the test stops.
        ASSERT_EQ(WriteFresh(*people.pCountryRoot), sCountry);
        ASSERT_EQ(WriteFresh(*people.pProvinceRoot), sProvince);
        test._change(people);
        const std::string sCountryNow = WriteFresh(*people.pCountryRoot);
        const std::string sProvinceNow = WriteFresh(*people.pProvinceRoot);
        // Guards the row itself: a change that altered neither text would pass the next two checks
        // without testing anything. One root is enough, because the ruler and the general are
        // written only under the country's root and the advisor only under the province's.
        EXPECT_TRUE(sCountryNow != sCountry || sProvinceNow != sProvince) << test._pWhat;
        // Both roots are compared, so the one the change did not touch must still give its right
        // text as well.
        EXPECT_EQ(sCountryNow, WriteKept(*people.pCountryRoot, false)) << test._pWhat;
        EXPECT_EQ(sProvinceNow, WriteKept(*people.pProvinceRoot, false)) << test._pWhat;
        // The roots go before the people they point to.
        people.pCountryRoot.reset();
        // This frees the advisor through his entry, so people.pAdvisor must not be used from here
        // on.
        people.pProvinceRoot.reset();
    }
}
