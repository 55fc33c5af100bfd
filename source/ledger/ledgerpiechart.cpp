/*
 * Builds a pie with its heading and legend entirely in the constructor, then only shows, hides and
 * releases those pieces. The constructor walks the slices once, collecting the pie's values and
 * creating a label and a mark for each, and registers the chart with the manager last. The marks
 * start hidden and appear with the first Show, while heading and labels are on screen from the
 * start. Close empties the lists and nulls the pointers it has dealt with, and the destructor
 * relies on that to avoid handling anything twice.
 */
#include "ledger/ledgerpiechart.h"

#include <algorithm>

#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "ledger/ledgerwidgetowner.h"
#include "render/graphics.h"
#include "render/linegraphobject.h"
#include "render/piechartobject.h"

namespace
{
// Packs two radii into one integer, the first in the low 16 bits: 100 and 80 give 100 + 80 * 65536
// = 5242980. Clamping to 0..65535 first keeps a negative or large value from spilling into the
// other half.
std::int32_t Packed16(std::int32_t iLow, std::int32_t iHigh)
{
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint16_t>(std::clamp(iLow, 0, 0xFFFF)));
    const auto high = static_cast<std::uint32_t>(static_cast<std::uint16_t>(std::clamp(iHigh, 0, 0xFFFF)));
    return static_cast<std::int32_t>(low | (high << 16));
}
}

// The manager must not be null, as it is used unchecked; the graphics object, the slice list and
// the owner may be. Without graphics there is no pie and no marks, but the texts are still made.
CLedgerPieChart::CLedgerPieChart(const std::vector<CLedgerPieSlice>* pEntries, CGuiManager* pManager,
                                 CGraphics* pGraphics, std::int32_t iRadiusX, std::int32_t iRadiusY,
                                 std::int32_t iCentreX, std::int32_t iCentreY, CLedgerWidgetOwner* pOwner)
    : CGuiElement(nullptr, pManager), _pEntries(pEntries), _pPie(nullptr), _pGraphics(pGraphics),
      _iRadiusX(iRadiusX), _iRadiusY(iRadiusY), _iCentreX(iCentreX), _iCentreY(iCentreY), _pHeadingBox(nullptr),
      _pOwner(pOwner)
{
    if (_pGraphics != nullptr)
    {
        _pPie = _pGraphics->CreatePieChart(nullptr);
        if (_pPie != nullptr)
        {
            _pPie->SetVariant(Packed16(iRadiusX, iRadiusY));
            _pPie->SetPosition(CIntPair(iCentreX, iCentreY));
        }
    }
    _pHeadingBox = pManager->CreateInstantTextBox(CString("pie_heading"));
    if (_pHeadingBox != nullptr)
    {
        _pHeadingBox->SetPosition(CIntPair(iCentreX - 70, iCentreY - 170));
        _pHeadingBox->Show();
        _pHeadingBox->AttachToScreen();
    }
    std::vector<CPieSlice> aSlices;
    const std::int32_t iBaseX = iCentreX - iRadiusX;
    // Running height of the legend rows so far; with labels 20 pixels high the third row lies 40
    // below the first.
    std::int32_t iDy = 0;
    if (_pEntries != nullptr)
    {
        for (const CLedgerPieSlice& entry : *_pEntries)
        {
            aSlices.push_back(CPieSlice{entry.GetValue(), entry.GetColour()});
            CInstantTextBox* pLabel = pManager->CreateInstantTextBox(CString("pie_text"));
            if (pLabel != nullptr)
            {
                pLabel->SetText(entry.GetLabel());
                pLabel->SetPosition(CIntPair(iBaseX + 30, iCentreY + iDy - 140));
                pLabel->Show();
                pLabel->AttachToScreen();
                _apLabels.push_back(pLabel);
            }
            if (_pGraphics != nullptr)
            {
                if (auto* pSwatch = static_cast<CLineGraphObject*>(_pGraphics->CreateLineObject(nullptr)))
                {
                    _apSwatches.push_back(pSwatch);
                    pSwatch->AddPoint(iBaseX + 10, iCentreY + iDy - 132);
                    pSwatch->AddPoint(iBaseX + 15, iCentreY + iDy - 132);
                    pSwatch->SetColour(entry.GetColour());
                    pSwatch->Hide();
                    pSwatch->SetWidth(10.0f);
                }
            }
            // The step comes from the label's actual size, so it has to follow SetText. A label
            // that could not be created adds no height, and the next slice takes the same row.
            iDy += pLabel != nullptr ? static_cast<std::int16_t>(pLabel->GetSize().y) : 0;
        }
    }
    // The slices go over in one call after the loop; when no pie was created the cast yields null
    // and the step is skipped.
    if (auto* pPie = dynamic_cast<CPieChartObject*>(_pPie))
        pPie->SetSlices(aSlices);
    pManager->AddObject(this);
}

