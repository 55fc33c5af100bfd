// CGraphicalMapBase: what the game reaches of the 3D world map without naming the
// presentation: the map's size, the ground height the placement of models reads, and the
// redrawing of the map colours after the owners change. The screens hand out the
// application's graphical map through CGameIdler::GetGraphicalMap; a headless run and every
// screen without a map answer the null form CNullGraphicalMap, which answers 0 and does
// nothing. Nothing the simulation computes may depend on an answer of this interface.
#pragma once

#include <cstdint>

class CConstruction;
class CProvince;
class CUnit;

class CGraphicalMapBase
{
public:
    virtual ~CGraphicalMapBase();

    // The map size in pixels.
    virtual std::int32_t GetMapWidth() const = 0;
    virtual std::int32_t GetMapHeight() const = 0;
    // The mean terrain height of the nine pixels around a map pixel.
    virtual float GetTerrainHeight(float fX, float fY) const = 0;
    // The map colours of the current mode drawn again into the colour layer.
    virtual void RebuildColorLayer() = 0;
    // Every province's map colours from its owner and controller.
    virtual void UpdateOwnerColors() = 0;

    // The unit's model built or refreshed for its owner and state (nothing by default).
    virtual void UpdateUnitGraphics(CUnit& unit);
    // The unit's marker over its province made, moved to its new row, removed; ForgetUnit
    // drops marker and model of a unit being deleted. None reads or writes game state.
    virtual void AddUnitMarker(CUnit& unit);
    virtual void UpdateUnitMarker(CUnit& unit);
    virtual void RemoveUnitMarker(CUnit& unit);
    virtual void ForgetUnit(CUnit& unit);
    // The movement arrow of a selected unit along its path: made (again, its fill carried
    // over; nothing for a unit that does not move), advanced by the day's walk to the current
    // leg's percent (bLegDone: the leg's length was passed), told that the current leg ended,
    // removed (bKeepFill: the fill is kept for the unit's next arrow, as on deselection).
    // The arrow and its fill live with the map; none of these reads or writes game state.
    virtual void BuildMoveArrow(CUnit& unit);
    virtual void AdvanceMoveArrow(CUnit& unit, std::int32_t iLegPercent, bool bLegDone);
    virtual void FinishMoveArrowLeg(CUnit& unit);
    virtual void DeleteMoveArrow(CUnit& unit, bool bKeepFill);
    // The marker under a selected unit, made on selection and removed on deselection; it
    // follows the unit from frame to frame.
    virtual void AddSelectionMarker(CUnit& unit);
    virtual void RemoveSelectionMarker(CUnit& unit);
    // The answer to a move order of a selected unit: the legal or illegal marker on the
    // target, where the unit would stand there.
    virtual void ShowOrderMarker(CUnit& unit, const CProvince& target, bool bLegal);
    // A construction's model and progress bar made or brought up to date (its province, its
    // progress, a colonist's walk); ForgetConstruction drops them for one being deleted and
    // asks nothing of it. Neither reads or writes game state.
    virtual void UpdateConstructionGraphics(CConstruction& construction);
    virtual void ForgetConstruction(CConstruction& construction);
};

// The map the units show on: the one installed, else the null map.
CGraphicalMapBase& GetCurrentGraphicalMap();
// Installs the map (null: none); the map uninstalls itself when it goes.
void SetCurrentGraphicalMap(CGraphicalMapBase* pMap);

// The map of a run that draws nothing.
class CNullGraphicalMap : public CGraphicalMapBase
{
public:
    std::int32_t GetMapWidth() const override;
    std::int32_t GetMapHeight() const override;
    float GetTerrainHeight(float fX, float fY) const override;
    void RebuildColorLayer() override;
    void UpdateOwnerColors() override;
};

// The one null map, for every screen without a map of its own.
CGraphicalMapBase& GetNullGraphicalMap();
