// The in-game controller's message outlets on the bundled world, over the null render system:
// the message log's rows (wrapping, the limit trimmed one row a frame, a click jumping to the
// subject, a right click asking for the type's settings), the popup and the map text as the
// type's flags say, and the interface commands and alert names. The world and the controller
// are made once for the whole suite: every case here only adds messages and reads them back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bundledgame.h"
#include "command/gamecommands.h"
#include "command/takebankloancommand.h"
#include "country/country.h"
#include "country/loan.h"
#include "database/triggeredmodifier.h"
#include "database/gamelogchannel.h"
#include "foundation/hostpath.h"
#include "foundation/idregistry.h"
#include "foundation/keywordindex.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "foundation/tempfolder.h"
#include "foundation/textdatabase.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"
#include "gui/enginebutton.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "headlesssystemfactory.h"
#include "ingame/messagelogentry.h"
#include "ingame/newgamestart.h"
#include "ingame/qevidler.h"
#include "map/provincetemplate.h"
#include "maprender/graphicalmap.h"
#include "maprender/mapcamera.h"
#include "maprender/provincegfx.h"
#include "province/province.h"
#include "qevapplication.h"
#include "qevgamesubsystems.h"
#include "qevlocalisation.h"
#include "render/graphics.h"
#include "render/rendersystem.h"
#include "session/commandregistry.h"
#include "shell/directorysettings.h"
#include "shell/manualticksource.h"
#include "shell/nullkeyboard.h"
#include "shell/nullmouse.h"
#include "shell/nullsoundsystem.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"
#include "shell/ticksource.h"

