// The move order: its written form (own keys before the base keys), and the validity that
// holds while there is no path search: a unit that exists and a province of the game.
#include "gamestate/smallworld.h"

#include "command/moveordercommand.h"
#include "military/army.h"

namespace
{
    class MoveOrder : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            _pArmy = new CArmy();
            _pArmy->Register(CId(4713, 12), CString());
            _pArmy->PlaceModel(GetProvinceList()[1]);
        }
        void TearDown() override
        {
            delete _pArmy;
            CSmallWorldTest::TearDown();
        }

        CArmy* _pArmy = nullptr;
    };
}

TEST_F(MoveOrder, WritesUnitProvinceLocationAndClearBeforeTheBaseKeys)
{
    CMoveOrderCommand command(_pArmy, 3, true);
    EXPECT_EQ(1, command.GetOrigin());
    const std::string sText = TextOf(command);
    const char* const apOrder[] = {"unit={", "id=12", "idtype=4713", "province=3", "location=1", "clear=yes",
                                   "tickstamp=", "istargetasynchronous=", "identity="};
    std::size_t iLast = 0;
    for (const char* pKey : apOrder)
    {
        const std::size_t iAt = sText.find(pKey);
        ASSERT_NE(std::string::npos, iAt) << pKey << "\n" << sText;
        EXPECT_LE(iLast, iAt) << pKey << "\n" << sText;
        iLast = iAt;
    }
    // A clear flag that is not set is not written.
    EXPECT_EQ(std::string::npos, TextOf(CMoveOrderCommand(_pArmy, 3, false)).find("clear"));
}

TEST_F(MoveOrder, AReadOrderFindsItsUnitOnlyAtTheFirstLookUp)
{
    std::unique_ptr<CCommand> pRead = RoundTrip(CMoveOrderCommand(_pArmy, 2, true));
    ASSERT_NE(nullptr, pRead);
    auto& order = static_cast<CMoveOrderCommand&>(*pRead);
    EXPECT_EQ(CId(4713, 12), order.GetUnit().GetId());
    EXPECT_EQ(nullptr, order.GetUnit().GetCached());
    EXPECT_EQ(2, order.GetTarget());
    EXPECT_EQ(1, order.GetOrigin());
    EXPECT_TRUE(order.IsClear());
    EXPECT_TRUE(order.IsValid());
    EXPECT_EQ(_pArmy, order.GetUnit().GetCached());
    // Executing changes nothing the order could break while there is no route to give.
    order.Execute();
    EXPECT_EQ(GetProvinceList()[1], _pArmy->GetLocation());
}

TEST_F(MoveOrder, IsInvalidWithoutItsUnitOrWithATargetThatIsNoProvince)
{
    const struct { std::int32_t iTarget; bool bValid; } aCases[] = {{0, false}, {-1, false}, {4, false}, {1000000, false},
                                                                    {3, true}, {1, true}};
    for (const auto& item : aCases)
        EXPECT_EQ(item.bValid, CMoveOrderCommand(_pArmy, item.iTarget, false).IsValid()) << item.iTarget;

    CMoveOrderCommand orphan(_pArmy, 3, false);
    delete _pArmy;
    _pArmy = nullptr;
    EXPECT_FALSE(orphan.IsValid());
    orphan.Execute();
}

TEST_F(MoveOrder, AProvinceThatIsNoNumberReadsAsZeroAndTheOrderIsDropped)
{
    std::unique_ptr<CCommand> pRead =
        ReadText("move_order={\n unit={ id=12 idtype=4713 }\n province=abc\n location=1\n clear=no\n}\n");
    ASSERT_NE(nullptr, pRead);
    auto& order = static_cast<CMoveOrderCommand&>(*pRead);
    EXPECT_EQ(0, order.GetTarget());
    EXPECT_FALSE(order.IsClear());
    EXPECT_FALSE(order.IsValid());
}
