#include "cityviewbuilder.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include "worldfiles.h"

namespace fs = std::filesystem;

namespace
{
struct SColour
{
    double r, g, b;
};

// One kind of object: a box of width x height x depth standing on the origin, with a
// pyramid roof of the given height on top (none for 0).
struct SKind
{
    std::string _sName;
    double _fWidth, _fHeight, _fDepth, _fRoof;
    SColour _wall, _roof;
};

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

// A mesh of quads and triangles with one flat normal per face and two materials (walls,
// roof).
std::string Mesh(const SKind& kind)
{
    const double w = kind._fWidth / 2, d = kind._fDepth / 2, h = kind._fHeight, r = kind._fRoof;
    std::vector<std::array<double, 3>> aPoints;
    std::vector<std::vector<int>> aFaces;
    std::vector<std::array<double, 3>> aNormals;
    std::vector<int> aMaterials;
    const auto quad = [&](std::array<double, 3> a, std::array<double, 3> b, std::array<double, 3> c,
                          std::array<double, 3> e, std::array<double, 3> n, int m) {
        const int i = static_cast<int>(aPoints.size());
        aPoints.insert(aPoints.end(), {a, b, c, e});
        aFaces.push_back({i, i + 1, i + 2, i + 3});
        aNormals.push_back(n);
        aMaterials.push_back(m);
    };
    // Clockwise seen from outside, as the left-handed view draws front faces.
    quad({-w, 0, -d}, {-w, h, -d}, {w, h, -d}, {w, 0, -d}, {0, 0, -1}, 0);
    quad({w, 0, d}, {w, h, d}, {-w, h, d}, {-w, 0, d}, {0, 0, 1}, 0);
    quad({-w, 0, d}, {-w, h, d}, {-w, h, -d}, {-w, 0, -d}, {-1, 0, 0}, 0);
    quad({w, 0, -d}, {w, h, -d}, {w, h, d}, {w, 0, d}, {1, 0, 0}, 0);
    if (r <= 0.0)
        quad({-w, h, -d}, {-w, h, d}, {w, h, d}, {w, h, -d}, {0, 1, 0}, 1);
    else
    {
        const std::array<double, 3> top{0, h + r, 0};
        const auto tri = [&](std::array<double, 3> a, std::array<double, 3> b, std::array<double, 3> n) {
            const int i = static_cast<int>(aPoints.size());
            aPoints.insert(aPoints.end(), {a, top, b});
            aFaces.push_back({i, i + 1, i + 2});
            const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            aNormals.push_back({n[0] / l, n[1] / l, n[2] / l});
            aMaterials.push_back(1);
        };
        tri({-w, h, -d}, {w, h, -d}, {0, w, -r});
        tri({w, h, d}, {-w, h, d}, {0, w, r});
        tri({-w, h, d}, {-w, h, -d}, {-r, d, 0});
        tri({w, h, -d}, {w, h, d}, {r, d, 0});
    }
    std::ostringstream out;
    out << "Mesh " << kind._sName << " {\n " << aPoints.size() << ";\n";
    for (std::size_t i = 0; i < aPoints.size(); ++i)
        out << " " << Number(aPoints[i][0]) << ";" << Number(aPoints[i][1]) << ";" << Number(aPoints[i][2]) << ";"
            << (i + 1 < aPoints.size() ? "," : ";") << "\n";
    out << " " << aFaces.size() << ";\n";
    for (std::size_t f = 0; f < aFaces.size(); ++f)
    {
        out << " " << aFaces[f].size() << ";";
        for (std::size_t k = 0; k < aFaces[f].size(); ++k)
            out << aFaces[f][k] << (k + 1 < aFaces[f].size() ? "," : ";");
        out << (f + 1 < aFaces.size() ? "," : ";") << "\n";
    }
    out << " MeshNormals {\n  " << aNormals.size() << ";\n";
    for (std::size_t i = 0; i < aNormals.size(); ++i)
        out << "  " << Number(aNormals[i][0]) << ";" << Number(aNormals[i][1]) << ";" << Number(aNormals[i][2]) << ";"
            << (i + 1 < aNormals.size() ? "," : ";") << "\n";
    out << "  " << aFaces.size() << ";\n";
    for (std::size_t f = 0; f < aFaces.size(); ++f)
    {
        out << "  " << aFaces[f].size() << ";";
        for (std::size_t k = 0; k < aFaces[f].size(); ++k)
            out << f << (k + 1 < aFaces[f].size() ? "," : ";");
        out << (f + 1 < aFaces.size() ? "," : ";") << "\n";
    }
    out << " }\n MeshMaterialList {\n  2;\n  " << aFaces.size() << ";\n";
    for (std::size_t f = 0; f < aFaces.size(); ++f)
        out << "  " << aMaterials[f] << (f + 1 < aFaces.size() ? "," : ";") << "\n";
    for (const SColour& c : {kind._wall, kind._roof})
        out << "  Material {\n   " << Number(c.r) << ";" << Number(c.g) << ";" << Number(c.b)
            << ";1.000000;;\n   8.000000;\n   0.100000;0.100000;0.100000;;\n   0.000000;0.000000;0.000000;;\n  }\n";
    out << " }\n}\n";
    return out.str();
}

std::string MeshFile(const SKind& kind)
{
    return Header() + "Frame " + kind._sName + "_root {\n FrameTransformMatrix {\n  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,"
           "0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0;;\n }\n" + Mesh(kind) + "}\n";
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
    double x, z;
};
}

