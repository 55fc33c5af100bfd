// The tag change: the country of A carries B afterwards and the country of B carries A; the
// lists, the other countries' relations, the player and the computer players follow.
#include "smallworld.h"

#include "command/setcontrollercommand.h"
#include "country/alliance.h"
#include "country/cardinal.h"
#include "country/papacy.h"
#include "country/relation.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "ai/aiplayer.h"
#include "history/provincehistory.h"
#include "military/army.h"
#include "military/diplomacy.h"
#include "military/regiment.h"
#include "military/war.h"
#include "province/province.h"

#include <memory>

namespace
{
    class TagChangeTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("AAA = { }\nBBB = { }\nCCC = { }\n", 4);
            _a = Tag("AAA");
            _b = Tag("BBB");
            _c = Tag("CCC");
            _pX = &Country("AAA");
            _pY = &Country("BBB");
            StartSession(CSession::_MODE_HOST_);
        }

        CRelation& Relation(CCountry& from, const CCountryTag& to) { return *from.GetRelation(to.GetIndex()); }

        // Computer players for BBB and CCC, as the start of a game makes them.
        void StartComputerPlayers()
        {
            for (CCountry* pCountry : {_pY, &Country("CCC")})
            {
                CAIPlayer* pPlayer = new CAIPlayer(pCountry->GetTag());
                pCountry->SetAI(pPlayer);
                GetGameState().AddComputerPlayer(pPlayer);
                GetGameState().GetComputerPlayerQueue().AddTail(pPlayer);
            }
        }

        CCountryTag _a;
        CCountryTag _b;
        CCountryTag _c;
        CCountry* _pX = nullptr;    // carries A before the change
        CCountry* _pY = nullptr;    // carries B before the change
    };
}

TEST_F(TagChangeTest, CountriesSwapPlacesAndTags)
{
    // The caller may hand in the country's own tag.
    GetGameState().ChangeTag(_pX->GetTag(), _b);
    EXPECT_EQ(_pY, GetCountryDatabase()->Get(_a.GetIndex()));
    EXPECT_EQ(_pX, GetCountryDatabase()->Get(_b.GetIndex()));
    // The database's kept records follow the entries they stand for.
    EXPECT_EQ(_pY, PeekCountry(_a));
    EXPECT_EQ(_pX, PeekCountry(_b));
    for (int i = 0; i < GetCountryDatabase()->GetCount(); ++i)
        EXPECT_EQ(GetCountryDatabase()->GetEntry(i)->AsCountry(), GetCountryDatabase()->Get(i)) << i;
    EXPECT_EQ(_pY, GetGameState().GetCountry(_a.GetIndex()));
    EXPECT_EQ(_pX, GetGameState().GetCountry(_b.GetIndex()));
    EXPECT_EQ(_b, _pX->GetTag());
    EXPECT_EQ(_a, _pY->GetTag());
    // Not the player's country: nothing posted, no player moved.
    EXPECT_TRUE(Posted().IsEmpty());
    EXPECT_EQ(CCountryTag(), GetGameState().GetPlayerTag());
}

TEST_F(TagChangeTest, EveryRelationTowardsTheOldTagMovesToTheNewOne)
{
    CCountry& c = Country("CCC");
    auto pAlliance = std::make_shared<CAlliance>();
    pAlliance->Set(_a, _c, CDate("1450.1.1"));
    pAlliance->Activate();
    CWar war;
    CRelation& towardsA = Relation(c, _a);
    towardsA.SetValue(CFixedPoint(50));
    towardsA.SetWar(&war);
    towardsA.SetPermanentCasusBelli(true);
    towardsA.SetWarFlag(true);
    towardsA.SetTradeRefusal(true);
    towardsA.SetMilitaryAccess(true);
    Relation(c, _b).SetValue(CFixedPoint(-30));
    // The changing country's own records go with it.
    Relation(*_pX, _c).SetValue(CFixedPoint(20));

    GetGameState().ChangeTag(_a, _b);

    const CRelation& towardsB = Relation(c, _b);
    EXPECT_EQ(CFixedPoint(50), towardsB.GetValue());
    EXPECT_EQ(pAlliance, towardsB.GetAlliance());
    EXPECT_EQ(&war, towardsB.GetWar());
    EXPECT_TRUE(towardsB.GetPermanentCasusBelli());
    EXPECT_TRUE(towardsB.GetWarFlag());
    EXPECT_TRUE(towardsB.IsTradeRefused());
    EXPECT_TRUE(towardsB.GivesMilitaryAccess());
    const CRelation& reset = Relation(c, _a);
    EXPECT_EQ(CFixedPoint(0), reset.GetValue());
    EXPECT_FALSE(reset.HasAlliance());
    EXPECT_EQ(nullptr, reset.GetWar());
    EXPECT_FALSE(reset.IsTradeRefused());
    EXPECT_FALSE(reset.GetWarFlag());
    EXPECT_EQ(CFixedPoint(20), Relation(*_pX, _c).GetValue());
}

