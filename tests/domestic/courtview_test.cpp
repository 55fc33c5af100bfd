// The court tab on the GUI harness: the ruler's lines and skills, the three advisor slots and
// their layout, the selection page and its rows, the hiring and dismissal dialogs and the
// orders they post, and the rows of advisors who left the pool or were deleted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command/changeadvisorcommand.h"
#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/country.h"
#include "database/advisortypedatabase.h"
#include "domestic/courtview.h"
#include "dialogs/dialogtexts.h"
#include "domestic/greatmanconfirmdialog.h"
#include "domestic/greatmanentry.h"
#include "domestic/greatmanselectionentry.h"
#include "domesticfixture.h"
#include "gui/dialogwindow.h"
#include "gui/enginebutton.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/listentry.h"
#include "gui/textbox.h"

namespace
{
// Short texts for whole comparisons. RECRUIT_ADVISOR has no row because the tests expect to read
// that key bare.
const char* const COURT_TEXTS = "ADVISOR_DESC;aged $AGE$;x\n"
                                "COUVIEW_MCOST;yr;x\n"
                                "COURT_ADM;adm $VALUE$;x\n"
                                "COURT_MIL;mil $VALUE$;x\n"
                                "CONFIRMGMDESC;$NAME$ $NOW$ $LATER$;x\n"
                                "CONFIRMSACKGMDESC;sack $NAME$;x\n"
                                "RECRUIT_CANT_AFFORD;cost $COST$;x\n"
                                "ADV_EXCLUSIVE;until $DATE$;x\n";

// Each test fills SWE's court or the advisor pool directly, opens the tab or its selection page,
// and reads slots, rows and dialogs. Orders are checked as posted; none is carried out here.
class CourtViewTest : public CDomesticTabTest
{
protected:
    void SetUp() override
    {
        CDomesticTabTest::SetUp();
        UseTexts(COURT_TEXTS);
        // The types are loaded before any advisor is made, as the tests refer to them by number.
        LoadAdvisorTypes();
        // Three different skills, so that mixed-up icons show: they lead to the frames 0, 3 and 6.
        Rule("SWE", "name = \"Karl\" ADM = 2 DIP = 5 MIL = 9");
        // Enough to hire anyone offered.
        Country("SWE").AddToTreasury(CFixedPoint(10000));
        // Built last, over a world that already has its texts, types, ruler and treasury.
        _pView = std::make_unique<CCourtView>(CString("domesticpanel_court"), &_Host);
    }

    // The tab goes through the base fixture's hook, since it points to _Host.
    void ReleaseTabs() override { _pView.reset(); }

    CWindow* Window() const { return _pView->GetWindow(); }
    CWindow* Selection() const { return _pView->GetSelectionWindow(); }
    CListBox* Offered() const
    {
        // Despite its name in the interface files, this element is the list box of offered
        // advisors.
        return dynamic_cast<CListBox*>(Selection()->FindListBox(CString("domesticpanel_court_select_slider")));
    }
    // The rows belong to the list and are replaced when the page is rebuilt, so call this again
    // after such an Update or OpenSelection.
    std::vector<CGreatManSelectionEntry*> Rows() const
    {
        std::vector<CGreatManSelectionEntry*> apRows;
        for (CListEntry* pRow : Offered()->GetRows())
            if (auto* pEntry = dynamic_cast<CGreatManSelectionEntry*>(pRow))
                apRows.push_back(pEntry);
        return apRows;
    }
    static std::string Text(CWindow* pWindow, const char* pBox)
    {
        CInstantTextBox* pFound = pWindow->FindInstantTextBox(CString(pBox));
        EXPECT_NE(pFound, nullptr) << pBox;
        return pFound != nullptr ? pFound->GetText().ToStdString() : std::string();
    }
    // Puts the advisor into the court at once, without an order. The fixture keeps ownership; the
    // pointer is returned so that calls can be nested.
    CAdvisor* Hire(CAdvisor* pAdvisor)
    {
        Country("SWE").AddAdvisor(pAdvisor);
        return pAdvisor;
    }
    // Puts the advisor into the pool, which does not mean that SWE may hire him.
    CAdvisor* Offer(CAdvisor* pAdvisor)
    {
        GetGameState().GetAdvisorPool().AddAdvisor(pAdvisor);
        return pAdvisor;
    }
    // Gives null for an index past the end as well as for a dialog of another class, so a test can
    // assert on the result. Finished dialogs keep their index until PollDialogs.
    CGreatManConfirmDialog* Dialog(std::size_t i) const
    {
        return i < _Host._apDialogs.size() ? dynamic_cast<CGreatManConfirmDialog*>(_Host._apDialogs[i].get()) : nullptr;
    }
    static std::string Description(const CGreatManConfirmDialog& dialog)
    {
        CTextBox* pBox = dialog.GetWindow()->FindTextBox(CString("Description"));
        return pBox != nullptr ? pBox->GetText().ToStdString() : std::string();
    }

