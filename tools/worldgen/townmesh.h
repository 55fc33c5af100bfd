// CTownMesh: a low-polygon mesh for the city view's towns, put together from flat-shaded
// pieces (boxes, roofs, turned solids) each in one of a few plain colours, and written in
// the text form of the X files. Every face gets its own normal and is wound clockwise seen
// from outside, as the left-handed view culls; pieces may overlap, nothing is merged.
#pragma once

#include <array>
#include <string>
#include <vector>

class CTownMesh
{
public:
    using SPoint = std::array<double, 3>;
    struct SColour
    {
        double r, g, b, a = 1.0;
    };
    // One ring of a turned solid: its radius at the height.
    struct SRing
    {
        double r, y;
    };

    // The index of the colour's material, made on first use.
    int Material(const SColour& colour);
    // A polygon whose normal points to the side of the hint; the corners are turned round when
    // they were given the other way.
    void Polygon(std::vector<SPoint> aCorners, int iMaterial, const SPoint& hint);
    // An upright box from (x0, y0, z0) to (x1, y1, z1); its bottom only when asked.
    void Box(double x0, double y0, double z0, double x1, double y1, double z1, int iMaterial, bool bBottom = false);
    // A ridged roof over the rectangle at height y, rising h, its ridge along x or along z, with
    // its two gable ends filled in the gable's material (none for -1).
    void GableRoof(double x0, double z0, double x1, double z1, double y, double h, bool bAlongX, int iRoof, int iGable);
    // A four-sided pyramid over the rectangle at height y, rising h.
    void Pyramid(double x0, double z0, double x1, double z1, double y, double h, int iMaterial);
    // A solid turned about the vertical axis through (x, z) from its rings, bottom to top, in
    // the given number of sides; a last ring of radius 0 closes it in a point, else a lid closes it.
    void Lathe(double x, double z, const std::vector<SRing>& aRings, int iSides, int iMaterial);
    // A flat piece facing up (or down) at height y.
    void Flat(double x0, double z0, double x1, double z1, double y, int iMaterial, bool bUp = true);
    // A dark panel standing a little off the face of a box side: a window or a door. The side is
    // 0 for -z, 1 for +z, 2 for -x, 3 for +x; u runs along the side, v up.
    void Panel(int iSide, double fPlane, double u0, double v0, double u1, double v1, int iMaterial);

    std::size_t GetFaceCount() const { return _aFaces.size(); }
    // The mesh as an X file, under a root frame of the name.
    std::string Write(const std::string& sName) const;

private:
    std::vector<SPoint> _aPoints;
    std::vector<std::vector<int>> _aFaces;
    std::vector<SPoint> _aNormals;     // one per face
    std::vector<int> _aFaceMaterials;
    std::vector<SColour> _aMaterials;
};
