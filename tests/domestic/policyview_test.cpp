// The policies page on the GUI harness: the idea slots and what the technology allows, the
// policy sliders with their steps, buttons, limit markers and previews, the government button,
// the idea and government selections with their rules, costs and dialogs, and that no tooltip
// changes the country.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command/changefogcommand.h"
#include "command/changeideacommand.h"
#include "command/changepoliciescommand.h"
#include "country/country.h"
#include "country/monarch.h"
#include "database/government.h"
#include "database/idea.h"
#include "database/policysetting.h"
#include "database/technologystate.h"
#include "database/technologytable.h"
#include "domestic/ideaselection.h"
#include "domestic/policyview.h"
#include "domesticpagesfixture.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "gui/dialogwindow.h"
#include "gui/multispritebutton.h"
#include "gui/scrollbar.h"
#include "gui/textbox.h"

namespace
{
// Checks the policies page and its confirm dialogs for SWE, whose idea level, ideas, stability,
// government and slider positions are written straight into the country. The widgets are filled by
// Update or by opening a selection, so a test changes the country first and refreshes afterwards.
// Clicks and agreed dialogs only post commands, which never run here; their text is compared with
// that of an expected command, and the country must still hold its old values. Tooltips are
// compared through short replacement texts that expose the values filled in.
const char* const POLICY_TEXTS = "NOTECH_MORE_ADVANCED;new $NEWLEVEL$ now $LEVEL$;x\n"
                                 "CANT_CHANGE;until $DATE$;x\n"
                                 "POLRESTRICTMAX;max $VALUE$;x\n"
                                 "POLRESTRICTMIN;min $VALUE$;x\n"
                                 "IDEADESCNEW;new $IDEA$;x\n"
                                 "IDEADESCCHANGE;$OLDIDEA$ to $NEWIDEA$ loss $LOSS$;x\n"
                                 "FOGDESCCHANGE;$OLDIDEA$ to $NEWIDEA$ loss $LOSS$;x\n";

class PolicyViewTest : public CDomesticPagesTest
{
protected:
    void SetUp() override
    {
        CDomesticPagesTest::SetUp();
        // The texts are little more than their placeholders, so a result such as "new 2 now 0"
        // shows directly which value went where. Keys without a text here, such as NOIDEA, are
        // expected back as the key itself.
        UseTexts(POLICY_TEXTS);
        Rule("SWE", "name = \"Karl\" ADM = 3 DIP = 3 MIL = 3");
        Country("SWE").SetGovernment(Government("feudal"), false);
        // With today's date the arrows are expected to be free; the arrows test sets another date
        // and expects them locked.
        Country("SWE").SetLastPolicyChange(GetGameState().GetDate());
        MakeView();
    }

    void MakeView() { _pView = std::make_unique<CPolicyView>(CString("domesticpanel_policies"), &_Host); }
    void ReleaseTabs() override { _pView.reset(); }

    void SetIdeaLevel(int iLevel)
    {
        CTechnologyState* pState = Country("SWE").GetTechnology();
        // Uses the table the page itself names for ideas, so the test follows if that choice
        // changes. Recalculate comes after the new level and before the page is refreshed.
        pState->SetLevel(CPolicyView::IdeaTable(), iLevel, false);
        pState->Recalculate();
    }
    // Writes the positions straight into the country without a command; the sliders show them
    // after the next Update. The list may not be longer than the country's policy settings, of
    // which the page shows three.
    void Positions(const std::vector<int>& aiPositions)
    {
        for (std::size_t i = 0; i < aiPositions.size(); ++i)
            Country("SWE").GetPolicySettings()[i]->SetValue(aiPositions[i]);
    }
    CIdea* Idea(const char* pTag) const { return GetIdeaDatabase()->Find(CString(pTag)); }
    // Searches the columns of the idea selection and gives null when the idea is not offered. Open
    // the selection first, and ask again each time it is reopened.
    CIdeaSelectionButton* Offer(const char* pTag) const
    {
        for (const auto& aColumn : _pView->GetIdeaButtons())
            for (const auto& pButton : aColumn)
                if (pButton->GetIdea() == Idea(pTag))
                    return pButton.get();
        return nullptr;
    }
    // The rows belong to the last opening of the selection, so call OnGovernmentButton before this
    // and again after a change of the country.
    std::vector<CGovernmentSelectionEntry*> GovernmentRows() const
    {
        std::vector<CGovernmentSelectionEntry*> ap;
        auto* pList = dynamic_cast<CListBox*>(
            _pView->GetGovernmentSelectionWindow()->FindListBox(CString("domesticpanel_fog_select_list")));
        for (CListEntry* pRow : pList->GetRows())
            ap.push_back(dynamic_cast<CGovernmentSelectionEntry*>(pRow));
        return ap;
    }
    // What a save keeps of the country.
    static std::string SaveBlock(const CCountry& country)
    {
        CByteBuffer buffer;
        {
            // The inner block ends the writer before the buffer is read, so anything it still
            // writes on closing is part of the result.
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            writer.WriteObject(1, country);
        }
        // Built with an explicit size, so a zero byte in the data would not cut the text short.
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }
    // A box that is not found gives an empty text, so a wrong name fails the comparison and does
    // not crash the test.
    static std::string DialogText(CDialog& dialog, const char* pBox)
    {
        CTextBox* pText = dialog.GetWindow()->FindTextBox(CString(pBox));
        return pText != nullptr ? pText->GetText().ToStdString() : std::string();
    }