// An agreement names its sides by tag: saved after the change and read back, an alliance of A
// must link the country that now carries B, and one that named B before keeps naming B.
TEST_F(TagChangeTest, AgreementsNameTheNewTagAndSurviveASaveAndALoad)
{
    CDiplomacy& diplomacy = GetGameState().GetDiplomacy();
    auto pWithC = std::make_shared<CAlliance>();
    pWithC->Set(_c, _a, CDate("1450.1.1"));
    diplomacy.AddRelation(pWithC, false);
    pWithC->Activate();
    auto pOfB = std::make_shared<CAlliance>();
    pOfB->Set(_b, _c, CDate("1451.1.1"));
    diplomacy.AddRelation(pOfB, false);
    pOfB->Activate();

    GetGameState().ChangeTag(_a, _b);
    EXPECT_EQ(_c, pWithC->GetFirst());
    EXPECT_EQ(_b, pWithC->GetSecond());
    EXPECT_EQ(_b, pOfB->GetFirst());

    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_));
        writer.WriteTopLevel(diplomacy);
    }
    pWithC.reset();
    pOfB.reset();
    GetGameState().Reset();
    ASSERT_FALSE(Relation(Country("CCC"), _b).HasAlliance());
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("save"));
    reader.ReadObject(diplomacy);
    EXPECT_TRUE(reader.HasNoErrors());
    EXPECT_TRUE(Relation(Country("CCC"), _b).HasAlliance());
    EXPECT_TRUE(Relation(*_pX, _c).HasAlliance());
    EXPECT_FALSE(Relation(Country("CCC"), _a).HasAlliance());
    EXPECT_FALSE(Relation(*_pY, _c).HasAlliance());
}

TEST_F(TagChangeTest, ThePlayerMovesAndTheOtherCountryGetsANewComputerPlayer)
{
    GetGameState().SetController(_a, CGameState::_CONTROLLER_LOCAL_);
    ASSERT_EQ(_a, GetGameState().GetPlayerTag());
    StartComputerPlayers();
    CAIPlayer* pOtherPlayer = GetGameState().GetComputerPlayers()[1];

    GetGameState().ChangeTag(_a, _b);

    // Every machine learns of the move through the order; the controllers wait for it.
    ASSERT_EQ(1, Posted().GetCount());
    const auto* pOrder = dynamic_cast<const CSetControllerCommand*>(Posted().GetHead()->GetValue());
    ASSERT_NE(nullptr, pOrder);
    EXPECT_EQ(_b, pOrder->GetCountry());
    EXPECT_EQ(_a, pOrder->GetOther());
    EXPECT_EQ(_pSession->GetMachineId(), pOrder->GetMachineId());
    EXPECT_EQ(CGameState::_CONTROLLER_LOCAL_, GetGameState().GetController(_a));
    EXPECT_EQ(_b, GetGameState().GetPlayerTag());

    // B's computer player is replaced in its place by one for A, which leads Y.
    const std::vector<CAIPlayer*>& apPlayers = GetGameState().GetComputerPlayers();
    ASSERT_EQ(2u, apPlayers.size());
    EXPECT_EQ(_a.GetIndex(), apPlayers[0]->GetTag().GetIndex());
    EXPECT_EQ(_pY->GetAI(), apPlayers[0]);
    EXPECT_EQ(nullptr, _pX->GetAI());
    EXPECT_EQ(pOtherPlayer, apPlayers[1]);
    // The queue no longer holds the deleted player.
    CList<CAIPlayer*>& queue = GetGameState().GetComputerPlayerQueue();
    ASSERT_EQ(1, queue.GetCount());
    EXPECT_EQ(pOtherPlayer, queue.GetHead()->GetValue());
}

