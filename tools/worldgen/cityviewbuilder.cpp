#include "cityviewbuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "townmesh.h"
#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
using SColour = CTownMesh::SColour;
using SRing = CTownMesh::SRing;

constexpr double PI = 3.14159265358979323846;

// The palette: plain colours, lit by the view's light.
const SColour PLASTER{0.92, 0.88, 0.76}, WHITE{0.95, 0.95, 0.92}, STONE{0.72, 0.7, 0.64}, DARKSTONE{0.5, 0.5, 0.48},
    SAND{0.86, 0.76, 0.56}, OCHRE{0.85, 0.66, 0.36}, BRICK{0.66, 0.3, 0.22}, TILE{0.68, 0.25, 0.16},
    SLATE{0.3, 0.33, 0.4}, WOOD{0.5, 0.34, 0.2}, DARKWOOD{0.32, 0.22, 0.14}, LOG{0.56, 0.4, 0.24},
    THATCH{0.74, 0.62, 0.36}, BARK{0.44, 0.36, 0.28}, OPENING{0.12, 0.1, 0.1}, GLASS{0.2, 0.26, 0.36},
    GOLD{0.9, 0.72, 0.25}, GREENROOF{0.3, 0.55, 0.45}, BLUEDOME{0.3, 0.5, 0.72}, COPPER{0.4, 0.62, 0.52},
    GRASS{0.38, 0.54, 0.26}, TOWNGROUND{0.6, 0.56, 0.44}, STREET{0.74, 0.68, 0.54}, FIELD1{0.78, 0.7, 0.36},
    FIELD2{0.5, 0.62, 0.28}, FIELD3{0.62, 0.5, 0.3}, HILL{0.42, 0.52, 0.34}, FARHILL{0.5, 0.58, 0.52},
    TREE{0.22, 0.4, 0.2}, SKY{0.55, 0.72, 0.9}, WATER{0.2, 0.42, 0.62, 0.85}, DEEP{0.1, 0.2, 0.28}, RED{0.75, 0.15, 0.12},
    CANVAS{0.9, 0.88, 0.8}, IRON{0.25, 0.25, 0.28};

// The harbour basin, sunk below the ground, where the water planes lie; the antiwater fills it.
constexpr double BASIN_X = 340, BASIN_FRONT = -300, BASIN_BACK = -30, BASIN_FLOOR = -18, WATER_Y = -12;

// The look a graphical culture's town takes.
enum EStyle
{
    _STYLE_WESTERN_,
    _STYLE_EASTERN_,
    _STYLE_MUSLIM_,
    _STYLE_AFRICAN_,
    _STYLE_NEWWORLD_
};

EStyle StyleOf(const std::string& sCulture)
{
    if (sCulture == "easterngfx")
        return _STYLE_EASTERN_;
    if (sCulture == "muslimgfx")
        return _STYLE_MUSLIM_;
    if (sCulture == "africangfx")
        return _STYLE_AFRICAN_;
    if (sCulture == "newworldgfx")
        return _STYLE_NEWWORLD_;
    return _STYLE_WESTERN_;
}

std::string Number(double f)
{
    std::ostringstream out;
    out.precision(6);
    out << std::fixed << f;
    return out.str();
}

void WriteFile(const fs::path& path, const std::string& sText)
{
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << sText;
    if (!file)
        WorldFiles::Fail("cannot write " + path.string());
}

std::string Header() { return "xof 0303txt 0032\n"; }

// Windows in a row along the -z face of a box from x0 to x1, at the storey's sill and head.
void WindowRow(CTownMesh& mesh, double x0, double x1, double fFace, double fSill, double fHead, int iCount, int iGlass)
{
    const double fStep = (x1 - x0) / iCount;
    for (int i = 0; i < iCount; ++i)
    {
        const double c = x0 + fStep * (i + 0.5);
        mesh.Panel(0, fFace, c - fStep * 0.22, fSill, c + fStep * 0.22, fHead, iGlass);
    }
}

// Windows along the -x face of a box from z0 to z1.
void SideWindows(CTownMesh& mesh, double z0, double z1, double fFace, double fSill, double fHead, int iCount, int iGlass)
{
    const double fStep = (z1 - z0) / iCount;
    for (int i = 0; i < iCount; ++i)
    {
        const double c = z0 + fStep * (i + 0.5);
        mesh.Panel(2, fFace, c - fStep * 0.22, fSill, c + fStep * 0.22, fHead, iGlass);
    }
}

// A barrel roof along z over x0..x1, springing at y, in half an octagon.
void BarrelRoof(CTownMesh& mesh, double x0, double z0, double x1, double z1, double y, double h, int iRoof, int iEnd)
{
    const double xm = (x0 + x1) / 2, r = (x1 - x0) / 2;
    std::vector<std::array<double, 2>> aArc;
    for (int i = 0; i <= 4; ++i)
    {
        const double a = PI * i / 4.0;
        aArc.push_back({xm - r * std::cos(a), y + h * std::sin(a)});
    }
    for (int i = 0; i < 4; ++i)
    {
        const double cx = (aArc[i][0] + aArc[i + 1][0]) / 2 - xm;
        mesh.Polygon({{aArc[i][0], aArc[i][1], z0}, {aArc[i][0], aArc[i][1], z1}, {aArc[i + 1][0], aArc[i + 1][1], z1},
                      {aArc[i + 1][0], aArc[i + 1][1], z0}},
                     iRoof, {cx, (aArc[i][1] + aArc[i + 1][1]) / 2 - y, 0});
    }
    for (const double z : {z0, z1})
    {
        std::vector<CTownMesh::SPoint> aEnd;
        for (const auto& p : aArc)
            aEnd.push_back({p[0], p[1], z});
        mesh.Polygon(aEnd, iEnd, {0, 0, z == z0 ? -1.0 : 1.0});
    }
}

// A tree: a trunk and a crown of two cones.
void Tree(CTownMesh& mesh, double x, double z, double s, int iTrunk, int iCrown)
{
    mesh.Box(x - 2 * s, 0, z - 2 * s, x + 2 * s, 10 * s, z + 2 * s, iTrunk);
    mesh.Lathe(x, z, {{14 * s, 8 * s}, {0, 34 * s}}, 6, iCrown);
    mesh.Lathe(x, z, {{10 * s, 24 * s}, {0, 46 * s}}, 6, iCrown);
}