    std::unique_ptr<CPolicyView> _pView;
};
}

TEST_F(PolicyViewTest, SlotsBeyondWhatTheTechnologyAllowsAreDisabledAndSayWhichLevelOpensThem)
{
    // Level 0 allows no idea; level 2 the first, level 3 three; none more.
    struct SCase
    {
        int iLevel;
        int iEnabled;
        const char* pTooltip;
    };
    // The tooltip names the next level that opens a slot: from 0 that is 2, since level 1 opens
    // none. At 3 nothing more opens, and the level after the current one, 4, is named.
    for (const SCase& row : {SCase{0, 0, "new 2 now 0"}, SCase{2, 1, "new 3 now 2"}, SCase{3, 3, "new 4 now 3"}})
    {
        SetIdeaLevel(row.iLevel);
        _pView->Show();
        _pView->Update();
        const std::vector<CMultiSpriteButton*>& apSlots = _pView->GetIdeaSlots();
        ASSERT_EQ(10u, apSlots.size());
        // Slots open from the first onwards: at level 3 slots 0 to 2 are on and 3 to 9 off.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(i < row.iEnabled, Enabled(apSlots[static_cast<std::size_t>(i)])) << row.iLevel << " slot " << i;
        // At most three slots are open in these cases, so the last slot is disabled in each of
        // them and has to give the level text.
        EXPECT_EQ(row.pTooltip, _pView->GetTooltip(apSlots[9])._sText.ToStdString()) << row.iLevel;
    }
    // The loop ended at level 3, so slot 0 is open but holds no idea, which gives a different text
    // from a closed slot.
    EXPECT_EQ("NOIDEA", _pView->GetTooltip(_pView->GetIdeaSlots()[0])._sText.ToStdString());
}

TEST_F(PolicyViewTest, EachSlotShowsItsOwnIdeaAndTheOthersTheEmptyFrame)
{
    SetIdeaLevel(3);
    // Slot 0 is left empty on purpose: a page that packed the ideas to the left would show this
    // one in the wrong slot.
    Country("SWE").SetIdea(Idea("sea_hawks"), 1);
    _pView->Update();
    const std::vector<CMultiSpriteButton*>& apSlots = _pView->GetIdeaSlots();
    EXPECT_EQ(Idea("sea_hawks")->GetId(), apSlots[1]->GetFrame());
    // An idea's frame is its id, and the empty slot uses the number of ideas plus one; with 5
    // ideas that would be frame 6.
    for (int i : {0, 2, 9})
        EXPECT_EQ(GetIdeaDatabase()->GetIdeaCount() + 1, apSlots[static_cast<std::size_t>(i)]->GetFrame()) << i;
}

