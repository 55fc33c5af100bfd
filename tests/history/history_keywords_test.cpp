/*
 * Looks up each listed keyword id in the registry and compares the text found with the spelling
 * that history files use. The pairs are written out by hand, so a renumbered id or a changed
 * spelling shows up as a mismatch. An id that is added elsewhere is not covered until its pair is
 * added here.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/keywordregistry.h"
#include "history/historykeywords.h"

// The ids are part of the stored format: each must name its text in the fixed table.
TEST(HistoryKeywordsTest, EveryIdNamesItsKeyword)
{
    // One expected pair. The text is repeated as a literal instead of being taken from the
    // registry, since otherwise the check would compare the table with itself.
    struct SCase
    {
        std::uint32_t _iId;
        const char* _pText;
    } aCases[] = {
        { _HKEY_NAME_, "name" }, { _HKEY_BASE_TAX_, "base_tax" }, { _HKEY_CULTURE_, "culture" },
        { _HKEY_PRIMARY_CULTURE_, "primary_culture" }, { _HKEY_ADD_ACCEPTED_CULTURE_, "add_accepted_culture" },
        { _HKEY_REMOVE_ACCEPTED_CULTURE_, "remove_accepted_culture" }, { _HKEY_RELIGION_, "religion" },
        { _HKEY_MANPOWER_, "manpower" }, { _HKEY_MONARCH_, "monarch" }, { _HKEY_OWNER_, "owner" },
        { _HKEY_CONTROLLER_, "controller" }, { _HKEY_PROVINCE_, "province" }, { _HKEY_TRADE_GOODS_, "trade_goods" },
        { _HKEY_YES_, "yes" }, { _HKEY_NO_, "no" }, { _HKEY_CAPITAL_, "capital" }, { _HKEY_HRE_, "hre" },
        { _HKEY_CITYSIZE_, "citysize" }, { _HKEY_ADD_CORE_, "add_core" }, { _HKEY_REMOVE_CORE_, "remove_core" },
        { _HKEY_REVOLT_RISK_, "revolt_risk" }, { _HKEY_TECHNOLOGY_GROUP_, "technology_group" },
        { _HKEY_GOVERNMENT_, "government" }, { _HKEY_DISCOVERED_BY_, "discovered_by" }, { _HKEY_COT_, "cot" },
        { _HKEY_COUNTRY_, "country" }, { _HKEY_LEADER_, "leader" }, { _HKEY_NATIVE_SIZE_, "native_size" },
        { _HKEY_NATIVE_FEROCITY_, "native_ferocity" }, { _HKEY_NATIVE_HOSTILENESS_, "native_hostileness" },
        { _HKEY_ADVISOR_, "advisor" }, { _HKEY_ALLIANCE_, "alliance" }, { _HKEY_ROYAL_MARRIAGE_, "royal_marriage" },
        { _HKEY_UNION_, "union" }, { _HKEY_VASSAL_, "vassal" }, { _HKEY_FIRST_, "first" }, { _HKEY_SECOND_, "second" },
        { _HKEY_START_DATE_, "start_date" }, { _HKEY_END_DATE_, "end_date" }, { _HKEY_CANCEL_, "cancel" },
        { _HKEY_DIPLOMACY_, "diplomacy" }, { _HKEY_CASUS_BELLI_, "casus_belli" }, { _HKEY_ADD_ATTACKER_, "add_attacker" },
        { _HKEY_REM_ATTACKER_, "rem_attacker" }, { _HKEY_ADD_DEFENDER_, "add_defender" },
        { _HKEY_REM_DEFENDER_, "rem_defender" }, { _HKEY_BATTLE_, "battle" }, { _HKEY_ACTIVE_WAR_, "active_war" },
        { _HKEY_ELECTOR_, "elector" }, { _HKEY_EMPEROR_, "emperor" }, { _HKEY_SET_COUNTRY_FLAG_, "set_country_flag" },
        { _HKEY_CLR_COUNTRY_FLAG_, "clr_country_flag" }, { _HKEY_SUCCESSION_, "succession" },
        { _HKEY_HISTORY_, "history" },
    };
    for (const SCase& testCase : aCases)
    {
        const char* pText = CKeywordRegistry::FindText(testCase._iId);
        // A missing id ends the test here, and the message gives the expected text because there
        // is no found text to show.
        ASSERT_NE(pText, nullptr) << testCase._pText;
        // Compares the characters, not the pointers. A mismatch does not stop the loop, so one run
        // reports every wrong spelling up to the first missing id.
        EXPECT_STREQ(pText, testCase._pText);
    }
}
