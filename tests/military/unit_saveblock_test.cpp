// The save blocks of regiments, ships, armies and navies: key order, what is left out, what a
// read block restores, and the armies a navy carries inside its own block.
#include "gamestate/smallworld.h"

#include "country/countrytest.h"

#include "country/leader.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/idregistry.h"
#include "gamestate/personids.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "province/province.h"

#include <memory>
#include <string>

namespace
{
    // The statements without layout: no indentation, no carriage returns.
    std::string Compact(const std::string& sText)
    {
        // Only spaces at the start of a line and carriage returns are dropped. Spaces inside a
        // line stay, so names like "Northern Army" survive, and so does the one before the closing
        // brace in "path={4 5 }". A leading tab would be kept.
        std::string sOut;
        bool bLineStart = true;
        for (char c : sText)
        {
            // Skipping leaves bLineStart as it was, so a whole run of leading spaces disappears,
            // not just the first one.
            if (c == '\r' || (bLineStart && c == ' '))
                continue;
            sOut.push_back(c);
            bLineStart = c == '\n';
        }
        return sOut;
    }

    class UnitSaveBlock : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            // The tests lean on the 6: province 5 is the last one that resolves, and 6 is already
            // outside the list. Changing the number shifts the border cases in
            // SubUnitValuesFromASave and ProvinceIdsOutsideTheListAreDropped.
            MakeWorld("AAA = { }\nBBB = { }\n", 6);
            _pKnights = AddUnitType("knights", 1);
            _pCarrack = AddUnitType("carrack", 2);
        }

        // Reads a bare list of members, without braces around them, which is the form
        // WriteMembersText gives. The object keeps whatever it held before for keys the text does
        // not mention, so a test can set values first and see which ones the read touches.
        template <typename T>
        void ReadInto(T& object, const std::string& sText)
        {
            CTextSource source(sText);
            object.Read(*source);
        }

        // The caller must give the result an owner, either a unique_ptr or an army through
        // AddSubUnit. Home is fixed at province 2 and the type at "knights", which is where
        // "home=2" and "type=\"knights\"" in the expected texts come from. Numbers must differ
        // between regiments alive together, because each registers under id type 40.
        CRegiment* MakeRegiment(std::uint32_t iNumber, const char* pName)
        {
            CRegiment* pRegiment = new CRegiment();
            pRegiment->Register(CId(40, iNumber), CString());
            pRegiment->SetName(pName);
            pRegiment->SetHome(&Province(2));
            pRegiment->SetUnitType(_pKnights);
            return pRegiment;
        }

        CUnitType* _pKnights = nullptr;
        CUnitType* _pCarrack = nullptr;
    };
}

TEST_F(UnitSaveBlock, ARegimentWritesItsKeysInOrder)
{
    // The double quotes in the name are deliberate: inside a quoted value they would end it early,
    // so the writer is expected to turn them into single ones. Raw values are thousandths, so 2500
    // is written as 2.500000 and 750 as 0.750000.
    std::unique_ptr<CRegiment> pRegiment(MakeRegiment(12, "1st \"Guard\""));
    pRegiment->SetMorale(CFixedPoint::FromRaw(2500));
    pRegiment->SetStrength(CFixedPoint::FromRaw(750));
    EXPECT_EQ("id={\nid=12\nidtype=40\n}\n"
              "name=\"1st 'Guard'\"\nhome=2\ntype=\"knights\"\nmorale=2.500000\nstrength=0.750000\n",
              Compact(WriteMembersText(*pRegiment)));
    // The exact text above has no mercenary key, so the key is written only when the flag is set,
    // directly after strength.
    pRegiment->SetMercenary(true);
    EXPECT_NE(std::string::npos, Compact(WriteMembersText(*pRegiment)).find("strength=0.750000\nmercenary=yes\n"));
}

