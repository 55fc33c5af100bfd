/*
 * Composes a line-based text description of box models and their skins, and reads the lists of
 * cultures, buildings and ships that it is made from. An "animation" line starts a model, and the
 * box, key and locator lines after it belong to that model until the next one starts; a "texture"
 * line is followed by its coloured rectangles. One CLines object is passed through the Add
 * functions, which append to it, so the order of calls is the order of the output. Models and
 * skins are tied together only by file name and by cell number, which have to agree on both sides.
 */
#include "mapmodelbuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "worldfiles.h"

using namespace WorldFiles;

namespace
{
    struct SColor
    {
        int r, g, b;
    };

    // The colours of a culture's skins: coat, trousers, walls, roofs.
    struct SPalette
    {
        SColor coat, trousers, wall, roof;
    };

    // The palettes are used in turn: with five of them, culture 5 looks like culture 0 again. The
    // choice depends on the place in the list, so inserting a culture recolours those after it.
    SPalette PaletteOf(size_t iCulture)
    {
        static const SPalette aPalettes[] = {
            {{40, 70, 150}, {90, 90, 96}, {214, 200, 170}, {160, 60, 40}},
            {{120, 40, 40}, {70, 60, 50}, {200, 190, 160}, {60, 110, 70}},
            {{220, 210, 180}, {120, 40, 40}, {232, 220, 190}, {200, 170, 90}},
            {{170, 110, 40}, {90, 60, 30}, {170, 120, 80}, {120, 90, 50}},
            {{60, 120, 80}, {120, 80, 40}, {180, 150, 110}, {110, 130, 60}},
        };
        return aPalettes[iCulture % (sizeof(aPalettes) / sizeof(aPalettes[0]))];
    }