#ifdef QEV_GAME_DIR
namespace
{

[[maybe_unused]] const bool s_bGame = CBundledGame::Register(true);

class CTestMouse : public CNullMouse
{
public:
    CIntPair GetPosition() override { return _Position; }
    CIntPair _Position{512, 384};
};

// Records what the settings popup would be opened for.
class CMessagesIdler : public CQevIdler
{
public:
    using CQevIdler::CQevIdler;
    void OpenMessageSettings(CMessageType* pType, const CIntPair& position) override
    {
        _asSettings.push_back(pType->GetName().ToStdString());
        _Position = position;
    }
    std::vector<std::string> _asSettings;
    CIntPair _Position;
};

CTestMouse s_mouse;
CNullKeyboard s_keyboard;

class InGameMessagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pApplication = CBundledGame::s_pApplication;
        ASSERT_NE(nullptr, s_pApplication);
        CBundledGame::UseInitialSession();
        s_pLog = new CMemoryLogTarget();
        SetLogTarget(s_pLog);
        // England starts at war: a triggered modifier holds from the first day.
        ASSERT_TRUE(CNewGameStart::SetUpPlayer(*s_pApplication, "ENG"));
        s_pIdler = new CMessagesIdler(g_pGraphics, CGuiManager::GetInstance(), s_pApplication, false,
                                      CGameLaunchInfo("Player", CGameInfo(), false));
        s_pIdler->Attach(&s_mouse, &s_keyboard);
        // As the front end leaves it: no message reaches a player before the screen is made.
        GetMessageTypeDatabase()->Disable();
        s_pIdler->Init();
        // What the start told the player, before any case adds its own messages.
        s_iStartDialogs = s_pIdler->GetDialogCount();
        const CMessage* pLast = nullptr;
        for (CListEntry* pRow : s_pIdler->GetMessageLog()->GetRows())
        {
            const auto* pEntry = dynamic_cast<CMessageLogEntry*>(pRow);
            const CMessage* pMessage = pEntry != nullptr ? pEntry->GetMessage() : nullptr;
            // The rows of a wrapped message each hold a copy of it.
            if (pMessage == nullptr || (pLast != nullptr && pMessage->GetLogText() == pLast->GetLogText()))
                continue;
            pLast = pMessage;
            s_aStartMessages.push_back(*pMessage);
        }
    }

    static void TearDownTestSuite()
    {
        if (s_pIdler != nullptr)
        {
            s_pIdler->Exit();
            delete s_pIdler;
            s_pIdler = nullptr;
        }
        SetLogTarget(nullptr);
        GetGameState().ClearPlayers();
        GetGameState().SetPlayerTag(CCountryTag());
        s_pApplication->ResetGame();
    }

    void SetUp() override
    {
        ASSERT_NE(nullptr, s_pIdler);
        ASSERT_NE(nullptr, s_pIdler->GetMessageLog()) << "the log window has no list box";
        s_pType = GetMessageTypeDatabase()->Find("COLFAIL");
        SetFlags(false, false, true);
    }

    void TearDown() override { SetFlags(false, false, true); }

    static void SetFlags(bool bPopup, bool bOnMap, bool bLog)
    {
        s_pType->SetPopup(bPopup);
        s_pType->SetOnMap(bOnMap);
        s_pType->SetLogged(bLog);
    }

    static void Frame()
    {
        CBundledGame::Ticks().Advance(0.1);
        s_pIdler->Update();
    }

    static CMessage Message(CProvince* pProvince, const CCountryTag& actor, const CCountryTag& target,
                            const char* pValue = "PROV1")
    {
        CList<CMessageValue> values;
        values.AddTail(CMessageValue("PROV", pValue));
        return CMessage(s_pType, values, actor, pProvince, target, CString(), CId());
    }

    static void Dispatch(const CMessage& message)
    {
        CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
        pTypes->Dispatch(message, pTypes, &CMessageTypeDatabase::JumpToMessage);
    }

    static int Rows() { return s_pIdler->GetMessageLog()->GetRowCount(); }

    static CMessageLogEntry* LastRow()
    {
        CMessageLogEntry* pLast = nullptr;
        for (CListEntry* pRow : s_pIdler->GetMessageLog()->GetRows())
            pLast = dynamic_cast<CMessageLogEntry*>(pRow);
        return pLast;
    }

    // Where the camera stands once centred on the province.
    static CMapCamera::SPosition CentreOf(const CProvince& province)
    {
        CMapCamera probe(*g_pGraphics);
        const CIntPoint& centre = province.GetTemplate()->GetCentre();
        probe.CentreOn(CMapCamera::SPosition{static_cast<float>(centre.x), static_cast<float>(centre.y)});
        return probe.GetPosition();
    }

    static std::size_t MapTexts(const CProvince& province)
    {
        const CProvinceGfx* pRecord = g_pGraphicalMap->GetProvinceGfx(province.GetId());
        return pRecord != nullptr ? pRecord->GetActiveTexts().GetCount() + pRecord->GetQueuedTexts().GetCount() : 0;
    }

    static inline CQevApplication* s_pApplication = nullptr;
    static inline CMessagesIdler* s_pIdler = nullptr;
    static inline CMemoryLogTarget* s_pLog = nullptr;
    static inline CMessageType* s_pType = nullptr;
    static inline std::size_t s_iStartDialogs = 0;
    static inline std::vector<CMessage> s_aStartMessages;   // the log's messages after Init
};

// The capitals of two countries that have one, the player's first.
std::vector<CCountryTag> CountriesWithCapitals()
{
    std::vector<CCountryTag> aTags;
    CGameState& state = GetGameState();
    aTags.push_back(state.GetPlayerTag());
    for (int i = 1; i < state.GetCountryCount() && aTags.size() < 2; ++i)
    {
        const CCountryTag tag = state.GetCountry(i)->GetTag();
        CProvince* pCapital = state.GetCapitalProvince(tag);
        if (tag.GetIndex() != state.GetPlayerTag().GetIndex() && pCapital != nullptr && pCapital->GetTemplate() != nullptr)
            aTags.push_back(tag);
    }
    return aTags;
}
}

