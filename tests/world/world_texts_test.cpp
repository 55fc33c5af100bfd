// Texts, events, message types and sounds: every key that the data and the code ask for has
// its text in every language column, events are whole, and every sound the code plays exists.
#include "bundledworld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
    // Returns a reference to the one bundled world that CBundledWorld::Get holds, so the tests
    // here read the same loaded data and must leave it unchanged.
    const CBundledWorld& World()
    {
        return CBundledWorld::Get();
    }

    // Asks only whether the key is known, not what its text says; the tests further down look at
    // the texts themselves. It uses EXPECT rather than ASSERT, so one missing key is reported and
    // the caller's loop goes on to the next.
    void ExpectText(const std::string& sKey)
    {
        EXPECT_TRUE(World()._TextKeys.count(sKey)) << "no text for " << sKey;
    }

    // The keys at the outermost level of a script file, in a vector of its own. Callers that test
    // membership copy it into a set first.
    std::vector<std::string> TopKeys(const std::string& sFile)
    {
        return World().Script(sFile).Keys();
    }

    TEST(WorldTexts, RowsHaveTextInEveryLanguageAndKeysAreUnique)
    {
        // One set serves all the files, so a key that stands in two different files counts as a
        // duplicate just like one repeated within a file.
        std::set<std::string> seen;
        for (const std::string& sFile : World().List("localisation"))
        {
            SCOPED_TRACE(sFile);
            EXPECT_EQ(sFile.substr(sFile.size() - 4), ".csv");
            for (const auto& row : CBundledWorld::ReadRows(World().Path("localisation/" + sFile)))
            {
                // The order of the tests matters: row[0] may be read only once the row is known to
                // have a field, and row[0][0] only once that field is known to hold a character.
                // Blank rows and rows starting with '#' carry no key and are passed over.
                if (row.empty() || row[0].empty() || row[0][0] == '#')
                    continue;
                // Field 0 is the key and fields 1 to 7 are the languages, hence at least 8. This
                // is an ASSERT because the loop below indexes up to row[7]; a short row therefore
                // ends the whole test, and later rows and files are not looked at in that run.
                ASSERT_GE(row.size(), 8u) << row[0] << ": key and seven languages, each closed by ';'";
                for (size_t i = 1; i < 8; ++i)
                {
                    EXPECT_FALSE(row[i].empty()) << row[0] << " column " << i;
                }
                // insert returns false in .second when the key is already in the set, which makes
                // this both the check and the record for the rows that follow.
                EXPECT_TRUE(seen.insert(row[0]).second) << "duplicate key " << row[0];
            }
        }
        // Guards against passing on nothing: with an empty folder or a reader that returns no
        // rows, the loops above would run without one failure.
        EXPECT_GE(seen.size(), 1000u);
    }

    // Walks the data files and builds the keys that hang on each name: the name itself plus fixed
    // suffixes that depend on the kind of thing. A new entry in one of these files needs all the
    // texts of its kind, so a new policy "x" needs "x", "x_left" and "x_right".
    TEST(WorldTexts, EveryNamedThingHasItsText)
    {
        const CBundledWorld& w = World();
        // Province ids run from 0 to _iMaxProvinces - 1, so a text is needed for "PROV0" as well
        // and for each id in between, whether or not the province is land.
        for (int iId = 0; iId < w._iMaxProvinces; ++iId)
            ExpectText("PROV" + std::to_string(iId));
        for (const std::string& sTag : w._Tags)
        {
            ExpectText(sTag);
            ExpectText(sTag + "_ADJ");
        }
        for (const std::string& s : TopKeys("common/governments.txt"))
        {
            ExpectText(s);
            ExpectText(s + "_desc");
            ExpectText(s + "_ruler");
            ExpectText(s + "_ruler_female");
        }
        for (const std::string& s : TopKeys("common/policies.txt"))
        {
            ExpectText(s);
            ExpectText(s + "_left");
            ExpectText(s + "_right");
        }
        for (const std::string& s : TopKeys("common/tradegoods.txt"))
        {
            ExpectText(s);
            ExpectText(s + "DESC");
        }
        for (const std::string& s : TopKeys("common/buildings.txt"))
        {
            ExpectText(s);
            ExpectText(s + "_short");
        }
        for (const char* sFile :
             {"common/advisortypes.txt", "common/spies.txt", "common/static_modifiers.txt",
              "common/triggered_modifiers.txt", "common/natives.txt", "map/terrain.txt", "map/continent.txt"})
            for (const std::string& s : TopKeys(sFile))
                ExpectText(s);
        // These two files have one more level than those above: the outer key names a group and
        // the keys inside it name the members. Both levels need a text, and so does any other key
        // that stands directly in a group.
        for (const char* sFile : {"common/religion.txt", "common/ideas.txt"})
            for (const CScriptNode& group : World().Script(sFile)._aChildren)
            {
                ExpectText(group._sKey);
                for (const std::string& s : group.Keys())
                    ExpectText(s);
            }
        // In this file the members of a group are read from _sValue, not _sKey as for religions
        // and ideas: a culture's name stands as a bare value in its group's list.
        for (const CScriptNode& group : World().Script("common/cultures.txt")._aChildren)
        {
            ExpectText(group._sKey);
            for (const CScriptNode& c : group._aChildren)
                ExpectText(c._sValue);
        }
        // Kept in a local because Find returns a pointer into the tree, and the tree has to
        // outlive both loops below. The file must have a "tables" and a "groups" block, as the
        // results of Find are used directly.
        CScriptNode technology = World().Script("common/technology.txt");
        for (const CScriptNode& t : technology.Find("tables")->_aChildren)
        {
            ExpectText(t._sKey);
            ExpectText(t._sKey + "_investment");
        }
        for (const std::string& s : technology.Find("groups")->Keys())
            ExpectText(s);
        // A unit type has no key inside its file here; its name is the file's name without the
        // four characters of the extension, so "abc.txt" asks for the text "abc".
        for (const std::string& sFile : World().List("common/units"))
            ExpectText(sFile.substr(0, sFile.size() - 4));
        // A bookmark's own key is not shown; its "name" and "desc" fields hold the text keys, so
        // their values are what is looked up.
        for (const CScriptNode& b : World().Script("common/bookmarks.txt")._aChildren)
        {
            ExpectText(b.Find("name")->_sValue);
            ExpectText(b.Find("desc")->_sValue);
        }
        // Only three of a message type's texts are asked for here. The last test goes through the
        // full set of suffixes and also judges the English wording.
        for (const std::string& s : TopKeys("interface/messagetypes.txt"))
        {
            ExpectText(s + "_LOG");
            ExpectText(s + "_HEADER");
            ExpectText(s + "_SETUP");
        }
        for (const char* s :
             {"CALC_PATHS", "LOAD_EVENTS", "January", "December", "noreligion", "noculture", "nogoods", "noAdvisorType",
              "CURRENT_MONARCH", "MANU_INCOME", "MANU_INCOME_D", "BUILD_COST", "NULL_MESSAGE_LOG", "AND",
              "MESSAGE_HEAD_MARS", "NATIVE_UPRISING", "NATIVE_REG_NAME", "MESSAGE_HEAD_CHAN", "MESSAGE_HEAD_BISH",
              "SPY_UNKNOWN", "SPY_SECRET", "SPY_DISCOVERED", "SPY_ACCOMPLISHED", "SPY_FAILED", "CONVERTBAD",
              "CONVERTGOOD", "CONVERTNEUTRAL"})
            ExpectText(s);
        // The centres of trade: their tooltip, the merchants' failures, the send button's reasons
        // and the production lines.
        for (const char* s :
             {"MESSAGE_HEAD_GOV", "COT_TOOLTIP", "COT_TOOLTIPSHARE", "COT_TOOLTIP_MONOPOLY", "MERCHANT_FAIL_REGULAR",
              "MERCHANT_FAIL_MONOPOLY", "COTNOTECH", "COTINVALID", "COTDISCOVER", "COTNOMONOPOLY", "COTMONOPOLY",
              "COTCOMPETE", "COTENROUTE", "COTMONEY", "COTNOMERCHANT", "NOPORTOTHERCONTINENT", "PROV_PROD_GOLD",
              "PROV_PROD_GOODS", "PROV_PROD_EFF", "PROV_PROD_TOTAL"})
            ExpectText(s);
        // Sieges, declarations and their stability costs, conversions, the ledger, regiments and
        // a new ruler's quality.
        for (const char* s :
             {"STATUS_QUO", "SURRENDER", "DEF_DESERT", "BREACH", "FOOD_SHORTAGE", "WATER_SHORTAGE", "SIEGE_ASSAULT",
              "SIEGE_DEFEAT", "SIEGE_REASON_DESC_KILL", "SIEGE_REASON_DESC_LIVE", "CALLDESC", "DECWARDESC", "WARDESC",
              "ENROUTE", "NODIPLOMATS", "NO_REBELS", "NO_SEPARATE_PEACE", "NO_WAR_ALLIED", "NO_WAR_CHAOS",
              "NO_WAR_ON_OTHERS_AS_VASSAL", "NO_WAR_UNION", "NO_WAR_WHEN_REGENCY", "STABHIT_FROM_TRUCE",
              "STABHIT_FROM_GREAT_RELATION", "STABHIT_FROM_GOOD_RELATION", "STABHIT_FROM_MIL_ACCESS",
              "STABHIT_FROM_NO_CB", "STABHIT_FROM_SAME_RELIGION_GROUP", "STABHIT_FROM_ROYAL_MARRIAGE",
              "STABHIT_FROM_OUR_VASSAL", "STABHIT_FROM_SUBJECT", "MESS_BADWORDS1", "MESS_BADWORDS2", "MESS_BADWORDS3",
              "ANNEX", "OTHERANNEX", "WEANNEX", "CONVREL_DEF", "CONVREL_KINGFORCED", "CONVREL_SAME", "CONVREL_STAB",
              "CONVREL_WAR", "FIRE_PHASE", "SHOCK_PHASE", "MERC_GUNS", "MERC_CAV", "MERC_INF", "ST", "ND", "RD", "TH",
              "NEWMON_AVARAGE", "NEWMON_GOODADM", "NEWMON_GOODDIP", "NEWMON_GOODMIL", "NEWMON_INFERIOR",
              "NEWMON_SUPERIOR"})
            ExpectText(s);
        // The same income and expense categories are listed again in the last test. Here they need
        // only exist as keys, there their English text must be more than the key spelled out; a
        // new category belongs in both lists.
        for (const char* s :
             {"EXPENSEAM", "EXPENSEFM", "EXPENSEARMY", "EXPENSEFLEET", "EXPENSEFORT", "EXPENSECOL", "EXPENSETRA",
              "EXPENSEMIS", "EXPENSEMER", "EXPENSESPIES", "EXPENSERSR", "EXPENSESTAB", "EXPENSEPE", "EXPENSEMAN",
              "EXPENSELOAN", "EXPENSEINTEREST", "EXPENSEGIFT", "EXPENSECOURT", "EXPENSELEADERS", "EXPENSEEVENTS",
              "EXPENSEBRIBES", "EXPENSEPEACE", "EXPENSESUBS", "INCOMETAX", "INCOMETRADE", "INCOMEMANUFAC", "INCOMEGOLD",
              "INCOMEPROD", "INCOMEVASSAL", "INCOMELOAN", "INCOMEGIFT", "INCOMEEVENT", "INCOMESUBS", "INCOMESOW",
              "INCOMEEXPORTDUTIES", "INCOMEHARBORFEES", "INCOMEDTAX"})
            ExpectText(s);
        // The reputation line has ten levels, for the player and for the others.
        for (int i = 0; i < 10; ++i)
        {
            // The digit is appended directly, so the levels are "BADBOY0" to "BADBOY9" and
            // "BADBOYOTHER0" to "BADBOYOTHER9".
            ExpectText("BADBOY" + std::to_string(i));
            ExpectText("BADBOYOTHER" + std::to_string(i));
        }
    }

    // Checks in one direction that the listed types are defined in the data, and then that the
    // definitions hold nothing but known switches. A type in the data that is not listed here is
    // no failure.
    TEST(WorldTexts, MessageTypesTheCodePostsExist)
    {
        std::vector<std::string> aTypes = TopKeys("interface/messagetypes.txt");
        std::set<std::string> types(aTypes.begin(), aTypes.end());
        // The names are compared letter for letter with the keys of the data file, odd spellings
        // such as "OHTERCARDINALBRIBE" included. Changing the spelling on one side alone breaks
        // the match.
        for (const char* s :
             {"CARDINALDEATH", "CURIACONTROLLER", "CURIACONTROLLEROTHER", "TRIGMOD", "TRIGMODLOST", "NATIVERISING",
              "ADVISOR_ARRIVED_PROV", "ADVISOR_ARRIVED_TECH", "DECLWAR", "PEACEACCEPT", "BANKRUPT", "REVOLT",
              "SIEGEOVER", "LEADERDIED", "STABDROP", "STABINCREASE", "EMPEROR", "SUCCESSIONWAR", "TECH", "WHITEPEACEWE",
              "WHITEPEACEOTHER", "BANKLOAN", "REPAIDLOAN", "REPAIDLOANOTHER", "CANCELLOAN", "CANCELLOANOTHER",
              "BANKRUPT_OTHER", "WARTAX", "WARTAX_OTHER", "CLAIM_DEFENDER", "CLAIM_DEFENDER_OTHER", "WECONVERT",
              "OTHERCONVERT", "NEWIDEAWE", "NEWIDEAOTHER", "NEWFOGWE", "NEWFOGOTHER", "CARDINALBRIBE",
              "WECARDINALBRIBE", "OHTERCARDINALBRIBE", "FCARDINABRIBE", "WEFCARDINABRIBE", "SPY_FOUND", "SPY_DONE",
              "COTGAIN", "COTREMOVE", "MERCHANTFAIL", "MERCHANTSUCCESS", "MERCTHEYLOOSE",
              "MERCWELOOSE", "MERCCOMPETEFAIL"})
            EXPECT_TRUE(types.count(s)) << s;
        // Battles, colonies, events abroad, successions, calls to arms, peace and defections.
        for (const char* s :
             {"ADVISOR_DEATH_OTHER", "ATTACKTHEM", "ATTACKUS", "NAVALATTACKTHEM", "NAVALATTACKUS", "COLONYBURNED",
              "COLONYBURNEDOTHER", "COLONYBURNEDUS", "COLONYTAKEN", "COLONYTAKENOTHER", "COLONYTAKENUS",
              "EVENTHAPPENOTHER", "EVENTHAPPENOTHEROPTION", "INHERITOTHER", "MILALLHONOUR", "WEMILALLHONOUR",
              "OTHERMILALLHONOUR", "WEMILALLDISHONOUR", "OTHERMILALLDISHONOUR", "NEWMON", "NEWMONOTHER", "WEDEFECT",
              "OTHERDEFECT", "PEACEWEACCEPT", "PEACEACCEPTOTHER", "PEACEREJECT", "PEACEWEREJECT", "PEACEREJECTOTHER",
              "REGENT", "REGENTOTHER", "UNIONWELESSER", "UNIONOTHER"})
            EXPECT_TRUE(types.count(s)) << s;
        // Royal marriages made, refused and broken, as each side and onlookers hear of them.
        for (const char* s : {"ROYMARACCEPT", "ROYMARWEACCEPT", "ROYMARACCEPTOTHER", "ROYMARREJECT", "ROYMARWEREJECT",
                              "ROYMARREJECTOTHER", "ROYMARWEBREAK", "ROYMAROTHERBREAKUS", "ROYMAROTHERBREAK"})
            EXPECT_TRUE(types.count(s)) << s;
        // The only switches a message type may set. This loop covers each type in the file, not
        // just those named above, so a misspelt switch such as "pop_up" fails, as does a value
        // like "true": only "yes" and "no" are accepted, in lower case.
        const std::set<std::string> keys = {"log", "onmap", "popup", "idle", "option"};
        for (const CScriptNode& t : World().Script("interface/messagetypes.txt")._aChildren)
            for (const CScriptNode& k : t._aChildren)
            {
                EXPECT_TRUE(keys.count(k._sKey)) << t._sKey << ": " << k._sKey;
                EXPECT_TRUE(k._sValue == "yes" || k._sValue == "no") << t._sKey;
            }
    }

    // Two separate checks: the names in the list must be entries of the sound table, and then each
    // entry of the table, listed or not, must lead to a file that opens and begins as a wave file.
    TEST(WorldTexts, SoundsTheCodePlaysExistAsWaveFiles)
    {
        std::vector<std::string> aNames = TopKeys("interface/sound.sfx");
        std::set<std::string> names(aNames.begin(), aNames.end());
        for (const char* s : {"click",
                              "diplomaticoffer",
                              "moneyin",
                              "stabilityup",
                              "stabilitydown",
                              "techadvance",
                              "newmonarch",
                              "revolt",
                              "events_general",
                              "declarewar",
                              "country_select",
                              "build_building",
                              "desert",
                              "jungle",
                              "mountainranges",
                              "opensea",
                              "shoresea",
                              "forest",
                              "plains",
                              "battle_background",
                              "battle_background_naval",
                              "battle_event_cannon_1",
                              "temple_dozirori"})
            EXPECT_TRUE(names.count(s)) << s;
        for (const CScriptNode& sound : World().Script("interface/sound.sfx")._aChildren)
        {
            SCOPED_TRACE(sound._sKey);
            // Must be an ASSERT: the next line uses the result of Find, which is null when an
            // entry has no "file".
            ASSERT_NE(sound.Find("file"), nullptr);
            // Opened as binary so that the bytes arrive unchanged on Windows too. The path in the
            // table is relative to the "sound" folder.
            std::ifstream in(World().Path("sound/" + sound.Find("file")->_sValue), std::ios::binary);
            ASSERT_TRUE(in) << "missing sound file";
            // Zeroed first, so that a file shorter than 12 bytes leaves zeros behind and fails the
            // comparisons below instead of comparing uninitialised memory.
            char header[12] = {};
            in.read(header, 12);
            // A wave file starts with "RIFF" in bytes 0 to 3, then four bytes of size, then "WAVE"
            // in bytes 8 to 11. The size is not compared, and nothing after the header is read.
            EXPECT_EQ(std::string(header, 4), "RIFF");
            EXPECT_EQ(std::string(header + 8, 4), "WAVE");
        }
    }

    TEST(WorldTexts, EventsAreWholeAndNameRealProvinces)
    {
        // Shared by all event files, since an id must be unique over the whole folder and not just
        // within its file.
        std::set<int> ids;
        int iCountry = 0, iProvince = 0;
        for (const std::string& sFile : World().List("events"))
        {
            // The local owns the tree for the whole pass over the file: the pointers that Find and
            // FindAll return below point into it.
            CScriptNode events = World().Script("events/" + sFile);
            ASSERT_FALSE(events._bFailed) << sFile;
            for (const CScriptNode& e : events._aChildren)
            {
                // The trace is set up before the event is checked, so it has to cope with an event
                // that has no id yet and shows "?" for it. With an id, a failure reads as file
                // name and id.
                SCOPED_TRACE(sFile + " " + (e.Find("id") ? e.Find("id")->_sValue : "?"));
                // An unknown kind of event stops the test here, because the next line counts
                // everything that is not a country event as a province event.
                ASSERT_TRUE(e._sKey == "country_event" || e._sKey == "province_event") << e._sKey;
                (e._sKey == "country_event" ? iCountry : iProvince)++;
                ASSERT_NE(e.Find("id"), nullptr);
                // Ids are compared as numbers, not as text, so "012" and "12" would collide. atoi
                // gives 0 for text that is no number, so two such ids would be reported as
                // duplicates too.
                EXPECT_TRUE(ids.insert(std::atoi(e.Find("id")->_sValue.c_str())).second) << "duplicate id";
                ASSERT_NE(e.Find("title"), nullptr);
                ASSERT_NE(e.Find("desc"), nullptr);
                ExpectText(e.Find("title")->_sValue);
                ExpectText(e.Find("desc")->_sValue);
                EXPECT_NE(e.Find("trigger"), nullptr);
                ASSERT_NE(e.Find("mean_time_to_happen"), nullptr);
                auto options = e.FindAll("option");
                // Needed before options[0] is used below, and it states a rule of the data: an
                // event offers at least one option.
                ASSERT_FALSE(options.empty());
                for (const CScriptNode* o : options)
                    ExpectText(o->Find("name")->_sValue);
                // Only conditions directly in the trigger and effects directly in the first option
                // are looked at; those in nested blocks or in later options are not. Their value
                // is taken as a province id, which must be a land province: an id that names sea
                // fails.
                for (const char* sKey : {"owns", "controls", "capital"})
                    for (const CScriptNode* pBlock : {e.Find("trigger"), options[0]})
                        if (const CScriptNode* p = pBlock->Find(sKey))
                        {
                            EXPECT_TRUE(World().IsLand(std::atoi(p->_sValue.c_str()))) << sKey;
                        }
            }
        }
        // Floors that keep the test meaningful: both kinds of event must still be present,
        // otherwise the checks above could pass by having little or nothing to look at.
        EXPECT_GE(iCountry, 3);
        EXPECT_GE(iProvince, 2);
    }
} // namespace

