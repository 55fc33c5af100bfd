// The bundled world's events against the script vocabulary: every condition key of every
// event is a keyword of the trigger table, a database name or a scope target, and every name
// a condition gives exists; a key the table does not know is refused with a logged line.
#include "bundledgamefixture.h"

#include "database/staticmodifierdatabase.h"
#include "event/eventmanager.h"

#include <string>
#include <vector>

namespace
{
    class BundledEventsLoadTest : public CBundledGameTest
    {
    protected:
        void TearDown() override
        {
            DestroyEventManager();
            ReleaseStaticModifierDatabase();
            CBundledGameTest::TearDown();
        }

        // The Error lines that reading the events logged about their conditions.
        std::vector<std::string> RefusedConditions() const
        {
            std::vector<std::string> asLines;
            for (const std::string& sLine : Lines(_LOG_ERROR_))
            {
                if (sLine.find("Unknown trigger-type") != std::string::npos || sLine.find("Unknown ") == 0)
                    asLines.push_back(sLine);
            }
            return asLines;
        }
    };
}

TEST_F(BundledEventsLoadTest, EveryConditionKeyAndNameIsKnown)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    ASSERT_NO_FATAL_FAILURE(LoadDatabasesAndMapOrFail());
    LoadCommon("static_modifiers.txt", [](CPersistentReader& r) { GetStaticModifierDatabase()->Load(r); });
    LoadCommon("advisortypes.txt", [](CPersistentReader& r) { GetAdvisorTypeDatabase()->Load(r); });
    // The databases' own complaints are theirs to test.
    _pLog->Clear();
    GetEventManager().Load();
    ASSERT_GT(GetEventManager().GetCountryEvents().GetCount(), 0);
    ASSERT_GT(GetEventManager().GetProvinceEvents().GetCount(), 0);
    EXPECT_TRUE(RefusedConditions().empty()) << Logged(_LOG_ERROR_);
    EXPECT_EQ(Logged(_LOG_ERROR_), "");

    // The same reading refuses a key the table does not know, and a name nothing has.
    std::unique_ptr<CPersistentReader> pReader =
        Reader("extra_events.txt", "country_event = { id = 9901 trigger = { prosperity = 3 religion = pastafarian } "
                                   "mean_time_to_happen = { months = 12 } title = \"EVT_1001_NAME\" "
                                   "desc = \"EVT_1001_DESC\" option = { name = \"EVT_1001_A\" } }");
    GetEventManager().LoadFile(*pReader, pReader->GetFileName());
    const std::vector<std::string> asRefused = RefusedConditions();
    ASSERT_EQ(asRefused.size(), 2u) << Logged(_LOG_ERROR_);
    EXPECT_NE(asRefused[0].find("Unknown trigger-type prosperity in "), std::string::npos) << asRefused[0];
    EXPECT_NE(asRefused[1].find("Unknown religion 'pastafarian' in "), std::string::npos) << asRefused[1];
#endif
}