TEST_F(InGameMessagesTest, TheFlagsChooseThePopupTheMapTextAndTheLogRow)
{
    CProvince* pProvince = GetGameState().GetCapitalProvince(GetGameState().GetPlayerTag());
    ASSERT_NE(nullptr, pProvince);
    const struct
    {
        bool bPopup, bOnMap, bLog;
    } aCases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
                  {true, true, true}};
    for (const auto& test : aCases)
    {
        SetFlags(test.bPopup, test.bOnMap, test.bLog);
        const std::size_t iDialogs = s_pIdler->GetDialogCount();
        const std::size_t iTexts = MapTexts(*pProvince);
        const int iRows = Rows();
        const CMessageLogEntry* pLast = LastRow();
        Dispatch(Message(pProvince, CCountryTag(), CCountryTag()));
        EXPECT_EQ(iDialogs + (test.bPopup ? 1 : 0), s_pIdler->GetDialogCount()) << test.bPopup;
        EXPECT_EQ(iTexts + (test.bOnMap ? 1 : 0), MapTexts(*pProvince)) << test.bOnMap;
        // The suite shares one log, which an earlier case may have filled: a full log makes
        // room for the new row by dropping its oldest.
        EXPECT_EQ(test.bLog && iRows < CQevIdler::_nMessageLogLimit ? iRows + 1 : iRows, Rows()) << test.bLog;
        EXPECT_EQ(test.bLog, LastRow() != pLast) << test.bLog;
    }
}

TEST_F(InGameMessagesTest, TheLogKeepsAHundredRowsAndTrimsOneAFrame)
{
    CProvince* pProvince = GetGameState().GetCapitalProvince(GetGameState().GetPlayerTag());
    while (Rows() < CQevIdler::_nMessageLogLimit)
        Dispatch(Message(pProvince, CCountryTag(), CCountryTag()));
    EXPECT_EQ(CQevIdler::_nMessageLogLimit, Rows());
    // A line that wraps into several rows; each row keeps a copy of the message.
    std::string sWords;
    for (int i = 0; i < 60; ++i)
        sWords += "word ";
    Dispatch(Message(pProvince, CCountryTag(), CCountryTag(), sWords.c_str()));
    const int iRows = Rows();
    ASSERT_GT(iRows, CQevIdler::_nMessageLogLimit + 1) << "the long text did not wrap";
    const int iAdded = iRows - CQevIdler::_nMessageLogLimit + 1;
    CMessageLogEntry* pLast = LastRow();
    ASSERT_NE(nullptr, pLast);
    EXPECT_EQ(s_pType, pLast->GetMessage()->GetType());
    EXPECT_GE(iAdded, 3);
    for (int iFrame = 1; Rows() > CQevIdler::_nMessageLogLimit; ++iFrame)
    {
        Frame();
        EXPECT_EQ(iRows - iFrame, Rows());
        ASSERT_LT(iFrame, 20);
    }
    Frame();
    EXPECT_EQ(CQevIdler::_nMessageLogLimit, Rows());
}

TEST_F(InGameMessagesTest, AClickOnARowCentresTheMapOnItsSubject)
{
    const std::vector<CCountryTag> aTags = CountriesWithCapitals();
    ASSERT_EQ(2u, aTags.size());
    CGameState& state = GetGameState();
    CProvince* pActorCapital = state.GetCapitalProvince(aTags[0]);
    CProvince* pTargetCapital = state.GetCapitalProvince(aTags[1]);
    // Any other land province with a centre.
    CProvince* pOther = nullptr;
    for (int i = 1; i < state.GetProvinceCount() && pOther == nullptr; ++i)
    {
        CProvince* pProvince = state.GetProvince(i);
        if (pProvince != nullptr && pProvince->GetTemplate() != nullptr && pProvince->IsLand()
            && pProvince != pActorCapital && pProvince != pTargetCapital)
            pOther = pProvince;
    }
    ASSERT_NE(nullptr, pOther);
    const struct
    {
        const char* pWhat;
        CMessage message;
        CProvince* pExpected;
    } aCases[] = {{"a province", Message(pOther, aTags[0], aTags[1]), pOther},
                  {"an actor only", Message(nullptr, aTags[0], CCountryTag()), pActorCapital},
                  {"a target only", Message(nullptr, CCountryTag(), aTags[1]), pTargetCapital}};
    for (const auto& test : aCases)
    {
        // Somewhere else first.
        s_pIdler->CenterOnProvince(test.pExpected == pOther ? pActorCapital : pOther);
        Dispatch(test.message);
        CMessageLogEntry* pRow = LastRow();
        ASSERT_NE(nullptr, pRow) << test.pWhat;
        s_pIdler->OnMessageLogRowClicked(pRow->GetButton());
        const CMapCamera::SPosition expected = CentreOf(*test.pExpected);
        EXPECT_FLOAT_EQ(expected.x, s_pIdler->GetCamera()->GetPosition().x) << test.pWhat;
        EXPECT_FLOAT_EQ(expected.z, s_pIdler->GetCamera()->GetPosition().z) << test.pWhat;
    }
    // A widget of no row does nothing; a right click asks for the type's settings at the
    // pointer.
    s_pIdler->OnMessageLogRowClicked(nullptr);
    s_mouse._Position = CIntPair(300, 500);
    s_pIdler->OnMessageLogRowRightClicked(LastRow()->GetButton());
    EXPECT_EQ(std::vector<std::string>{"COLFAIL"}, s_pIdler->_asSettings);
    EXPECT_EQ(CIntPair(300, 500), s_pIdler->_Position);
}