namespace
{
    // Every row of every localisation file by its key.
    std::map<std::string, std::vector<std::string>> TextRows()
    {
        // The whole row is kept, key included, so column numbers stay as in the file: 0 is the
        // key, 1 the English text, and 1 to 7 the languages. Row length is not checked here, so
        // callers must test size() before they index.
        std::map<std::string, std::vector<std::string>> rows;
        for (const std::string& sFile : World().List("localisation"))
            for (const auto& row : CBundledWorld::ReadRows(World().Path("localisation/" + sFile)))
                if (!row.empty() && !row[0].empty() && row[0][0] != '#')
                    rows[row[0]] = row;
        return rows;
    }

    // The names of the "$NAME$" arguments of a text.
    std::set<std::string> Arguments(const std::string& sText)
    {
        // Walks from one '$' to the next and takes what lies between each pair. In "$NUM$$ORDER$"
        // the first pair is at 0 and 4 and gives "NUM"; the search resumes at 5 and the pair at 5
        // and 11 gives "ORDER". A set is returned, so order and repetition are lost.
        std::set<std::string> names;
        for (size_t i = sText.find('$'); i != std::string::npos; i = sText.find('$', i + 1))
        {
            // Finds the closing '$'. If there is none, the last '$' is a plain character and ends
            // the search. Two signs side by side, "$$", give an empty name, which then matches no
            // expected list.
            size_t iEnd = sText.find('$', i + 1);
            if (iEnd == std::string::npos)
                break;
            names.insert(sText.substr(i + 1, iEnd - i - 1));
            // Moves on to the closing sign, so that the loop's next search starts after it.
            // Without this the closing '$' would be read as an opening one and the text between
            // two arguments would be taken for a name.
            i = iEnd;
        }
        return names;
    }

