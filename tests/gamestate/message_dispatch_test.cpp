// Dispatching a message: nothing without a screen or while disabled; otherwise a popup, the
// map text and a log row as the type's flags say at that moment, each outlet with its own copy
// that keeps the callback, and always the log text as one line of the "Game" log.
#include "smallworld.h"

#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "gamestate/message.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
    // A recording screen: each override notes its arguments, and all three append to the one
    // _asOrder list, so a test can compare the sequence across outlets as well as what each
    // received. It takes ownership of every message given to it as a popup or a log row.
    class CMapTextScreen : public CNullGameIdler
    {
    public:
        // Both lists are deleted in full, which needs the popup and the log row to be separate
        // objects. One message shared by the two outlets would be deleted twice here.
        ~CMapTextScreen() override
        {
            for (CMessage* pMessage : _apPopups)
                delete pMessage;
            for (CMessage* pMessage : _apRows)
                delete pMessage;
        }
        void AddMessageMapText(CProvince* pProvince, const CString& sText) override
        {
            _aTexts.emplace_back(pProvince, sText.ToStdString());
            _asOrder.push_back("map");
        }
        void AddMessagePopup(CMessage* pMessage, bool bCallback) override
        {
            // Grows in step with _abPopupCallbacks, so index i in both lists describes the same
            // popup.
            _apPopups.push_back(pMessage);
            _abPopupCallbacks.push_back(bCallback);
            _asOrder.push_back("popup");
        }
        void AddLogText(CMessage* pMessage) override
        {
            _apRows.push_back(pMessage);
            _asOrder.push_back("log");
        }
        std::vector<std::pair<CProvince*, std::string>> _aTexts;
        std::vector<CMessage*> _apPopups;   // owned
        std::vector<bool> _abPopupCallbacks;
        std::vector<CMessage*> _apRows;     // owned
        std::vector<std::string> _asOrder;
    };

    // The callback's target: counts the calls and keeps the message's type.
    struct SCallbackTarget
    {
        void OnMessage(const CMessage& message)
        {
            ++_iCalls;
            // The name is copied out as a string, so it can be compared after the message that
            // made the call is gone.
            _sType = message.GetType()->GetName().ToStdString();
        }
        int _iCalls = 0;
        std::string _sType;
    };

    class MessageDispatchTest : public CSmallWorldTest
    {
    protected:
        // RAID and QUIET differ only in onmap, while ALL switches on popup, map and log together.
        // The text keys are built from the type name, so RAID uses RAID_LOG for the log line and
        // RAID_MAP for the map.
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("AAA = { }\n", 4);
            const std::string sCsv = "RAID_LOG;Raid on $PROVINCE$.;x\nRAID_MAP;Raiders at $PROVINCE$!;x\n"
                                     "QUIET_LOG;All quiet.;x\nQUIET_MAP;Never shown;x\nPROV2;Sundholm;x\n";
            CByteBuffer buffer;
            buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
            LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
            const std::string sTypes = "RAID = { onmap = yes }\nQUIET = { onmap = no }\n"
                                       "ALL = { popup = yes onmap = yes log = yes }\n";
            CByteBuffer types;
            types.Append(sTypes.data(), static_cast<std::uint32_t>(sTypes.size()));
            CPersistentReader reader(new CTextLexer(new CMemoryFile(&types, false, CFile::_MODE_TEXT_)),
                                     CString("messagetypes.txt"));
            _database.Load(reader);
            GetGameState().SetDate(CDate("1460.2.3"));
        }

        // The screen is a member of the fixture and dies with it, so the game state must let go of
        // it first or it would keep a dangling pointer. The texts are dropped too, so that they
        // don't reach later tests.
        void TearDown() override
        {
            GetGameState().SetScreen(nullptr);
            SetTextDatabase(nullptr);
            CSmallWorldTest::TearDown();
        }

        // The PROVINCE value is PROV2 whatever pProvince is: the wording names Sundholm even for a
        // message placed at province 3. Both country tags stay empty, so pProvince alone gives the
        // message its place.
        CMessage Message(const char* pType, CProvince* pProvince)
        {
            CList<CMessageValue> values;
            values.AddTail(CMessageValue("PROVINCE", "PROV2"));
            return CMessage(_database.Find(pType), values, CCountryTag(), pProvince, CCountryTag(), CString(),
                            NULL_ID);
        }

        // Passes a target and a method that are both set, so messages sent through here carry a
        // callback. Tests that need another target, or none, call the database directly.
        void Dispatch(const CMessage& message)
        {
            _database.Dispatch(message, &_database, &CMessageTypeDatabase::JumpToMessage);
        }

        // Declared before _screen and therefore destroyed after it: the screen deletes its
        // messages while the types they point to still exist.
        CMessageTypeDatabase _database;
        CMapTextScreen _screen;
    };
}