TEST_F(InGameMessagesTest, InterfaceCommandsOpenWhatTheyNameAndIgnoreTheRest)
{
    CGameState& state = GetGameState();
    CProvince* pCapital = state.GetCapitalProvince(state.GetPlayerTag());
    struct SCase
    {
        const char* pCommand;
        const char* pFirst;
        const char* pSecond;
        int iNumber;
        int iTab;           // the domestic tab shown after, -1 the panel closed
        bool bLogged;       // an Error line says it was ignored
    };
    const SCase aCases[] = {
        {"economy", "", "", 0, 2, false},
        {"leader", "", "", 0, 6, false},
        {"close_all", "", "", 0, -1, false},
        {"Close_all", "", "", 0, -1, true},
        {"mapmode", "sideways", "", 0, -1, true},
        {"province", "tab", "nothing", 0, -1, true},
        {"units", "", "", 99999, -1, true},
        {"province", "open", "", -5, -1, true},
        {"no_such_command", "", "", 0, -1, true},
    };
    for (const SCase& test : aCases)
    {
        const std::size_t iErrors = s_pLog->GetEntries().size();
        s_pIdler->ExecuteInterfaceCommand(CString(test.pCommand), CString(test.pFirst), CString(test.pSecond),
                                          test.iNumber);
        bool bLogged = false;
        for (std::size_t i = iErrors; i < s_pLog->GetEntries().size(); ++i)
            bLogged = bLogged || s_pLog->GetEntries()[i]._iChannel == _LOG_ERROR_;
        EXPECT_EQ(test.bLogged, bLogged) << test.pCommand << " " << test.pFirst;
        if (test.iTab >= 0)
        {
            EXPECT_TRUE(s_pIdler->IsDomesticPanelShown()) << test.pCommand;
            EXPECT_EQ(test.iTab, s_pIdler->GetCurrentTab()) << test.pCommand;
        }
        else
            EXPECT_FALSE(s_pIdler->IsDomesticPanelShown()) << test.pCommand;
    }
    // The province and its own units; the map mode by name.
    s_pIdler->ExecuteInterfaceCommand(CString("province"), CString("open"), CString(), pCapital->GetId());
    EXPECT_EQ(1, s_pIdler->GetSelectionCount());
    s_pIdler->ExecuteInterfaceCommand(CString("mapmode"), CString("trade"), CString(), 0);
    EXPECT_EQ(4, s_pIdler->GetMapMode());
    s_pIdler->ExecuteInterfaceCommand(CString("mapmode"), CString("terrain"), CString(), 0);
    EXPECT_EQ(0, s_pIdler->GetMapMode());
    s_pIdler->ExecuteInterfaceCommand(CString("exclusive"), CString("yes"), CString(), 0);
    EXPECT_TRUE(s_pIdler->GetCamera()->IsScrollLocked());
    s_pIdler->ExecuteInterfaceCommand(CString("exclusive"), CString("no"), CString(), 0);
    EXPECT_FALSE(s_pIdler->GetCamera()->IsScrollLocked());
    // Alerts: the tab, or nothing for a name no alert has.
    s_pIdler->OnAlertClicked(CString("alert_loan_due"));
    EXPECT_EQ(2, s_pIdler->GetCurrentTab());
    EXPECT_EQ(0, s_pIdler->GetSelectionCount());
    s_pIdler->OnAlertClicked(CString("alert_advisor_slot"));
    EXPECT_EQ(3, s_pIdler->GetCurrentTab());
    s_pIdler->OnAlertClicked(CString("alert_nothing"));
    EXPECT_EQ(3, s_pIdler->GetCurrentTab());
    s_pIdler->ExecuteInterfaceCommand(CString("close_all"), CString(), CString(), 0);
    // The side windows by name, one of the empire and papacy windows at a time; "close_all"
    // closes whichever is open.
    ASSERT_NE(nullptr, s_pIdler->GetHreView());
    ASSERT_NE(nullptr, s_pIdler->GetPapacyView());
    s_pIdler->ExecuteInterfaceCommand(CString("hre"), CString(), CString(), 0);
    EXPECT_TRUE(s_pIdler->GetHreView()->IsShown());
    s_pIdler->ExecuteInterfaceCommand(CString("papacy"), CString(), CString(), 0);
    EXPECT_TRUE(s_pIdler->GetPapacyView()->IsShown());
    EXPECT_FALSE(s_pIdler->GetHreView()->IsShown());
    s_pIdler->ExecuteInterfaceCommand(CString("close_all"), CString(), CString(), 0);
    EXPECT_FALSE(s_pIdler->GetPapacyView()->IsShown());
    s_pIdler->ExecuteInterfaceCommand(CString("hre"), CString(), CString(), 0);
    s_pIdler->ExecuteInterfaceCommand(CString("close_all"), CString(), CString(), 0);
    EXPECT_FALSE(s_pIdler->GetHreView()->IsShown());
}

