// The unit windows and the go-to box on the small world: what they show, which orders they
// post (and only those), how they follow units that change or go between frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command/assignleadercommand.h"
#include "command/attacknativescommand.h"
#include "command/createunitcommand.h"
#include "command/disbandunitcommand.h"
#include "command/renameunitcommand.h"
#include "command/transfersubunitcommand.h"
#include "country/countrytest.h"
#include "country/leader.h"
#include "gui/checkbox.h"
#include "gui/enginebutton.h"
#include "gui/guieditbox.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/textbox.h"
#include "map/provincetemplate.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "military/ship.h"
#include "panelharness.h"
#include "panels/gotobox.h"
#include "panels/leaderselectionpanel.h"
#include "panels/reorgwindow.h"
#include "panels/singleunitpanel.h"
#include "panels/unitpanel.h"
#include "panels/unitwindowhost.h"
#include "foundation/idregistry.h"
#include "shell/key.h"

namespace unitwindowstest
{
// The province names serve the go-to tests: 1, 2, 4 and 5 begin with the same three letters in
// mixed case, 6 and 7 with bytes above the ASCII range. A hex escape runs on over hex digits, so a
// name whose next letter is a to f would need its literal split there.
const char* const UNIT_TEXTS = "NO_LEADER;Nobody;x\n"
                          "LOAD_CAPACITY_LABEL;Transports $NUM$;x\n"
                          "CONFIRM_DISBAND_DESC;Disband $NAME$?;x\n"
                          "PROV1;Paris;x\nPROV2;parma;x\nPROV3;Uppsala;x\nPROV4;PARTILLE;x\nPROV5;Paris Nord;x\n"
                          "PROV6;\xC5land;x\nPROV7;\xE5s;x\nPROV8;Bergen;x\n";

// The screen the windows see: the harness's manager and scene, the test's session, the
// dialogs kept, the camera's moves and the selection's changes recorded.
class CRecordingScreen : public CNullGameIdler
{
public:
    CSession* GetSession() override { return _pSession; }
    CGuiManager* GetGuiManager() const override { return _pManager; }
    CScene* GetScene() override { return _pScene; }
    // Takes ownership of the raw pointer; the dialog lives until Poll drops it or the list is
    // cleared.
    void AddDialog(CIdlerDialog* pDialog) override { _apDialogs.emplace_back(pDialog); }
    void CenterOnProvince(CProvince* pProvince) override { _aiCentred.push_back(pProvince->GetId()); }

    // Asks each dialog once whether it goes on and keeps those that say yes. The others are
    // destroyed when the list is replaced, so a pointer to a finished dialog must not be used
    // after this. A dialog must not add another from its Update, as that would change the list
    // under the loop.
    void Poll()
    {
        std::vector<std::unique_ptr<CIdlerDialog>> apKept;
        for (std::unique_ptr<CIdlerDialog>& pDialog : _apDialogs)
            if (pDialog->Update())
                apKept.push_back(std::move(pDialog));
        _apDialogs = std::move(apKept);
    }