TEST_F(TagChangeTest, TheHandOverOrderPassesItsTestsWhileAnotherMachinesPlayerLeadsAThirdCountry)
{
    const std::int32_t iMachine = static_cast<std::int32_t>(_pSession->GetMachineId());
    GetGameState().AddPlayer(CPlayerRecord("Ann", iMachine, _a, true));
    GetGameState().AddPlayer(CPlayerRecord("Bob", iMachine + 1, _c, true));
    GetGameState().SetController(_a, CGameState::_CONTROLLER_LOCAL_);
    GetGameState().SetController(_c, CGameState::_CONTROLLER_REMOTE_);

    GetGameState().SetInPlay(true);
    GetGameState().ChangeTag(_a, _b);

    ASSERT_EQ(1, Posted().GetCount());
    CCommand* pOrder = Posted().GetHead()->GetValue();
    ASSERT_TRUE(pOrder->IsValid());
    // The host takes it from a client in the running game; the same machine's order to take
    // the other country of the change is none of the effect's.
    EXPECT_TRUE(IsSentForALedCountry(*pOrder, static_cast<std::uint32_t>(iMachine)));
    EXPECT_FALSE(IsSentForALedCountry(CSetControllerCommand(_a, _b, static_cast<std::uint32_t>(iMachine)),
                                      static_cast<std::uint32_t>(iMachine)));
    pOrder->Execute();
    EXPECT_EQ(_b, GetGameState().FindPlayer(iMachine).GetTag());
    EXPECT_EQ(CGameState::_CONTROLLER_LOCAL_, GetGameState().GetController(_b));
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, GetGameState().GetController(_a));
    EXPECT_EQ(_c, GetGameState().FindPlayer(iMachine + 1).GetTag());
}

TEST_F(TagChangeTest, WithoutAPlayerTheComputerPlayersStayWithTheirTags)
{
    GetGameState().SetController(_c, CGameState::_CONTROLLER_LOCAL_);
    StartComputerPlayers();
    CAIPlayer* pPlayerOfA = new CAIPlayer(_a);
    _pX->SetAI(pPlayerOfA);
    GetGameState().AddComputerPlayer(pPlayerOfA);
    const std::vector<CAIPlayer*> apBefore = GetGameState().GetComputerPlayers();
    CAIPlayer* pPlayerOfB = apBefore[0];
    GetGameState().ChangeTag(_a, _b);
    EXPECT_EQ(apBefore, GetGameState().GetComputerPlayers());
    // Each country is led by the computer player of the tag it carries now.
    EXPECT_EQ(pPlayerOfB, _pX->GetAI());
    EXPECT_EQ(pPlayerOfA, _pY->GetAI());
    EXPECT_EQ(_c, GetGameState().GetPlayerTag());
    EXPECT_TRUE(Posted().IsEmpty());
    // A human taking B later discards its computer player, and no country keeps it.
    GetGameState().DiscardComputerPlayer(pPlayerOfB);
    EXPECT_EQ(nullptr, _pX->GetAI());
    EXPECT_EQ(pPlayerOfA, _pY->GetAI());
}

// The computer players run on the host, and a client's player changes his tag there too: the
// host's player of the new tag must not lead his country, before or after his machine's order
// moves him.
TEST_F(TagChangeTest, AnotherMachinesPlayerMovesAndTheOtherCountryGetsANewComputerPlayer)
{
    const std::uint32_t iClient = _pSession->GetMachineId() + 1;
    GetGameState().AddPlayer(CPlayerRecord("Bea", static_cast<std::int32_t>(iClient), _a, true));
    GetGameState().SetController(_a, CGameState::_CONTROLLER_REMOTE_);
    // The host's computer players, for every country but A.
    GetGameState().StartAI();
    const std::vector<CAIPlayer*> apBefore = GetGameState().GetComputerPlayers();
    const auto OfTag = [](const CCountryTag& tag) {
        std::vector<CAIPlayer*> apOfTag;
        for (CAIPlayer* pPlayer : GetGameState().GetComputerPlayers())
            if (pPlayer->GetTag().GetIndex() == tag.GetIndex())
                apOfTag.push_back(pPlayer);
        return apOfTag;
    };
    ASSERT_EQ(1u, OfTag(_c).size());
    CAIPlayer* pOtherPlayer = OfTag(_c)[0];

    GetGameState().ChangeTag(_a, _b);

    // The move is the client's to post; the host's own player stays where he is.
    EXPECT_TRUE(Posted().IsEmpty());
    EXPECT_EQ(CCountryTag(), GetGameState().GetPlayerTag());
    const auto ExpectComputerPlayers = [&]() {
        EXPECT_EQ(apBefore.size(), GetGameState().GetComputerPlayers().size());
        EXPECT_TRUE(OfTag(_b).empty());
        ASSERT_EQ(1u, OfTag(_a).size());
        EXPECT_EQ(_pY->GetAI(), OfTag(_a)[0]);
        EXPECT_EQ(nullptr, _pX->GetAI());
        EXPECT_EQ((std::vector<CAIPlayer*>{pOtherPlayer}), OfTag(_c));
    };
    ExpectComputerPlayers();

    // The client's order arrives: the controllers follow and nobody else is made or dropped.
    GetGameState().SetInPlay(true);
    CSetControllerCommand order(_b, _a, iClient);
    ASSERT_TRUE(IsSentForALedCountry(order, iClient));
    order.Execute();
    EXPECT_EQ(CGameState::_CONTROLLER_REMOTE_, GetGameState().GetController(_b));
    EXPECT_EQ(CGameState::_CONTROLLER_COMPUTER_, GetGameState().GetController(_a));
    ExpectComputerPlayers();
}

