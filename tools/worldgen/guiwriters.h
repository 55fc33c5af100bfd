// The small pieces of interface text every builder writes.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

inline std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Windows, list boxes and buttons read their position unsigned and take it as signed 16-bit
// values, so a negative coordinate is written as its 16-bit complement.
inline std::string Pos(int iX, int iY)
{
    auto coordinate = [](int iValue) { return std::to_string(iValue < 0 ? iValue + 65536 : iValue); };
    return "position = { x = " + coordinate(iX) + " y = " + coordinate(iY) + " }";
}

inline std::string Size(int iWidth, int iHeight)
{
    return "size = { x = " + std::to_string(iWidth) + " y = " + std::to_string(iHeight) + " }";
}

// A position type reads its position signed: a negative coordinate is written as it is.
inline std::string PositionType(const std::string& sName, int iX, int iY)
{
    return "positionType = { name = " + Quoted(sName) + " position = { x = " + std::to_string(iX) + " y = "
           + std::to_string(iY) + " } }";
}

// A window block at a tab depth, its children one a line.
inline void Window(std::ostringstream& out, int iDepth, const std::string& sName, int iX, int iY, int iWidth, int iHeight,
                   const std::vector<std::string>& asChildren, bool bPlate)
{
    const std::string sIndent(static_cast<std::size_t>(iDepth), '\t');
    out << sIndent << "windowType = {\n" << sIndent << "\tname = " << Quoted(sName) << "\n"
        << sIndent << "\t" << Pos(iX, iY) << "\n" << sIndent << "\t" << Size(iWidth, iHeight) << "\n";
    // A plate of its own for a window that stands beside a panel.
    if (bPlate)
        out << sIndent << "\tbackground = " << Quoted(sName + "_bg") << "\n"
            << sIndent << "\tguiButtonType = { name = " << Quoted(sName + "_bg")
            << " quadTextureSprite = \"GFX_standard_window_background\" " << Pos(0, 0) << " tooltip = \"NOTOOLTIP\" }\n";
    out << sIndent << "\tmoveable = 0\n";
    for (const std::string& sChild : asChildren)
        out << sIndent << "\t" << sChild << "\n";
    out << sIndent << "}\n";
}
