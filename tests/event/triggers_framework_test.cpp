#include "event/eventtest.h"

#include "event/triggerlist.h"
#include "event/triggerregistry.h"
#include "foundation/bytebuffer.h"
#include "foundation/keywordregistry.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace
{
    class TriggerFramework : public CEventTest
    {
    protected:
        // The block "trigger = { <lines> }" read as a trigger list.
        std::unique_ptr<CTriggerList> Read(const std::string& sLines)
        {
            std::unique_ptr<CPersistentReader> pReader = Reader("conditions.txt", "trigger = { " + sLines + " }");
            pReader->ReadStatement();
            auto pList = std::make_unique<CTriggerList>();
            pReader->ReadObject(*pList);
            return pList;
        }

        bool Holds(const std::string& sLines, CEventScope scope)
        {
            return Read(sLines)->Evaluate(scope);
        }
    };
}

TEST_F(TriggerFramework, BooleanBlocksAndScopeChanges)
{
    struct SCase
    {
        const char* _pLines;
        const char* _pCountry;      // the scope's country, or none
        int _iProvince;
        bool _bHolds;
    };
    const SCase aCases[] = {
        {"", "SWE", 0, true},
        {"and = { }", "SWE", 0, true},
        {"or = { }", "SWE", 0, false},
        {"not = { }", "SWE", 0, true},
        {"tag = SWE", "SWE", 0, true},
        {"tag = SWE tag = DAN", "SWE", 0, false},
        {"and = { tag = SWE tag = SWE }", "SWE", 0, true},
        {"or = { tag = DAN tag = SWE }", "SWE", 0, true},
        {"or = { tag = DAN tag = PIR }", "SWE", 0, false},
        {"not = { tag = DAN tag = PIR }", "SWE", 0, true},
        {"not = { tag = DAN tag = SWE }", "SWE", 0, false},
        {"not = { or = { tag = DAN } and = { tag = SWE } }", "SWE", 0, false},
        // A tag block speaks of that country and keeps the province.
        {"DAN = { tag = DAN }", "SWE", 0, true},
        {"DAN = { tag = SWE }", "SWE", 0, false},
        // A province number gives that province with the null country.
        {"2 = { tag = 2 }", "SWE", 0, true},
        {"2 = { tag = SWE }", "SWE", 0, false},
        {"0 = { tag = 0 }", "SWE", 1, true},
        {"owner = { tag = DAN }", nullptr, 2, true},
        {"owner = { tag = SWE }", nullptr, 2, false},
        {"controller = { tag = SWE }", nullptr, 1, true},
        // this goes back to the scope the test started from, however deep.
        {"2 = { DAN = { this = { tag = SWE } } }", "SWE", 0, true},
        {"2 = { owner = { this = { tag = 1 } } }", nullptr, 1, true},
        // Without allies an ally block fails, whatever its lines.
        {"ally = { }", "SWE", 0, false},
        {"not = { ally = { } }", "SWE", 0, true},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(Holds(c._pLines, Scope(c._pCountry, c._iProvince)), c._bHolds) << c._pLines;
    EXPECT_EQ(Logged(_LOG_ERROR_).find("trigger"), std::string::npos) << Logged(_LOG_ERROR_);
}

TEST_F(TriggerFramework, ContainersStopAtTheFirstLineThatDecides)
{
    const struct
    {
        const char* _pLines;
        int _iTests;
    } aCases[] = {
        {"tag = DAN tag = SWE tag = SWE", 1},
        {"or = { tag = SWE tag = DAN tag = PIR }", 1},
        {"or = { tag = DAN tag = PIR tag = SWE }", 3},
        {"not = { tag = DAN tag = SWE tag = PIR }", 2},
    };
    for (const auto& c : aCases)
    {
        CProbeTrigger::s_iTests = 0;
        Holds(c._pLines, Scope("SWE"));
        EXPECT_EQ(CProbeTrigger::s_iTests, c._iTests) << c._pLines;
    }
}

TEST_F(TriggerFramework, UnknownKeyIsLoggedAndSkippedWithItsWholeBlock)
{
    // Were the unknown block's lines read as lines of the enclosing block, tag = DAN would
    // fail it, and its brace would end the block before tag = SWE.
    const std::unique_ptr<CTriggerList> pList = Read("QQQ = { tag = DAN } tag = SWE");
    EXPECT_EQ(pList->GetChildren().GetCount(), 1);
    CEventScope scope = Scope("SWE");
    EXPECT_TRUE(pList->Evaluate(scope));
    const std::string sError = Logged(_LOG_ERROR_);
    EXPECT_NE(sError.find("Unknown trigger-type QQQ in "), std::string::npos) << sError;
    EXPECT_NE(sError.find("conditions.txt"), std::string::npos) << sError;
}

TEST_F(TriggerFramework, TestingChangesNeitherTheScopeNorTheGlobalGenerator)
{
    const std::unique_ptr<CTriggerList> pList = Read("DAN = { tag = DAN } owner = { tag = SWE } 1 = { tag = 1 }");
    CEventScope scope = Scope("SWE", 1);
    const std::uint32_t iDraws = GetRandomCallCount();
    const std::uint32_t iState = GetGlobalRandom().GetState();
    const std::uint32_t iScopeState = scope.GetRandom().GetState();
    EXPECT_TRUE(pList->Evaluate(scope));
    EXPECT_EQ(scope.GetCountry(), Tag("SWE"));
    EXPECT_EQ(scope.GetProvince(), 1);
    EXPECT_EQ(scope.GetRandom().GetState(), iScopeState);
    EXPECT_EQ(GetRandomCallCount(), iDraws);
    EXPECT_EQ(GetGlobalRandom().GetState(), iState);
}

// The lines as written, nested blocks in braces; an unknown key left out with its block.
TEST_F(TriggerFramework, TheTextOfAListIsItsLinesAsWritten)
{
    const struct
    {
        const char* _pLines;
        const char* _pText;
    } aCases[] = {
        {"", ""},
        {"year = 1480", "year = 1480"},
        {"year = 1480 war = yes", "year = 1480 war = yes"},
        {"or = { war = yes not = { year = 1500 } } SWE = { war = no }",
         "or = { war = yes not = { year = 1500 } } SWE = { war = no }"},
        {"no_such_trigger = { year = 1 } year = 1460", "year = 1460"},
    };
    for (const auto& test : aCases)
        EXPECT_EQ(CString(test._pText), Read(test._pLines)->GetText()) << test._pLines;
}

// The player reads a condition in words: each line its row's text with the value named as the
// player knows it (a country, a province, a database entry), yes and no in two forms, blocks
// with their lines further in, and a line without a text of its own still without script.
TEST_F(TriggerFramework, TheWordingOfAListNamesItsValuesAndIndentsItsBlocks)
{
    const char* const pTexts = "TRIGGER_WAR;At war;x\n"
                               "TRIGGER_WAR_NO;At peace;x\n"
                               "TRIGGER_YEAR;From $VALUE$;x\n"
                               "TRIGGER_OWNS;Owns $VALUE$;x\n"
                               "TRIGGER_WAR_WITH;At war with $VALUE$;x\n"
                               "TRIGGER_OR;One of:;x\n"
                               "TRIGGER_NOT;None of:;x\n"
                               "TRIGGER_SCOPE;$WHO$:;x\n"
                               "TRIGGER_SCOPE_OWNER;The owner;x\n"
                               "TRIGGER_THIS;this one;x\n"
                               "TRIGGER_RELATION;Relations with $WHO$ of $VALUE$;x\n"
                               "SWE;Sweden;x\n"
                               "DAN;Denmark;x\n"
                               "PROV1;Uppland;x\n";
    CByteBuffer buffer;
    buffer.Append(pTexts, static_cast<std::uint32_t>(std::char_traits<char>::length(pTexts)));
    LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
    const struct
    {
        const char* _pLines;
        const char* _pWords;
    } aCases[] = {
        {"", ""},
        {"war = yes", "At war"},
        {"war = no year = 1480", "At peace\nFrom 1480"},
        {"owns = 1 war_with = DAN", "Owns Uppland\nAt war with Denmark"},
        {"war_with = this", "At war with this one"},
        {"or = { war = yes not = { year = 1500 } } SWE = { war = no }",
         "One of:\n  At war\n  None of:\n    From 1500\nSweden:\n  At peace"},
        {"owner = { war = yes }", "The owner:\n  At war"},
        {"relation = { who = DAN value = 50 }", "Relations with Denmark of 50"},
        // No text of its own: the key and the value in words.
        {"num_of_cities = 30 tag = DAN", "num of cities: 30\ntag: Denmark"},
    };
    for (const auto& test : aCases)
        EXPECT_EQ(std::string(test._pWords), Read(test._pLines)->GetWording().ToStdString()) << test._pLines;
}

#ifdef QEV_DATA_DIR
// Every condition keyword, every scope word and yes and no of every truth test have their
// words in the bundled texts, so no condition a player is shown reads as script.
TEST_F(TriggerFramework, EveryConditionKeywordHasItsWordsInTheBundledTexts)
{
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QEV_DATA_DIR) + "/localisation"))
    {
        std::ifstream in(entry.path());
        for (std::string sLine; std::getline(in, sLine);)
            keys.insert(sLine.substr(0, sLine.find(';')));
    }
    std::vector<std::string> asMissing;
    int iRows = 0;
    const CTriggerTable& table = GetTriggerTable();
    for (std::size_t i = 0; i < table.GetRowLimit(); ++i)
    {
        const CTriggerTable::SRow* pRow = table.Find(static_cast<std::uint32_t>(i));
        const char* pKeyword = CKeywordRegistry::FindText(static_cast<std::uint32_t>(i));
        if (pRow == nullptr || pKeyword == nullptr)
            continue;
        ++iRows;
        const std::unique_ptr<CTrigger> pTrigger(pRow->_pMake());
        std::string sKey = std::string("TRIGGER_") + pKeyword;
        for (char& c : sKey)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& sNeeded : pTrigger->IsTruthTest() ? std::vector<std::string>{sKey, sKey + "_NO"}
                                                                   : std::vector<std::string>{sKey})
            if (!keys.count(sNeeded))
                asMissing.push_back(sNeeded);
    }
    EXPECT_GE(iRows, 100);
    for (const char* pKey : {"TRIGGER_SCOPE", "TRIGGER_SCOPE_OWNER", "TRIGGER_SCOPE_CONTROLLER", "TRIGGER_SCOPE_EMPEROR",
                             "TRIGGER_SCOPE_ALLY", "TRIGGER_SCOPE_THIS", "TRIGGER_SCOPE_CAPITAL_SCOPE",
                             "TRIGGER_SCOPE_SEA_ZONE", "TRIGGER_THIS", "TRIGGER_NAMED_POLICY", "TRIGGER_NAMED_TECHNOLOGY",
                             "TRIGGER_NAMED_BUILDING", "TRIGGER_NAMED_GOODS", "TRIGGER_NAMED_TOLERANCE",
                             "TRIGGER_NAMED_ADVISOR"})
        if (!keys.count(pKey))
            asMissing.push_back(pKey);
    for (const std::string& sKey : asMissing)
        ADD_FAILURE() << "no words for " << sKey;
}
#endif