// A small boat on the harbour water: a pointed hull, low enough to lie under the dry stand-in.
void Boat(CTownMesh& mesh, double x, double z, double fLength, int iHull, int iDeck)
{
    const double w = fLength * 0.18, y0 = WATER_Y + 2, y1 = WATER_Y + 8;
    const double b = z + fLength / 2, s = z - fLength / 2;
    mesh.Polygon({{x - w, y1, s + w}, {x, y1, b}, {x + w, y1, s + w}, {x, y1, s}}, iDeck, {0, 1, 0});
    mesh.Polygon({{x - w, y0, s + w}, {x - w, y1, s + w}, {x, y1, b}, {x, y0, b}}, iHull, {-1, 0, 0.2});
    mesh.Polygon({{x + w, y0, s + w}, {x + w, y1, s + w}, {x, y1, b}, {x, y0, b}}, iHull, {1, 0, 0.2});
    mesh.Polygon({{x - w, y0, s + w}, {x - w, y1, s + w}, {x, y1, s}, {x, y0, s}}, iHull, {-1, 0, -1});
    mesh.Polygon({{x + w, y0, s + w}, {x + w, y1, s + w}, {x, y1, s}, {x, y0, s}}, iHull, {1, 0, -1});
}

// A ship with a mast and a sail, its keel at the water, bow towards +x.
void Ship(CTownMesh& mesh, double x, double y, double z, double fLength, int iHull, int iSail, int iMast)
{
    const double w = fLength * 0.14, h = fLength * 0.16;
    const double s = x - fLength / 2, b = x + fLength / 2;
    mesh.Polygon({{s, y + h, z - w}, {b - w, y + h, z - w}, {b, y + h * 1.2, z}, {b - w, y + h, z + w}, {s, y + h, z + w}},
                 iHull, {0, 1, 0});
    mesh.Polygon({{s, y, z - w * 0.6}, {s, y + h, z - w}, {b - w, y + h, z - w}, {b - w, y, z - w * 0.6}}, iHull, {0, 0, -1});
    mesh.Polygon({{s, y, z + w * 0.6}, {s, y + h, z + w}, {b - w, y + h, z + w}, {b - w, y, z + w * 0.6}}, iHull, {0, 0, 1});
    mesh.Polygon({{b - w, y, z - w * 0.6}, {b - w, y + h, z - w}, {b, y + h * 1.2, z}, {b, y, z}}, iHull, {1, 0, -1});
    mesh.Polygon({{b - w, y, z + w * 0.6}, {b - w, y + h, z + w}, {b, y + h * 1.2, z}, {b, y, z}}, iHull, {1, 0, 1});
    mesh.Polygon({{s, y, z - w * 0.6}, {s, y + h, z - w}, {s, y + h, z + w}, {s, y, z + w * 0.6}}, iHull, {-1, 0, 0});
    // The stern castle.
    mesh.Box(s, y + h, z - w, s + fLength * 0.22, y + h * 1.8, z + w, iHull);
    const double mx = x + fLength * 0.05, fMast = fLength * 0.9;
    mesh.Box(mx - 1.5, y + h, z - 1.5, mx + 1.5, y + h + fMast, z + 1.5, iMast);
    // A lateen sail along the keel, so that it shows from the side, on both of its faces.
    const double top = y + h + fMast * 0.95, low = y + h + fMast * 0.22;
    for (const double f : {-1.0, 1.0})
        mesh.Polygon({{mx + fLength * 0.12, top, z + f * 2.0}, {mx + fLength * 0.3, low, z + f * 2.0},
                      {mx - fLength * 0.45, low + fMast * 0.08, z + f * 2.0}},
                     iSail, {0, 0, f});
}

// --- houses ------------------------------------------------------------------------------
// Three shapes of house per culture: a small one, a long one and a tall one. Each stands on
// its origin with its front towards -z.

CTownMesh House(EStyle eStyle, int iShape)
{
    CTownMesh m;
    // Doors and windows in one dark colour: a house is drawn once per colour it has.
    const int iDoor = m.Material(OPENING), iGlass = iDoor;
    // Width, depth and wall height of the three shapes.
    const std::array<std::array<double, 3>, 3> aSizes{{{36, 30, 26}, {60, 30, 24}, {34, 34, 44}}};
    const double w = aSizes[static_cast<std::size_t>(iShape)][0] / 2, d = aSizes[static_cast<std::size_t>(iShape)][1] / 2,
                 h = aSizes[static_cast<std::size_t>(iShape)][2];
    switch (eStyle)
    {
    case _STYLE_WESTERN_:
    case _STYLE_EASTERN_:
    {
        const bool bEast = eStyle == _STYLE_EASTERN_;
        const SColour wall = bEast ? LOG : (iShape == 1 ? OCHRE : PLASTER);
        const int iWall = m.Material(wall);
        const int iRoof = m.Material(bEast ? (iShape == 2 ? GREENROOF : DARKWOOD) : (iShape == 2 ? SLATE : TILE));
        m.Box(-w, 0, -d, w, h, d, iWall);
        // A steep roof; the long house turns its ridge along the street.
        m.GableRoof(-w - 3, -d - 3, w + 3, d + 3, h, bEast ? 26 : 22, iShape == 1, iRoof, iWall);
        // The door to one side, a window beside it, the upper storey's row above.
        m.Panel(0, -d, -w + 5, 0, -w + 14, 14, iDoor);
        m.Panel(0, -d, w - 14, 5, w - 6, 12, iGlass);
        WindowRow(m, -w, w, -d, h * 0.6, h * 0.6 + 7, iShape == 1 ? 4 : 3, iGlass);
        if (iShape == 2)
            WindowRow(m, -w, w, -d, h * 0.33, h * 0.33 + 7, 3, iGlass);
        if (!bEast)
            m.Box(w * 0.4, h, d * 0.1, w * 0.4 + 6, h + 24, d * 0.1 + 6, m.Material(BRICK));
        break;
    }
    case _STYLE_MUSLIM_:
    {
        const int iWall = m.Material(iShape == 1 ? SAND : WHITE);
        m.Box(-w, 0, -d, w, h, d, iWall);
        // A flat roof behind a low parapet, and on the tall house a small roof kiosk.
        m.Box(-w, h, -d, w, h + 4, -d + 3, iWall);
        m.Box(-w, h, d - 3, w, h + 4, d, iWall);
        m.Box(-w, h, -d, -w + 3, h + 4, d, iWall);
        m.Box(w - 3, h, -d, w, h + 4, d, iWall);
        m.Flat(-w + 3, -d + 3, w - 3, d - 3, h + 0.5, m.Material(OCHRE));
        if (iShape == 2)
            m.Box(-w * 0.5, h, 0, 0, h + 12, d * 0.7, iWall);
        m.Panel(0, -d, -5, 0, 5, 16, iDoor);
        WindowRow(m, -w, w, -d, h * 0.6, h * 0.6 + 6, iShape == 1 ? 3 : 2, iDoor);
        break;
    }
    case _STYLE_AFRICAN_:
    {
        // Round huts under tall thatched cones; the long shape is a pair.
        const int iWall = m.Material(OCHRE), iRoof = m.Material(THATCH);
        const auto hut = [&](double x, double z, double r, double fWall) {
            m.Lathe(x, z, {{r, 0}, {r, fWall}}, 8, iWall);
            m.Lathe(x, z, {{r * 1.3, fWall}, {0, fWall + r * 1.5}}, 8, iRoof);
            m.Panel(0, z - r * 0.95, x - 4, 0, x + 4, fWall * 0.7, iDoor);
        };
        if (iShape == 1)
        {
            hut(-w * 0.5, 0, 14, 18);
            hut(w * 0.55, 4, 12, 16);
        }
        else
            hut(0, 0, iShape == 2 ? 18 : 15, iShape == 2 ? 24 : 18);
        break;
    }
    case _STYLE_NEWWORLD_:
    {
        // Longhouses of bark over a barrel roof; the tall shape is a round lodge.
        const int iWall = m.Material(BARK), iRoof = m.Material(LOG);
        if (iShape == 2)
        {
            m.Lathe(0, 0, {{18, 0}, {18, 10}, {12, 24}, {0, 30}}, 8, iRoof);
            m.Panel(0, -17, -4, 0, 4, 10, iDoor);
        }
        else
        {
            const double fLong = iShape == 1 ? 40 : 26;
            m.Box(-14, 0, -fLong, 14, 12, fLong, iWall);
            BarrelRoof(m, -14, -fLong, 14, fLong, 12, 14, iRoof, iWall);
            m.Panel(0, -fLong, -4, 0, 4, 14, iDoor);
        }
        break;
    }
    }
    return m;
}

