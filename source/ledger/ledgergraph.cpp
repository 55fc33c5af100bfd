/*
 * Puts a line graph with a legend on the screen. The constructor checks the background window's
 * children, fills the axis labels, makes a legend entry with checkbox and swatch per series, and
 * has RebuildLines turn the series into hidden line objects. Show attaches lines and swatches to
 * the screen. A checkbox change collects the checked series names anew, rebuilds the lines and
 * calls Show again. If data, graphics or a needed child is missing, _bBroken is set and no entries
 * or lines are made.
 */
#include "ledger/ledgergraph.h"

#include <algorithm>
#include <cmath>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/instanttextbox.h"
#include "ledger/ledgergraphdata.h"
#include "ledger/ledgerwidgetowner.h"
#include "render/graphics.h"
#include "render/groupobject.h"
#include "render/linegraphobject.h"

namespace
{
// Four horizontal boxes, then four vertical ones: the constructor reaches vertical box i at index
// 4 + i, so the order and the split must stay.
const char* const LABEL_BOXES[] = {"horizontal_2", "horizontal_3", "horizontal_4", "horizontal_5",
                                   "vertical_1",   "vertical_2",   "vertical_3",   "vertical_4"};

std::uint16_t Clamp16(std::int32_t iValue) { return static_cast<std::uint16_t>(std::clamp(iValue, 0, 0xFFFF)); }
std::int16_t Signed16(std::int32_t iValue) { return static_cast<std::int16_t>(std::clamp(iValue, -32768, 32767)); }
}

void CLedgerGraphListener::Call(FNotify pNotify)
{
    if (pNotify != nullptr && _pOwner != nullptr)
        (_pOwner->*pNotify)();
}

// pManager must not be null: it is used without a test, and even a broken graph is registered with
// it. Null data, graphics, background or owner are tolerated.
CLedgerGraph::CLedgerGraph(CLedgerGraphData* pData, CGuiManager* pManager, CGraphics* pGraphics,
                           std::int32_t iPlotWidth, std::int32_t iPlotHeight, std::int32_t iOriginX,
                           std::int32_t iOriginY, CWindow* pBackground, CLedgerWidgetOwner* pOwner)
    : CGuiElement(nullptr, pManager), _pData(pData), _pGraphics(pGraphics), _pBackground(pBackground),
      _pOwner(pOwner), _iPlotWidth(iPlotWidth), _iPlotHeight(iPlotHeight), _iOriginX(iOriginX),
      _iOriginY(iOriginY), _pContainer(nullptr),
      _Listener(this, &CLedgerGraph::OnCheckBoxChanged, &CLedgerGraph::OnCheckBoxChanged), _bBroken(false)
{
    const CIntPair screen = _pGraphics != nullptr ? _pGraphics->GetScreenSize() : CIntPair(0, 0);
    if (_pGraphics != nullptr)
    {
        _pContainer = new CGroupObject(CPoint16Value{Clamp16(screen.x), Clamp16(screen.y)});
        _pContainer->SetHitSize(Signed16(iPlotWidth), Signed16(iPlotHeight - 30));
        _pGraphics->AttachToScreenRoot(_pContainer);
    }
    // CheckChildren runs only when data and graphics exist. Once it has passed, the label boxes
    // and the template are used below without null tests.
    _bBroken = _pData == nullptr || _pGraphics == nullptr || !CheckChildren();
    if (!_bBroken)
    {
        CWindow* pTemplate = _pBackground->FindWindow(CString("graph_entry"));
        pTemplate->Show();
        const std::vector<CString>& asHorizontal = _pData->GetHorizontalLabels();
        const std::vector<CString>& asVertical = _pData->GetVerticalLabels();
        for (std::size_t i = 0; i < 4; ++i)
        {
            if (i < asHorizontal.size())
                _pBackground->FindInstantTextBox(CString(LABEL_BOXES[i]))->SetText(asHorizontal[i]);
            if (i < asVertical.size())
                _pBackground->FindInstantTextBox(CString(LABEL_BOXES[4 + i]))->SetText(asVertical[i]);
        }

        const CPoint16 templatePosition = pTemplate->GetPosition();
        const CPoint16 templateSize = pTemplate->GetWindowSize();
        // The template's place on the screen: its graphics stand relative to the background's,
        // each given from the screen's centre.
        const CIntPair templateGroup = pTemplate->GetGraphicsPosition();
        const CIntPair backgroundGroup = _pBackground->GetGraphicsPosition();
        const CIntPair templateScreen(templateGroup.x + backgroundGroup.x - screen.x / 2,
                                      templateGroup.y + backgroundGroup.y - screen.y / 2);
        std::int32_t iColumnOffset = 0;
        std::int32_t iRowOffset = 0;
        std::int32_t iEntry = 0;
        for (const CLedgerGraphSeries& series : _pData->GetSeries())
        {
            // Entries are named by their place: series names need not be unique, nor differ
            // from the window's other children.
            const CString sEntryName(std::string("legend_entry_") + std::to_string(iEntry));
            _pBackground->AddGraphEntry(0, sEntryName);
            CWindow* pEntry = _pBackground->FindWindow(sEntryName);
            // Without a window for the entry the loop ends, so this series and the later ones get
            // no entry and add no name to _asShownNames.
            if (pEntry == nullptr)
                break;
            if (CInstantTextBox* pLabel = pEntry->FindInstantTextBox(CString("legend_label")))
                pLabel->SetText(series.GetName());
            // The fifth entry starts the second row. With a 200 by 40 template, entry 3 has the
            // offset (600, 0), entry 4 (0, 40) and entry 5 (200, 40).
            if (iEntry == 4)
            {
                iRowOffset += static_cast<std::int16_t>(templateSize.y);
                iColumnOffset = 0;
            }
            pEntry->SetPosition(Signed16(static_cast<std::int16_t>(templatePosition.x) + iColumnOffset + 10),
                                Signed16(static_cast<std::int16_t>(templatePosition.y) + iRowOffset));
            // Half the screen comes off a second time here, after templateScreen. With a screen
            // width of 1000 and templateScreen.x at 600, the first swatch runs from x 143 to 173.
            const std::int32_t sx = templateScreen.x - screen.x / 2 + iColumnOffset;
            const std::int32_t sy = templateScreen.y - screen.y / 2 + iRowOffset;
            // A swatch that cannot be made is left out, so _apSwatches may be shorter than
            // _apEntries and must not share its index.
            if (auto* pSwatch = static_cast<CLineGraphObject*>(_pGraphics->CreateLineObject(nullptr)))
            {
                pSwatch->SetColour(series.GetColour());
                pSwatch->AddPoint(sx + 43, sy + 50);
                pSwatch->AddPoint(sx + 73, sy + 50);
                pSwatch->Hide();
                _apSwatches.push_back(pSwatch);
            }
            _asShownNames.push_back(series.GetName());
            iColumnOffset += static_cast<std::int16_t>(templateSize.x);
            pEntry->Show();
            if (CCheckBox* pBox = pEntry->FindCheckBox(CString("checkbox")))
            {
                // Checked before the graph listens: building calls no rebuild.
                pBox->CheckAndNotify();
                pBox->AddListener(&_Listener);
            }
            // These three lists run in parallel: index i gives the window, its name in the
            // background and its series name. They must grow and be cleared together, as
            // OnCheckBoxChanged and DetachEntries read them by one index.
            _apEntries.push_back(pEntry);
            _asEntryNames.push_back(sEntryName);
            _asEntrySeries.push_back(series.GetName());
            ++iEntry;
        }
    }
    if (_pGraphics != nullptr && _pContainer != nullptr)
    {
        _pGraphics->AddScreenPickable(_pContainer, this);
        _pContainer->Show();
    }
    if (!_bBroken)
        _pBackground->FindWindow(CString("graph_entry"))->Hide();
    pManager->AddObject(this);
    RebuildLines();
    if (!_bBroken)
        _pBackground->FindWindow(CString("graph_entry"))->Hide();
}