// RAID would otherwise give a map text and a log line, so the empty results show that neither the
// missing screen nor the disabled database let anything through. The log is read once at the end
// and covers both attempts.
TEST_F(MessageDispatchTest, NothingWithoutAScreenOrWhileDisabled)
{
    Dispatch(Message("RAID", &Province(2)));
    GetGameState().SetScreen(&_screen);
    _database.Disable();
    Dispatch(Message("RAID", &Province(2)));
    EXPECT_TRUE(_screen._aTexts.empty());
    EXPECT_TRUE(Lines(_LOG_GAME_).empty());
}

TEST_F(MessageDispatchTest, MapTextOnlyForOnMapTypesAndTheLogLineAlways)
{
    GetGameState().SetScreen(&_screen);
    const CMessage raid = Message("RAID", &Province(2));
    const std::string sRaidLog = raid.GetLogText().ToStdString();
    // Only a part of the line is searched for, since the log text has something in front of the
    // message's own wording.
    ASSERT_NE(std::string::npos, sRaidLog.find(" Raid on Sundholm.")) << sRaidLog;
    Dispatch(raid);
    Dispatch(Message("QUIET", &Province(3)));
    ASSERT_EQ(1u, _screen._aTexts.size());
    EXPECT_EQ(&Province(2), _screen._aTexts[0].first);
    EXPECT_EQ("Raiders at Sundholm!", _screen._aTexts[0].second);
    // The expected QUIET line comes from a message without a province, although the dispatched one
    // had province 3: the place plays no part in the log text.
    EXPECT_EQ((std::vector<std::string>{sRaidLog, Message("QUIET", nullptr).GetLogText().ToStdString()}),
              Lines(_LOG_GAME_));
}

// RAID is an onmap type, so it is the lack of a province, with no actor or target to supply one,
// that suppresses the text. The log line doesn't depend on a place and is still written.
TEST_F(MessageDispatchTest, AMapTextWithoutAProvinceIsNotShown)
{
    GetGameState().SetScreen(&_screen);
    Dispatch(Message("RAID", nullptr));
    EXPECT_TRUE(_screen._aTexts.empty());
    EXPECT_EQ(1u, Lines(_LOG_GAME_).size());
}

