// A save is outside input (a host sends one to every client): each value below, damaged in a
// save of the small world, is refused or repaired with an Error line that names its line, and
// the game saved again holds the repaired value, never the damaged one read silently as
// something else.
#include "smallworld.h"

#include "country/leader.h"
#include "country/loan.h"
#include "database/buildingdatabase.h"
#include "military/army.h"

#include <string>
#include <vector>

namespace
{
    // Builds a small world that holds one of each thing the cases damage: a capital, manpower, a
    // leader, a regiment and a war. The helpers form a chain: Save gives the text, Edited damages
    // one place in it, and Load reads the result and saves the game again.
    class DamagedSaveValues : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            // The provinces keep a discovery date for each group.
            LoadTechnologyGroups("western = 1.0 eastern = 0.8");
            MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n", 4);
            // Makes "shipyard" a known building, so the history case fails on its value and not on
            // an unknown name.
            GetBuildingDatabase()->Load(*Reader("buildings.txt", "shipyard = { cost = 100 time = 12 }\n"));
            CGameState& state = GetGameState();
            state.SetDate(CDate("1500.3.1"));
            Give(1, "SWE");
            Give(2, "DAN");
            Country("SWE").SetCapital(1);
            // Written to the save as manpower=4.000000, the exact text that two of the cases
            // search for. Changing the amount means changing those cases too.
            Country("SWE").AddManpower(CFixedPoint(4));
            _pType = AddUnitType("western_infantry", 1);
            CArmy* pArmy = RaiseUnit<CArmy>("SWE", 1, {1000});
            pArmy->GetSubUnit(0)->SetUnitType(_pType);
            // Gives the regiment a fixed id, so the last case can expect "subunit of id 900" in
            // the log.
            pArmy->GetSubUnit(0)->Register(CId(4712, 900), CString());
            CLeader* pLeader = new CLeader();
            pLeader->AssignNewId();
            Country("SWE").AddLeader(pLeader, state.GetDate(), true);
            pArmy->SetLeader(pLeader);
            StartWar("Swedish-Danish War", {"SWE"}, {"DAN"});
            // Comes after the leader has taken its id, so the counter in the save is known: both
            // tests look for leader=70.
            CPersonIds::SetLeader(70);
        }

        void TearDown() override
        {
            CSmallWorldTest::TearDown();
            ReleaseBuildingDatabase();
        }

        std::string Save()
        {
            EXPECT_TRUE(GetGameState().SaveGame("values"));
            return _user.Get("save games/values.qev");
        }

        // The save with the first sFrom after sAfter replaced by sTo; empty when not there. A
        // sFrom that ends in "=" stands for the whole statement to its line's end.
        static std::string Edited(const std::string& sSave, const std::string& sAfter, const std::string& sFrom,
                                  const std::string& sTo)
        {
            // An empty sAfter is found at position 0, so the search then covers the whole save.
            // The search for sFrom does not stop at the end of the block that sAfter opens; a
            // field missing there would be found in a later block.
            const std::size_t iAfter = sSave.find(sAfter);
            const std::size_t iAt = iAfter == std::string::npos ? iAfter : sSave.find(sFrom, iAfter);
            if (iAt == std::string::npos)
                return std::string();
            // Lines in the save end in \r\n, so stopping at the \r keeps the line end. With
            // "prestige=" the old value goes as well, whatever it was, while "capital=1" replaces
            // just those characters.
            const std::size_t iLength = sFrom.back() == '=' ? sSave.find('\r', iAt) - iAt : sFrom.size();
            std::string sEdited = sSave;
            sEdited.replace(iAt, iLength, sTo);
            return sEdited;
        }

        // The error lines of loading the text, and the game saved again after it.
        std::pair<std::string, std::string> Load(const std::string& sText)
        {
            _user.Put("save games/edited.qev", sText);
            // Empties the log so that the lines collected belong to this load alone. They are read
            // before the second save, which could add its own.
            _pLog->Clear();
            EXPECT_TRUE(GetGameState().LoadGame("edited"));
            std::string sErrors = Logged(_LOG_ERROR_) + Logged(_LOG_QUENDRAVEL_ERROR_);
            EXPECT_TRUE(GetGameState().SaveGame("again"));
            return {sErrors, _user.Get("save games/again.qev")};
        }

        CUnitType* _pType = nullptr;
    };

    // A work in progress of province 1, in the save's own form.
    std::string Recruitment(const char* pStart, const char* pCountry, const char* pType, std::uint32_t iUnit,
                            std::uint32_t iRegiment, std::uint32_t iRegimentType = 4713)
    {
        // Indentation and line ends follow the save, so the block can be put straight into a
        // province. The type of the regiment's id is a parameter because one case has to name an
        // id already in use, 1 of type 4712.
        return std::string("    military_construction={\r\n        start_date=\"") + pStart +
               "\"\r\n        date=\"1500.9.1\"\r\n        country=\"" + pCountry + "\"\r\n        type=\"" + pType +
               "\"\r\n        unit={\r\n            id=" + std::to_string(iUnit) +
               "\r\n            idtype=4713\r\n        }\r\n        regiment={\r\n            id=" +
               std::to_string(iRegiment) + "\r\n            idtype=" + std::to_string(iRegimentType) +
               "\r\n        }\r\n    }\r\n";
    }
}

