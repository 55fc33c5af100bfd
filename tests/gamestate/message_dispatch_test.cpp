// Dispatching a message: nothing without a screen or while disabled; otherwise the map text
// when the type asks for it, and always the log text as one line of the "Game" log.
#include "smallworld.h"

#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "gamestate/message.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
    class CMapTextScreen : public CNullGameIdler
    {
    public:
        void AddMessageMapText(CProvince* pProvince, const CString& sText) override
        {
            _aTexts.emplace_back(pProvince, sText.ToStdString());
        }
        std::vector<std::pair<CProvince*, std::string>> _aTexts;
    };

    class MessageDispatchTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            MakeWorld("AAA = { }\n", 4);
            const std::string sCsv = "RAID_LOG;Raid on $PROVINCE$.;x\nRAID_MAP;Raiders at $PROVINCE$!;x\n"
                                     "QUIET_LOG;All quiet.;x\nQUIET_MAP;Never shown;x\nPROV2;Sundholm;x\n";
            CByteBuffer buffer;
            buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
            LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
            const std::string sTypes = "RAID = { onmap = yes }\nQUIET = { onmap = no }\n";
            CByteBuffer types;
            types.Append(sTypes.data(), static_cast<std::uint32_t>(sTypes.size()));
            CPersistentReader reader(new CTextLexer(new CMemoryFile(&types, false, CFile::_MODE_TEXT_)),
                                     CString("messagetypes.txt"));
            _database.Load(reader);
            GetGameState().SetDate(CDate("1460.2.3"));
        }

        void TearDown() override
        {
            GetGameState().SetScreen(nullptr);
            SetTextDatabase(nullptr);
            CSmallWorldTest::TearDown();
        }

        CMessage Message(const char* pType, CProvince* pProvince)
        {
            CList<CMessageValue> values;
            values.AddTail(CMessageValue("PROVINCE", "PROV2"));
            return CMessage(_database.Find(pType), values, CCountryTag(), pProvince, CCountryTag(), CString(),
                            NULL_ID);
        }

        void Dispatch(const CMessage& message)
        {
            _database.Dispatch(message, &_database, &CMessageTypeDatabase::JumpToMessage);
        }

        CMessageTypeDatabase _database;
        CMapTextScreen _screen;
    };
}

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
    ASSERT_NE(std::string::npos, sRaidLog.find(" Raid on Sundholm.")) << sRaidLog;
    Dispatch(raid);
    Dispatch(Message("QUIET", &Province(3)));
    ASSERT_EQ(1u, _screen._aTexts.size());
    EXPECT_EQ(&Province(2), _screen._aTexts[0].first);
    EXPECT_EQ("Raiders at Sundholm!", _screen._aTexts[0].second);
    EXPECT_EQ((std::vector<std::string>{sRaidLog, Message("QUIET", nullptr).GetLogText().ToStdString()}),
              Lines(_LOG_GAME_));
}

TEST_F(MessageDispatchTest, AMapTextWithoutAProvinceIsNotShown)
{
    GetGameState().SetScreen(&_screen);
    Dispatch(Message("RAID", nullptr));
    EXPECT_TRUE(_screen._aTexts.empty());
    EXPECT_EQ(1u, Lines(_LOG_GAME_).size());
}