// After Close the lists are empty and the first steps find nothing to do. The container is still
// there, as Close only detaches it; its pickable registration is removed before the object is
// released.
CLedgerGraph::~CLedgerGraph()
{
    ReleaseLines();
    for (CGraphicsObject* pSwatch : _apSwatches)
        _pGraphics->ReleaseObject(pSwatch, false);
    _apSwatches.clear();
    DetachEntries();
    if (_pContainer != nullptr && _pGraphics != nullptr)
    {
        _pGraphics->RemoveScreenPickable(_pContainer, this);
        _pGraphics->DetachObject(_pContainer);
        _pGraphics->ReleaseObject(_pContainer, true);
    }
}

bool CLedgerGraph::CheckChildren() const
{
    std::vector<std::string> asMissing;
    CWindow* pTemplate = nullptr;
    if (_pBackground == nullptr)
        asMissing.push_back("the window");
    else
    {
        for (const char* pName : LABEL_BOXES)
            if (_pBackground->FindInstantTextBox(CString(pName)) == nullptr)
                asMissing.push_back(pName);
        pTemplate = _pBackground->FindWindow(CString("graph_entry"));
        if (pTemplate == nullptr)
            asMissing.push_back("graph_entry");
        else
        {
            if (pTemplate->FindInstantTextBox(CString("legend_label")) == nullptr)
                asMissing.push_back("graph_entry/legend_label");
            if (pTemplate->FindCheckBox(CString("checkbox")) == nullptr)
                asMissing.push_back("graph_entry/checkbox");
        }
    }
    if (asMissing.empty())
        return true;
    CLogStream stream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_);
    stream << "Ledger graph: \"graph_background\" lacks";
    for (const std::string& sName : asMissing)
        stream << " \"" << sName << "\"";
    stream << "; the graph draws nothing." << std::endl;
    return false;
}

