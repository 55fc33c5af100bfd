#include "unitmarkersbuilder.h"

#include "worldfiles.h"

using namespace WorldFiles;

namespace
{
    // A figure standing on the ground: legs, body, head and arms from the skin's cells
    // (trousers, coat, face); the walk swings legs and arms.
    void AddFigure(std::vector<std::string>& as, bool bWalk)
    {
        as.push_back("box legleft -0.11 0.38 0 0.08 0.38 0.08 0.5 0 0.75 0.5");
        as.push_back("box legright 0.11 0.38 0 0.08 0.38 0.08 0.5 0 0.75 0.5");
        as.push_back("box body 0 1.1 0 0.26 0.36 0.14 0.25 0 0.5 0.5");
        as.push_back("box head 0 1.6 0 0.13 0.14 0.13 0 0 0.25 0.5");
        as.push_back("box armleft -0.33 1.1 0 0.07 0.3 0.07 0.25 0 0.5 0.5");
        as.push_back("box armright 0.33 1.1 0 0.07 0.3 0.07 0.25 0 0.5 0.5");
        if (!bWalk)
            return;
        for (const char* pKeys : {"key legleft 0 0 0 0 25", "key legleft 4 0 0 0 -25", "key legleft 7 0 0 0 12",
                                  "key legright 0 0 0 0 -25", "key legright 4 0 0 0 25", "key legright 7 0 0 0 -12",
                                  "key armleft 0 0 0 0 -20", "key armleft 4 0 0 0 20", "key armright 0 0 0 0 20",
                                  "key armright 4 0 0 0 -20"})
            as.push_back(pKeys);
    }

    // A skin of four cells side by side, each a light upper and a darker lower half.
    void AddSkin(std::vector<std::string>& as, const std::string& sFile, const int aaColours[4][3])
    {
        as.push_back("texture " + sFile + " 64 64");
        for (int i = 0; i < 4; ++i)
        {
            const int* c = aaColours[i];
            as.push_back("rect " + std::to_string(i * 16) + " 0 16 32 " + std::to_string(c[0]) + " " + std::to_string(c[1])
                         + " " + std::to_string(c[2]) + " 255");
            as.push_back("rect " + std::to_string(i * 16) + " 32 16 32 " + std::to_string(c[0] * 3 / 4) + " "
                         + std::to_string(c[1] * 3 / 4) + " " + std::to_string(c[2] * 3 / 4) + " 255");
        }
    }

    // The symbol a missionary carries over his head, by the group's place in the list.
    void AddSymbol(std::vector<std::string>& as, size_t iGroup)
    {
        switch (iGroup % 3)
        {
        case 0:   // a cross
            as.push_back("box post 0.45 1.5 0 0.04 0.55 0.04 0.75 0 1 0.5");
            as.push_back("box beam 0.45 1.8 0 0.22 0.04 0.04 0.75 0 1 0.5");
            break;
        case 1:   // a staff with a crescent of three blocks
            as.push_back("box post 0.45 1.35 0 0.04 0.6 0.04 0.75 0 1 0.5");
            as.push_back("box hornleft 0.33 2.05 0 0.05 0.12 0.04 0.75 0 1 0.5");
            as.push_back("box hornright 0.57 2.05 0 0.05 0.12 0.04 0.75 0 1 0.5");
            as.push_back("box bowl 0.45 1.93 0 0.14 0.04 0.04 0.75 0 1 0.5");
            break;
        default:  // a carved totem
            as.push_back("box post 0.5 0.9 0 0.12 0.9 0.12 0.75 0 1 0.5");
            as.push_back("box crown 0.5 1.9 0 0.22 0.1 0.14 0.75 0 1 0.5");
            break;
        }
    }
}

// The ring on the province a selected unit is sent to, and the crossed-out one of an order it
// cannot carry out; their edges stay transparent, so the clamped textures add nothing outside.
std::vector<std::string> MakeOrderMarkerArt()
{
    std::vector<std::string> as = {
        "texture legal_ring.tga 64 64",
        "disc 32 32 29 110 230 90 255",
        "disc 32 32 23 0 0 0 0",
        "disc 32 32 7 110 230 90 255",
        "texture illegal_ring.tga 64 64",
        "disc 32 32 29 235 60 40 255",
        "disc 32 32 23 0 0 0 0",
    };
    // The bar across the forbidding ring, from its upper left to its lower right, in steps.
    for (int i = 14; i <= 46; i += 2)
        as.push_back("rect " + std::to_string(i - 2) + " " + std::to_string(i - 2) + " 6 6 235 60 40 255");
    return as;
}