    struct SArgumentText
    {
        // Points to a string literal, which lives as long as the program, so entries can be copied
        // between vectors freely.
        const char* _pKey;
        std::set<std::string> _Arguments;   // exactly these, in every language
    };

    TEST(WorldTexts, TextsTheCodeFillsInUseTheArgumentsItGives)
    {
        // Each entry is a full list, not a minimum, so an empty list such as that of "GAIN" says
        // that the text must have no arguments at all. When the code gives a text another
        // argument, its entry here has to change along with all seven language columns.
        const std::vector<SArgumentText> aTexts = {
            {"SPYCOST", {"COST"}},
            {"SPYSUCCESS", {"CHANCE"}},
            {"SPYDISCOVER", {"CHANCE"}},
            {"NOT_ENOUGH_FORSPYCOST", {"VALUE"}},
            {"SEND_SPY", {"NAME", "COST"}},
            {"PRESTIGE_EFFECT", {"DIRECTION", "VALUE"}},
            {"TREASURY_EFFECT", {"DIRECTION", "VALUE"}},
            {"MANPOWER_EFFECT", {"DIRECTION", "VALUE"}},
            {"STABILITY_EFFECT", {"VALUE"}},
            {"CAPITAL_CHANGE", {"NEW"}},
            {"MODIFIER_ADDED", {"WHERE", "WHAT", "LONG"}},
            {"BASE_TAX", {"WHERE", "VALUE"}},
            {"CITYSIZE", {"WHERE", "VALUE"}},
            {"NEW_CORE_EFFECT", {"NEW"}},
            {"GOODS_CHANGE", {"WHERE", "NAME"}},
            {"ADD_BUILDING", {"WHERE", "NAME"}},
            {"CREATE_PIRATE", {"WHERE", "SIZE"}},
            {"RELATION_CHANGE", {"PASSIVE", "ACTIVE", "MUCH"}},
            {"DISCOVER", {"DIRECTION", "WHERE"}},
            {"GAIN", {}},
            {"ARMY_NAME", {"NUM", "ORDER"}},
            {"NAVY_NAME", {"NUM", "ORDER"}},
            {"REGIMENT_NAME", {"NUM", "ORDER", "HOME"}},
            {"MERCENARY_NAME", {"NUM", "ORDER", "LEADER", "TYPE"}},
            {"CONVREL_NONLEGAL", {"NEW", "OLD"}},
            {"REGIMENT_SIZE", {"SIZE"}},
            {"CURRENT_MORALE", {"SIZE", "STATS"}},
            {"CATEGORY", {"TYPE"}},
            {"FIRE_STATS", {"STATS"}},
            {"BECOME_VASSAL", {"WHO"}},
            {"CONVERT_RELIGION", {"WHO", "RELIGION"}},
            {"SECEDE_PROVINCES", {"WHO", "WHAT"}},
            {"PAY_CASH", {"WHO", "WHAT"}},
            {"LOSE", {}},
            {"ADVISOR_ARRIVED_PROV_LOG", {"ADVISORNAME", "PROV", "LVL", "TYPE", "STAT"}},
            {"ADVISOR_ARRIVED_PROV_MAP", {"ADVISORNAME", "PROV", "LVL", "TYPE", "STAT"}},
            {"ADVISOR_ARRIVED_PROV_HEADER", {"ADVISORNAME", "PROV", "LVL", "TYPE", "STAT"}},
            {"ADVISOR_ARRIVED_PROV_1", {"ADVISORNAME", "PROV", "LVL", "TYPE", "STAT"}},
            {"ADVISOR_ARRIVED_TECH_LOG", {"ADVISORNAME", "PROV"}},
            {"ADVISOR_ARRIVED_TECH_MAP", {"ADVISORNAME", "PROV"}},
            {"ADVISOR_ARRIVED_TECH_HEADER", {"ADVISORNAME", "PROV"}},
            {"ADVISOR_ARRIVED_TECH_1", {"ADVISORNAME", "PROV"}},
            {"DISCOVER_LOG", {"PROV"}},
            // The dialogs' texts.
            {"REPAYBANKLOAN_DESC", {"AMOUNT"}},
            {"REPAYCOUNTRY_DESC", {"AMOUNT", "COUNTRY"}},
            {"OFFERLOAN_DESC", {"AMOUNT", "INTEREST", "DURATION", "COUNTRY"}},
            {"MARREQDESC", {"ACTOR"}},
            {"ALLIANCEREQDESC", {"ACTOR"}},
            {"TRADEREQDESC", {"COUNTRY"}},
            {"ANNEXREQDESC", {"COUNTRY"}},
            {"VASSALREQDESC", {"COUNTRY"}},
            {"MILACCREQDESC", {"COUNTRY"}},
            {"CALLREQDESC", {"COUNTRY", "LIST"}},
            {"PEACEOFFERDESC", {"COUNTRY"}},
            {"SELLPROV_REQDESC", {"ACTOR", "PROV", "PRICE"}},
            // The game menu's.
            {"CONFIRMSAVETEXT", {"NAME"}},
            {"SAVE_FAILED_DESC", {"NAME"}},
            {"SAVENAME_REFUSED_DESC", {"MAX"}},
            {"MESSAGE_IS_LOG", {"TRUTH"}},
            {"MESSAGE_IS_POPUP", {"TRUTH"}},
            {"MESSAGE_IS_ONMAP", {"TRUTH"}},
            // The diplomatic actions' proposals and the texts the tooltips fill in.
            {"SENDGIFTNEWDESC", {"COUNTRY", "COST"}},
            {"SENDGIFTTITLE", {"COST"}},
            {"MAR_THEY_SUBJ", {"LORD"}},
            {"ESTIMATE_ARIVAL", {"DATE", "PROV"}},
            {"COT_TOOLTIP", {"CASH"}},
            {"COT_TOOLTIPSHARE", {"SHARE"}},
            {"COT_TOOLTIP_MONOPOLY", {"COUNTRY"}},
            {"PROV_PROD_EFF", {"VALUE"}},
            {"ENROUTE", {"DATE"}},
        };
        // A copy that can grow: the groups below share one argument list each and are added by key
        // alone, first those with LIST, then those with COUNTRY, then those without arguments.
        std::vector<SArgumentText> aAll = aTexts;
        for (const char* s :
             {"ATWARWITH", "TRUCEWITH", "LEADUNIONS", "INUNION", "ROYALMARRIAGE", "LEADVASSAL", "AMVASSAL", "HASCBON",
              "GUARANTEED", "GUARANTING", "WARNED", "WARNING", "PAYSUB", "GETSUB", "CD_AGREEMENTS", "CD_ISEMBARGOED",
              "CD_ISEMBARGOING", "ALLIEDWITH", "CD_GIVESACCESS", "CD_HASACCESS"})
            aAll.push_back({s, {"LIST"}});
        for (const char* s :
             {"ALLIANCENEWDESC", "BREAKALLIANCENEWDESC", "ANNEXNEWDESC", "BREAKRMDESCR", "MARNEWDESC", "BREAKMARNEWDESC",
              "VASSALNEWDESC", "VASSALCANCELDESC", "VASSALBREAKDESC", "MILACCNEWDESC", "CANCELMILACCNEWDESC",
              "OFFERMILACCNEWDESC", "REVOKEMILACCNEWDESC", "TRADENEWDESC", "CANCELTRADENEWDESC", "EMBARGONEWDESC",
              "REVOKEEMBARGONEWDESC", "GUARANTNEWDESC", "WARNNEWDESC", "INSULTNEWDESC", "CLAIMNEWDESC",
              "CANCELWARSUBDESC"})
            aAll.push_back({s, {"COUNTRY"}});
        for (const char* s :
             {"REPAYBANKLOAN_TITLE", "REPAYCOUNTRY_TITLE", "REPAYLOAN", "EXTENDLOAN", "REFUSEPAY", "OFFERLOAN_TITLE",
              "ACCEPTLOAN", "DECLINELOAN", "ACCEPT", "DECLINE", "RMTITLE", "ALLIANCETITLE", "TRADETITLE", "ANNEXTITLE",
              "VASSALTITLE", "MILACCTITLE", "OFFERMILACCTITLE", "CALLTITLE", "PEACETITLE", "SELLPROVTITLE", "PO_WELEAD",
              "PO_WENOTLEAD", "PO_THEYLEAD", "PO_THEYNOTLEAD", "PEACEBETTER", "SUCCWAR_TITLE", "SUCCWAR_DESC", "OK",
              "CANCEL", "MSGSET_LOG", "MSGSET_POPUP", "MSGSET_ONMAP", "MESSAGESETTINGS_NOTSAVED_TITLE",
              "MESSAGESETTINGS_NOTSAVED_DESC", "CONFIRMSAVETITLE", "SAVE_FAILED_TITLE", "SAVENAME_REFUSED_TITLE",
              "QUIT_TITLE", "QUIT_DESC", "RESIGN_TITLE", "RESIGN_DESC", "MESSAGE_SETTING_TRUE", "MESSAGE_SETTING_FALSE",
              "RESTART_REQ", "RESTART_REQ_DESC", "AUTOSAVING", "MENU_TITLE", "MENU_SAVE", "MENU_MESSAGES", "MENU_OPTIONS",
              "MENU_RESIGN", "MENU_QUIT", "MENU_CLOSE", "MENU_SAVE_TITLE", "MENU_SAVE_OK", "MENU_MESSAGES_TITLE",
              "MENU_MESSAGES_RESET"})
            aAll.push_back({s, {}});
        const auto rows = TextRows();
        for (const SArgumentText& text : aAll)
        {
            auto it = rows.find(text._pKey);
            // Both ASSERTs protect the loop below, the first against using an end iterator and the
            // second against reading past a short row.
            ASSERT_NE(it, rows.end()) << "no text for " << text._pKey;
            ASSERT_GE(it->second.size(), 8u) << text._pKey;
            for (size_t i = 1; i < 8; ++i)
            {
                // Compares sets, so a translation may put the arguments in another order or use
                // one twice. A name left out, misspelt or added in any one language fails, with
                // the column number telling which.
                EXPECT_EQ(Arguments(it->second[i]), text._Arguments) << text._pKey << " column " << i;
            }
        }
    }