// --- places of worship -------------------------------------------------------------------

CTownMesh Temple(EStyle eStyle)
{
    CTownMesh m;
    const int iDoor = m.Material(OPENING), iGlass = m.Material(GLASS);
    switch (eStyle)
    {
    case _STYLE_WESTERN_:
    {
        // A church: a nave under a steep roof, a square tower at its front with a spire.
        const int iWall = m.Material(STONE), iRoof = m.Material(SLATE), iSpire = m.Material(COPPER);
        m.Box(-45, 0, -40, 45, 55, 100, iWall);
        m.GableRoof(-48, -40, 48, 104, 55, 40, false, iRoof, iWall);
        m.Lathe(0, 100, {{40, 0}, {40, 50}, {0, 80}}, 8, iRoof);
        m.Box(-24, 0, -72, 24, 110, -32, iWall);
        m.Pyramid(-26, -74, 26, -30, 110, 80, iSpire);
        m.Panel(0, -72, -9, 0, 9, 26, iDoor);
        m.Panel(0, -72, -6, 76, 6, 96, iDoor);
        SideWindows(m, -30, 95, -45, 18, 44, 5, iGlass);
        m.Box(-1.5, 190, -53, 1.5, 210, -49, m.Material(GOLD));
        m.Box(-7, 200, -53, 7, 203, -49, m.Material(GOLD));
        break;
    }
    case _STYLE_EASTERN_:
    {
        // A white church under five onion domes on drums.
        const int iWall = m.Material(WHITE), iDome = m.Material(GOLD), iGreen = m.Material(GREENROOF);
        m.Box(-45, 0, -45, 45, 60, 45, iWall);
        m.Pyramid(-48, -48, 48, 48, 60, 14, iGreen);
        m.Box(-30, 0, -70, 30, 36, -45, iWall);
        m.GableRoof(-32, -72, 32, -45, 36, 16, false, iGreen, iWall);
        const auto onion = [&](double x, double z, double r, double fDrum, int iMaterial) {
            m.Lathe(x, z, {{r * 0.7, 60}, {r * 0.7, 60 + fDrum}}, 8, iWall);
            const double y = 60 + fDrum;
            m.Lathe(x, z, {{r * 0.7, y}, {r, y + r * 0.5}, {r * 0.85, y + r}, {r * 0.35, y + r * 1.5}, {0, y + r * 2.1}},
                    8, iMaterial);
        };
        onion(0, 0, 22, 40, iDome);
        for (const double x : {-28.0, 28.0})
            for (const double z : {-28.0, 28.0})
                onion(x, z, 12, 22, z < 0 ? iDome : m.Material(BLUEDOME));
        m.Panel(0, -70, -8, 0, 8, 24, iDoor);
        WindowRow(m, -45, 45, -45, 40, 54, 3, iGlass);
        break;
    }
    case _STYLE_MUSLIM_:
    {
        // A mosque: a prayer hall under a great dome, two minarets at its front corners.
        const int iWall = m.Material(SAND), iDome = m.Material(BLUEDOME), iTower = m.Material(WHITE);
        m.Box(-55, 0, -45, 55, 48, 55, iWall);
        m.Box(-55, 48, -45, 55, 52, 55, m.Material(OCHRE));
        m.Lathe(0, 5, {{34, 52}, {34, 64}}, 12, iWall);
        m.Lathe(0, 5, {{34, 64}, {31, 78}, {24, 90}, {13, 98}, {0, 101}}, 12, iDome);
        m.Box(-1, 101, 4, 1, 110, 6, m.Material(GOLD));
        for (const double x : {-60.0, 60.0})
        {
            m.Lathe(x, -50, {{8, 0}, {7, 100}}, 8, iTower);
            m.Lathe(x, -50, {{10.5, 100}, {10.5, 106}}, 8, iWall);
            m.Lathe(x, -50, {{6, 106}, {6, 120}}, 8, iTower);
            m.Lathe(x, -50, {{7, 120}, {0, 140}}, 8, iDome);
        }
        // A pointed arch over the door.
        m.Polygon({{-12, 0, -45.6}, {-12, 28, -45.6}, {0, 38, -45.6}, {12, 28, -45.6}, {12, 0, -45.6}}, iDoor, {0, 0, -1});
        for (const double x : {-36.0, 36.0})
            m.Polygon({{x - 7, 14, -45.6}, {x - 7, 30, -45.6}, {x, 36, -45.6}, {x + 7, 30, -45.6}, {x + 7, 14, -45.6}},
                      iDoor, {0, 0, -1});
        break;
    }
    case _STYLE_AFRICAN_:
    {
        // A round church of the highlands: a drum under a wide thatched cone, a cross on top.
        const int iWall = m.Material(OCHRE), iRoof = m.Material(THATCH), iInner = m.Material(BRICK);
        m.Lathe(0, 0, {{52, 0}, {52, 8}}, 12, m.Material(STONE));
        m.Lathe(0, 0, {{46, 8}, {46, 48}}, 12, iWall);
        m.Lathe(0, 0, {{62, 48}, {22, 84}}, 12, iRoof);
        m.Lathe(0, 0, {{22, 84}, {22, 96}}, 12, iInner);
        m.Lathe(0, 0, {{26, 96}, {0, 122}}, 12, iRoof);
        m.Box(-1.5, 120, -1.5, 1.5, 140, 1.5, m.Material(GOLD));
        m.Box(-7, 130, -1.5, 7, 133, 1.5, m.Material(GOLD));
        m.Panel(0, -45.5, -9, 8, 9, 34, iDoor);
        for (const double x : {-30.0, 30.0})
            m.Panel(0, -35, x - 4, 26, x + 4, 38, iDoor);
        break;
    }
    case _STYLE_NEWWORLD_:
    {
        // The council house: a great longhouse, its fire's smoke hole, and a carved pole before it.
        const int iWall = m.Material(BARK), iRoof = m.Material(LOG);
        m.Box(-40, 0, -50, 40, 30, 110, iWall);
        BarrelRoof(m, -40, -50, 40, 110, 30, 34, iRoof, iWall);
        m.Box(-8, 64, 20, 8, 70, 40, m.Material(DARKWOOD));
        m.Panel(0, -50, -9, 0, 9, 24, iDoor);
        const std::array<SColour, 4> aBands{RED, WHITE, OPENING, OCHRE};
        for (int i = 0; i < 4; ++i)
            m.Lathe(0, -80, {{6, 22.0 * i}, {6, 22.0 * i + 22}}, 6, m.Material(aBands[static_cast<std::size_t>(i)]));
        m.Box(-18, 80, -82, 18, 86, -78, m.Material(RED));
        break;
    }
    }
    return m;
}