// A loan the game takes on the player's behalf, when the treasury runs dry, is seen as it is
// taken: its message opens a popup, not a log row alone.
TEST_F(InGameMessagesTest, ALoanTakenForThePlayerOpensItsPopup)
{
    CGameState& state = GetGameState();
    CCountry* pPlayer = state.GetCountry(state.GetPlayerTag().GetIndex());
    ASSERT_NE(nullptr, pPlayer);
    const std::size_t iDialogs = s_pIdler->GetDialogCount();
    const std::size_t iLoans = pPlayer->GetLoans().size();
    CTakeBankLoanCommand command(state.GetPlayerTag());
    ASSERT_TRUE(command.IsValid());
    command.Execute();
    ASSERT_EQ(iLoans + 1, pPlayer->GetLoans().size());
    EXPECT_EQ(iDialogs + 1, s_pIdler->GetDialogCount());
    CLoan* pLoan = pPlayer->GetLoans().back();
    pPlayer->RemoveLoan(pLoan);
    delete pLoan;
}

// The start of play evaluates the triggered modifiers before messages reach the player: each
// one that holds for the player's country is told once they do, with its condition in words.
TEST_F(InGameMessagesTest, TheStartTellsThePlayerOfEveryTriggeredModifierThatHolds)
{
    const CGameState& state = GetGameState();
    const CCountry* pPlayer = state.GetCountry(state.GetPlayerTag().GetIndex());
    ASSERT_NE(nullptr, pPlayer);
    std::vector<std::string> asHeld;
    for (const CTriggeredModifier* pModifier : pPlayer->GetTriggeredModifiers())
        asHeld.push_back(pModifier->GetName().ToStdString());
    ASSERT_FALSE(asHeld.empty()) << "no triggered modifier holds for the player at the start";
    std::vector<std::string> asTold;
    for (const CMessage& message : s_aStartMessages)
    {
        if (message.GetType()->GetName() != "TRIGMOD")
            continue;
        std::string sName;
        for (const CMessageValue& value : message.GetValues())
        {
            if (value.GetKey() == "NAME")
                sName = value.GetText().ToStdString();
            // The condition reads as words, never as the script.
            if (value.GetKey() == "EXPLANATION")
                EXPECT_EQ(std::string::npos, value.GetText().ToStdString().find('=')) << value.GetText().CStr();
        }
        asTold.push_back(sName);
        EXPECT_NE(std::string::npos, message.GetLogText().ToStdString().find(sName)) << message.GetLogText().CStr();
    }
    EXPECT_EQ(asHeld, asTold);
    // The type's popup, one for each.
    EXPECT_EQ(asHeld.size(), s_iStartDialogs);
}