void CLedgerGraph::ReleaseLines()
{
    for (CGraphicsObject* pLine : _apLines)
        _pGraphics->ReleaseObject(pLine, false);
    _apLines.clear();
}

void CLedgerGraph::DetachEntries()
{
    CGuiManager* pManager = GetManager();
    for (std::size_t i = 0; i < _apEntries.size(); ++i)
    {
        // The entries are the manager's: at its shutdown they may have gone first.
        if (pManager == nullptr || !pManager->HasObject(_apEntries[i]))
            continue;
        // The listener is a member of this graph, so a checkbox that outlived the graph would call
        // into freed memory. It is removed first, while the box can still be reached through its
        // entry.
        if (CCheckBox* pBox = _apEntries[i]->FindCheckBox(CString("checkbox")))
            pBox->RemoveListener(&_Listener);
        if (_pBackground != nullptr && pManager->HasObject(_pBackground))
            _pBackground->RemoveWindow(_asEntryNames[i]);
    }
    _apEntries.clear();
    _asEntryNames.clear();
    _asEntrySeries.clear();
}

void CLedgerGraph::RebuildLines()
{
    ReleaseLines();
    if (_bBroken)
        return;
    // Kept as a float so that an odd height keeps its half: with height 301, origin y 40 and point
    // y 120 the result is 120 + 40 - 150.5 = 9.5, stored as 9.
    const float fShift = static_cast<float>(_iPlotHeight) / 2.0f;
    for (const CLedgerGraphSeries& series : _pData->GetSeries())
    {
        // Series are matched by name, so two with the same name are both drawn as long as either
        // one's box is checked.
        if (std::find(_asShownNames.begin(), _asShownNames.end(), series.GetName()) == _asShownNames.end())
            continue;
        auto* pLine = static_cast<CLineGraphObject*>(_pGraphics->CreateLineObject(nullptr));
        if (pLine == nullptr)
            continue;
        for (const CLedgerGraphSeries::CPoint& point : series.GetPlotPoints())
        {
            // Added in 64 bits so that a far point cannot overflow; the sum is held to the 32-bit
            // limits before the cast.
            const std::int64_t iX = static_cast<std::int64_t>(point.first) + _iOriginX;
            const double fY = static_cast<double>(point.second) + _iOriginY - fShift;
            pLine->AddPoint(static_cast<std::int32_t>(std::clamp<std::int64_t>(iX, INT32_MIN, INT32_MAX)),
                            static_cast<std::int32_t>(std::clamp(std::trunc(fY), -2147483648.0, 2147483647.0)));
        }
        pLine->SetWidth(2.0f);
        pLine->SetColour(series.GetColour());
        pLine->Hide();
        _apLines.push_back(pLine);
    }
}

// Starts from an empty list and reads every box, so it does not matter which one changed or which
// way. The rebuild must come before Show, because new lines are made hidden and unattached.
void CLedgerGraph::OnCheckBoxChanged()
{
    _asShownNames.clear();
    for (std::size_t i = 0; i < _apEntries.size(); ++i)
    {
        CCheckBox* pBox = _apEntries[i]->FindCheckBox(CString("checkbox"));
        if (pBox != nullptr && pBox->IsChecked())
            _asShownNames.push_back(_asEntrySeries[i]);
    }
    RebuildLines();
    Show();
}

void CLedgerGraph::Show()
{
    SetShown(true);
    for (CGraphicsObject* pLine : _apLines)
    {
        pLine->Show();
        _pGraphics->AttachToScreen(pLine, nullptr);
    }
    // After a checkbox change the swatches pass through here again and are shown and attached once
    // more. The owner is called last, when lines and swatches are all attached.
    for (CGraphicsObject* pSwatch : _apSwatches)
    {
        pSwatch->Show();
        _pGraphics->AttachToScreen(pSwatch, nullptr);
    }
    if (_pOwner != nullptr)
        _pOwner->RaiseControls();
}

void CLedgerGraph::Hide() {}

// Releases lines, swatches and legend entries at once, but keeps the container object and its
// pickable registration for the destructor to remove.
void CLedgerGraph::Close()
{
    CGuiElement::Close();
    ReleaseLines();
    for (CGraphicsObject* pSwatch : _apSwatches)
        _pGraphics->ReleaseObject(pSwatch, false);
    _apSwatches.clear();
    DetachEntries();
    if (_pContainer != nullptr && _pGraphics != nullptr)
        _pGraphics->DetachObject(_pContainer);
}

void CLedgerGraph::HandleInput(CInputEvent&, CMouse*) {}
// Takes every point; the graph sets its extent only through the container's hit size in the
// constructor.
bool CLedgerGraph::HitTest(const CVector2&) const { return true; }
void CLedgerGraph::Update(CMouse*) {}
void CLedgerGraph::ReservedHook(std::int32_t) {}
CString CLedgerGraph::GetTypeName() const { return _sName; }
