// CLedgerGraph: the line graph of a ledger page, in the page's "graph_background" window. It
// draws one line per shown series of its data, writes the axis labels into the window's
// label boxes and builds a legend of two rows of four: per series an entry of the window's
// "graph_entry" type with the series name, a swatch in the series colour and a check box;
// clearing a box takes that series' line away, setting it brings it back. Lines are always
// rebuilt in series order. The data is read, never changed nor deleted: the owner deletes
// it after it has closed the graph, which stops every notification.
//
// Promises beyond that:
// - the lines use half the given plot height as their shift (the page gives 380, so they
//   move up by 190), whatever the data's own plot height;
// - when the window or any child the graph needs is missing (the template entry, the eight
//   label boxes, the entry's "legend_label" and "checkbox") one warning names them and the
//   graph draws nothing;
// - labels beyond the ones given stay as they are;
// - the graph is closed, never deleted, by its users; Close releases every line once.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "gui/guidelegate.h"
#include "gui/guielement.h"

class CGraphics;
class CGraphicsObject;
class CGroupObject;
class CLedgerGraph;
class CLedgerGraphData;
class CLedgerWidgetOwner;
class CWindow;

// The listener of every legend check box: the checked and the unchecked notification call
// the graph, the others nothing.
class CLedgerGraphListener : public CGuiDelegate
{
public:
    using FNotify = void (CLedgerGraph::*)();

    CLedgerGraphListener(CLedgerGraph* pOwner, FNotify pChecked, FNotify pUnchecked)
        : _pOwner(pOwner), _pChecked(pChecked), _pUnchecked(pUnchecked)
    {
    }

    void OnClick() override { Call(_pChecked); }
    void OnRadioClick() override { Call(_pUnchecked); }
    void OnPress() override {}
    void OnRelease() override {}
    void OnFrameChange() override {}

private:
    void Call(FNotify pNotify);

    CLedgerGraph* _pOwner;      // not owned
    FNotify _pChecked;
    FNotify _pUnchecked;
};

class CLedgerGraph : public CGuiElement
{
public:
    CLedgerGraph(CLedgerGraphData* pData, CGuiManager* pManager, CGraphics* pGraphics, std::int32_t iPlotWidth,
                 std::int32_t iPlotHeight, std::int32_t iOriginX, std::int32_t iOriginY, CWindow* pBackground,
                 CLedgerWidgetOwner* pOwner);

    // The graph takes no input.
    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    bool HitTest(const CVector2& position) const override;
    void Update(CMouse* pMouse) override;
    void ReservedHook(std::int32_t iValue) override;
    void Close() override;
    // Every line and swatch on top, then the owner's controls above them.
    void Show() override;
    // Nothing: lines and swatches stay until Close.
    void Hide() override;
    CString GetTypeName() const override;

    // Any legend check box changed: the shown series are those whose box is checked.
    void OnCheckBoxChanged();
    void RebuildLines();

    const std::vector<CGraphicsObject*>& GetSeriesLines() const { return _apLines; }
    const std::vector<CGraphicsObject*>& GetSwatches() const { return _apSwatches; }
    const std::vector<CString>& GetShownNames() const { return _asShownNames; }
    const std::vector<CWindow*>& GetLegendEntries() const { return _apEntries; }
    bool IsBroken() const { return _bBroken; }

protected:
    ~CLedgerGraph() override;

private:
    // Whether every child the graph reads is there; one warning names the missing ones.
    bool CheckChildren() const;
    void ReleaseLines();
    void DetachEntries();

    CLedgerGraphData* _pData;                   // not owned
    CGraphics* _pGraphics;                      // not owned
    CWindow* _pBackground;                      // not owned
    CLedgerWidgetOwner* _pOwner;                // not owned
    CString _sName;                             // stays empty
    std::int32_t _iPlotWidth;
    std::int32_t _iPlotHeight;
    std::int32_t _iOriginX;
    std::int32_t _iOriginY;
    std::vector<CGraphicsObject*> _apLines;     // owned; one per shown series, in series order
    std::vector<CGraphicsObject*> _apSwatches;  // owned; one per series
    std::vector<CString> _asShownNames;         // the series whose line is drawn
    std::vector<CWindow*> _apEntries;           // legend entries in the background, in series order
    std::vector<CString> _asEntryNames;         // their names in the background
    std::vector<CString> _asEntrySeries;        // the series each stands for
    CGroupObject* _pContainer;                  // owned; draws nothing
    CLedgerGraphListener _Listener;
    bool _bBroken;                              // a child was missing: nothing drawn
};