TEST_F(DamagedSaveValues, EachDamagedValueIsRefusedOrRepairedWithItsLine)
{
    const std::string sSave = Save();
    // Most edits start from this text. If the save's layout changes, the test stops here with the
    // beginning of the save instead of failing in every case.
    ASSERT_NE(std::string::npos, sSave.find("\nSWE={")) << sSave.substr(0, 400);
    struct SCase
    {
        const char* pWhat;
        std::string sText;
        const char* pLogged;        // part of the Error line
        const char* pGone;          // no longer in the save written again
    };
    const std::string sAfterProvince = "\n1={";
    // Nested blocks are indented, so the first closing brace at the start of a line after the
    // province's opening is the province's own. WithWork inserts one character later, after the
    // line break and before that brace.
    const std::size_t iProvinceEnd = sSave.find("\n}", sSave.find(sAfterProvince) + 1);
    const auto WithWork = [&](const std::string& sWork) {
        std::string sText = sSave;
        sText.insert(iProvinceEnd + 1, sWork);
        return sText;
    };
    // 1,048,576 characters, far more than any name needs; the load must cut it down.
    const std::string sHugeName(1 << 20, 'W');
    std::string sLongList = "distribution={";
    // Each entry is nine characters long, so the list takes about 900 KB where the country keeps
    // two numbers.
    for (int i = 0; i < 100007; ++i)
        sLongList += "0.500000 ";
    sLongList += "}";
    const std::size_t iFirstProvince = sSave.find(sAfterProvince) + sAfterProvince.size() + 1;
    const std::string sWithShipyard = sSave.substr(0, iFirstProvince) + "    history={\r\n        shipyard=7\r\n    }\r\n" +
                                      sSave.substr(iFirstProvince);
    // The last column often holds what an unchecked conversion would have left, not the damaged
    // text. -2147483.648 is the lowest value of a 32-bit number counted in thousandths.
    // 99999999999 less 23 times 4294967296 is 1215752191, the number that remains when only 32
    // bits are kept. Where a whole object is dropped, the column names its opening, such as
    // regiment={. A null means there is no such text to look for, and the size check covers the
    // case instead.
    const SCase aCases[] = {
        {"negative manpower", Edited(sSave, "\nSWE={", "manpower=4.000000", "manpower=-7"), "manpower=-7 out of range",
         "manpower=-7"},
        {"manpower past the fixed point's range", Edited(sSave, "\nSWE={", "manpower=4.000000", "manpower=2147483647"),
         "manpower=2147483647 out of range", "manpower=-2147483.648"},
        {"a number past the fixed point's range", Edited(sSave, "\nSWE={", "prestige=", "prestige=1e300"),
         "Out of range token: 1e300", "prestige=-2147483.648"},
        {"a capital that is no province", Edited(sSave, "\nSWE={", "capital=1", "capital=99999"),
         "capital=99999 out of range", "capital=99999"},
        {"a loan size below one", Edited(sSave, "\nSWE={", "loan_size=", "loan_size=-3"), "loan_size=-3 out of range",
         "loan_size=-3"},
        {"an integer past 32 bits", Edited(sSave, "\nSWE={", "capital=1", "capital=99999999999"),
         "Out of range token: 99999999999", "capital=1215752191"},
        {"a person counter at the end of its range", Edited(sSave, "", "leader=70", "leader=2147483647"),
         "leader=2147483647 out of range, clamped", "leader=2147483647"},
        {"a regiment of no unit type", Edited(sSave, "\nSWE={", "type=\"western_infantry\"", "type=\"\""),
         "type= out of range, the subunit is dropped", "regiment={"},
        {"a regiment of an unknown unit type", Edited(sSave, "\nSWE={", "type=\"western_infantry\"", "type=\"no_such\""),
         "type=no_such out of range", "no_such"},
        {"a war's name of a megabyte", Edited(sSave, "active_war={", "name=\"Swedish-Danish War\"",
                                              "name=\"" + sHugeName + "\""),
         "out of range, cut to its first bytes", nullptr},
        {"a recruitment for a country that is none", WithWork(Recruitment("1500.1.1", "ZZZ", "western_infantry", 77, 78)),
         "country=ZZZ out of range, the work is dropped", "military_construction"},
        {"a recruitment begun in year 1", WithWork(Recruitment("1.1.1", "SWE", "western_infantry", 77, 78)),
         "a work in progress from 1.1.1", "military_construction"},
        {"a recruitment begun on no date", WithWork(Recruitment("0.0.0", "SWE", "western_infantry", 77, 78)),
         "Out of range token: 0.0.0", "military_construction"},
        {"a recruitment of no unit type", WithWork(Recruitment("1500.1.1", "SWE", "no_such", 77, 78)),
         "a recruitment of no unit type", "military_construction"},
        {"a recruitment whose regiment is an army's", WithWork(Recruitment("1500.1.1", "SWE", "western_infantry", 77, 1, 4712)),
         "names ids another object holds", "military_construction"},
        {"a building of a province's history that is neither built nor not", sWithShipyard, "Out of range token: 7",
         "shipyard"},
        {"a province's discovery dates of one date for three groups",
         Edited(sSave, sAfterProvince, "discovery_dates=", "discovery_dates={1460.1.1 }"),
         "lists 1 dates under discovery_dates for 3 entries", nullptr},
        {"a distribution of 100,007 numbers for two", Edited(sSave, "\nSWE={", "distribution=", sLongList),
         "distribution lists 100007 numbers for 2 entries", nullptr},
        {"a unit's leader that names nothing", Edited(sSave, "NoNameDefined", "id=1\r\n", "id=99999\r\n"),
         "the unit's leader 99999/38, which names no leader", "id=99999"},
        {"a regiment of the fixed ids' type 0", Edited(sSave, "regiment={", "idtype=4712", "idtype=0"),
         "subunit of id 900 of type 0", "regiment={"},
    };
    for (const SCase& item : aCases)
    {
        SCOPED_TRACE(item.pWhat);
        // Edited returns an empty text when it does not find its place. Without this check such a
        // case would run on something other than the damage it describes.
        ASSERT_FALSE(item.sText.empty());
        const auto [sErrors, sAgain] = Load(item.sText);
        if (item.pLogged != nullptr)
        {
            EXPECT_NE(std::string::npos, sErrors.find(item.pLogged)) << sErrors.substr(0, 600);
            // The message must also say where the damage is, not only what it is.
            EXPECT_NE(std::string::npos, sErrors.find("line")) << sErrors.substr(0, 600);
        }
        if (item.pGone != nullptr)
            EXPECT_EQ(std::string::npos, sAgain.find(item.pGone));
        // The new save may be at most 4096 bytes longer than the clean one, so neither the
        // megabyte name nor the list of 100,007 numbers can have been kept and written out again.
        EXPECT_LT(sAgain.size(), sSave.size() + 4096);
    }
    // The clean save reads without a word of its lines and writes the same bytes.
    const auto [sErrors, sAgain] = Load(sSave);
    EXPECT_EQ(std::string::npos, sErrors.find("line")) << sErrors;
    EXPECT_EQ(sSave, sAgain);
}

// A counter brought down at load leaves room for new people: the next leader's id is no
// wrapped negative number.
TEST_F(DamagedSaveValues, APersonCounterAtTheEndOfItsRangeIsBroughtDownAtLoad)
{
    std::string sSave = Save();
    // 2147483647 is the largest signed 32-bit number, so a counter left there could not take one
    // more step without overflowing.
    const std::string sEdited = Edited(sSave, "", "leader=70", "leader=2147483647");
    ASSERT_FALSE(sEdited.empty());
    Load(sEdited);
    // The load brings the counter down to the limit for saved values, which lies below the end of
    // the range.
    EXPECT_EQ(CPersonIds::HIGHEST_SAVED, CPersonIds::GetLeader());
    EXPECT_GT(CPersonIds::TakeLeader(), 0);
    // Taking an id may move the counter on, so it is checked again afterwards: it must still be
    // positive for the leader after this one.
    EXPECT_GT(CPersonIds::GetLeader(), 0);
}