// --- walls -------------------------------------------------------------------------------
// One stretch of wall, 240 long along x, standing on its origin; and a corner tower.

CTownMesh Wall(EStyle eStyle)
{
    CTownMesh m;
    if (eStyle == _STYLE_AFRICAN_ || eStyle == _STYLE_NEWWORLD_)
    {
        // A palisade of pointed stakes on a bank.
        const int iStake = m.Material(LOG), iBank = m.Material(FIELD3);
        m.Box(-120, 0, -8, 120, 6, 8, iBank);
        for (int i = 0; i < 20; ++i)
        {
            const double x = -120 + 12.0 * i;
            m.Box(x + 1, 6, -5, x + 11, 34, 5, iStake);
            m.Pyramid(x + 1, -5, x + 11, 5, 34, 8, iStake);
        }
        return m;
    }
    const int iWall = m.Material(eStyle == _STYLE_EASTERN_ ? BRICK : eStyle == _STYLE_MUSLIM_ ? SAND : STONE);
    m.Box(-120, 0, -8, 120, 36, 8, iWall);
    // Merlons along the front edge of the walk.
    for (int i = 0; i < 12; ++i)
    {
        const double x = -118 + 20.0 * i;
        m.Box(x, 36, -8, x + 10, 44, -3, iWall);
    }
    return m;
}

CTownMesh Tower(EStyle eStyle)
{
    CTownMesh m;
    if (eStyle == _STYLE_AFRICAN_ || eStyle == _STYLE_NEWWORLD_)
    {
        // A watch platform on four posts.
        const int iWood = m.Material(LOG);
        for (const double x : {-10.0, 8.0})
            for (const double z : {-10.0, 8.0})
                m.Box(x, 0, z, x + 2, 50, z + 2, iWood);
        m.Box(-13, 44, -13, 13, 48, 13, iWood);
        m.Pyramid(-14, -14, 14, 14, 56, 14, m.Material(THATCH));
        m.Box(-13, 48, -13, 13, 56, -11, iWood);
        return m;
    }
    const int iWall = m.Material(eStyle == _STYLE_EASTERN_ ? BRICK : eStyle == _STYLE_MUSLIM_ ? SAND : STONE);
    const int iRoof = m.Material(eStyle == _STYLE_EASTERN_ ? GREENROOF : eStyle == _STYLE_MUSLIM_ ? OCHRE : TILE);
    m.Lathe(0, 0, {{24, 0}, {22, 56}}, 8, iWall);
    m.Lathe(0, 0, {{27, 56}, {0, eStyle == _STYLE_MUSLIM_ ? 62.0 : 92.0}}, 8, iRoof);
    m.Panel(0, -23, -3, 30, 3, 40, m.Material(OPENING));
    return m;
}

// --- the buildings a province builds -----------------------------------------------------
// Each stands on its origin, front towards -z, within about 130 by 110.