TEST_F(TagChangeTest, TagsThatNameNoOtherCountryChangeNothing)
{
    Relation(Country("CCC"), _a).SetValue(CFixedPoint(50));
    for (const CCountryTag& to : {_a, CCountryTag(), CCountryTag("XXX", 0)})
    {
        GetGameState().ChangeTag(_a, to);
        EXPECT_EQ(_a, _pX->GetTag());
        EXPECT_EQ(_pX, GetGameState().GetCountry(_a.GetIndex()));
        EXPECT_EQ(CFixedPoint(50), Relation(Country("CCC"), _a).GetValue());
    }
}

namespace
{
    // The statements of a history node, as text.
    std::string NodeText(const CHistoryBlock& node)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            node.WriteMembers(writer);
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    // The date of the province's history block that holds the statement; year 0 when none.
    CDate DateOfBlockWith(CProvince& province, const std::string& sStatement)
    {
        if (!province.HasHistory())
            return CDate("x");
        for (const CHistoryBlock* pBlock : province.GetHistory()->GetChildren())
        {
            if (NodeText(*pBlock).find(sStatement) != std::string::npos)
                return pBlock->GetDate();
        }
        return CDate("x");
    }
}

TEST_F(TagChangeTest, EachCountryKeepsItsProvincesCoresAndUnitsUnderItsNewTag)
{
    CreateProvinceList(5);
    GetGameState().SetProvinces(GetProvinceList());
    GetGameState().SetDate(CDate("1460.1.1"));
    // X holds 1 (owned since 1450.3.1) and 2 (occupied by C), and occupies 4 of Y's since
    // 1458.6.1; Y holds 3 and 4. Both claim 3.
    Province(1).SetOwner(_a, CDate("1450.3.1"), true, false);
    Give(2, "AAA");
    Province(2).SetController(_c, CDate("1459.1.1"), false);
    Give(3, "BBB");
    Give(4, "BBB");
    Province(4).SetController(_a, CDate("1458.6.1"), true);
    Province(1).AddCore(_a, false);
    Province(3).AddCore(_a, false);
    Province(3).AddCore(_b, false);
    Province(2).SetDiscoveredBy(_a, true);
    Province(3).SetDiscoveredBy(_b, true);
    CArmy* pArmyX = new CArmy;
    pArmyX->AddSubUnit(new CRegiment);
    _pX->AddUnit(pArmyX);
    CArmy* pArmyY = new CArmy;
    _pY->AddUnit(pArmyY);

    GetGameState().ChangeTag(_a, _b);

    // No province went to the other country, whichever of the two changed first.
    EXPECT_EQ((std::vector<int>{1, 2}), _pX->GetOwnedProvinces());
    EXPECT_EQ((std::vector<int>{3, 4}), _pY->GetOwnedProvinces());
    struct SExpected { int iProvince; CCountryTag owner; CCountryTag controller; };
    for (const SExpected& e : {SExpected{1, _b, _b}, SExpected{2, _b, _c}, SExpected{3, _a, _a}, SExpected{4, _a, _b}})
    {
        EXPECT_EQ(e.owner, Province(e.iProvince).GetOwnerTag()) << e.iProvince;
        EXPECT_EQ(e.controller, Province(e.iProvince).GetControllerTag()) << e.iProvince;
    }
    EXPECT_TRUE(Province(1).IsCore(_b));
    EXPECT_TRUE(Province(3).IsCore(_a));
    EXPECT_TRUE(Province(3).IsCore(_b));
    EXPECT_FALSE(Province(2).IsCore(_b));
    EXPECT_TRUE(Province(2).IsDiscoveredBy(_b));
    EXPECT_TRUE(Province(3).IsDiscoveredBy(_a));
    EXPECT_EQ(_b, pArmyX->GetOwnerTag());
    EXPECT_EQ(_b, pArmyX->GetSubUnit(0)->GetOwner());
    EXPECT_EQ(_a, pArmyY->GetOwnerTag());

    // The history tells the new tag's rule from when the old tag's began.
    EXPECT_EQ(CDate("1450.3.1"), DateOfBlockWith(Province(1), "owner=\"BBB\""));
    EXPECT_EQ(CDate("1458.6.1"), DateOfBlockWith(Province(4), "controller=\"BBB\""));
    EXPECT_EQ(CDate("1460.1.1"), DateOfBlockWith(Province(1), "add_core=\"BBB\""));

    for (CCountry* pCountry : {_pX, _pY})
        pCountry->GetUnits().Clear();
    delete pArmyX;
    delete pArmyY;
}