TEST_F(MessageDispatchTest, TheTypesFlagsAtDispatchChooseTheOutletsInOrder)
{
    GetGameState().SetScreen(&_screen);
    CMessageType* pType = _database.Find("ALL");
    // Each row sets the three flags and lists the outlets expected in turn. With all three set the
    // popup comes first, then the map, then the log row; with none set no outlet is called.
    const struct
    {
        bool bPopup, bOnMap, bLog;
        std::vector<std::string> asOrder;
    } aCases[] = {{false, false, false, {}},
                  {true, false, false, {"popup"}},
                  {false, true, false, {"map"}},
                  {false, false, true, {"log"}},
                  {true, true, true, {"popup", "map", "log"}}};
    for (const auto& test : aCases)
    {
        // The settings are read anew for every message.
        pType->SetPopup(test.bPopup);
        pType->SetOnMap(test.bOnMap);
        pType->SetLogged(test.bLog);
        // The screen and the game log both gather entries over the whole loop. The order list is
        // emptied for each case, and the log is compared with its length just before the dispatch.
        // The log flag governs the screen's row, not this line.
        _screen._asOrder.clear();
        const std::size_t iLines = Lines(_LOG_GAME_).size();
        Dispatch(Message("ALL", &Province(2)));
        EXPECT_EQ(test.asOrder, _screen._asOrder) << test.bPopup << test.bOnMap << test.bLog;
        EXPECT_EQ(iLines + 1, Lines(_LOG_GAME_).size()) << "the game log line is always written";
    }
}

TEST_F(MessageDispatchTest, EachOutletsCopyKeepsTheCallbackAndWithoutOneActivatesNothing)
{
    GetGameState().SetScreen(&_screen);
    CMessageType* pType = _database.Find("ALL");
    // Leaves the popup and the log row, the two outlets that receive a message object.
    pType->SetOnMap(false);
    SCallbackTarget target;
    _database.Dispatch(Message("ALL", &Province(2)), &target, &SCallbackTarget::OnMessage);
    // The class has to be spelled out because the compiler can't deduce it from a nullptr given as
    // the method.
    _database.Dispatch<SCallbackTarget>(Message("ALL", &Province(3)), &target, nullptr);
    ASSERT_EQ(2u, _screen._apPopups.size());
    ASSERT_EQ(2u, _screen._apRows.size());
    EXPECT_EQ((std::vector<bool>{true, false}), _screen._abPopupCallbacks);
    // The copies outlive the dispatch: the log row's and a clone of it call back.
    _screen._apRows[0]->Activate();
    std::unique_ptr<CMessage> pClone(_screen._apPopups[0]->Clone());
    pClone->Activate();
    // One call from the first log row and one from the clone of the first popup.
    EXPECT_EQ(2, target._iCalls);
    EXPECT_EQ("ALL", target._sType);
    EXPECT_EQ(&Province(2), pClone->GetProvince());
    _screen._apRows[1]->Activate();
    _screen._apPopups[1]->Activate();
    // Still 2: the second row and the second popup were dispatched without a method, so activating
    // them is harmless and calls nothing.
    EXPECT_EQ(2, target._iCalls);
}

TEST_F(MessageDispatchTest, AMapTextGoesOverTheActorsCapitalAndNotOverTheTargetsWhenTheActorHasNone)
{
    GetGameState().SetScreen(&_screen);
    MakeWorld("AAA = { }\nBBB = { }\n", 4);
    // Only BBB gets a capital. AAA is left without one for the second half of the test.
    GetGameState().GetCountry(2)->SetCapital(3);
    CList<CMessageValue> values;
    values.AddTail(CMessageValue("PROVINCE", "PROV2"));
    const CCountryTag aaa = GetGameState().GetCountry(1)->GetTag();
    const CCountryTag bbb = GetGameState().GetCountry(2)->GetTag();
    // The number is 1 and not 0, so it is the text "XXX" that makes this tag count as no actor.
    const CCountryTag xxx("XXX", 1);
    // An actor "XXX" counts as none: the target's capital.
    Dispatch(CMessage(_database.Find("RAID"), values, xxx, nullptr, bbb, CString(), NULL_ID));
    ASSERT_EQ(1u, _screen._aTexts.size());
    EXPECT_EQ(&Province(3), _screen._aTexts[0].first);
    // An actor without a capital: no text, though the target has one.
    Dispatch(CMessage(_database.Find("RAID"), values, aaa, nullptr, bbb, CString(), NULL_ID));
    // The count stays at 1 because a real actor is not passed over in favour of the target, even
    // when it has no place to offer.
    EXPECT_EQ(1u, _screen._aTexts.size());
}