    // An event option's tooltip joins its effects' lines as they are: each line's text ends its
    // line, in every language, or the lines run together ("Stability changes by 1Lose 75 ducats").
    TEST(WorldTexts, EveryEffectLineEndsItsLine)
    {
        const auto rows = TextRows();
        for (const char* pKey :
             {"ADD_ACCEPTED_CULTURE", "ADD_BUILDING", "ADD_IDEA", "ADD_SUB_UNIT_EFFECT", "ADVISOR_DEAD",
              "ARMYTRADITION_EFFECT", "BADBOY_EFFECT", "BASE_TAX", "BECOME_ELECTOR", "CAPITAL_CHANGE",
              "CHANGE_CONTROLLER_EFFECT", "CITYSIZE", "COLONISTS", "COT_CHANGE", "CREATE_PIRATE", "CREATE_REVOLT",
              "CULTURE_CHANGE", "DIPLOMATS", "DISCOVER", "GAIN_CB", "GOODS_CHANGE", "GOV_CHANGE", "GROUP_CHANGE",
              "HRE_STATUS", "INFLATION_EFFECT", "INHERIT", "LOAN_SIZE", "LOSE_CORE_EFFECT", "LOSE_ELECTOR",
              "MANPOWER_EFFECT", "MERCHANTS", "MISSIONARIES", "MODIFIER_ADDED", "NATIVE_FEROCITY",
              "NATIVE_HOSTILENESS", "NATIVE_SIZE", "NAVYTRADITION_EFFECT", "NEW_CORE_EFFECT",
              "NEW_CORE_EFFECT_EMPEROR", "PCULTURE_CHANGE", "POLICY_CHANGE", "PRESTIGE_EFFECT", "PROV_MANPOWER",
              "RELATION_CHANGE", "RELEASE", "RELIGION_CHANGE", "RELIGION_CHANGE_PROV", "RELIGION_ENABLED",
              "REM_ACCEPTED_CULTURE", "REM_BUILDING", "REM_IDEA", "REV_GAIN_CB", "SECEDE_PROVINCE", "SPIES",
              "STABILITY_EFFECT", "TAG_CHANGE", "TECH_INVEST", "TREASURY_EFFECT", "WAREXHAUSTION_EFFECT",
              "WAR_EFFECT"})
        {
            auto it = rows.find(pKey);
            ASSERT_NE(it, rows.end()) << "no text for " << pKey;
            // A short row is simply read as far as it goes here, since the first test already
            // insists on all eight fields.
            for (size_t i = 1; i < 8 && i < it->second.size(); ++i)
            {
                const std::string& sText = it->second[i];
                // The ending looked for is two characters, a backslash and an 'n', as they stand
                // in the file, not a real line break. The length is tested first because size() is
                // unsigned and size() - 2 would wrap round for a text of one character or none.
                EXPECT_TRUE(sText.size() >= 2 && sText.compare(sText.size() - 2, 2, "\\n") == 0)
                    << pKey << " column " << i << ": \"" << sText << "\"";
            }
        }
    }

    // The event window shows titles, descriptions and option names with no arguments set.
    TEST(WorldTexts, EventTextsTakeNoArguments)
    {
        const auto rows = TextRows();
        for (const auto& row : rows)
        {
            // rfind with start position 0 can only match at the very beginning, so this asks
            // whether the key starts with "EVT_". Keys with that prefix are held to the rule,
            // whether or not an event uses them.
            if (row.first.rfind("EVT_", 0) != 0)
                continue;
            for (size_t i = 1; i < row.second.size() && i < 8; ++i)
            {
                EXPECT_TRUE(Arguments(row.second[i]).empty()) << row.first;
            }
        }
    }
} // namespace

