/*
 * Applies button presses and clicks to one selected province template, with the current kind
 * picking the field that an edit changes. Edits write straight into the template and then become
 * visible in up to two ways: MarkChanged sets the template's rebuild flag, and RebuildText has the
 * graphical map move the name. Scaling or turning the text uses only the second, moving it uses
 * both. Save passes no data along, since the edits already stand in the templates.
 */
#include "maprender/nudgeeditor.h"

#include "map/map.h"
#include "map/provincetemplate.h"
#include "map/terrain.h"
#include "maprender/graphicalmap.h"

namespace
{
    // The templates keep rotations in radians; degrees are used only for the turn itself and the
    // number shown.
    constexpr float TWO_PI = 6.2831855f;
}

CNudgeEditor::CNudgeEditor(CMapLogic& map, CGraphicalMap* pGraphicalMap, FPrint print)
    : _map(map), _pGraphicalMap(pGraphicalMap), _print(std::move(print)), _pSelection(nullptr), _iKind(_KIND_NONE_)
{
}

void CNudgeEditor::Select(CProvinceTemplate* pTemplate)
{
    // Clearing the selection with null leaves the kind alone, so the next province opens in the
    // kind last edited.
    _pSelection = pTemplate;
    if (pTemplate != nullptr && _iKind == _KIND_NONE_)
        _iKind = pTemplate->IsLand() ? _KIND_CITY_ : _KIND_TEXT_;
}

void CNudgeEditor::SetKind(std::int32_t iKind)
{
    // Values outside 1 to 6 are ignored, so a kind once set cannot go back to none.
    if (iKind >= _KIND_CITY_ && iKind <= _KIND_TEXT_)
        _iKind = iKind;
}

void CNudgeEditor::MarkChanged()
{
    // The selection is dereferenced without a test here, so callers check it for null first.
    _pSelection->_bRebuild = true;
}

void CNudgeEditor::RebuildText()
{
    // Needs a selection just as MarkChanged does. Without a graphical map nothing is redrawn, but
    // the edited values stay in the template.
    if (_pGraphicalMap != nullptr)
        _pGraphicalMap->MoveProvinceText(_pSelection->GetId());
}

float CNudgeEditor::StepScale(float fScale, std::int32_t iStep)
{
    if (iStep == 0)
        return 1.0f;
    // The limit is tested before the step and the result is not clamped, so a scale can pass it by
    // less than one step: 2.95 still rises to 3.05, which then stays.
    if (iStep > 0)
        return fScale < 3.0f ? fScale + 0.1f : fScale;
    return fScale > 0.3f ? fScale - 0.1f : fScale;
}

float CNudgeEditor::TurnDegrees(float fAngle, float fDeltaDegrees)
{
    // The angle comes in as radians and the result is in degrees: 3.1415927 with a delta of 200
    // gives 380, wrapped to 20, and 0 with a delta of -10 gives -10, wrapped to 350.
    float fDegrees = fAngle * 360.0f / TWO_PI + fDeltaDegrees;
    // Only the side the delta turns towards is tested, and only once, so the result stays below a
    // full circle only if the start was and the delta is less than a full turn.
    if (fDeltaDegrees > 0.0f && fDegrees >= 360.0f)
        fDegrees -= 360.0f;
    else if (fDeltaDegrees < 0.0f && fDegrees < 0.0f)
        fDegrees += 360.0f;
    return fDegrees;
}

void CNudgeEditor::Raise()
{
    if (_pSelection == nullptr)
        return;
    switch (_iKind)
    {
    case _KIND_CITY_: _pSelection->_fCityNudge += 0.05f; break;
    case _KIND_TRADE_: _pSelection->_fTradeNudge += 0.05f; break;
    case _KIND_MANUFACTORY_: _pSelection->_fManufactoryNudge += 0.05f; break;
    // The text has no height, so the button steps its scale instead, and the return skips the
    // rebuild flag.
    case _KIND_TEXT_:
        _pSelection->_fTextScale = StepScale(_pSelection->_fTextScale, 1);
        RebuildText();
        return;
    default: break;
    }
    MarkChanged();
}

void CNudgeEditor::ResetHeight()
{
    if (_pSelection == nullptr)
        return;
    switch (_iKind)
    {
    case _KIND_CITY_: _pSelection->_fCityNudge = 0.0f; break;
    case _KIND_TRADE_: _pSelection->_fTradeNudge = 0.0f; break;
    case _KIND_MANUFACTORY_: _pSelection->_fManufactoryNudge = 0.0f; break;
    case _KIND_TEXT_:
        // Step 0 gives 1.0 whatever the scale was before.
        _pSelection->_fTextScale = StepScale(_pSelection->_fTextScale, 0);
        RebuildText();
        return;
    default: break;
    }
    MarkChanged();
}

void CNudgeEditor::Lower()
{
    if (_pSelection == nullptr)
        return;
    switch (_iKind)
    {
    // The height nudges have no floor and may go below 0, whereas the text scale stops falling at
    // 0.3.
    case _KIND_CITY_: _pSelection->_fCityNudge -= 0.05f; break;
    case _KIND_TRADE_: _pSelection->_fTradeNudge -= 0.05f; break;
    case _KIND_MANUFACTORY_: _pSelection->_fManufactoryNudge -= 0.05f; break;
    case _KIND_TEXT_:
        _pSelection->_fTextScale = StepScale(_pSelection->_fTextScale, -1);
        RebuildText();
        return;
    default: break;
    }
    MarkChanged();
}