TEST_F(PolicyViewTest, AStepPostsEveryPositionOnceAndTheCountryKeepsItsOwnUntilItRuns)
{
    // Three different values, so the posted list shows whether each position kept its place.
    Positions({-1, 0, 2});
    _pView->Show();
    _pView->Update();
    CScrollBar* pSecond = _pView->GetSlider(1);
    ASSERT_NE(nullptr, pSecond);
    // The tooltips of the page's arrows and slots come from the page.
    EXPECT_EQ(CString("policy_view"), pSecond->GetRightButton()->GetOwnerName());
    EXPECT_EQ(CString("policy_view"), _pView->GetIdeaSlots()[0]->GetOwnerName());
    _pHarness->Frame();
    // Clicks at the arrow's place on the screen and does not call its handler, so the arrow must
    // also be reachable there.
    ClickOnScreen(*pSecond->GetRightButton());
    const std::vector<std::string> asPosted = TakePosted();
    ASSERT_EQ(1u, asPosted.size());
    // The command carries all three positions, not just the changed one: only the middle value
    // goes from 0 to 1.
    std::unique_ptr<CCommand> pExpected = std::make_unique<CChangePoliciesCommand>(Tag("SWE"), std::vector<std::int32_t>{-1, 1, 2});
    EXPECT_EQ(TextOf(*pExpected), asPosted[0]);
    // The posted command has not run, so the refresh must put the slider back to the country's 0
    // instead of leaving it at the clicked 1.
    _pView->Update();
    EXPECT_FLOAT_EQ(0.0f, pSecond->GetValue());
    EXPECT_EQ(0, Country("SWE").GetPolicySettings()[1]->GetValue());
}

TEST_F(PolicyViewTest, TheArrowsFollowTheEndsAndTheChangeDate)
{
    // The positions run from -5 to 5: the first slider stands at the upper end and loses its right
    // arrow, the second at the lower end and loses its left one, and the third in the middle keeps
    // both.
    Positions({5, -5, 0});
    _pView->Show();
    _pView->Update();
    EXPECT_FALSE(Enabled(_pView->GetSlider(0)->GetRightButton()));
    EXPECT_TRUE(Enabled(_pView->GetSlider(0)->GetLeftButton()));
    EXPECT_FALSE(Enabled(_pView->GetSlider(1)->GetLeftButton()));
    EXPECT_TRUE(Enabled(_pView->GetSlider(1)->GetRightButton()));
    EXPECT_TRUE(Enabled(_pView->GetSlider(2)->GetLeftButton()));
    EXPECT_TRUE(Enabled(_pView->GetSlider(2)->GetRightButton()));
    EXPECT_TRUE(_pView->GetTooltip(_pView->GetSlider(2)->GetLeftButton())._sDelayedText.ToStdString().empty());

    // The date overrules the positions: even the third slider's arrows, free until now, must go
    // off.
    Country("SWE").SetLastPolicyChange(CDate("1461.3.1"));
    _pView->Update();
    for (int i = 0; i < 3; ++i)
    {
        CScrollBar* pBar = _pView->GetSlider(i);
        EXPECT_FALSE(Enabled(pBar->GetLeftButton())) << i;
        EXPECT_FALSE(Enabled(pBar->GetRightButton())) << i;
        // The arrows, the knob and the track must all explain the lock, and a find result of 0
        // means that the text begins with it.
        for (const CGuiElement* pPart : {static_cast<const CGuiElement*>(pBar->GetLeftButton()),
                                         static_cast<const CGuiElement*>(pBar->GetRightButton()),
                                         static_cast<const CGuiElement*>(pBar->GetSlider()),
                                         static_cast<const CGuiElement*>(pBar->GetTrack())})
            EXPECT_EQ(0u, _pView->GetTooltip(pPart)._sDelayedText.ToStdString().find("until ")) << i;
    }
}