CTownMesh Building(const std::string& sKind)
{
    CTownMesh m;
    const int iGlass = m.Material(GLASS), iDoor = m.Material(OPENING);
    if (sKind == "shipyard")
    {
        // A ship on the stocks under an open shed, by the quay.
        const int iWood = m.Material(WOOD), iRoof = m.Material(DARKWOOD);
        for (const double x : {-60.0, -20.0, 20.0, 60.0})
            for (const double z : {-40.0, 40.0})
                m.Box(x - 2.5, 0, z - 2.5, x + 2.5, 44, z + 2.5, iWood);
        m.GableRoof(-66, -46, 66, 46, 44, 26, true, iRoof, -1);
        m.Box(-50, 0, -10, 50, 6, 10, iWood);
        Ship(m, 0, 6, 0, 90, m.Material(LOG), m.Material(CANVAS), iWood);
        m.Box(-64, 0, 50, -20, 14, 64, m.Material(DARKWOOD));
    }
    else if (sKind == "courthouse")
    {
        // A stately hall with a columned porch and a clock turret.
        const int iWall = m.Material(WHITE), iRoof = m.Material(SLATE), iColumn = m.Material(STONE);
        m.Box(-50, 0, -30, 50, 48, 40, iWall);
        m.GableRoof(-52, -32, 52, 42, 48, 22, true, iRoof, iWall);
        m.Box(-34, 0, -52, 34, 4, -30, iColumn);
        for (int i = 0; i < 5; ++i)
            m.Lathe(-28 + 14.0 * i, -46, {{3, 4}, {3, 40}}, 6, iColumn);
        m.Box(-36, 40, -52, 36, 46, -30, iColumn);
        m.GableRoof(-36, -52, 36, -30, 46, 14, false, iRoof, iWall);
        m.Box(-10, 62, -6, 10, 84, 14, iWall);
        m.Pyramid(-12, -8, 12, 16, 84, 20, iRoof);
        m.Panel(0, -6, -5, 68, 5, 78, m.Material(GOLD));
        m.Panel(0, -30, -8, 4, 8, 28, iDoor);
        WindowRow(m, -50, 50, -30, 28, 40, 6, iGlass);
    }
    else if (sKind == "customs_house")
    {
        // A warehouse of the quay: arcades below, a hoist under the gable.
        const int iWall = m.Material(BRICK), iRoof = m.Material(TILE);
        m.Box(-55, 0, -25, 55, 42, 25, iWall);
        m.GableRoof(-57, -27, 57, 27, 42, 20, true, iRoof, iWall);
        for (int i = 0; i < 5; ++i)
        {
            const double x = -44 + 22.0 * i;
            m.Polygon({{x - 7, 0, -25.6}, {x - 7, 14, -25.6}, {x, 20, -25.6}, {x + 7, 14, -25.6}, {x + 7, 0, -25.6}},
                      iDoor, {0, 0, -1});
        }
        WindowRow(m, -55, 55, -25, 27, 36, 5, iGlass);
        for (int i = 0; i < 4; ++i)
            m.Box(-50 + 14.0 * i, 0, -48, -40 + 14.0 * i, 10, -38, m.Material(WOOD));
        m.Lathe(40, -42, {{6, 0}, {6, 12}}, 6, m.Material(DARKWOOD));
    }
    else if (sKind == "tax_assessor")
    {
        // A narrow counting house with a stepped gable, the town's gold over its door.
        const int iWall = m.Material(OCHRE), iStep = m.Material(BRICK);
        m.Box(-24, 0, -22, 24, 46, 30, iWall);
        m.GableRoof(-25, -22, 25, 30, 46, 26, false, m.Material(SLATE), -1);
        for (int i = 0; i < 4; ++i)
            m.Box(-24 + 6.0 * i, 46, -24, 24 - 6.0 * i, 52 + 6.0 * i, -20, iStep);
        m.Panel(0, -24, -6, 0, 6, 16, iDoor);
        m.Panel(0, -24, -4, 18, 4, 24, m.Material(GOLD));
        WindowRow(m, -24, 24, -24, 28, 38, 2, iGlass);
    }
    else if (sKind == "regimental_camp")
    {
        // A barracks block, tents in rows and a flag.
        const int iWall = m.Material(STONE), iTent = m.Material(CANVAS);
        m.Box(-60, 0, -25, 60, 36, 25, iWall);
        m.GableRoof(-62, -27, 62, 27, 36, 16, true, m.Material(TILE), iWall);
        m.Panel(0, -25, -7, 0, 7, 18, iDoor);
        WindowRow(m, -60, 60, -25, 20, 30, 6, iGlass);
        for (int i = 0; i < 4; ++i)
        {
            const double x = -54 + 36.0 * i;
            m.GableRoof(x - 10, -60, x + 10, -38, 0, 18, false, iTent, iTent);
        }
        m.Box(70, 0, -40, 72, 80, -38, m.Material(DARKWOOD));
        m.Polygon({{72, 64, -39}, {72, 78, -39}, {96, 71, -39}}, m.Material(RED), {0, 0, -1});
        m.Polygon({{72, 64, -39}, {72, 78, -39}, {96, 71, -39}}, m.Material(RED), {0, 0, 1});
    }
    else if (sKind == "refinery")
    {
        // A brick boiling house with a tall chimney and its vats.
        const int iWall = m.Material(BRICK);
        m.Box(-45, 0, -25, 45, 34, 30, iWall);
        m.GableRoof(-47, -27, 47, 32, 34, 16, true, m.Material(SLATE), iWall);
        m.Lathe(30, 10, {{9, 0}, {6, 110}}, 8, m.Material(DARKSTONE));
        for (const double x : {-30.0, -10.0})
            m.Lathe(x, -40, {{8, 0}, {8, 12}}, 8, m.Material(WOOD));
        m.Panel(0, -25, -7, 0, 7, 20, iDoor);
        WindowRow(m, -45, 45, -25, 16, 26, 4, iGlass);
    }
    else if (sKind == "weapons")
    {
        // A gun foundry: a stone forge with two chimneys, shot piled before it.
        const int iWall = m.Material(DARKSTONE);
        m.Box(-40, 0, -25, 40, 32, 25, iWall);
        m.GableRoof(-42, -27, 42, 27, 32, 14, true, m.Material(SLATE), iWall);
        for (const double x : {-22.0, 22.0})
            m.Box(x - 6, 30, 0, x + 6, 72, 12, m.Material(BRICK));
        m.Panel(0, -25, -12, 0, 12, 22, m.Material(RED));
        for (const double x : {-30.0, 30.0})
            m.Pyramid(x - 8, -42, x + 8, -30, 0, 10, m.Material(IRON));
        m.Box(-20, 0, -46, 14, 5, -34, m.Material(WOOD));
        m.Lathe(0, -40, {{3.5, 5}, {2.5, 8}}, 6, m.Material(IRON));
        m.Box(-16, 5, -42, 16, 9, -38, m.Material(IRON));
    }
    else if (sKind == "textile")
    {
        // A long weaving hall with many windows, cloth drying on frames before it.
        const int iWall = m.Material(PLASTER);
        m.Box(-55, 0, -22, 55, 30, 30, iWall);
        m.GableRoof(-57, -24, 57, 32, 30, 16, true, m.Material(TILE), iWall);
        WindowRow(m, -55, 55, -22, 10, 24, 7, iGlass);
        const std::array<SColour, 3> aCloth{RED, BLUEDOME, GOLD};
        for (int i = 0; i < 3; ++i)
        {
            const double x = -40 + 34.0 * i;
            m.Box(x - 1, 0, -44, x + 1, 26, -42, m.Material(WOOD));
            m.Box(x + 23, 0, -44, x + 25, 26, -42, m.Material(WOOD));
            m.Box(x + 1, 8, -43.5, x + 23, 24, -42.5, m.Material(aCloth[static_cast<std::size_t>(i)]));
        }
    }
    else if (sKind == "warf")
    {
        // A timber wharf out over the water with a crane, crates and a ship alongside.
        const int iWood = m.Material(WOOD), iDark = m.Material(DARKWOOD);
        m.Box(-70, WATER_Y - 6, -70, 70, 2, -20, iWood);
        for (int i = 0; i < 5; ++i)
            m.Box(-60 + 30.0 * i, 2, -30, -48 + 30.0 * i, 12, -18, m.Material(LOG));
        m.Box(40, 2, -60, 46, 60, -54, iDark);
        m.Box(40, 56, -60, 76, 60, -54, iDark);
        m.Box(72, 30, -58, 73, 56, -56, m.Material(IRON));
        Ship(m, -10, WATER_Y, -92, 110, m.Material(DARKWOOD), m.Material(CANVAS), iDark);
    }
    else if (sKind == "fine_arts_academy")
    {
        // A rotunda under a dome behind a columned front.
        const int iWall = m.Material(WHITE), iStone = m.Material(STONE);
        m.Box(-50, 0, -20, 50, 40, 40, iWall);
        m.Box(-50, 40, -20, 50, 44, 40, iStone);
        m.Lathe(0, 12, {{26, 44}, {26, 56}}, 10, iWall);
        m.Lathe(0, 12, {{26, 56}, {23, 68}, {15, 78}, {0, 82}}, 10, m.Material(COPPER));
        m.Box(-30, 0, -38, 30, 4, -20, iStone);
        for (int i = 0; i < 4; ++i)
            m.Lathe(-24 + 16.0 * i, -32, {{3, 4}, {3, 36}}, 6, iStone);
        m.Box(-30, 36, -38, 30, 42, -20, iStone);
        m.Panel(0, -20, -7, 4, 7, 26, iDoor);
        WindowRow(m, -50, 50, -20, 16, 30, 6, iGlass);
    }
    else if (sKind == "university")
    {
        // A college: a long hall of two storeys with a gate tower.
        const int iWall = m.Material(STONE), iRoof = m.Material(SLATE);
        m.Box(-60, 0, -25, 60, 42, 25, iWall);
        m.GableRoof(-62, -27, 62, 27, 42, 20, true, iRoof, iWall);
        m.Box(-14, 0, -34, 14, 78, -6, iWall);
        m.Pyramid(-16, -36, 16, -4, 78, 26, iRoof);
        for (const double x : {-16.0, 14.0})
            m.Box(x, 78, -36, x + 2, 84, -4, iWall);
        m.Panel(0, -34, -7, 0, 7, 22, iDoor);
        m.Panel(0, -34, -5, 50, 5, 64, m.Material(GOLD));
        WindowRow(m, -60, -16, -25, 10, 18, 3, iGlass);
        WindowRow(m, 16, 60, -25, 10, 18, 3, iGlass);
        WindowRow(m, -60, -16, -25, 26, 36, 3, iGlass);
        WindowRow(m, 16, 60, -25, 26, 36, 3, iGlass);
    }
    return m;
}