std::vector<std::string> MakeWorkModelSource(const std::vector<std::string>& asReligionGroups)
{
    std::vector<std::string> as;
    // Recruits' tent: canvas walls under a ridge, a red pennant on a pole beside it.
    as.push_back("animation build_army_idle.zyva 4 2 0 gfx/anims/build_army.dds");
    as.push_back("box tent 0 0.45 0 0.6 0.45 0.5 0 0 0.25 0.5");
    as.push_back("box ridge 0 1.0 0 0.35 0.12 0.52 0 0.5 0.25 1");
    as.push_back("box pole 0.9 0.9 0 0.04 0.9 0.04 0.5 0 0.75 0.5");
    as.push_back("box pennant 1.12 1.6 0 0.2 0.12 0.02 0.25 0 0.5 0.5");
    as.push_back("key pennant 0 0 0 0 0");
    as.push_back("key pennant 2 0 0 0 12");
    const int aaArmy[4][3] = {{225, 215, 185}, {190, 40, 35}, {110, 80, 50}, {60, 60, 60}};
    AddSkin(as, "build_army.dds", aaArmy);
    // A hull on its stocks with a bare mast.
    as.push_back("animation build_navy_idle.zyva 1 0 0 gfx/anims/build_navy.dds");
    as.push_back("box keel 0 0.35 0 0.35 0.25 1.1 0 0 0.25 0.5");
    as.push_back("box deck 0 0.62 0 0.42 0.04 1.0 0.25 0 0.5 0.5");
    as.push_back("box mast 0 1.5 0.1 0.05 0.9 0.05 0.25 0 0.5 0.5");
    as.push_back("box stockfront 0 0.08 0.7 0.5 0.08 0.08 0.5 0 0.75 0.5");
    as.push_back("box stockback 0 0.08 -0.7 0.5 0.08 0.08 0.5 0 0.75 0.5");
    const int aaNavy[4][3] = {{150, 100, 55}, {200, 165, 110}, {95, 70, 45}, {60, 60, 60}};
    AddSkin(as, "build_navy.dds", aaNavy);
    // Scaffolding round a wall half raised, a crane arm over it.
    as.push_back("animation build_idle.zyva 1 0 0 gfx/anims/build.dds");
    as.push_back("box wall 0 0.35 0 0.55 0.35 0.4 0 0 0.25 0.5");
    as.push_back("box postleft -0.65 0.7 0.5 0.04 0.7 0.04 0.25 0 0.5 0.5");
    as.push_back("box postright 0.65 0.7 0.5 0.04 0.7 0.04 0.25 0 0.5 0.5");
    as.push_back("box plank 0 1.0 0.5 0.7 0.03 0.1 0.25 0 0.5 0.5");
    as.push_back("box crane 0.3 1.45 0 0.6 0.04 0.04 0.5 0 0.75 0.5");
    const int aaBuild[4][3] = {{190, 180, 165}, {170, 125, 70}, {90, 90, 95}, {60, 60, 60}};
    AddSkin(as, "build.dds", aaBuild);
    // A settlement staked out: a hut's frame inside a ring of stakes.
    as.push_back("animation build_colony_idle.zyva 1 0 0 gfx/anims/build_colony.dds");
    as.push_back("box hut 0 0.3 0 0.35 0.3 0.3 0 0 0.25 0.5");
    as.push_back("box roof 0 0.7 0 0.42 0.1 0.36 0.25 0 0.5 0.5");
    const double aafStakes[6][2] = {{-0.8, -0.6}, {0, -0.8}, {0.8, -0.6}, {0.8, 0.6}, {0, 0.8}, {-0.8, 0.6}};
    for (int i = 0; i < 6; ++i)
        as.push_back("box stake" + std::to_string(i) + " " + std::to_string(aafStakes[i][0]) + " 0.25 "
                     + std::to_string(aafStakes[i][1]) + " 0.04 0.25 0.04 0.5 0 0.75 0.5");
    const int aaColony[4][3] = {{160, 120, 75}, {200, 175, 90}, {110, 80, 45}, {60, 60, 60}};
    AddSkin(as, "build_colony.dds", aaColony);
    // The colonist: a settler in brown with a bundle on his back.
    for (const char* pState : {"idle", "walk"})
    {
        const bool bWalk = std::string(pState) == "walk";
        as.push_back(std::string("animation colonist_") + pState + ".zyva " + (bWalk ? "8 10" : "1 0") + " 0 gfx/anims/colonist.dds");
        AddFigure(as, bWalk);
        as.push_back("box bundle 0 1.2 0.25 0.2 0.2 0.12 0.75 0 1 0.5");
    }
    const int aaColonist[4][3] = {{230, 190, 150}, {130, 90, 50}, {80, 70, 55}, {200, 180, 120}};
    AddSkin(as, "colonist.dds", aaColonist);
    // A missionary a religion group: a robed figure with the group's symbol.
    for (size_t i = 0; i < asReligionGroups.size(); ++i)
    {
        const std::string sName = asReligionGroups[i] + "_missionary";
        as.push_back("animation " + sName + "_idle.zyva 1 0 0 gfx/anims/" + sName + ".dds");
        AddFigure(as, false);
        as.push_back("box robe 0 0.45 0 0.28 0.45 0.18 0.25 0 0.5 0.5");
        AddSymbol(as, i);
        static const int aaaRobes[3][4][3] = {
            {{230, 190, 150}, {40, 40, 45}, {40, 40, 45}, {230, 200, 80}},
            {{220, 180, 140}, {235, 235, 225}, {60, 120, 70}, {200, 200, 210}},
            {{210, 170, 130}, {120, 75, 40}, {80, 60, 40}, {150, 100, 60}}};
        AddSkin(as, sName + ".dds", aaaRobes[i % 3]);
    }
    return as;
}

std::vector<std::string> ReadReligionGroups(const std::string& sFile)
{
    std::vector<std::string> asGroups;
    int iDepth = 0;
    for (std::string sLine : ReadLines(sFile))
    {
        const size_t iHash = sLine.find('#');
        if (iHash != std::string::npos)
            sLine.resize(iHash);
        const size_t iOpen = sLine.find("= {");
        if (iDepth == 0 && iOpen != std::string::npos)
        {
            std::string sName = sLine.substr(0, iOpen);
            while (!sName.empty() && (sName.back() == ' ' || sName.back() == '\t'))
                sName.pop_back();
            while (!sName.empty() && (sName.front() == ' ' || sName.front() == '\t'))
                sName.erase(sName.begin());
            if (!sName.empty())
                asGroups.push_back(sName);
        }
        for (const char c : sLine)
            iDepth += c == '{' ? 1 : c == '}' ? -1 : 0;
    }
    return asGroups;
}