TEST_F(PolicyViewTest, ThePreviewTellsTheNextStepAndLeavesTheCountryAsItWas)
{
    // mercantilism gives tax only to the left: one step left previews an effect, at -5 the
    // clamped step still shows -5's.
    Positions({0, 0, -5});
    _pView->Show();
    _pView->Update();
    // The save text is used as a snapshot, so a change to anything that is saved would be noticed,
    // not just to the policies.
    const std::string sBefore = SaveBlock(Country("SWE"));
    const std::string sLeft = _pView->GetTooltip(_pView->GetSlider(2)->GetLeftButton())._sText.ToStdString();
    // Only the start is compared, because the effect of the step follows on the next lines.
    EXPECT_EQ(0u, sLeft.find("DOMESTIC_INCDEC\n")) << sLeft;
    // The second slider stands at 0, and its step to 1 is expected to give the neutral text alone,
    // without effect lines.
    EXPECT_EQ("DOMESTIC_NEUTRAL", _pView->GetTooltip(_pView->GetSlider(1)->GetRightButton())._sText.ToStdString());
    // Every element of every window of the page, hovered.
    std::vector<CWindow*> apWindows = {_pView->GetWindow(), _pView->GetIdeaSelectionWindow(),
                                       _pView->GetGovernmentSelectionWindow()};
    for (CWindow* pSlider : _pView->GetSliderWindows())
        apWindows.push_back(pSlider);
    // Opens the government selection so that its rows are in place before its window is hovered.
    _pView->OnGovernmentButton();
    for (CWindow* pWindow : apWindows)
    {
        for (CGuiElement* pChild : pWindow->GetChildren())
            _pView->GetTooltip(pChild);
        // The window keeps children and added elements in two lists, so both have to be walked.
        for (CGuiElement* pChild : pWindow->GetAddedElements())
            _pView->GetTooltip(pChild);
    }
    // The loops above ask only for the elements of the windows themselves, so the parts of each
    // scroll bar are asked for here.
    for (int i = 0; i < 3; ++i)
        for (const CGuiElement* pPart : {static_cast<const CGuiElement*>(_pView->GetSlider(i)->GetLeftButton()),
                                         static_cast<const CGuiElement*>(_pView->GetSlider(i)->GetRightButton()),
                                         static_cast<const CGuiElement*>(_pView->GetSlider(i)->GetSlider())})
            _pView->GetTooltip(pPart);
    EXPECT_EQ(sBefore, SaveBlock(Country("SWE")));
    // The position at the end of the range is the delicate one: a step left from -5 is clamped to
    // -5, so a preview that undid it by stepping right would leave -4.
    EXPECT_EQ(-5, Country("SWE").GetPolicySettings()[2]->GetValue());
}

TEST_F(PolicyViewTest, OnlyTheLimitedPolicyShowsTheGovernmentsMarker)
{
    struct SCase
    {
        const char* pGovernment;
        int iSlider;
        int iFrame;
        const char* pTooltip;
    };
    // Feudal caps the second slider at 2 and despotic holds the third at -3 or more, with a
    // different marker frame for each kind of limit. The -1 matches no slider, so under the
    // republic all three markers must be hidden.
    for (const SCase& row : {SCase{"feudal", 1, 2, "max 2"}, SCase{"despotic", 2, 1, "min -3"}, SCase{"republic", -1, 0, ""}})
    {
        Country("SWE").SetGovernment(Government(row.pGovernment), false);
        _pView->Update();
        // Shown after the refresh, so a marker that Update has hidden must not come back when the
        // page appears.
        _pView->Show();
        for (int i = 0; i < 3; ++i)
        {
            CGuiElement* pMarker = _pView->GetSliderWindows()[static_cast<std::size_t>(i)]->FindChild(CString("restriction_button"));
            ASSERT_NE(nullptr, pMarker);
            EXPECT_EQ(i == row.iSlider, pMarker->IsShown()) << row.pGovernment << " " << i;
            if (i == row.iSlider)
            {
                EXPECT_EQ(row.iFrame, pMarker->GetFrame()) << row.pGovernment;
                EXPECT_EQ(row.pTooltip, _pView->GetTooltip(pMarker)._sText.ToStdString());
            }
        }
    }
}

TEST_F(PolicyViewTest, ARegentCannotChangeTheGovernmentButItsEffectIsStillExplained)
{
    _pView->Update();
    CEngineButton* pButton = _pView->GetWindow()->FindButton(CString("FOG_button"));
    ASSERT_NE(nullptr, pButton);
    EXPECT_TRUE(Enabled(pButton));
    // The monarch stays the same and only becomes a regent; the button found earlier is kept, so
    // the refresh must disable that same button.
    Country("SWE").GetMonarch()->SetRegent(true);
    _pView->Update();
    EXPECT_FALSE(Enabled(pButton));
    // A disabled button still has to answer with the effect of the current government and not with
    // an empty text.
    EXPECT_EQ(Government("feudal")->GetEffectText(), _pView->GetTooltip(pButton)._sText);
}