namespace
{
    // A key's own spelling as a reader would see it: lower case, '_' as a blank, no final full stop.
    std::string Spelling(std::string s)
    {
        // Brings a key and a text to one form so they can be compared. "NO_LEADER" and "No
        // leader." both become "no leader". Used on texts as well as keys, which is why blanks and
        // a full stop are dealt with.
        std::string sOut;
        for (char c : s)
        {
            // The cast is needed because tolower is undefined for negative values, and letters
            // outside ASCII can be negative where char is signed.
            c = c == '_' ? ' ' : char(std::tolower(static_cast<unsigned char>(c)));
            // Drops a blank at the start and any blank that follows another, so "_A__B" gives "a
            // b". An underscore counts as a blank by now, having been changed in the line above.
            if (c == ' ' && (sOut.empty() || sOut.back() == ' '))
                continue;
            sOut += c;
        }
        // The blank goes first, so that the full stop in "Name. " is the last character when it is
        // looked for. Only one of each is removed: "..." keeps two dots.
        if (!sOut.empty() && sOut.back() == ' ')
            sOut.pop_back();
        if (!sOut.empty() && sOut.back() == '.')
            sOut.pop_back();
        return sOut;
    }

    // Keys written in capitals are names for a text; a key written as words ("January", "Ban")
    // is its own English text.
    bool IsNameKey(const std::string& sKey)
    {
        // One character outside A to Z, 0 to 9 and '_' is enough to make the key a worded one:
        // "STATUS_QUO" is a name, "January" is not. TextFault lets worded keys keep their own
        // spelling as text, so this decides which keys get the stricter check.
        for (char c : sKey)
            if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
                return false;
        return !sKey.empty();
    }

    // Keys in capitals whose own spelling is the right English text.
    const std::set<std::string>& WordKeys()
    {
        // Built on the first call and then shared. An entry lifts only the comparison with the
        // key's spelling; the text must still exist and not be empty. Add a key here only when the
        // words in it are what the player should read, as with "FORT_LEVEL".
        static const std::set<std::string> keys = {
            "OK", "CANCEL", "ACCEPT", "DECLINE", "BACK", "BRIBE", "PROVINCES", "NO_LEADER", "CLOSE", "BALANCE",
            "INFLATION", "BASE", "BATTLE_OF", "CANNONS", "CONNECTED", "DAYS", "MONTHS", "YEARS", "AND", "IN", "OR",
            "PORT", "REGENT", "MORALE", "MANEUVER", "INTEREST", "WHITE_PEACE", "UNDER_SIEGE", "STABILITY_COST",
            "TRADE_INCOME", "FORT_LEVEL", "NO_COMMANDER", "NO_SHIPS", "NO_ADVISOR", "TERRA_INCOGNITA", "DIRECT_TAX",
            "OFFENSIVE_FIRE", "DEFENSIVE_FIRE", "OFFENSIVE_SHOCK", "DEFENSIVE_SHOCK", "OFFENSIVE_MORALE",
            "DEFENSIVE_MORALE", "CREATING_PROVINCE", "GIVE_UP_CORES", "RELEASE_NATIONS", "ASSAULT", "INSULT", "CLAIM",
            "GENERAL", "ADMIRAL", "EXPLORER", "INFANTRY", "CAVALRY", "ARTILLERY", "SIEGE", "FIRE", "SHOCK", "SCAN",
            "AUTOSAVING", "CONNECTING", "NEUTRAL", "STATUS_QUO", "NATIVE_UPRISING", "DECREASED", "INCREASED", "MY",
            "PROVINCE", "GAIN", "LOSE", "ST", "ND", "RD", "TH", "ANNEX", "OTHERANNEX", "WEANNEX", "FIRE_PHASE",
            "SHOCK_PHASE", "LAND_MORALE", "NAVAL_MORALE", "NOBODY"};
        return keys;
    }

    // What is wrong with the English text of a key the game shows, or empty: missing, empty, or the
    // key's own spelling (or that of the name it is formed from, such as a message type's).
    std::string TextFault(const std::map<std::string, std::vector<std::string>>& rows, const std::string& sKey,
                          const std::string& sStem = std::string())
    {
        // The checks go from missing to empty to spelling, and the order carries the rules: worded
        // keys and those in WordKeys are excused only after the first two. Only column 1, the
        // English text, is judged.
        auto it = rows.find(sKey);
        if (it == rows.end())
            return "no text";
        // The size test comes first, as a row may hold no more than its key. Spelling is used for
        // emptiness so that a text of blanks, underscores or a single full stop counts as empty
        // too.
        if (it->second.size() < 2 || Spelling(it->second[1]).empty())
            return "an empty text";
        if (!IsNameKey(sKey) || WordKeys().count(sKey))
            return std::string();
        const std::string sText = Spelling(it->second[1]);
        // The stem catches placeholder texts made from the bare name. For the key "DECLWAR_LOG"
        // with the stem "DECLWAR", the text "Declwar" differs from "declwar log" but equals
        // "declwar", so it is reported.
        if (sText == Spelling(sKey) || (!sStem.empty() && sText == Spelling(sStem)))
            return "its own key as text: \"" + it->second[1] + "\"";
        return std::string();
    }

