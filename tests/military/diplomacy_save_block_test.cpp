// The game's diplomacy in a save: every agreement in force that is not cancelled, each linked
// into both countries' records again when read back, and the diplomacy's own history, which
// the setters with the history flag fill. A round trip gives the same bytes.
#include "gamestate/smallworld.h"

#include "country/alliance.h"
#include "country/casusbelli.h"
#include "country/relation.h"
#include "country/subsidies.h"
#include "country/tradeagreement.h"
#include "country/vassal.h"
#include "foundation/bytebuffer.h"
#include "foundation/keywords.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "history/diplomatichistory.h"
#include "military/diplomacy.h"

#include <memory>
#include <string>

namespace
{
// The inner block destroys the writer before the buffer is read, so even what is written as late
// as its destruction is in the returned text.
std::string WriteText(const CPersistent& object)
{
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_));
        writer.WriteTopLevel(object);
    }
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
}

class DiplomacySaveBlockTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("AAA = { } BBB = { } CCC = { }", 2);
    }

    // Builds an agreement but neither lists nor links it: the tests pass it to AddRelation and
    // then, where it is to be in force, call Activate.
    template <typename T>
    std::shared_ptr<T> Make(const char* pFirst, const char* pSecond, const char* pStart)
    {
        auto pAgreement = std::make_shared<T>();
        pAgreement->Set(Tag(pFirst), Tag(pSecond), CDate(pStart));
        return pAgreement;
    }

    // Each record is one-sided: with AAA as overlord of CCC, AAA's record answers IsOverlord and
    // CCC's answers IsVassal, so checking a link fully takes both directions.
    CRelation& Relation(const char* pFrom, const char* pTo) { return *Country(pFrom).GetRelation(Tag(pTo).GetIndex()); }
};
}