    std::unique_ptr<CCourtView> _pView;
};
}

TEST_F(CourtViewTest, EveryChildTheCodeLooksUpIsInTheBundledTree)
{
    ASSERT_NE(Window(), nullptr);
    Hire(Advisor("Oxenstierna", 1, 3, "1450.1.1"));
    Offer(Advisor("Brahe", 2, 4, "1455.1.1"));
    _pView->Show();
    _pView->Update();
    // Slot 0 holds an advisor and slot 2 is empty, so the lookups of both forms of the page are
    // run.
    _pView->OpenSelection(0);
    _pView->Update();
    _pView->OpenSelection(2);
    (void)_pView->GetTooltip(Window()->FindIcon(CString("military_skill")));
    const std::vector<CString>& asLogged = _pView->GetLookup().GetLogged();
    // The message is evaluated on failure alone, when the log is not empty and has a first entry.
    EXPECT_TRUE(asLogged.empty()) << asLogged[0].ToStdString();
    EXPECT_EQ("COURT", _pView->GetName().ToStdString());
}

TEST_F(CourtViewTest, TheFormatsOfCostSkillAndAge)
{
    // Rounds to the nearest tenth on both sides of zero: 1.46 gives 1.5, -1.46 gives -1.5 and 0.04
    // gives 0.
    EXPECT_FLOAT_EQ(1.5f, RoundToTenth(1.46f));
    EXPECT_FLOAT_EQ(-1.5f, RoundToTenth(-1.46f));
    EXPECT_FLOAT_EQ(0.0f, RoundToTenth(0.04f));
    EXPECT_EQ("1.5\xA4 yr", CCourtView::CostText(CFixedPoint(1.5)).ToStdString());
    EXPECT_EQ("37.5\xA4 yr", CCourtView::CostText(CFixedPoint(37.5)).ToStdString());
    // The frame is the skill less 3, held within 0 to 6: 2 and 3 give 0, 5 gives 2, 10 would give
    // 7 and stops at 6.
    for (const auto& [iSkill, iFrame] : {std::pair<int, int>{0, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {9, 6}, {10, 6}})
        EXPECT_EQ(iFrame, CDomesticHost::GetSkillFrame(iSkill)) << iSkill;
    CAdvisor* pAdvisor = Advisor("Oxenstierna", 1, 3, "1448.6.1");
    // The age is 12 here and also for the date 1448.1.1 in the slot test.
    EXPECT_EQ("12", dialogtexts::Format(CCourtView::AgeText(*pAdvisor)).ToStdString());
}

TEST_F(CourtViewTest, TheRulersLinesAndSkills)
{
    _pView->Show();
    EXPECT_EQ("Karl", Text(Window(), "domestictext_rulername"));
    // ADM 2, DIP 5, MIL 9: one more than the skill, three less, within 0 to 6.
    EXPECT_EQ(0, Window()->FindIcon(CString("administration_skill"))->GetFrame());
    // DIP 5 gives 5 + 1 - 3 = 3; MIL 9 would give 7 and is held at 6.
    EXPECT_EQ(3, Window()->FindIcon(CString("diplomatic_skill"))->GetFrame());
    EXPECT_EQ(6, Window()->FindIcon(CString("military_skill"))->GetFrame());
    const CTooltip tip = _pView->GetTooltip(Window()->FindIcon(CString("military_skill")));
    EXPECT_EQ("mil 9", tip._sText.ToStdString());
    // The skill's effect is in the delayed part of the tip, as the monarch words it.
    EXPECT_EQ(Country("SWE").GetMonarch()->GetMilEffectText(), tip._sDelayedText);
    EXPECT_FALSE(Selection()->IsShown());
}

TEST_F(CourtViewTest, TheSlotsShowTheCourtThenThePlaceholderOneUnderTheOther)
{
    CAdvisor* pFirst = Hire(Advisor("Oxenstierna", 1, 2, "1448.1.1"));
    CAdvisor* pSecond = Hire(Advisor("Brahe", 2, 4, "1455.1.1"));
    _pView->Show();
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        CWindow* pSlot = _pView->GetSlot(i)->GetWindow();
        ASSERT_NE(pSlot, nullptr);
        EXPECT_TRUE(pSlot->IsShown());
        EXPECT_EQ(8, pSlot->GetPosition().x);
        // The slots stand 96 apart: at 148, 244 and 340.
        EXPECT_EQ(148 + 96 * i, pSlot->GetPosition().y);
    }
    EXPECT_EQ(pFirst, _pView->GetSlot(0)->GetAdvisor());
    EXPECT_EQ(pSecond, _pView->GetSlot(1)->GetAdvisor());
    // An empty slot still returns an advisor, a placeholder that is not valid, so test IsValid and
    // not for null.
    EXPECT_FALSE(_pView->GetSlot(2)->GetAdvisor()->IsValid());
    CWindow* pFirstSlot = _pView->GetSlot(0)->GetWindow();
    EXPECT_EQ("Oxenstierna", Text(pFirstSlot, "domestictext_greatmen_name"));
    // Skill 2 at 0.75 a point.
    EXPECT_EQ("1.5\xA4 yr", Text(pFirstSlot, "domestictext_greatmen_value"));
    EXPECT_EQ("aged 12", Text(pFirstSlot, "domestictext_greatmen_desc"));
    // The button's frame is the number of the advisor's type, here 1.
    EXPECT_EQ(1, pFirstSlot->FindButton(CString("greatmen_button"))->GetFrame());
    // Skill 2 shows frame 3. This is not the scale of the ruler's icons, where GetSkillFrame(2) is
    // 0.
    EXPECT_EQ(3, pFirstSlot->FindIcon(CString("greatman_skill"))->GetFrame());
    // The placeholder: no texts, the frame after the types', no skill.
    CWindow* pEmpty = _pView->GetSlot(2)->GetWindow();
    EXPECT_EQ("", Text(pEmpty, "domestictext_greatmen_value"));
    EXPECT_EQ(GetAdvisorTypeDatabase()->GetCount(), pEmpty->FindButton(CString("greatmen_button"))->GetFrame());
    EXPECT_FALSE(pEmpty->FindIcon(CString("greatman_skill"))->IsShown());
    // The court changes: the frame lays the slots out again.
    Country("SWE").RemoveAdvisor(pFirst);
    _pView->Update();
    // The slots follow the order of the court, so the second advisor moves up and the gap is at
    // the end.
    EXPECT_EQ(pSecond, _pView->GetSlot(0)->GetAdvisor());
    EXPECT_FALSE(_pView->GetSlot(1)->GetAdvisor()->IsValid());
    _pView->Hide();
    // Hiding the tab has to hide the slots' windows too.
    EXPECT_FALSE(_pView->GetSlot(0)->GetWindow()->IsShown());
}

