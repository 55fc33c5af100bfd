// The recruitment order: its fields travel whole, the pirates and the natives pass every
// test, and an ordinary country needs a unit type and a province that has an owner.
#include "gamestate/smallworld.h"

#include "command/buildunitcommand.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"

namespace
{
    class BuildUnit : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            _pType = AddUnitType("western_medieval_infantry", 1);
        }

        CUnitType* _pType = nullptr;
    };
}

TEST_F(BuildUnit, FieldsTravelWholeAndANonPositiveMercenaryIsRecruitment)
{
    CBuildUnitCommand command(Tag("SWE"), _pType, 2, CId(4712, 7), CId(4712, 8), 0);
    EXPECT_EQ(-1, command.GetMercenary());
    std::unique_ptr<CCommand> pRead = RoundTrip(command);
    ASSERT_NE(nullptr, pRead);
    auto& read = static_cast<CBuildUnitCommand&>(*pRead);
    EXPECT_EQ(Tag("SWE"), read.GetCountry());
    EXPECT_EQ(_pType, read.GetUnitType());
    EXPECT_EQ(2, read.GetProvince());
    EXPECT_EQ(CId(4712, 7), read.GetRegimentId());
    EXPECT_EQ(CId(4712, 8), read.GetUnitId());
    EXPECT_EQ(-1, read.GetMercenary());
    EXPECT_EQ(5, CBuildUnitCommand(Tag("SWE"), _pType, 2, CId(), CId(), 5).GetMercenary());

    const std::string sText = TextOf(command);
    EXPECT_LT(sText.find("identity="), sText.find("country=\"SWE\"")) << sText;
    EXPECT_LT(sText.find("country="), sText.find("unit=\"western_medieval_infantry\"")) << sText;
    EXPECT_LT(sText.find("regiment="), sText.find("mercenary=-1")) << sText;
}

TEST_F(BuildUnit, ValidityFollowsTheCountryTheTypeAndTheProvincesOwner)
{
    GetProvinceList()[2]->SetOwner(Tag("SWE"), CDate(), false, true);
    const struct { const char* pCountry; bool bType; std::int32_t iProvince; bool bValid; } aCases[] = {
        {"PIR", false, -1, true},   // the pseudo-countries pass every test
        {"NAT", false, 99, true},
        {"SWE", true, 2, true},
        {"SWE", false, 2, false},   // no unit type
        {"SWE", true, -1, false},
        {"SWE", true, 1, false},    // nobody owns the province
        {"SWE", true, 4, false},    // no such province
        {"DAN", true, -7, false},
    };
    for (const auto& item : aCases)
    {
        CBuildUnitCommand command(Tag(item.pCountry), item.bType ? _pType : nullptr, item.iProvince, CId(), CId(), 0);
        EXPECT_EQ(item.bValid, command.IsValid()) << item.pCountry << " " << item.iProvince;
    }
}

TEST_F(BuildUnit, ATypeNameThatNamesNoTypeReadsAsNoneAndIsDropped)
{
    GetProvinceList()[2]->SetOwner(Tag("SWE"), CDate(), false, true);
    std::unique_ptr<CCommand> pRead =
        ReadText("buildunit={\n country=\"SWE\"\n province=2\n unit=\"no_such_unit\"\n mercenary=-1\n}\n");
    ASSERT_NE(nullptr, pRead);
    EXPECT_EQ(nullptr, static_cast<CBuildUnitCommand&>(*pRead).GetUnitType());
    EXPECT_FALSE(pRead->IsValid());
}
