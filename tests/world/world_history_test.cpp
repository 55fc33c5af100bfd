// The history sets up the world of 1453: every province and country has its file, every name in
// it resolves, wars and diplomacy name real countries, and the empire has its electors.
#include "bundledworld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace
{
    const CBundledWorld& World()
    {
        return CBundledWorld::Get();
    }

    // Collects the names a script file defines. With bSecondLevel false these are the top keys;
    // with true they are the entries one level down, merged over all top blocks. A bare list item
    // has no key and adds its value, so "a = { b = { } c }" gives b and c.
    std::set<std::string> Keys(const std::string& sFile, bool bSecondLevel)
    {
        std::set<std::string> keys;
        for (const CScriptNode& top : World().Script(sFile)._aChildren)
        {
            if (!bSecondLevel)
                keys.insert(top._sKey);
            else
                for (const CScriptNode& c : top._aChildren)
                    keys.insert(c._sKey.empty() ? c._sValue : c._sKey);
        }
        return keys;
    }

    // atoi reads the leading digits and gives 0 when there are none: "1453.5.29" yields 1453 and
    // is a date, "owner" yields 0 and is not. Any other key that starts with a nonzero number
    // would count as a date too.
    bool IsDate(const std::string& s)
    {
        return std::atoi(s.c_str()) != 0;
    }

    TEST(WorldHistory, EveryProvinceHasOneFileNamedByItsId)
    {
        std::set<int> ids;
        for (const std::string& sFile : World().List("history/Provinces"))
        {
            // The id is the number at the front of the file name; whatever follows the digits is
            // ignored.
            int iId = std::atoi(sFile.c_str());
            EXPECT_TRUE(World().IsProvince(iId)) << sFile;
            // insert reports false when the id is already in the set, which is how two files for
            // one province are found.
            EXPECT_TRUE(ids.insert(iId).second) << "second file for " << iId;
        }
        // Land ids run from 1 up to, but not including, the sea start: with a sea start of 5 they
        // would be 1 to 4. Sea provinces may have a file but do not need one.
        for (int iId = 1; iId < World()._iSeaStart; ++iId)
        {
            EXPECT_TRUE(ids.count(iId)) << "no history for land province " << iId;
        }
    }

    TEST(WorldHistory, ProvinceHistoryNamesThingsThatExist)
    {
        // Cultures and religions sit inside groups, hence the second level; goods and buildings
        // below are top keys of their files.
        std::set<std::string> cultures = Keys("common/cultures.txt", true),
                              religions = Keys("common/religion.txt", true);
        std::set<std::string> goods = Keys("common/tradegoods.txt", false),
                              buildings = Keys("common/buildings.txt", false);
        std::set<std::string> groups;
        for (const std::string& s : World().Script("common/technology.txt").Find("groups")->Keys())
            groups.insert(s);
        // Keys accepted by name, without a look at their values.
        const std::set<std::string> plain = {
            "base_tax",        "manpower",           "revolt_risk", "citysize", "native_size",
            "native_ferocity", "native_hostileness", "capital",     "hre",      "cot"};
        // Counts the "cot" entries whose value is exactly "yes", whether they stand at the top of
        // a file or inside a dated block.
        int iCentres = 0;
        for (const std::string& sFile : World().List("history/Provinces"))
        {
            SCOPED_TRACE(sFile);
            CScriptNode file = World().Script("history/Provinces/" + sFile);
            ASSERT_FALSE(file._bFailed);
            // Flattens the file so that later changes are checked like the starting state:
            // "1460.1.1 = { owner = X }" contributes its owner entry, not the date. The pointers
            // lead into the local node, which must stay alive and unchanged until the loop below
            // is done.
            std::vector<const CScriptNode*> entries;
            for (const CScriptNode& e : file._aChildren)
            {
                if (IsDate(e._sKey))
                    for (const CScriptNode& d : e._aChildren)
                        entries.push_back(&d);
                else
                    entries.push_back(&e);
            }
            for (const CScriptNode* e : entries)
            {
                const std::string& k = e->_sKey;
                const std::string& v = e->_sValue;
                if (k == "owner" || k == "controller" || k == "add_core" || k == "remove_core")
                {
                    EXPECT_TRUE(World()._Tags.count(v)) << k << " " << v;
                }
                else if (k == "culture")
                {
                    EXPECT_TRUE(cultures.count(v)) << v;
                }
                else if (k == "religion")
                {
                    EXPECT_TRUE(religions.count(v)) << v;
                }
                else if (k == "trade_goods")
                {
                    EXPECT_TRUE(goods.count(v)) << v;
                }
                else if (k == "discovered_by")
                {
                    // The value may be a technology group or a single country's tag.
                    EXPECT_TRUE(groups.count(v) || World()._Tags.count(v)) << v;
                }
                else if (k == "cot")
                    iCentres += v == "yes";
                else if (!plain.count(k))
                {
                    // What is left must be a building, so a misspelt key of any kind ends up
                    // failing here.
                    EXPECT_TRUE(buildings.count(k)) << "unknown history key " << k;
                }
            }
        }
        EXPECT_GE(iCentres, 5) << "centres of trade";
    }

    TEST(WorldHistory, EveryCountryHasAHistoryWithACapitalItOwns)
    {
        std::set<std::string> withHistory;
        std::set<std::string> governments = Keys("common/governments.txt", false);
        std::set<std::string> religions = Keys("common/religion.txt", true),
                              cultures = Keys("common/cultures.txt", true);
        int iElectors = 0, iEmperors = 0;
        for (const std::string& sFile : World().List("history/Countries"))
        {
            SCOPED_TRACE(sFile);
            // The first three characters of the file name are the country's tag.
            std::string sTag = sFile.substr(0, 3);
            ASSERT_TRUE(World()._Tags.count(sTag));
            // Recorded before the special countries are skipped, because the check after the loop
            // expects a file for their tags as well.
            withHistory.insert(sTag);
            CScriptNode file = World().Script("history/Countries/" + sFile);
            if (sTag == "REB" || sTag == "NAT" || sTag == "PIR")
            {
                EXPECT_EQ(file.Find("capital"), nullptr) << "the special countries own nothing";
                continue;
            }
            // A failed ASSERT leaves the whole test, so the remaining countries and the totals go
            // unchecked in that run. It is needed here because the next line dereferences the
            // result.
            ASSERT_NE(file.Find("capital"), nullptr);
            int iCapital = std::atoi(file.Find("capital")->_sValue.c_str());
            auto owner = World()._StartOwner.find(iCapital);
            // The province must have an owner at the start before the iterator can be read; the
            // next check then wants that owner to be this very country.
            ASSERT_NE(owner, World()._StartOwner.end());
            EXPECT_EQ(owner->second, sTag) << "capital " << iCapital;
            ASSERT_NE(file.Find("government"), nullptr);
            EXPECT_TRUE(governments.count(file.Find("government")->_sValue));
            EXPECT_TRUE(religions.count(file.Find("religion")->_sValue));
            EXPECT_TRUE(cultures.count(file.Find("primary_culture")->_sValue));
            // The fixed commands come first; the names of policies, ideas and technology tables
            // are added below, so a new one in those files is accepted here without a change to
            // the test.
            std::set<std::string> known = {"government", "primary_culture", "add_accepted_culture", "remove_accepted_culture",
                                           "religion", "monarch", "capital", "technology_group", "leader", "elector",
                                           "emperor", "set_country_flag", "clr_country_flag"};
            for (const char* sFile : {"common/policies.txt", "common/ideas.txt"})
            {
                // Ideas are taken from the second level of their file, policies from the top.
                for (const std::string& s : Keys(sFile, std::string(sFile) == "common/ideas.txt"))
                    known.insert(s);
            }
            // Held in a local because the loop walks nodes inside it.
            CScriptNode technology = World().Script("common/technology.txt");
            for (const CScriptNode& t : technology.Find("tables")->_aChildren)
                known.insert(t._sKey);
            for (const CScriptNode& e : file._aChildren)
            {
                // A date is not a command itself, so the entries of its block are checked instead;
                // any other key is checked directly.
                if (IsDate(e._sKey))
                {
                    for (const CScriptNode& d : e._aChildren)
                        EXPECT_TRUE(known.count(d._sKey)) << "unknown history command " << d._sKey;
                }
                else
                {
                    EXPECT_TRUE(known.count(e._sKey)) << "unknown history command " << e._sKey;
                }
            }
            // A monarch counts when it stands in a dated block; one at the top level of the file
            // does not satisfy this check.
            bool bRuler = false;
            for (const CScriptNode& e : file._aChildren)
                if (IsDate(e._sKey) && e.Find("monarch"))
                    bRuler = true;
            EXPECT_TRUE(bRuler) << "no ruler";
            // Each file adds at most one to either count, however many such lines it has.
            iElectors += file.Find("elector") != nullptr;
            iEmperors += file.Find("emperor") != nullptr;
        }
        // The reverse of the tag check inside the loop: there each file needs a known country,
        // here each country needs a file.
        for (const std::string& sTag : World()._Tags)
        {
            EXPECT_TRUE(withHistory.count(sTag)) << sTag << " has no history";
        }
        EXPECT_GE(iElectors, 3);
        EXPECT_EQ(iEmperors, 1);
    }

    TEST(WorldHistory, WarsAndDiplomacyNameCountries)
    {
        ASSERT_GE(World().List("history/Wars").size(), 2u);
        for (const std::string& sFile : World().List("history/Wars"))
        {
            SCOPED_TRACE(sFile);
            CScriptNode war = World().Script("history/Wars/" + sFile);
            EXPECT_NE(war.Find("name"), nullptr);
            // Every entry inside a block must have a country's tag as its value, whatever its key.
            // Plain top entries such as the name have no children and pass through untouched.
            for (const CScriptNode& block : war._aChildren)
                for (const CScriptNode& e : block._aChildren)
                {
                    EXPECT_TRUE(World()._Tags.count(e._sValue)) << e._sKey << " " << e._sValue;
                }
        }
        // Gathered over all the diplomacy files, so that the kinds may be spread among them in any
        // way.
        std::set<std::string> kinds;
        for (const std::string& sFile : World().List("history/Diplomacy"))
            for (const CScriptNode& a : World().Script("history/Diplomacy/" + sFile)._aChildren)
            {
                SCOPED_TRACE(sFile + " " + a._sKey);
                kinds.insert(a._sKey);
                // Both ends must be present before their values are read below.
                ASSERT_NE(a.Find("first"), nullptr);
                ASSERT_NE(a.Find("second"), nullptr);
                EXPECT_TRUE(World()._Tags.count(a.Find("first")->_sValue));
                EXPECT_TRUE(World()._Tags.count(a.Find("second")->_sValue));
                // The start date has to exist, but its value is not examined.
                EXPECT_NE(a.Find("start_date"), nullptr);
            }
        // Each of these kinds must occur at least once; other kinds are not rejected.
        for (const char* sKind : {"alliance", "royal_marriage", "union", "vassal", "casus_belli"})
        {
            EXPECT_TRUE(kinds.count(sKind)) << sKind;
        }
    }

    TEST(WorldHistory, NativesLiveInTheNewWorld)
    {
        int iNative = 0;
        for (const std::string& sFile : World().List("history/Provinces"))
        {
            CScriptNode file = World().Script("history/Provinces/" + sFile);
            // Provinces without this entry are skipped, so the checks below apply to native
            // provinces alone.
            if (const CScriptNode* p = file.Find("native_size"))
            {
                // Natives and an owner exclude each other in the starting state.
                EXPECT_FALSE(file.Find("owner")) << sFile;
                // atoi gives 0 for text without a number, so a malformed size fails along with
                // zero and negative ones.
                EXPECT_GT(std::atoi(p->_sValue.c_str()), 0) << sFile;
                EXPECT_NE(file.Find("native_ferocity"), nullptr) << sFile;
                EXPECT_NE(file.Find("native_hostileness"), nullptr) << sFile;
                ++iNative;
            }
        }
        // Keeps the test from passing when no file has natives and the loop checks nothing.
        EXPECT_GE(iNative, 30);
    }

    TEST(WorldHistory, AdvisorsAppearInProvinces)
    {
        std::set<std::string> types = Keys("common/advisortypes.txt", false);
        int iAdvisors = 0;
        for (const std::string& sFile : World().List("history/Advisors"))
            for (const CScriptNode& a : World().Script("history/Advisors/" + sFile)._aChildren)
            {
                EXPECT_EQ(a._sKey, "advisor");
                // The type must be one of the top keys of the advisor type file.
                EXPECT_TRUE(types.count(a.Find("type")->_sValue));
                // The location is a province id and has to be land.
                EXPECT_TRUE(World().IsLand(std::atoi(a.Find("location")->_sValue.c_str())));
                ++iAdvisors;
            }
        EXPECT_GE(iAdvisors, 5);
    }
} // namespace
