/*
 * Builds a town mesh from simple solids and writes it out as the text of an X file. The shape
 * methods only work out corners and a rough outward direction; Polygon turns each piece into
 * points, one face, one normal and one material index. Material comes first, since the shapes take
 * the index it returns. Write reads the gathered lists without changing them, so it can be called
 * at any stage.
 */
#include "townmesh.h"

#include <cmath>
#include <sstream>

namespace
{
using SPoint = CTownMesh::SPoint;

double Dot(const SPoint& a, const SPoint& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Four fixed decimals. Values smaller than 5e-5 in size are set to zero first, or -0.00003 would
// come out as "-0.0000".
std::string Number(double f)
{
    std::ostringstream out;
    out.precision(4);
    out << std::fixed << (std::fabs(f) < 5e-5 ? 0.0 : f);
    return out.str();
}

constexpr double PI = 3.14159265358979323846;
}

// Colours match only when all four parts are exactly equal. The index is also the place in the
// list Write puts out, so materials must never be reordered or removed once a face uses them.
int CTownMesh::Material(const SColour& colour)
{
    for (std::size_t i = 0; i < _aMaterials.size(); ++i)
    {
        const SColour& c = _aMaterials[i];
        if (c.r == colour.r && c.g == colour.g && c.b == colour.b && c.a == colour.a)
            return static_cast<int>(i);
    }
    _aMaterials.push_back(colour);
    return static_cast<int>(_aMaterials.size() - 1);
}

// The hint need not be of unit length or exact, only on the outer side of the face. Corners are
// copied in for each face and not shared with its neighbours.
void CTownMesh::Polygon(std::vector<SPoint> aCorners, int iMaterial, const SPoint& hint)
{
    if (aCorners.size() < 3)
        return;
    // Newell's normal, which a slightly bent quad or a first collinear corner does not upset.
    SPoint normal{0, 0, 0};
    // The sum over the edges is a vector as long as twice the area. The unit square (0,0,0),
    // (0,0,1), (1,0,1), (1,0,0) gives (0, 2, 0): facing up, length 2.
    for (std::size_t i = 0; i < aCorners.size(); ++i)
    {
        const SPoint& a = aCorners[i];
        const SPoint& b = aCorners[(i + 1) % aCorners.size()];
        normal[0] += (a[1] - b[1]) * (a[2] + b[2]);
        normal[1] += (a[2] - b[2]) * (a[0] + b[0]);
        normal[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    const double fLength = std::sqrt(Dot(normal, normal));
    // A piece without area has no direction to give a normal, and dividing by its length below
    // would spoil the file. Lathe relies on this where two rings in a row have radius 0.
    if (fLength < 1e-9)
        return;
    // Order and normal are turned together, so the winding and the written normal agree. A hint at
    // right angles to the normal leaves the order as given.
    if (Dot(normal, hint) < 0.0)
    {
        aCorners.assign(aCorners.rbegin(), aCorners.rend());
        normal = {-normal[0], -normal[1], -normal[2]};
    }
    std::vector<int> aFace;
    for (const SPoint& p : aCorners)
    {
        aFace.push_back(static_cast<int>(_aPoints.size()));
        _aPoints.push_back(p);
    }
    // These three lists grow in step: entry f of each belongs to face f, and Write depends on it.
    _aFaces.push_back(std::move(aFace));
    _aNormals.push_back({normal[0] / fLength, normal[1] / fLength, normal[2] / fLength});
    _aFaceMaterials.push_back(iMaterial);
}

// The hints are fixed, so x0, y0 and z0 must be the smaller values; swapped ones would turn the
// faces inwards.
void CTownMesh::Box(double x0, double y0, double z0, double x1, double y1, double z1, int iMaterial, bool bBottom)
{
    Polygon({{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}, iMaterial, {0, 0, -1});
    Polygon({{x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1}}, iMaterial, {0, 0, 1});
    Polygon({{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}}, iMaterial, {-1, 0, 0});
    Polygon({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, iMaterial, {1, 0, 0});
    Flat(x0, z0, x1, z1, y1, iMaterial);
    if (bBottom)
        Flat(x0, z0, x1, z1, y0, iMaterial, false);
}

// With y 10, h 4 and z from 0 to 6, a ridge along x lies at height 14 over z 3. The underside
// stays open.
void CTownMesh::GableRoof(double x0, double z0, double x1, double z1, double y, double h, bool bAlongX, int iRoof,
                          int iGable)
{
    const double t = y + h;
    if (bAlongX)
    {
        const double zm = (z0 + z1) / 2;
        Polygon({{x0, y, z0}, {x0, t, zm}, {x1, t, zm}, {x1, y, z0}}, iRoof, {0, 1, -1});
        Polygon({{x0, y, z1}, {x0, t, zm}, {x1, t, zm}, {x1, y, z1}}, iRoof, {0, 1, 1});
        if (iGable >= 0)
        {
            Polygon({{x0, y, z0}, {x0, t, zm}, {x0, y, z1}}, iGable, {-1, 0, 0});
            Polygon({{x1, y, z0}, {x1, t, zm}, {x1, y, z1}}, iGable, {1, 0, 0});
        }
    }
    else
    {
        const double xm = (x0 + x1) / 2;
        Polygon({{x0, y, z0}, {xm, t, z0}, {xm, t, z1}, {x0, y, z1}}, iRoof, {-1, 1, 0});
        Polygon({{x1, y, z0}, {xm, t, z0}, {xm, t, z1}, {x1, y, z1}}, iRoof, {1, 1, 0});
        if (iGable >= 0)
        {
            Polygon({{x0, y, z0}, {xm, t, z0}, {x1, y, z0}}, iGable, {0, 0, -1});
            Polygon({{x0, y, z1}, {xm, t, z1}, {x1, y, z1}}, iGable, {0, 0, 1});
        }
    }
}

// The tip stands over the middle of the rectangle; no base is made.
void CTownMesh::Pyramid(double x0, double z0, double x1, double z1, double y, double h, int iMaterial)
{
    const SPoint top{(x0 + x1) / 2, y + h, (z0 + z1) / 2};
    Polygon({{x0, y, z0}, top, {x1, y, z0}}, iMaterial, {0, 1, -1});
    Polygon({{x1, y, z1}, top, {x0, y, z1}}, iMaterial, {0, 1, 1});
    Polygon({{x0, y, z1}, top, {x0, y, z0}}, iMaterial, {-1, 1, 0});
    Polygon({{x1, y, z0}, top, {x1, y, z1}}, iMaterial, {1, 1, 0});
}

void CTownMesh::Lathe(double x, double z, const std::vector<SRing>& aRings, int iSides, int iMaterial)
{
    if (aRings.size() < 2 || iSides < 3)
        return;
    // The half step puts the middle of a side, not a corner, on the axes: four sides have corners
    // at 45, 135, 225 and 315 degrees, so the walls run along x and z. Corner iSides falls on
    // corner 0 and closes the ring.
    const auto at = [&](const SRing& ring, int i) {
        const double a = 2.0 * PI * (i + 0.5) / iSides;
        return SPoint{x + ring.r * std::cos(a), ring.y, z + ring.r * std::sin(a)};
    };
    for (std::size_t k = 0; k + 1 < aRings.size(); ++k)
    {
        const SRing& lower = aRings[k];
        const SRing& upper = aRings[k + 1];
        for (int i = 0; i < iSides; ++i)
        {
            // Side i lies between corners i and i + 1, so its middle is at i + 1 steps. A radius
            // falling from 3 to 1 over a height of 4 tilts the hint up by 0.5; the floor of 1e-6
            // covers two rings at one height.
            const double a = 2.0 * PI * (i + 1.0) / iSides;
            // Outwards from the axis, tilted up where the solid narrows.
            const SPoint hint{std::cos(a), (lower.r - upper.r) / std::max(1e-6, upper.y - lower.y), std::sin(a)};
            // A ring of radius 0 is a single point, so the side becomes a triangle.
            if (upper.r <= 0.0)
                Polygon({at(lower, i), {x, upper.y, z}, at(lower, i + 1)}, iMaterial, hint);
            else if (lower.r <= 0.0)
                Polygon({{x, lower.y, z}, at(upper, i), at(upper, i + 1)}, iMaterial, hint);
            else
                Polygon({at(lower, i), at(upper, i), at(upper, i + 1), at(lower, i + 1)}, iMaterial, hint);
        }
    }
    // Only the top gets a lid; a solid that starts with a wide ring is open below.
    if (aRings.back().r > 0.0)
    {
        std::vector<SPoint> aLid;
        for (int i = 0; i < iSides; ++i)
            aLid.push_back(at(aRings.back(), i));
        Polygon(aLid, iMaterial, {0, 1, 0});
    }
}

void CTownMesh::Flat(double x0, double z0, double x1, double z1, double y, int iMaterial, bool bUp)
{
    Polygon({{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}}, iMaterial, {0, bUp ? 1.0 : -1.0, 0});
}

void CTownMesh::Panel(int iSide, double fPlane, double u0, double v0, double u1, double v1, int iMaterial)
{
    // Off the face by a little, so that the depth test keeps it in front of the wall.
    constexpr double OFF = 0.6;
    // For sides 0 and 1 u is x and fPlane is z; for the others u is z and fPlane is x. On side 1 a
    // wall at z 10 gets its panel at 10.6.
    switch (iSide)
    {
    case 0:
        Polygon({{u0, v0, fPlane - OFF}, {u0, v1, fPlane - OFF}, {u1, v1, fPlane - OFF}, {u1, v0, fPlane - OFF}},
                iMaterial, {0, 0, -1});
        break;
    case 1:
        Polygon({{u0, v0, fPlane + OFF}, {u0, v1, fPlane + OFF}, {u1, v1, fPlane + OFF}, {u1, v0, fPlane + OFF}},
                iMaterial, {0, 0, 1});
        break;
    case 2:
        Polygon({{fPlane - OFF, v0, u0}, {fPlane - OFF, v1, u0}, {fPlane - OFF, v1, u1}, {fPlane - OFF, v0, u1}},
                iMaterial, {-1, 0, 0});
        break;
    default:
        Polygon({{fPlane + OFF, v0, u0}, {fPlane + OFF, v1, u0}, {fPlane + OFF, v1, u1}, {fPlane + OFF, v0, u1}},
                iMaterial, {1, 0, 0});
        break;
    }
}

std::string CTownMesh::Write(const std::string& sName) const
{
    std::ostringstream out;
    out << "xof 0303txt 0032\nFrame " << sName
        << "_root {\n FrameTransformMatrix {\n  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;\n }\n";
    out << "Mesh " << sName << " {\n " << _aPoints.size() << ";\n";
    for (std::size_t i = 0; i < _aPoints.size(); ++i)
        out << " " << Number(_aPoints[i][0]) << ";" << Number(_aPoints[i][1]) << ";" << Number(_aPoints[i][2]) << ";"
            << (i + 1 < _aPoints.size() ? "," : ";") << "\n";
    // The face list is written twice with the same corner counts: first with point indices, then
    // with the face's own number at every corner. That gives all corners one normal and keeps the
    // shading flat.
    const auto faces = [&](const char* pIndent, bool bNormals) {
        out << pIndent << _aFaces.size() << ";\n";
        for (std::size_t f = 0; f < _aFaces.size(); ++f)
        {
            out << pIndent << _aFaces[f].size() << ";";
            for (std::size_t k = 0; k < _aFaces[f].size(); ++k)
                out << (bNormals ? static_cast<int>(f) : _aFaces[f][k]) << (k + 1 < _aFaces[f].size() ? "," : ";");
            out << (f + 1 < _aFaces.size() ? "," : ";") << "\n";
        }
    };
    faces(" ", false);
    out << " MeshNormals {\n  " << _aNormals.size() << ";\n";
    for (std::size_t i = 0; i < _aNormals.size(); ++i)
        out << "  " << Number(_aNormals[i][0]) << ";" << Number(_aNormals[i][1]) << ";" << Number(_aNormals[i][2])
            << ";" << (i + 1 < _aNormals.size() ? "," : ";") << "\n";
    faces("  ", true);
    // The two counts are followed by one material index per face, then the materials in index
    // order.
    out << " }\n MeshMaterialList {\n  " << _aMaterials.size() << ";\n  " << _aFaces.size() << ";\n";
    for (std::size_t f = 0; f < _aFaces.size(); ++f)
        out << "  " << _aFaceMaterials[f] << (f + 1 < _aFaces.size() ? "," : ";") << "\n";
    for (const SColour& c : _aMaterials)
        out << "  Material {\n   " << Number(c.r) << ";" << Number(c.g) << ";" << Number(c.b) << ";" << Number(c.a)
            << ";;\n   8.0;\n   0.1;0.1;0.1;;\n   0.0;0.0;0.0;;\n  }\n";
    out << " }\n}\n}\n";
    return out.str();
}