TEST_F(UnitSaveBlock, ASubUnitReadsBackAndRegisters)
{
    std::string sText;
    {
        // The first ship lives only in this inner scope. It is gone before the second one reads
        // the same id, so the lookup of (40, 3) below can find only the ship that was read.
        std::unique_ptr<CShip> pShip(new CShip());
        pShip->Register(CId(40, 3), CString());
        pShip->SetName("Swan");
        pShip->SetHome(&Province(4));
        pShip->SetUnitType(_pCarrack);
        pShip->SetStrength(CFixedPoint::FromRaw(333));
        pShip->SetMercenary(true);
        sText = WriteMembersText(*pShip);
    }
    CShip ship;
    ReadInto(ship, sText);
    EXPECT_EQ(sText, WriteMembersText(ship));
    EXPECT_EQ(&ship, FindIdObject(CId(40, 3)));
    EXPECT_EQ(&Province(4), ship.GetHome());
    EXPECT_EQ(_pCarrack, ship.GetUnitType());
    EXPECT_TRUE(ship.IsMercenary());
    EXPECT_TRUE(ship.GetName() == CString("Swan"));
    // A subunit has a name of its own beside the one in its CIdObject base. The name key fills the
    // first and leaves the registered one empty.
    EXPECT_TRUE(ship.CIdObject::GetName().IsEmpty());
}

// Strength is held between 0 and 1, so 1.5 becomes 1000 and -0.2 becomes 0. Morale has only the
// lower limit: -1 becomes 0 while 4.25 stays 4250. A type name that is not found gives the type
// called "---", the same one a regiment has when the key is absent.
TEST_F(UnitSaveBlock, SubUnitValuesFromASave)
{
    struct SCase
    {
        const char* _pText;
        const char* _pType;
        int _iStrength;     // raw thousandths
        int _iMorale;
        bool _bMercenary;
        int _iHome;         // -1: no home
    };
    const SCase aCases[] = {
        {"type = \"knights\"", "knights", 1000, 1000, true, 1},
        {"type = \"no_such_type\"", "---", 1000, 1000, true, 1},
        {"type = \"KNIGHTS\"", "---", 1000, 1000, true, 1},          // names are exact
        {"mercenary = no", "---", 1000, 1000, false, 1},
        {"mercenary = yes", "---", 1000, 1000, true, 1},
        {"strength = 1.5 morale = -1", "---", 1000, 0, true, 1},
        {"strength = -0.2 morale = 4.25", "---", 0, 4250, true, 1},
        {"home = 5", "---", 1000, 1000, true, 5},
        {"home = 0", "---", 1000, 1000, true, -1},
        {"home = 6", "---", 1000, 1000, true, -1},                  // beyond the province list
        {"home = -3", "---", 1000, 1000, true, -1},
    };
    for (const SCase& c : aCases)
    {
        CRegiment regiment;
        // Both starting values differ from those of a new regiment. Cases without a mercenary or
        // home key must therefore still show true and province 1, which proves that reading does
        // not reset them. A home that does not resolve is different: it clears province 1 instead
        // of keeping it.
        regiment.SetMercenary(true);
        regiment.SetHome(&Province(1));
        ReadInto(regiment, c._pText);
        EXPECT_EQ(CString(c._pType), regiment.GetUnitType()->GetUnitName()) << c._pText;
        EXPECT_EQ(CFixedPoint::FromRaw(c._iStrength), regiment.GetStrength()) << c._pText;
        EXPECT_EQ(CFixedPoint::FromRaw(c._iMorale), regiment.GetMorale()) << c._pText;
        EXPECT_EQ(c._bMercenary, regiment.IsMercenary()) << c._pText;
        EXPECT_EQ(c._iHome < 0 ? nullptr : &Province(c._iHome), regiment.GetHome()) << c._pText;
    }
}