TEST_F(PolicyViewTest, TheGovernmentsOfferedAreEnabledOnesOtherThanTheCurrentWithTheirCost)
{
    _pView->OnGovernmentButton();
    std::vector<CGovernmentSelectionEntry*> apRows = GovernmentRows();
    // The republic needs level 2 of the table.
    ASSERT_EQ(1u, apRows.size());
    // Feudal is the current government and is left out, and the republic is still closed, which
    // leaves one row.
    EXPECT_EQ(Government("despotic"), apRows[0]->GetGovernment());
    EXPECT_TRUE(Enabled(apRows[0]->GetButton()));
    // The change costs 0.8 doubled, 1.6, which the row rounds to 2.
    EXPECT_EQ("2", apRows[0]->GetWindow()->FindInstantTextBox(CString("circle_text"))->GetText().ToStdString());
    EXPECT_EQ("STABILITY_COST: 2", apRows[0]->GetCostTooltip()._sText.ToStdString());
    // The republic depends on the same table that opens the idea slots, so the same helper unlocks
    // it. The selection is opened again because its rows do not follow the country by themselves.
    SetIdeaLevel(2);
    _pView->OnGovernmentButton();
    apRows = GovernmentRows();
    ASSERT_EQ(2u, apRows.size());
    // 0.2 doubled is below 1: it costs 1.
    EXPECT_EQ("1", apRows[1]->GetWindow()->FindInstantTextBox(CString("circle_text"))->GetText().ToStdString());

    // Despotic rule cannot go to the republic: 0 and disabled.
    Country("SWE").SetGovernment(Government("despotic"), false);
    _pView->OnGovernmentButton();
    apRows = GovernmentRows();
    // Feudal is offered now that it is no longer the current one. A government that cannot be
    // reached from the current one is still listed, but disabled, while one whose level is missing
    // is left out.
    ASSERT_EQ(2u, apRows.size());
    EXPECT_EQ(Government("republic"), apRows[1]->GetGovernment());
    EXPECT_FALSE(Enabled(apRows[1]->GetButton()));
    EXPECT_EQ("0", apRows[1]->GetWindow()->FindInstantTextBox(CString("circle_text"))->GetText().ToStdString());
    EXPECT_EQ("NOT_FROM_THIS_GOV", apRows[1]->GetTooltip()._sText.ToStdString());
}

TEST_F(PolicyViewTest, TheGovernmentDialogNamesTheTruncatedCostAndOnlyAgreeingPosts)
{
    // feudal to despotic: 0.8 doubled, 1.6: 2 in the row, 1 in the dialog.
    CGovernmentConfirmDialog declined(&_Host, Government("despotic"));
    EXPECT_EQ("feudal to despotic loss 1", DialogText(declined, "Description"));
    declined.OnDecline();
    EXPECT_TRUE(Posted().IsEmpty());
    // Declining here asks for no rebuild, whereas the idea dialog asks for one on both answers.
    EXPECT_EQ(0, _Host._iRebuilds);
    CGovernmentConfirmDialog agreed(&_Host, Government("despotic"));
    agreed.OnAgree();
    // The second call stands for a double click: there must still be one command and one rebuild.
    agreed.OnAgree();
    const std::vector<std::string> asPosted = TakePosted();
    ASSERT_EQ(1u, asPosted.size());
    EXPECT_EQ(TextOf(CChangeFogCommand(Tag("SWE"), Government("despotic"))), asPosted[0]);
    EXPECT_EQ(1, _Host._iRebuilds);
    // Agreeing only posts the command, so the country keeps its government until that runs.
    EXPECT_EQ(Government("feudal"), Country("SWE").GetGovernment());
}

