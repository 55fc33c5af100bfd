/*
 * Builds a rectangle from a given position and size.
 */
#include "render/rect16.h"

CRect16::CRect16() = default;

CRect16::CRect16(const CPoint16& position_, const CPoint16& size_) : position(position_), size(size_) {}