TEST_F(CourtViewTest, TheSelectionPageShowsTheSlotsAdvisorAndTheOffered)
{
    Hire(Advisor("Oxenstierna", 1, 2, "1448.1.1"));
    Offer(Advisor("Brahe", 2, 4, "1455.1.1"));
    // New: only the owner of his province (SWE's city 1) may take him this year.
    Offer(Advisor("Rudbeck", 1, 1, "1459.6.1"));
    // New in DAN's city: not offered to SWE.
    Offer(Advisor("Bille", 1, 1, "1459.6.1", 2));
    _pView->Show();
    // Clicking a slot opens the selection page for that slot and hides the slots.
    _pView->GetSlot(0)->OnClick();
    EXPECT_EQ(0, _pView->GetSelectedSlot());
    EXPECT_TRUE(Selection()->IsShown());
    EXPECT_FALSE(_pView->GetSlot(0)->GetWindow()->IsShown());
    EXPECT_EQ("Oxenstierna", Text(Selection(), "domestictext_greatmen_selection_name_current"));
    EXPECT_EQ("1.5\xA4 yr", Text(Selection(), "domestictext_greatmen_selection_cost_value"));
    EXPECT_EQ("aged 12", Text(Selection(), "domestictext_greatmen_selection_desc"));
    EXPECT_TRUE(Enabled(Selection()->FindButton(CString("dismiss_button"))));
    std::vector<CGreatManSelectionEntry*> apRows = Rows();
    // Three are in the pool, but two rows appear: Bille is left out.
    ASSERT_EQ(2u, apRows.size());
    EXPECT_EQ("Brahe", Text(apRows[0]->GetWindow(), "name"));
    // Skill 4 at 0.75 a point is 3.0 a year.
    EXPECT_EQ("3.0\xA4 yr", Text(apRows[0]->GetWindow(), "value"));
    // Five years since his date: 3 x 25.
    EXPECT_EQ("75.0", Text(apRows[0]->GetWindow(), "purchase_cost"));
    EXPECT_FALSE(apRows[0]->GetWindow()->FindIcon(CString("great_men_exclusive_overlay"))->IsShown());
    EXPECT_TRUE(apRows[1]->GetWindow()->FindIcon(CString("great_men_exclusive_overlay"))->IsShown());
    EXPECT_FALSE(Selection()->FindInstantTextBox(CString("no_advisors_label"))->IsShown());
    // The tooltips: the row's own elements only.
    const CTooltip tip = _pView->GetTooltip(apRows[1]->GetButton());
    // The end of his reserved time follows the plain text on a new line; Brahe, who is not
    // reserved, has the plain text alone.
    EXPECT_EQ(0u, tip._sText.ToStdString().find("RECRUIT_ADVISOR\n(until "));
    EXPECT_EQ("RECRUIT_ADVISOR", _pView->GetTooltip(apRows[0]->GetButton())._sText.ToStdString());
    // The reserved mark answers with the button's text, so the tip is the same over either.
    EXPECT_EQ(_pView->GetTooltip(apRows[1]->GetButton())._sText,
              _pView->GetTooltip(apRows[1]->GetWindow()->FindIcon(CString("great_men_exclusive_overlay")))._sText);
    EXPECT_TRUE(_pView->GetTooltip(Element(apRows[0]->GetWindow(), "name"))._sText.IsEmpty());
    // An empty slot: the placeholder, dismissal disabled.
    _pView->OpenSelection(2);
    EXPECT_FALSE(Enabled(Selection()->FindButton(CString("dismiss_button"))));
    EXPECT_EQ(GetAdvisorTypeDatabase()->GetCount(),
              Selection()->FindIcon(CString("greatmen_selection_current"))->GetFrame());
    // Back: the controller rebuilds the tab.
    _pView->OnBack();
    // OnBack asks the host for a rebuild, which this host merely counts, so the slots are not
    // expected back here.
    EXPECT_EQ(1, _Host._iRebuilds);
}

