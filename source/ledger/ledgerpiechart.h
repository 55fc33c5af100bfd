// CLedgerPieChart: one pie of the ledger's pie page: the pie drawn by the graphics object,
// a heading, and a legend of one coloured mark and one label per slice. It reads its slices
// only while it is built and hands their whole percentages to the pie object unchanged (a
// sum below 100 leaves the rest to the pie object's own rule, above 100 the slices overlap);
// an empty list draws no slice. The legend starts 140 pixels above the centre, 10 pixels
// right of the pie's left edge, one label height per slice; the heading stands at (centre x
// - 70, centre y - 170).
//
// The chart is closed, never deleted, by its users; Close releases the pie and the marks
// and closes the texts, each once. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/string.h"
#include "gui/guielement.h"
#include "ledger/ledgerpieslice.h"

class CGraphics;
class CGraphicsObject;
class CInstantTextBox;
class CLedgerWidgetOwner;

class CLedgerPieChart : public CGuiElement
{
public:
    CLedgerPieChart(const std::vector<CLedgerPieSlice>* pEntries, CGuiManager* pManager, CGraphics* pGraphics,
                    std::int32_t iRadiusX, std::int32_t iRadiusY, std::int32_t iCentreX, std::int32_t iCentreY,
                    CLedgerWidgetOwner* pOwner);

    // The chart takes no input.
    void HandleInput(CInputEvent& event, CMouse* pMouse) override;
    bool HitTest(const CVector2& position) const override;
    void Update(CMouse* pMouse) override;
    void ReservedHook(std::int32_t iValue) override;
    void Close() override;
    // The pie, the labels on top, the marks on top, then the owner's controls.
    void Show() override;
    // Not the heading.
    void Hide() override;
    CString GetTypeName() const override;

    void SetHeading(CString sText);
    const CString& GetHeading() const { return _sHeading; }

    CGraphicsObject* GetPieObject() const { return _pPie; }
    const std::vector<CGraphicsObject*>& GetSwatches() const { return _apSwatches; }
    const std::vector<CInstantTextBox*>& GetLabels() const { return _apLabels; }
    CInstantTextBox* GetHeadingBox() const { return _pHeadingBox; }

protected:
    ~CLedgerPieChart() override;

private:
    CString _sTypeName;                         // empty
    const std::vector<CLedgerPieSlice>* _pEntries; // read while built; not owned
    CGraphicsObject* _pPie;                     // released by Close
    std::vector<CGraphicsObject*> _apSwatches;  // one legend mark per slice
    CGraphics* _pGraphics;                      // not owned
    std::int32_t _iRadiusX;
    std::int32_t _iRadiusY;
    std::int32_t _iCentreX;
    std::int32_t _iCentreY;
    std::vector<CInstantTextBox*> _apLabels;    // one per slice
    CInstantTextBox* _pHeadingBox;
    CString _sHeading;
    CLedgerWidgetOwner* _pOwner;                // not owned
};