void CNudgeEditor::MoveX(std::int32_t iSign)
{
    if (_pSelection == nullptr)
        return;
    // A sign of 0 counts as minus.
    const float fStep = iSign > 0 ? 0.1f : -0.1f;
    switch (_iKind)
    {
    case _KIND_CITY_: _pSelection->_city.x += fStep; break;
    case _KIND_PORT_: _pSelection->_port.x += fStep; break;
    case _KIND_TRADE_: _pSelection->_trade.x += fStep; break;
    case _KIND_MANUFACTORY_: _pSelection->_manufactory.x += fStep; break;
    case _KIND_TEXT_:
        _pSelection->_textPosition.x += fStep;
        RebuildText();
        break;
    // The unit position steps by a whole pixel. ComputeMarkerAnchors comes after the step, when
    // the template already holds the new position.
    case _KIND_UNIT_:
        _pSelection->_unitPosition.x += iSign > 0 ? 1 : -1;
        _pSelection->ComputeMarkerAnchors();
        break;
    // With no kind set nothing was changed, so the rebuild flag is left alone.
    default: return;
    }
    MarkChanged();
}

void CNudgeEditor::MoveZ(std::int32_t iSign)
{
    if (_pSelection == nullptr)
        return;
    const float fStep = iSign > 0 ? 0.1f : -0.1f;
    switch (_iKind)
    {
    // The map points are two-dimensional, and their y is the map's Z direction.
    case _KIND_CITY_: _pSelection->_city.y += fStep; break;
    case _KIND_PORT_: _pSelection->_port.y += fStep; break;
    case _KIND_TRADE_: _pSelection->_trade.y += fStep; break;
    case _KIND_MANUFACTORY_: _pSelection->_manufactory.y += fStep; break;
    case _KIND_TEXT_:
        _pSelection->_textPosition.y += fStep;
        RebuildText();
        break;
    case _KIND_UNIT_:
        _pSelection->_unitPosition.y += iSign > 0 ? 1 : -1;
        _pSelection->ComputeMarkerAnchors();
        break;
    default: return;
    }
    MarkChanged();
}

std::int32_t CNudgeEditor::Rotate(float fDeltaDegrees)
{
    if (_pSelection == nullptr)
        return 0;
    const float fAngle = _iKind == _KIND_PORT_   ? _pSelection->_fPortRotation
                       : _iKind == _KIND_TEXT_ ? _pSelection->_fTextRotation
                                               : 0.0f;
    const float fDegrees = TurnDegrees(fAngle, fDeltaDegrees);
    // Back to radians for storage: 90 degrees becomes about 1.5708.
    const float fNew = fDegrees * (1.0f / 360.0f) * TWO_PI;
    if (_iKind == _KIND_PORT_)
    {
        _pSelection->_fPortRotation = fNew;
        MarkChanged();
    }
    else if (_iKind == _KIND_TEXT_)
    {
        _pSelection->_fTextRotation = fNew;
        RebuildText();
    }
    // The cast drops the fraction, so 359.9 is shown as 359.
    return static_cast<std::int32_t>(fDegrees);
}

void CNudgeEditor::Save()
{
    _map.SavePositions();
    // Calling an empty std::function throws, so the line is printed only if a callback was given.
    if (_print)
        _print("Positions saved!.\n");
}

bool CNudgeEditor::IsPortWarning() const
{
    if (_pSelection == nullptr)
        return false;
    // The fractional position is cut to a whole pixel for the lookup: 120.7 is looked up as 120.
    const CTerrain* pTerrain = _map.GetTerrainAt(
        CIntPoint(static_cast<std::int32_t>(_pSelection->_port.x), static_cast<std::int32_t>(_pSelection->_port.y)));
    return pTerrain != nullptr && !pTerrain->IsWater();
}

bool CNudgeEditor::PlaceAt(const CIntPoint& pixel)
{
    if (_pSelection == nullptr)
        return false;
    // A pixel off the map's positive range changes nothing but still answers true, since false
    // stands for no selection.
    if (pixel.x <= 0 || pixel.y <= 0)
        return true;
    const CMapPoint point(static_cast<float>(pixel.x), static_cast<float>(pixel.y));
    switch (_iKind)
    {
    case _KIND_CITY_: _pSelection->_city = point; break;
    case _KIND_TRADE_: _pSelection->_trade = point; break;
    case _KIND_MANUFACTORY_: _pSelection->_manufactory = point; break;
    case _KIND_PORT_: _pSelection->_port = point; break;
    case _KIND_TEXT_:
        _pSelection->_textPosition = point;
        RebuildText();
        break;
    case _KIND_UNIT_:
        _pSelection->_unitPosition = pixel;
        _pSelection->ComputeMarkerAnchors();
        break;
    default: return true;
    }
    MarkChanged();
    return true;
}

bool CNudgeEditor::PlacePort(const CIntPoint& pixel)
{
    if (_pSelection == nullptr || pixel.x <= 0 || pixel.y <= 0)
        return false;
    const CTerrain* pTerrain = _map.GetTerrainAt(pixel);
    // The tests all come before the first write, so a refused click leaves both the port and its
    // sea zone as they were.
    if (pTerrain == nullptr || !pTerrain->IsWater())
        return false;
    const CProvinceTemplate* pSea = _map.GetProvinceTemplateAt(pixel);
    // A water pixel without a province template stores sea zone 0.
    _pSelection->SetSeaZone(pSea != nullptr ? pSea->GetId() : 0);
    _pSelection->_port = CMapPoint(static_cast<float>(pixel.x), static_cast<float>(pixel.y));
    MarkChanged();
    return true;
}