TEST_F(CourtViewTest, HiringAsksWithThePricesAndPostsOneOrder)
{
    // Skill 25 makes both prices need two decimals, and the treasury of 10000 covers the 468.75.
    CAdvisor* pOffered = Offer(Advisor("Brahe", 2, 25, "1455.1.1"));
    _pView->Show();
    _pView->OpenSelection(1);
    ASSERT_EQ(1u, Rows().size());
    // Choosing a row opens the dialog; the order waits for OnAgree.
    Rows()[0]->OnChosen();
    CGreatManConfirmDialog* pDialog = Dialog(0);
    ASSERT_NE(pDialog, nullptr);
    // Skill 25 at 0.75: 18.75 a year, 25 times that now.
    EXPECT_EQ("Brahe 468.75 18.75", Description(*pDialog));
    EXPECT_TRUE(pDialog->IsValid());
    EXPECT_TRUE(PostedTexts().empty());
    pDialog->OnAgree();
    const std::vector<std::string> asPosted = PostedTexts();
    ASSERT_EQ(1u, asPosted.size());
    // The last argument is the slot the page was opened for, 1, although no advisor is in the
    // court.
    EXPECT_EQ(TextOf(CChangeAdvisorCommand(Tag("SWE"), pOffered, 1)), asPosted[0]);
    EXPECT_EQ(1, _Host._iRebuilds);
    _Host.PollDialogs();
    EXPECT_TRUE(_Host._apDialogs.empty());
}