// A walk of many scopes tests a block's pure lines for all of them at once: what it keeps is
// what testing each scope alone gives, lines that draw or that the fixture counts (tag) stay
// impure, and only the leading pure lines of a list are tested that way.
TEST_F(TriggerFramework, PureLinesKeepTheSubjectsEachScopeAloneWouldHoldFor)
{
    Province(1).AddCore(Tag("SWE"), false);
    Province(2).AddCore(Tag("SWE"), false);
    const struct
    {
        const char* _pLines;
        bool _bPure;
        std::size_t _iPureLead;
    } aCases[] = {
        {"owned_by = SWE", true, 1},
        {"not = { owned_by = SWE }", true, 1},
        {"not = { owned_by = SWE owned_by = DAN }", true, 1},
        {"or = { owned_by = SWE owned_by = DAN }", true, 1},
        {"and = { owned_by = DAN is_core = this }", true, 1},
        {"not = { is_core = SWE } war = no", true, 2},
        {"owner = { war = no } year = 1400", true, 2},
        {"DAN = { owned_by = DAN }", true, 1},
        {"2 = { owned_by = this } controller = { war = no }", true, 2},
        {"not = { owner = { is_core = 2 } }", true, 1},
        {"not = { not = { owned_by = SWE } year = 1500 }", true, 1},
        {"not = { or = { owned_by = SWE owned_by = DAN } }", true, 1},
        {"not = { DAN = { owned_by = DAN } owned_by = SWE }", true, 1},
        {"not = { owner = { war = no } is_core = SWE } year = 1500", true, 2},
        {"year = 1500", true, 1},
        {"ally = { war = no }", false, 0},
        {"not = { ally = { war = no } }", false, 0},
        {"year = 1400 tag = 1 owned_by = SWE", false, 1},
        {"tag = 2 year = 1400", false, 0},
    };
    std::vector<STriggerSubject> aSubjects;
    for (int i = 0; i <= 3; ++i)
        aSubjects.push_back(STriggerSubject{CCountryTag(), i, GetGameState().GetProvince(i), i});
    aSubjects.push_back(STriggerSubject{Tag("SWE"), 0, nullptr, 10});
    aSubjects.push_back(STriggerSubject{Tag("DAN"), 0, nullptr, 11});
    for (const auto& c : aCases)
    {
        const std::unique_ptr<CTriggerList> pList = Read(c._pLines);
        EXPECT_EQ(pList->IsPure(), c._bPure) << c._pLines;
        ASSERT_EQ(pList->CountPureLead(), c._iPureLead) << c._pLines;
        // Each scope alone, for the whole list and for its leading pure lines.
        std::vector<int> aiHolding;
        std::vector<int> aiLeadHolding;
        for (const STriggerSubject& subject : aSubjects)
        {
            CEventScope scope = Scope(nullptr);
            subject.Enter(scope);
            if (c._bPure && pList->Evaluate(scope))
                aiHolding.push_back(subject._iPlace);
            bool bLead = true;
            std::size_t iLine = 0;
            for (const CTrigger* pLine : pList->GetChildren())
            {
                if (iLine++ < c._iPureLead && bLead)
                    bLead = pLine->Evaluate(scope);
            }
            if (bLead)
                aiLeadHolding.push_back(subject._iPlace);
        }
        const auto Places = [](const std::vector<STriggerSubject>& aKept) {
            std::vector<int> aiPlaces;
            for (const STriggerSubject& subject : aKept)
                aiPlaces.push_back(subject._iPlace);
            return aiPlaces;
        };
        CEventScope scope = Scope(nullptr);
        const std::uint32_t iScopeState = scope.GetRandom().GetState();
        if (c._bPure)
        {
            std::vector<STriggerSubject> aKept = aSubjects;
            pList->KeepHolding(scope, aKept);
            EXPECT_EQ(Places(aKept), aiHolding) << c._pLines;
        }
        std::vector<STriggerSubject> aLead = aSubjects;
        pList->KeepHoldingLead(scope, aLead, c._iPureLead);
        EXPECT_EQ(Places(aLead), aiLeadHolding) << c._pLines;
        EXPECT_EQ(scope.GetRandom().GetState(), iScopeState) << c._pLines;
    }
}