CCityViewBuilder::CCityViewBuilder(std::vector<std::string> asCultures) : _asCultures(std::move(asCultures)) {}

const std::vector<std::string>& CCityViewBuilder::GetBuildings()
{
    static const std::vector<std::string> asBuildings{"shipyard", "temple",  "courthouse", "customs_house",
                                                      "tax_assessor", "regimental_camp", "refinery", "weapons",
                                                      "textile", "warf", "fine_arts_academy", "university"};
    return asBuildings;
}

void CCityViewBuilder::Write(const fs::path& gameDir) const
{
    const fs::path root = gameDir / "gfx" / "cityview";
    const SColour stone{0.78, 0.74, 0.66}, plaster{0.9, 0.86, 0.74}, red{0.62, 0.22, 0.16}, slate{0.3, 0.32, 0.38},
        wood{0.52, 0.36, 0.2}, green{0.36, 0.52, 0.26}, sky{0.55, 0.72, 0.9};
    std::vector<SKind> aKinds = {
        {"shipyard", 120, 50, 80, 30, wood, slate},      {"temple", 80, 90, 120, 60, stone, slate},
        {"courthouse", 90, 60, 70, 35, plaster, red},    {"customs_house", 70, 45, 60, 30, plaster, slate},
        {"tax_assessor", 50, 40, 50, 30, plaster, red}, {"regimental_camp", 130, 40, 60, 25, stone, red},
        {"refinery", 70, 55, 70, 20, wood, slate},       {"weapons", 60, 45, 60, 25, stone, slate},
        {"textile", 80, 40, 60, 30, plaster, red},       {"warf", 140, 12, 60, 0, wood, wood},
        {"fine_arts_academy", 80, 70, 70, 40, plaster, slate}, {"university", 100, 80, 80, 50, stone, red},
        {"generichouse", 40, 35, 40, 25, plaster, red},  {"fort", 300, 30, 16, 0, stone, stone},
        {"skybox", 6000, 2400, 10, 0, sky, sky},         {"ground", 1400, 2, 1400, 0, green, green},
        {"antiwater", 700, 3, 260, 0, green, green},
    };
    for (const SKind& kind : aKinds)
        WriteFile(root / "objects" / "common" / (kind._sName + ".x"), MeshFile(kind));
    if (!_asCultures.empty())
    {
        // The first culture's temple is its own: a taller nave under a red roof.
        WriteFile(root / "objects" / _asCultures.front() / "temple.x",
                  MeshFile({"temple", 80, 110, 120, 70, stone, red}));
    }
    WriteFile(root / "water.x", MeshFile({"water", 700, 1, 260, 0, {0.2, 0.42, 0.62}, {0.2, 0.42, 0.62}}));

    // The town: buildings in two rows round a square, houses around them, the harbour in
    // front (z below 0), walls behind, the sky far behind.
    const std::vector<SSpot> aBuildings = {{-300, 120}, {0, 420},    {-150, 260}, {150, 80},  {300, 260}, {-330, 420},
                                           {-120, 560}, {120, 560},  {300, 420},  {-80, 60}, {-300, 260}, {300, 580}};
    std::ostringstream scene;
    scene << Header() << "Frame SCENE_ROOT {\n FrameTransformMatrix {\n  1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,"
                         "0.0,0.0,0.0,0.0,1.0;;\n }\n";
    // What a modelling program leaves behind, never placed.
    scene << Placement("persp", 0, 500, -900) << Placement("top", 0, 900, 0) << Placement("groundPlane_transform", 0, 0, 0);
    scene << Placement("camera_main", 0, 300, -650) << Placement("target_main", 0, 40, 300);
    const std::vector<std::string>& asBuildings = GetBuildings();
    for (std::size_t i = 0; i < asBuildings.size(); ++i)
    {
        const SSpot& spot = aBuildings[i];
        scene << Placement(asBuildings[i] + "_0", spot.x, 0, spot.z, (i % 3 == 1) ? 0.3 : 0.0);
        if (asBuildings[i] == "refinery" || asBuildings[i] == "warf" || asBuildings[i] == "weapons"
            || asBuildings[i] == "textile" || asBuildings[i] == "fine_arts_academy")
            continue;   // these share the university's view
        scene << Placement("camera_" + asBuildings[i], spot.x - 60, 120, spot.z - 260)
              << Placement("target_" + asBuildings[i], spot.x, 40, spot.z);
    }
    for (int n = 0; n < 20; ++n)
    {
        const double x = -420.0 + 44.0 * (n % 10) * 2.0 + (n / 10) * 40.0;
        const double z = n < 10 ? 700.0 : 360.0 + 30.0 * (n % 3);
        scene << Placement("generichouse_" + std::to_string(n), x, 0, z, 0.2 * (n % 4));
    }
    scene << Placement("fort_0", -250, 0, 800) << Placement("fort_1", 250, 0, 800)
          << Placement("fort_2", -480, 0, 500, 1.5708) << Placement("fort_3", 480, 0, 500, 1.5708);
    scene << Placement("skybox_0", 0, -400, 2600) << Placement("ground_0", 0, -2, 500);
    scene << Placement("water_0", 0, 0, -150) << Placement("antiwater_0", 0, 0, -150);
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
        WriteFile(root / "objects" / "common" / (sMark + ".x"),
                  Header() + "Mesh " + sMark + " {\n 3;\n 0;0;0;,0;0;0;,0;0;0;;\n 1;\n 3;0,1,2;;\n}\n");
    for (const std::string& sCulture : _asCultures)
        WriteFile(root / "scenes" / sCulture / "positions.x", scene.str());
}
