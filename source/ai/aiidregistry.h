// The computer players' own ids: every AI object takes its id from a counter and a registry
// of their own, never from the game's run-time ids. The computer players run on the machine
// with authority only, and the save writes the highest run-time id of the game's registry:
// taken from there, their ids would make the authority's saves differ from the others'.
#pragma once

#include "foundation/id.h"

#include <cstdint>

class CIdObject;

// The type of every AI object's id.
inline constexpr std::uint16_t AI_ID_TYPE = 12;

// The next AI id: {AI_ID_TYPE, counter + 1}.
CId GenerateAIId();
void RegisterAIObject(const CId& id, CIdObject* pObject);
void UnregisterAIObject(const CId& id, const CIdObject* pObject);
// The AI object of that id; null when none.
CIdObject* FindAIObject(const CId& id);
// The AI objects registered now.
std::uint32_t CountAIObjects();
// The counter back to 0 (the registry is empty once every AI object is gone).
void ResetAIIds();