TEST_F(TagChangeTest, CardinalsAndTheCuriaFollowTheirCountryWithoutCountingAChange)
{
    CPapacy& papacy = GetGameState().GetPapacy();
    papacy.Clear();
    Reader("papacy.txt", "controller = AAA\n"
                         "cardinal = { name = \"A1\" location = 1 controller = AAA }\n"
                         "cardinal = { name = \"A2\" location = 1 controller = AAA }\n"
                         "cardinal = { name = \"B1\" location = 2 controller = BBB }\n"
                         "cardinal = { name = \"C1\" location = 3 controller = CCC }\n")
        ->ReadObject(papacy);

    GetGameState().ChangeTag(_a, _b);

    std::vector<std::string> asControllers;
    for (const CCardinal* pCardinal : papacy.GetCardinals())
    {
        asControllers.push_back(pCardinal->GetController().GetText().ToStdString());
        EXPECT_EQ(0, pCardinal->GetChangeCount()) << pCardinal->GetName().ToStdString();
    }
    EXPECT_EQ((std::vector<std::string>{"BBB", "BBB", "AAA", "CCC"}), asControllers);
    EXPECT_EQ(_b.GetIndex(), papacy.GetController().GetIndex());
    // The country that carried A controls its cardinals and the curia under B.
    EXPECT_EQ(_b.GetIndex(), _pX->GetTag().GetIndex());
    papacy.Clear();
}

// The record that lets a player's follow-up to a tag change through goes with a save, so a game
// saved between the change and its follow-up takes the follow-up after the load. A save
// without the record (an older one) loads with none, and one naming no country is logged and
// skipped.
TEST_F(TagChangeTest, TheRecordThatAdmitsTheFollowUpGoesWithASave)
{
    CGameState& state = GetGameState();
    state.SetDate(CDate("1460.1.1"));
    state.ChangeTag(_a, _b);
    state.ChangeTag(_c, _a);
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        writer.WriteTopLevel(state);
    }
    const std::string sSave(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    const std::string sRecord = "change_tag={\n    from=\"AAA\"\n    to=\"BBB\"\n}\n";
    ASSERT_NE(std::string::npos, sSave.find(sRecord)) << sSave;
    std::string sOlder = sSave;
    sOlder.erase(sOlder.find(sRecord), sRecord.size());
    sOlder.erase(sOlder.find("change_tag={"), sRecord.size());
    std::string sUnknown = sSave;
    sUnknown.replace(sUnknown.find("from=\"AAA\""), 10, "from=\"QQQ\"");
    const struct
    {
        const char* _pCase;
        std::string _sText;
        bool _bFirst;       // AAA to BBB is recorded
        bool _bSecond;      // CCC to AAA
        bool _bLogged;
    } aCases[] = {
        {"as saved", sSave, true, true, false},
        {"an older save without the record", sOlder, false, false, false},
        {"a record naming no country", sUnknown, false, true, true},
    };
    for (const auto& item : aCases)
    {
        _pLog->Clear();
        state.Reset();
        ASSERT_FALSE(state.IsTagMove(_a, _b));
        CByteBuffer bytes;
        bytes.Append(item._sText.data(), static_cast<std::uint32_t>(item._sText.size()));
        ASSERT_TRUE(state.LoadFromBuffer(bytes)) << item._pCase;
        EXPECT_EQ(item._bFirst, state.IsTagMove(_a, _b)) << item._pCase;
        EXPECT_EQ(item._bSecond, state.IsTagMove(_c, _a)) << item._pCase;
        EXPECT_FALSE(state.IsTagMove(_b, _a)) << item._pCase;
        EXPECT_EQ(item._bLogged,
                  Logged(_LOG_ERROR_).find("change_tag without two countries, skipped") != std::string::npos)
            << item._pCase << "\n" << Logged(_LOG_ERROR_);
    }
}