// Some keys are written even when nothing is set: movement_progress, the empty path, target and
// staging_province, the last two as 0. Leader, previous, arrow_state, retreat and invasion appear
// only once they have a value, which the second half shows by setting them all.
TEST_F(UnitSaveBlock, AnArmyWritesItsKeysInOrderAndLeavesOutWhatIsNotThere)
{
    CLeader leader;
    leader.Register(CId(38, 5), CString());
    CArmy army;
    army.Register(CId(40, 20), CString());
    army.SetName("Northern Army");
    army.SetLocation(&Province(3));
    army.AddSubUnit(MakeRegiment(21, "First"));
    const std::string sPlain = Compact(WriteMembersText(army));
    EXPECT_EQ("id={\nid=20\nidtype=40\n}\nname=\"Northern Army\"\nmovement_progress=0.000000\n"
              "path={}\nlocation=3\n"
              "regiment={\nid={\nid=21\nidtype=40\n}\nname=\"First\"\n"
              "home=2\ntype=\"knights\"\nmorale=1.000000\nstrength=1.000000\n}\n"
              "target=0\nstaging_province=0\n",
              sPlain);

    army.SetLeader(&leader);
    army.SetPrevious(&Province(1));
    army.SetArrowState(40);
    army.GetPath().AddTail(4);
    army.GetPath().AddTail(5);
    army.SetRetreat(true);
    army.SetInvasion(true);
    army.SetTarget(5);
    army.SetStagingProvince(4);
    const std::string sFull = Compact(WriteMembersText(army));
    // Only the parts that changed are searched for, since the regiment block was compared in full
    // above. The two fragments also fix the places of the flags: retreat stands before the first
    // regiment, invasion after the last one's closing brace.
    EXPECT_NE(std::string::npos, sFull.find("name=\"Northern Army\"\nleader={\nid=5\nidtype=38\n}\n"
                                            "previous=1\nmovement_progress=0.000000\narrow_state=40\n"
                                            "path={4 5 }\nlocation=3\nretreat=yes\nregiment={"))
        << sFull;
    EXPECT_NE(std::string::npos, sFull.find("}\ninvasion=yes\ntarget=5\nstaging_province=4\n")) << sFull;
}

TEST_F(UnitSaveBlock, AnArmyReadsBackWithItsLeaderRegimentsAndPlace)
{
    // The leader must outlive both armies and be registered before the read, because an army's
    // block holds only the leader's id and the read looks it up.
    CLeader leader;
    leader.Register(CId(38, 5), CString());
    std::string sText;
    {
        CArmy army;
        army.Register(CId(40, 20), CString());
        army.SetOwnerTag(Tag("AAA"));
        army.SetName("Northern Army");
        army.SetLeader(&leader);
        army.SetLocation(&Province(3));
        army.SetPrevious(&Province(2));
        army.SetMovementProgress(CFixedPoint::FromRaw(12345));
        army.SetArrowState(7);
        army.GetPath().AddTail(4);
        army.SetTarget(5);
        army.AddSubUnit(MakeRegiment(21, "First"));
        army.AddSubUnit(MakeRegiment(22, "Second"));
        sText = WriteMembersText(army);
    }
    // The destroyed army let go of its leader.
    EXPECT_EQ(nullptr, leader.GetUnit());

    CArmy army;
    // The block has no key for the owner, so the tag has to be set before reading. The regiments
    // created by the read take it from the army, as the check on the second regiment shows.
    army.SetOwnerTag(Tag("AAA"));
    ReadInto(army, sText);
    EXPECT_EQ(sText, WriteMembersText(army));
    EXPECT_EQ(&army, FindIdObject(CId(40, 20)));
    EXPECT_EQ(&leader, army.GetLeader());
    EXPECT_EQ(&army, leader.GetUnit());
    EXPECT_EQ(&Province(3), army.GetLocation());
    // Reading the location also enters the army into the province's own unit list. A count of
    // exactly 1 means that the destroyed army has left the list and the new one was added once,
    // not twice.
    EXPECT_NE(nullptr, Province(3).GetUnits().Find(&army));
    EXPECT_EQ(1, Province(3).GetUnits().GetCount());
    EXPECT_EQ(&Province(2), army.GetPrevious());
    ASSERT_EQ(2, army.GetNumSubUnits());
    EXPECT_EQ(&army, army.GetSubUnit(1)->GetUnit());
    EXPECT_EQ(Tag("AAA"), army.GetSubUnit(1)->GetOwner());
    EXPECT_EQ(army.GetSubUnit(0), FindIdObject(CId(40, 21)));
    EXPECT_TRUE(army.GetSubUnit(0)->IsRegiment());
}

