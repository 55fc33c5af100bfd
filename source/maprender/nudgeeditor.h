// CNudgeEditor: the editing operations of the map-object position editor on the selected
// province's template: the town, the unit position, the port, the centre of trade, the
// manufactory and the name text, moved, raised, turned and scaled in memory, shown on the
// map at once (the template's map-objects-changed flag, or the name text moved again), and
// all templates written to the positions file on Save (below the user folder, which the map
// reads first at the next start).
//
// Rotations are shown and stored in degrees wrapped once: an increase of 360 or more loses
// 360, a decrease below 0 gains 360. The text scale rises by 0.1 only below 3.0 and falls by
// 0.1 only above 0.3. The unit position moves in whole pixels. With no province selected
// every operation but Save does nothing. The screen around it (window, console, input) is
// the editor screen's. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/string.h"
#include "map/intpoint.h"

class CGraphicalMap;
class CMapLogic;
class CProvinceTemplate;

class CNudgeEditor
{
public:
    enum EKind
    {
        _KIND_NONE_ = 0,
        _KIND_CITY_ = 1,
        _KIND_UNIT_ = 2,
        _KIND_PORT_ = 3,
        _KIND_TRADE_ = 4,
        _KIND_MANUFACTORY_ = 5,
        _KIND_TEXT_ = 6
    };
    // Lines for the output pane (the cheat console).
    using FPrint = std::function<void(const CString&)>;

    // The map may be null (nothing shown).
    CNudgeEditor(CMapLogic& map, CGraphicalMap* pGraphicalMap, FPrint print = FPrint());

    // The province being edited, or none; the kind becomes city (land) or text (sea) while
    // it is none.
    void Select(CProvinceTemplate* pTemplate);
    CProvinceTemplate* GetSelection() const;
    void SetKind(std::int32_t iKind);
    std::int32_t GetKind() const;

    void Raise();
    void ResetHeight();
    void Lower();
    // iSign > 0 the plus button, else the minus button.
    void MoveX(std::int32_t iSign);
    void MoveZ(std::int32_t iSign);
    // Degrees shown after the turn (truncated); 0 for the kinds without a rotation.
    std::int32_t Rotate(float fDeltaDegrees);
    // Every template to the positions file; "Positions saved!.\n" to the pane.
    void Save();
    // A click at the map pixel inside the selected province: the edited kind's position
    // becomes the pixel (the unit's in whole pixels). Nothing for a pixel with a coordinate
    // of 0 or less; false with nothing selected.
    bool PlaceAt(const CIntPoint& pixel);
    // A click in port mode: on water the port moves to the pixel and opens on the sea zone
    // there (true); anywhere else false, which deselects.
    bool PlacePort(const CIntPoint& pixel);

    // The port of the selection stands on a known terrain that is not water.
    bool IsPortWarning() const;
    // The degrees of an angle after a turn by the delta, wrapped once.
    static float TurnDegrees(float fAngle, float fDeltaDegrees);
    // The text scale after the up (iStep 1), zero (0) or down (-1) button.
    static float StepScale(float fScale, std::int32_t iStep);

private:
    // The changed flags: the map objects are rebuilt on the next frame.
    void MarkChanged();
    void RebuildText();

    CMapLogic& _map;
    CGraphicalMap* _pGraphicalMap;   // not owned; may be null
    FPrint _print;
    CProvinceTemplate* _pSelection;  // not owned
    std::int32_t _iKind;
};

inline CProvinceTemplate* CNudgeEditor::GetSelection() const { return _pSelection; }
inline std::int32_t CNudgeEditor::GetKind() const { return _iKind; }