// Of the five agreements made here three must come back: the trade agreement is cancelled and the
// casus belli is removed before the save.
TEST_F(DiplomacySaveBlockTest, AgreementsAndHistoryReadBackLinkedAndWriteTheSameBytes)
{
    CDiplomacy& diplomacy = GetGameState().GetDiplomacy();
    GetGameState().SetDate(CDate("1460.2.3"));
    auto pAlliance = Make<CAlliance>("AAA", "BBB", "1460.2.3");
    diplomacy.AddRelation(pAlliance, true);
    pAlliance->Activate();
    auto pVassal = Make<CVassal>("AAA", "CCC", "1455.1.1");
    diplomacy.AddRelation(pVassal, false);
    pVassal->Activate();
    auto pSubsidies = Make<CSubsidies>("BBB", "CCC", "1459.1.1");
    pSubsidies->SetAmount(5);
    pSubsidies->SetDuration(12);
    diplomacy.AddRelation(pSubsidies, true);
    pSubsidies->Activate();
    auto pCancelled = Make<CTradeAgreement>("BBB", "CCC", "1450.1.1");
    pCancelled->SetCancelled(true);
    diplomacy.AddRelation(pCancelled, false);
    GetGameState().SetDate(CDate("1461.4.5"));
    auto pCasusBelli = Make<CCasusBelli>("CCC", "AAA", "1461.1.1");
    diplomacy.AddRelation(pCasusBelli, false);
    // The second removal finds nothing, returns false and must not add another history entry, or
    // the count below would be 3.
    EXPECT_TRUE(diplomacy.RemoveRelation(pCasusBelli.get(), true));
    EXPECT_FALSE(diplomacy.RemoveRelation(pCasusBelli.get(), true));

    // The alliance's start and the casus belli's end; subsidies have no history kind.
    ASSERT_EQ(2, diplomacy.GetHistory().GetChildCount());
    const std::string sSaved = WriteText(diplomacy);
    EXPECT_EQ(std::string::npos, sSaved.find("trade_agreement")) << sSaved;
    EXPECT_NE(std::string::npos, sSaved.find("history")) << sSaved;
    EXPECT_LT(sSaved.find("vassal"), sSaved.find("subsidies"));

    // Emptying the world first makes sure that what is found afterwards comes from the saved text
    // and not from the agreements made above.
    GetGameState().Reset();
    EXPECT_FALSE(Relation("AAA", "BBB").HasAlliance());
    ASSERT_TRUE(diplomacy.GetRelations().IsEmpty());
    // Declared before the reader, whose memory file works on the buffer's address: locals are
    // destroyed in reverse order, so the buffer outlives it.
    CByteBuffer buffer;
    buffer.Append(sSaved.data(), static_cast<std::uint32_t>(sSaved.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("save"));
    reader.ReadObject(diplomacy);
    EXPECT_TRUE(reader.HasNoErrors());
    ASSERT_EQ(3, diplomacy.GetRelations().GetCount());
    // Nothing here calls Activate after reading, so the links on both sides must come from the
    // reading itself.
    EXPECT_TRUE(Relation("AAA", "BBB").HasAlliance());
    EXPECT_TRUE(Relation("BBB", "AAA").HasAlliance());
    EXPECT_TRUE(Relation("AAA", "CCC").IsOverlord());
    EXPECT_TRUE(Relation("CCC", "AAA").IsVassal());
    EXPECT_TRUE(Relation("BBB", "CCC").PaysSubsidies());
    ASSERT_EQ(2, diplomacy.GetHistory().GetChildCount());
    EXPECT_TRUE(diplomacy.GetHistory().GetChildren().GetTail()->GetValue()->HasChildren());
    EXPECT_EQ(sSaved, WriteText(diplomacy));
}

TEST_F(DiplomacySaveBlockTest, EmptyDiplomacyWritesNothingAndUnknownKeysAreLoggedAndSkipped)
{
    CDiplomacy& diplomacy = GetGameState().GetDiplomacy();
    EXPECT_EQ(std::string::npos, WriteText(diplomacy).find('='));
    const std::string sText = "treaty = { first = AAA }\nalliance = { first = AAA second = CCC start_date = 1440.1.1 }\n";
    CByteBuffer buffer;
    buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("save"));
    // The unknown block has to be skipped up to its closing brace, inner pair included, for the
    // alliance behind it to be read as an entry of its own.
    reader.ReadObject(diplomacy);
    EXPECT_EQ(1, diplomacy.GetRelations().GetCount());
    EXPECT_TRUE(Relation("CCC", "AAA").HasAlliance());
    EXPECT_NE(std::string::npos, Logged(_LOG_ERROR_).find("<treaty>"));
}

// The monthly update ends expired agreements through the list; the list's share goes and
// nothing else keeps them.
TEST_F(DiplomacySaveBlockTest, MonthlyUpdateTakesExpiredSubsidiesOutOfTheList)
{
    CDiplomacy& diplomacy = GetGameState().GetDiplomacy();
    auto pSubsidies = Make<CSubsidies>("AAA", "BBB", "1453.1.1");
    // Twelve months from 1453.1.1 are complete on 1454.1.1. The subsidies are still listed after
    // that day's update and go with the one of 1454.1.2.
    pSubsidies->SetDuration(12);
    diplomacy.AddRelation(pSubsidies, false);
    pSubsidies->Activate();
    std::weak_ptr<CSubsidies> pWeak = pSubsidies;
    // Gives up the test's own share; while it was held, the weak pointer could not expire even
    // after the list let go.
    pSubsidies.reset();
    Relation("AAA", "BBB").MonthlyUpdate(CDate("1454.1.1"), &diplomacy);
    EXPECT_EQ(1, diplomacy.GetRelations().GetCount());
    Relation("AAA", "BBB").MonthlyUpdate(CDate("1454.1.2"), &diplomacy);
    EXPECT_TRUE(diplomacy.GetRelations().IsEmpty());
    EXPECT_TRUE(pWeak.expired());
    // The update ran on the payer's record, yet the receiver's record must have lost its link as
    // well.
    EXPECT_FALSE(Relation("BBB", "AAA").HasSubsidies());
}