TEST_F(UnitSaveBlock, SettingTheSameLeaderAgainKeepsBothLinks)
{
    CLeader leader;
    leader.Register(CId(38, 6), CString());
    CArmy army;
    army.SetLeader(&leader);
    // Giving up the old leader clears that leader's link to the army. When old and new are the
    // same object, that must not leave the leader without a unit.
    army.SetLeader(&leader);
    EXPECT_EQ(&leader, army.GetLeader());
    EXPECT_EQ(&army, leader.GetUnit());
    army.SetLeader(nullptr);
    // An army without a leader answers with the null leader object, not with a null pointer,
    // whereas the leader's own link does go back to nullptr.
    EXPECT_EQ(GetNullLeader(), army.GetLeader());
    EXPECT_EQ(nullptr, leader.GetUnit());
}

TEST_F(UnitSaveBlock, ALeaderThatDoesNotResolveLeavesTheNullLeader)
{
    CRegiment notALeader;
    // A regiment is registered under the id type the leaders here use, so id 9 is found but the
    // object behind it is no CLeader. Finding an id is not enough; the object's class has to be
    // checked before it is taken as a leader.
    notALeader.Register(CId(38, 9), CString());
    const char* const apTexts[] = {
        "leader = { id = 77 idtype = 38 }",     // nobody has it
        "leader = { id = 9 idtype = 38 }",      // not a leader
        "leader = { }",
    };
    for (const char* pText : apTexts)
    {
        CArmy army;
        ReadInto(army, pText);
        EXPECT_FALSE(army.HasLeader()) << pText;
        EXPECT_EQ(GetNullLeader(), army.GetLeader()) << pText;
    }
}

TEST_F(UnitSaveBlock, ProvinceIdsOutsideTheListAreDropped)
{
    CArmy army;
    // In the path, -4, 6 and 700 are outside the list and the nested block is skipped together
    // with its 3, so 1 and 2 remain in that order. Target 6 falls back to 0, while staging
    // province 5 is the last valid id and is kept.
    ReadInto(army, "previous = 99\nlocation = 6\npath = { 1 -4 6 2 { 3 } 700 }\ntarget = 6\nstaging_province = 5\n");
    EXPECT_EQ(nullptr, army.GetPrevious());
    EXPECT_EQ(nullptr, army.GetLocation());
    ASSERT_EQ(2, army.GetPath().GetCount());
    EXPECT_EQ(1, army.GetPath().GetHead()->GetValue());
    EXPECT_EQ(2, army.GetPath().GetTail()->GetValue());
    EXPECT_EQ(0, army.GetTarget());
    EXPECT_EQ(5, army.GetStagingProvince());
    EXPECT_FALSE(Lines(_LOG_ERROR_).empty());
}

TEST_F(UnitSaveBlock, ASubUnitKeyWithoutABlockAddsNothing)
{
    CArmy army;
    // The plain value 5 is no block and makes no regiment, but it must not stop the read either:
    // the real regiment block and the name after it still arrive.
    ReadInto(army, "regiment = 5\nregiment = { name = \"Foot\" }\nname = \"After\"\n");
    ASSERT_EQ(1, army.GetNumSubUnits());
    EXPECT_EQ(CString("Foot"), army.GetSubUnit(0)->GetName());
    EXPECT_EQ(CString("After"), army.GetName());
}