    // Writes at most three decimals and drops what carries no value: 0.25 goes from "0.250" to
    // "0.25", and 2 from "2.000" to "2". A tiny negative such as -0.0001 ends as "-0" and is
    // turned into "0".
    std::string Num(double f)
    {
        char ac[32];
        std::snprintf(ac, sizeof(ac), "%.3f", f);
        std::string s = ac;
        // The decimal point stops this loop, so zeros of the whole part survive: "10.000" becomes
        // "10." and then "10".
        while (s.size() > 1 && s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
        return s == "-0" ? "0" : s;
    }

    // The texture rectangle of cell (column, row) of a 4 x 2 skin.
    std::string Cell(int iColumn, int iRow)
    {
        // Left, top, right and bottom as fractions of the skin: cell (2, 1) gives "0.5 0.5 0.75
        // 1".
        return Num(iColumn * 0.25) + " " + Num(iRow * 0.5) + " " + Num(iColumn * 0.25 + 0.25) + " " + Num(iRow * 0.5 + 0.5);
    }

    class CLines
    {
    public:
        void Add(const std::string& s) { _as.push_back(s); }
        // Takes the centre and the half sizes, not corners. The soldier shows how boxes stack:
        // legs 0.4 +- 0.4 reach up to 0.8, the body 1.15 +- 0.35 goes from there to 1.5, and the
        // head 1.65 +- 0.15 follows.
        void Box(const std::string& sName, double x, double y, double z, double hx, double hy, double hz,
                 const std::string& sCell)
        {
            Add("box " + sName + " " + Num(x) + " " + Num(y) + " " + Num(z) + " " + Num(hx) + " " + Num(hy) + " "
                + Num(hz) + " " + sCell);
        }
        // The three offsets are a shift from the box's place at rest, so a box at rest has zeros.
        // sBox must be the name of a box in the current animation.
        void Key(const std::string& sBox, int iFrame, double dx, double dy, double dz, double fPitch)
        {
            Add("key " + sBox + " " + std::to_string(iFrame) + " " + Num(dx) + " " + Num(dy) + " " + Num(dz) + " "
                + Num(fPitch));
        }
        // Paints the cells in the numbering that Cell uses, row by row. Cell 6 is column 2, row 1,
        // and starts at pixel 32, 32, which is Cell's 0.5 and 0.5 of 64. The parameter type
        // accepts arrays of exactly eight colours.
        void Texture(const std::string& sFile, const SColor (&aCells)[8])
        {
            Add("texture " + sFile + " 64 64");
            for (int i = 0; i < 8; ++i)
                Add("rect " + std::to_string((i % 4) * 16) + " " + std::to_string((i / 4) * 32) + " 16 32 "
                    + std::to_string(aCells[i].r) + " " + std::to_string(aCells[i].g) + " "
                    + std::to_string(aCells[i].b) + " 255");
        }
        // Moves the lines out instead of copying them, so this has to be the last call on the
        // object.
        std::vector<std::string> Take() { return std::move(_as); }

    private:
        std::vector<std::string> _as;
    };

    // The foot soldier of a culture: the boxes of anims.txt's, the culture's skin; its
    // cells: 0 face, 1 coat, 2 trousers, 3 musket.
    void AddSoldier(CLines& lines, const std::string& sCulture)
    {
        // The skin is painted in MakeMapModelSource under the same file name without the folder; a
        // change to one name needs the other.
        const std::string sSkin = "gfx/anims/" + sCulture + "_1.dds";
        // Each of the three animations is a model of its own and needs all its boxes again. Aiming
        // sets one leg forward and one back and brings the arms in from 0.33 to 0.2.
        const auto body = [&](bool bAiming) {
            lines.Box("legleft", -0.12, 0.4, bAiming ? -0.1 : 0, 0.08, 0.4, 0.08, Cell(2, 0));
            lines.Box("legright", 0.12, 0.4, bAiming ? 0.1 : 0, 0.08, 0.4, 0.08, Cell(2, 0));
            lines.Box("body", 0, 1.15, 0, 0.25, 0.35, 0.12, Cell(1, 0));
            lines.Box("head", 0, 1.65, 0, 0.13, 0.15, 0.13, Cell(0, 0));
            lines.Box("hat", 0, 1.86, 0, 0.16, 0.06, 0.16, Cell(1, 1));
            lines.Box("armleft", bAiming ? -0.2 : -0.33, 1.15, 0, 0.07, 0.32, 0.07, Cell(1, 0));
            lines.Box("armright", bAiming ? 0.2 : 0.33, 1.15, 0, 0.07, 0.32, 0.07, Cell(1, 0));
        };
        lines.Add("animation " + sCulture + "_1_idle.zyva 4 4 0 " + sSkin);
        body(false);
        lines.Box("gun", 0.45, 1.4, 0, 0.04, 0.45, 0.04, Cell(3, 0));
        // The legs have no keys, so the feet stay on the ground while all that is above them rises
        // together and the gun keeps its place at the hand.
        for (const char* pBox : {"body", "head", "hat", "armleft", "armright", "gun"})
        {
            lines.Key(pBox, 0, 0, 0, 0, 0);
            lines.Key(pBox, 2, 0, 0.02, 0, 0);
        }
        lines.Add("animation " + sCulture + "_1_walk.zyva 8 10 0 " + sSkin);
        body(false);
        lines.Box("gun", 0.45, 1.4, 0, 0.04, 0.45, 0.04, Cell(3, 0));
        // A leg swings with the opposite arm, and the other pair mirrors it. Frame 7 prepares the
        // return to frame 0: a straight swing from -25 at 4 to 25 at 8 would pass 12.5 there, so
        // the loop closes without a jump.
        for (const char* pBox : {"legleft", "armright"})
        {
            lines.Key(pBox, 0, 0, 0, 0, 25);
            lines.Key(pBox, 4, 0, 0, 0, -25);
            lines.Key(pBox, 7, 0, 0, 0, 12);
        }
        for (const char* pBox : {"legright", "armleft"})
        {
            lines.Key(pBox, 0, 0, 0, 0, -25);
            lines.Key(pBox, 4, 0, 0, 0, 25);
            lines.Key(pBox, 7, 0, 0, 0, -12);
        }
        lines.Add("animation " + sCulture + "_1_fire.zyva 8 10 2 " + sSkin);
        body(true);
        // The gun now lies along z instead of standing upright, and reaches from -0.1 to -1 in
        // front of the soldier.
        lines.Box("gun", 0.1, 1.38, -0.55, 0.04, 0.04, 0.45, Cell(3, 0));
        // The arm boxes are upright, so every key has to repeat the 80 that holds them level. The
        // push of 0.08 goes away from the muzzle and is the same in the gun's keys, which keeps
        // hands and gun together.
        for (const char* pBox : {"armleft", "armright"})
        {
            lines.Key(pBox, 0, 0, 0, 0, 80);
            lines.Key(pBox, 2, 0, 0, 0.08, 80);
            lines.Key(pBox, 4, 0, 0, 0, 80);
        }
        lines.Key("gun", 0, 0, 0, 0, 0);
        lines.Key("gun", 2, 0, 0, 0.08, 0);
        lines.Key("gun", 4, 0, 0, 0, 0);
        // Half the gun's length from its centre, which is the muzzle at z -0.55 - 0.45 = -1.
        lines.Add("locator zyv_gun_locator gun 0 0 -0.45");
        lines.Add("locator zyv_small_arms_fire_1 gun 0 0 -0.45");
    }

    // A house of a town skin: walls (cell 0) under a roof (cell 1).
    void AddHouse(CLines& lines, const std::string& sName, double x, double z, double fSize, double fHeight)
    {
        // The centre is at half the height so that the house stands on the ground. The roof is
        // centred 0.1 above the walls with a half height of 0.1, so it rests on them, and its 1.15
        // gives the eaves.
        lines.Box(sName, x, fHeight * 0.5, z, fSize, fHeight * 0.5, fSize, Cell(0, 0));
        lines.Box(sName + "roof", x, fHeight + 0.1, z, fSize * 1.15, 0.1, fSize * 1.15, Cell(1, 0));
    }

    // A town: more houses with its size, a wall from fort level 2, towers on its corners at 3.
    // The skin's cells: 0 walls, 1 roofs, 2 stone, 3 wood.
    void AddTown(CLines& lines, const std::string& sCulture, int iSize, int iFort)
    {
        lines.Add("animation " + sCulture + "_city_" + std::to_string(iSize) + "_" + std::to_string(iFort)
                  + ".zyva 1 0 0 gfx/anims/" + sCulture + "_city.dds");
        static const double aHouses[][2] = {{-0.5, -0.4}, {0.45, 0.35}, {0.5, -0.5}, {-0.45, 0.5},
                                            {0, -0.95}, {0.95, 0}, {-0.95, 0}, {0, 0.95}};
        // Sizes 1, 2 and 3 give 4, 6 and 8 houses. Size 3 uses up the table, so a larger town
        // needs more rows in it first.
        const int iHouses = 2 + 2 * iSize;
        // The heights follow from the index, not from chance, so each run gives the same town:
        // 0.45, 0.5, 0.55 and then 0.45 again.
        for (int i = 0; i < iHouses; ++i)
            AddHouse(lines, "house" + std::to_string(i), aHouses[i][0], aHouses[i][1], 0.22 + 0.02 * iSize,
                     0.45 + 0.05 * ((i * 7) % 3));
        // The church or keep in the middle grows with the town.
        lines.Box("keep", 0, 0.4 + 0.2 * iSize, 0, 0.2, 0.4 + 0.2 * iSize, 0.2, Cell(2, 0));
        // Starts 0.05 below the keep's top at every size, which leaves no gap. At size 1 the keep
        // ends at 1.2 and the roof covers 1.15 to 1.35.
        lines.Box("keeproof", 0, 0.85 + 0.4 * iSize, 0, 0.24, 0.1, 0.24, Cell(1, 0));
        if (iFort >= 2)
        {
            // Just wide enough for the largest town: an outer house at 0.95 with eaves of 0.28 *
            // 1.15 reaches 1.272, and the wall's inner face is at 1.28. Bigger houses or places
            // further out would break through.
            const double r = 1.35;
            lines.Box("wallnorth", 0, 0.25, -r, r, 0.25, 0.07, Cell(2, 0));
            lines.Box("wallsouth", 0, 0.25, r, r, 0.25, 0.07, Cell(2, 0));
            lines.Box("wallwest", -r, 0.25, 0, 0.07, 0.25, r, Cell(2, 0));
            lines.Box("walleast", r, 0.25, 0, 0.07, 0.25, r, Cell(2, 0));
            // Bit 0 of the index picks the side in x and bit 1 the side in z, so tower 2 stands at
            // -r, r.
            if (iFort >= 3)
                for (int i = 0; i < 4; ++i)
                    lines.Box("tower" + std::to_string(i), (i & 1) ? r : -r, 0.45, (i & 2) ? r : -r, 0.18, 0.45,
                              0.18, Cell(2, 0));
        }
    }

    // Borrows the town's skin, so a colony needs no texture of its own. The palisade covers three
    // sides and leaves the one towards positive z open.
    void AddColony(CLines& lines, const std::string& sCulture)
    {
        lines.Add("animation " + sCulture + "_colony_1.zyva 1 0 0 gfx/anims/" + sCulture + "_city.dds");
        AddHouse(lines, "hut0", -0.3, 0, 0.2, 0.35);
        AddHouse(lines, "hut1", 0.35, 0.2, 0.18, 0.3);
        lines.Box("palisadenorth", 0, 0.2, -0.75, 0.75, 0.2, 0.04, Cell(3, 0));
        lines.Box("palisadewest", -0.75, 0.2, 0, 0.04, 0.2, 0.75, Cell(3, 0));
        lines.Box("palisadeeast", 0.75, 0.2, 0, 0.04, 0.2, 0.75, Cell(3, 0));
    }

    // The shared skin's cells: 0 stone, 1 gold, 2 red, 3 wood, 4 white sail, 5 dark sail,
    // 6 blue, 7 green.
    const char* const SHARED_SKIN = "gfx/anims/mapmodels.dds";

    // The name is put before every part so that two ships can share one model. The sail's colour
    // comes from the skin's lower row: 4 gives column 0, white, and 5 gives column 1, dark.
    void AddShip(CLines& lines, const std::string& sName, double x, double z, int iSail)
    {
        lines.Box(sName + "hull", x, 0.12, z, 0.18, 0.12, 0.55, Cell(3, 0));
        lines.Box(sName + "mast", x, 0.7, z, 0.03, 0.5, 0.03, Cell(3, 0));
        lines.Box(sName + "sail", x, 0.75, z, 0.3, 0.28, 0.02, Cell(iSail % 4, 1));
    }

    // The water lies towards negative z: the pier runs out to -1.4 and the ships lie on either
    // side of it.
    void AddHarbour(CLines& lines, const std::string& sName, bool bShipyard, bool bShips)
    {
        lines.Add("animation " + sName + ".zyva 1 0 0 " + SHARED_SKIN);
        lines.Box("pier", 0, 0.05, -0.6, 0.2, 0.05, 0.8, Cell(3, 0));
        lines.Box("quay", 0, 0.08, 0.2, 0.9, 0.08, 0.2, Cell(0, 0));
        if (bShipyard)
        {
            lines.Box("crane", 0.7, 0.7, 0.1, 0.05, 0.7, 0.05, Cell(3, 0));
            lines.Box("jib", 0.7, 1.35, -0.25, 0.04, 0.04, 0.4, Cell(3, 0));
            lines.Box("slip", -0.6, 0.04, -0.4, 0.25, 0.04, 0.5, Cell(3, 0));
        }
        if (bShips)
        {
            AddShip(lines, "shipa", 0.55, -0.8, 4);
            AddShip(lines, "shipb", -0.55, -0.9, 4);
        }
    }

    // A fleet of a naval type: one ship, longer with more cannons, with a gun locator at each
    // broadside (odd points 1 and 3); idle rocks, walk heels, fire recoils.
    void AddFleet(CLines& lines, const std::string& sType, int iCannons)
    {
        // This is a half length. It grows with the cannons up to 40 and then stops: 0 gives 0.5,
        // 20 gives 0.9, and 40 or more give 1.3.
        const double fLength = 0.5 + 0.02 * (iCannons > 40 ? 40 : iCannons);
        // Through the remainder by 4 below, 20 cannons or more get a white sail, 8 to 19 a dark
        // one and fewer a green one.
        const int iSail = iCannons >= 20 ? 4 : iCannons >= 8 ? 5 : 3;
        const auto ship = [&]() {
            lines.Box("hull", 0, 0.14, 0, 0.22, 0.14, fLength, Cell(3, 0));
            lines.Box("deck", 0, 0.3, 0, 0.18, 0.03, fLength * 0.9, Cell(0, 0));
            lines.Box("mast", 0, 0.9, 0, 0.035, 0.6, 0.035, Cell(3, 0));
            lines.Box("sail", 0, 0.95, 0, 0.34, 0.32, 0.02, Cell(iSail % 4, 1));
            lines.Box("pennant", 0, 1.58, 0.08, 0.02, 0.05, 0.1, Cell(2, 0));
        };
        lines.Add("animation " + sType + "_idle.zyva 4 4 0 " + SHARED_SKIN);
        ship();
        for (const char* pBox : {"hull", "deck", "mast", "sail", "pennant"})
        {
            lines.Key(pBox, 0, 0, 0, 0, 0);
            lines.Key(pBox, 2, 0, 0.03, 0, 2);
        }
        lines.Add("animation " + sType + "_walk.zyva 8 10 0 " + SHARED_SKIN);
        ship();
        // Only the rigging has keys here; hull and deck keep still.
        for (const char* pBox : {"mast", "sail", "pennant"})
        {
            lines.Key(pBox, 0, 0, 0, 0, 6);
            lines.Key(pBox, 4, 0, 0, 0, -6);
        }
        lines.Add("animation " + sType + "_fire.zyva 8 10 2 " + SHARED_SKIN);
        ship();
        // All five parts get the same keys, so the ship jerks sideways as one piece and none of
        // them comes loose.
        for (const char* pBox : {"hull", "deck", "mast", "sail", "pennant"})
        {
            lines.Key(pBox, 0, 0, 0, 0, 0);
            lines.Key(pBox, 2, 0.05, 0, 0, -4);
            lines.Key(pBox, 4, 0, 0, 0, 0);
        }
        // 0.25 is just outside the hull's half width of 0.22, so the point is clear of the planks.
        lines.Add("locator zyv_small_arms_fire_1 hull 0.25 0.2 0");
        lines.Add("locator zyv_small_arms_fire_3 hull -0.25 0.2 0");
    }

    void AddSharedModels(CLines& lines, const std::vector<std::string>& asOnMapBuildings)
    {
        // A market hall with a golden roof.
        lines.Add(std::string("animation cot.zyva 1 0 0 ") + SHARED_SKIN);
        lines.Box("hall", 0, 0.3, 0, 0.5, 0.3, 0.35, Cell(0, 0));
        lines.Box("roof", 0, 0.7, 0, 0.58, 0.1, 0.42, Cell(1, 0));
        lines.Box("crate", 0.75, 0.12, 0.3, 0.12, 0.12, 0.12, Cell(3, 0));
        // A tall red-roofed tower over the town.
        lines.Add(std::string("animation capital.zyva 1 0 0 ") + SHARED_SKIN);
        // Ends at 2.2, above the roof of the largest keep at 2.15, so the capital can be seen over
        // any town made here. The spire starts exactly there.
        lines.Box("tower", 0, 1.1, 0, 0.22, 1.1, 0.22, Cell(0, 0));
        lines.Box("spire", 0, 2.4, 0, 0.14, 0.2, 0.14, Cell(2, 0));
        lines.Box("crown", 0, 2.7, 0, 0.05, 0.12, 0.05, Cell(1, 0));
        AddHarbour(lines, "harbour", false, false);
        AddHarbour(lines, "harbour_ships", false, true);
        AddHarbour(lines, "harbour_shipyard", true, false);
        AddHarbour(lines, "harbour_shipyard_ships", true, true);
        lines.Add(std::string("animation harbour_blockade.zyva 4 2 0 ") + SHARED_SKIN);
        AddShip(lines, "blockadea", -0.9, -1.8, 5);
        AddShip(lines, "blockadeb", 0.9, -1.9, 5);
        // The box names are the ship's name and "sail", as AddShip puts them together. The two
        // sails have opposite keys, so they don't swing in step.
        lines.Key("blockadeasail", 0, 0, 0, 0, 0);
        lines.Key("blockadeasail", 2, 0, 0, 0, 6);
        lines.Key("blockadebsail", 0, 0, 0, 0, 6);
        lines.Key("blockadebsail", 2, 0, 0, 0, 0);
        // A workshop with a smoking chimney; every building its own roof colour.
        size_t iBuilding = 0;
        for (const std::string& sBuilding : asOnMapBuildings)
        {
            lines.Add("animation manufactory_" + sBuilding + ".zyva 1 0 0 " + SHARED_SKIN);
            lines.Box("works", 0, 0.3, 0, 0.55, 0.3, 0.3, Cell(0, 0));
            static const int aRoofs[][2] = {{2, 0}, {1, 0}, {2, 1}, {3, 1}, {0, 1}, {1, 1}};
            // The six roof cells are used in turn, so the seventh building has the first one's
            // colour again.
            const int* pRoof = aRoofs[iBuilding % 6];
            lines.Box("roof", 0, 0.66, 0, 0.6, 0.06, 0.35, Cell(pRoof[0], pRoof[1]));
            lines.Box("chimney", 0.35, 0.9, 0.1, 0.08, 0.3, 0.08, Cell(2, 0));
            ++iBuilding;
        }
        // The order is the cell numbering used by every shared model; swapping two colours
        // repaints ships, harbours and workshops alike.
        const SColor aShared[8] = {{150, 146, 136}, {220, 180, 50}, {170, 40, 36}, {110, 74, 40},
                                   {236, 232, 220}, {40, 36, 36}, {50, 80, 160}, {60, 130, 60}};
        lines.Texture("mapmodels.dds", aShared);
    }
}

std::vector<std::string> MakeMapModelSource(const std::vector<std::string>& asCultures,
                                            const std::vector<std::string>& asOnMapBuildings,
                                            const std::vector<std::pair<std::string, int>>& aShips)
{
    CLines lines;
    for (const auto& ship : aShips)
        AddFleet(lines, ship.first, ship.second);
    for (size_t iCulture = 0; iCulture < asCultures.size(); ++iCulture)
    {
        const std::string& sCulture = asCultures[iCulture];
        const SPalette palette = PaletteOf(iCulture);
        // This culture gets no foot soldier and no soldier skin, but its towns and colony are
        // still made, and it still takes its turn in the palettes.
        if (sCulture != "dozirori")
        {
            AddSoldier(lines, sCulture);
            // Cell 5 repeats the coat because the hat is drawn from it, as Cell(1, 1).
            const SColor aSoldier[8] = {{224, 184, 150}, palette.coat,  palette.trousers, {70, 46, 28},
                                        {30, 30, 30},    palette.coat,  {30, 30, 30},     {30, 30, 30}};
            lines.Texture(sCulture + "_1.dds", aSoldier);
        }
        for (int iSize = 1; iSize <= 3; ++iSize)
            for (int iFort = 1; iFort <= 3; ++iFort)
                AddTown(lines, sCulture, iSize, iFort);
        AddColony(lines, sCulture);
        const SColor aTown[8] = {palette.wall, palette.roof, {128, 124, 116}, {100, 70, 40},
                                 palette.wall, palette.roof, {100, 96, 90},   {80, 56, 32}};
        // One skin serves the nine towns and the colony of the culture, so it is painted once,
        // after the loops.
        lines.Texture(sCulture + "_city.dds", aTown);
    }
    AddSharedModels(lines, asOnMapBuildings);
    return lines.Take();
}

// Returns the names in file order, which decides each culture's palette. Text after a hash is cut
// off, and a word with a tab in it is left out. Repeated names are kept.
std::vector<std::string> ReadGraphicalCultures(const std::string& sFile)
{
    std::vector<std::string> asCultures;
    for (std::string sLine : ReadLines(sFile))
    {
        const size_t iHash = sLine.find('#');
        if (iHash != std::string::npos)
            sLine.resize(iHash);
        for (const std::string& sWord : Split(sLine, ' '))
            if (!sWord.empty() && sWord.find('\t') == std::string::npos)
                asCultures.push_back(sWord);
    }
    return asCultures;
}

// Remembers the latest block name found at the start of a line and adds it when a line inside that
// block holds both "onmap" and "yes". For "mill = {" the name is cut before the equals sign and
// then loses its trailing space.
std::vector<std::string> ReadOnMapBuildings(const std::string& sFile)
{
    std::vector<std::string> asBuildings;
    std::string sCurrent;
    for (std::string sLine : ReadLines(sFile))
    {
        const size_t iHash = sLine.find('#');
        if (iHash != std::string::npos)
            sLine.resize(iHash);
        const size_t iOpen = sLine.find("= {");
        // Indented blocks are not taken as a new name, so an onmap line after a nested block still
        // counts for the outer one.
        if (iOpen != std::string::npos && !sLine.empty() && sLine[0] != '\t' && sLine[0] != ' ')
        {
            sCurrent = sLine.substr(0, iOpen);
            while (!sCurrent.empty() && sCurrent.back() == ' ')
                sCurrent.pop_back();
        }
        else if (sLine.find("onmap") != std::string::npos && sLine.find("yes") != std::string::npos && !sCurrent.empty())
            asBuildings.push_back(sCurrent);
    }
    return asBuildings;
}

std::vector<std::pair<std::string, int>> ReadShipTypes(const std::string& sFolder)
{
    std::vector<std::string> asFiles;
    std::error_code error;
    // With the error code, a folder that can't be opened gives an empty list and no exception.
    for (const auto& entry : std::filesystem::directory_iterator(sFolder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            asFiles.push_back(entry.path().string());
    // The order of a directory listing is unspecified; sorting makes the output the same on every
    // machine.
    std::sort(asFiles.begin(), asFiles.end());
    std::vector<std::pair<std::string, int>> aShips;
    for (const std::string& sFile : asFiles)
    {
        // Both start afresh for each file. A naval type without a base_cannons line is kept with 0
        // cannons and so gets the shortest hull.
        bool bNaval = false;
        int iCannons = 0;
        for (std::string sLine : ReadLines(sFile))
        {
            const size_t iHash = sLine.find('#');
            if (iHash != std::string::npos)
                sLine.resize(iHash);
            const std::vector<std::string> asWords = Split(sLine, ' ');
            std::vector<std::string> asTokens;
            for (const std::string& sWord : asWords)
                if (!sWord.empty())
                    asTokens.push_back(sWord);
            // The name, the equals sign and the value must be separated by spaces: "base_cannons =
            // 20" counts, "base_cannons=20" is passed over. If a key is repeated, its last line
            // decides.
            if (asTokens.size() < 3 || asTokens[1] != "=")
                continue;
            if (asTokens[0] == "type")
                bNaval = asTokens[2] == "big_ship" || asTokens[2] == "light_ship" || asTokens[2] == "galley"
                         || asTokens[2] == "transport";
            else if (asTokens[0] == "base_cannons")
                iCannons = std::atoi(asTokens[2].c_str());
        }
        // The file's name without its extension becomes the type's name, and AddFleet builds the
        // model names from it.
        if (bNaval)
            aShips.emplace_back(std::filesystem::path(sFile).stem().string(), iCannons);
    }
    return aShips;
}