// Lines share a key only when they are the same line: key, value and block alike; a block
// whose own reading keeps what it read (num_of_religion) has none.
TEST_F(TriggerFramework, LineKeysAreAlikeOnlyForTheSameLine)
{
    const auto Key = [this](const char* pLines) {
        const std::unique_ptr<CTriggerList> pList = Read(pLines);
        std::string sKey;
        return pList->AppendChildKey(sKey, 0) ? sKey : std::string("none");
    };
    const struct
    {
        const char* _pA;
        const char* _pB;
        bool _bAlike;
    } aCases[] = {
        {"owned_by = SWE", "owned_by = SWE war = no", true},
        {"owned_by = SWE", "owned_by = DAN", false},
        {"owned_by = SWE", "controls = SWE", false},
        {"not = { owned_by = SWE war = no }", "not = { owned_by = SWE war = no }", true},
        {"not = { owned_by = SWE war = no }", "not = { owned_by = SWE }", false},
        {"not = { owned_by = SWE }", "or = { owned_by = SWE }", false},
        {"owner = { war = no }", "controller = { war = no }", false},
        {"citysize = 100", "citysize = 1000", false},
    };
    for (const auto& c : aCases)
    {
        EXPECT_NE(Key(c._pA), "none") << c._pA;
        EXPECT_EQ(Key(c._pA) == Key(c._pB), c._bAlike) << c._pA << " / " << c._pB;
    }
    EXPECT_EQ(Key("num_of_religion = { religion = catholic value = 1 }"), "none");
    EXPECT_EQ(Key("not = { num_of_religion = { religion = catholic value = 1 } }"), "none");
}