TEST_F(UnitSaveBlock, ACarriedArmyIsWrittenInsideItsNavyAndComesBackAboard)
{
    CCountry& owner = Country("AAA");
    std::string sText;
    {
        CNavy navy;
        navy.Register(CId(40, 30), CString());
        owner.AddUnit(&navy);
        navy.SetName("Fleet");
        navy.SetLocation(&Province(4));
        CShip* pShip = new CShip();
        pShip->SetUnitType(_pCarrack);
        navy.AddSubUnit(pShip);
        CArmy army;
        army.Register(CId(40, 31), CString());
        owner.AddUnit(&army);
        army.SetName("Landing Party");
        army.SetLocation(&Province(4));
        army.AddSubUnit(MakeRegiment(32, "Marines"));
        navy.LoadArmy(&army);
        navy.SetMonthsAtSea(2);
        sText = Compact(WriteMembersText(navy));
        // Both units live on the stack of this scope, so they are taken out of the country before
        // it ends.
        owner.RemoveUnit(&army);
        owner.RemoveUnit(&navy);
    }
    EXPECT_NE(std::string::npos, sText.find("\narmy={\nid={\nid=31\n")) << sText;
    EXPECT_NE(std::string::npos, sText.find("name=\"Landing Party\"\n")) << sText;
    // The first closing brace ends the army's block, so this also shows that at_sea follows as a
    // key of the navy and not of the army.
    EXPECT_NE(std::string::npos, sText.find("staging_province=0\n}\nat_sea=2\n")) << sText;

    auto pNavy = std::make_unique<CNavy>();
    // The tag must be there before the read, because the carried army joins the country that this
    // tag names while the block is being read. The navy itself is added by hand only afterwards,
    // which is why the army heads the country's list.
    pNavy->SetOwnerTag(Tag("AAA"));
    ReadInto(*pNavy, sText);
    owner.AddUnit(pNavy.get());
    EXPECT_EQ(sText, Compact(WriteMembersText(*pNavy)));
    ASSERT_EQ(1, pNavy->GetTransportedArmies().GetCount());
    CArmy* pArmy = pNavy->GetTransportedArmies().GetHead()->GetValue();
    EXPECT_EQ(pNavy.get(), pArmy->GetTransport());
    EXPECT_EQ(pArmy, FindIdObject(CId(40, 31)));
    EXPECT_EQ(Tag("AAA"), pArmy->GetOwnerTag());
    EXPECT_EQ(&Province(4), pArmy->GetLocation());
    EXPECT_EQ(1, pArmy->GetNumSubUnits());
    EXPECT_EQ(2, pNavy->GetMonthsAtSea());
    // The army is the country's once, and the navy is listed after it.
    EXPECT_EQ(2, owner.GetUnits().GetCount());
    EXPECT_EQ(pArmy, owner.GetUnits().GetHead()->GetValue());

    owner.RemoveUnit(pArmy);
    owner.RemoveUnit(pNavy.get());
    // The read created this army, and the test has to delete it. It goes before the navy, so that
    // its departure from the navy's list of carried armies can be observed.
    delete pArmy;
    EXPECT_TRUE(pNavy->GetTransportedArmies().IsEmpty());
}

TEST_F(UnitSaveBlock, ACarriedArmyWithoutACountryIsDropped)
{
    CNavy navy;
    ReadInto(navy, "location = 4\narmy = { id = { id = 50 idtype = 40 } name = \"Lost\" location = 4 }\nat_sea = 1\n");
    EXPECT_TRUE(navy.GetTransportedArmies().IsEmpty());
    EXPECT_EQ(nullptr, FindIdObject(CId(40, 50)));
    // The one unit left in province 4 is the navy. The navy was given no owner tag here, so the
    // army in its block finds no country and is removed entirely, from the province and from the
    // id lookup too, while at_sea after it is still read.
    EXPECT_EQ(1, Province(4).GetUnits().GetCount());
    EXPECT_EQ(1, navy.GetMonthsAtSea());
    EXPECT_FALSE(Lines(_LOG_ERROR_).empty());
}