// --- the land ----------------------------------------------------------------------------

// The ground round the harbour basin: the country, the town's streets, the quay, the basin's
// walls and floor, its piers and boats, trees and far hills. It lies at the origin.
CTownMesh Ground(EStyle eStyle)
{
    CTownMesh m;
    const int iGrass = m.Material(GRASS), iStone = m.Material(STONE);
    // Round the basin's hole.
    m.Flat(-3000, -900, 3000, BASIN_FRONT, 0, iGrass);
    m.Flat(-3000, BASIN_BACK, 3000, 2700, 0, iGrass);
    m.Flat(-3000, BASIN_FRONT, -BASIN_X, BASIN_BACK, 0, iGrass);
    m.Flat(BASIN_X, BASIN_FRONT, 3000, BASIN_BACK, 0, iGrass);
    // The basin's quay walls, seen from the water, and its floor.
    m.Polygon({{-BASIN_X, BASIN_FLOOR, BASIN_BACK}, {-BASIN_X, 0, BASIN_BACK}, {BASIN_X, 0, BASIN_BACK},
               {BASIN_X, BASIN_FLOOR, BASIN_BACK}},
              iStone, {0, 0, -1});
    m.Polygon({{-BASIN_X, BASIN_FLOOR, BASIN_FRONT}, {-BASIN_X, 0, BASIN_FRONT}, {-BASIN_X, 0, BASIN_BACK},
               {-BASIN_X, BASIN_FLOOR, BASIN_BACK}},
              iStone, {1, 0, 0});
    m.Polygon({{BASIN_X, BASIN_FLOOR, BASIN_FRONT}, {BASIN_X, 0, BASIN_FRONT}, {BASIN_X, 0, BASIN_BACK},
               {BASIN_X, BASIN_FLOOR, BASIN_BACK}},
              iStone, {-1, 0, 0});
    m.Flat(-BASIN_X, BASIN_FRONT, BASIN_X, BASIN_BACK, BASIN_FLOOR, m.Material(DEEP));
    // Piers and boats, below the ground's level, so that the dry stand-in hides them inland.
    const int iWood = m.Material(WOOD);
    for (const double x : {-150.0, 150.0, 270.0})
    {
        m.Box(x - 9, WATER_Y - 4, BASIN_BACK - 120, x + 9, -3, BASIN_BACK, iWood);
        Boat(m, x + 26, BASIN_BACK - 70, 40, m.Material(DARKWOOD), iWood);
    }
    Boat(m, -250, BASIN_BACK - 110, 46, m.Material(DARKWOOD), iWood);
    Boat(m, 60, BASIN_BACK - 170, 36, m.Material(DARKWOOD), iWood);

    // The quay, the town's ground inside its walls, its streets and square.
    m.Flat(-BASIN_X - 40, BASIN_BACK, BASIN_X + 40, 10, 0.3, iStone);
    const bool bPaved = eStyle == _STYLE_WESTERN_ || eStyle == _STYLE_EASTERN_ || eStyle == _STYLE_MUSLIM_;
    const int iTown = m.Material(bPaved ? TOWNGROUND : FIELD3), iStreet = m.Material(STREET);
    m.Flat(-490, 10, 490, 830, 0.3, iTown);
    m.Flat(-22, 10, 22, 830, 0.6, iStreet);
    m.Flat(-490, 250, 490, 276, 0.6, iStreet);
    m.Flat(-490, 560, 490, 584, 0.6, iStreet);
    m.Flat(-120, 330, 120, 540, 0.9, iStreet);
    // Fields and trees of the country round the town.
    const std::array<int, 3> aFields{m.Material(FIELD1), m.Material(FIELD2), m.Material(FIELD3)};
    for (int i = 0; i < 8; ++i)
    {
        const double z = 60 + 110.0 * i;
        m.Flat(-1100, z, -560, z + 96, 0.3, aFields[static_cast<std::size_t>(i % 3)]);
        m.Flat(560, z, 1100, z + 96, 0.3, aFields[static_cast<std::size_t>((i + 1) % 3)]);
    }
    const int iTrunk = m.Material(DARKWOOD), iCrown = m.Material(TREE);
    for (int i = 0; i < 14; ++i)
    {
        const double z = 80 + 70.0 * i;
        Tree(m, -530 - 16.0 * (i % 3), z, 1.0 + 0.15 * (i % 2), iTrunk, iCrown);
        Tree(m, 530 + 16.0 * ((i + 1) % 3), z + 20, 1.0 + 0.15 * ((i + 1) % 2), iTrunk, iCrown);
    }
    for (int i = 0; i < 12; ++i)
        Tree(m, -600 + 110.0 * i + 20.0 * (i % 2), 930 + 40.0 * (i % 3), 1.3, iTrunk, iCrown);
    // Hills along the far edge, low enough to leave the sky above them.
    const int iHill = m.Material(HILL), iFar = m.Material(FARHILL);
    for (int i = 0; i < 7; ++i)
    {
        const double x = -2400 + 800.0 * i;
        m.Lathe(x, 2400 + 150.0 * (i % 2), {{560, 0}, {340, 60}, {0, 100.0 + 30.0 * (i % 3)}}, 8, i % 2 ? iFar : iHill);
    }
    return m;
}