// The bundled world's texts, filled as the game fills them: a country's tag reads as its
// name, a value that names a text reads as that text, and no argument is left unfilled.
TEST_F(InGameMessagesTest, TheBundledLogLinesReadAsSentences)
{
    struct SValue
    {
        const char* _pKey;
        const char* _pText;
        bool _bPlain;
    };
    const struct
    {
        const char* _pType;
        std::vector<SValue> _aValues;
        const char* _pLine;
    } aCases[] = {
        {"WEDECLWAR", {{"AGRESSOR", "SWE", false}, {"DEFENDER", "DAN", false}, {"MESSENGER", "MESSAGE_HEAD_MARS", false}},
         "We have declared war on Denmark."},
        {"DECLWAR", {{"AGRESSOR", "DAN", false}, {"DEFENDER", "SWE", false}}, "Denmark has declared war on us!"},
        {"MILLALLINVACCEPTOTHER", {{"ACTOR", "Denmark", true}, {"RECIPIENT", "Norway", true}},
         "Denmark and Norway have made an alliance."},
        {"PROVINCELOST", {{"PROV", "Uppland", true}, {"COUNTRY", "Denmark", true}}, "Uppland has fallen to Denmark."},
        {"CARDINALDEATH", {{"NAME", "Orsini", true}, {"NEWNAME", "Colonna", true}},
         "Cardinal Orsini has died, and Colonna takes his seat."},
        {"EVENTHAPPENUS", {{"EVENT", "A hard winter", true}, {"OPTION", "Open the granaries", true}},
         "A hard winter: we chose Open the granaries"},
        {"BANKRUPT_OTHER", {{"COUNTRY", "DAN", false}}, "Denmark has gone bankrupt."},
        {"CURIACONTROLLEROTHER", {{"CONTROLLER", "DAN", false}}, "Denmark now controls the curia."},
        // News from abroad names who made it.
        {"EVENTHAPPENOTHEROPTION",
         {{"COUNTRY", "Denmark", true}, {"EVENT", "A hard winter", true}, {"OPTION", "Open the granaries", true}},
         "A hard winter: Denmark chose Open the granaries"},
        {"EVENTHAPPENOTHER", {{"COUNTRY", "Denmark", true}, {"EVENT", "A hard winter", true}},
         "Denmark: A hard winter"},
        {"ROYMARACCEPTOTHER", {{"ACTOR", "Denmark", true}, {"RECIPIENT", "Norway", true}},
         "Denmark and Norway have agreed a royal marriage."},
    };
    for (const auto& test : aCases)
    {
        CList<CMessageValue> values;
        for (const SValue& value : test._aValues)
            values.AddTail(value._bPlain ? CMessageValue::Plain(value._pKey, value._pText)
                                         : CMessageValue(value._pKey, value._pText));
        CMessageType* pType = GetMessageTypeDatabase()->Find(test._pType);
        ASSERT_NE(nullptr, pType) << test._pType;
        const std::string sLine =
            CMessage(pType, values, CCountryTag(), nullptr, CCountryTag(), CString(), CId()).GetLogText().ToStdString();
        const std::string sExpected = test._pLine;
        ASSERT_GE(sLine.size(), sExpected.size()) << sLine;
        // The line starts with the date and a blank.
        EXPECT_EQ(sExpected, sLine.substr(sLine.size() - sExpected.size())) << test._pType;
        EXPECT_EQ(' ', sLine[sLine.size() - sExpected.size() - 1]) << sLine;
    }
}
#endif