// After Close both lists are empty and nothing happens here. Otherwise a label is closed only
// while the manager still holds it.
CLedgerPieChart::~CLedgerPieChart()
{
    CGuiManager* pManager = GetManager();
    for (CInstantTextBox* pLabel : _apLabels)
        if (pManager != nullptr && pManager->HasObject(pLabel))
            pLabel->Close();
    if (_pGraphics != nullptr)
        for (CGraphicsObject* pSwatch : _apSwatches)
            _pGraphics->ReleaseObject(pSwatch, false);
}

void CLedgerPieChart::SetHeading(CString sText)
{
    // The text is kept even when there is no box, so GetHeading still returns it.
    _sHeading = sText;
    if (_pHeadingBox != nullptr)
        _pHeadingBox->SetText(_sHeading);
}

// Attaching again puts each piece above what is already on screen, so the order counts: the
// owner's controls are raised last, or the legend would cover them.
void CLedgerPieChart::Show()
{
    SetShown(true);
    if (_pPie != nullptr)
        _pPie->Show();
    for (CInstantTextBox* pLabel : _apLabels)
    {
        pLabel->Show();
        pLabel->AttachToScreen();
    }
    for (CGraphicsObject* pSwatch : _apSwatches)
    {
        pSwatch->Show();
        // No null check is needed, because marks exist only if the graphics object did when the
        // chart was built.
        _pGraphics->AttachToScreen(pSwatch, nullptr);
    }
    if (_pOwner != nullptr)
        _pOwner->RaiseControls();
}

// The pieces are hidden but kept, so a later Show can bring them back without rebuilding the
// legend.
void CLedgerPieChart::Hide()
{
    SetShown(false);
    if (_pPie != nullptr)
        _pPie->Hide();
    for (CInstantTextBox* pLabel : _apLabels)
        pLabel->Hide();
    for (CGraphicsObject* pSwatch : _apSwatches)
        pSwatch->Hide();
}

void CLedgerPieChart::Close()
{
    CGuiElement::Close();
    if (_pGraphics != nullptr && _pPie != nullptr)
        _pGraphics->ReleaseObject(_pPie, false);
    _pPie = nullptr;
    for (CInstantTextBox* pLabel : _apLabels)
        pLabel->Close();
    // Clearing the list, like nulling the pointers, makes a repeated Close or the destructor find
    // nothing left to close or release.
    _apLabels.clear();
    if (_pGraphics != nullptr)
        for (CGraphicsObject* pSwatch : _apSwatches)
            _pGraphics->ReleaseObject(pSwatch, false);
    _apSwatches.clear();
    if (_pHeadingBox != nullptr)
        _pHeadingBox->Close();
    _pHeadingBox = nullptr;
}

void CLedgerPieChart::HandleInput(CInputEvent&, CMouse*) {}
// Any position counts as a hit, although HandleInput ignores the input.
bool CLedgerPieChart::HitTest(const CVector2&) const { return true; }
void CLedgerPieChart::Update(CMouse*) {}
void CLedgerPieChart::ReservedHook(std::int32_t) {}
CString CLedgerPieChart::GetTypeName() const { return _sTypeName; }