    // Borrowed from the fixture, null until its SetUp fills them in.
    CSession* _pSession = nullptr;
    CGuiManager* _pManager = nullptr;
    CScene* _pScene = nullptr;
    std::vector<std::unique_ptr<CIdlerDialog>> _apDialogs;
    std::vector<int> _aiCentred;
    // The selection as the windows changed it.
    std::vector<CUnit*> _apSelected;
    int _iDeselectAll = 0;
    std::vector<CSelectable*> _apDeselected;
    int _iReorgOpened = 0;
    int _iReorgClosed = 0;
    int _iTabRebuilds = 0;
    // What the host answers for the size of the selection. Tests set it by hand, as the recorded
    // selections do not change it.
    int _iSelectionCount = 1;
};

// Passes what a window asks for on to the recording screen. The hosts hold no state of their own,
// so the records of several windows and of cloned hosts come together in one place.
class CTestUnitHost : public CUnitWindowHost
{
public:
    explicit CTestUnitHost(CRecordingScreen& screen) : _Screen(screen) {}
    CGameIdler& GetScreen() override { return _Screen; }
    void QueueDeselect(CSelectable* pObject) override
    {
        // A null object stands for dropping the whole selection and is counted apart from single
        // units.
        if (pObject == nullptr)
            ++_Screen._iDeselectAll;
        else
            _Screen._apDeselected.push_back(pObject);
    }
    bool Select(CUnit* pUnit) override
    {
        _Screen._apSelected.push_back(pUnit);
        return true;
    }
    int GetSelectionCount() const override { return _Screen._iSelectionCount; }
    void OpenReorgWindow() override { ++_Screen._iReorgOpened; }
    void CloseReorgWindow() override { ++_Screen._iReorgClosed; }
    void RequestTabRebuild() override { ++_Screen._iTabRebuilds; }
    std::unique_ptr<CUnitWindowHost> Clone() const override { return std::make_unique<CTestUnitHost>(_Screen); }

private:
    CRecordingScreen& _Screen;
};

// The unit windows' and the go-to box's interface files, besides the panel's.
const std::vector<std::pair<std::string, std::string>>& UnitGuiFiles()
{
    // Read once, at the first call, and kept for the tests that follow in the same process.
    static const std::vector<std::pair<std::string, std::string>> files = [] {
        std::vector<std::pair<std::string, std::string>> read;
        for (const char* pFile : {"unitwindows.gui", "gamemenu.gui"})
        {
            // Binary mode hands the text over byte for byte. A file that cannot be opened gives an
            // empty text, which SetUp turns into a failure.
            std::ifstream file(std::string(QEV_GAME_DIR) + "/interface/" + pFile, std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            read.emplace_back(std::string("interface\\") + pFile, text.str());
        }
        return read;
    }();
    return files;
}

// Fixture for all window tests: it adds the unit interface to the panel harness, gives the
// provinces templates and connects the recording screen. Tests drive the windows by their handlers
// and then look at the posted orders, the records and the widgets.
class UnitWindowsTest : public paneltest::CPanelTest
{
protected:
    UnitWindowsTest() : CPanelTest(UNIT_TEXTS) {}

    void SetUp() override
    {
        // Comes first because the harness, the session and the provinces used below belong to the
        // base.
        CPanelTest::SetUp();
        for (const auto& [sName, sText] : UnitGuiFiles())
        {
            // A fatal failure in SetUp makes googletest skip the test's body, so no window is
            // built on a missing interface file.
            ASSERT_FALSE(sText.empty()) << sName;
            AddSprites(sText);
            _pHarness->ReadGui(sText, sName.c_str());
        }
        // Starts at one, so entry 0 gets no template; TearDown runs over the same range to take
        // them away.
        for (int i = 1; i < static_cast<int>(GetProvinceList().size()); ++i)
        {
            _apTemplates.push_back(std::make_unique<CProvinceTemplate>(i, 0u, 100));
            // The province is given a bare pointer while the vector owns the template.
            Province(i).SetTemplate(_apTemplates.back().get());
        }
        // Run-time ids far from those the fixture gives its raised units.
        SetIdCounterFrom(CId(4712, 100000));
        _Screen._pSession = _pSession.get();
        _Screen._pManager = &_pHarness->Manager();
        _Screen._pScene = &_pHarness->Scene();
        // Registers the two sounds under the fixture's own numbers, by which the tests count how
        // often each was played.
        GetSoundManager().Insert(CString("transferregimentship"), TRANSFER);
        GetSoundManager().Insert(CString("attacknatives"), ATTACK);
    }

    void TearDown() override
    {
        // The order matters: dialogs go while the world they refer to still exists, and the
        // provinces let go of their templates before the vector deletes them. The base, which owns
        // the rest, comes last.
        _Screen._apDialogs.clear();
        for (int i = 1; i < static_cast<int>(GetProvinceList().size()); ++i)
            Province(i).SetTemplate(nullptr);
        _apTemplates.clear();
        CPanelTest::TearDown();
    }

    std::unique_ptr<CUnitWindowHost> Host() { return std::make_unique<CTestUnitHost>(_Screen); }

    // Registered regiments or ships, as the game's own are; every other one a mercenary
    // where asked.
    template <typename TUnit>
    TUnit* Raise(const char* pTag, int iProvince, int iCount, bool bMercenaryFirst = false)
    {
        std::vector<std::int32_t> aiStrengths(static_cast<std::size_t>(iCount), 1000);
        // Raised without sub-units, so that those added below are registered ones with ids of
        // their own.
        TUnit* pUnit = RaiseUnit<TUnit>(pTag, iProvince, {});
        for (int i = 0; i < iCount; ++i)
        {
            CSubUnit* pSubUnit = pUnit->IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
            pSubUnit->SetStrength(CFixedPoint(1));
            pSubUnit->Register(GenerateId(), CString());
            pSubUnit->SetName(CString("Sub ") + CString(i + 1));
            // Marks the first sub-unit alone, and only when asked: a count of three with the flag
            // set gives true, false, false.
            pSubUnit->SetMercenary(bMercenaryFirst && i == 0);
            pUnit->AddSubUnit(pSubUnit);
        }
        return pUnit;
    }

    // Picks the posted orders of one type in the order they were posted. The pointers refer to the
    // posted list itself and end with its DeleteAll.
    template <typename TCommand>
    std::vector<const TCommand*> PostedOf()
    {
        std::vector<const TCommand*> apFound;
        for (CCommand* pCommand : Posted())
            if (const auto* pFound = dynamic_cast<const TCommand*>(pCommand))
                apFound.push_back(pFound);
        return apFound;
    }

    // Every posted order executed, as the session's tick runs it, then forgotten.
    void ExecutePosted()
    {
        // Validity is asked just before each order runs, so an order that an earlier one has made
        // impossible is passed over.
        for (CCommand* pCommand : Posted())
            if (pCommand->IsValid())
                pCommand->Execute();
        // Deletes the orders, so pointers from an earlier PostedOf must not be read any more.
        Posted().DeleteAll();
    }

    // Looks for a plain text box first and then for an instant one, so tests need not know which
    // kind the interface file uses. A name that fits neither fails the test and gives an empty
    // text.
    static std::string ShownText(CWindow* pWindow, const char* pName)
    {
        if (CTextBox* pBox = pWindow->FindTextBox(CString(pName)))
            return pBox->GetText().ToStdString();
        if (CInstantTextBox* pBox = pWindow->FindInstantTextBox(CString(pName)))
            return pBox->GetText().ToStdString();
        ADD_FAILURE() << pName;
        return std::string();
    }
    // Any state but the disabled one counts as enabled. The button is not checked for null, so a
    // wrong name crashes here.
    static bool Enabled(CWindow* pWindow, const char* pName)
    {
        return pWindow->FindButton(CString(pName))->GetState() != CEngineButton::_STATE_DISABLED_;
    }
    static int FrameOf(CWindow* pWindow, const char* pName) { return pWindow->FindIcon(CString(pName))->GetFrame(); }

    enum
    {
        TRANSFER = 20,
        ATTACK = 21
    };

    CRecordingScreen _Screen;
    std::vector<std::unique_ptr<CProvinceTemplate>> _apTemplates;
};

// ---- unit panel

TEST_F(UnitWindowsTest, AFleetShowsTheArmiesItCarriesAndTheirRegiments)
{
    CNavy* pNavy = Raise<CNavy>("SWE", 1, 2);
    // Built while the fleet is empty. The constructor already fills the window, so the first check
    // needs no Refresh; the armies loaded later do.
    CUnitPanel empty(pNavy, Host());
    EXPECT_FALSE(empty.GetWindow()->FindWindow(CString("embarked_unit"))->IsShown()) << "a fleet carrying nobody";
    CArmy* pFirst = Raise<CArmy>("SWE", 1, 3);
    CArmy* pSecond = Raise<CArmy>("SWE", 1, 4);
    pNavy->LoadArmy(pFirst);
    pNavy->LoadArmy(pSecond);
    empty.Refresh();
    CWindow* pEmbarked = empty.GetWindow()->FindWindow(CString("embarked_unit"));
    EXPECT_TRUE(pEmbarked->IsShown());
    EXPECT_EQ("2", ShownText(pEmbarked, "unit_count"));
    // The sum over the carried armies: three and four regiments.
    EXPECT_EQ("7", ShownText(pEmbarked, "regiment_count"));
    EXPECT_EQ(4, empty.GetWindow()->FindButton(CString("unit_type"))->GetFrame());

    // A carried army can neither be disbanded nor split, whatever else holds.
    CUnitPanel carried(pSecond, Host());
    // This army has four regiments and the selection counts one, which would enable the split
    // button elsewhere; being carried is what disables it.
    EXPECT_FALSE(Enabled(carried.GetWindow(), "disbandbutton"));
    EXPECT_FALSE(Enabled(carried.GetWindow(), "newunitbutton"));

    // Its button selects the carried armies in place of the fleet.
    empty.OnEmbarkedClick();
    EXPECT_EQ(1, _Screen._iDeselectAll);
    EXPECT_EQ((std::vector<CUnit*>{pFirst, pSecond}), _Screen._apSelected);
}

TEST_F(UnitWindowsTest, TheSplitButtonFollowsTheRegimentsAndTheSelection)
{
    struct SCase
    {
        int iRegiments;
        int iSelected;
        bool bEnabled;
    };
    // A split needs a second regiment and a selection of one. The first case lacks the regiment,
    // the second has two units selected, the third meets both.
    for (const SCase& c : {SCase{1, 1, false}, SCase{2, 2, false}, SCase{2, 1, true}})
    {
        // Set before the panel is built, as the panel reads it while it fills its window and no
        // Refresh follows.
        _Screen._iSelectionCount = c.iSelected;
        CUnitPanel panel(Raise<CArmy>("SWE", 1, c.iRegiments), Host());
        EXPECT_EQ(c.bEnabled, Enabled(panel.GetWindow(), "newunitbutton")) << c.iRegiments << " " << c.iSelected;
        EXPECT_TRUE(Enabled(panel.GetWindow(), "disbandbutton"));
        EXPECT_EQ(1, panel.GetWindow()->FindButton(CString("unit_type"))->GetFrame());
    }
}

TEST_F(UnitWindowsTest, ARetreatingUnitKeepsItsLeaderAndShowsNoLeaderAsFrameOne)
{
    CArmy* pArmy = Raise<CArmy>("SWE", 1, 2);
    CUnitPanel panel(pArmy, Host());
    EXPECT_TRUE(Enabled(panel.GetWindow(), "leader_button"));
    EXPECT_EQ("Nobody", ShownText(panel.GetWindow(), "unitleader"));
    EXPECT_EQ(1, FrameOf(panel.GetWindow(), "leader_types"));
    // Changes the unit behind the panel's back; the leader button follows at the next Refresh.
    pArmy->SetRetreat(true);
    panel.Refresh();
    EXPECT_FALSE(Enabled(panel.GetWindow(), "leader_button"));
}

TEST_F(UnitWindowsTest, MoraleIsAShareOfTheOwnersMostTruncated)
{
    // The frame is current morale over the most, in hundredths, with the fraction dropped and a
    // ceiling of 100: 1 of 3 gives 33, and 4 of 3 would give 133.
    EXPECT_EQ(50, CUnitPanel::MoraleFrame(1.0f, 2.0f));
    EXPECT_EQ(33, CUnitPanel::MoraleFrame(1.0f, 3.0f));
    EXPECT_EQ(100, CUnitPanel::MoraleFrame(4.0f, 3.0f)) << "above the most";
    EXPECT_EQ(0, CUnitPanel::MoraleFrame(0.0f, 3.0f));
}

TEST_F(UnitWindowsTest, TwoSplitClicksPostOneCreateUnitOfThisMachineAndTheNewUnitOpensTheReorganisation)
{
    CArmy* pArmy = Raise<CArmy>("SWE", 2, 3);
    CUnitPanel panel(pArmy, Host());
    panel.OnNewUnitClick();
    // The first order has not run yet, so the id the panel is waiting for is what must hold the
    // second click back.
    panel.OnNewUnitClick();
    const std::vector<const CCreateUnitCommand*> apOrders = PostedOf<CCreateUnitCommand>();
    ASSERT_EQ(1u, apOrders.size()) << "one split until the new unit exists";
    // The id is chosen at the click and travels in the order, which lets the panel recognise the
    // new unit later.
    const CId id = panel.GetPendingUnitId();
    EXPECT_EQ(4712, id.GetType()) << "this machine's run-time range";
    EXPECT_TRUE(apOrders[0]->MayComeFrom(0));
    EXPECT_FALSE(apOrders[0]->MayComeFrom(1)) << "another machine may not use this id";
    // A Refresh before the order runs finds no unit under the id; it must select nothing and go on
    // waiting.
    panel.Refresh();
    EXPECT_TRUE(_Screen._apSelected.empty()) << "nothing while the unit does not exist";

    ExecutePosted();
    // Now the id finds a unit: it is selected, the reorganisation is opened and the wait ends, so
    // that the panel could split again.
    panel.Refresh();
    ASSERT_EQ(1u, _Screen._apSelected.size());
    EXPECT_EQ(id, _Screen._apSelected[0]->GetId());
    EXPECT_EQ(2, _Screen._apSelected[0]->GetLocation()->GetId());
    EXPECT_EQ(1, _Screen._iReorgOpened);
    EXPECT_TRUE(panel.GetPendingUnitId().IsNull());
}

TEST_F(UnitWindowsTest, ATypedNameGoesOutTrimmedWhenThePanelGoes)
{
    struct SCase
    {
        const char* pTyped;
        const char* pPosted;    // null: nothing
    };
    // A name is trimmed first and then posted if something is left and it differs from the present
    // one. So " Own\t" posts nothing, as it trims to the name the army already has.
    for (const SCase& c : {SCase{"  Name  ", "Name"}, SCase{"   ", nullptr}, SCase{"\t\n", nullptr}, SCase{"", nullptr}, SCase{"Own", nullptr}, SCase{" Own\t", nullptr}})
    {
        // Drops the order left by the case before, so that each round counts its own.
        Posted().DeleteAll();
        CArmy* pArmy = Raise<CArmy>("SWE", 1, 1);
        pArmy->SetName(CString("Own"));
        {
            // The inner block ends the panel before the orders are read, because the rename is
            // posted by its destructor.
            CUnitPanel panel(pArmy, Host());
            panel.GetWindow()->FindEditBox(CString("unitname"))->SetText(CString(c.pTyped));
            EXPECT_TRUE(Posted().IsEmpty()) << "nothing while it is edited";
        }
        const std::vector<const CRenameUnitCommand*> apOrders = PostedOf<CRenameUnitCommand>();
        if (c.pPosted == nullptr)
            EXPECT_TRUE(apOrders.empty()) << c.pTyped;
        else
        {
            ASSERT_EQ(1u, apOrders.size()) << c.pTyped;
            EXPECT_EQ(c.pPosted, apOrders[0]->GetName().ToStdString());
        }
    }
}

TEST_F(UnitWindowsTest, TheNameBoxAndTheRenameOrderAreBounded)
{
    CArmy* pArmy = Raise<CArmy>("SWE", 1, 1);
    {
        CUnitPanel panel(pArmy, Host());
        panel.GetWindow()->FindEditBox(CString("unitname"))->SetText(CString(std::string(200, 'x').c_str()));
        EXPECT_EQ(CRenameUnitCommand::MAX_NAME_LENGTH,
                  panel.GetWindow()->FindEditBox(CString("unitname"))->GetRawText().Length());
    }
    // A peer's order read back is cut to the same bound; a quote keeps the field whole.
    const CRenameUnitCommand order(pArmy, CString("The \"Bold\" One"));
    const std::string sText = TextOf(order);
    std::unique_ptr<CCommand> pRead = ReadText(sText);
    ASSERT_NE(nullptr, pRead);
    EXPECT_EQ("The 'Bold' One", static_cast<CRenameUnitCommand&>(*pRead).GetName().ToStdString()) << sText;
    std::string sLong = TextOf(CRenameUnitCommand(pArmy, CString("short")));
    // Lengthens the name in the written text, past the constructor's bound, so that the reader has
    // to do the cutting itself. Were the name not found in the text, replace would throw.
    sLong.replace(sLong.find("short"), 5, std::string(300, 'y'));
    pRead = ReadText(sLong);
    ASSERT_NE(nullptr, pRead);
    EXPECT_EQ(CRenameUnitCommand::MAX_NAME_LENGTH, static_cast<CRenameUnitCommand&>(*pRead).GetName().Length());
}

TEST_F(UnitWindowsTest, TheDisbandQuestionPostsOnlyForAUnitStillThere)
{
    CArmy* pArmy = Raise<CArmy>("SWE", 1, 2);
    pArmy->SetName(CString("First Army"));
    CUnitPanel panel(pArmy, Host());
    panel.OnDisbandClick();
    ASSERT_EQ(1u, _Screen._apDialogs.size());
    auto* pDialog = dynamic_cast<CDisbandConfirmDialog*>(_Screen._apDialogs[0].get());
    ASSERT_NE(nullptr, pDialog);
    // Agreeing posts the order at once, but the dialog stays in the list until the next Poll,
    // after which this pointer is dead.
    pDialog->OnAgree();
    ASSERT_EQ(1u, PostedOf<CDisbandUnitCommand>().size());
    EXPECT_EQ(pArmy->GetId(), PostedOf<CDisbandUnitCommand>()[0]->GetUnit().GetId());
    EXPECT_EQ(1, _Screen._iTabRebuilds);
    _Screen.Poll();
    EXPECT_TRUE(_Screen._apDialogs.empty());

    // A second question whose unit goes first ends without an order.
    Posted().DeleteAll();
    panel.OnDisbandClick();
    ASSERT_EQ(1u, _Screen._apDialogs.size());
    // The unit's object still exists, but its id no longer finds it. That is enough for the
    // unanswered question to end itself at the next Poll.
    pArmy->Unregister();
    _Screen.Poll();
    EXPECT_TRUE(_Screen._apDialogs.empty());
    EXPECT_TRUE(Posted().IsEmpty());
}

// ---- leader selection

TEST_F(UnitWindowsTest, TheLeaderListHoldsTheFreeLeadersOfTheRightKindAndTheOwn)
{
    // Makes a leader from script text for the four skills, gives him a type, a name and an id of
    // his own, and adds him to the country. The id is what the posted orders are compared by.
    const auto leader = [](int iType, const char* pName, int iFire, int iShock, int iSiege, int iManeuver) {
        auto* pLeader = new CLeader();
        CTextSource block("fire = " + std::to_string(iFire) + " shock = " + std::to_string(iShock) + " siege = "
                          + std::to_string(iSiege) + " manuever = " + std::to_string(iManeuver));
        (*block).ReadObject(*pLeader);
        pLeader->SetType(iType);
        pLeader->SetName(CString(pName));
        pLeader->AssignNewId();
        Country("SWE").AddLeader(pLeader, GetGameState().GetDate(), true);
        return pLeader;
    };
    CArmy* pArmy = Raise<CArmy>("SWE", 1, 2);
    CArmy* pOther = Raise<CArmy>("SWE", 1, 2);
    CLeader* pFree = leader(CLeader::_TYPE_GENERAL_, "Free", 3, 0, 1, 2);
    leader(CLeader::_TYPE_ADMIRAL_, "Admiral", 1, 1, 1, 1);
    CLeader* pBusy = leader(CLeader::_TYPE_GENERAL_, "Busy", 1, 1, 1, 1);
    CLeader* pOwn = leader(CLeader::_TYPE_DAVADIREZOZE_, "Own", 1, 1, 1, 1);
    // Leaders are assigned before the panel is built, as it fills its list then. Of the four, the
    // admiral is the wrong kind for an army and Busy leads another one; Own stays in the list
    // because he leads this army.
    pOther->SetLeader(pBusy);
    pArmy->SetLeader(pOwn);

    CTestUnitHost host(_Screen);
    CLeaderSelectionPanel panel(pArmy, host);
    std::vector<std::string> asNames;
    for (CListEntry* pRow : panel.GetList()->GetRows())
        asNames.push_back(ShownText(pRow->GetWindow(), "leader_name"));
    EXPECT_EQ((std::vector<std::string>{"Free", "Own"}), asNames);
    CWindow* pFreeRow = panel.GetList()->GetRows().GetHead()->GetValue()->GetWindow();
    // A skill's frame is its value plus one, since frames count from one: fire 3 shows frame 4 and
    // shock 0 shows frame 1.
    EXPECT_EQ((std::vector<int>{1, 4, 1, 2, 3}),
              (std::vector<int>{FrameOf(pFreeRow, "leader_types"), FrameOf(pFreeRow, "leader_fire"),
                                FrameOf(pFreeRow, "leader_shock"), FrameOf(pFreeRow, "leader_siege"),
                                FrameOf(pFreeRow, "leader_maneuever")}));

    // Choosing a row posts the order and hides the panel without waiting for the order to run.
    static_cast<CLeaderEntry*>(panel.GetList()->GetRows().GetHead()->GetValue())->OnSelectClick();
    ASSERT_EQ(1u, PostedOf<CAssignLeaderCommand>().size());
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(pFree->GetId(), PostedOf<CAssignLeaderCommand>()[0]->GetLeader().GetId());
    panel.OnNoLeaderClick();
    ASSERT_EQ(2u, PostedOf<CAssignLeaderCommand>().size());
    // Having no leader is ordered with the id of the null leader object, not with an empty id.
    EXPECT_EQ(GetNullLeader()->GetId(), PostedOf<CAssignLeaderCommand>()[1]->GetLeader().GetId()) << "the placeholder";
}

// ---- reorganisation

TEST_F(UnitWindowsTest, ATransferRebuildsBothListsAndAnEmptyUnitIsDisbandedOnClose)
{
    CArmy* pLeft = Raise<CArmy>("SWE", 1, 3, true);
    CArmy* pRight = Raise<CArmy>("SWE", 1, 2);
    CReorgWindow window(Host());
    window.SetUnits(pLeft, pRight);
    window.Show();
    ASSERT_TRUE(window.IsShown());
    EXPECT_EQ(3, window.GetList(false)->GetRowCount());
    EXPECT_EQ(2, window.GetList(true)->GetRowCount());
    // The mercenary's row shows only its band.
    CWindow* pMercenary = window.GetList(false)->GetRows().GetHead()->GetValue()->GetWindow();
    pMercenary->Show();
    EXPECT_FALSE(pMercenary->FindIcon(CString("band_reorg_regiment"))->IsShown());
    EXPECT_TRUE(pMercenary->FindIcon(CString("band_reorg_mercenary_regiment"))->IsShown());

    auto* pRow = static_cast<CReorgEntry*>(window.GetList(false)->GetRows().GetHead()->GetValue());
    // Both clicks come before any order runs, so both orders name the same regiment. The row does
    // not lock itself after a click.
    pRow->OnTransferClick();
    pRow->OnTransferClick();
    EXPECT_EQ(2u, PostedOf<CTransferSubunitCommand>().size()) << "one order a press";
    EXPECT_EQ(1, _pSounds->Count(TRANSFER)) << "the sound once while it plays";
    // Two orders run but one regiment moves, as the counts below show: three and two become two
    // and three. The rows are rebuilt by Update, so pRow is not used after it.
    ExecutePosted();
    EXPECT_TRUE(window.Update()) << "a transfer rebuilds, it does not close";
    EXPECT_EQ(2, window.GetList(false)->GetRowCount());
    EXPECT_EQ(3, window.GetList(true)->GetRowCount());

    window.Close();
    EXPECT_TRUE(PostedOf<CDisbandUnitCommand>().empty()) << "both units hold regiments";
    window.Show();
    // Empties the left army directly, without orders, as if the change came from elsewhere. The
    // head is fetched anew each time because every pass takes it out of the list.
    while (pLeft->GetNumSubUnits() > 0)
    {
        CSubUnit* pSubUnit = pLeft->GetSubUnits().GetHead()->GetValue();
        pLeft->RemoveSubUnit(pSubUnit);
        pRight->AddSubUnit(pSubUnit);
    }
    EXPECT_TRUE(window.Update());
    EXPECT_EQ(0, window.GetList(false)->GetRowCount());
    // Closing orders the disbanding of the unit left without regiments; the right one, which now
    // holds all five, stays.
    window.Close();
    ASSERT_EQ(1u, PostedOf<CDisbandUnitCommand>().size());
    EXPECT_EQ(pLeft->GetId(), PostedOf<CDisbandUnitCommand>()[0]->GetUnit().GetId());
}

TEST_F(UnitWindowsTest, AUnitGoneOrApartEndsTheReorganisationWithoutAReadOfIt)
{
    CReorgWindow window(Host());
    CArmy* pLeft = Raise<CArmy>("SWE", 1, 2);
    CArmy* pRight = Raise<CArmy>("SWE", 1, 2);
    window.SetUnits(pLeft, pRight);
    window.Show();
    pRight->PlaceModel(&Province(2));
    EXPECT_FALSE(window.Update()) << "the units stand apart";
    pRight->PlaceModel(&Province(1));
    // A false from Update is an answer to the caller and does not close the window by itself, so
    // with the units together again it says true.
    EXPECT_TRUE(window.Update());

    // Merged away and deleted between frames: the window only sees the id find nothing.
    Country("SWE").GetUnits().Remove(Country("SWE").GetUnits().Find(pRight));
    delete pRight;
    EXPECT_FALSE(window.Update());
    // With one unit gone, closing must neither read it nor order anything to be disbanded.
    window.Close();
    EXPECT_TRUE(PostedOf<CDisbandUnitCommand>().empty());
    // The button asks the host to close the window. The direct calls to Close do not go that way,
    // so the count is one.
    window.OnCloseClick();
    EXPECT_EQ(1, _Screen._iReorgClosed) << "the close button goes through the screen";
}

// ---- single unit panel

TEST_F(UnitWindowsTest, AFleetShowsARowPerShipAndItsTransports)
{
    CUnitType* pWar = AddCategoryType("warship", 1, "big_ship");
    CUnitType* pTransport = AddCategoryType("cog", 2, "transport");
    CNavy* pNavy = Raise<CNavy>("SWE", 1, 5);
    int i = 0;
    // The first three ships become warships and the last two transports, which gives the capacity
    // text its 2 and makes the last row a transport.
    for (CSubUnit* pShip : pNavy->GetSubUnits())
        pShip->SetUnitType(i++ < 3 ? pWar : pTransport);
    CSingleUnitPanel panel(Host());
    panel.SetUnit(pNavy);
    panel.Refresh();
    EXPECT_TRUE(panel.IsShown());
    EXPECT_EQ(5u, panel.GetRows().size());
    EXPECT_EQ("Transports 2", ShownText(panel.GetWindow(), "load_capacity"));
    EXPECT_FALSE(panel.GetWindow()->FindButton(CString("attacknatives_button"))->IsShown());
    CWindow* pLast = panel.GetRows().back()->GetWindow();
    // The icon's frames count from one and the categories from zero, hence the added one.
    EXPECT_EQ(pTransport->GetCategory() + 1, FrameOf(pLast, "icon_type"));

    // A ship gone shows in the same frame.
    CSubUnit* pGone = pNavy->GetSubUnits().GetHead()->GetValue();
    // Removed from the fleet before it is deleted, so the panel does not meet a dead ship when it
    // compares its rows with the unit.
    pNavy->RemoveSubUnit(pGone);
    delete pGone;
    // Update alone has to notice the missing ship. The panel's own rows and those of the list box
    // have to shrink together.
    panel.Update();
    EXPECT_EQ(4u, panel.GetRows().size());
    EXPECT_EQ(4, dynamic_cast<CListBox*>(panel.GetWindow()->FindListBox(CString("subunitlist")))->GetRowCount());
}

TEST_F(UnitWindowsTest, AnArmysRowsBandTheMercenariesAndItsActionsFollowTheProvince)
{
    CArmy* pArmy = Raise<CArmy>("SWE", 1, 2, true);
    CSingleUnitPanel panel(Host());
    panel.SetUnit(pArmy);
    panel.Refresh();
    ASSERT_EQ(2u, panel.GetRows().size());
    panel.GetRows()[0]->Show();
    panel.GetRows()[1]->Show();
    // The fixture made the first regiment a mercenary, so the band shows on that row and not on
    // the next.
    EXPECT_TRUE(panel.GetRows()[0]->GetWindow()->FindIcon(CString("band_mercenary_regiment"))->IsShown());
    EXPECT_FALSE(panel.GetRows()[1]->GetWindow()->FindIcon(CString("band_mercenary_regiment"))->IsShown());
    EXPECT_FALSE(panel.GetWindow()->FindTextBox(CString("load_capacity"))->IsShown());
    EXPECT_TRUE(panel.GetWindow()->FindButton(CString("attacknatives_button"))->IsShown());
    EXPECT_FALSE(Enabled(panel.GetWindow(), "attacknatives_button")) << "no natives in the province";

    // The handler is called directly, so the disabled button does not stop it: each call posts an
    // order, while the sound is not started again as long as it plays.
    panel.OnAttackNativesClick();
    panel.OnAttackNativesClick();
    EXPECT_EQ(2u, PostedOf<CAttackNativesCommand>().size());
    EXPECT_EQ(1, _pSounds->Count(ATTACK));
}

TEST_F(UnitWindowsTest, NextAndPreviousWrapRoundTheCountrysUnits)
{
    CArmy* pFirst = Raise<CArmy>("DAN", 1, 1);
    Raise<CArmy>("DAN", 2, 1);
    CArmy* pLast = Raise<CArmy>("DAN", 3, 1);
    CSingleUnitPanel panel(Host());
    // Stepping forward from the last of three has to arrive at the first, and stepping back from
    // the first at the last.
    panel.SetUnit(pLast);
    panel.OnNextUnitClick();
    // Set by hand, as the recording host notes a selection without giving the panel another unit.
    panel.SetUnit(pFirst);
    panel.OnPrevUnitClick();
    EXPECT_EQ((std::vector<CUnit*>{pFirst, pLast}), _Screen._apSelected);
    EXPECT_EQ((std::vector<int>{1, 3}), _Screen._aiCentred);
    // Each step drops the old selection before the new unit is selected, so two steps count two.
    EXPECT_EQ(2, _Screen._iDeselectAll);

    CArmy* pAlone = Raise<CArmy>("NOR", 1, 1);
    panel.SetUnit(pAlone);
    panel.OnNextUnitClick();
    panel.OnPrevUnitClick();
    EXPECT_EQ(2u, _Screen._apSelected.size()) << "a country of one unit steps nowhere";
}

// ---- what every window promises

TEST_F(UnitWindowsTest, EveryWindowOnlyPostsOrdersAndClosesItsWindowWithItself)
{
    CArmy* pArmy = Raise<CArmy>("SWE", 1, 3);
    CArmy* pOther = Raise<CArmy>("SWE", 1, 2);
    pArmy->SetName(CString("First"));
    // Writes down each unit of the country as name, number of sub-units, province and leader, such
    // as "First/3/1/" for a unit without a leader. Any change a window made by itself would show
    // as a difference.
    const auto state = [&] {
        std::vector<std::string> asState;
        for (CUnit* pUnit : Country("SWE").GetUnits())
            asState.push_back(pUnit->GetName().ToStdString() + "/" + std::to_string(pUnit->GetNumSubUnits()) + "/"
                              + std::to_string(pUnit->GetLocation()->GetId()) + "/"
                              + (pUnit->HasLeader() ? pUnit->GetLeader()->GetName().ToStdString() : std::string()));
        return asState;
    };
    const std::vector<std::string> asBefore = state();
    // Kept outside the block so that the windows can be asked, after their owners are gone,
    // whether they were closed.
    std::vector<CWindow*> apWindows;
    {
        auto pPanel = std::make_unique<CUnitPanel>(pArmy, Host());
        auto pSingle = std::make_unique<CSingleUnitPanel>(Host());
        auto pReorg = std::make_unique<CReorgWindow>(Host());
        auto pBox = std::make_unique<CGotoBox>(_Screen);
        // Typed at the start but posted when the panel is destroyed, which is why the rename is
        // counted after the block.
        pPanel->GetWindow()->FindEditBox(CString("unitname"))->SetText(CString("Renamed"));
        pPanel->OnEmbarkedClick();
        pPanel->OnDisbandClick();
        // The cast relies on the disband click being the only thing so far that has added a
        // dialog.
        for (std::unique_ptr<CIdlerDialog>& pDialog : _Screen._apDialogs)
            static_cast<CDisbandConfirmDialog&>(*pDialog).OnAgree();
        pPanel->OnNewUnitClick();
        pPanel->OnRemoveClick();
        pPanel->OnLeaderClick();
        // The leader panel is reached after OnLeaderClick has opened it.
        pPanel->GetLeaderPanel()->OnNoLeaderClick();
        pPanel->OnUnitTypeClick();
        pSingle->SetUnit(pArmy);
        pSingle->Refresh();
        pSingle->OnAttackNativesClick();
        pSingle->OnBurnColonyClick();
        pSingle->OnSeizeColonyClick();
        pSingle->OnNextUnitClick();
        pReorg->SetUnits(pArmy, pOther);
        pReorg->Show();
        // Every row of both lists is pressed. The orders are only posted, so no regiment moves and
        // the lists stay as they are under the loop.
        for (bool bRight : {false, true})
            for (CListEntry* pRow : pReorg->GetList(bRight)->GetRows())
                static_cast<CReorgEntry*>(pRow)->OnTransferClick();
        pReorg->Close();
        pBox->Show();
        pBox->GetWindow()->FindEditBox(CString("goto_edit"))->SetText(CString("par"));
        pBox->Go();
        EXPECT_EQ(asBefore, state()) << "nothing but orders";
        // The pending id is reserved by the split click, but no object may stand under it until
        // the order has run.
        EXPECT_EQ(nullptr, FindIdObject(pPanel->GetPendingUnitId())) << "the split's unit only comes with its order";
        apWindows = {pPanel->GetWindow(), pPanel->GetLeaderPanel()->GetWindow(), pSingle->GetWindow(), pReorg->GetWindow(),
                     pBox->GetWindow()};
        for (CWindow* pWindow : apWindows)
        {
            ASSERT_NE(nullptr, pWindow);
            EXPECT_FALSE(pWindow->IsClosed());
        }
    }
    for (CWindow* pWindow : apWindows)
        EXPECT_TRUE(pWindow->IsClosed());
    // The rename posted as the panel went: still only an order.
    EXPECT_EQ(1u, PostedOf<CRenameUnitCommand>().size());
    EXPECT_EQ(asBefore, state());
    _Screen._apDialogs.clear();
    // The last frame runs after the window pointers have been read and the leftover dialogs
    // dropped, so it meets neither panels nor questions.
    _pHarness->Frame();
}

// ---- go-to box

class GotoBoxTest : public UnitWindowsTest
{
protected:
    void Type(const char* pText) { Edit()->SetText(CString(pText)); }
    CGuiEditBox* Edit() const { return _pBox->GetWindow()->FindEditBox(CString("goto_edit")); }
    std::vector<int> Listed() const
    {
        std::vector<int> aiIds;
        for (CListEntry* pRow : _pBox->GetList()->GetRows())
            aiIds.push_back(static_cast<CGotoProvinceEntry*>(pRow)->GetProvinceId());
        return aiIds;
    }
    bool GoEnabled() const { return Enabled(_pBox->GetWindow(), "goto"); }

    void SetUp() override
    {
        UnitWindowsTest::SetUp();
        // Built after the base's SetUp, which gives the screen the manager the box needs for its
        // window.
        _pBox = std::make_unique<CGotoBox>(_Screen);
        _pBox->Show();
    }
    void TearDown() override
    {
        // The box goes before the base takes down the harness that holds its window.
        _pBox.reset();
        UnitWindowsTest::TearDown();
    }

    std::unique_ptr<CGotoBox> _pBox;
};

TEST_F(GotoBoxTest, ABeginningListsInIdOrderInAnyCaseAndAWholeNameEnablesGo)
{
    Type("par");
    // Paris, parma, PARTILLE and Paris Nord match, in order of id and not of name. None of them is
    // the typed text as a whole, so the go button stays disabled.
    EXPECT_EQ((std::vector<int>{1, 2, 4, 5}), Listed());
    EXPECT_FALSE(GoEnabled());
    Type("PARIS");
    // The text is the whole name of province 1 and also the beginning of province 5, so both are
    // listed and the button is enabled.
    EXPECT_EQ((std::vector<int>{1, 5}), Listed());
    EXPECT_TRUE(GoEnabled());
    Type("5");
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(GoEnabled()) << "only Enter goes to a number";
}

TEST_F(GotoBoxTest, EnterGoesToANumberOrAName)
{
    struct SCase
    {
        const char* pText;
        std::vector<int> aiCentred;
    };
    // A number may have a blank and a plus before it and letters after it, so " +8x" goes to 8.
    // Zero, negative numbers, numbers beyond the provinces and numbers too long for an integer go
    // nowhere. Other text goes to the first name that begins with it, and as every name begins
    // with the empty text, that one goes to province 1.
    for (const SCase& c : {SCase{"3", {3}}, SCase{" +8x", {8}}, SCase{"99999", {}}, SCase{"-3", {}},
                           SCase{"99999999999999999999", {}}, SCase{"", {1}}, SCase{"0", {}}, SCase{"upp", {3}},
                           SCase{"nothing", {}}, SCase{"\xC5", {6}}, SCase{"\xE5l", {}}})
    {
        _Screen._aiCentred.clear();
        // Shown anew in each round, because Enter hides the box even when it finds no province.
        _pBox->Show();
        Type(c.pText);
        // Character 13 is the Enter key; it is sent to the edit box itself, as typing would.
        Edit()->HandleKey(CKey(13, CKey::_MESSAGE_CHARACTER_));
        EXPECT_EQ(c.aiCentred, _Screen._aiCentred) << c.pText;
        EXPECT_FALSE(_pBox->IsShown()) << c.pText;
        EXPECT_TRUE(Edit()->GetRawText().IsEmpty()) << c.pText;
        EXPECT_TRUE(Listed().empty()) << c.pText;
    }
}

TEST_F(GotoBoxTest, AHighByteComparesAsItIs)
{
    // Letters of the ASCII range compare without regard to case, as "land" and "LAND" do, while
    // the bytes above it have to be equal.
    EXPECT_TRUE(CGotoBox::BeginsWith(CString("\xC5land"), CString("\xC5")));
    EXPECT_FALSE(CGotoBox::BeginsWith(CString("\xC5land"), CString("\xE5")));
    EXPECT_TRUE(CGotoBox::BeginsWith(CString("\xC5land"), CString("\xC5LAND")));
    Type("\xC5");
    EXPECT_EQ((std::vector<int>{6}), Listed());
}

TEST_F(GotoBoxTest, ARowGoesToItsProvinceAndCancelKeepsTextAndList)
{
    Type("par");
    // Hiding is what cancelling does: the text and the four rows stay for the next time the box is
    // shown.
    _pBox->Hide();
    EXPECT_EQ("par", Edit()->GetRawText().ToStdString());
    EXPECT_EQ(4u, Listed().size());
    _pBox->Show();
    // The second of the rows 1, 2, 4 and 5, so province 2. A row is chosen by its check box, which
    // the box traces back to the entry.
    auto* pRow = static_cast<CGotoProvinceEntry*>(_pBox->GetList()->GetRows().GetHead()->GetNext()->GetValue());
    _pBox->OnProvinceChosen(pRow->GetCheckBox());
    EXPECT_EQ((std::vector<int>{2}), _Screen._aiCentred);
    EXPECT_FALSE(_pBox->IsShown());
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(Edit()->GetRawText().IsEmpty());
    // Draws a frame after the chosen row has been cleared from the list, so a widget still in use
    // would be noticed.
    _pHarness->Frame();
}
}