TEST_F(PolicyViewTest, AnAdoptedIdeaAndAReplacementBelowZeroStabilityCannotBeChosen)
{
    // Level 3 opens slots 0 to 2, so neither of the slots tried below is refused for lack of
    // technology.
    SetIdeaLevel(3);
    Country("SWE").SetIdea(Idea("drill"), 0);
    // Adds the difference, so stability is exactly -1 whatever the country started with.
    Country("SWE").ChangeStability(CFixedPoint(-1) - Country("SWE").GetStability());
    struct SCase
    {
        const char* pIdea;
        int iSlot;
        bool bEnabled;
        const char* pReason;
    };
    // An adopted idea is refused in any slot, even its own. Negative stability only blocks a
    // replacement: slot 1 is empty and still accepts a new idea at -1, while slot 0 holds drill
    // and does not.
    for (const SCase& row : {SCase{"drill", 1, false, "IDEA_ALLREADY_SELECTED"}, SCase{"drill", 0, false, "IDEA_ALLREADY_SELECTED"},
                             SCase{"sea_hawks", 1, true, ""}, SCase{"sea_hawks", 0, false, "IDEA_NOT_POS_STAB"}})
    {
        _pView->OpenIdeaSelection(row.iSlot);
        CIdeaSelectionButton* pOffer = Offer(row.pIdea);
        ASSERT_NE(nullptr, pOffer);
        EXPECT_EQ(row.bEnabled, Enabled(pOffer->GetButton())) << row.pIdea << " " << row.iSlot;
        const std::string sTooltip = _pView->GetTooltip(pOffer->GetButton())._sText.ToStdString();
        // An empty reason means that the tooltip is not checked. Otherwise the reason is searched
        // for anywhere in the text, as the tooltip may say more.
        if (row.pReason[0] != '\0')
        {
            EXPECT_NE(std::string::npos, sTooltip.find(row.pReason)) << sTooltip;
        }
    }
    // At 0 the replacement is allowed, and the dialog tells its loss.
    Country("SWE").ChangeStability(CFixedPoint(0) - Country("SWE").GetStability());
    _pView->OpenIdeaSelection(0);
    EXPECT_TRUE(Enabled(Offer("sea_hawks")->GetButton()));
    // The slot decides the wording: slot 0 holds drill, so the dialog names both ideas and the
    // loss, while the empty slot 1 below gives the text for a new idea, without a loss.
    CIdeaConfirmDialog replace(&_Host, Idea("sea_hawks"), 0);
    EXPECT_EQ(Idea("drill")->GetName().ToStdString() + " to " + Idea("sea_hawks")->GetName().ToStdString() + " loss 3",
              DialogText(replace, "Description"));
    CIdeaConfirmDialog fresh(&_Host, Idea("sea_hawks"), 1);
    EXPECT_EQ("new " + Idea("sea_hawks")->GetName().ToStdString(), DialogText(fresh, "Description"));
}

TEST_F(PolicyViewTest, TheIdeaDialogPostsOnAgreeAndBothAnswersReturnToTheMainPage)
{
    SetIdeaLevel(3);
    CIdeaConfirmDialog declined(&_Host, Idea("grand_army"), 2);
    declined.OnDecline();
    EXPECT_TRUE(Posted().IsEmpty());
    // Nothing is posted, yet a rebuild is requested, because that is what takes the player from
    // the selection back to the main page.
    EXPECT_EQ(1, _Host._iRebuilds);
    CIdeaConfirmDialog agreed(&_Host, Idea("grand_army"), 2);
    agreed.OnAgree();
    const std::vector<std::string> asPosted = TakePosted();
    ASSERT_EQ(1u, asPosted.size());
    EXPECT_EQ(TextOf(CChangeIdeaCommand(Tag("SWE"), Idea("grand_army"), 2)), asPosted[0]);
    // The counter runs over both dialogs: one rebuild from declining and one from agreeing.
    EXPECT_EQ(2, _Host._iRebuilds);
}

TEST_F(PolicyViewTest, ShowAndHideReturnToTheMainPage)
{
    _pView->Show();
    _pView->OpenIdeaSelection(0);
    EXPECT_TRUE(_pView->GetIdeaSelectionWindow()->IsShown());
    // The selection is left open on purpose, so hiding and showing the page has to close it and
    // bring the main window back.
    _pView->Hide();
    _pView->Show();
    EXPECT_FALSE(_pView->GetIdeaSelectionWindow()->IsShown());
    EXPECT_FALSE(_pView->GetGovernmentSelectionWindow()->IsShown());
    EXPECT_TRUE(_pView->GetWindow()->IsShown());
}

TEST_F(PolicyViewTest, EveryElementThePageLooksUpIsInTheInterfaceFiles)
{
    _pView->Show();
    _pView->Update();
    _pView->OpenIdeaSelection(0);
    _pView->OnGovernmentButton();
    // Read last, after the page and both selections have done their lookups, since a name that was
    // not found is only logged when it is asked for.
    EXPECT_TRUE(_pView->GetLookup().GetLogged().empty());
    EXPECT_EQ(3u, _pView->GetSliderWindows().size());
    EXPECT_EQ(2u, _pView->GetIdeaButtons().size());
    // An empty log alone would also pass if nothing had been built, so the sliders, the idea
    // columns and the ideas of the second column are counted as well.
    EXPECT_EQ(3u, _pView->GetIdeaButtons()[1].size());
}