// The dry stand-in: fields and a hedge over the basin, flush with the ground round it.
CTownMesh Antiwater()
{
    CTownMesh m;
    m.Flat(-BASIN_X, BASIN_FRONT, BASIN_X, BASIN_BACK, 0, m.Material(GRASS));
    const std::array<int, 3> aFields{m.Material(FIELD1), m.Material(FIELD2), m.Material(FIELD3)};
    for (int i = 0; i < 6; ++i)
    {
        const double x = -BASIN_X + 20 + 110.0 * i;
        m.Flat(x, BASIN_FRONT + 10, x + 96, BASIN_BACK - 20, 0.3, aFields[static_cast<std::size_t>(i % 3)]);
    }
    m.Box(-BASIN_X, 0, BASIN_BACK - 12, BASIN_X, 6, BASIN_BACK - 6, m.Material(TREE));
    return m;
}

// The harbour water: wider than the basin, as the view lets it drift.
CTownMesh Water()
{
    CTownMesh m;
    m.Box(-460, 0, -260, 460, 1, 260, m.Material(WATER));
    return m;
}

// The sky: a tall wall far behind the town, drawn unlit.
CTownMesh Sky()
{
    CTownMesh m;
    m.Box(-4000, 0, -5, 4000, 2600, 5, m.Material(SKY));
    return m;
}

// A frame placing something at (x, y, z) of the town, turned by the angle about the
// vertical axis, written with z mirrored.
std::string Placement(const std::string& sName, double x, double y, double z, double fAngle = 0.0)
{
    const double c = std::cos(fAngle), s = std::sin(fAngle);
    // The reader negates row 1 column 3, row 3 column 1 and the z of the translation.
    const std::array<double, 16> m{c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, x, y, -z, 1};
    std::ostringstream out;
    out << " Frame " << sName << " {\n  FrameTransformMatrix {\n   ";
    for (int i = 0; i < 16; ++i)
        out << Number(m[static_cast<std::size_t>(i)]) << (i < 15 ? "," : ";;");
    out << "\n  }\n }\n";
    return out.str();
}

struct SSpot
{
    double x, z, fAngle;
};

// Where the houses stand: a grid of lots inside the walls, without those of the buildings,
// the streets and the square.
std::vector<SSpot> HouseLots(const std::vector<SSpot>& aBuildings)
{
    std::vector<SSpot> aLots;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 13; ++col)
        {
            const double z = 120.0 + 76.0 * row + (col % 2) * 10.0;
            const double x = -430.0 + 72.0 * col + (row % 2) * 14.0;
            if (std::fabs(x) < 50 || std::fabs(z - 263) < 40 || std::fabs(z - 572) < 38
                || (std::fabs(x) < 150 && z > 310 && z < 560))
                continue;
            bool bFree = true;
            for (const SSpot& b : aBuildings)
                bFree = bFree && (std::fabs(b.x - x) > 100 || std::fabs(b.z - z) > 85);
            if (bFree)
                aLots.push_back({x, z, (row + col) % 3 == 0 ? 0.12 : (row + col) % 3 == 1 ? -0.1 : 0.0});
        }
    return aLots;
}
}

CCityViewBuilder::CCityViewBuilder(std::vector<std::string> asCultures) : _asCultures(std::move(asCultures)) {}

const std::vector<std::string>& CCityViewBuilder::GetBuildings()
{
    static const std::vector<std::string> asBuildings{"shipyard", "temple",  "courthouse", "customs_house",
                                                      "tax_assessor", "regimental_camp", "refinery", "weapons",
                                                      "textile", "warf", "fine_arts_academy", "university"};
    return asBuildings;
}

