// The fixture of the country order tests: the small world ("SWE", "DAN", "PIR", "NAT", the
// curia's "PAP" and "FIN", which owns nothing; provinces 1 to 6) made after small type databases, so that every country keeps a slot per
// idea, a setting per policy and a tolerance per religion:
// - religions: catholic (papacy, may convert to protestant), protestant (may convert to
//   catholic), animist (annex);
// - governments: feudal_monarchy (may change to merchant_republic at 0.4 and to theocracy at
//   2), merchant_republic (republican name, adm_efficiency 2), theocracy (religious);
// - ideas grand_army and military_drill, one policy slider, the advisor type statesman.
// SWE owns province 1 (its capital), DAN provinces 2 and 3 (capital 2); both are catholic
// feudal monarchies of the western group with 1000 ducats. The session's host, game rules
// and the sender check are those of a game: Run is what every machine does with a command
// (the test, then the effect when it holds); SentBy is the host's question for a client.
#pragma once

#include "gamestate/smallworld.h"

#include "command/commandsendercheck.h"
#include "country/relation.h"
#include "database/advisortypedatabase.h"
#include "database/defines.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "database/idea.h"
#include "database/ideadatabase.h"
#include "database/policydatabase.h"
#include "database/religion.h"
#include "database/technologydatabase.h"
#include "gamestate/playerrecord.h"

#include <string>

class CCountryOrderTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        LoadTechnologyGroups("western = 1.0");
        LoadReligions("christian = { catholic = { papacy = yes allowed_conversion = { protestant } }\n"
                      "protestant = { allowed_conversion = { catholic } } }\n"
                      "pagan = { animist = { annex = yes } }\n");
        GetIdeaDatabase()->Load(*Reader("ideas.txt", "land_ideas = { grand_army = { } military_drill = { } }\n"));
        GetGovernmentDatabase()->Load(*Reader(
            "governments.txt", "feudal_monarchy = { allowed_conversion = { merchant_republic = 0.4 theocracy = 2 } }\n"
                               "merchant_republic = { republican_name = yes adm_efficiency = 2 }\n"
                               "theocracy = { religion = yes }\n"));
        GetPolicyDatabase()->Load(*Reader("policies.txt", "aristocracy_plutocracy = { trade_efficiency = 0.005 }\n"));
        GetAdvisorTypeDatabase()->Load(*Reader("advisortypes.txt", "statesman = { } trader = { }\n"));
        MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\nPAP = { }\nFIN = { }\n", 7);
        GetGameState().SetDate(CDate("1500.3.15"));
        Give(1, "SWE", 4);
        Give(2, "DAN", 4);
        Give(3, "DAN", 2);
        Country("SWE").SetCapital(1);
        Country("DAN").SetCapital(2);
        for (const char* pTag : {"SWE", "DAN"})
        {
            Country(pTag).SetReligion(Religion("catholic"));
            Country(pTag).SetGovernment(Government("feudal_monarchy"));
            Country(pTag).SetTechnologyGroup(GetTechnologyDatabase()->FindGroup("western"));
            Country(pTag).AddToTreasury(CFixedPoint(1000));
        }
        // The small world's countries lack names and colours; that is not what is tested.
        _pLog->Clear();
    }

    void TearDown() override
    {
        GetGameState().SetScreen(nullptr);
        CSmallWorldTest::TearDown();
        ReleaseDefines();
        ReleaseAdvisorTypeDatabase();
        ReleasePolicyDatabase();
        ReleaseGovernmentDatabase();
        ReleaseIdeaDatabase();
    }

    static CReligion* Religion(const char* pTag) { return GetReligionDatabase()->Find(pTag); }
    static CGovernment* Government(const char* pTag) { return GetGovernmentDatabase()->Find(pTag); }
    static CIdea* Idea(const char* pTag) { return GetIdeaDatabase()->Find(pTag); }
    static CRelation& Relation(const char* pFrom, const char* pTo) { return *Country(pFrom).GetRelation(Tag(pTo)); }

    // What every machine does with a command that reaches it: its test, then its effect.
    static bool Run(CCommand& command)
    {
        if (!command.IsValid())
            return false;
        command.Execute();
        return true;
    }

    // The command as another machine reads it.
    static std::unique_ptr<CCommand> Wire(const CCommand& command) { return RoundTrip(command); }

    // A client of machine 3 plays "DAN" as "Ann"; the host asks whether it may have sent it.
    static bool SentByDanesMachine(const CCommand& command)
    {
        AddDanishPlayer();
        return IsSentForALedCountry(command, 3);
    }

    static void AddDanishPlayer()
    {
        if (GetGameState().GetPlayers().IsEmpty())
            GetGameState().AddPlayer(CPlayerRecord("Ann", 3, Tag("DAN"), false));
    }

    static void Human(const char* pTag) { GetGameState().SetController(Tag(pTag), CGameStateBase::_CONTROLLER_REMOTE_); }
};
