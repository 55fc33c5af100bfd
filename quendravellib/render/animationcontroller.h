// CAnimationController: the animation sets of one animation file, as the animated mesh
// types play them. The mesh subsystem's file reader makes them; the cache only keeps them.
#pragma once

class CAnimationController
{
public:
    virtual ~CAnimationController();
};