const std::vector<std::string>& CCityViewBuilder::GetHouseKinds()
{
    static const std::vector<std::string> asKinds{"generichouse", "generichouselong", "generichousetall"};
    return asKinds;
}

void CCityViewBuilder::Write(const fs::path& gameDir) const
{
    const fs::path root = gameDir / "gfx" / "cityview";
    const fs::path common = root / "objects" / "common";
    // The common objects are the western town's; every other culture has its own houses,
    // place of worship, walls and ground.
    for (const std::string& sBuilding : GetBuildings())
        if (sBuilding != "temple")
            WriteFile(common / (sBuilding + ".x"), Building(sBuilding).Write(sBuilding));
    const auto writeStyle = [&](const fs::path& folder, EStyle eStyle) {
        WriteFile(folder / "temple.x", Temple(eStyle).Write("temple"));
        for (std::size_t i = 0; i < GetHouseKinds().size(); ++i)
            WriteFile(folder / (GetHouseKinds()[i] + ".x"), House(eStyle, static_cast<int>(i)).Write(GetHouseKinds()[i]));
        WriteFile(folder / "fort.x", Wall(eStyle).Write("fort"));
        WriteFile(folder / "forttower.x", Tower(eStyle).Write("forttower"));
        WriteFile(folder / "ground.x", Ground(eStyle).Write("ground"));
    };
    writeStyle(common, _STYLE_WESTERN_);
    for (const std::string& sCulture : _asCultures)
        if (StyleOf(sCulture) != _STYLE_WESTERN_)
            writeStyle(root / "objects" / sCulture, StyleOf(sCulture));
    WriteFile(common / "skybox.x", Sky().Write("skybox"));
    WriteFile(common / "antiwater.x", Antiwater().Write("antiwater"));
    WriteFile(root / "water.x", Water().Write("water"));

    // The town: the harbour in front (z below 0) with the buildings of the sea on its quay,
    // the square with the place of worship in the middle, the other buildings round it, houses
    // on the lots between, walls along the sides and the back, the sky far behind.
    const std::vector<std::string>& asBuildings = GetBuildings();
    const std::vector<SSpot> aBuildings = {{-230, 30, 0},    {0, 420, 0},     {-190, 330, 0.15}, {210, 45, 0},
                                           {190, 330, -0.15}, {-360, 500, 0.2}, {330, 170, -0.2}, {-330, 180, 0.2},
                                           {340, 480, -0.2},  {20, 0, 0},      {-190, 660, 0.1}, {190, 670, -0.1}};
    std::ostringstream scene;
    scene << Header() << "Frame SCENE_ROOT {\n FrameTransformMatrix {\n  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,"
                         "0.0,0.0,0.0,0.0,1.0;;\n }\n";
    // What a modelling program leaves behind, never placed.
    scene << Placement("persp", 0, 500, -900) << Placement("top", 0, 900, 0) << Placement("groundPlane_transform", 0, 0, 0);
    scene << Placement("camera_main", 0, 300, -650) << Placement("target_main", 0, 40, 300);
    for (std::size_t i = 0; i < asBuildings.size(); ++i)
    {
        const SSpot& spot = aBuildings[i];
        scene << Placement(asBuildings[i] + "_0", spot.x, 0, spot.z, spot.fAngle);
        if (asBuildings[i] == "refinery" || asBuildings[i] == "warf" || asBuildings[i] == "weapons"
            || asBuildings[i] == "textile" || asBuildings[i] == "fine_arts_academy")
            continue;   // these share the university's view
        scene << Placement("camera_" + asBuildings[i], spot.x - 60, 120, spot.z - 260)
              << Placement("target_" + asBuildings[i], spot.x, 40, spot.z);
    }
    // The houses, the kinds taking turns; a small town shows a few of them.
    const std::vector<SSpot> aLots = HouseLots(aBuildings);
    std::map<std::string, int> aiCount;
    for (std::size_t i = 0; i < aLots.size() && i < 40; ++i)
    {
        const std::string& sKind = GetHouseKinds()[(i * 7 / 3) % GetHouseKinds().size()];
        scene << Placement(sKind + "_" + std::to_string(aiCount[sKind]++), aLots[i].x, 0, aLots[i].z, aLots[i].fAngle);
    }
    // Walls of four stretches along the back and three down each side, towers at the corners
    // and between.
    int iWall = 0;
    for (int i = 0; i < 4; ++i)
        scene << Placement("fort_" + std::to_string(iWall++), -360.0 + 240.0 * i, 0, 840);
    for (const double x : {-480.0, 480.0})
        for (int i = 0; i < 3; ++i)
            scene << Placement("fort_" + std::to_string(iWall++), x, 0, 720.0 - 240.0 * i, PI / 2);
    int iTower = 0;
    for (const double x : {-480.0, -240.0, 0.0, 240.0, 480.0})
        scene << Placement("forttower_" + std::to_string(iTower++), x, 0, 840);
    for (const double x : {-480.0, 480.0})
        for (const double z : {120.0, 360.0, 600.0})
            scene << Placement("forttower_" + std::to_string(iTower++), x, 0, z);
    scene << Placement("skybox_0", 0, -400, 2800) << Placement("ground_0", 0, 0, 0);
    scene << Placement("water_0", 0, WATER_Y, (BASIN_FRONT + BASIN_BACK) / 2) << Placement("antiwater_0", 0, 0, 0);
    scene << "}\n";
    // Cameras and targets are placements too: their kinds get an empty mark (one triangle of
    // no area), so a town reads without a missing mesh and nothing shows where they stand.
    std::vector<std::string> asMarks{"camera", "target"};
    for (const std::string& sBuilding : asBuildings)
        if (sBuilding.find('_') != std::string::npos)
            for (const char* pRole : {"camera_", "target_"})
            {
                const std::string sFrame = pRole + sBuilding;
                asMarks.push_back(sFrame.substr(0, sFrame.rfind('_')));
            }
    for (const std::string& sMark : asMarks)
        WriteFile(common / (sMark + ".x"),
                  Header() + "Mesh " + sMark + " {\n 3;\n 0;0;0;,0;0;0;,0;0;0;;\n 1;\n 3;0,1,2;;\n}\n");
    for (const std::string& sCulture : _asCultures)
        WriteFile(root / "scenes" / sCulture / "positions.x", scene.str());
}