    std::string ReadAll(const std::string& sPath)
    {
        // A file that cannot be opened gives an empty string and no error, so callers notice it
        // only through the minimum counts they check after a scan.
        std::ifstream in(sPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool IsKeyChar(char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; }

    // The key in capitals of a string literal starting at i (at its opening quote), or empty.
    std::string KeyLiteral(const std::string& sText, size_t i)
    {
        // The literal must begin with a capital, so one that starts with a digit, an underscore or
        // a small letter is no key here, although IsKeyChar accepts digits and underscores further
        // on. A position at or past the end is allowed and gives an empty result, which spares
        // callers a test after SkipBlanks.
        if (i >= sText.size() || sText[i] != '"' || i + 1 >= sText.size() || !std::isupper(static_cast<unsigned char>(sText[i + 1])))
            return std::string();
        size_t iEnd = i + 1;
        while (iEnd < sText.size() && IsKeyChar(sText[iEnd]))
            ++iEnd;
        // The run of key characters has to end exactly at the closing quote. "COST" qualifies and
        // is returned without its quotes, while "OK then" stops at the blank and gives nothing.
        return iEnd < sText.size() && sText[iEnd] == '"' ? sText.substr(i + 1, iEnd - i - 1) : std::string();
    }

    // Returns the text's size when only blanks are left, so a caller must compare the result with
    // size() before reading a character there.
    size_t SkipBlanks(const std::string& sText, size_t i)
    {
        while (i < sText.size() && std::isspace(static_cast<unsigned char>(sText[i])))
            ++i;
        return i;
    }

    // The keys the game's code asks for by name: the first argument of its text lookups (or
    // both keys of a lookup that chooses between two), and the text of a message value, which
    // is looked up when the message is shown.
    const std::set<std::string>& Lookups()
    {
        // Matched against the bare identifier in front of a '(', without class or object. Both
        // source scans rely on this list: a lookup function under a new name has to be added here,
        // or the keys passed to it go unchecked.
        static const std::set<std::string> lookups = {
            "Localised", "Text", "GetMessageText", "GetText", "TooltipText", "TooltipString", "GetDatabaseText",
            "FormatText", "LookUpEffectText", "TextOf", "label", "SetHeader", "Line", "StatusLine", "ValueLine",
            "WithValue", "Fill", "ShowSystemLine", "ShowLoadingText", "section", "Info", "SetResultKey"};
        return lookups;
    }

    // Reads the source as plain text instead of parsing it: each '(' is a possible call, the word
    // before it is the name, and what follows is tried as a literal or a choice between two. Calls
    // inside comments are found as well. Gives each key with one file that asks for it, for the
    // report.
    std::map<std::string, std::string> SourceKeys(const std::string& sFolder)
    {
        const std::set<std::string>& lookups = Lookups();
        std::map<std::string, std::string> keys;
        // Goes through all subfolders. A folder that does not exist makes the iterator throw,
        // which fails the test instead of giving an empty result.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sFolder))
        {
            const std::string sExtension = entry.path().extension().string();
            if (!entry.is_regular_file() || (sExtension != ".cpp" && sExtension != ".h"))
                continue;
            const std::string sFile = entry.path().filename().string();
            const std::string sText = ReadAll(entry.path().string());
            // Moves on by one character after each '(' and not past the call, so calls nested in
            // another call's arguments are visited in their turn.
            for (size_t iOpen = sText.find('('); iOpen != std::string::npos; iOpen = sText.find('(', iOpen + 1))
            {
                // Walks back over letters, digits and underscores to find the name:
                // "pText->Localised(" gives "Localised". With a blank before the parenthesis the
                // name comes out empty and the call is passed over.
                size_t iName = iOpen;
                while (iName > 0 && (std::isalnum(static_cast<unsigned char>(sText[iName - 1])) || sText[iName - 1] == '_'))
                    --iName;
                const std::string sName = sText.substr(iName, iOpen - iName);
                const size_t iArgument = SkipBlanks(sText, iOpen + 1);
                if (sName == "CMessageValue")
                {
                    // CMessageValue("NAME", "KEY") or CMessageValue("NAME", GetMessageText("KEY")).
                    if (KeyLiteral(sText, iArgument).empty())
                        continue;
                    // iArgument is at the opening quote and KeyLiteral has shown that the literal
                    // is closed, so this finds its closing quote. A ',' must come next, otherwise
                    // there is no second argument to read.
                    size_t i = sText.find('"', iArgument + 1);
                    i = SkipBlanks(sText, i + 1);
                    if (i >= sText.size() || sText[i] != ',')
                        continue;
                    i = SkipBlanks(sText, i + 1);
                    // Empty when the value is not a plain literal. That covers the GetMessageText
                    // form: its key is picked up when the outer loop reaches that call's own '('.
                    const std::string sValue = KeyLiteral(sText, i);
                    if (!sValue.empty())
                        keys.emplace(sValue, sFile);
                    continue;
                }
                if (!lookups.count(sName))
                    continue;
                if (std::string sKey = KeyLiteral(sText, iArgument); !sKey.empty())
                {
                    // emplace leaves an existing entry alone, so a key asked for in several files
                    // keeps the first file met. The order in which the folder is walked is not
                    // fixed, so which one that is can vary.
                    keys.emplace(sKey, sFile);
                    continue;
                }
                // Name(condition ? "A" : "B")
                const size_t iStop = sText.find_first_of(";()\"", iArgument);
                // The '?' must come before any of ; ( ) and the quote, or it belongs to something
                // else. In Text(bOne ? "DAY" : "DAYS") the first stop is the quote of "DAY", after
                // the '?', so it is a choice. In Text(sName) the ')' comes first. A condition that
                // itself contains a call is therefore not read as a choice.
                const size_t iChoice = sText.find('?', iArgument);
                if (iChoice == std::string::npos || (iStop != std::string::npos && iChoice > iStop))
                    continue;
                const size_t iFirst = SkipBlanks(sText, iChoice + 1);
                const std::string sFirst = KeyLiteral(sText, iFirst);
                if (sFirst.empty())
                    continue;
                // Steps over the first literal: its characters plus the two quotes, which
                // KeyLiteral leaves out. For "DAY" that is 3 + 2 = 5 characters from iFirst.
                const size_t iColon = SkipBlanks(sText, iFirst + sFirst.size() + 2);
                if (iColon >= sText.size() || sText[iColon] != ':')
                    continue;
                const std::string sSecond = KeyLiteral(sText, SkipBlanks(sText, iColon + 1));
                if (sSecond.empty())
                    continue;
                // Both keys are recorded, and only once both have proved to be keys. If either
                // side is a variable or ordinary text, neither is taken.
                keys.emplace(sFirst, sFile);
                keys.emplace(sSecond, sFile);
            }
        }
        return keys;
    }

    // The text of a lookup's first argument: up to its ',' or ')' outside parentheses and
    // string literals.
    std::string FirstArgument(const std::string& sText, size_t iArgument)
    {
        // Counts the parentheses opened since the argument began, so that a comma inside a nested
        // call does not end it. From Tag(a, b) + "_X", 3) the result is Tag(a, b) + "_X". Square
        // brackets and braces are not counted.
        int iDepth = 0;
        for (size_t i = iArgument; i < sText.size(); ++i)
        {
            const char c = sText[i];
            if (c == '"')
            {
                // Jumps over a whole literal, so that commas and parentheses in it have no effect.
                // A backslash takes the next character with it, which keeps an escaped quote from
                // ending the literal early.
                for (++i; i < sText.size() && sText[i] != '"'; ++i)
                    if (sText[i] == '\\')
                        ++i;
                continue;
            }
            // For a ')' the next condition both tests and lowers the depth: at depth 0 it closes
            // the lookup itself and ends the argument, at any greater depth it only closes a
            // nested pair.
            if (c == '(')
                ++iDepth;
            else if (c == ')' && iDepth-- == 0)
                return sText.substr(iArgument, i - iArgument);
            else if ((c == ',' || c == ';') && iDepth == 0)
                return sText.substr(iArgument, i - iArgument);
        }
        // Reached when the text ends before the argument does. An empty argument has no '+' and so
        // yields no pattern.
        return std::string();
    }

    // A piece of a key's sum that is a fixed part, "TEXT" or CString("TEXT"): its text, and
    // whether it is one.
    bool FixedPart(std::string sPiece, std::string& sPart)
    {
        // The pieces were cut at the '+' and still carry the blanks and line breaks around it. A
        // piece of blanks alone is not a fixed part.
        const size_t iFirst = sPiece.find_first_not_of(" \t\r\n");
        const size_t iLast = sPiece.find_last_not_of(" \t\r\n");
        if (iFirst == std::string::npos)
            return false;
        sPiece = sPiece.substr(iFirst, iLast - iFirst + 1);
        // "CString(" has 8 characters and the ')' is one more, hence the 9. CString("TECH_") has
        // 16 characters, and the 7 from position 8 on are "TECH_" with its quotes.
        if (sPiece.rfind("CString(", 0) == 0 && sPiece.back() == ')')
            sPiece = sPiece.substr(8, sPiece.size() - 9);
        // The length test keeps a lone quote from serving as both the opening and the closing one.
        // sPart is written only when the result is true.
        if (sPiece.size() < 2 || sPiece.front() != '"' || sPiece.back() != '"')
            return false;
        sPart = sPiece.substr(1, sPiece.size() - 2);
        return true;
    }

    // The keys the game's code forms at run time: a lookup whose key is a sum of fixed parts and
    // names ("_short" after a technology table's tag), as a pattern with '*' for each name
    // ("*_short"), with the files that form it. A sum of texts (a label and ": ") forms no key.
    std::map<std::string, std::set<std::string>> ComposedSourceKeys(const std::string& sFolder)
    {
        // Works through the source like SourceKeys, but reads the first argument of each lookup as
        // a sum. CString("TECH_") + sTag + "_TITLE" becomes the pieces "TECH_", sTag and "_TITLE",
        // and from them the pattern "TECH_*_TITLE". The message values that SourceKeys also reads
        // are not looked at.
        const std::set<std::string>& lookups = Lookups();
        std::map<std::string, std::set<std::string>> patterns;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sFolder))
        {
            const std::string sExtension = entry.path().extension().string();
            if (!entry.is_regular_file() || (sExtension != ".cpp" && sExtension != ".h"))
                continue;
            const std::string sText = ReadAll(entry.path().string());
            for (size_t iOpen = sText.find('('); iOpen != std::string::npos; iOpen = sText.find('(', iOpen + 1))
            {
                size_t iName = iOpen;
                while (iName > 0 && (std::isalnum(static_cast<unsigned char>(sText[iName - 1])) || sText[iName - 1] == '_'))
                    --iName;
                if (!lookups.count(sText.substr(iName, iOpen - iName)))
                    continue;
                const std::string sArgument = FirstArgument(sText, iOpen + 1);
                // The sum's pieces, split at the '+' outside parentheses and literals.
                std::vector<std::string> asPieces(1);
                // Depth within the argument: a '+' in a nested call's arguments belongs to that
                // call and must not cut the sum. The vector above starts with one empty piece so
                // that back() is valid from the first character on.
                int iDepth = 0;
                for (size_t i = 0; i < sArgument.size(); ++i)
                {
                    const char c = sArgument[i];
                    // A literal is copied whole, quotes included, so a '+' or a parenthesis inside
                    // it neither splits the sum nor changes the depth. FixedPart needs the quotes
                    // to recognise it.
                    if (c == '"')
                    {
                        const size_t iStart = i;
                        for (++i; i < sArgument.size() && sArgument[i] != '"'; ++i)
                            if (sArgument[i] == '\\')
                                ++i;
                        asPieces.back() += sArgument.substr(iStart, i - iStart + 1);
                        continue;
                    }
                    iDepth += c == '(' ? 1 : c == ')' ? -1 : 0;
                    if (c == '+' && iDepth == 0)
                        asPieces.emplace_back();
                    else
                        asPieces.back() += c;
                }
                // One piece means that there was no '+' outside parentheses, so nothing is
                // composed here; plain literals are the business of SourceKeys.
                if (asPieces.size() < 2)
                    continue;
                std::string sPattern;
                // bKey stays true as long as the fixed parts could be part of a key, and bFixed
                // tells that there was at least one. Both are needed: a part like ": " shows that
                // the sum is of texts, and a sum such as i + 1 has no fixed part and says nothing
                // about a key.
                bool bKey = true;
                bool bFixed = false;
                for (const std::string& sPiece : asPieces)
                {
                    std::string sPart;
                    if (!FixedPart(sPiece, sPart))
                    {
                        sPattern += '*';
                        continue;
                    }
                    bFixed = true;
                    // Letters of either case are allowed, since composed keys such as "desc_*" are
                    // not in capitals. An empty literal is refused: all_of is true for an empty
                    // range, so it has to be tested separately.
                    bKey = bKey && !sPart.empty() &&
                           std::all_of(sPart.begin(), sPart.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
                    sPattern += sPart;
                }
                // The files are collected per pattern because the same form can stand for
                // different names in different files, and the caller looks up each pair of pattern
                // and file.
                if (bKey && bFixed)
                    patterns[sPattern].insert(entry.path().filename().string());
            }
        }
        return patterns;
    }

    TEST(WorldTexts, EveryKeyTheGameShowsHasARealText)
    {
        const auto rows = TextRows();
        // Everything wrong is gathered here and reported at the end, so one run shows the full
        // list. emplace keeps the first entry for a key, so a key used in many places is reported
        // once.
        std::map<std::string, std::string> faults; // key -> where it is asked and what is wrong
        auto check = [&](const std::string& sKey, const std::string& sWhere, const std::string& sStem = std::string())
        {
            const std::string sFault = TextFault(rows, sKey, sStem);
            if (!sFault.empty())
                faults.emplace(sKey, sWhere + ": " + sFault);
        };

        // The interface files' captions and labels.
        int iCaptions = 0;
        for (const std::string& sFile : World().List("interface"))
        {
            // Only the .gui files are read as text. The size test comes first because size() - 4
            // would wrap round for a shorter name.
            if (sFile.size() < 4 || sFile.substr(sFile.size() - 4) != ".gui")
                continue;
            const std::string sText = ReadAll(World().Path("interface/" + sFile));
            for (const char* pField : {"text", "buttonText"})
            {
                const std::string sField = pField;
                for (size_t i = sText.find(sField); i != std::string::npos; i = sText.find(sField, i + 1))
                {
                    // Takes the field only as a whole word on the left, so "context" does not
                    // count as "text". On the right the test for '=' does the same: "textureFile"
                    // fails it, since 'u' follows.
                    if (i > 0 && (std::isalnum(static_cast<unsigned char>(sText[i - 1])) || sText[i - 1] == '_'))
                        continue;
                    size_t j = SkipBlanks(sText, i + sField.size());
                    if (j >= sText.size() || sText[j] != '=')
                        continue;
                    j = SkipBlanks(sText, j + 1);
                    if (j >= sText.size() || sText[j] != '"')
                        continue;
                    const size_t iEnd = sText.find('"', j + 1);
                    if (iEnd == std::string::npos)
                        break;
                    const std::string sKey = sText.substr(j + 1, iEnd - j - 1);
                    // A caption without a single letter, such as an empty one or "100%", is taken
                    // as it stands and not as a key.
                    if (std::none_of(sKey.begin(), sKey.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                        continue;
                    check(sKey, sFile);
                    ++iCaptions;
                }
            }
        }
        // Counts places, not different keys. A drop below this suggests that the scan no longer
        // recognises the files' form, not that the texts are right.
        EXPECT_GE(iCaptions, 200);

        // Every message type: its log line, map text, popup header and text, buttons and its row
        // in the message settings.
        for (const CScriptNode& type : World().Script("interface/messagetypes.txt")._aChildren)
        {
            // Passed on as the stem, so that a text which only repeats the type's name is caught
            // as well as one that repeats the whole key.
            const std::string& sType = type._sKey;
            for (const char* pSuffix : {"_LOG", "_MAP", "_HEADER", "_1", "_SETUP", "_BTN1"})
                check(sType + pSuffix, "message type " + sType, sType);
            // These further lines are optional: having none is fine, but one that exists must hold
            // a real text like the others.
            for (const char* pSuffix : {"_2", "_3", "_4", "_5", "_6"})
                if (rows.count(sType + pSuffix))
                    check(sType + pSuffix, "message type " + sType, sType);
            // Only a type with "option = yes" needs texts for a second and third button; the first
            // button is among the suffixes that each type needs.
            if (const CScriptNode* pOption = type.Find("option"); pOption != nullptr && pOption->_sValue == "yes")
                for (const char* pSuffix : {"_BTN2", "_BTN3"})
                    check(sType + pSuffix, "message type " + sType, sType);
        }

#ifdef QEV_DATA_DIR
        // The code's own lookups.
        const auto sourceKeys = SourceKeys(std::string(QEV_DATA_DIR) + "/../source");
        // Shows that the scan found the code and its lookups. If the lookup functions were renamed
        // without an update of Lookups(), the count would fall and this would fail instead of
        // checking less in silence. The whole block is left out when QEV_DATA_DIR is not defined,
        // as the source is found relative to it.
        EXPECT_GE(sourceKeys.size(), 400u);
        for (const auto& [sKey, sFile] : sourceKeys)
            check(sKey, sFile);
#endif

        // Keys the code forms from tables: a diplomatic action's keyword followed by "TITLE",
        // the relations list's lines, the proposal dialogs' descriptions.
        const std::vector<std::string> asDiplomaticKeywords = {
            "ALLIANCE", "CANCELALIANCE", "ANNEX", "CALL", "WAR", "EMBARGO", "REVOKEEMBARGO", "GUARANT", "WARN",
            "INSULT", "SENDGIFT", "CLAIM", "OFFERLOAN", "MILACC", "CANCELMILACC", "OFFERMILACC", "REVOKEMILACC",
            "PEACE", "RM", "BREAKRM", "SELLPROV", "TRADE", "CANCELTRADE", "VASSAL", "CANCELVASSAL", "BREAKVASSAL",
            "WAR_SUBSIDIES", "WARSUB_CANCEL"};
        // The suffix follows without an underscore, so "WAR" asks for "WARTITLE". The keywords'
        // spelling is part of the key, and the same list serves again below for the "*TITLE" form.
        for (const std::string& sKeyword : asDiplomaticKeywords)
            check(sKeyword + "TITLE", "diplomatic action " + sKeyword);
        for (const char* pKey :
             {"ATWARWITH", "TRUCEWITH", "ALLIEDWITH", "LEADUNIONS", "INUNION", "ROYALMARRIAGE", "LEADVASSAL",
              "AMVASSAL", "HASCBON", "GUARANTEED", "GUARANTING", "WARNED", "WARNING", "PAYSUB", "GETSUB",
              "CD_AGREEMENTS", "CD_ISEMBARGOED", "CD_ISEMBARGOING", "CD_GIVESACCESS", "CD_HASACCESS", "ALLIANCENEWDESC",
              "BREAKALLIANCENEWDESC", "OFFERALLIANCEDESC", "CANCELALLIANCEDESC", "ANNEXDESC", "ANNEXINVALID",
              "THEYATWAR", "BREAKMARNEWDESC", "MARNEWDESC", "MARBREAKTITLE", "MARREQTITLE", "BREAKVASSALDESC",
              "CANCELVASSALDESC", "VASSALBREAKDESC", "VASSALCANCELDESC", "VASSALDESC", "VASSALNEWDESC", "VASALINVALID",
              "CANCELMILACCNEWDESC", "MILACCNEWDESC", "OFFERMILACCDESC", "OFFERMILACCNEWDESC", "REVOKEMILACCNEWDESC",
              "CANCELTRADENEWDESC", "TRADEDESC", "TRADENEWDESC", "EMBARGONEWDESC", "REVOKEEMBARGONEWDESC",
              "ISSUEEMBARGODESC", "CANCELEMBARGO", "EMBARGOSUBJECT", "GUARANTDESC", "GUARANTNEWDESC", "HASGUARANT",
              "WARNDESC", "WARNNEWDESC", "HASWARN", "INSULTDESC", "INSULTNEWDESC", "CLAIMDESC", "CLAIMNEWDESC",
              "NOCLAIMMARRIAGE", "CALLNEWDESC", "DECWARREQDESC", "OFFER_LOAN_REQ_DESCR", "OFFER_LOAN_DESCR",
              "OFFER_LOAN_HAS_WAR", "SELLPROV_REQDESC", "NEW_CARDINAL_EXPL", "NEW_CARDINAL_EXPL_OURS", "NEWMON_MOURN",
              "NOBODY"})
            check(pKey, "the code's tables");
        // The categories of the country's ledger, which the ledger's money pages name.
        for (const char* pKey :
             {"INCOMETAX", "INCOMETRADE", "INCOMEMANUFAC", "INCOMEGOLD", "INCOMEPROD", "INCOMEVASSAL", "INCOMELOAN",
              "INCOMEGIFT", "INCOMEEVENT", "INCOMESUBS", "INCOMESOW", "INCOMEEXPORTDUTIES", "INCOMEHARBORFEES",
              "INCOMEDTAX", "EXPENSEAM", "EXPENSEFM", "EXPENSEARMY", "EXPENSEFLEET", "EXPENSEFORT", "EXPENSECOL",
              "EXPENSETRA", "EXPENSEMIS", "EXPENSEMER", "EXPENSESPIES", "EXPENSERSR", "EXPENSESTAB", "EXPENSEPE",
              "EXPENSEMAN", "EXPENSELOAN", "EXPENSEINTEREST", "EXPENSEGIFT", "EXPENSECOURT", "EXPENSELEADERS",
              "EXPENSEEVENTS", "EXPENSEBRIBES", "EXPENSEPEACE", "EXPENSESUBS"})
            check(pKey, "the country ledger's categories");

#ifdef QEV_DATA_DIR
        // Keys the code composes from a name and fixed parts ("*_short" after a technology
        // table's tag), each form with the names the bundled world gives it. A form that the
        // code composes and this table does not know fails, so that its keys are checked too.
        const CScriptNode technology = World().Script("common/technology.txt");
        std::vector<std::string> asTables;
        for (const CScriptNode& table : technology.Find("tables")->_aChildren)
            asTables.push_back(table._sKey);
        std::vector<std::string> asIdeas;
        for (const CScriptNode& group : World().Script("common/ideas.txt")._aChildren)
            for (const std::string& s : group.Keys())
                asIdeas.push_back(s);
        std::vector<std::string> asUnitTypes;
        for (const std::string& sFile : World().List("common/units"))
            asUnitTypes.push_back(sFile.substr(0, sFile.size() - 4));
        std::vector<std::string> asProvinces;
        // Starts at 1, so the composed form is not tried with province 0; that text is asked for
        // only by the test that goes through all named things.
        for (int iId = 1; iId < World()._iMaxProvinces; ++iId)
            asProvinces.push_back(std::to_string(iId));
        std::vector<std::string> asPrestigeSteps;
        // Gives the numbers 1 to 11 as text for "bg_prestige_*", both ends included. A change in
        // the number of steps must be made here too.
        for (int iStep = 1; iStep <= 11; ++iStep)
            asPrestigeSteps.push_back(std::to_string(iStep));
        // The alerts' names, as their file lists them.
        std::vector<std::string> asAlerts;
        {
            // The alerts are read from the source itself: each literal that begins with "alert_"
            // is taken up to its closing quote. "alert_scope" has the same beginning but is left
            // out, so it needs no texts. A name found twice does no harm, as the faults are kept
            // by key.
            const std::string sAlerts = ReadAll(std::string(QEV_DATA_DIR) + "/../source/panels/alertmanager.cpp");
            for (size_t i = sAlerts.find("\"alert_"); i != std::string::npos; i = sAlerts.find("\"alert_", i + 1))
            {
                const std::string sName = sAlerts.substr(i + 1, sAlerts.find('"', i + 1) - i - 1);
                if (sName != "alert_scope")
                    asAlerts.push_back(sName);
            }
        }
        const std::vector<std::string> asTags(World()._Tags.begin(), World()._Tags.end());
        const std::vector<std::string> asMessageTypes = TopKeys("interface/messagetypes.txt");
        // Keyed by pattern and file name together, because "*_desc" means advisor types in one
        // file and governments in another. The file name has no folder, so renaming a source file
        // means changing its row, while moving it does not.
        const std::map<std::pair<std::string, std::string>, std::vector<std::string>> composedNames = {
            {{"*DESC", "tradegoods.cpp"}, TopKeys("common/tradegoods.txt")},
            {{"*DESCR", "unittype.cpp"}, asUnitTypes},
            {{"*TITLE", "diplomaticaction.cpp"}, asDiplomaticKeywords},
            {{"*_ADJ", "countrydatabase.cpp"}, asTags},
            {{"*_LOG", "message.cpp"}, asMessageTypes},
            {{"*_MAP", "messagetypedatabase.cpp"}, asMessageTypes},
            {{"*_instant", "alertmanager.cpp"}, asAlerts},
            {{"*_delayed", "alertmanager.cpp"}, asAlerts},
            {{"*_desc", "advisortype.cpp"}, TopKeys("common/advisortypes.txt")},
            {{"*_desc", "government.cpp"}, TopKeys("common/governments.txt")},
            {{"*_desc", "idea.cpp"}, asIdeas},
            {{"*_desc", "spyaction.cpp"}, TopKeys("common/spies.txt")},
            {{"*_left", "policy.cpp"}, TopKeys("common/policies.txt")},
            {{"*_right", "policy.cpp"}, TopKeys("common/policies.txt")},
            {{"*_short", "building.cpp"}, TopKeys("common/buildings.txt")},
            {{"*_short", "technologytable.cpp"}, asTables},
            {{"PROV*", "provincetemplate.cpp"}, asProvinces},
            {{"PROV*", "trigger.cpp"}, asProvinces},
            {{"TECH_*_TITLE", "distributionsetting.cpp"}, asTables},
            {{"bg_prestige_*", "countryidentity.cpp"}, asPrestigeSteps},
            {{"desc_*", "staticmodifier.cpp"}, TopKeys("common/static_modifiers.txt")},
        };
        EXPECT_GE(asAlerts.size(), 10u);
        const auto composed = ComposedSourceKeys(std::string(QEV_DATA_DIR) + "/../source");
        EXPECT_GE(composed.size(), 10u);
        for (const auto& [sPattern, files] : composed)
            for (const std::string& sFile : files)
            {
                // The search goes from the forms found in the code to this table, not the other
                // way round. A row whose form no longer occurs is just not used and gives no
                // failure.
                const auto it = composedNames.find({sPattern, sFile});
                if (it == composedNames.end())
                {
                    // Recorded under the pattern in place of a key, so that it shows up in the
                    // closing report next to the missing texts.
                    faults.emplace(sPattern, sFile + ": a key composed as \"" + sPattern + "\", whose names this test does not know");
                    continue;
                }
                // With no names the loop below would check nothing and the form would seem
                // covered.
                EXPECT_FALSE(it->second.empty()) << sPattern << " in " << sFile;
                // Puts each name in the place of the first '*': "TECH_*_TITLE" is cut into "TECH_"
                // and "_TITLE" around it. A row's pattern must therefore have exactly one '*',
                // since a second would stay in the key.
                const size_t iStar = sPattern.find('*');
                for (const std::string& sName : it->second)
                    check(sPattern.substr(0, iStar) + sName + sPattern.substr(iStar + 1), sFile + " (" + sPattern + ")");
            }
#endif

        // The triggered modifiers' conditions, which their messages and icons tell in words:
        // every line has its words, or the player would read it as script.
        std::function<void(const CScriptNode&)> conditions = [&](const CScriptNode& block)
        {
            // The lambda is held in a std::function because it calls itself for nested blocks,
            // which it could not do under an auto name.
            for (const CScriptNode& line : block._aChildren)
            {
                std::string sKey = line._sKey;
                for (char& c : sKey)
                    c = char(std::toupper(static_cast<unsigned char>(c)));
                // A scope is a country tag or a number. Such a line is told with the one shared
                // text "TRIGGER_SCOPE", since a text per country or province would be pointless.
                // The comparison uses the key in capitals, so the script may write it in either
                // case.
                const bool bScope = (sKey.size() == 3 && World()._Tags.count(sKey)) ||
                                    std::all_of(sKey.begin(), sKey.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
                std::string sWords = bScope ? "TRIGGER_SCOPE" : "TRIGGER_" + sKey;
                // A condition set to "no" needs wording of its own: "is_x = no" asks for
                // "TRIGGER_IS_X_NO", any other value for "TRIGGER_IS_X". Blocks have no such form.
                if (!line._bBlock && line._sValue == "no")
                    sWords += "_NO";
                check(sWords, "triggered_modifiers.txt " + line._sKey);
                // Goes down only into blocks whose lines are conditions again: scopes, AND, OR,
                // NOT and those that start with "ANY_NEIGHBOR_". For other blocks the line itself
                // is checked but its contents are not. A new kind of block that groups conditions
                // must be added here, or what it holds is passed over.
                if (line._bBlock && (bScope || sKey == "AND" || sKey == "OR" || sKey == "NOT" ||
                                     sKey.rfind("ANY_NEIGHBOR_", 0) == 0))
                    conditions(line);
            }
        };
        int iTriggers = 0;
        // A modifier without a "trigger" is passed over; the count after the loop makes sure that
        // at least one was really checked.
        for (const CScriptNode& modifier : World().Script("common/triggered_modifiers.txt")._aChildren)
            if (const CScriptNode* pTrigger = modifier.Find("trigger"))
            {
                conditions(*pTrigger);
                ++iTriggers;
            }
        EXPECT_GE(iTriggers, 1);

        // The modifiers a player meets as icons (the triggered ones, those the events give a
        // country or a province): the icon's tooltip gives the description, which says more
        // than the name.
        std::set<std::string> iconModifiers;
        for (const std::string& s : TopKeys("common/triggered_modifiers.txt"))
            iconModifiers.insert(s);
        // Searches events at every depth, as an effect may stand in an option or in a block within
        // one. The modifier's name is the value of "name" inside the effect's block, and the set
        // removes repeats when several events give the same one.
        std::function<void(const CScriptNode&)> given = [&](const CScriptNode& block)
        {
            for (const CScriptNode& line : block._aChildren)
            {
                if (line._sKey == "add_country_modifier" || line._sKey == "add_province_modifier")
                    if (const CScriptNode* pName = line.Find("name"))
                        iconModifiers.insert(pName->_sValue);
                if (line._bBlock)
                    given(line);
            }
        };
        for (const std::string& sFile : World().List("events"))
            given(World().Script("events/" + sFile));
        EXPECT_GE(iconModifiers.size(), 5u);
        for (const std::string& sModifier : iconModifiers)
        {
            const std::string sDesc = "desc_" + sModifier;
            check(sDesc, "modifier icon " + sModifier);
            const auto name = rows.find(sModifier);
            const auto desc = rows.find(sDesc);
            // Compares only when both rows exist and reach the English column; a missing
            // description has been recorded by check just above. The comparison goes through
            // Spelling, so a description that differs from the name only in case, doubled blanks
            // or a final full stop still counts as the name again.
            if (name != rows.end() && desc != rows.end() && name->second.size() > 1 && desc->second.size() > 1
                && Spelling(desc->second[1]) == Spelling(name->second[1]))
                faults.emplace(sDesc, "modifier icon " + sModifier + ": the name again, \"" + desc->second[1] + "\"");
        }

        // One failure per key, in the map's sorted order, followed by a closing line with the
        // total. With no entries, neither reports anything.
        for (const auto& [sKey, sFault] : faults)
            ADD_FAILURE() << sKey << " (" << sFault << ")";
        EXPECT_TRUE(faults.empty()) << faults.size() << " keys the game shows have no real English text";
    }
} // namespace
