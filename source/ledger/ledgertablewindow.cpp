/*
 * Checks the groups, lays out their heading, label and value texts as separate text boxes, and
 * from then on shows, hides and closes those boxes together. The constructor runs the whole path:
 * CheckGroups decides, Layout creates and places the boxes, and Show makes them visible. Show,
 * Hide and Close walk the shared list of box pointers, so a box left out of it would be neither
 * hidden nor closed with the sheet. The input and update methods do nothing.
 */
#include "ledger/ledgertablewindow.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"

CLedgerTableWindow::CLedgerTableWindow(std::vector<CLedgerTableGroup> aGroups, CGuiManager* pManager,
                                       std::int32_t iHeightLimit, std::int32_t iOriginX, std::int32_t iOriginY)
    : CGuiElement(nullptr, pManager), _sTypeName("GraphicalTableLedger"), _aGroups(std::move(aGroups)),
      _iHeightLimit(iHeightLimit), _iOriginX(static_cast<std::int16_t>(iOriginX)),
      _iOriginY(static_cast<std::int16_t>(iOriginY)), _bRefused(false)
{
    _bRefused = !CheckGroups();
    if (!_bRefused)
        Layout();
    // Comes after Layout, which makes the boxes that Show walks. Called from a constructor, it
    // runs this class's version even when a derived class is being built. pManager must not be
    // null, since the next line uses it unchecked.
    Show();
    pManager->AddObject(this);
}

CLedgerTableWindow::~CLedgerTableWindow()
{
    // The manager may have let go of a box before the sheet does, so each pointer is used only
    // after HasObject finds it. After Close the list is empty and the loop has nothing to do.
    CGuiManager* pManager = GetManager();
    for (CInstantTextBox* pText : _apTexts)
        if (pManager != nullptr && pManager->HasObject(pText))
            pText->Close();
}

bool CLedgerTableWindow::CheckGroups() const
{
    if (_aGroups.empty())
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Ledger table window: no group given; nothing is shown." << std::endl;
        return false;
    }
    for (std::size_t i = 0; i < _aGroups.size(); ++i)
    {
        if (_aGroups[i].asLines.size() % 2 != 0)
        {
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "Ledger table window: group " << i << " (\"" << _aGroups[i].sHeadingText << "\") has "
                << _aGroups[i].asLines.size() << " lines, not label and value pairs; nothing is shown." << std::endl;
            return false;
        }
    }
    return true;
}

CInstantTextBox* CLedgerTableWindow::Place(const CString& sType, const CString& sText, std::int32_t x,
                                           std::int32_t y)
{
    CInstantTextBox* pText = GetManager()->CreateInstantTextBox(sType);
    if (pText == nullptr)
        return nullptr;
    pText->SetText(sText);
    pText->SetPosition(CIntPair(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
    _apTexts.push_back(pText);
    return pText;
}

void CLedgerTableWindow::Layout()
{
    std::int32_t iColumnStep = 75;
    std::int32_t iLineHeight = 0;
    if (CInstantTextBox* pSample = GetManager()->CreateInstantTextBox(_aGroups[0].sHeadingType))
    {
        iColumnStep = pSample->GetSize().x + 75;
        iLineHeight = pSample->GetSize().y;
        pSample->Close();
    }
    std::int32_t c = 0;
    std::int32_t n = 0;
    std::int32_t iColumnX = _iOriginX;
    for (const CLedgerTableGroup& group : _aGroups)
    {
        // A heading never starts a new column.
        Place(group.sHeadingType, group.sHeadingText, _iOriginX + c * iColumnStep, _iOriginY + n * iLineHeight);
        ++n;
        for (std::size_t k = 0; k + 1 < group.asLines.size(); k += 2)
        {
            const std::int32_t y = _iOriginY + n * iLineHeight;
            Place(group.sLineType, group.asLines[k], iColumnX, y);
            CInstantTextBox* pValue = GetManager()->CreateInstantTextBox(group.sLineType);
            if (pValue != nullptr)
            {
                pValue->SetText(group.asLines[k + 1]);
                pValue->SetPosition(CIntPair(static_cast<std::int16_t>(iColumnX + pValue->GetSize().x - 30),
                                             static_cast<std::int16_t>(y)));
                _apTexts.push_back(pValue);
            }
            // With a limit of 100 and lines of 20, a pair at row 4 passes (100 is not above 100),
            // while one at row 5 (120) sends the next pair to row 0 of the next column. The
            // product is taken in 64 bits so that it cannot overflow.
            if (static_cast<std::int64_t>(n + 1) * iLineHeight > _iHeightLimit)
            {
                ++c;
                iColumnX += iColumnStep;
                n = 0;
            }
            else
                ++n;
        }
    }
}

void CLedgerTableWindow::Show()
{
    SetShown(true);
    for (CInstantTextBox* pText : _apTexts)
        pText->Show();
}

void CLedgerTableWindow::Hide()
{
    SetShown(false);
    for (CInstantTextBox* pText : _apTexts)
        pText->Hide();
}

void CLedgerTableWindow::Close()
{
    CGuiElement::Close();
    for (CInstantTextBox* pText : _apTexts)
        pText->Close();
    _apTexts.clear();
}

void CLedgerTableWindow::HandleInput(CInputEvent&, CMouse*) {}
bool CLedgerTableWindow::HitTest(const CVector2&) const { return true; }
void CLedgerTableWindow::Update(CMouse*) {}
void CLedgerTableWindow::ReservedHook(std::int32_t) {}
CString CLedgerTableWindow::GetTypeName() const { return _sTypeName; }
