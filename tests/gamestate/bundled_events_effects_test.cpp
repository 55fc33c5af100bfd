// The bundled world's events read with every name their actions use known: no unknown
// action keyword, and no unknown country, province, culture, religion, goods or modifier.
#include "bundledgamefixture.h"

#include "database/staticmodifierdatabase.h"
#include "event/event.h"
#include "event/eventmanager.h"

namespace
{
    class BundledEventsEffects : public CBundledGameTest
    {
    protected:
        void TearDown() override
        {
            DestroyEventManager();
            ReleaseStaticModifierDatabase();
            CBundledGameTest::TearDown();
        }
    };
}

TEST_F(BundledEventsEffects, EveryEventReadsWithoutAnUnknownName)
{
    ASSERT_NO_FATAL_FAILURE(LoadDatabasesAndMapOrFail());
    LoadCommon("static_modifiers.txt", [](CPersistentReader& r) { GetStaticModifierDatabase()->Load(r); });
    LoadCommon("advisortypes.txt", [](CPersistentReader& r) { GetAdvisorTypeDatabase()->Load(r); });
    GetEventManager().Load();
    EXPECT_GT(GetEventManager().GetCountryEvents().GetCount(), 0);
    EXPECT_GT(GetEventManager().GetProvinceEvents().GetCount(), 0);
    for (const std::string& sLine : Lines(_LOG_ERROR_))
        EXPECT_EQ(sLine.find("Unknown"), std::string::npos) << sLine;
}