TEST_F(CourtViewTest, DismissalAsksAndPostsAnOrderWithoutAnAdvisor)
{
    Hire(Advisor("Oxenstierna", 1, 2, "1448.1.1"));
    _pView->Show();
    _pView->OpenSelection(0);
    _pView->OnDismiss();
    CGreatManConfirmDialog* pDialog = Dialog(0);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ("sack Oxenstierna", Description(*pDialog));
    pDialog->OnDecline();
    EXPECT_TRUE(PostedTexts().empty());
    _pView->OnDismiss();
    // The declined dialog is still at index 0, as PollDialogs has not run, so the second one is at
    // index 1.
    ASSERT_NE(Dialog(1), nullptr);
    Dialog(1)->OnAgree();
    const std::vector<std::string> asPosted = PostedTexts();
    ASSERT_EQ(1u, asPosted.size());
    // A null advisor in the order stands for dismissal, and the slot number tells whom it
    // concerns.
    EXPECT_EQ(TextOf(CChangeAdvisorCommand(Tag("SWE"), nullptr, 0)), asPosted[0]);
    // An empty slot asks nothing.
    _pView->OpenSelection(2);
    _pView->OnDismiss();
    // The count is still the two dialogs from before: nothing was added for the empty slot.
    EXPECT_EQ(2u, _Host._apDialogs.size());
}

TEST_F(CourtViewTest, AHiringDialogGoesInvalidWhenItsAdvisorLeavesThePool)
{
    CAdvisor* pOffered = Offer(Advisor("Brahe", 2, 4, "1455.1.1"));
    _pView->Show();
    _pView->OpenSelection(0);
    Rows()[0]->OnChosen();
    CGreatManConfirmDialog* pDialog = Dialog(0);
    ASSERT_NE(pDialog, nullptr);
    // He leaves the pool but is not deleted, so it is membership of the pool that the dialog's
    // validity depends on.
    GetGameState().GetAdvisorPool().RemoveAdvisor(pOffered);
    EXPECT_FALSE(pDialog->IsValid());
    // Agreeing to an invalid dialog posts nothing, so a click that comes before the next poll does
    // no harm.
    pDialog->OnAgree();
    EXPECT_TRUE(PostedTexts().empty());
    _Host.PollDialogs();
    EXPECT_TRUE(_Host._apDialogs.empty());
}

TEST_F(CourtViewTest, ThePageIsRebuiltWhenThePoolChangesAndNeverReadsAGoneAdvisor)
{
    CAdvisor* pFirst = Offer(Advisor("Brahe", 2, 4, "1455.1.1"));
    Offer(Advisor("Rudbeck", 1, 1, "1456.6.1"));
    _pView->Show();
    _pView->OpenSelection(0);
    ASSERT_EQ(2u, Rows().size());
    // Kept past the advisor's end on purpose; the row itself lives until the Update below rebuilds
    // the page.
    CGreatManSelectionEntry* pRow = Rows()[0];
    ASSERT_EQ(pFirst, pRow->GetAdvisor());
    // He leaves the pool and is deleted: the tooltip of his row says nothing, the frame
    // rebuilds the page without reading him.
    GetGameState().GetAdvisorPool().RemoveAdvisor(pFirst);
    // Erasing the first entry deletes Brahe, who was made first. The row now holds a dangling
    // pointer.
    _apAdvisors.erase(_apAdvisors.begin());
    // The row has to find out whether he is still offered before it reads him; reading first would
    // touch freed memory.
    EXPECT_TRUE(_pView->GetTooltip(pRow->GetButton())._sText.IsEmpty());
    _pView->Update();
    ASSERT_EQ(1u, Rows().size());
    EXPECT_EQ("Rudbeck", Text(Rows()[0]->GetWindow(), "name"));
    // A newcomer the country may hire: rebuilt with him.
    Offer(Advisor("Celsius", 2, 2, "1457.1.1"));
    // The page notices an addition to the pool just as it notices a loss.
    _pView->Update();
    EXPECT_EQ(2u, Rows().size());
    // A dismissal of an advisor who left the court since the page opened asks nothing.
    CAdvisor* pCourtier = Hire(Advisor("Oxenstierna", 1, 2, "1448.1.1"));
    _pView->OpenSelection(0);
    // No Update follows, so the page still shows him when OnDismiss is called, and the court has
    // to be looked at again there.
    Country("SWE").RemoveAdvisor(pCourtier);
    _pView->OnDismiss();
    EXPECT_TRUE(_Host._apDialogs.empty());
}
